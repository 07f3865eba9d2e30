// Developer screen: the account-connected panel, and fake chat messages with
// game tips handed to the chat layer at random intervals of 2 to 10 s. It
// answers the login and register dialogs without doing anything.
#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/loagin/CQLoginListener.h"

namespace engine {
class Object;
}
class CHANNEL_Chat;
class CQAccountConnected;

class TestOtherLayer : public qorUiTouchLayer,
                       public CRegisterListener,
                       public CLoginListener,
                       public engine::EditBoxDelegate {
  public:
    static constexpr int kTipCount = 16;
    static constexpr int kChatMenuTag = 313;

    static TestOtherLayer* create();
    bool init() override;
    // Targeted, priority -128, not swallowing; every touch is claimed.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* /*touch*/) override { return true; }
    void onEnter() override;
    void onExit() override;
    // Sends a fake chat message once the time passes a new random threshold.
    void update(float dt) override;

    // The fake message for a uniform number u in [0, 1]: channel -(int)(12 u),
    // tip (int)(16 u); u of exactly 1 counts as 0.
    static void fillFakeChat(double u, CHANNEL_Chat& chat);
    static const char* getTip(int index);

    void onClick_MenuItem(engine::Object* sender);
    void openChatLayer();

    void onRegisterClose() override {}
    void onRegisterOk(const std::string& /*account*/, const std::string& /*password*/) override {}
    void onReturnLogin() override {}
    void onLoginClose() override {}
    void onLoginOk(const std::string& /*account*/, const std::string& /*password*/) override {}
    void onRegister() override {}

    // Each logs the event; the text only of a box that is not a password box.
    void editingDidBegin(engine::EditBox* box) override;
    void editingDidEnd(engine::EditBox* box) override;
    void textChanged(engine::EditBox* box, const std::string& text) override;

    CQAccountConnected* getAccountPanel() const { return m_pAccountPanel; }

    TestOtherLayer() = default;

  private:
    CQAccountConnected* m_pAccountPanel = nullptr;  // a child
    float m_fTime = 0;
};

// The edit-box log lines the developer screens share; a password box's text is never logged.
namespace legacylog {
void editBoxBegan(engine::EditBox* box);
void editBoxEnded(engine::EditBox* box);
void editBoxTextChanged(engine::EditBox* box, const std::string& text);
}  // namespace legacylog
