// What a battle skill plays: its animation timing and type, near or far, and
// the effects drawn over the attacker or its targets.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Array;
class String;
}  // namespace engine

// One effect animation of a skill.
class qorBattleEffect : public engine::Object {
  public:
    static qorBattleEffect* create();
    ~qorBattleEffect() override;

    // True: drawn at the targets; false: at the attacker.
    virtual bool getIsRelateEnemy() const { return m_bIsRelateEnemy; }
    virtual void setIsRelateEnemy(bool value) { m_bIsRelateEnemy = value; }
    virtual float getAniDelayPerUnit() const { return m_fAniDelayPerUnit; }
    virtual void setAniDelayPerUnit(float value) { m_fAniDelayPerUnit = value; }
    // Seconds before it starts.
    virtual float getDelay() const { return m_fDelay; }
    virtual void setDelay(float value) { m_fDelay = value; }
    virtual engine::Point getOffset() const { return m_tOffset; }
    virtual void setOffset(const engine::Point& value) { m_tOffset = value; }
    // The animation file and the animation in it; retained, null when unset.
    virtual engine::String* getAniPath() const { return m_pAniPath; }
    virtual void setAniPath(engine::String* value);
    virtual engine::String* getAniName() const { return m_pAniName; }
    virtual void setAniName(engine::String* value);
    virtual float getScale() const { return m_fScale; }
    virtual void setScale(float value) { m_fScale = value; }

  protected:
    qorBattleEffect() = default;

  private:
    bool m_bIsRelateEnemy = false;
    float m_fAniDelayPerUnit = 0.075f;
    float m_fDelay = 0.0f;
    engine::Point m_tOffset;
    engine::String* m_pAniPath = nullptr;
    engine::String* m_pAniName = nullptr;
    float m_fScale = 1.0f;
};

class qorBattleSkill : public engine::Object {
  public:
    static qorBattleSkill* create();
    ~qorBattleSkill() override;

    // How the effects are placed over several targets (0 to 3).
    virtual int getIsSingleEff() const { return m_nIsSingleEff; }
    virtual void setIsSingleEff(int value) { m_nIsSingleEff = value; }
    virtual bool getIsAngrySkill() const { return m_bIsAngrySkill; }
    virtual void setIsAngrySkill(bool value) { m_bIsAngrySkill = value; }
    // Seconds per frame of the attacker's skill animation.
    virtual float getAniDelayPerUnit() const { return m_fAniDelayPerUnit; }
    virtual void setAniDelayPerUnit(float value) { m_fAniDelayPerUnit = value; }
    // Index in the table's animation type list; -1 when the name is not listed.
    virtual int getAniType() const { return m_nAniType; }
    virtual void setAniType(int value) { m_nAniType = value; }
    virtual bool getIsFarAttack() const { return m_bIsFarAttack; }
    virtual void setIsFarAttack(bool value) { m_bIsFarAttack = value; }
    // The qorBattleEffect list, retained; null when unset.
    virtual engine::Array* getEffArr() const { return m_pEffArr; }
    virtual void setEffArr(engine::Array* value);
    virtual const std::string& getSkillName() const { return m_strSkillName; }
    virtual void setSkillName(const std::string& value) { m_strSkillName = value; }

  protected:
    qorBattleSkill() = default;

  private:
    int m_nIsSingleEff = 0;
    bool m_bIsAngrySkill = false;
    float m_fAniDelayPerUnit = 0.075f;
    int m_nAniType = 0;
    bool m_bIsFarAttack = false;
    engine::Array* m_pEffArr = nullptr;
    std::string m_strSkillName;
};
