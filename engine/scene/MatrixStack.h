// The model-view matrix stack that visit() walks: each node pushes its
// to-parent transform and the renderer reads top() as the current transform.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class MatrixStack {
  public:
    static MatrixStack& getInstance() {
        static MatrixStack s_stack;
        return s_stack;
    }
    MatrixStack();

    // Copies the top; popping the last entry is refused (the stack never empties).
    void push() { m_vStack.push_back(m_vStack.back()); }
    // push() then multiply(transform), in one step.
    void pushMultiplied(const AffineTransform& transform) {
        const AffineTransform top = m_vStack.back().multiply(transform);
        m_vStack.push_back(top);
    }
    void pop() {
        if (m_vStack.size() > 1) {
            m_vStack.pop_back();
        } else {
            refusePop();
        }
    }
    void loadIdentity();
    void translate(float x, float y);
    void scale(float sx, float sy);
    // top = top · transform: the transform applies to a point first.
    void multiply(const AffineTransform& transform) { m_vStack.back() = m_vStack.back().multiply(transform); }
    const AffineTransform& top() const { return m_vStack.back(); }
    size_t depth() const { return m_vStack.size(); }
    // Back to one identity entry.
    void reset();

  private:
    static void refusePop();

    std::vector<AffineTransform> m_vStack;
};

}  // namespace engine
