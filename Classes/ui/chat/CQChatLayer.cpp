#include "ui/chat/CQChatLayer.h"

#include "CHANNEL.h"

CQChatLayer* CQChatLayer::create() {
    CQChatLayer* layer = new CQChatLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void CQChatLayer::onUpdate(float dt) {
    (void)dt;
    ++m_uUpdates;
}

void CQChatLayer::addChat4Test(const CHANNEL_Chat* chat) {
    if (chat == nullptr) return;
    ++m_uTestChats;
    m_strLastTestChat = chat->getMsg();
}
