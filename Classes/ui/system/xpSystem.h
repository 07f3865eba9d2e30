// The system menu: a framed panel with six buttons (recharge, settings,
// mailbox, account management, bug submit and switch server), a close
// button and the healthy-gaming notice. Each button opens a screen by name,
// puts a dialog on the root layer or hands over to the channel's own account
// page. The bug-submit button is built disabled. The menu takes every touch.
#pragma once

#include "ui/base/qorUiMenuScreenLayer.h"

namespace engine {
class Menu;
class Node;
class Object;
class Sprite;
}  // namespace engine

class CQDataServerList;

class xpSystem : public qorUiMenuScreenLayer {
  public:
    enum Tag { kRecharge = 0, kSetting, kMail, kAccount, kBugSubmit, kSwitchServer, kButtonCount };

    // Null when the layer's init fails.
    static xpSystem* create();
    ~xpSystem() override;

    void update(float /*dt*/) override {}

    void onClose(engine::Object* sender);
    // The six buttons by tag; others and a null sender do nothing.
    void onTagMenu(engine::Object* sender);
    void onReturn(engine::Object* sender);
    // A chooser's answer: another server logs out and goes back to the login
    // screen on login path 3, the current one only says so; a stored chooser
    // is closed either way.
    void onResumeFromSwitchServer(CQDataServerList* server);

    virtual engine::Node* getSelectServerLayer() const { return m_pSelectServerLayer; }
    // Retains the new chooser and releases the old one.
    virtual void setSelectServerLayer(engine::Node* node);

    engine::Menu* getButtonMenu() const { return m_pButtonMenu; }
    engine::Sprite* getPanel() const { return m_pPanel; }
    engine::Node* getNoticeBox() const { return m_pNoticeBox; }

  private:
    xpSystem() = default;
    void build();

    engine::Node* m_pSelectServerLayer = nullptr;  // retained
    engine::Menu* m_pButtonMenu = nullptr;
    engine::Sprite* m_pPanel = nullptr;
    engine::Node* m_pNoticeBox = nullptr;
};
