/*
 * Changes the top matrix in place and keeps at least one entry, so top() has something to refer
 * to.
 */
#include "engine/scene/MatrixStack.h"

#include "engine/base/Assert.h"

namespace engine {

// One default matrix from the start: push() copies back().
MatrixStack::MatrixStack() : m_vStack(1) {}

void MatrixStack::refusePop() {
    ENGINE_ASSERT(false && "the last matrix stays on the stack");
}

void MatrixStack::loadIdentity() {
    m_vStack.back() = AffineTransform();
}

void MatrixStack::translate(float x, float y) {
    multiply(AffineTransform::translation(x, y));
}

void MatrixStack::scale(float sx, float sy) {
    multiply(AffineTransform::scaling(sx, sy));
}

void MatrixStack::reset() {
    m_vStack.assign(1, AffineTransform());
}

}  // namespace engine
