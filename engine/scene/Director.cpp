/*
 * Drives one frame at a time and holds the scene being shown. mainLoop() measures the time since
 * its last call and hands it to stepFrame(), which advances the clock, actions, updates and
 * timers, runs queued functions, draws, and then does the end-of-frame work. The step order
 * matters: callbacks change the scene before it is drawn, and the pool is drained only after
 * drawing. A mutex guards the function queue and its ready count; the remaining state has no lock
 * and belongs to the main thread. runWithScene() starts the scene, and end() or reset() leads to
 * its release.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFont.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Surface.h"
#include "engine/texture/Textures.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

namespace {
constexpr float kDefaultWinWidth = 960.0f;
constexpr float kDefaultWinHeight = 640.0f;
constexpr double kMaxLoopDelta = 0.25;
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: objects released at exit may still reach it.
    static Director* s_director = new Director();
    return s_director;
}

Director::Director()
    : m_pScheduler(new Scheduler()),
      m_pActionManager(new ActionManager()),
      m_pTouchDispatcher(new TouchDispatcher()),
      m_pKeypadDispatcher(new KeypadDispatcher()) {}

Director::~Director() = default;

Size Director::getWinSize() const {
    if (m_pSurface) {
        const Size& design = m_pSurface->getDesignResolutionSize();
        // A surface whose design size has a zero or negative side counts as not set up, and the
        // default size is used.
        if (design.width > 0 && design.height > 0) return design;
    }
    return Size(kDefaultWinWidth, kDefaultWinHeight);
}

Size Director::getWinSizeInPixels() const {
    Size s = getWinSize();
    // With a content scale of 2, a 960×640 window gives 1920×1280.
    return Size(s.width * m_fContentScale, s.height * m_fContentScale);
}

Point Director::convertToGL(const Point& uiPoint) const {
    // Flips y about the window height: at height 640, a view y of 100 becomes 540. convertToUI()
    // does the same sum, so each undoes the other.
    return Point(uiPoint.x, getWinSize().height - uiPoint.y);
}

Point Director::convertToUI(const Point& glPoint) const {
    return Point(glPoint.x, getWinSize().height - glPoint.y);
}

void Director::setGLDefaultValues() {
    gl::logEvent("setGLDefaultValues");
}

void Director::runWithScene(Scene* scene) {
    if (!ENGINE_ASSERT(scene != nullptr)) return;
    // Refuses a second scene, and also a new one after end() has released the first; reset()
    // clears both conditions.
    if (!ENGINE_ASSERT(m_pRunningScene == nullptr && !m_bSceneReleased)) return;
    scene->retain();
    // Stored before onEnter(), so code run from there already finds this scene through
    // getRunningScene().
    m_pRunningScene = scene;
    scene->onEnter();
}

void Director::runOnMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_vQueue.push_back(std::move(fn));
}

size_t Director::pendingMainThreadCount() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_vQueue.size();
}

void Director::runMainThreadQueue() {
    // Only what was posted before this frame began: anything posted since runs next frame.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // m_uQueueReady was taken at the start of the frame. If three functions were waiting then
        // and a timer has since posted two more, three move to the batch and two stay queued.
        size_t ready = std::min(m_uQueueReady, m_vQueue.size());
        batch.assign(std::make_move_iterator(m_vQueue.begin()),
                     std::make_move_iterator(m_vQueue.begin() + ready));
        m_vQueue.erase(m_vQueue.begin(), m_vQueue.begin() + ready);
        m_uQueueReady = 0;
    }
    // Runs with the mutex released, because a function may call runOnMainThread() itself and would
    // otherwise lock the same mutex twice.
    for (auto& fn : batch) fn();
}

void Director::setDrawHooks(std::function<void()> beginFrame, std::function<void()> endFrame) {
    m_fnBeginFrame = std::move(beginFrame);
    m_fnEndFrame = std::move(endFrame);
}

Frame& Director::frame() const {
    return Renderer::instance().frame();
}

void Director::drawScene() {
    // With rendering off, the hooks and the pixel step are skipped too, while stepFrame() still
    // advances time.
    if (!m_bRendering) return;
    if (m_fnBeginFrame) m_fnBeginFrame();
    if (m_pRunningScene) {
        MatrixStack::getInstance().reset();
        m_pRunningScene->visit();
    }
    if (m_fnEndFrame) m_fnEndFrame();
    // The pictures the frame drew have their pixels by its end, whoever drew it.
    Renderer::instance().makeWantedPixels();
}

void Director::stepFrame(float dt) {
    if (!m_bAnimating) return;
    // Tested after the animation flag, so an end() requested while stopped takes effect only once
    // startAnimation() is called.
    if (m_bEnded) {
        if (m_pRunningScene) {
            Scene* scene = m_pRunningScene;
            // Cleared before the exit callbacks, so they see no running scene and a later frame
            // cannot release it again.
            m_pRunningScene = nullptr;
            m_bSceneReleased = true;
            if (scene->isRunning()) scene->onExit();
            scene->cleanup();
            scene->release();
            // This branch returns before the usual drain, so whatever the scene's teardown left in
            // the pool is freed here.
            PoolManager::drainMainPool();
        }
        return;
    }
    // A NaN, infinite or negative step becomes zero: the frame still runs, but no time passes.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    ++m_uFrameSerial;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_uQueueReady = m_vQueue.size();
    }
    // 1. the clock
    Clock::getInstance().advance(static_cast<int64_t>(std::llround(static_cast<double>(dt) * 1e6)));
    // The clock above took the unscaled dt. At a time scale of 0.5, a dt of 0.02 moves the clock
    // by 20000 microseconds, while actions, updates and timers receive 0.01.
    float scaled = dt * m_pScheduler->getTimeScale();
    m_fDeltaTime = scaled;
    // 2. actions, 3. per-frame updates, 4. timers
    m_pActionManager->update(scaled, m_uFrameSerial);
    m_pScheduler->runUpdates(scaled, m_uFrameSerial);
    m_pScheduler->runTimers(scaled, m_uFrameSerial);
    // 5. the main-thread queue
    runMainThreadQueue();
    // 6. draw
    drawScene();
    // 7. drain and count
    PoolManager::drainMainPool();
    ++m_uTotalFrames;
    // 8. what the frame changed in the settings is written once
    KeyValueStore::flushChangesOfFrame();
    // 9. a picture asked for ahead is decoded
    Textures::getInstance().decodeAheadStep();
    // 10. the fonts' files are looked at again at their next use
    BitmapFont::nextFrame();
}

void Director::mainLoop() {
    int64_t now = Clock::getInstance().micros();
    // A negative m_nLastLoopMicros marks that no frame has been timed yet, so the first one has a
    // dt of zero.
    double dt = m_nLastLoopMicros < 0 ? 0.0 : static_cast<double>(now - m_nLastLoopMicros) / 1e6;
    m_nLastLoopMicros = now;
    // After a three-second stall the frame steps by 0.25 s, so actions and timers do not leap
    // ahead; a clock that went backwards gives 0.
    dt = std::min(std::max(dt, 0.0), kMaxLoopDelta);
    stepFrame(static_cast<float>(dt));
    // Manual time moved by the frame itself does not count towards the next one.
    m_nLastLoopMicros = Clock::getInstance().micros();
}

void Director::reset() {
    if (m_pRunningScene) {
        Scene* scene = m_pRunningScene;
        m_pRunningScene = nullptr;
        // The scene leaves first, while the scheduler, action manager and dispatchers still hold
        // their entries; the calls below then clear whatever its exit left behind.
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    m_pActionManager->removeAllActions();
    m_pScheduler->unscheduleAllTargets();
    m_pScheduler->setTimeScale(1.0f);
    m_pTouchDispatcher->removeAllDelegates();
    m_pTouchDispatcher->setDispatchEvents(true);
    m_pKeypadDispatcher->removeAllDelegates();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_vQueue.clear();
        m_uQueueReady = 0;
    }
    m_fnBeginFrame = nullptr;
    m_fnEndFrame = nullptr;
    m_pSurface = nullptr;
    m_fContentScale = 1.0f;
    m_dAnimationInterval = 1.0 / 60.0;
    m_bDisplayStats = false;
    m_bAnimating = true;
    m_bEnded = false;
    m_bSceneReleased = false;
    m_bRendering = true;
    m_fDeltaTime = 0.0f;
    m_uTotalFrames = 0;
    m_nLastLoopMicros = -1;
    MatrixStack::getInstance().reset();
}

}  // namespace engine
