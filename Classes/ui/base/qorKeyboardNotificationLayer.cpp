/*
 * Connects one text field, made in init, with touches and the soft keyboard. touchBegan claims the
 * touch so that touchEnded follows, which tests the point against the field and lets
 * onClickTrackNode attach or detach the keyboard. While typing, onInsertText may refuse input, and
 * keyboardWillShow moves the children out of the keyboard's way. The field is null until init has
 * made it, so the methods that use it later check for that.
 */
#include "ui/base/qorKeyboardNotificationLayer.h"

#include <vector>

#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/TextField.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

qorKeyboardNotificationLayer* qorKeyboardNotificationLayer::create() {
    return qorNewInitedLayer<qorKeyboardNotificationLayer>();
}

qorKeyboardNotificationLayer::qorKeyboardNotificationLayer() = default;

qorKeyboardNotificationLayer::~qorKeyboardNotificationLayer() {
    if (m_pTextField != nullptr) {
        // Unhooked first, since a field still held elsewhere must not call a destroyed layer.
        m_pTextField->setDelegate(nullptr);
        m_pTextField->release();
    }
}

bool qorKeyboardNotificationLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    m_pTextField = engine::TextField::create("", qorUtil::getFontNameChinese(), 30);
    if (m_pTextField == nullptr) return false;
    m_pTextField->retain();
    m_pTextField->setPosition(engine::Point(0, 0));
    addChild(m_pTextField);
    m_pTextField->setDelegate(this);
    return true;
}

void qorKeyboardNotificationLayer::onEnter() {
    setTouchEnabled(true);
    engine::Layer::onEnter();
}

void qorKeyboardNotificationLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, 0, false);
}

bool qorKeyboardNotificationLayer::touchBegan(engine::Touch* touch) {
    m_tTouchPoint = touch->getLocation();
    return true;
}

void qorKeyboardNotificationLayer::touchEnded(engine::Touch* touch) {
    if (m_pTextField == nullptr) return;
    // In the field's own space its box starts at (0, 0), so the test holds wherever
    // keyboardWillShow has moved the field.
    const engine::Point at = m_pTextField->convertTouchToNodeSpace(touch);
    const engine::Size size = m_pTextField->getContentSize();
    onClickTrackNode(engine::Rect(0, 0, size.width, size.height).containsPoint(at));
}

void qorKeyboardNotificationLayer::onClickTrackNode(bool inside) {
    if (m_pTextField == nullptr) return;
    if (inside) {
        m_pTextField->attachWithIME();
    } else {
        m_pTextField->detachWithIME();
    }
}

bool qorKeyboardNotificationLayer::onInsertText(engine::TextField* sender, const char* text, int len) {
    if (text != nullptr && len > 0 && text[0] == '\n') return false;
    // The count is the one before the insertion: with 9 characters a tenth is still accepted, with
    // 10 the next is refused.
    return sender != nullptr && sender->getCharCount() > kMaxCharacters;
}

void qorKeyboardNotificationLayer::keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) {
    if (m_pTextField == nullptr) return;
    const engine::Size size = m_pTextField->getContentSize();
    const engine::Point at = m_pTextField->getPosition();
    // The position is taken as the field's centre: a 200 by 40 field at (0, 0) spans -100 to 100
    // across and -20 to 20 up.
    const engine::Rect field(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    if (!field.intersectsRect(info.end)) return;
    // Brings the field's bottom edge level with the keyboard's top: a top at 300 and a bottom at
    // 100 give a lift of 200. The field is a child too, so it moves with the rest and the layout
    // keeps its shape.
    const float lift = info.end.getMaxY() - field.getMinY();
    std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        const engine::Point p = child->getPosition();
        child->setPosition(engine::Point(p.x, p.y + lift));
    }
}

void qorKeyboardNotificationLayer::setString(const char* text) {
    if (m_pTextField != nullptr) m_pTextField->setString(text);
}

std::string qorKeyboardNotificationLayer::getString() const {
    return m_pTextField != nullptr ? std::string(m_pTextField->getString()) : std::string();
}
