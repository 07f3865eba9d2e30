// The account login panel of the older account flow: account name and
// masked password, OK and close. OK checks both lengths and hands the
// lower-cased account to the owner; the panel can slide in from the right and
// out to the left, and tells the owner when it has slid out.
#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Action;
class EditBox;
class Object;
}  // namespace engine
class CLoginListener;

class CQAccountLogin : public qorUiScreenLayer, public engine::EditBoxDelegate {
  public:
    // The owner is not retained; touches claimed; null when a part is missing.
    static CQAccountLogin* create(CLoginListener* listener);
    ~CQAccountLogin() override;

    bool init() override;
    // Tells the owner once the slide-out has ended.
    void update(float dt) override;

    // Into the field when it exists.
    void setUserName(const std::string& text);
    void setPassword(const std::string& text);
    engine::EditBox* getUserNameBox() const { return m_pUserNameBox; }
    engine::EditBox* getPasswordBox() const { return m_pPasswordBox; }
    engine::Action* getMoveAction() const { return m_pMoveAction; }

    // Tag 15 closes, 16 checks and logs in, 17 asks to register.
    void onMenuItemClick(engine::Object* item);
    void handleLoginOk();
    void moveOpen();
    void moveClose();

    void editingDidBegin(engine::EditBox* box) override;
    void editingDidEnd(engine::EditBox* box) override;
    void textChanged(engine::EditBox* box, const std::string& text) override;
    void returned(engine::EditBox* box) override;

  private:
    explicit CQAccountLogin(CLoginListener* listener) : m_pListener(listener) {}

    engine::EditBox* m_pUserNameBox = nullptr;  // a child of the background
    engine::EditBox* m_pPasswordBox = nullptr;  // a child of the background
    CLoginListener* m_pListener;                // not owned
    engine::Action* m_pMoveAction = nullptr;    // retained while sliding out
};
