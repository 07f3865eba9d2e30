// The hooks a touch handler implements. Targeted handlers get one touch at
// a time and claim it in touchBegan; standard handlers get the touches
// nobody swallowed as a set. Implementers are engine objects (the
// dispatcher retains them while registered).
#pragma once

#include <vector>

namespace engine {

class Touch;

class TouchDelegate {
  public:
    virtual ~TouchDelegate() = default;

    // Targeted: true claims the touch, so its moved, ended and cancelled come here.
    virtual bool touchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }

    // Standard.
    virtual void touchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }
};

}  // namespace engine
