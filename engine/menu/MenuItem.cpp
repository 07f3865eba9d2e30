/*
 * Holds what menu items share: the enabled and selected flags, a callback and a delegate that is
 * told of each step. A menu calls selected and unselected as the press moves and activate on
 * release. Subclasses override the state methods to change their look and call these versions for
 * the flags and the delegate.
 */
#include "engine/menu/MenuItem.h"

#include "engine/menu/MenuItemDelegate.h"

namespace engine {

namespace {
MenuItemDelegate* g_pDefaultDelegate = nullptr;
}

void MenuItem::setDefaultDelegate(MenuItemDelegate* delegate) {
    g_pDefaultDelegate = delegate;
}
MenuItemDelegate* MenuItem::getDefaultDelegate() {
    return g_pDefaultDelegate;
}

MenuItem* MenuItem::create() {
    return create(ObjectCallback());
}

MenuItem* MenuItem::create(const ObjectCallback& callback) {
    MenuItem* item = new MenuItem();
    item->initWithCallback(callback);
    item->autorelease();
    return item;
}

// The default delegate is read once, here; changing it later leaves existing items as they are.
MenuItem::MenuItem() : m_bSelected(false), m_bEnabled(true), m_pDelegate(g_pDefaultDelegate) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool MenuItem::initWithCallback(const ObjectCallback& callback) {
    m_fnCallback = callback;
    m_bEnabled = true;
    m_bSelected = false;
    return true;
}

void MenuItem::activate() {
    if (!m_bEnabled || !m_fnCallback) return;
    // The callback may remove this item or release its target; hold both for the call.
    retain();
    Object* target = m_fnCallback.target();
    if (target) target->retain();
    // The call runs on a copy, so the callback may replace this item's callback while it is
    // running.
    ObjectCallback callback = m_fnCallback;
    callback(this);
    // Read after the callback, so a delegate set or cleared inside it already counts.
    if (m_pDelegate) m_pDelegate->onActivated(this);
    if (target) target->release();
    release();
}

void MenuItem::selected() {
    m_bSelected = true;
    if (m_pDelegate) m_pDelegate->onSelected(this);
}

void MenuItem::unselected() {
    m_bSelected = false;
    if (m_pDelegate) m_pDelegate->onUnselected(this);
}

void MenuItem::setEnabled(bool enabled) {
    m_bEnabled = enabled;
}

Rect MenuItem::rect() const {
    const Size& cs = getContentSize();
    const Point& a = getAnchorPoint();
    // Size 40 by 20 at (100, 50) with anchor (0.5, 0.5) gives a corner at (80, 40). Scale is not
    // applied.
    return Rect(getPosition().x - cs.width * a.x, getPosition().y - cs.height * a.y, cs.width, cs.height);
}

}  // namespace engine
