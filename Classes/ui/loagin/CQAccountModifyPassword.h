// The password change panel of the older account flow: old, new and repeated
// password (all masked), OK, back and close. Every button calls the owner
// back with the pressed item; OK hands along a prepared, unsent 10/50
// request, or null when the new password fails its checks. Close fades the
// panel out first.
#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class EditBox;
class Object;
}  // namespace engine
class ACCOUNT_ModifyPassword;

// The owner's callback with the pressed item (tag 15, 16 or 17) and, for 16,
// the prepared request (owned by the callee; null after a failed input check).
typedef void (engine::Object::*SEL_AccountPanelDataFunc)(engine::Node*, void*);

class CQAccountModifyPassword : public qorUiScreenLayer, public engine::EditBoxDelegate {
  public:
    // Touches claimed; null when a part is missing.
    static CQAccountModifyPassword* create();

    bool init() override;

    // Not retained.
    void registerCallback(engine::Object* target, SEL_AccountPanelDataFunc callback) {
        m_pCallbackTarget = target;
        m_pfnCallback = callback;
    }
    engine::EditBox* getOldPasswordBox() const { return m_pOldPasswordBox; }
    engine::EditBox* getNewPasswordBox() const { return m_pNewPasswordBox; }
    engine::EditBox* getConfirmBox() const { return m_pConfirmBox; }

    void onMenuItemClick(engine::Object* item);
    // The new password equals its repetition, has six bytes or more and only
    // letters and digits (the old one is not checked).
    bool verifyPassword();
    // The unsent request with both passwords lower-cased, or null when the check fails.
    ACCOUNT_ModifyPassword* handleOkEvent();

    void returned(engine::EditBox* box) override;

  private:
    CQAccountModifyPassword() : qorUiScreenLayer(false) {}
    void callBack(engine::Node* item, void* data);

    engine::EditBox* m_pOldPasswordBox = nullptr;  // a child of the background
    engine::EditBox* m_pNewPasswordBox = nullptr;  // a child of the background
    engine::EditBox* m_pConfirmBox = nullptr;      // a child of the background
    engine::Object* m_pCallbackTarget = nullptr;   // not retained
    SEL_AccountPanelDataFunc m_pfnCallback = nullptr;
};
