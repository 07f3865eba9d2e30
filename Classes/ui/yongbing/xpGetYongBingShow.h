// The popup that presents a newly gained mercenary: a dimmed window, a
// turning light, the mercenary's figure, its name on a plate and an OK
// button. It grows in and fades in as it enters. While at least one such
// popup is on the stage the shared "new mercenary showing" flag is set (the
// walk and the tip prompt wait for it) and no tutorial step runs; OK closes
// it and decides whether the new-mercenary tutorial may follow. While shown
// it takes every touch: only its OK button reacts.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Menu;
}
class xpYongBingDes;

class xpGetYongBingShow : public qorUiTouchLayer {
  public:
    static constexpr int kPopupPriority = -129;
    static constexpr int kMenuPriority = -132;
    // Up to this main-task progress the new-mercenary tutorial may follow.
    static constexpr int kGuideProgress = 6;

    // The popup of the mercenary (retained), autoreleased; null without one
    // or when the layer cannot be made.
    static xpGetYongBingShow* create(xpYongBingDes* mercenary);
    xpGetYongBingShow() = default;
    ~xpGetYongBingShow() override;

    // Builds the content and claims the touches.
    virtual bool initCommon(xpYongBingDes* mercenary);
    // The OK button: the tutorial flag is decided and the popup removed.
    virtual void onClose(engine::Object* sender);
    // The node that holds the popup's content (not owned).
    virtual engine::Node* getBoxNode() const { return m_pBoxNode; }
    virtual void setBoxNode(engine::Node* node) { m_pBoxNode = node; }

    xpYongBingDes* getMercenary() const { return m_pMercenary; }
    engine::Menu* getMenu() const { return m_pMenu; }

    // Counted among the popups on the stage; grows in, fades in.
    void onEnter() override;
    // No longer counted; the last one clears the showing flag.
    void onExit() override;
    // Ends any running tutorial step.
    void update(float dt) override;
    // Targeted, priority -129, swallowing.
    void registerWithTouchDispatcher() override;
    // Nothing schedules it: the menu goes to priority -132 and it stops.
    void updateMenuHandlerPriority(float dt);

    // How many popups are on the stage.
    static int getShownCount() { return s_nShown; }

  private:
    engine::Node* m_pBoxNode = nullptr;    // a child
    engine::Menu* m_pMenu = nullptr;       // a child of the box
    xpYongBingDes* m_pMercenary = nullptr;  // retained

    static int s_nShown;
};
