#include "engine/menu/MenuItemToggle.h"

#include "engine/base/Array.h"
#include "engine/base/Assert.h"

namespace engine {

MenuItemToggle* MenuItemToggle::create(const ObjectCallback& callback, const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = new MenuItemToggle();
    toggle->initWithCallback(callback);
    for (MenuItem* item : items) toggle->addSubItem(item);
    toggle->setSelectedIndex(0);
    toggle->autorelease();
    return toggle;
}

MenuItemToggle* MenuItemToggle::createWithArray(const ObjectCallback& callback, Array* items) {
    std::vector<MenuItem*> list;
    if (items) {
        for (Object* o : *items) {
            if (MenuItem* item = dynamic_cast<MenuItem*>(o)) list.push_back(item);
        }
    }
    return create(callback, list);
}

MenuItemToggle::MenuItemToggle() : m_uSelectedIndex(0), m_pShown(nullptr) {}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : m_vSubItems) item->release();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!ENGINE_ASSERT(item != nullptr)) return;
    item->retain();
    // The toggle reports clicks for its parts, so a press is heard once.
    item->setDelegate(nullptr);
    m_vSubItems.push_back(item);
    if (m_vSubItems.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::selectedItem() const {
    return m_uSelectedIndex < m_vSubItems.size() ? m_vSubItems[m_uSelectedIndex] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= m_vSubItems.size()) return;
    m_uSelectedIndex = index;
    MenuItem* item = m_vSubItems[index];
    if (item == m_pShown) return;
    if (m_pShown) removeChild(m_pShown, false);
    m_pShown = item;
    addChild(item);
    const Size& s = item->getContentSize();
    setContentSize(s);
    item->setPosition(s.width / 2, s.height / 2);
}

void MenuItemToggle::activate() {
    if (m_bEnabled && !m_vSubItems.empty()) {
        setSelectedIndex((m_uSelectedIndex + 1) % unsigned(m_vSubItems.size()));
    }
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    if (MenuItem* item = selectedItem()) item->selected();
    MenuItem::selected();
}

void MenuItemToggle::unselected() {
    if (MenuItem* item = selectedItem()) item->unselected();
    MenuItem::unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    if (m_bEnabled != enabled) {
        for (MenuItem* item : m_vSubItems) item->setEnabled(enabled);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
