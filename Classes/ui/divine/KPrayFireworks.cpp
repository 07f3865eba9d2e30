/*
 * Plays a series of firework bursts on a node that then removes itself. onEnter builds one action
 * that waits, fires initFireworks at even gaps and ends in the removal; the node holds that action
 * so onExit can stop it if it leaves early.
 */
#include "ui/divine/KPrayFireworks.h"

#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "ui/klib/SimpleAnimation.h"

namespace {

// Offset from the node's origin, and size.
struct Burst {
    float x, y, scale;
};
// Bursts past the table stand at the centre.
const Burst kPlaces[] = {{200, 200, 1.0f}, {-100, -200, 0.5f}, {-200, 200, 1.0f}, {200, -100, 0.5f}};
const Burst kCentre = {0, 0, 1.0f};

}  // namespace

KPrayFireworks* KPrayFireworks::create() {
    KPrayFireworks* node = new KPrayFireworks();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

KPrayFireworks::~KPrayFireworks() {
    setAction(nullptr);
}

bool KPrayFireworks::init() {
    return engine::Node::init();
}

void KPrayFireworks::setAction(engine::Action* action) {
    // Without this check the swap would still balance; past it, the new action is retained before
    // the old one is dropped.
    if (action == m_pAction) return;
    if (action != nullptr) action->retain();
    if (m_pAction != nullptr) m_pAction->release();
    m_pAction = action;
}

void KPrayFireworks::onEnter() {
    engine::Node::onEnter();
    std::vector<engine::FiniteTimeAction*> bursts;
    for (int k = 0; k < kBursts; ++k) {
        // The bursts run side by side, so burst k gets its own delay of k gaps.
        bursts.push_back(engine::Sequence::create(engine::Delay::create(kBurstGap * static_cast<float>(k)),
                                                  engine::Call::create(this, &KPrayFireworks::initFireworks)));
    }
    // The second delay, as long as the whole series, lets the last fireworks play before the node
    // goes.
    engine::Action* action = engine::Sequence::create(
        engine::Delay::create(m_fDelay), engine::Spawn::createWithArray(bursts),
        engine::Delay::create(kBurstGap * static_cast<float>(kBursts - 1)), engine::RemoveSelf::create());
    setAction(action);
    runAction(action);
}

void KPrayFireworks::onExit() {
    // Stop first: setAction(nullptr) may drop the last hold.
    if (m_pAction != nullptr) stopAction(m_pAction);
    setAction(nullptr);
    engine::Node::onExit();
}

void KPrayFireworks::initFireworks() {
    // Counts from 0, so the fifth burst gets 4 and falls to kCentre.
    const int burst = m_nBursts++;
    const Burst& place =
        burst < static_cast<int>(sizeof kPlaces / sizeof kPlaces[0]) ? kPlaces[burst] : kCentre;
    KTOVRA::SimpleAnimation* firework = KTOVRA::SimpleAnimation::create(kAnimationFile, false);
    if (firework == nullptr) return;
    firework->setPosition(engine::Point(place.x, place.y));
    firework->setScale(place.scale);
    addChild(firework);
}
