/*
 * Keeps a window-sized colour layer over the window by cancelling out its parent's place in world
 * space. Entering the scene schedules a per-frame check and places the mask at once; update places
 * it again when the parent's position differs from the stored one.
 */
#include "qor/base/qorBgMask.h"

#include "engine/scene/Director.h"
#include "qor/base/qorUtil.h"

namespace qorUtil {

qorBgMask* qorBgMask::create() {
    engine::Size size = getWinSize();
    // Falls back to the director's size when the first one is not usable.
    if (size.width <= 0 || size.height <= 0) {
        size = engine::Director::getInstance()->getWinSize();
    }
    qorBgMask* mask = new qorBgMask();
    if (!mask->initWithColor(engine::Color4(0, 0, 0, 0), size.width, size.height)) {
        delete mask;
        return nullptr;
    }
    mask->autorelease();
    return mask;
}

void qorBgMask::onEnter() {
    engine::ColorLayer::onEnter();
    scheduleUpdate();
    followParent();
}

void qorBgMask::onExit() {
    unscheduleUpdate();
    engine::ColorLayer::onExit();
}

void qorBgMask::update(float dt) {
    (void)dt;
    engine::Node* parent = getParent();
    if (parent != nullptr && !(parent->getPosition() == m_tParentPos)) {
        followParent();
    }
}

void qorBgMask::followParent() {
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    m_tParentPos = parent->getPosition();
    const engine::Point origin = parent->convertToWorldSpace(engine::Point(0, 0));
    // For an unscaled parent whose origin lies at (100, 50) in the world, the mask goes to (-100,
    // -50), back on the screen origin.
    setPosition(-origin.x, -origin.y);
}

}  // namespace qorUtil
