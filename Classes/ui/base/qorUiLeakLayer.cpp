/*
 * Moves one clipper through the bands around the leak rectangle and visits the whole subtree for
 * each. visitCliper pops its band before the next is pushed, as nested bands would intersect to
 * nothing.
 */
#include "ui/base/qorUiLeakLayer.h"

#include "qor/base/qorGameMgr.h"
#include "ui/base/qorUiCliper.h"

qorUiLeakLayer* qorUiLeakLayer::create() {
    return qorNewInitedLayer<qorUiLeakLayer>();
}

void qorUiLeakLayer::visit() {
    const float x = m_tLeakRect.origin.x;
    const float y = m_tLeakRect.origin.y;
    const float w = m_tLeakRect.size.width;
    const float h = m_tLeakRect.size.height;
    const float d = kBand;
    // The side bands are only h high, so no band overlaps another. For a leak rectangle at (100,
    // 50) sized 200 by 80, the upper band starts at (-1948, 130) and is 4296 wide.
    const engine::Rect bands[] = {
        engine::Rect(x - d, y + h, w + 2 * d, d),  // above
        engine::Rect(x - d, y - d, w + 2 * d, d),  // below
        engine::Rect(x - d, y, d, h),              // left
        engine::Rect(x + w, y, d, h),              // right
    };
    qorUiCliper cliper;
    for (const engine::Rect& band : bands) {
        cliper.setClipPosition(band.origin);
        cliper.setClipContentSize(band.size);
        visitCliper(&cliper);
    }
}

void qorUiLeakLayer::visitCliper(qorUiCliper* cliper) {
    cliper->setEnableClip(true);
    cliper->visitBefore(this, isTransformDirty());
    engine::Layer::visit();
    cliper->visitAfter();
}
