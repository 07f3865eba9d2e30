/*
 * Works out displayed colour and opacity by multiplying a node's own values with those of the
 * parent it follows. The walk goes up through asNode() and asTintable() and stops at the first
 * parent that is missing, not colour-capable or not cascading. The single getters recompute the
 * chain on each read, while the combined one keeps its answer until the shared change counter
 * moves.
 */
#include "engine/scene/Tintable.h"

#include "engine/scene/Node.h"

namespace engine {

const Tintable* Tintable::parentTintable() const {
    const Node* self = asNode();
    if (!self || !self->getParent()) return nullptr;
    return self->getParent()->asTintable();
}

const Tintable* Tintable::opacitySource() const {
    const Tintable* parent = parentTintable();
    return parent && parent->isCascadeOpacityEnabled() ? parent : nullptr;
}

const Tintable* Tintable::colorSource() const {
    const Tintable* parent = parentTintable();
    return parent && parent->isCascadeColorEnabled() ? parent : nullptr;
}

unsigned char Tintable::getDisplayedOpacity() const {
    const Tintable* source = opacitySource();
    unsigned parentOpacity = source ? source->getDisplayedOpacity() : 255u;
    // Own 128 under a displayed 128 gives 16384 / 255, cut down to 64; 255 on either side leaves
    // the other value unchanged.
    return static_cast<unsigned char>(getOpacity() * parentOpacity / 255u);
}

Color3 Tintable::getDisplayedColor() const {
    const Tintable* source = colorSource();
    if (!source) return getColor();
    Color3 parent = source->getDisplayedColor();
    const Color3& own = getColor();
    return Color3(static_cast<unsigned char>(own.r * parent.r / 255u),
                  static_cast<unsigned char>(own.g * parent.g / 255u),
                  static_cast<unsigned char>(own.b * parent.b / 255u));
}

void Tintable::getDisplayedColorAndOpacity(Color3* color, unsigned char* opacity) const {
    // The counter starts at 1 and m_uKeptAt at 0, so the first read computes. An override that
    // alters a value must call tintChanged(), or stale answers stay.
    if (m_uKeptAt != s_uTintChanges) {
        // As the getters: own × the followed parent's displayed value / 255, the parent's worked out
        // (and kept) the same way.
        const Tintable* parent = parentTintable();
        const bool followColour = parent && parent->isCascadeColorEnabled();
        const bool followOpacity = parent && parent->isCascadeOpacityEnabled();
        Color3 parentColour = Color3::white();
        unsigned char parentOpacity = 255;
        // One call fetches both parent values even if only one is followed; the flags below choose
        // which to use.
        if (followColour || followOpacity) parent->getDisplayedColorAndOpacity(&parentColour, &parentOpacity);
        const Color3& own = getColor();
        m_tKeptColor = followColour ? Color3(static_cast<unsigned char>(own.r * parentColour.r / 255u),
                                             static_cast<unsigned char>(own.g * parentColour.g / 255u),
                                             static_cast<unsigned char>(own.b * parentColour.b / 255u))
                                    : own;
        m_cKeptOpacity = static_cast<unsigned char>(getOpacity() *
                                                    (followOpacity ? unsigned(parentOpacity) : 255u) / 255u);
        m_uKeptAt = s_uTintChanges;
    }
    *color = m_tKeptColor;
    *opacity = m_cKeptOpacity;
}

}  // namespace engine
