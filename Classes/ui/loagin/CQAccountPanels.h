// The older account panels: register, logged-in account and password change.
// So far only what the login screen uses: their owners and callbacks.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class CRegisterListener;

// The owner's callbacks: the pressed item (tag 16 or 17), and for the password
// panel the prepared request (owned by the callee, null after a failed check).
typedef void (engine::Object::*SEL_AccountPanelFunc)(engine::Node*);
typedef void (engine::Object::*SEL_AccountPanelDataFunc)(engine::Node*, void*);

class CQAccountRegister : public qorUiTouchLayer {
  public:
    // hideBack 0 shows the back button.
    static CQAccountRegister* create(CRegisterListener* listener, int hideBack);
    CRegisterListener* getListener() const { return m_pListener; }
    int getHideBack() const { return m_nHideBack; }

  private:
    CQAccountRegister(CRegisterListener* listener, int hideBack) : m_pListener(listener), m_nHideBack(hideBack) {}
    CRegisterListener* m_pListener;  // not retained
    int m_nHideBack;
};

class CQAccountConnected : public qorUiTouchLayer {
  public:
    static CQAccountConnected* create();
    // Not retained.
    void registerCallback(engine::Object* target, SEL_AccountPanelFunc callback) {
        m_pCallbackTarget = target;
        m_pfnCallback = callback;
    }
    // Calls the owner with the item, when one is registered.
    void callBack(engine::Node* item);

  private:
    CQAccountConnected() = default;
    engine::Object* m_pCallbackTarget = nullptr;
    SEL_AccountPanelFunc m_pfnCallback = nullptr;
};

class CQAccountModifyPassword : public qorUiTouchLayer {
  public:
    static CQAccountModifyPassword* create();
    // Not retained.
    void registerCallback(engine::Object* target, SEL_AccountPanelDataFunc callback) {
        m_pCallbackTarget = target;
        m_pfnCallback = callback;
    }
    // Calls the owner with the item and the request, when one is registered.
    void callBack(engine::Node* item, void* data);

  private:
    CQAccountModifyPassword() = default;
    engine::Object* m_pCallbackTarget = nullptr;
    SEL_AccountPanelDataFunc m_pfnCallback = nullptr;
};
