// NPC waves: order of the groups, the wait after a group was cleared, and
// what counts as over.
#include <gtest/gtest.h>

#include <map>

#include "gameunit/Npc.h"
#include "gameunit/UnitFixture.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "scene/qorNpcGroupCtrl.h"

namespace unittest {
namespace {

// The scene's side: NPCs by map id on the root layer.
class TestScene : public IQorNpcGroupCtrl {
  public:
    // The map holds one reference for each entry, taken in npc(). Entries that removeNpc already
    // erased were released there, so only the NPCs still listed are released here.
    ~TestScene() override {
        for (auto& entry : npcs) entry.second->release();
    }
    // An id that is not in the map returns early, so removed counts only real removals. Detaching
    // comes before the release because the map's reference keeps the NPC alive until it is off the
    // root layer.
    void removeNpc(int mapNpcId) override {
        auto it = npcs.find(mapNpcId);
        if (it == npcs.end()) return;
        it->second->removeFromParent();
        it->second->release();
        npcs.erase(it);
        ++removed;
    }
    TOVRA::Npc* getNpc(int mapNpcId) override {
        auto it = npcs.find(mapNpcId);
        return it != npcs.end() ? it->second : nullptr;
    }
    std::map<int, TOVRA::Npc*> npcs;
    int removed = 0;
};

class qorNpcGroupCtrlTest : public UnitFixture {
  protected:
    void SetUp() override {
        UnitFixture::SetUp();
        m_pCtrl = qorNpcGroupCtrl::create();
        m_pCtrl->retain();
        m_pCtrl->setIQorNpcGroupCtrl(&m_tScene);
    }
    // The copy type lives in shared data and outlasts the test, so it is put back to 0. The NPCs
    // are only detached here; the scene member drops its references later, when the fixture is
    // destroyed.
    void TearDown() override {
        m_pCtrl->release();
        qorSharedData::sharedData()->m_nCopyType = 0;
        for (auto& entry : m_tScene.npcs) entry.second->removeFromParent();
        UnitFixture::TearDown();
    }
    // Ids must differ within one test, since the map keeps a single NPC per id. A friendly NPC
    // keeps the flags and camp that create() gave it.
    TOVRA::Npc* npc(int id, int group, bool hostile = true) {
        TOVRA::Npc* npc = TOVRA::Npc::create();
        npc->retain();
        npc->setID(id);
        npc->setGroupID(group);
        if (hostile) {
            npc->m_nFlags = 1;
            npc->m_cCamp = 3;
        }
        root()->addChild(npc);
        m_tScene.npcs[id] = npc;
        return npc;
    }
    // One cycle of the map scene, then a frame.
    void cycle() {
        m_pCtrl->currentGroupDisAppear();
        m_pCtrl->nextGroupAppear();
        frames(1);
        ++m_nCycle;
    }

