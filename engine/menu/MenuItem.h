// The base menu item: a colour-capable node with a callback (target not
// retained) and the click hook, which each item copies from the process-wide
// default when it is built.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {

class MenuItemDelegate;

class MenuItem : public Node, public Tintable {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    static MenuItem* create();
    static MenuItem* create(const ObjectCallback& callback);
    template <typename T, typename C>
    static MenuItem* create(T* target, void (C::*selector)(Object*)) {
        return create(ObjectCallback(target, selector));
    }

    MenuItem();
    bool initWithCallback(const ObjectCallback& callback);

    // Calls the callback with this item when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_bSelected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    // In the parent's space: position − anchor × size, content size.
    Rect rect() const;

    void setCallback(const ObjectCallback& callback) { m_fnCallback = callback; }
    template <typename T, typename C>
    void setTarget(T* target, void (C::*selector)(Object*)) {
        m_fnCallback = ObjectCallback(target, selector);
    }
    const ObjectCallback& getCallback() const { return m_fnCallback; }

    // Null allowed (silent). Not owned.
    void setDelegate(MenuItemDelegate* delegate) { m_pDelegate = delegate; }
    MenuItemDelegate* getDelegate() const { return m_pDelegate; }
    static void setDefaultDelegate(MenuItemDelegate* delegate);
    static MenuItemDelegate* getDefaultDelegate();

  protected:
    bool m_bSelected;
    bool m_bEnabled;

  private:
    ObjectCallback m_fnCallback;
    MenuItemDelegate* m_pDelegate;
};

}  // namespace engine
