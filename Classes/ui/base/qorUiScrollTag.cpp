/*
 * Creates touch samples stamped with the time of their init, so that two samples can be compared
 * by age.
 */
#include "ui/base/qorUiScrollTag.h"

#include "qor/base/qorUtil.h"

qorUiScrollTag* qorUiScrollTag::create(int x, int y) {
    qorUiScrollTag* tag = new qorUiScrollTag();
    // A failed init is deleted directly, as the object is not yet in the autorelease pool.
    if (!tag->init(x, y)) {
        delete tag;
        return nullptr;
    }
    tag->autorelease();
    return tag;
}

bool qorUiScrollTag::init(int x, int y) {
    if (!engine::Node::init()) {
        return false;
    }
    m_tPoint = engine::Point(static_cast<float>(x), static_cast<float>(y));
    m_dTime = qorUtil::getCurrentTime();
    return true;
}

bool qorUiScrollTag::equalTo(const qorUiScrollTag* other) const {
    return other != nullptr && m_tPoint == other->m_tPoint && m_dTime == other->m_dTime;
}
