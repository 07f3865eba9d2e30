// Shows part of a sprite by a percentage: a bar growing from a midpoint at a
// change rate, or a radial sweep clockwise from twelve o'clock.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class ProgressNode : public Node, public Tintable {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    enum class Type { Radial, Bar };

    static ProgressNode* create(Sprite* sprite);
    ProgressNode();
    ~ProgressNode() override;
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_pSprite; }
    void setType(Type type) { m_eType = type; }
    Type getType() const { return m_eType; }
    // Clamped to 0…100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_fPercentage; }
    // Fractions of the sprite.
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return m_tMidpoint; }
    void setBarChangeRate(const Point& rate) { m_tBarChangeRate = rate; }
    const Point& getBarChangeRate() const { return m_tBarChangeRate; }

    // The shown region as points in fractions of the sprite, drawn as a fan
    // (radial: the midpoint first) or as a strip of four (bar).
    std::vector<Point> shownPolygon() const;

    void draw() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(Rect*) const override { return false; }

  private:
    Sprite* m_pSprite;
    Type m_eType;
    float m_fPercentage;
    Point m_tMidpoint;
    Point m_tBarChangeRate;
};

}  // namespace engine
