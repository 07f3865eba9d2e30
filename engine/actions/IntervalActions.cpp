/*
 * Implements the actions that change a node gradually as t goes from 0 to 1. The create functions
 * store the duration and end values, and startWithTarget records the start values where an action
 * needs them. Each update then computes an absolute value from start, end and t, so rounding
 * errors do not build up from step to step. Clones are rebuilt from the configured values alone
 * and read their own start. Delay and Orbit change nothing on the node here.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {

namespace {
template <typename T>
T* finish(T* action) {
    action->autorelease();
    return action;
}

// Returns the end value itself for t of 1 or more, because from + (to − from) can differ from it
// by rounding. Below 0 it extrapolates.
float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

// Gives null both for a null node and for one that is not Tintable.
Tintable* tintOf(Node* node) { return dynamic_cast<Tintable*>(node); }

// Clamps before the cast, since converting an out-of-range float to unsigned char is undefined.
// The fraction is dropped, so 127.5 becomes 127.
unsigned char truncOpacity(float value) {
    if (value <= 0.0f) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<unsigned char>(value);
}
}  // namespace

// --- MoveTo -------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* a = new MoveTo();
    a->initWithDuration(duration, position);
    return finish(a);
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    IntervalAction::initWithDuration(duration);
    m_tEnd = position;
    return true;
}

MoveTo* MoveTo::clone() const { return create(getDuration(), m_tEnd); }

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read here rather than in create, so the move begins wherever the node is when the action
    // starts. The target must not be null.
    m_tStart = target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_pTarget) return;
    m_pTarget->setPosition(Point(lerp(m_tStart.x, m_tEnd.x, t), lerp(m_tStart.y, m_tEnd.y, t)));
}

// --- MoveBy -------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* a = new MoveBy();
    a->initWithDuration(duration, delta);
    return finish(a);
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    IntervalAction::initWithDuration(duration);
    m_tDelta = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return create(getDuration(), m_tDelta); }

// Undoes the move only if it starts where this one ended, since it too is relative to its own
// start.
MoveBy* MoveBy::reverse() const { return create(getDuration(), -m_tDelta); }

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_tStart = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_pTarget) return;
    // The end point is derived from the recorded start: start 10 and delta 40 give 30 at t = 0.5.
    // Position changes made by other code during the move are overwritten.
    Point end = m_tStart + m_tDelta;
    m_pTarget->setPosition(Point(lerp(m_tStart.x, end.x, t), lerp(m_tStart.y, end.y, t)));
}

// --- ScaleTo ------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = new ScaleTo();
    a->initWithDuration(duration, scaleX, scaleY);
    return finish(a);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    IntervalAction::initWithDuration(duration);
    m_fEndX = scaleX;
    m_fEndY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), m_fEndX, m_fEndY); }

// Records both axes separately, so a node with unequal scales reaches the end scale on each axis
// at the same time.
void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_fStartX = target->getScaleX();
    m_fStartY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_pTarget) return;
    m_pTarget->setScaleX(lerp(m_fStartX, m_fEndX, t));
    m_pTarget->setScaleY(lerp(m_fStartY, m_fEndY, t));
}

// --- RotateTo -----------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = new RotateTo();
    a->initWithDuration(duration, degrees);
    return finish(a);
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    IntervalAction::initWithDuration(duration);
    m_fEnd = degrees;
    return true;
}

RotateTo* RotateTo::clone() const { return create(getDuration(), m_fEnd); }

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Drops whole turns and keeps the sign: 725 becomes 5 and −370 becomes −10.
    m_fStart = std::fmod(target->getRotation(), 360.0f);
    // The difference now lies strictly between −360 and 360, so one correction of a full turn is
    // enough below.
    m_fDiff = std::fmod(m_fEnd - m_fStart, 360.0f);
    // From 350 to 10 the difference is −340, which becomes 20, so the node turns forward through
    // 360. A difference of exactly 180 or −180 is kept as it is.
    if (m_fDiff > 180.0f) m_fDiff -= 360.0f;
    if (m_fDiff < -180.0f) m_fDiff += 360.0f;
}

void RotateTo::update(float t) {
    if (!m_pTarget) return;
    // May finish a whole number of turns away from the requested angle: the turn from 350 to 10
    // ends at 370.
    m_pTarget->setRotation(m_fStart + m_fDiff * t);
}

// --- RotateBy -----------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* a = new RotateBy();
    a->initWithDuration(duration, degrees);
    return finish(a);
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    IntervalAction::initWithDuration(duration);
    m_fDelta = degrees;
    return true;
}

RotateBy* RotateBy::clone() const { return create(getDuration(), m_fDelta); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -m_fDelta); }

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Not reduced to one turn, unlike RotateTo, so a delta of 720 makes two full turns.
    m_fStart = target->getRotation();
}

void RotateBy::update(float t) {
    if (!m_pTarget) return;
    m_pTarget->setRotation(lerp(m_fStart, m_fStart + m_fDelta, t));
}

// --- fades --------------------------------------------------------------------

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = new FadeIn();
    a->initWithDuration(duration);
    return finish(a);
}

FadeIn* FadeIn::clone() const { return create(getDuration()); }

// The opposite fade with the same duration; neither fade records the opacity it found.
IntervalAction* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

void FadeIn::update(float t) {
    if (Tintable* tint = tintOf(m_pTarget)) tint->setOpacity(truncOpacity(255.0f * t));
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = new FadeOut();
    a->initWithDuration(duration);
    return finish(a);
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }

IntervalAction* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

void FadeOut::update(float t) {
    // At t = 0.5 both fades give 127, as 127.5 is truncated.
    if (Tintable* tint = tintOf(m_pTarget)) tint->setOpacity(truncOpacity(255.0f * (1.0f - t)));
}

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
    FadeTo* a = new FadeTo();
    a->initWithDuration(duration, opacity);
    return finish(a);
}

bool FadeTo::initWithDuration(float duration, unsigned char opacity) {
    IntervalAction::initWithDuration(duration);
    m_cEnd = opacity;
    return true;
}

FadeTo* FadeTo::clone() const { return create(getDuration(), m_cEnd); }

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    Tintable* tint = tintOf(target);
    // The 255 is only a placeholder, since update returns early for a target that is not Tintable.
    m_cStart = tint ? tint->getOpacity() : 255;
}

void FadeTo::update(float t) {
    Tintable* tint = tintOf(m_pTarget);
    if (!tint) return;
    // The floats let the difference be negative: from 200 to 50 at t = 0.5 gives 125. From t = 1
    // on, the stored byte is used directly.
    tint->setOpacity(t >= 1.0f ? m_cEnd : truncOpacity(m_cStart + (float(m_cEnd) - float(m_cStart)) * t));
}

// --- Delay --------------------------------------------------------------------

Delay* Delay::create(float duration) {
    Delay* a = new Delay();
    a->initWithDuration(duration);
    return finish(a);
}

Delay* Delay::clone() const { return create(getDuration()); }

// Waiting has no direction, so the reverse is an equal delay.
Delay* Delay::reverse() const { return create(getDuration()); }

// --- SplineTo -----------------------------------------------------------------

SplineTo* SplineTo::create(float duration, const std::vector<Point>& points, float tension) {
    SplineTo* a = new SplineTo();
    a->initWithDuration(duration, points, tension);
    return finish(a);
}

bool SplineTo::initWithDuration(float duration, const std::vector<Point>& points, float tension) {
    IntervalAction::initWithDuration(duration);
    ENGINE_ASSERT(!points.empty());
    // The action keeps its own copy of the points, so later changes to the caller's vector have no
    // effect.
    m_vPoints = points;
    m_fTension = tension;
    return true;
}

SplineTo* SplineTo::clone() const { return create(getDuration(), m_vPoints, m_fTension); }

// Picks the segment that contains t, then blends four neighbouring points. An empty list gives a
// default Point, and a single point is returned for every t. It depends only on the points and
// tension, so the action need not have started.
Point SplineTo::pointAt(float t) const {
    const size_t n = m_vPoints.size();
    if (n == 0) return Point();
    if (n == 1) return m_vPoints[0];
    const size_t segments = n - 1;
    size_t index;
    float local;
    if (t >= 1.0f) {
        // Choosing the last segment at its far end keeps index + 1 within the list.
        index = segments - 1;
        local = 1.0f;
    } else {
        // With 3 points there are 2 segments, so t = 0.75 scales to 1.5: index 1, local 0.5.
        // Negative t is treated as 0, which also keeps the cast to size_t valid.
        float scaled = std::max(0.0f, t) * static_cast<float>(segments);
        index = std::min(static_cast<size_t>(scaled), segments - 1);
        local = scaled - static_cast<float>(index);
    }
    // Clamps the index at both ends, so the first and last segments reuse their end point as the
    // missing neighbour. It takes a signed long because i − 1 can be −1.
    auto at = [&](long i) {
        if (i < 0) i = 0;
        if (i > static_cast<long>(n) - 1) i = static_cast<long>(n) - 1;
        return m_vPoints[static_cast<size_t>(i)];
    };
    const long i = static_cast<long>(index);
    // The curve runs from p1 to p2; p0 and p3 only shape its direction at those points.
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Cardinal spline basis; tension 0 is the Catmull-Rom curve.
    const float s = (1.0f - m_fTension) / 2.0f;
    const float t2 = local * local;
    const float t3 = t2 * local;
    // The four weights add up to 1. At local 0.5 with tension 0 they are −0.0625, 0.5625, 0.5625
    // and −0.0625. With tension 1, s is 0 and only p1 and p2 count, which gives straight segments.
    const float b1 = s * (-t3 + 2 * t2 - local);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + local) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    // At either end of a segment the given point is returned as it is, free of rounding from the
    // blend.
    if (local >= 1.0f) return p2;
    if (local <= 0.0f) return p1;
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

void SplineTo::update(float t) {
    if (!m_pTarget) return;
    // The points are absolute, so at t = 0 the node is placed on the first point wherever it was
    // before.
    m_pTarget->setPosition(pointAt(t));
}

// --- Orbit --------------------------------------------------------------------

Orbit* Orbit::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                     float angleX, float deltaAngleX) {
    Orbit* a = new Orbit();
    a->initWithDuration(duration);
    // This order is the layout of m_fParams, and clone passes the entries back by index, so both
    // must change together.
    const float params[6] = {radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX};
    for (int i = 0; i < 6; ++i) a->m_fParams[i] = params[i];
    return finish(a);
}

Orbit* Orbit::clone() const {
    return create(getDuration(), m_fParams[0], m_fParams[1], m_fParams[2], m_fParams[3], m_fParams[4],
                  m_fParams[5]);
}

}  // namespace engine
