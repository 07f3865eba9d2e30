// The one director: owns the running scene, the scheduler, the action
// manager and the touch and keypad dispatchers, and runs the frame call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class ActionManager;
class Frame;
class KeypadDispatcher;
class Scene;
class Scheduler;
class Surface;
class TouchDispatcher;

class Director {
  public:
    static Director* getInstance();

    // --- surface and sizes --------------------------------------------------------
    void setOpenSurface(Surface* surface) { m_pSurface = surface; }
    Surface* getOpenSurface() const { return m_pSurface; }
    // The design size of the surface (960×640 before one is set).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const { return getWinSize(); }
    Point getVisibleOrigin() const { return Point(0, 0); }
    // View points (y down) to scene points (y up) and back.
    Point convertToGL(const Point& uiPoint) const;
    Point convertToUI(const Point& glPoint) const;
    void setContentScaleFactor(float scale) { m_fContentScale = scale; }
    float getContentScaleFactor() const { return m_fContentScale; }
    void setAnimationInterval(double interval) { m_dAnimationInterval = interval; }
    double getAnimationInterval() const { return m_dAnimationInterval; }
    void setDisplayStats(bool display) { m_bDisplayStats = display; }
    bool isDisplayStats() const { return m_bDisplayStats; }
    // Logged as a GL recovery event.
    void setGLDefaultValues();

    // --- scene ------------------------------------------------------------------
    // The first scene only (retained); it enters inside the call.
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return m_pRunningScene; }

    // --- frame ------------------------------------------------------------------
    // Stopped: a frame call does nothing.
    void stopAnimation() { m_bAnimating = false; }
    void startAnimation() { m_bAnimating = true; }
    bool isAnimating() const { return m_bAnimating; }
    // The next frame exits and releases the scene; later frames do nothing.
    void end() { m_bEnded = true; }
    bool isEnded() const { return m_bEnded; }

    // One frame: clock, actions, updates, timers, main-thread queue, draw, pool drain, then the
    // settings store writes what the frame changed.
    void stepFrame(float dt);
    // The host's frame: dt from the clock since the last call, clamped to 0…0.25 s.
    void mainLoop();
    // Thread-safe: fn runs on the main thread in the queue step of the next frame to begin, in
    // posting order.
    void runOnMainThread(std::function<void()> fn);
    size_t pendingMainThreadCount() const;

    // The renderer's frame begin and end; draw runs the running scene's visit() between them.
    void setDrawHooks(std::function<void()> beginFrame, std::function<void()> endFrame);
    void setRenderingEnabled(bool enabled) { m_bRendering = enabled; }
    // The draw step alone, without stepping time: for a host that must save a frame it did not
    // rasterise when it ran.
    void drawFrame() { drawScene(); }
    bool isRenderingEnabled() const { return m_bRendering; }
    // The frame the renderer draws into (size, pixels, readPixel, savePng).
    Frame& frame() const;

    // dt of the last frame × time scale.
    float getDeltaTime() const { return m_fDeltaTime; }
    unsigned int getTotalFrames() const { return m_uTotalFrames; }
    // Serial of the frame running or last run; what starts now first steps in serial + 1.
    uint64_t getFrameSerial() const { return m_uFrameSerial; }

    Scheduler* getScheduler() const { return m_pScheduler.get(); }
    ActionManager* getActionManager() const { return m_pActionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_pTouchDispatcher.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return m_pKeypadDispatcher.get(); }

    // Back to the state at start-up: releases the scene, drops every schedule,
    // action, handler and queued function, clears the flags and counters and
    // forgets the surface and hooks (tests and host shutdown).
    void reset();

  private:
    Director();
    ~Director();
    void drawScene();
    void runMainThreadQueue();

    Surface* m_pSurface = nullptr;
    Scene* m_pRunningScene = nullptr;
    std::unique_ptr<Scheduler> m_pScheduler;
    std::unique_ptr<ActionManager> m_pActionManager;
    std::unique_ptr<TouchDispatcher> m_pTouchDispatcher;
    std::unique_ptr<KeypadDispatcher> m_pKeypadDispatcher;

    mutable std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_vQueue;
    size_t m_uQueueReady = 0;  // queued before the current frame began

    std::function<void()> m_fnBeginFrame;
    std::function<void()> m_fnEndFrame;

    float m_fContentScale = 1.0f;
    double m_dAnimationInterval = 1.0 / 60.0;
    bool m_bDisplayStats = false;
    bool m_bAnimating = true;
    bool m_bEnded = false;
    bool m_bSceneReleased = false;
    bool m_bRendering = true;
    float m_fDeltaTime = 0.0f;
    unsigned int m_uTotalFrames = 0;
    uint64_t m_uFrameSerial = 0;
    int64_t m_nLastLoopMicros = -1;
};

}  // namespace engine
