#include "engine/scene/MatrixStack.h"

#include "engine/base/Assert.h"

namespace engine {

MatrixStack& MatrixStack::getInstance() {
    static MatrixStack s_stack;
    return s_stack;
}

MatrixStack::MatrixStack() : m_vStack(1) {}

void MatrixStack::push() {
    m_vStack.push_back(m_vStack.back());
}

void MatrixStack::pop() {
    if (!ENGINE_ASSERT(m_vStack.size() > 1)) return;
    m_vStack.pop_back();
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

void MatrixStack::multiply(const AffineTransform& transform) {
    m_vStack.back() = m_vStack.back().multiply(transform);
}

void MatrixStack::reset() {
    m_vStack.assign(1, AffineTransform());
}

}  // namespace engine
