/*
 * Pairs two animation queues under one autoreleased object that retains both when built and
 * releases them when destroyed.
 */
#include "gameunit/NpcPlugAniMgr.h"

#include "gameunit/NpcPlugAniQueue.h"

NpcPlugAniMgr* NpcPlugAniMgr::create() {
    auto* pMgr = new NpcPlugAniMgr();
    pMgr->autorelease();
    return pMgr;
}

NpcPlugAniMgr::NpcPlugAniMgr() : m_pFront(NpcPlugAniQueue::create()), m_pBack(NpcPlugAniQueue::create()) {
    m_pFront->retain();
    m_pBack->retain();
}

NpcPlugAniMgr::~NpcPlugAniMgr() {
    m_pFront->release();
    m_pBack->release();
}
