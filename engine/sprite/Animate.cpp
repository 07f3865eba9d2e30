/*
 * Turns the progress of an interval action into a frame index and shows that frame on the target
 * sprite. initWithAnimation works out when each frame starts within one loop, startWithTarget
 * finds the sprite, and update picks the last frame whose start has been reached. The sprite is
 * touched only when the index changes.
 */
#include "engine/sprite/Animate.h"

#include <cmath>

#include "engine/base/Assert.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationFrame.h"
#include "engine/sprite/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    Animate* a = new Animate();
    if (!a->initWithAnimation(animation)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

Animate::~Animate() {
    if (m_pAnimation) m_pAnimation->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!ENGINE_ASSERT(animation != nullptr)) return false;
    // Retain comes before release so that passing the animation already held does not destroy it.
    animation->retain();
    if (m_pAnimation) m_pAnimation->release();
    m_pAnimation = animation;
    // Eight units at 0.1 with 2 loops last 1.6.
    IntervalAction::initWithDuration(animation->getDuration() * float(animation->getLoops()));
    m_vStarts.clear();
    float total = animation->getTotalDelayUnits(), acc = 0;
    for (AnimationFrame* f : animation->getFrames()) {
        // Delay units 1, 2, 1 give starts 0, 0.25, 0.75. They are computed once, so later changes
        // to the frames' delays do not move them. With a total of zero every start is 0.
        m_vStarts.push_back(total > 0 ? acc / total : 0);
        acc += f->getDelayUnits();
    }
    return true;
}

Animate* Animate::clone() const {
    return create(m_pAnimation);
}

Animate* Animate::reverse() const {
    // Only the order is new; the reversed animation shares the same AnimationFrame objects.
    std::vector<AnimationFrame*> frames(m_pAnimation->getFrames().rbegin(), m_pAnimation->getFrames().rend());
    return create(Animation::create(frames, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_pSprite = dynamic_cast<Sprite*>(target);
    ENGINE_ASSERT(m_pSprite != nullptr);
    // Forgetting the last index makes a restarted action set its frame even if the index is the
    // same.
    m_nShown = -1;
}

void Animate::prefetchStep(int depth) const {
    if (depth == 0) {
        // Depth 0 only takes addresses; depth 1 reads the animation object, which the earlier step
        // has asked for.
        __builtin_prefetch(m_pAnimation);
        __builtin_prefetch(m_vStarts.data());
    } else if (depth == 1 && m_pAnimation != nullptr) {
        __builtin_prefetch(m_pAnimation->getFrames().data());
    }
}

void Animate::update(float t) {
    // The target as a sprite, found when it started; none once stopped.
    Sprite* sprite = m_pTarget != nullptr ? m_pSprite : nullptr;
    const std::vector<AnimationFrame*>& frames = m_pAnimation->getFrames();
    if (!sprite || frames.empty()) return;
    int index;
    // The end needs its own case: a whole number of loops has fraction 0 and would jump back to
    // frame 0.
    if (t >= 1.0f) {
        index = int(frames.size()) - 1;
    } else {
        unsigned int loops = m_pAnimation->getLoops() > 0 ? m_pAnimation->getLoops() : 1;
        double local = double(t) * loops;
        // With 2 loops, t = 0.7 gives 1.4, so 0.4 of the second loop; starts 0, 0.25, 0.75 then
        // select frame 1.
        local -= std::floor(local);
        index = 0;
        for (size_t i = 0; i < m_vStarts.size(); ++i) {
            // The small tolerance lets a frame start on time when rounding leaves local just under
            // its start.
            if (m_vStarts[i] <= local + 1e-6) index = int(i);
        }
    }
    if (index == m_nShown) return;
    m_nShown = index;
    sprite->setDisplayFrame(frames[size_t(index)]->getSpriteFrame());
}

}  // namespace engine
