#include "ui/guide/xpGuideLayer.h"

#include "engine/sprite/Sprite.h"
#include "gameunit/assignRetained.h"

xpGuideLayer* xpGuideLayer::create() {
    xpGuideLayer* layer = new xpGuideLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

xpGuideLayer::~xpGuideLayer() {
    setCurDragSprite(nullptr);
}

void xpGuideLayer::setCurDragSprite(engine::Sprite* sprite) {
    TOVRA::assignRetained(m_pCurDragSprite, sprite);
}
