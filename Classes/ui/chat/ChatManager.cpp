#include "ui/chat/ChatManager.h"

#include "ui/chat/CQChatLayer.h"
#include "ui/chat/KChatBroadcastBar.h"

bool ChatManager::s_bDisablePopMessage = false;

ChatManager* ChatManager::shareChatManager() {
    static ChatManager s_manager;
    return &s_manager;
}

ChatManager::~ChatManager() {
    if (m_pChatLayer != nullptr) m_pChatLayer->release();
    setBroadcastBar(nullptr);
}

void ChatManager::setBroadcastBar(KChatBroadcastBar* bar) {
    if (bar != nullptr) bar->retain();
    if (m_pBroadcastBar != nullptr) m_pBroadcastBar->release();
    m_pBroadcastBar = bar;
}

bool ChatManager::isChatLayerShow() const {
    return m_pChatLayer != nullptr && m_pChatLayer->getParent() != nullptr && m_pChatLayer->isVisible();
}

CQChatLayer* ChatManager::getChat() {
    if (m_pChatLayer == nullptr) {
        m_pChatLayer = CQChatLayer::create();
        if (m_pChatLayer != nullptr) m_pChatLayer->retain();
    }
    return m_pChatLayer;
}

void ChatManager::releaseChat() {
    if (m_pChatLayer == nullptr) return;
    m_pChatLayer->removeFromParent();
    m_pChatLayer->release();
    m_pChatLayer = nullptr;
}

void ChatManager::resetShared() {
    ChatManager* manager = shareChatManager();
    manager->releaseChat();
    manager->setBroadcastBar(nullptr);
    manager->m_bShowWorldChat = false;
    s_bDisablePopMessage = false;
}
