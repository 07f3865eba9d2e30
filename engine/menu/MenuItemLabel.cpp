/*
 * Wraps a label node as the item's child and keeps the item's content size, which is the menu's
 * hit area, equal to the label's.
 */
#include "engine/menu/MenuItemLabel.h"

#include "engine/label/LabelProtocol.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, const ObjectCallback& callback) {
    MenuItemLabel* item = new MenuItemLabel();
    item->initWithLabel(label, callback);
    item->autorelease();
    return item;
}

MenuItemLabel::MenuItemLabel()
    : m_pLabel(nullptr), m_tDisabledColor(126, 126, 126), m_tColorBackup(Color3::white()) {}

bool MenuItemLabel::initWithLabel(Node* label, const ObjectCallback& callback) {
    initWithCallback(callback);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == m_pLabel) return;
    if (label) {
        addChild(label);
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(0, 0);
        // With a null label this block is skipped, and the item keeps its last size.
        setContentSize(label->getContentSize());
    }
    if (m_pLabel) removeChild(m_pLabel, true);
    m_pLabel = label;
}

void MenuItemLabel::setString(const char* text) {
    LabelProtocol* l = dynamic_cast<LabelProtocol*>(m_pLabel);
    // A null label or a node without the label protocol ends here, as the cast gives null for
    // both.
    if (!l) return;
    l->setString(text);
    // New text can change the label's size, so the hit area is taken again.
    setContentSize(m_pLabel->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Colours are swapped only on a real change: disabling twice would otherwise back up the
    // disabled colour and lose the label's own.
    if (m_bEnabled != enabled) {
        Tintable* t = dynamic_cast<Tintable*>(m_pLabel);
        if (t && !enabled) {
            m_tColorBackup = t->getColor();
            t->setColor(m_tDisabledColor);
        } else if (t) {
            t->setColor(m_tColorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
