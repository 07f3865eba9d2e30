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

}  // namespace engine
