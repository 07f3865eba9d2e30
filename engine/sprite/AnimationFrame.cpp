/*
 * Pairs a sprite frame with its delay, holding references to the frame and any user information
 * until destruction.
 */
#include "engine/sprite/AnimationFrame.h"

#include "engine/base/Assert.h"
#include "engine/base/Dictionary.h"
#include "engine/sprite/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, Dictionary* userInfo) {
    AnimationFrame* f = new AnimationFrame();
    if (!f->initWithSpriteFrame(frame, delayUnits, userInfo)) {
        // A failed object has not been autoreleased yet, so it is deleted directly.
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() {
    if (m_pSpriteFrame) m_pSpriteFrame->release();
    if (m_pUserInfo) m_pUserInfo->release();
}

bool AnimationFrame::initWithSpriteFrame(SpriteFrame* frame, float delayUnits, Dictionary* userInfo) {
    // Refused before anything is retained, so the destructor then has nothing to release.
    if (!ENGINE_ASSERT(frame != nullptr)) return false;
    frame->retain();
    if (userInfo) userInfo->retain();
    m_pSpriteFrame = frame;
    m_fDelayUnits = delayUnits;
    m_pUserInfo = userInfo;
    return true;
}

}  // namespace engine
