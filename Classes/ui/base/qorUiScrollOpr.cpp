/*
 * Collects the recent points of one touch and turns them into an eased fling or a direction code.
 * tagStart must open each touch, because it clears the samples and sets both the start and the
 * last point; tagPush then adds to them as the finger moves. tagEnd takes no sample itself, so it
 * works from what the earlier calls left. The direction compares only the start and last points,
 * so it still holds when old samples are dropped.
 */
#include "ui/base/qorUiScrollOpr.h"

#include <cmath>

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Array.h"
#include "engine/touch/Touch.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiScrollTag.h"

qorUiScrollOpr::qorUiScrollOpr() : qorUiScrollOpr(0) {}

qorUiScrollOpr::qorUiScrollOpr(int axis) : m_nScrollType(axis) {
    m_pTags = engine::Array::createWithCapacity(3);
    m_pTags->retain();
}

qorUiScrollOpr::~qorUiScrollOpr() {
    m_pTags->release();
}

engine::Point qorUiScrollOpr::getTouchPt(engine::Touch* touch) {
    return touch != nullptr ? touch->getLocationInView() : engine::Point();
}

unsigned int qorUiScrollOpr::getTagCount() const {
    return m_pTags->count();
}

void qorUiScrollOpr::addTag(const engine::Point& pt) {
    qorUiScrollTag* tag = qorUiScrollTag::create(static_cast<int>(pt.x), static_cast<int>(pt.y));
    if (tag == nullptr) {
        return;
    }
    if (m_pTags->count() > 0) {
        qorUiScrollTag* newest = static_cast<qorUiScrollTag*>(m_pTags->lastObject());
        // A finger that rests and then moves again starts afresh: one sample is left after this
        // push, too few for tagEnd to make a fling.
        if (tag->getTime() - newest->getTime() >= kPauseMillis) {
            m_pTags->removeAllObjects();
        }
    }
    // Dropping the oldest before adding keeps the count at m_nCapacity or below.
    if (static_cast<int>(m_pTags->count()) >= m_nCapacity) {
        m_pTags->removeObjectAtIndex(0);
    }
    m_pTags->addObject(tag);
}

void qorUiScrollOpr::tagStart(engine::Touch* touch) {
    m_pTags->removeAllObjects();
    engine::Point pt = getTouchPt(touch);
    addTag(pt);
    m_tStart = pt;
    m_tLast = pt;
}

void qorUiScrollOpr::tagPush(engine::Touch* touch) {
    engine::Point pt = getTouchPt(touch);
    addTag(pt);
    m_tLast = pt;
}

engine::FiniteTimeAction* qorUiScrollOpr::tagEnd(float maxPositive, float maxNegative) {
    unsigned int count = m_pTags->count();
    if (count < 2) {
        return nullptr;
    }
    engine::Point sum;
    for (unsigned int i = 1; i < count; ++i) {
        const engine::Point& a = static_cast<qorUiScrollTag*>(m_pTags->objectAtIndex(i - 1))->getPoint();
        const engine::Point& b = static_cast<qorUiScrollTag*>(m_pTags->objectAtIndex(i))->getPoint();
        sum = sum + (b - a);
    }
    // The sum comes to the newest point minus the oldest. View y grows downward, so the vertical
    // axis changes sign: samples at y 100, 110 and 125 sum to 25 and give -250.
    float distance = m_nScrollType == 0 ? -10.0f * sum.y : 10.0f * sum.x;
    // Both limits are magnitudes. With maxNegative 200 the -250 becomes -200, and a limit of 0
    // stops the fling that way.
    if (distance > 0 && distance > maxPositive) {
        distance = maxPositive;
    } else if (distance <= 0 && -distance > maxNegative) {
        distance = -maxNegative;
    }
    // Samples are whole points, so before limiting a net move of 2 gives 20 and no fling, while 3
    // gives 30.
    if (distance == 0 || std::fabs(distance) <= 20) {
        return nullptr;
    }
    // A distance of -200 takes about 1.67 s; 30 would take 0.25 s and is raised to 0.5 s.
    float duration = disNeedTime(distance, 0.5f, 2.0f);
    engine::Point delta;
    if (m_nScrollType == 0) {
        delta = engine::Point(0, distance);
    } else if (m_nScrollType == 1) {
        delta = engine::Point(distance, 0);
    }
    return engine::EaseExponentialOut::create(engine::MoveBy::create(duration, delta));
}

float qorUiScrollOpr::disNeedTime(float distance, float shortest, float longest) {
    float t = std::fabs(distance) / 120.0f;
    if (t < shortest) t = shortest;
    if (t > longest) t = longest;
    return t;
}

int qorUiScrollOpr::getScrollOprDirection() const {
    if (m_tLast == m_tStart) {
        return 0;
    }
    if (m_nScrollType == 0) {
        if (m_tLast.y > m_tStart.y) return 3;
        if (m_tLast.y < m_tStart.y) return 4;
        return 0;
    }
    if (m_nScrollType == 1) {
        if (m_tLast.x > m_tStart.x) return 2;
        if (m_tLast.x < m_tStart.x) return 1;
        return 0;
    }
    return 0;
}
