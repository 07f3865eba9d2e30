/*
 * Wraps the colour layer's visit in the clipper's push and pop, which must stay paired around the
 * drawing.
 */
#include "ui/base/qorUiClipLayer.h"

void qorUiClipLayer::draw() {
    engine::TintLayer::draw();
    debugDraw();
}

void qorUiClipLayer::visit() {
    visitBefore(this, isTransformDirty());
    engine::TintLayer::visit();
    visitAfter();
}

bool qorUiClipLayer::getChildClipBox(engine::Rect* box) const {
    if (!isEnableClip()) return false;
    *box = getClipRect();
    return true;
}
