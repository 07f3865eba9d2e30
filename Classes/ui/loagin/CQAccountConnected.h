// The panel of a logged-in account of the older account flow: a welcome with
// the account's name, "修改密码", "注销账号" and close. Every button calls the
// owner back with the pressed item; close fades the panel out first.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Object;
class TtfLabel;
}  // namespace engine

// The owner's callback with the pressed item (tag 15, 16 or 17).
typedef void (engine::Object::*SEL_AccountPanelFunc)(engine::Node*);

class CQAccountConnected : public qorUiScreenLayer {
  public:
    // Touches claimed; null when a part is missing.
    static CQAccountConnected* create();

    bool init() override;

    // Not retained.
    void registerCallback(engine::Object* target, SEL_AccountPanelFunc callback) {
        m_pCallbackTarget = target;
        m_pfnCallback = callback;
    }
    engine::TtfLabel* getWelcomeLabel() const { return m_pWelcome; }

    void onMenuItemClick(engine::Object* item);

  private:
    CQAccountConnected() : qorUiScreenLayer(false) {}
    void callBack(engine::Node* item);

    engine::TtfLabel* m_pWelcome = nullptr;  // a child of the background
    engine::Object* m_pCallbackTarget = nullptr;
    SEL_AccountPanelFunc m_pfnCallback = nullptr;
};
