// The older system menu: a menu box with account, bug-report and exit
// entries (twice) and a close button. Only the older main menu opens it.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Object;
}
class MenuBox;

class SystemMenuUI : public engine::Layer {
  public:
    // Null when the close button or its menu cannot be made.
    static SystemMenuUI* create();
    bool init() override;

    void menuCloseCallback(engine::Object* sender);
    // Ends the application through the director.
    void menuExitCallback(engine::Object* sender);
    MenuBox* getMenuBox() const { return m_pMenuBox; }

    SystemMenuUI() = default;

  private:
    MenuBox* m_pMenuBox = nullptr;  // a child once init succeeds
};
