/*
 * Builds an animation player as a child node and either loops it or plays it once. The end of a
 * one-time play goes from the player to the relay and from there to the node's onPlayed, which
 * calls the end callback and then leaves the parent. The relay points back without retaining, so
 * the destructor has to clear that pointer.
 */
#include "ui/klib/SimpleAnimation.h"

#include "platform/WUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/klib/KSpineJson.h"

namespace KTOVRA {

// Passes the end of the one-time play on to its node while the node lives.
class SimpleAnimation::PlayedRelay : public engine::Object {
  public:
    explicit PlayedRelay(SimpleAnimation* owner) : m_pOwner(owner) {}
    void forget() { m_pOwner = nullptr; }
    void onPlayed() {
        SimpleAnimation* owner = m_pOwner;
        if (owner == nullptr) return;
        owner->retain();  // it may leave its last parent inside
        owner->onPlayed();
        owner->release();
    }

  private:
    SimpleAnimation* m_pOwner;
};

SimpleAnimation* SimpleAnimation::create(const char* file, bool loop) {
    SimpleAnimation* node = new SimpleAnimation();
    if (!node->init() || !node->initWithFile(file, loop)) {
        delete node;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    node->autorelease();
    return node;
}

SimpleAnimation::~SimpleAnimation() {
    if (m_pRelay != nullptr) {
        // The player's action may still hold the relay after the node is gone; a late onPlayed
        // then finds null and returns.
        m_pRelay->forget();
        m_pRelay->release();
    }
}

bool SimpleAnimation::initWithFile(const char* file, bool loop) {
    m_pEndTarget = nullptr;
    m_pEndSelector = nullptr;
    const char* full = WUtil::GetAllFilePath(file);
    if (full == nullptr) return false;
    TOVRA::AnimatePlayer* player = TOVRA::AnimatePlayer::create(full);
    if (player == nullptr || !player->getAniReady()) return false;
    m_strFile = file;
    m_bLoop = loop;
    m_pAnimatePlayer = player;
    player->setLoop(loop ? 1 : 0);
    player->setAnimateIndex(0);
    addChild(player);
    if (!loop) playOnceThenLeave();
    return true;
}

void SimpleAnimation::setEndCallback(engine::Object* target, SEL_SptAniCallFunc selector) {
    if (m_pAnimatePlayer == nullptr || m_bLoop) return;
    m_pEndTarget = target;
    m_pEndSelector = selector;
    playOnceThenLeave();
}

void SimpleAnimation::playOnceThenLeave() {
    // One relay serves all plays of the node: setEndCallback comes here again after initWithFile
    // and reuses it.
    if (m_pRelay == nullptr) m_pRelay = new PlayedRelay(this);
    m_pAnimatePlayer->playByTimesWithCallBack(1, m_pRelay, sptanicallfunc_selector(&PlayedRelay::onPlayed));
}

void SimpleAnimation::onPlayed() {
    // The callback may itself take the node off its parent; the relay's retain keeps the object
    // alive for the line below.
    if (m_pEndTarget != nullptr && m_pEndSelector != nullptr) (m_pEndTarget->*m_pEndSelector)();
    removeFromParent();
}

}  // namespace KTOVRA
