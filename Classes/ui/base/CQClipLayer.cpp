#include "ui/base/CQClipLayer.h"

CQClipLayer* CQClipLayer::create() {
    CQClipLayer* layer = new CQClipLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setEnableClip(true);
    layer->autorelease();
    return layer;
}

void CQClipLayer::draw() {
    engine::Node::draw();
    debugDraw();
}

void CQClipLayer::visit() {
    visitBefore(this, isTransformDirty());
    engine::Node::visit();
    visitAfter();
}
