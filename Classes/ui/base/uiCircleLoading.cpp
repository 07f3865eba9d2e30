/*
 * Counts the open waits and ends the spinner in one place, scheduleCBack(), whether the count runs
 * out, the owner clears it or the timer fires. Counting and timing are separate: addRefTimes()
 * does not start the timer, so an owner that wants the time limit also calls resetOverTime() for
 * the wait. The listener is called only by the time-out.
 */
#include "ui/base/uiCircleLoading.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"

uiCircleLoading* uiCircleLoading::create() {
    uiCircleLoading* loading = new uiCircleLoading();
    if (!loading->init()) {
        // Deleted directly, because the object is handed to the autorelease pool only further
        // down.
        delete loading;
        return nullptr;
    }
    loading->setTouchMode(engine::Layer::TouchMode::OneByOne);
    loading->setTouchEnabled(true, true);
    loading->autorelease();
    return loading;
}

uiCircleLoading::~uiCircleLoading() = default;

bool uiCircleLoading::init() {
    if (!qorUiTouchLayer::init()) return false;
    engine::Sprite* background = engine::Sprite::create("ui/common/loading_bg.png");
    if (background == nullptr) return false;
    engine::Sprite* ring = engine::Sprite::create("ui/common/loading.png");
    if (ring == nullptr) return false;
    const engine::Size& size = getContentSize();
    background->setPosition(size.width / 2, size.height / 2);
    const engine::Size& discSize = background->getContentSize();
    // The ring is a child of the disc, so its centre is given in the disc's own space, not the
    // layer's.
    ring->setPosition(discSize.width / 2, discSize.height / 2);
    background->addChild(ring);
    addChild(background);
    m_pLoadingSprite = ring;
    return true;
}

void uiCircleLoading::onEnter() {
    qorUiTouchLayer::onEnter();
    if (m_pLoadingSprite == nullptr) return;
    // Stopping first keeps a single rotation running after a re-entry. At 20 degrees per 0.1 s a
    // full turn takes 1.8 s.
    m_pLoadingSprite->stopAllActions();
    m_pLoadingSprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 20.0f)));
}

void uiCircleLoading::onExit() {
    qorUiTouchLayer::onExit();
    if (m_pLoadingSprite != nullptr) m_pLoadingSprite->stopAllActions();
}

bool uiCircleLoading::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}

void uiCircleLoading::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void uiCircleLoading::resetOverTime() {
    // The pending shot is dropped first, so the 15 s count from the latest call: calls at 0 s and
    // 10 s give a time-out at 25 s.
    unschedule(&uiCircleLoading::onOverTime);
    scheduleOnce(&uiCircleLoading::onOverTime, kOverTimeSeconds);
}

void uiCircleLoading::addRefTimes() {
    ++m_nRefTimes;
    engine::log("overtime times %d", static_cast<int>(m_nRefTimes));
}

int uiCircleLoading::subRefTimes() {
    // An end without an open wait changes nothing. With two waits open, the first end gives 1 and
    // leaves the timer running; the second gives 0, cancels the timer and removes the layer.
    if (m_nRefTimes <= 0) return 0;
    --m_nRefTimes;
    if (m_nRefTimes <= 0) {
        unschedule(&uiCircleLoading::onOverTime);
        scheduleCBack(0);
    }
    return m_nRefTimes;
}

void uiCircleLoading::cleanRefTimes() {
    unschedule(&uiCircleLoading::onOverTime);
    scheduleCBack(0);
}

void uiCircleLoading::scheduleCBack(float dt) {
    (void)dt;
    m_nRefTimes = 0;
    removeFromParentAndCleanup(true);
}

void uiCircleLoading::onOverTime(float dt) {
    // Keep this alive through the removal: the listener may look at it.
    retain();
    scheduleCBack(dt);
    // Called after the removal, so the listener finds the count at 0 and the layer out of its
    // parent.
    m_fnOverTime();
    release();
}
