#include "ui/chat/ChatManager.h"

#include "CHANNEL.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"

namespace {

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
    m_pChatLayer = chat;
    return m_pChatLayer;
}

void ChatManager::releaseChat() {
    if (m_pChatLayer == nullptr) return;
    CQChatLayer* chat = m_pChatLayer;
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
    list->addObject(msg);
}

void ChatManager::pushChatMessage(const CHANNEL_Chat* chat) {
    CQChatMsg* msg = CQChatMsg::create(chat);
    if (msg == nullptr) return;
    if (CQChatLayer* window = getChat()) window->addMsgToListBox(msg);
    if (m_bDisablePushIntoMainMenu) return;
    if (msg->getSpeedType() == 1) enqueue(m_pWorldMessageList, msg);
    enqueue(m_pCurMessageList, msg);
}

void ChatManager::update(float dt) {
    if (m_bDisablePopMessage) return;
    m_fPopTimer += dt;
}

void ChatManager::showMsgOnScreen(CQChatMsg* msg) {
    (void)msg;
}

void ChatManager::scrollShowMsgOnScreen(CQChatMsg* msg) {
    (void)msg;
}

void ChatManager::setBroadcastBar(KChatBroadcastBar* bar) {
    (void)bar;
}

void ChatManager::resetShared() {
    ChatManager* manager = shareChatManager();
    manager->releaseChat();
    manager->m_pWorldMessageList->removeAllObjects();
    manager->m_pCurMessageList->removeAllObjects();
    manager->setBroadcastBar(nullptr);
    manager->m_bShowWorldChat = false;
    manager->m_bDisablePopMessage = false;
    manager->m_bDisablePushIntoMainMenu = false;
    manager->m_fPopTimer = 0;
}
