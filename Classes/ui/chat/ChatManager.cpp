/*
 * Takes received chat messages, bounds their text and passes them on to the chat window, the
 * broadcast bar and the pop strips. pushChatMessage feeds the window at once and the other two
 * through queues, which update empties bit by bit, so a burst is spread over time. A message meant
 * for both the bar and the strips stands in both queues as the same object. The manager holds its
 * own reference to the window and to the bar, given back in releaseChat and setBroadcastBar.
 */
#include "ui/chat/ChatManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/CQCurMessageShow.h"
#include "ui/chat/CQWorldMessageScroll.h"
#include "ui/chat/KChatBroadcastBar.h"
#include "ui/klib/KTOVRAUtf8.h"

namespace {

// Room at the start only; enqueue lets a queue hold up to kQueueMax.
constexpr unsigned int kQueueCapacity = 12;

engine::Array* newQueue() {
    engine::Array* list = engine::Array::createWithCapacity(kQueueCapacity);
    list->retain();
    return list;
}

}  // namespace

ChatManager* ChatManager::shareChatManager() {
    static ChatManager s_manager;
    return &s_manager;
}

ChatManager::ChatManager() : m_pWorldMessageList(newQueue()), m_pCurMessageList(newQueue()) {}

// The one manager goes at program exit, after the engine's own state (its
// textures, its GL records): what it still holds goes with the process
// rather than into an engine that is gone.
ChatManager::~ChatManager() = default;

bool ChatManager::isChatLayerShow() const {
    return m_pChatLayer != nullptr && m_pChatLayer->getParent() != nullptr;
}

CQChatLayer* ChatManager::getChat() {
    if (m_pChatLayer != nullptr) return m_pChatLayer;
    CQChatLayer* chat = CQChatLayer::create();
    if (chat == nullptr) {
        engine::log("chat: the chat window cannot be made");
        return nullptr;
    }
    chat->setTouchEnabled(true, true);
    chat->retain();
    // Stored only on success, so a failed creation is tried again at the next call.
    m_pChatLayer = chat;
    return m_pChatLayer;
}

void ChatManager::releaseChat() {
    if (m_pChatLayer == nullptr) return;
    CQChatLayer* chat = m_pChatLayer;
    // Cleared before the teardown, so getChatNotCreate finds no window in the course of it; the
    // local pointer carries the reference until the release at the end.
    m_pChatLayer = nullptr;
    // Until the last reference goes (an autorelease still pending), no
    // message may reach the old window or its pages.
    chat->unregisterAllHandlers();
    NotifyManager::shareNotifyManager()->cancelScreenListeners(chat);
    chat->removeFromParent();
    chat->release();
}

void ChatManager::enqueue(engine::Array* list, CQChatMsg* msg) {
    while (list->count() >= kQueueMax) list->removeObjectAtIndex(0);
    // With 100 entries the loop above has removed index 0, so the count goes to 99 and back to 100
    // here.
    list->addObject(msg);
}

std::string ChatManager::cutReceivedText(const std::string& text, size_t maxBytes, int maxLines) {
    return qorServerText::cut(text, maxBytes, maxLines, qorServerText::kMaxRuns);
}

void ChatManager::pushChatMessage(const CHANNEL_Chat* chat) {
    CQChatMsg* msg = CQChatMsg::create(chat);
    if (msg == nullptr) return;
    // Cut before anything else sees the message, as the window and both queues share this one
    // object.
    const std::string text = cutReceivedText(msg->getMsg(), kMaxTextBytes, kMaxTextLines);
    if (text != msg->getMsg()) msg->setMsg(text);
    // -1 lifts the bound on line breaks for names; the bounds on bytes and colour runs still hold.
    if (msg->getSrcName().size() > kMaxNameBytes)
        msg->setSrcName(cutReceivedText(msg->getSrcName(), kMaxNameBytes, -1));
    if (msg->getDestName().size() > kMaxNameBytes)
        msg->setDestName(cutReceivedText(msg->getDestName(), kMaxNameBytes, -1));
    if (CQChatLayer* window = getChat()) window->addMsgToListBox(msg);
    if (m_bDisablePushIntoMainMenu) return;
    if (msg->getSpeedType() == 1) enqueue(m_pWorldMessageList, msg);
    enqueue(m_pCurMessageList, msg);
}

