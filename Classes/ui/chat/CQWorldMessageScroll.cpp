/*
 * Builds a screen-wide banner whose label slides left inside a clip layer until its right edge has
 * passed the strip's left edge. The constructor makes the whole tree, setMessage only fills the
 * label, and update moves it once onEnter has scheduled it. onExit takes the children down and
 * clears both pointers, so a strip serves for one showing.
 */
#include "ui/chat/CQWorldMessageScroll.h"

#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQClipLayer.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kBackground = "ui/chat/n_gongneng26.png";
const float kFontSize = 20;
const float kTextY = 32;
const engine::Color3 kTextColour(254, 254, 254);

}  // namespace

CQWorldMessageScroll* CQWorldMessageScroll::create() {
    return qorNewBuiltLayer<CQWorldMessageScroll>();
}

CQWorldMessageScroll::CQWorldMessageScroll() {
    const float screenWidth = KTOVRA::getScreenSize().width;
    engine::Size size(screenWidth, 0);
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(0, 0);
        const float pictureWidth = background->getContentSize().width;
        // Only the width is stretched: a 640 wide picture on a 960 wide screen gets scale 1.5. The
        // size is then read from the bounding box, which counts the scale in.
        if (pictureWidth > 0) background->setScaleX(screenWidth / pictureWidth);
        size = background->boundingBox().size;
        addChild(background);
    }
    setContentSize(size);
    m_pClipLayer = CQClipLayer::create();
    if (m_pClipLayer != nullptr) {
        m_pClipLayer->setAnchorPoint(engine::Point(0, 0));
        m_pClipLayer->setPosition(0, 0);
        m_pClipLayer->setContentSize(size);
        m_pClipLayer->setClipPosition(engine::Point(0, 0));
        m_pClipLayer->setClipContentSize(size);
        addChild(m_pClipLayer);
        // Ten window widths of room, so that a long text still fits on one line.
        m_pLabel = qorHyperTextLayer::create("", int(qorUtil::getWinSize().width * 10),
                                             qorUtil::getFontNameChinese(), kFontSize, false);
        m_pLabel->setTextColor(kTextColour);
        m_pLabel->setAnchorPoint(engine::Point(0, 0));
        m_pLabel->setPosition(size.width / 2, kTextY);
        m_pClipLayer->addChild(m_pLabel);
    }
}

void CQWorldMessageScroll::setMessage(CQChatMsg* msg) {
    if (msg == nullptr || m_pLabel == nullptr) return;
    m_pLabel->setText(msg->chatToUtf8(true));
}

void CQWorldMessageScroll::onFinishShow() {
    removeFromParentAndCleanup(true);
}

void CQWorldMessageScroll::update(float dt) {
    if (m_pLabel == nullptr) return;
    // With anchor (0, 0) the position is the text's left edge. On a 1000 wide strip a 300 wide
    // text starts at 500 and ends at -300: 800 points, 8 seconds at kSpeed.
    if (m_pLabel->getPositionX() + m_pLabel->getContentSize().width <= 0) {
        onFinishShow();
        return;
    }
    m_pLabel->setPositionX(m_pLabel->getPositionX() - dt * kSpeed);
}

void CQWorldMessageScroll::onEnter() {
    engine::Node::onEnter();
    ChatManager::shareChatManager()->setShowWorldChat(true);
    scheduleUpdate();
}

void CQWorldMessageScroll::onExit() {
    unscheduleUpdate();
    removeAllChildrenWithCleanup(true);
    // Both went with the children; null makes a later setMessage or update return at once.
    m_pLabel = nullptr;
    m_pClipLayer = nullptr;
    ChatManager::shareChatManager()->setShowWorldChat(false);
    engine::Node::onExit();
}
