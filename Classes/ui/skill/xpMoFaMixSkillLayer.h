// The frame of the magic mix-skill screen: two background panels, the
// cool-down time with its reset button, a second action button, a scrolling
// area for skill descriptions and the message box both buttons open. It
// sends no request and handles no message.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
class TtfLabel;
class Touch;
}  // namespace engine
class qorUiMessageBox;
class qorUiScrollLayer;
class xpUiVirtualMenu;

class xpMoFaMixSkillLayer : public qorUiTouchLayer {
  public:
    static constexpr int kScrollLayerTag = 65535;
    static constexpr int kScrollLayerZ = 100;
    static constexpr int kMessageBoxZ = 200;

    // Autoreleased; null when the layer cannot be initialised.
    static xpMoFaMixSkillLayer* create();
    ~xpMoFaMixSkillLayer() override;

    void initSkill();
    void initComponent();
    void createSkillDesScrollLayer();

    void onClickDownResetTime(engine::Object* sender);
    void conClickDownLevelOrLearned(engine::Object* sender);
    // Opens the message box; one already open is taken away first.
    void testMessageBox();
    // The box's close button: the open box goes; nothing when none is open.
    void messageBoxClose(engine::Object* sender);
    void onClickDownNorMenu(engine::Object* sender);
    void onClickDownSkillItem(engine::Object* sender);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Claimed; passed to the tab menu, then to the button menu.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // Not passed on.
    void touchCancelled(engine::Touch* touch) override;

    qorUiMessageBox* getMessageBox() const { return m_pMessageBox; }
    xpUiVirtualMenu* getTabMenu() const { return m_pTabMenu; }
    xpUiVirtualMenu* getButtonMenu() const { return m_pButtonMenu; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }

  private:
    xpMoFaMixSkillLayer() = default;

    qorUiMessageBox* m_pMessageBox = nullptr;  // retained
    xpUiVirtualMenu* m_pTabMenu = nullptr;     // retained
    xpUiVirtualMenu* m_pButtonMenu = nullptr;  // retained
    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child
    engine::TtfLabel* m_pActionLabel = nullptr;  // the second button's caption
};
