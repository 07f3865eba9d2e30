/*
 * Turns taps into calls of onClickTrackNode and shifts a node while the soft keyboard is up. A
 * touch that begins inside the area sets m_nActive, and the keyboard notifications do nothing
 * without it. m_fShift sums the lifts made so far, which tells the first showing of the keyboard
 * from a later change of its height. Hiding the keyboard puts the node back and clears both.
 */
#include "ui/base/KeyboardNotificationLayer.h"

#include "engine/actions/MoveTo.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "ui/base/WuiTextFieldTTF.h"

KeyboardNotificationLayer::KeyboardNotificationLayer() {
    setIsTouchEnabled(true);
}

KeyboardNotificationLayer::~KeyboardNotificationLayer() {
    if (m_pMoveNode != nullptr) m_pMoveNode->release();
    delete m_pRestPosition;
}

void KeyboardNotificationLayer::setMoveNode(engine::Node* node) {
    // Retaining the new node before releasing the old one keeps the node alive when the same one
    // is passed again.
    if (node != nullptr) node->retain();
    if (m_pMoveNode != nullptr) m_pMoveNode->release();
    m_pMoveNode = node;
    delete m_pRestPosition;
    m_pRestPosition = node != nullptr ? new engine::Point(node->getPosition()) : nullptr;
}

void KeyboardNotificationLayer::setKeyboardType(int type) {
    if (m_pTextField != nullptr) m_pTextField->setKeyboardType(type);
}

void KeyboardNotificationLayer::setReturnType(int type) {
    if (m_pTextField != nullptr) m_pTextField->setReturnType(type);
}

void KeyboardNotificationLayer::setMaxCount(int count) {
    if (m_pTextField != nullptr) m_pTextField->setMaxCount(count);
}

void KeyboardNotificationLayer::setMultLine(bool multiLine) {
    (void)multiLine;
}

engine::Rect KeyboardNotificationLayer::getRect() const {
    const engine::Size size = getContentSize();
    const float s = engine::Director::getInstance()->getContentScaleFactor();
    // The area aims at 88 / scale units a side. At scale 1 a 60 by 40 layer lacks 28 and 48, so
    // the area starts at (-14, -24) and measures 74 by 64: the right and top edges stay at 60 and
    // 40.
    const float least = 88.0f / s;
    int dw = 0;
    int dh = 0;
    if (size.width * s < least) dw = static_cast<int>((least - size.width * s) / s);
    if (size.height * s < least) dh = static_cast<int>((least - size.height * s) / s);
    return engine::Rect(static_cast<float>(-(dw / 2)), static_cast<float>(-(dh / 2)),
                        size.width + static_cast<float>(dw / 2), size.height + static_cast<float>(dh / 2));
}

engine::Node* KeyboardNotificationLayer::movedNode() const {
    return m_pMoveNode != nullptr ? m_pMoveNode : static_cast<engine::Node*>(m_pTextField);
}

bool KeyboardNotificationLayer::touchBegan(engine::Touch* touch) {
    if (m_pTextField == nullptr) return false;
    m_tTouchPoint = touch->getLocation();
    if (getRect().containsPoint(convertTouchToNodeSpace(touch))) {
        if (m_pMoveNode != nullptr) {
            delete m_pRestPosition;
            // Read afresh at the touch, so putBack returns the node to where it stood then, even
            // if it was moved after setMoveNode.
            m_pRestPosition = new engine::Point(m_pMoveNode->getPosition());
        }
        // Stays set after the touch ends, because the keyboard notifications that follow the tap
        // depend on it.
        m_nActive = 1;
        return true;
    }
    m_tTouchPoint = engine::Point(-1, -1);
    onClickTrackNode(false);
    m_nActive = 0;
    return false;
}

void KeyboardNotificationLayer::touchEnded(engine::Touch* touch) {
    if (m_pTextField == nullptr || m_nActive == 0) return;
    onClickTrackNode(getRect().containsPoint(convertTouchToNodeSpace(touch)));
}

void KeyboardNotificationLayer::keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) {
    if (m_pTextField == nullptr || m_nActive == 0) return;
    const float y = convertToWorldSpace(m_pTextField->getPosition()).y;
    const float height = m_pTextField->getContentSize().height;
    const float keyboardTop = info.end.origin.y + info.end.size.height;
    if (m_fShift == 0 && y >= keyboardTop) return;
    // The first lift covers the keyboard's rise less the field's height above the window's bottom;
    // later ones cover only the change. With the keyboard top going from 0 to 300 and the field at
    // 100, the move is 200; a further rise to 350 adds 50 and m_fShift becomes 250.
    float move = keyboardTop - (info.begin.origin.y + info.begin.size.height) - (m_fShift == 0 ? y : 0);
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    // Keeps the field's top within the window: at 700, 50 high, in a window of 800, a move of 100
    // is cut to 50.
    if (y + height + move >= windowHeight) move = windowHeight - y - height;
    if (move != 0) {
        engine::Node* node = movedNode();
        const engine::Point at = node->getPosition();
        node->runAction(engine::MoveTo::create(info.duration / 2, engine::Point(at.x, at.y + move)));
        m_fShift += move;
    }
}

void KeyboardNotificationLayer::putBack() {
    if (m_pMoveNode != nullptr) {
        if (m_pRestPosition != nullptr) m_pMoveNode->setPosition(*m_pRestPosition);
    } else {
        // The field's resting place is the layer's origin. The callers have already checked that
        // there is a field.
        m_pTextField->setPosition(engine::Point(0, 0));
    }
    m_nActive = 0;
}

void KeyboardNotificationLayer::keyboardWillHide(engine::ImeKeyboardNotificationInfo& info) {
    (void)info;
    if (m_pTextField == nullptr || m_nActive == 0) return;
    putBack();
    m_fShift = 0;
}

void KeyboardNotificationLayer::keyboardDidShow(engine::ImeKeyboardNotificationInfo& info) {
    (void)info;
}

void KeyboardNotificationLayer::keyboardDidHide(engine::ImeKeyboardNotificationInfo& info) {
    (void)info;
    // After keyboardWillHide has run, m_nActive is 0 and this returns early.
    if (m_pTextField == nullptr || m_nActive == 0) return;
    putBack();
}

void KeyboardNotificationLayer::onExit() {
    if (m_pMoveNode != nullptr) m_pMoveNode->stopAllActions();
    if (m_pTextField != nullptr) {
        m_pTextField->stopAllActions();
        m_pTextField->detachWithIME();
    }
    WuiLayer::onExit();
}
