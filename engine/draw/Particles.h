// A particle emitter's parameters, kept as the game sets them. Nothing is
// simulated or drawn: the store is what the game's effect code configures.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

// Setters store values as given, with no clamping and no checks between fields, so whoever reads
// them must cope with odd combinations. The texture is the one member with shared ownership.
class Particles : public Node {
  public:
    // Switching the mode changes only this tag. The gravity, speed and acceleration values stay as
    // they were set.
    enum class EmitterMode { Gravity, Radius };
    // A marker, not a length of time: compare with it before doing arithmetic on getDuration().
    static constexpr float kDurationInfinity = -1;
    // Also a marker: with a start size of 12 and this as the end size, getEndSize() returns -1,
    // not 12. The reader of the value has to make the substitution.
    static constexpr float kStartSizeEqualToEndSize = -1;

    static Particles* createWithTotalParticles(unsigned int count);
    Particles() = default;
    ~Particles() override;
    // Emitter presets override it to set their parameters after the base's.
    virtual bool initWithTotalParticles(unsigned int count);

    // Stops emitting; isActive() turns false.
    void stopSystem() { m_bActive = false; }
    // True from construction on. After stopSystem() only initWithTotalParticles() sets it again.
    bool isActive() const { return m_bActive; }

    unsigned int getTotalParticles() const { return m_uTotal; }
    // Only the number changes; no particle storage is allocated or trimmed, so it may be called at
    // any time.
    void setTotalParticles(unsigned int count) { m_uTotal = count; }
    // Seconds; kDurationInfinity emits for ever.
    void setDuration(float seconds) { m_fDuration = seconds; }
    float getDuration() const { return m_fDuration; }
    void setEmitterMode(EmitterMode mode) { m_eMode = mode; }
    EmitterMode getEmitterMode() const { return m_eMode; }

    void setGravity(const Point& g) { m_tGravity = g; }
    // The getters for points and colours return references to the members, so a kept reference
    // shows later set calls and must not outlive the node. Copy the value if it has to stay fixed.
    const Point& getGravity() const { return m_tGravity; }
    void setRadialAccel(float v) { m_fRadialAccel = v; }
    float getRadialAccel() const { return m_fRadialAccel; }
    void setRadialAccelVar(float v) { m_fRadialAccelVar = v; }
    float getRadialAccelVar() const { return m_fRadialAccelVar; }
    void setTangentialAccel(float v) { m_fTangentialAccel = v; }
    float getTangentialAccel() const { return m_fTangentialAccel; }
    void setTangentialAccelVar(float v) { m_fTangentialAccelVar = v; }
    float getTangentialAccelVar() const { return m_fTangentialAccelVar; }
    void setSpeed(float v) { m_fSpeed = v; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeedVar(float v) { m_fSpeedVar = v; }
    float getSpeedVar() const { return m_fSpeedVar; }
    // In degrees, stored without wrapping: 450 stays 450.
    void setAngle(float degrees) { m_fAngle = degrees; }
    float getAngle() const { return m_fAngle; }
    void setAngleVar(float degrees) { m_fAngleVar = degrees; }
    float getAngleVar() const { return m_fAngleVar; }
    void setSourcePosition(const Point& p) { m_tSourcePosition = p; }
    const Point& getSourcePosition() const { return m_tSourcePosition; }
    void setPosVar(const Point& v) { m_tPosVar = v; }
    const Point& getPosVar() const { return m_tPosVar; }
    void setLife(float seconds) { m_fLife = seconds; }
    float getLife() const { return m_fLife; }
    void setLifeVar(float seconds) { m_fLifeVar = seconds; }
    float getLifeVar() const { return m_fLifeVar; }
    void setStartSize(float v) { m_fStartSize = v; }
    float getStartSize() const { return m_fStartSize; }
    void setStartSizeVar(float v) { m_fStartSizeVar = v; }
    float getStartSizeVar() const { return m_fStartSizeVar; }
    // kStartSizeEqualToEndSize keeps the start size.
    void setEndSize(float v) { m_fEndSize = v; }
    float getEndSize() const { return m_fEndSize; }
    void setEndSizeVar(float v) { m_fEndSizeVar = v; }
    float getEndSizeVar() const { return m_fEndSizeVar; }
    void setEmissionRate(float perSecond) { m_fEmissionRate = perSecond; }
    float getEmissionRate() const { return m_fEmissionRate; }
    void setStartColor(const Color4F& c) { m_tStartColor = c; }
    const Color4F& getStartColor() const { return m_tStartColor; }
    void setStartColorVar(const Color4F& c) { m_tStartColorVar = c; }
    const Color4F& getStartColorVar() const { return m_tStartColorVar; }
    void setEndColor(const Color4F& c) { m_tEndColor = c; }
    const Color4F& getEndColor() const { return m_tEndColor; }
    void setEndColorVar(const Color4F& c) { m_tEndColorVar = c; }
    const Color4F& getEndColorVar() const { return m_tEndColorVar; }
    void setBlendAdditive(bool additive) { m_bAdditive = additive; }
    bool isBlendAdditive() const { return m_bAdditive; }
    // Retained; null clears.
    void setTexture(Texture* texture);
    // Adds no reference. A caller that keeps the pointer past the next setTexture() or the node's
    // end must retain it.
    Texture* getTexture() const { return m_pTexture; }

  private:
    // Zero until initWithTotalParticles() or setTotalParticles() runs.
    unsigned int m_uTotal = 0;
    bool m_bActive = true;
    // The default has no time limit, so an emitter whose duration is never set counts as endless.
    float m_fDuration = kDurationInfinity;
    EmitterMode m_eMode = EmitterMode::Gravity;
    Point m_tGravity;
    float m_fRadialAccel = 0, m_fRadialAccelVar = 0;
    float m_fTangentialAccel = 0, m_fTangentialAccelVar = 0;
    float m_fSpeed = 0, m_fSpeedVar = 0;
    float m_fAngle = 0, m_fAngleVar = 0;
    Point m_tSourcePosition;
    Point m_tPosVar;
    float m_fLife = 0, m_fLifeVar = 0;
    float m_fStartSize = 0, m_fStartSizeVar = 0;
    // Starts as the marker, so an emitter that sets only its start size asks for a constant size.
    float m_fEndSize = kStartSizeEqualToEndSize, m_fEndSizeVar = 0;
    float m_fEmissionRate = 0;
    Color4F m_tStartColor, m_tStartColorVar, m_tEndColor, m_tEndColorVar;
    bool m_bAdditive = false;
    // Holds one reference while not null, taken in setTexture() and given back there or in the
    // destructor.
    Texture* m_pTexture = nullptr;
};

}  // namespace engine