void ChatManager::update(float dt) {
    if (m_bDisablePopMessage) return;
    // At most one line leaves this queue per frame.
    if (m_pWorldMessageList->count() > 0) {
        auto* msg = static_cast<CQChatMsg*>(m_pWorldMessageList->objectAtIndex(0));
        if (m_pBroadcastBar == nullptr) {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            KChatBroadcastBar* bar = scene != nullptr ? KChatBroadcastBar::create() : nullptr;
            if (bar == nullptr) {
                engine::log("chat: no broadcast bar can be made; the line waits");
            } else {
                setBroadcastBar(bar);
                const engine::Size win = qorUtil::getWinSize();
                bar->setPosition(
                    engine::Point((win.width - bar->getContentSize().width) / 2, win.height - kTopOffset));
                scene->addChild(bar, kBarZOrder);
            }
        }
        // A bar that folds shut refuses it: the line stays first for a later frame.
        if (m_pBroadcastBar != nullptr && m_pBroadcastBar->addMessage(msg))
            m_pWorldMessageList->removeObjectAtIndex(0);
    }
    m_fPopTimer += dt;
    if (m_fPopTimer > kPopSeconds) {
        // Set to zero, not lowered by a second: with frames of 0.3 s the pop comes at 1.2 s and
        // the extra 0.2 s is dropped.
        m_fPopTimer = 0;
        // The container is tested before the message is taken, because showMsgOnScreen would lose
        // it without one. The message waits in the queue instead, and the timer starts over either
        // way.
        if (CQCurMessageShow::getMsgContainerNode() != nullptr && m_pCurMessageList->count() > 0) {
            CQChatMsg* msg = static_cast<CQChatMsg*>(m_pCurMessageList->objectAtIndex(0));
            // The queue's reference may be the last one; this one keeps the message alive until it
            // has been shown.
            msg->retain();
            m_pCurMessageList->removeObjectAtIndex(0);
            showMsgOnScreen(msg);
            msg->release();
        }
    }
}

void ChatManager::showMsgOnScreen(CQChatMsg* msg) {
    if (msg == nullptr) return;
    getChat();
    CQCurMessageShow* strip = CQCurMessageShow::create();
    if (strip == nullptr) return;
    strip->setMessage(msg);
    strip->setAnchorPoint(engine::Point(0, 0));
    strip->setPosition(engine::Point(kStripX, kStripY));
    engine::Node* shown = strip->getMessage();
    // Item height plus padding: a new item 36 high with padding 6 rises by 42, its top edge going
    // from -6 to 36, so that its bottom rests on 0.
    const float rise =
        (shown != nullptr ? shown->getContentSize().height : 0) + CQCurMessageShow::mLinePadding;
    engine::Node* container = CQCurMessageShow::getMsgContainerNode();
    if (container == nullptr) return;
    container->addChild(strip);
    // The new strip is already a child, so its own item slides in by the same distance as the
    // older ones move up. Other children and strips with no item are passed over.
    for (engine::Node* child : container->getChildren()) {
        auto* other = dynamic_cast<CQCurMessageShow*>(child);
        engine::Node* node = other != nullptr ? other->getMessage() : nullptr;
        if (node == nullptr) continue;
        const engine::Point at = node->getPosition();
        node->runAction(engine::MoveTo::create(kStripSlideSeconds, engine::Point(at.x, at.y + rise)));
    }
}

void ChatManager::scrollShowMsgOnScreen(CQChatMsg* msg) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (msg == nullptr || scene == nullptr) return;
    CQWorldMessageScroll* strip = CQWorldMessageScroll::create();
    if (strip == nullptr) return;
    strip->setMessage(msg);
    const engine::Size win = qorUtil::getWinSize();
    strip->setPosition(
        engine::Point((win.width - strip->getContentSize().width) / 2, win.height - kTopOffset));
    scene->addChild(strip, kBarZOrder);
}

void ChatManager::setBroadcastBar(KChatBroadcastBar* bar) {
    // Retain comes first: when the same bar is set again, releasing it first could destroy it.
    if (bar != nullptr) bar->retain();
    if (m_pBroadcastBar != nullptr) m_pBroadcastBar->release();
    m_pBroadcastBar = bar;
}

void ChatManager::resetShared() {
    ChatManager* manager = shareChatManager();
    manager->releaseChat();
    manager->m_pWorldMessageList->removeAllObjects();
    manager->m_pCurMessageList->removeAllObjects();
    // The bar and the world strips live on the scene, which outlasts a reset: a bar left there
    // would be found as the next one, a strip would say it is on show.
    if (manager->m_pBroadcastBar != nullptr) manager->m_pBroadcastBar->removeFromParent();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // A copy, because removeFromParent changes the scene's own child list during the loop.
        const std::vector<engine::Node*> onScene = scene->getChildren();
        for (engine::Node* child : onScene) {
            if (dynamic_cast<CQWorldMessageScroll*>(child) != nullptr) child->removeFromParent();
        }
    }
    // The reference is dropped only now, as the pointer was needed above to take the bar off the
    // scene.
    manager->setBroadcastBar(nullptr);
    manager->m_bShowWorldChat = false;
    manager->m_bDisablePopMessage = false;
    manager->m_bDisablePushIntoMainMenu = false;
    manager->m_fPopTimer = 0;
}
