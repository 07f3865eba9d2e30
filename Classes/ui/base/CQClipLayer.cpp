/*
 * Wraps the node's visit in the clipper's before and after steps, so the children are drawn
 * between the two.
 */
#include "ui/base/CQClipLayer.h"

#include "qor/base/qorGameMgr.h"

CQClipLayer* CQClipLayer::create() {
    CQClipLayer* layer = qorNewInitedLayer<CQClipLayer>();
    if (layer != nullptr) {
        layer->setEnableClip(true);
    }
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

bool CQClipLayer::getChildClipBox(engine::Rect* box) const {
    // With clipping off the caller's box is left as it was.
    if (!isEnableClip()) return false;
    *box = getClipRect();
    return true;
}
