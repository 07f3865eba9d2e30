/*
 * Shows a menu item as a toggle: the item's selected flag is the one record of the state, so there
 * is no second copy to keep in step. A touch runs from touchBegan() through processTouch() to
 * setSelect(), which changes the flag and then activates the item to run its callback. adjust()
 * has to follow a change of label, since it places the label and sizes the layer.
 */
#include "ui/base/qorUiRadioButton.h"

#include <algorithm>

#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"

qorUiRadioButton* qorUiRadioButton::create(const char* normalImage, const char* selectedImage,
                                           engine::Node* extraNode, const engine::ObjectCallback& callback) {
    qorUiRadioButton* button = new qorUiRadioButton();
    engine::MenuItemImage* item = nullptr;
    if (button->init() && normalImage != nullptr && selectedImage != nullptr) {
        item = engine::MenuItemImage::create(normalImage, selectedImage, std::string(), callback);
    }
    // Both pictures must load: the toggle shows its state by them.
    if (item == nullptr || item->getSelectedImage() == nullptr) {
        // The extra node has not been retained yet, so giving up here leaves its count untouched.
        delete button;
        return nullptr;
    }
    button->m_pItem = item;
    button->addChild(item);
    if (extraNode != nullptr) {
        extraNode->retain();
        button->m_pExtraNode = extraNode;
        button->addChild(extraNode);
    }
    button->adjust();
    button->setTouchEnabled(true);
    button->autorelease();
    return button;
}

qorUiRadioButton::~qorUiRadioButton() {
    if (m_pExtraNode != nullptr) m_pExtraNode->release();
}

// The label starts where the item ends. An item of 40 by 40 with a label of 100 by 20 gives a
// layer of 140 by 40.
void qorUiRadioButton::adjust() {
    float width = 0;
    float height = 0;
    if (m_pItem != nullptr) {
        m_pItem->setAnchorPoint(engine::Point(0, 0.5f));
        width += m_pItem->getContentSize().width;
        height = std::max(height, m_pItem->getContentSize().height);
    }
    if (m_pExtraNode != nullptr) {
        m_pExtraNode->setAnchorPoint(engine::Point(0, 0.5f));
        float itemX = m_pItem != nullptr ? m_pItem->getPositionX() : 0;
        float itemWidth = m_pItem != nullptr ? m_pItem->getContentSize().width : 0;
        m_pExtraNode->setPositionX(itemX + itemWidth);
        width += m_pExtraNode->getContentSize().width;
        height = std::max(height, m_pExtraNode->getContentSize().height);
    }
    setContentSize(engine::Size(width, height));
}

void qorUiRadioButton::setRadioText(engine::Node* node) {
    if (!ENGINE_ASSERT(node != nullptr)) return;
    // Retained before the old label goes, so passing the current label again does not destroy it
    // in between.
    node->retain();
    if (m_pExtraNode != nullptr) {
        if (m_pExtraNode->getParent() != nullptr) m_pExtraNode->removeFromParentAndCleanup(false);
        m_pExtraNode->release();
    }
    m_pExtraNode = node;
    addChild(node);
    adjust();
}

bool qorUiRadioButton::touchBegan(engine::Touch* touch) {
    return processTouch(touch);
}
void qorUiRadioButton::touchMoved(engine::Touch* touch) {
    (void)touch;
}
void qorUiRadioButton::touchEnded(engine::Touch* touch) {
    (void)touch;
}
void qorUiRadioButton::touchCancelled(engine::Touch* touch) {
    (void)touch;
}

void qorUiRadioButton::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, -128, true);
}

bool qorUiRadioButton::processTouch(engine::Touch* touch) {
    if (m_pItem == nullptr) return false;
    engine::Point point = m_pItem->convertTouchToNodeSpace(touch);
    engine::Rect area = qorUtil::getNodeRect(m_pItem);
    // The touch point is in the item's own space, whose origin is the item's lower left corner, so
    // the rectangle's position in the parent must not count.
    area.origin = engine::Point(0, 0);
    if (!area.containsPoint(point)) return false;
    // A disabled item ignores the change, yet the touch is still claimed.
    setSelect(!m_pItem->isSelected(), true);
    return true;
}

void qorUiRadioButton::setSelect(bool select, bool fire) {
    if (m_pItem == nullptr || !m_pItem->isEnabled() || m_pItem->isSelected() == select) return;
    if (select) {
        m_pItem->selected();
    } else {
        m_pItem->unselected();
    }
    // Activated last, so a callback that asks isSelect() gets the new state.
    if (fire) m_pItem->activate();
}

void qorUiRadioButton::setUnselectByUnActive() {
    // Skips the enabled check of setSelect() and runs no callback, so it clears a disabled toggle
    // too.
    if (m_pItem != nullptr) m_pItem->unselected();
}

bool qorUiRadioButton::isSelect() const {
    return m_pItem != nullptr && m_pItem->isSelected();
}

void qorUiRadioButton::setItemEnable(bool enable) {
    if (m_pItem != nullptr) m_pItem->setEnabled(enable);
}
