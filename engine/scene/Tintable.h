// The colour-capable side of a node: own colour and opacity, and the displayed
// values that follow a cascading colour-capable parent. Mixed into nodes
// (TintNode, TintLayer, sprites, labels, menus...) next to Node.
#pragma once

#include <cstdint>

#include "engine/scene/Geometry.h"

namespace engine {

class Node;

class Tintable {
  public:
    Tintable() = default;
    virtual ~Tintable() = default;

    virtual void setColor(const Color3& color) {
        m_tColor = color;
        tintChanged();
    }
    virtual const Color3& getColor() const { return m_tColor; }
    // Own colour × (parent colour-capable and cascading colour ? parent's displayed : white) / 255,
    // computed when read.
    virtual Color3 getDisplayedColor() const;

    virtual void setOpacity(unsigned char opacity) {
        m_cOpacity = opacity;
        tintChanged();
    }
    virtual unsigned char getOpacity() const { return m_cOpacity; }
    // Own opacity × (parent colour-capable and cascading opacity ? parent's displayed : 255) / 255.
    virtual unsigned char getDisplayedOpacity() const;

    // Both displayed values at once, as the two getters give them. Kept until a colour, an opacity,
    // a cascade switch or a parent changes anywhere, so a frame's draws work each out once.
    void getDisplayedColorAndOpacity(Color3* color, unsigned char* opacity) const;
    // What each such change calls (Node calls it as a parent changes).
    static void tintChanged() { ++s_uTintChanges; }

    // Whether this node passes its displayed values on to its children. Off by default.
    virtual void setCascadeOpacityEnabled(bool enabled) {
        m_bCascadeOpacity = enabled;
        tintChanged();
    }
    virtual bool isCascadeOpacityEnabled() const { return m_bCascadeOpacity; }
    virtual void setCascadeColorEnabled(bool enabled) {
        m_bCascadeColor = enabled;
        tintChanged();
    }
    virtual bool isCascadeColorEnabled() const { return m_bCascadeColor; }

    // The node this colour side is mixed into (which answers Node::asTintable
    // with this side): read on every draw, so answered without a type check.
    virtual const Node* asNode() const = 0;

    // The colour-capable parent this one follows, or null (no parent, a plain node, no cascade).
    const Tintable* opacitySource() const;
    const Tintable* colorSource() const;

  private:
    const Tintable* parentTintable() const;

    static inline uint64_t s_uTintChanges = 1;

    Color3 m_tColor = Color3::white();
    unsigned char m_cOpacity = 255;
    bool m_bCascadeOpacity = false;
    bool m_bCascadeColor = false;
    // getDisplayedColorAndOpacity's answer while m_uKeptAt is the count of changes.
    mutable uint64_t m_uKeptAt = 0;
    mutable Color3 m_tKeptColor;
    mutable unsigned char m_cKeptOpacity = 255;
};

}  // namespace engine
