/*
 * Collects animation players for later display. The order of use is pushAni to build and queue
 * players, attachAni to hang them on a node, then playAni to start them. The array belongs to the
 * queue and holds the players in push order.
 */
#include "gameunit/NpcPlugAniQueue.h"

#include "engine/base/Array.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/klib/KCCB.h"

NpcPlugAniQueue* NpcPlugAniQueue::create() {
    auto* pQueue = new NpcPlugAniQueue();
    pQueue->autorelease();
    return pQueue;
}

NpcPlugAniQueue::NpcPlugAniQueue() : m_pAnis(engine::Array::createWithCapacity(8)) {
    // The array comes from a factory rather than new, so the queue takes its own count here and
    // the destructor gives it back.
    m_pAnis->retain();
}

NpcPlugAniQueue::~NpcPlugAniQueue() {
    m_pAnis->release();
}

TOVRA::AnimatePlayer* NpcPlugAniQueue::pushAni(const engine::Point& tPoint, const std::string& strFile,
                                               int nZ) {
    TOVRA::AnimatePlayer* pPlayer = nullptr;
    if (strFile.find(".ccbi") != std::string::npos) {
        pPlayer = TOVRA::AnimatePlayer::create();
        if (pPlayer == nullptr) return nullptr;
        engine::Node* pNode = KCCB::createNodeWithCCBIFile("ccb/", strFile);
        if (pNode == nullptr) return pPlayer;
        pPlayer->addChild(pNode);
    } else {
        pPlayer = TOVRA::AnimatePlayer::create(strFile);
        if (pPlayer == nullptr) return nullptr;
    }
    pPlayer->setPosition(tPoint);
    pPlayer->setZOrder(nZ);
    m_pAnis->addObject(pPlayer);
    return pPlayer;
}

void NpcPlugAniQueue::attachAni(engine::Node* pNode) {
    if (pNode == nullptr) return;
    for (engine::Object* pObject : *m_pAnis) {
        auto* pPlayer = static_cast<TOVRA::AnimatePlayer*>(pObject);
        pNode->addChild(pPlayer, pPlayer->getZOrder());
    }
}

void NpcPlugAniQueue::playAni() {
    for (engine::Object* pObject : *m_pAnis) {
        auto* pPlayer = static_cast<TOVRA::AnimatePlayer*>(pObject);
        // A player without a parent has not been attached yet and is passed over, so calling this
        // before attachAni starts nothing.
        if (pPlayer->getParent() == nullptr) continue;
        pPlayer->setAnimateIndexOnly(0);
        pPlayer->playRepeat();
    }
}
