#include "ui/chat/CQChatLayer.h"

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
