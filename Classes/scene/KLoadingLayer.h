// The full-screen picture shown while a map is entered: a random background,
// two random tips, a bar that creeps towards 80 % on its own (each step
// half the one before, 4 s apiece) until the map scene says the map is
// ready, then runs to 100 %, calls the scene back and removes itself. It
// swallows every touch.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class BitmapFontLabel;
class Node;
class ProgressNode;
}  // namespace engine

class KLoadingLayer : public qorUiTouchLayer {
  public:
    typedef void (engine::Object::*SEL_LoadingFinish)();

    // Null when a picture, a tip file, a font or the slider animation is missing.
    static KLoadingLayer* create();
    bool init() override;

    // The bar runs to the end; then the target's operation is called once.
    void setAutoRunto100(engine::Object* target, SEL_LoadingFinish finish);
    template <typename T>
    void setAutoRunto100(T* target, void (T::*finish)()) {
        setAutoRunto100(target, static_cast<SEL_LoadingFinish>(finish));
    }
    void finish();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    // Targeted at priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    engine::ProgressNode* getProgressBar() const { return m_pProgressBar; }
    float getPercentage() const;
    float getTarget() const { return m_fTarget; }
    const engine::Rect& getBarBox() const { return m_tBarBox; }
    engine::BitmapFontLabel* getLoadingText() const;

    static const int kTagMessage = 0x2000000;
    static const int kTagSlider = 0x3000000;
    static const int kTagLoadingText = 0x4000000;

  private:
    KLoadingLayer() = default;
    engine::Node* getContainer() const { return m_pContainer; }
    void runBar(float from, float to, float seconds);

    engine::Object* m_pFinishTarget = nullptr;
    SEL_LoadingFinish m_pFinishFunc = nullptr;
    qorFontSetting m_tFontSetting;
    float m_fTarget = 40;
    float m_fStep = 40;
    engine::Rect m_tBarBox;
    float m_fTextTime = 0;
    engine::ProgressNode* m_pProgressBar = nullptr;
    bool m_bAutoRun = false;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pBarFrame = nullptr;
};
