/*
 * Connects a layer to the Director's touch and keypad dispatchers for as long as it is on stage.
 * The enabled flags hold the wish and running tells whether it takes effect: setters on a layer
 * off stage only store values, and onEnter acts on them. The flags outlast onExit, so a layer that
 * enters again registers again.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

namespace {
TouchDispatcher* touchDispatcher() {
    return Director::getInstance()->getTouchDispatcher();
}
KeypadDispatcher* keypadDispatcher() {
    return Director::getInstance()->getKeypadDispatcher();
}
}  // namespace

Layer* Layer::create() {
    Layer* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// With the corner at the position, a 480 by 320 layer at (0, 0) scaled by 2 still grows about its
// middle and covers x from -240 to 720.
Layer::Layer() {
    setAnchorPoint(Point(0.5f, 0.5f));
    setPlacedByCorner(true);
}

// The window size is read once, here.
bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    // Before the children enter: at equal priority the children then come first.
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    if (m_bKeypadEnabled) keypadDispatcher()->addDelegate(this);
    Node::onEnter();
}

// Leaves the dispatchers before the children exit; Node::onExit clears running last.
void Layer::onExit() {
    if (m_bTouchEnabled) unregisterWithTouchDispatcher();
    if (m_bKeypadEnabled) keypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    if (m_eTouchMode == TouchMode::OneByOne) {
        touchDispatcher()->addTargetedHandler(this, m_nTouchPriority, true);
    } else {
        touchDispatcher()->addStandardHandler(this, m_nTouchPriority);
    }
}

void Layer::unregisterWithTouchDispatcher() {
    touchDispatcher()->removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == m_bTouchEnabled) return;
    m_bTouchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

// The mode is stored before registering again, since registerWithTouchDispatcher reads it to pick
// the kind of handler.
void Layer::setTouchMode(TouchMode mode) {
    if (mode == m_eTouchMode) return;
    m_eTouchMode = mode;
    if (m_bTouchEnabled && isRunning()) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (priority == m_nTouchPriority) return;
    m_nTouchPriority = priority;
    // Moved, not registered again: a touch the layer holds stays its own.
    TouchDispatcher* d = touchDispatcher();
    // The register method is virtual, so the dispatcher is asked whether it really holds this
    // layer.
    if (m_bTouchEnabled && isRunning() && d->isRegistered(this)) d->setPriority(priority, this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == m_bKeypadEnabled) return;
    m_bKeypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        keypadDispatcher()->addDelegate(this);
    } else {
        keypadDispatcher()->removeDelegate(this);
    }
}

}  // namespace engine
