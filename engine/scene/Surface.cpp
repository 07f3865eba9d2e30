/*
 * Maps between design points and frame pixels, and feeds host input to the Director's dispatchers.
 * Each size change recomputes the per-axis scales, which the scissor code multiplies by and the
 * touch code divides by. A touch lives in m_mTouches from its begin to its end or cancel, and
 * handlers run inside the injecting call. Sizes should be set before touches arrive, as positions
 * are converted with the scales of that moment.
 */
#include "engine/scene/Surface.h"

#include <cmath>

#include "engine/base/Assert.h"
#include "engine/base/Clamp.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

namespace {

// A scissor edge in whole pixels. Clip boxes may come from layout files with
// any size; a frame is far smaller than this bound, and two bounded values
// still add up inside the int range.
int scissorPixels(float value) {
    constexpr int kBound = 1 << 30;
    const int pixels = clampToInt(std::round(value));
    return pixels < -kBound ? -kBound : pixels > kBound ? kBound : pixels;
}

}  // namespace

Surface* Surface::getInstance() {
    // Created on first use and never deleted, so the pointer stays valid for the rest of the
    // process.
    static Surface* s_surface = new Surface();
    return s_surface;
}

Surface::Surface() = default;

// A 1080-pixel frame over a 720-point design gives 1.5. An unset design axis gives 1, which avoids
// dividing by zero.
void Surface::updateScale() {
    m_fScaleX = m_tDesignSize.width > 0 ? m_tFrameSize.width / m_tDesignSize.width : 1.0f;
    m_fScaleY = m_tDesignSize.height > 0 ? m_tFrameSize.height / m_tDesignSize.height : 1.0f;
}

void Surface::setFrameSize(float width, float height) {
    m_tFrameSize = Size(width, height);
    // Until a design size is set, the first frame size stands in for it, giving scales of 1. Later
    // frame changes keep that design size and alter the scales.
    if (m_tDesignSize.width <= 0 || m_tDesignSize.height <= 0) m_tDesignSize = m_tFrameSize;
    updateScale();
    Renderer::instance().setFrameSize(static_cast<int>(width), static_cast<int>(height));
    Renderer::instance().setDesignSize(m_tDesignSize.width, m_tDesignSize.height);
}

void Surface::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    (void)policy;  // exact fit is the only policy
    if (!ENGINE_ASSERT(width > 0 && height > 0)) return;
    m_tDesignSize = Size(width, height);
    updateScale();
    Renderer::instance().setDesignSize(width, height);
}

void Surface::setScissorInPoints(float x, float y, float w, float h) {
    // The box is kept in points as given, so getScissorRect() returns it free of pixel rounding.
    m_tScissor = Rect(x, y, w, h);
    float factor = Director::getInstance()->getContentScaleFactor();
    float sx = m_fScaleX * factor;
    float sy = m_fScaleY * factor;
    int px = scissorPixels(x * sx);
    int py = scissorPixels(y * sy);
    int pw = scissorPixels(w * sx);
    int ph = scissorPixels(h * sy);
    gl::scissor(px, py, pw, ph);
    log("scissor: points (%g, %g, %g, %g) pixels (%d, %d, %d, %d)", x, y, w, h, px, py, pw, ph);
}

void Surface::setScissorEnabled(bool enabled) {
    if (enabled) {
        gl::enable(gl::SCISSOR_TEST);
    } else {
        gl::disable(gl::SCISSOR_TEST);
    }
    log("scissor: %s", enabled ? "on" : "off");
}

bool Surface::isScissorEnabled() const {
    return gl::isEnabled(gl::SCISSOR_TEST);
}

// Finds the touch for an id and moves it to the new position, making one only if create is set.
// Pixel 540 at scale 1.5 becomes point 360.
Touch* Surface::touchFor(int id, float x, float y, bool create) {
    auto it = m_mTouches.find(id);
    Touch* touch = nullptr;
    if (it != m_mTouches.end()) {
        touch = it->second;
    } else if (create) {
        touch = new Touch();
        m_mTouches[id] = touch;
    } else {
        return nullptr;
    }
    touch->setTouchInfo(id, x / m_fScaleX, y / m_fScaleY);
    return touch;
}

void Surface::handleTouchesBegin(int id, float x, float y) {
    // A begin for a live id ends the old touch first.
    if (m_mTouches.count(id)) finishTouch(id, x, y, true);
    Touch* touch = touchFor(id, x, y, true);
    Director::getInstance()->getTouchDispatcher()->dispatch(TouchDispatcher::Phase::Began, touch);
}

void Surface::handleTouchesMove(int id, float x, float y) {
    Touch* touch = touchFor(id, x, y, false);
    // A move for an id that never began, or has already finished, is dropped.
    if (!touch) return;
    Director::getInstance()->getTouchDispatcher()->dispatch(TouchDispatcher::Phase::Moved, touch);
}

void Surface::finishTouch(int id, float x, float y, bool cancelled) {
    Touch* touch = touchFor(id, x, y, false);
    if (!touch) return;
    // Erased before the dispatch, so a handler that begins the same id again gets a new touch. The
    // reference the map held keeps this one alive until the release below.
    m_mTouches.erase(id);
    Director::getInstance()->getTouchDispatcher()->dispatch(
        cancelled ? TouchDispatcher::Phase::Cancelled : TouchDispatcher::Phase::Ended, touch);
    touch->release();
}

void Surface::handleTouchesEnd(int id, float x, float y) {
    finishTouch(id, x, y, false);
}

void Surface::handleTouchesCancel(int id, float x, float y) {
    finishTouch(id, x, y, true);
}

void Surface::handleKeyBack() {
    Director::getInstance()->getKeypadDispatcher()->dispatchKeyBack();
}

void Surface::handleKeyMenu() {
    Director::getInstance()->getKeypadDispatcher()->dispatchKeyMenu();
}

void Surface::setIMEKeyboardState(bool open) {
    // Stored before the call, so a handler that asks isIMEKeyboardOpen() sees the new state. With
    // no handler set, only the flag changes.
    m_bKeyboardOpen = open;
    if (m_fnKeyboard) m_fnKeyboard(open);
}

void Surface::reset() {
    std::map<int, Touch*> touches;
    // The map is emptied before any release. The touches are let go without an Ended or Cancelled
    // dispatch.
    touches.swap(m_mTouches);
    for (auto& entry : touches) entry.second->release();
    m_tFrameSize = Size();
    m_tDesignSize = Size();
    m_fScaleX = m_fScaleY = 1.0f;
    m_tScissor = Rect();
    m_bKeyboardOpen = false;
    m_fnKeyboard = nullptr;
}

}  // namespace engine
