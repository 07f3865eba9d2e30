// Actions that run over a duration: move, scale, rotate, fade, delay,
// spline and orbit. Start values are read when the action starts.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point m_tEnd;
    Point m_tStart;
};

// Relative to the position at start; reverse moves by −delta.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point m_tDelta;
    Point m_tStart;
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fEndX = 1, m_fEndY = 1;
    float m_fStartX = 1, m_fStartY = 1;
};

// Turns the shortest way to the angle (degrees, clockwise).
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fEnd = 0;
    float m_fStart = 0;
    float m_fDiff = 0;
};

// Adds the angle to the rotation at start.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fDelta = 0;
    float m_fStart = 0;
};

// Opacity trunc(255·t), from 0 whatever the start. Needs a colour-capable target.
class FadeIn : public IntervalAction {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    IntervalAction* reverse() const override;
    void update(float t) override;
};

// Opacity trunc(255·(1 − t)).
class FadeOut : public IntervalAction {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    IntervalAction* reverse() const override;
    void update(float t) override;
};

// From the opacity at start to the given one.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    bool initWithDuration(float duration, unsigned char opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    unsigned char m_cEnd = 255;
    unsigned char m_cStart = 255;
};

class Delay : public IntervalAction {
public:
    static Delay* create(float duration);
    Delay* clone() const override;
    Delay* reverse() const override;
};

// Moves through absolute points on a cardinal spline: point i at t = i/(n−1),
// the end points doubled as controls.
class SplineTo : public IntervalAction {
public:
    static SplineTo* create(float duration, const std::vector<Point>& points, float tension);
    bool initWithDuration(float duration, const std::vector<Point>& points, float tension);
    SplineTo* clone() const override;
    void update(float t) override;
    // The spline's point at t, without moving anything.
    Point pointAt(float t) const;

protected:
    std::vector<Point> m_vPoints;
    float m_fTension = 0;
};

// A camera orbit: only its duration and completion matter in this layer.
class Orbit : public IntervalAction {
public:
    static Orbit* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                         float angleX, float deltaAngleX);
    Orbit* clone() const override;

protected:
    float m_fParams[6] = {0, 0, 0, 0, 0, 0};
};

}  // namespace engine
