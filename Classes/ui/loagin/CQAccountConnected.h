// The panel of a logged-in account (change password, log out) of the older
// account flow. So far only its owner's callback.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

// The owner's callback with the pressed item (tag 16 or 17).
typedef void (engine::Object::*SEL_AccountPanelFunc)(engine::Node*);

class CQAccountConnected : public qorUiTouchLayer {
  public:
    // Touches claimed.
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