    TestScene m_tScene;
    qorNpcGroupCtrl* m_pCtrl = nullptr;
    int m_nCycle = 0;
};

// The groups are pushed as 5, 2, 9 and must come as 2, 5, 9. The friendly NPC also carries group
// id 2, yet it stays visible and group 2 counts one member, so it is no part of the wave.
TEST_F(qorNpcGroupCtrlTest, GroupsAppearInAscendingIdEach15CyclesAfterThePreviousFadedOut) {
    TOVRA::Npc* five = npc(1, 5);
    TOVRA::Npc* two = npc(2, 2);
    TOVRA::Npc* nine = npc(3, 9);
    TOVRA::Npc* friendly = npc(4, 2, false);
    for (TOVRA::Npc* each : {five, two, nine, friendly}) m_pCtrl->pushNpc(each);
    EXPECT_TRUE(friendly->isVisible());
    EXPECT_FALSE(two->isVisible());
    EXPECT_FALSE(m_pCtrl->checkIsOver());
    EXPECT_FALSE(m_pCtrl->isLastGroupAppeared());
    m_pCtrl->pushNpcFinish();
    // The second call checks that closing twice neither repeats nor reorders the groups.
    m_pCtrl->pushNpcFinish();
    EXPECT_EQ((std::vector<int>{2, 5, 9}), m_pCtrl->getGroupOrder());
    EXPECT_EQ(1u, m_pCtrl->getGroup(2)->count());

    // The first group waits too: it is still hidden after 14 cycles and shows on the 15th.
    for (int i = 0; i < 14; ++i) cycle();
    EXPECT_FALSE(two->isVisible());
    cycle();
    EXPECT_TRUE(two->isVisible());
    EXPECT_FALSE(five->isVisible());
    // The appearing effect plays alone on the NPC.
    int effects = 0;
    for (engine::Node* child : two->getChildren()) {
        const bool isEffect = dynamic_cast<qorSpeActionAniPlay*>(child) != nullptr;
        effects += isEffect ? 1 : 0;
        EXPECT_EQ(isEffect, child->isVisible());
    }
    EXPECT_EQ(1, effects);

    // Each group is defeated; the next comes 15 cycles after it was removed.
    std::vector<TOVRA::Npc*> next = {five, nine};
    TOVRA::Npc* current = two;
    for (TOVRA::Npc* coming : next) {
        for (int i = 0; i < 120; ++i) cycle();  // the appearing effect and fade-in are over
        EXPECT_EQ(255, current->getOpacity());
        const int removedBefore = m_tScene.removed;
        m_pCtrl->setNpcDisappear(current->getID());
        const int queuedAt = m_nCycle;
        int removedAt = -1;
        int appearedAt = -1;
        // Removal and the next appearance should take at most 80 + 15 = 95 cycles, so 200 is only
        // a stop. If the next group never comes, appearedAt stays -1 and the comparison below
        // fails.
        for (int i = 0; i < 200 && appearedAt < 0; ++i) {
            cycle();
            if (removedAt < 0 && m_tScene.removed > removedBefore) removedAt = m_nCycle;
            if (coming->isVisible()) appearedAt = m_nCycle;
        }
        ASSERT_GT(removedAt, 0);
        // The vanishing effect (0.75 s) and the fade-out (0.5 s) come first.
        EXPECT_GE(removedAt - queuedAt, 70);
        EXPECT_LE(removedAt - queuedAt, 80);
        EXPECT_EQ(removedAt + 15, appearedAt);
        current = coming;
    }
    // The last group is on screen but undefeated, so having appeared and being over are separate
    // answers.
    EXPECT_TRUE(m_pCtrl->isLastGroupAppeared());
    EXPECT_FALSE(m_pCtrl->checkIsOver());
    EXPECT_TRUE(friendly->isVisible());
}

// For id 77 getNpc returns null. It is queued ahead of the real id to show that a missing NPC does
// not hold up the entries behind it.
TEST_F(qorNpcGroupCtrlTest, AnIdWithoutAnNpcDrainsTheQueueInOneCycle) {
    TOVRA::Npc* one = npc(1, 1);
    m_pCtrl->pushNpc(one);
    m_pCtrl->pushNpcFinish();
    for (int i = 0; i < 15; ++i) cycle();
    ASSERT_TRUE(one->isVisible());
    m_pCtrl->setNpcDisappear(77);
    m_pCtrl->setNpcDisappear(1);
    cycle();
    EXPECT_TRUE(one->getIsDie());
    // Nothing is left in the queue: a second pass marks nothing again.
    one->setIsDie(false);
    cycle();
    EXPECT_FALSE(one->getIsDie());
}

// Copy type 2 is over even before the pushing is finished, while type 1 needs pushNpcFinish and no
// group left to fight.
TEST_F(qorNpcGroupCtrlTest, WhatCountsAsOver) {
    EXPECT_FALSE(m_pCtrl->checkIsOver());
    qorSharedData::sharedData()->m_nCopyType = 2;
    EXPECT_TRUE(m_pCtrl->checkIsOver());
    qorSharedData::sharedData()->m_nCopyType = 1;
    m_pCtrl->pushNpcFinish();
    EXPECT_TRUE(m_pCtrl->checkIsOver());  // closed without groups

    qorNpcGroupCtrl* other = qorNpcGroupCtrl::create();
    TOVRA::Npc* one = npc(1, 3);
    other->pushNpc(one);
    other->pushNpcFinish();
    EXPECT_FALSE(other->checkIsOver());
    other->setIsOver();
    EXPECT_TRUE(other->checkIsOver());
    // Thirty calls are twice the usual wait of 15, so a group that setIsOver had not stopped would
    // have shown by now.
    for (int i = 0; i < 30; ++i) other->nextGroupAppear();
    EXPECT_FALSE(one->isVisible());
}

}  // namespace
}  // namespace unittest
