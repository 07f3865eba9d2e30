// A level change from the attribute element, outside and inside a copy: the
// heads-up layer's exclamation mark, the level, the level-up display, the
// routine data and the guide, in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "qor/shell/ShellFixture.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/RecordWriter.h"
#include "support/records/RoleModel.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/task/KRoutineData.h"

namespace {

using records::i32;
using records::i8;

// Registered in SetUp as the creator for the name the tests open, so open() yields a real
// CQMainSceneLayer and the tests' static_cast is valid.
engine::Layer* createHud() {
    return CQMainSceneLayer::create();
}

class xpCommonLevelTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        records::clearRoleModel();
        // The name is unregistered first so that an earlier creator for it cannot stay in the way
        // of this one.
        manager()->unRegisterLayerCeateFunc("CQMainSceneLayer");
        manager()->registerLayerCreateFunc("CQMainSceneLayer", &createHud);
        KRoutineData::ItemData entry;
        // A single entry due at level 11: the tests expect the notify flag at 11 and not at 12, so
        // passing the active level is not enough.
        entry.setId(4);
        entry.setActiveLevel(11);
        KRoutineData::shareData()->getItemDatas().assign(1, entry);
        KRoutineData::shareData()->setNotifyFlag(false);
    }
    void TearDown() override {
        // The routine data is shared by the whole process, so the entry and the flag would
        // otherwise reach later tests.
        KRoutineData::shareData()->getItemDatas().clear();
        KRoutineData::shareData()->setNotifyFlag(false);
        records::clearRoleModel();
        ShellFixture::TearDown();
    }
};

TEST_F(xpCommonLevelTest, LevelElevenShowsTheExclamationMarkOnlyOutsideACopy) {
    for (int copyType : {0, 1}) {
        SCOPED_TRACE(copyType);
        // SetUp runs once for both rounds, so whatever the first round changed is reset here by
        // hand.
        records::clearRoleModel();
        KRoutineData::shareData()->setNotifyFlag(false);
        qorSharedData::sharedData()->m_nCopyType = copyType;
        CQMainSceneLayer* hud = static_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
        ASSERT_NE(hud, nullptr);
        // Kind 1, one entry, attribute id 48 for the level, then the new value as an int32.
        DynArray<signed char> element = records::write({i8(1), i8(1), i8(48), i32(11)});
        xpCommon::getProperty(element);
        EXPECT_EQ(hud->getMainMenuLayer()->getCurrExclamationState(), copyType == 0);
        EXPECT_EQ(TOVRA::Role::shareRole()->getLevel(), 11);
        xpRolePropertyChangeEffectManagement* effects =
            xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
        EXPECT_TRUE(effects->getNeedShowLevelUp());
        EXPECT_TRUE(effects->getIsLevelUp());
        // The routine data saw the level already stored.
        EXPECT_TRUE(KRoutineData::shareData()->getNotifyFlag());
        EXPECT_TRUE(hud->getFuncNotifyFlag(KRoutineData::kRoutineFuncId));
        // The whole list is compared, so a swapped order, an extra call or a call left from the
        // first round fails.
        const std::vector<std::string> calls = {"checkGuideCondition(-1,11,0)", "setLevelUp(1)"};
        EXPECT_EQ(xpGuideManagement::sharedXpGuideManagement()->getNotedCalls(), calls);
        // Removes the layer so that the next round opens its own, with the mark not yet shown.
        manager()->popLayerAtOnce("CQMainSceneLayer", false);
    }
}

TEST_F(xpCommonLevelTest, OtherLevelsLeaveTheMarkAlone) {
    CQMainSceneLayer* hud = static_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
    ASSERT_NE(hud, nullptr);
    // One level past the entry's active level; the level itself must still be stored.
    DynArray<signed char> element = records::write({i8(1), i8(1), i8(48), i32(12)});
    xpCommon::getProperty(element);
    EXPECT_FALSE(hud->getMainMenuLayer()->getCurrExclamationState());
    EXPECT_EQ(TOVRA::Role::shareRole()->getLevel(), 12);
    EXPECT_FALSE(KRoutineData::shareData()->getNotifyFlag());
}

}  // namespace
