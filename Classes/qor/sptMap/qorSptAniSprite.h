// The sprite that shows animations built by the animation pool: animations
// kept under integer indices, one of them current, played through the
// engine's actions; each draw composes the displayed frame from its tiles,
// whose frame key the displayed placeholder texture carries. It offers a
// colour overlay and a grey shader, a draw offset and the on-screen
// rectangle of the current frame.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Geometry.h"
#include "engine/sprite/Sprite.h"

class qorSptAnimation;

// A member function of an engine object without arguments.
typedef void (engine::Object::*SEL_SptAniCallFunc)();

// Turns &Owner::onPlayed into a SEL_SptAniCallFunc.
template <typename T>
SEL_SptAniCallFunc sptanicallfunc_selector(void (T::*fn)()) {
    return static_cast<SEL_SptAniCallFunc>(fn);
}

class qorSptAniSprite : public engine::Sprite {
  public:
    static qorSptAniSprite* create();
    qorSptAniSprite();
    ~qorSptAniSprite() override;
    bool init() override;

    // Stores the animation under the index, replacing an earlier one.
    void addAnimationToDict(int nIndex, qorSptAnimation* pAnimation);
    qorSptAnimation* getAnimation(int nIndex) const;
    // Stops playing first when the index is the current one (status -1 then).
    void deleteAnimationFromDict(int nIndex);
    int getMaxFrameNumWithAnimationName(int nIndex) const;
    // Selects the current animation and shows its first frame; false when the
    // index has none. The current index again changes nothing.
    bool setAnimation(int nIndex);
    int getAnimationStatus() const { return m_nAnimationStatus; }

    // Each returns false, changing nothing, when the current index has no animation.
    bool playOnce();
    bool playByTimes(int nTimes);
    bool playRepeat();
    bool playByTimesWithCallBack(int nTimes, engine::Object* pTarget, SEL_SptAniCallFunc pSelector);
    bool playReverseWithCallBack(engine::Object* pTarget, SEL_SptAniCallFunc pSelector);
    void setAnimateReverse() {}
    void stopPlay();
    bool isCurrentAnimationDone() const;
    // Stops playing and shows one frame of the animation of the index.
    bool setDisplayFrameWithAnimationName(int nIndex, int nFrame);

    void translate(float fX, float fY);
    const engine::Point& getDrawOffset() const { return m_tDrawOffset; }
    void setIsShowAchorPoint(bool bShow) { m_bShowAnchorPoint = bShow; }
    const engine::Point& getForkOffset() const { return m_tForkOffset; }

    // The pool's scale factor times the scale given.
    void setScaleX(float fScale) override;
    void setScaleY(float fScale) override;
    void setScale(float fScale) override;

    // The displayed frame's bounds scaled by the sprite's scale, in the
    // sprite's coordinates without position, offset or anchor.
    engine::Rect getOutRect();

    void overlayColor(const engine::Color4F& tColour);
    const engine::Color4F& getOverlayColor() const { return m_tOverlayColour; }
    void gray(float fBrightness);
    void clearShader();
    void clearShaderLocation();

    void draw() override;
    // The tiles of the displayed frame, through the draw offset and the flips, as draw() places
    // them; kept until the frame, the offset or a flip changes.
    bool getDrawnBox(engine::Rect* pBox) const override;

    qorSptAniSprite(const qorSptAniSprite&) = delete;
    qorSptAniSprite& operator=(const qorSptAniSprite&) = delete;

  protected:
    bool runPlay(engine::Action* pAction);

    engine::Dictionary m_dAnimations;  // index to qorSptAnimation
    int m_nAnimationStatus;
    engine::Action* m_pCurrentAction;  // retained
    engine::Point m_tDrawOffset;
    bool m_bShowAnchorPoint;
    engine::Point m_tForkOffset;
    int m_nOverlayLocation;
    engine::Color4F m_tOverlayColour;
    int m_nGrayLocation;
    float m_fBrightness;
};
