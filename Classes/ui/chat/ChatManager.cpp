#include "ui/chat/ChatManager.h"

#include "ui/chat/CQChatLayer.h"

bool ChatManager::s_bDisablePopMessage = false;

ChatManager* ChatManager::shareChatManager() {
    static ChatManager s_manager;
    return &s_manager;
}

ChatManager::~ChatManager() {
    if (m_pChatLayer != nullptr) m_pChatLayer->release();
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
    shareChatManager()->releaseChat();
    s_bDisablePopMessage = false;
}
