/*
 * Builds one chat message as a node tree, places it just under a clipped strip and watches it
 * leave through the top. setMessage asks createItemWithJson for the item and keeps a plain pointer
 * to it in m_pMessage, while the clip layer holds the node. The caller then moves that item up;
 * update reads its position, adds the last drift and removes the strip at the end. The strip has
 * to be on stage for this, since onEnter starts the updates and onExit stops them.
 */
#include "ui/chat/CQCurMessageShow.h"

#include "engine/menu/MenuItem.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQClipLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/klib/KChatJsonNode.h"

namespace {

const int kFontHeight = 18;
const engine::Color3 kTextColour(254, 254, 254);

void addElement(KSpineJson& list, KSpineJson element) {
    if (!element.empty()) list.addItem(element);
}

}  // namespace

int CQCurMessageShow::mFontHeight = 0;
int CQCurMessageShow::mLinePadding = 0;

CQCurMessageShow* CQCurMessageShow::create() {
    return qorNewInitedLayer<CQCurMessageShow>();
}

bool CQCurMessageShow::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    if (mFontHeight == 0) {
        mFontHeight = kFontHeight;
        // Padding is half of what three text lines leave of the strip: (66 - 3 * 18) / 2 = 6.
        mLinePadding = int((kHeight - 3 * kFontHeight) / 2);
    }
    m_pClipLayer = CQClipLayer::create();
    if (m_pClipLayer != nullptr) {
        m_pClipLayer->setPosition(0, 0);
        m_pClipLayer->setContentSize(engine::Size(kWidth, kHeight));
        m_pClipLayer->setClipPosition(engine::Point(0, 0));
        m_pClipLayer->setClipContentSize(engine::Size(kWidth, kHeight));
        addChild(m_pClipLayer);
    }
    return true;
}

engine::Node* CQCurMessageShow::createItemWithJson(CQChatMsg* msg) {
    if (msg == nullptr) return nullptr;
    KSpineJson elements = KSpineJson::createArray();
    addElement(elements, KChatJsonNode::createChannelJson(msg));
    if (msg->getSrc() > 0 && msg->getTaskId() > 0)
        addElement(elements, KChatJsonNode::createVipJson(msg->getTaskId()));
    if (msg->getSrc() > 0) addElement(elements, KChatJsonNode::createSenderJson(msg));
    addElement(elements, KChatJsonNode::createDetailJson(msg));
    const int width = int(getContentSize().width);
    KChatJsonNode* node = KChatJsonNode::create(width, mLinePadding, kFontHeight, kTextColour);
    const bool built = node != nullptr && node->initWithJson(elements);
    // Disposed before the result is looked at, so the array goes on success and on failure alike.
    elements.dispose();
    if (!built) return nullptr;
    engine::MenuItem* item = engine::MenuItem::create();
    if (item == nullptr) return nullptr;
    item->setContentSize(engine::Size(float(width), node->getContentSize().height));
    node->setPosition(0, 0);
    item->addChild(node);
    return item;
}

void CQCurMessageShow::setMessage(CQChatMsg* msg) {
    if (msg == nullptr || m_pClipLayer == nullptr) return;
    m_pClipLayer->removeAllChildrenWithCleanup(true);
    // The item it pointed to has just been removed. If no new one can be made it stays null, and
    // the next update takes the strip away.
    m_pMessage = nullptr;
    engine::Node* item = createItemWithJson(msg);
    if (item == nullptr) return;
    item->setAnchorPoint(engine::Point(0, 1));
    item->setPosition(0, float(-mLinePadding));
    m_pClipLayer->addChild(item);
    m_pMessage = item;
}

engine::Node* CQCurMessageShow::getMsgContainerNode() {
    auto* heads = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
    return heads == nullptr ? nullptr : heads->getChatMsgBg();
}

void CQCurMessageShow::onFinishShow() {
    removeFromParentAndCleanup(true);
}

void CQCurMessageShow::update(float dt) {
    if (m_pClipLayer == nullptr || m_pMessage == nullptr) {
        onFinishShow();
        return;
    }
    const float gap = getContentSize().height - m_pMessage->boundingBox().getMinY();
    // The threshold is 18 / 3 * 2 = 12: an item whose bottom is at 48 leaves a gap of 18 and
    // stays, at 60 the gap is 6 and it drifts, at 66 or above the strip goes.
    if (gap >= float(mFontHeight / 3 * 2)) return;
    if (gap > 0) {
        m_pMessage->setPositionY(m_pMessage->getPositionY() + dt * kDriftSpeed);
    } else {
        onFinishShow();
    }
}

void CQCurMessageShow::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void CQCurMessageShow::onExit() {
    unscheduleUpdate();
    engine::Node::onExit();
}
