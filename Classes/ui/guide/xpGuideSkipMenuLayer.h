// The skip button of the tutorial overlay: one button in a virtual menu that
// ends the running guide. Priority -132, not swallowing; while visible it
// claims every touch and forwards it to the menu.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpUiVirtualMenu;
namespace engine {
class MenuItemSprite;
}

class xpGuideSkipMenuLayer : public qorUiTouchLayer {
  public:
    static constexpr int kTouchPriority = -132;

    static xpGuideSkipMenuLayer* create();
    ~xpGuideSkipMenuLayer() override;
    bool init() override;

    void onClickSkip(engine::Object* sender);
    xpUiVirtualMenu* getMenu() const { return m_pMenu; }
    engine::MenuItemSprite* getSkipButton() const { return m_pButton; }

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

  private:
    xpGuideSkipMenuLayer() = default;

    xpUiVirtualMenu* m_pMenu = nullptr;          // retained
    engine::MenuItemSprite* m_pButton = nullptr;  // a child
};
