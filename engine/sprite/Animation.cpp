/*
 * Collects retained frames and sums their delay units, from which the duration follows. Both
 * filling create functions go through addFrame, which takes the reference that the destructor
 * gives back.
 */
#include "engine/sprite/Animation.h"

#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/sprite/AnimationFrame.h"
#include "engine/sprite/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
    Animation* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::create(Array* frames, float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    a->m_fDelayPerUnit = delayPerUnit;
    a->m_uLoops = loops;
    if (frames) {
        // Entries are taken in array order; an object of neither type is skipped.
        for (Object* o : *frames) {
            if (AnimationFrame* f = dynamic_cast<AnimationFrame*>(o))
                a->addFrame(f);
            else if (SpriteFrame* s = dynamic_cast<SpriteFrame*>(o))
                a->addSpriteFrame(s);
        }
    }
    return a;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    Animation* a = create();
    a->m_fDelayPerUnit = delayPerUnit;
    a->m_uLoops = loops;
    for (AnimationFrame* f : frames) a->addFrame(f);
    return a;
}

Animation::~Animation() {
    for (AnimationFrame* f : m_vFrames) f->release();
}

void Animation::addFrame(AnimationFrame* frame) {
    if (!ENGINE_ASSERT(frame != nullptr)) return;
    // The list shares frames with other animations, such as a reversed copy, so each holds its own
    // reference.
    frame->retain();
    m_vFrames.push_back(frame);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // AnimationFrame::create returns null for a null sprite frame, and then nothing is added.
    if (AnimationFrame* f = AnimationFrame::create(frame, 1)) addFrame(f);
}

// Summed afresh on each call, so changed frame delays count at once.
float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (AnimationFrame* f : m_vFrames) units += f->getDelayUnits();
    return units;
}

}  // namespace engine
