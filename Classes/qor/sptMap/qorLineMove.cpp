/*
 * Each move turns the elapsed time into a distance and spends it on the line stepper, segment
 * after segment, until it is used up or the path ends. setPath must come first to start the
 * stepper on the first segment.
 */
#include "qor/sptMap/qorLineMove.h"

#include "qor/base/qorUtil.h"

qorLineMove* qorLineMove::create() {
    qorLineMove* walker = new qorLineMove();
    walker->autorelease();
    return walker;
}

qorLineMove::qorLineMove() : m_nSegment(0), m_fSpeed(6.0f), m_fCarry(0), m_dLastTime(0) {}

void qorLineMove::setPath(const qorPath& path) {
    m_vPath = path;
    // A path of fewer than two points has no segment and counts as finished at once.
    if (m_vPath.size() < 2) {
        return;
    }
    m_fCarry = 0;
    m_dLastTime = 0;
    m_nSegment = 0;
    m_tLine.init(m_vPath[0], m_vPath[1]);
}

bool qorLineMove::getIsFinish() const {
    const int count = static_cast<int>(m_vPath.size());
    // Segment i joins points i and i + 1, so with three points the last segment is 1.
    return !(count > 1 && m_nSegment <= count - 2);
}

void qorLineMove::setIsFinish() {
    m_nSegment = static_cast<int>(m_vPath.size());
}

void qorLineMove::move(engine::Point* out) {
    const double now = qorUtil::getCurrentTime();
    float step = m_fSpeed;
    if (m_dLastTime != 0) {
        // At speed 6, an elapsed time of 24 gives 9; 8 gives 3, raised to 6, and 40 gives 15, cut
        // to 12.
        step = static_cast<float>(static_cast<double>(m_fSpeed) * (now - m_dLastTime) / 16.0);
        if (step < m_fSpeed) {
            step = m_fSpeed;
        } else if (step >= 2 * m_fSpeed) {
            step = 2 * m_fSpeed;
        }
    }
    m_dLastTime = now;
    float remaining = m_fCarry + step;
    // A finished walk stays at the end of its last segment.
    qorPoint2D<short> point = m_tLine.previous;
    if (!getIsFinish()) {
        do {
            float covered = 0;
            if (!m_tLine.suggestMove(remaining, covered, point)) {
                ++m_nSegment;
                if (!getIsFinish()) {
                    m_tLine.init(m_vPath[m_nSegment], m_vPath[m_nSegment + 1]);
                }
            }
            remaining -= covered;
        } while (!getIsFinish() && remaining > 0);
    }
    m_fCarry = remaining;
    if (out != nullptr) {
        out->x = point.x;
        out->y = point.y;
    }
}
