// The password change panel of the older account flow. So far only its
// owner's callback.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

// The owner's callback with the pressed item (tag 16 or 17) and, for 16, the
// prepared request (owned by the callee; null after a failed input check).
typedef void (engine::Object::*SEL_AccountPanelDataFunc)(engine::Node*, void*);

class CQAccountModifyPassword : public qorUiTouchLayer {
  public:
    // Touches claimed.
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
