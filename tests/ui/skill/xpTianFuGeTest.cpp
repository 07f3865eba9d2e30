// A talent mark on a host layer of the test: the level column it shows, the
// lock that comes and goes, the pulse of the current mark repeating every
// 1.2 s, the icon button once the icon arrives, and the late icons that must
// reach nothing: of a replaced talent, or of a mark already destroyed.
#include <gtest/gtest.h>

#include "TalentFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "qor/speAction/qorActionList.h"

namespace skilltest {
namespace {

class xpTianFuGeTest : public TalentFixture {
  protected:
    xpTianFuGe* mark() {
        xpTianFuGe* made = xpTianFuGe::create(xpTianFuGe::kBaseImage);
        EXPECT_NE(made, nullptr);
        made->setTag(2);
        made->createMarkButton(m_pMenu, engine::ObjectCallback());
        m_pHost->addChild(made);
        return made;
    }
    static bool load(xpTianFuGe* target, const records::MarkRecord& record, bool animate = false) {
        records::RecordStream in(record.rows());
        return target->load(in.get(), animate);
    }
    static int childrenTagged(engine::Node* node, int tag) {
        int n = 0;
        for (engine::Node* child : node->getChildren()) n += child->getTag() == tag ? 1 : 0;
        return n;
    }
    // The column of the strip the level picture shows, from 1.
    static int shownColumn(xpTianFuGe* target) {
        auto* level = dynamic_cast<engine::Sprite*>(target->getChildByTag(xpTianFuGe::kLevelTag));
        if (level == nullptr) return 0;
        return static_cast<int>(level->getTextureRect().origin.x / level->getTextureRect().size.width) + 1;
    }
    void SetUp() override {
        TalentFixture::SetUp();
        m_pMenu = qorUiVirtualMenu::create();
        m_pMenu->retain();
    }
    void TearDown() override {
        m_pMenu->release();
        TalentFixture::TearDown();
    }
    qorUiVirtualMenu* m_pMenu = nullptr;
};

TEST_F(xpTianFuGeTest, TheLevelPictureIsItsColumnAndLevelsOffTheStripShowTheLast) {
    xpTianFuGe* shown = mark();
    const struct {
        int level;
        int column;
    } cases[] = {{1, 1}, {5, 5}, {8, 8}, {0, 8}, {12, 8}, {-3, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(load(shown, markOf(2, c.level)));
        EXPECT_EQ(shown->getLevel(), c.level);
        EXPECT_EQ(shown->getMarkLevel(), c.level);
        EXPECT_EQ(shownColumn(shown), c.column);
        EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kRingTag), 1);
        EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kLevelTag), 1);
        EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kPulseTag), 0);
    }
}

TEST_F(xpTianFuGeTest, ALockedMarkHasOneLockWhoseTapSaysSoAndUnlockingTakesItAway) {
    xpTianFuGe* shown = mark();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(load(shown, markOf(2, 1, false)));
    EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kLockTag), 1);
    takeNotices();
    shown->notOpened(nullptr);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{u8"该【魔痕】尚未解锁，请提升你的【星域阶位】"});
    ASSERT_TRUE(load(shown, markOf(2, 1, true)));
    EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kLockTag), 0);
    // A record cut short changes nothing: the mark stays unlocked at its level.
    records::MarkRecord locked = markOf(2, 6, false);
    DynArray<signed char> bytes = records::write(locked.rows());
    records::RecordStream in(bytes, bytes.length() - 1);
    EXPECT_FALSE(shown->load(in.get(), false));
    EXPECT_TRUE(shown->getOpened());
    EXPECT_EQ(shown->getLevel(), 1);
    EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kLockTag), 0);
}

TEST_F(xpTianFuGeTest, TheCurrentMarkPulsesEveryOnePointTwoSecondsWithOneCopy) {
    xpTianFuGe* shown = mark();
    ASSERT_TRUE(load(shown, markOf(2, 3), true));
    shown->setMarkLevel(3, true);
    EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kPulseTag), 1);
    EXPECT_TRUE(shown->isPulsing());
    engine::Node* copy = shown->getChildByTag(xpTianFuGe::kPulseTag);
    // Frames of 1/60 s: at 0.25 s half grown and half faded, at 0.5 s grown and gone, then the wait.
    frames(15);
    EXPECT_NEAR(copy->getScale(), 1.1f, 0.02f);
    frames(15);
    EXPECT_NEAR(copy->getScale(), 1.2f, 0.01f);
    EXPECT_LE(dynamic_cast<engine::Sprite*>(copy)->getOpacity(), 5);
    frames(42);
    // 1.2 s: the next cycle begins from full size and full opacity.
    frames(15);
    EXPECT_NEAR(copy->getScale(), 1.1f, 0.03f);
    EXPECT_GE(dynamic_cast<engine::Sprite*>(copy)->getOpacity(), 100);
    EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kPulseTag), 1);
    // Shown again without animation: the pulse stops and its copy goes.
    shown->setMarkLevel(3, false);
    EXPECT_FALSE(shown->isPulsing());
    EXPECT_EQ(childrenTagged(shown, xpTianFuGe::kPulseTag), 0);
}

TEST_F(xpTianFuGeTest, TheButtonTakesTheIconOfTheTalentHeldNowAndNoneWithoutOne) {
    xpTianFuGe* shown = mark();
    EXPECT_FALSE(shown->getMarkButton()->isEnabled());
    records::MarkRecord none = markOf(2, 1);
    none.talentIconId = -1;
    ASSERT_TRUE(load(shown, none));
    EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(shown));
    deliverDownloads();
    EXPECT_FALSE(shown->getMarkButton()->isEnabled());

    // Talent 7002 with icon 303, replaced by 7005 with icon 306 before the first icon comes.
    ASSERT_TRUE(load(shown, markOf(2, 1)));
    shown->replaceTalent(7005, 306, u8"天赋5", u8"暴击+5");
    deliverDownloads();
    frames(2);
    ASSERT_TRUE(shown->getMarkButton()->isEnabled());
    EXPECT_EQ(shown->getMarkButton()->getTag(), 2);
    EXPECT_EQ(textureOf(shown->getMarkButton()->getNormalImage()), iconTexture(306));
    EXPECT_EQ(shown->getTalentId(), 7005);
    EXPECT_EQ(shown->getTalentName(), u8"天赋5");
    // A late call for the earlier talent changes nothing.
    shown->downloadRes_itemIcon_CB(cachePath("itemimage/itemImage_303.png").c_str(), "", 7002);
    EXPECT_EQ(textureOf(shown->getMarkButton()->getNormalImage()), iconTexture(306));
}

TEST_F(xpTianFuGeTest, AMarkDestroyedWhileItsIconIsOnTheWayGetsNothing) {
    for (bool pulsing : {false, true}) {
        SCOPED_TRACE(pulsing);
        xpTianFuGe* shown = mark();
        ASSERT_TRUE(load(shown, markOf(2, 4), pulsing));
        ASSERT_TRUE(qorNetResMgr::sharedResMgr()->hasCallBack(shown));
        shown->removeFromParentAndCleanup(true);
        {
            engine::PoolScope pool;
            m_pMenu->removeAllItem(false);
        }
        engine::PoolManager::drainMainPool();
        EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(nullptr, "itemimage/itemImage_303.png"));
        deliverDownloads();
        frames(80);
    }
}

}  // namespace
}  // namespace skilltest
