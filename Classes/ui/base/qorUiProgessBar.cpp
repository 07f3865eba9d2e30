/*
 * Turns a percentage into the filling's length and moves the end effect along with it. The run
 * methods store a mode that update() acts on frame by frame through setPercent(), so the effect
 * follows in each mode. Sprites, delay and callback target are retained here, and the destructor
 * gives those references back.
 */
#include "ui/base/qorUiProgessBar.h"

#include <algorithm>

#include "engine/actions/Delay.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorScale2Sprite.h"

qorUiProgessBar* qorUiProgessBar::create() {
    qorUiProgessBar* bar = new qorUiProgessBar();
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

qorUiProgessBar::~qorUiProgessBar() {
    if (m_pDuration != nullptr) m_pDuration->release();
    if (m_pBar != nullptr) m_pBar->release();
    if (m_pBackground != nullptr) m_pBackground->release();
    if (m_pTarget != nullptr) m_pTarget->release();
    if (m_pEndEffect != nullptr) m_pEndEffect->release();
}

bool qorUiProgessBar::initWith(const char* backgroundImage, float backgroundLength, const char* barImage,
                               float barLength, const engine::Point& offset) {
    // Both new sprites are created before anything old is touched, so a picture that fails to load
    // leaves the present bar as it was.
    qorScale2Sprite* background = qorScale2Sprite::create(backgroundImage, qorScale2Sprite::kHorizontal);
    qorScale2Sprite* bar = qorScale2Sprite::create(barImage, qorScale2Sprite::kHorizontal);
    if (background == nullptr || bar == nullptr) return false;
    background->setLength(backgroundLength);
    background->setAnchorPoint(engine::Point(0, 0.5f));
    // The anchor is the left middle, so moving half the width to the left centres the background:
    // 200 wide, it spans -100 to 100.
    background->setPositionX(-background->getContentSize().width / 2);
    bar->setLength(barLength);
    m_fFullLength = barLength;
    bar->setAnchorPoint(engine::Point(0, 0.5f));
    bar->setPosition(-background->getContentSize().width / 2 + offset.x, offset.y);
    for (qorScale2Sprite** slot : {&m_pBackground, &m_pBar}) {
        if (*slot != nullptr) {
            (*slot)->removeFromParent();
            (*slot)->release();
        }
    }
    addChild(background);
    addChild(bar);
    background->retain();
    bar->retain();
    m_pBackground = background;
    m_pBar = bar;
    // Comes last, since it needs m_pBar and m_fFullLength; it also moves an existing end effect to
    // the new filling.
    setPercent(100);
    return true;
}

void qorUiProgessBar::setPercent(float percent) {
    m_fPercent = percent;
    if (m_pBar == nullptr) return;
    m_pBar->setLength(percent * m_fFullLength / 100);
    adjustEffPos();
}

void qorUiProgessBar::setEndEffect(const char* image) {
    // The old effect goes first in every case, so an image that cannot be loaded leaves the bar
    // without one.
    if (m_pEndEffect != nullptr) {
        m_pEndEffect->removeFromParent();
        m_pEndEffect->release();
        m_pEndEffect = nullptr;
    }
    if (image == nullptr) return;
    engine::Sprite* effect = engine::Sprite::create(image);
    if (effect == nullptr) return;
    effect->retain();
    m_pEndEffect = effect;
    adjustEffPos();
    addChild(effect);
}

void qorUiProgessBar::adjustEffPos() {
    if (m_pEndEffect == nullptr || m_pBar == nullptr) return;
    m_pEndEffect->setPosition(m_pBar->getPositionX() + m_pBar->getContentSize().width,
                              m_pBar->getPositionY());
}

engine::Rect qorUiProgessBar::getBarBoundingBox() const {
    return m_pBackground != nullptr ? m_pBackground->boundingBox() : engine::Rect();
}

void qorUiProgessBar::setIsDurationRun(float seconds, engine::Object* target, SEL_ProgressBarFunc selector) {
    m_nRunMode = kRunDuration;
    if (m_pDuration != nullptr) {
        stopAction(m_pDuration);
        m_pDuration->release();
    }
    m_pDuration = engine::Delay::create(seconds);
    // Retained so that update() can still read the delay after the action has ended and the layer
    // has let it go.
    m_pDuration->retain();
    runAction(m_pDuration);
    setTarget(target);
    setSelector(selector);
}

void qorUiProgessBar::setIsAutoRun(bool flag) {
    (void)flag;
    m_nRunMode = kRunAuto;
    // update() halves the step when the percentage passes the threshold, which then grows by half:
    // 1 a frame up to 50, 0.5 beyond it, 0.25 beyond 75. The next threshold, 112.5, is out of
    // reach, so the step stays at 0.25.
    m_fThreshold = 50;
    m_fStep = 1;
}

void qorUiProgessBar::setAutoRunTo100(engine::Object* target, SEL_ProgressBarFunc selector) {
    m_nRunMode = kRunTo100;
    setTarget(target);
    setSelector(selector);
    // update() leaves a full bar alone, so the callback for one has to come from here.
    if (m_fPercent >= 100) doCallBackFunc();
}

void qorUiProgessBar::destroy() {
    setTarget(nullptr);
    m_pSelector = nullptr;
}

void qorUiProgessBar::doCallBackFunc() {
    if (m_pTarget == nullptr || m_pSelector == nullptr) return;
    // Bar and target are both held during the call, because the callback may release either of
    // them. Target and selector are copied first, since the callback may replace the members.
    retain();
    engine::Object* target = m_pTarget;
    SEL_ProgressBarFunc selector = m_pSelector;
    target->retain();
    (target->*selector)();
    target->release();
    // The callback may have set a new target: only the one called goes.
    if (m_pTarget == target) setTarget(nullptr);
    release();
}

void qorUiProgessBar::setTarget(engine::Object* target) {
    if (target == m_pTarget) return;
    if (target != nullptr) target->retain();
    if (m_pTarget != nullptr) m_pTarget->release();
    m_pTarget = target;
}

void qorUiProgessBar::onEnter() {
    engine::Layer::onEnter();
    if (m_nRunMode != kRunNone) scheduleUpdate();
}

void qorUiProgessBar::onExit() {
    if (m_nRunMode != kRunNone) unscheduleUpdate();
    engine::Layer::onExit();
}

void qorUiProgessBar::update(float dt) {
    (void)dt;
    // A full bar is skipped in every mode, so a run shows progress only from a percentage below
    // 100.
    if (m_fPercent >= 100) return;
    switch (m_nRunMode) {
        case kRunAuto:
            if (m_fPercent > m_fThreshold && m_fPercent < 100) {
                m_fThreshold += m_fThreshold / 2;
                m_fStep /= 2;
            }
            setPercent(std::min(100.0f, m_fPercent + m_fStep));
            break;
        case kRunTo100:
            setPercent(std::min(100.0f, m_fPercent + 8));
            if (m_fPercent >= 100) doCallBackFunc();
            break;
        case kRunDuration:
            if (m_pDuration != nullptr) {
                const float duration = m_pDuration->getDuration();
                // A zero duration is over at once.
                setPercent(duration > 0 ? m_pDuration->getElapsed() * 100 / duration : 100);
                if (m_pDuration->isDone()) {
                    engine::Delay* done = m_pDuration;
                    // Cleared before the callback, which may start another timed run and store a
                    // new delay here; the finished one is released through the local pointer.
                    m_pDuration = nullptr;
                    doCallBackFunc();
                    done->release();
                }
            }
            break;
        default:
            break;
    }
}
