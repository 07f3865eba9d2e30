// A menu item shown by a label (any node that is a LabelProtocol); disabled it
// takes the disabled colour.
#pragma once

#include "engine/menu/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
  public:
    static MenuItemLabel* create(Node* label, const ObjectCallback& callback = ObjectCallback());
    template <typename T, typename C>
    static MenuItemLabel* create(Node* label, T* target, void (C::*selector)(Object*)) {
        return create(label, ObjectCallback(target, selector));
    }
    MenuItemLabel();
    bool initWithLabel(Node* label, const ObjectCallback& callback);

    // The label becomes the only image child, anchor (0, 0) at (0, 0); the size follows it.
    void setLabel(Node* label);
    Node* getLabel() const { return m_pLabel; }
    void setString(const char* text);
    void setDisabledColor(const Color3& colour) { m_tDisabledColor = colour; }
    const Color3& getDisabledColor() const { return m_tDisabledColor; }
    void setEnabled(bool enabled) override;

  private:
    Node* m_pLabel;
    Color3 m_tDisabledColor;
    Color3 m_tColorBackup;
};

}  // namespace engine
