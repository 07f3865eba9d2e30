// The small modal popup: a framed box of a given size centred on the layer's
// origin, with a close button in its top-right corner. It claims and swallows
// every touch that reaches it, pops in (scale 0 to 1.1 to 1.0, fade in) and
// closes once (scale to 1.2 and fade out), removing itself when the scale ends.
// Screens fill its box node or derive from it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Action;
class Node;
class Object;
}  // namespace engine

class xpNotifyBox : public qorUiTouchLayer {
  public:
    static xpNotifyBox* create(int width, int height);
    xpNotifyBox(int width, int height);
    ~xpNotifyBox() override;

    // Removes the box when the closing scale is done (or missing); with the
    // login-failure flag also ends the main loop.
    void update(float dt) override;
    // The frame, the menu and the close button 8 pixels inside the top-right corner.
    bool init() override;
    // Pops the box node in.
    void onEnter() override;
    void onExit() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    virtual void onClose(engine::Object* sender);
    // The first call starts the closing; later calls do nothing.
    virtual void exitAction();
    virtual int getWidth() const { return m_nWidth; }
    virtual void setWidth(int width) { m_nWidth = width; }
    virtual int getHeight() const { return m_nHeight; }
    virtual void setHeight(int height) { m_nHeight = height; }
    virtual engine::Node* getBoxNode() const { return m_pBoxNode; }
    virtual void setBoxNode(engine::Node* node) { m_pBoxNode = node; }
    virtual bool getLoginFailErr() const { return m_bLoginFailErr; }
    virtual void setLoginFailErr(bool flag) { m_bLoginFailErr = flag; }

    bool isClosing() const { return m_bClosing; }

    // The pop-in of a box node, also for the popups that repeat this box's machinery.
    static void runPopIn(engine::Node* boxNode);
    // The closing scale and fade on a box node; returns the scale, retained for the caller.
    static engine::Action* runPopOut(engine::Node* boxNode);

    static constexpr const char* kClosePicture = "ui/common/ui_g03.png";

  private:
    bool m_bClosing = false;
    engine::Action* m_pExitAction = nullptr;  // retained
    int m_nWidth;
    int m_nHeight;
    engine::Node* m_pBoxNode = nullptr;  // child
    bool m_bLoginFailErr = false;
};
