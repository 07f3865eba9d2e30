// A horizontal bar of two stretch sprites: a background frame and a filling
// whose length follows a percentage, with an optional end effect riding on the
// filling's right end. Besides being set directly it can run by itself: over a
// fixed time (mode 1), as a fake loading progress that slows as it fills
// (mode 2), or quickly up to 100 (mode 3); modes 1 and 3 call back once.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/scene/Layer.h"

namespace engine {
class Delay;
class Sprite;
}  // namespace engine
class qorScale2Sprite;

// A member function of the callback target that takes no argument.
typedef void (engine::Object::*SEL_ProgressBarFunc)();

template <typename T>
SEL_ProgressBarFunc progressbar_selector(void (T::*fn)()) {
    static_assert(std::is_base_of<engine::Object, T>::value, "callback targets are engine objects");
    return static_cast<SEL_ProgressBarFunc>(fn);
}

class qorUiProgessBar : public engine::Layer {
  public:
    enum { kRunNone = 0, kRunDuration = 1, kRunAuto = 2, kRunTo100 = 3 };

    static qorUiProgessBar* create();
    qorUiProgessBar() = default;
    ~qorUiProgessBar() override;

    // The background centred on the layer's origin; the filling from the
    // background's left end moved by offset. Starts full (100). False when a
    // picture cannot be loaded.
    bool initWith(const char* backgroundImage, float backgroundLength, const char* barImage, float barLength,
                  const engine::Point& offset);

    // Not clamped.
    void setPercent(float percent);
    float getPercent() const { return m_fPercent; }
    // Replaces the end effect; null only removes it.
    void setEndEffect(const char* image);
    // Centres the end effect on the filling's right end.
    void adjustEffPos();
    // The background's box in the layer's coordinates.
    engine::Rect getBarBoundingBox() const;

    // Mode 1: fills over seconds, then calls back.
    void setIsDurationRun(float seconds, engine::Object* target, SEL_ProgressBarFunc selector);
    // Mode 2: creeps towards 100 ever more slowly; never calls back.
    void setIsAutoRun(bool flag);
    // Mode 3: +8 a frame up to 100, then calls back (at once when already full).
    void setAutoRunTo100(engine::Object* target, SEL_ProgressBarFunc selector);
    // Drops the callback, so none fires.
    void destroy();
    // Calls back once and forgets the target.
    void doCallBackFunc();

    virtual engine::Object* getTarget() const { return m_pTarget; }
    // Retained.
    virtual void setTarget(engine::Object* target);
    virtual SEL_ProgressBarFunc getSelector() const { return m_pSelector; }
    virtual void setSelector(SEL_ProgressBarFunc selector) { m_pSelector = selector; }

    // The per-frame run starts on entry only when a mode was chosen before.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int getRunMode() const { return m_nRunMode; }
    qorScale2Sprite* getBar() const { return m_pBar; }
    qorScale2Sprite* getBackground() const { return m_pBackground; }
    engine::Sprite* getEndEffect() const { return m_pEndEffect; }
    float getFullLength() const { return m_fFullLength; }

  private:
    int32_t m_nRunMode = kRunNone;
    engine::Sprite* m_pEndEffect = nullptr;
    qorScale2Sprite* m_pBar = nullptr;
    qorScale2Sprite* m_pBackground = nullptr;
    float m_fFullLength = 0;
    float m_fPercent = 100;
    engine::Delay* m_pDuration = nullptr;
    float m_fThreshold = 0;
    float m_fStep = 0;
    engine::Object* m_pTarget = nullptr;
    SEL_ProgressBarFunc m_pSelector = nullptr;
};
