// The register panel of the older account flow: account name, password and
// the password again (both masked), OK, close and, unless hidden, back. OK
// checks the three texts lower-cased and hands the account to the owner; the
// panel can slide in from the right and out to the left, and tells the owner
// it is back at the login once it has slid out.
#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Action;
class EditBox;
class Object;
}  // namespace engine
class CRegisterListener;

class CQAccountRegister : public qorUiScreenLayer, public engine::EditBoxDelegate {
  public:
    // hideBack 0 shows the back button; the owner is not retained; touches
    // claimed; null when a part is missing.
    static CQAccountRegister* create(CRegisterListener* listener, int hideBack);
    ~CQAccountRegister() override;

    bool init() override;
    // Tells the owner once the slide-out has ended.
    void update(float dt) override;

    CRegisterListener* getListener() const { return m_pListener; }
    int getHideBack() const { return m_bHideBack; }
    engine::EditBox* getUserNameBox() const { return m_pUserNameBox; }
    engine::EditBox* getPasswordBox() const { return m_pPasswordBox; }
    engine::EditBox* getConfirmBox() const { return m_pConfirmBox; }
    engine::Action* getMoveAction() const { return m_pMoveAction; }

    // Tag 15 closes, 16 checks and registers, 17 goes back to the login.
    void onMenuItemClick(engine::Object* item);
    void handleRegister();
    // Slides out; the owner hears onReturnLogin when it is out.
    void handleReturnLogin();
    void moveOpen();
    void moveClose();

    void editingDidBegin(engine::EditBox* box) override;
    void editingDidEnd(engine::EditBox* box) override;
    void textChanged(engine::EditBox* box, const std::string& text) override;
    void returned(engine::EditBox* box) override;

  private:
    CQAccountRegister(CRegisterListener* listener, int hideBack)
        : m_bHideBack(hideBack), m_pListener(listener) {}

    int m_bHideBack;
    engine::EditBox* m_pUserNameBox = nullptr;  // a child of the background
    engine::EditBox* m_pPasswordBox = nullptr;  // a child of the background
    engine::EditBox* m_pConfirmBox = nullptr;   // a child of the background
    CRegisterListener* m_pListener;             // not owned
    engine::Action* m_pMoveAction = nullptr;    // retained while sliding out
};
