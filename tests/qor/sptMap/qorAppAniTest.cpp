// The role animation helpers: standard names and indices, job files, facing,
// and sizing animate players to a height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "platform/WUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/SptAniFixture.h"
#include "qor/sptMap/qorAppAni.h"

namespace {

using sptanitest::SptAniTest;

// Checks the qorAppAni helpers that need no animation player: name and index lookups, the file for
// a job, facing from two points, the sign of a scale, and the height for a scale level. The two
// tests after it use real players, first a made-up figure of known height and then the packaged
// role files. The heights listed here explain the scales expected there, since a player's scale is
// the wanted height divided by the height it shows.
TEST(qorAppAni, NamesIndicesFilesAndFacing) {
    const std::vector<std::string>& vNames = sptAni::standardNames();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(qorAppAni::getAniIndex(vNames[size_t(i)]), i);
        ASSERT_NE(qorAppAni::getAniName(i), nullptr);
        EXPECT_EQ(qorAppAni::getAniName(i), vNames[size_t(i)]);
    }
    EXPECT_EQ(qorAppAni::getAniIndex("fight_right"), 7);
    // The lookup is case-sensitive, and an unknown or empty name gives -1. In the other direction,
    // an index off either end gives a null name, so callers must test for both.
    EXPECT_EQ(qorAppAni::getAniIndex("Fight_right"), -1);
    EXPECT_EQ(qorAppAni::getAniIndex(""), -1);
    EXPECT_EQ(qorAppAni::getAniName(16), nullptr);
    EXPECT_EQ(qorAppAni::getAniName(-1), nullptr);

    struct Job {
        int job;
        const char* file;
    };
    // Jobs 9 and 0 share one file.
    for (const Job& j : {Job{8, "animate/fashi/fashi.ani"}, Job{12, "animate/youxia/youxia.ani"},
                         Job{9, "animate/sword/sword.ani"}, Job{0, "animate/sword/sword.ani"}}) {
        EXPECT_EQ(qorAppAni::getRoleAni(j.job), WUtil::GetAllFilePath(j.file)) << j.job;
    }

    struct Dir {
        engine::Point to;
        int dir;
    };
    // The larger distance picks the axis, and a tie goes to the horizontal one: (5,-5) gives 1,
    // while (4,-5) gives 3. Directions 0 and 1 are towards smaller and larger x, 2 and 3 towards
    // larger and smaller y, and -1 means no movement.
    for (const Dir& d : {Dir{{5, -5}, 1}, Dir{{4, -5}, 3}, Dir{{0, 0}, -1}, Dir{{-5, 5}, 0}, Dir{{-4, 5}, 2},
                         Dir{{-1, 0}, 0}, Dir{{0, 1}, 2}}) {
        EXPECT_EQ(qorAppAni::getDir(engine::Point(0, 0), d.to), d.dir) << d.to.x << ", " << d.to.y;
    }
    EXPECT_EQ(qorAppAni::getDirX(3, 3), -1);
    EXPECT_EQ(qorAppAni::getDirX(3, 1), 0);
    EXPECT_EQ(qorAppAni::getDirX(3, 4), 1);
    // Only the sign depends on the direction: 0 makes the scale negative, 1 makes it positive and
    // -1 leaves it as it was. The size stays 0.8 throughout.
    EXPECT_FLOAT_EQ(qorAppAni::getScaleX(-1, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(qorAppAni::getScaleX(0, -0.8f), -0.8f);
    EXPECT_FLOAT_EQ(qorAppAni::getScaleX(0, 0.8f), -0.8f);
    EXPECT_FLOAT_EQ(qorAppAni::getScaleX(1, -0.8f), 0.8f);

    const qorRange<float> tRange = qorAppAni::getPlayerScaleLevelRange();
    EXPECT_EQ(tRange.m_min, -9);
    EXPECT_EQ(tRange.m_max, 2);
    // Inside the range the height is 160 + 10 x level, so -5 gives 110 and 2 gives 180. Level 0 is
    // the exception and gives 0, and levels outside the range give 160.
    const std::vector<std::pair<int, float>> vHeights = {{-9, 70}, {-8, 80}, {-5, 110}, {-1, 150},  {0, 0},
                                                         {1, 170}, {2, 180}, {3, 160},  {-10, 160}, {7, 160}};
    for (const auto& h : vHeights)
        EXPECT_EQ(qorAppAni::getPlayerHeightByScaleLevel(h.first), h.second) << h.first;
}

TEST_F(SptAniTest, PlayersAreSizedByScaleLevelAndByJob) {
    // One frame 220 high: a 10 x 220 chunk.
    sptAni::AnimationSet tSet;
    tSet.parts = {sptAni::SetPart{"p", {{10, 220}}, false}};
    tSet.description.frames.resize(1);
    tSet.description.frames[0].groups = {
        sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 0, -5, -220}}}}}};
    tSet.description.animations = {sptAni::Animation{"stand_left", {{0, 1}}}};
    const std::string strPath = sptAni::writeSet(m_tFolder.path(), "tall", tSet);
    struct Case {
        const char* name;
        int level;  // or job, with byJob
        bool byJob;
        float scale;
    };
    // Each expected scale is a height over the 220 of the frame: level -5 wants 110, so 110 / 220
    // = 0.5. Level 7 is out of range and falls back to 160. Level 0 has height 0, which leaves the
    // scale alone instead of shrinking the figure to nothing.
    const std::vector<Case> vCases = {
        {"level -5", -5, false, 0.5f},       {"level 0 keeps the scale", 0, false, 1.0f},
        {"level 7", 7, false, 160.0f / 220}, {"job 8", 8, true, 110.0f / 220},
        {"job 0", 0, true, 150.0f / 220},    {"other jobs keep their size", 12, true, 1.0f},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.name);
        // A new player for each case starts at scale 1, so no case inherits the scale set by the
        // one before.
        TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create(strPath);
        ASSERT_NE(pPlayer, nullptr);
        // An animation has to be selected first, because a player that shows nothing has no height
        // to scale from and keeps its size.
        pPlayer->setAnimateIndexOnly(0);
        if (c.byJob) {
            qorAppAni::setRoleScale(pPlayer, c.level);
        } else {
            qorAppAni::setPlayerScaleByScaleLevel(pPlayer, c.level);
        }
        EXPECT_FLOAT_EQ(pPlayer->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(pPlayer->getScaleY(), c.scale);
    }
    // A player that shows nothing keeps its scale; a null player is ignored.
    TOVRA::AnimatePlayer* pEmpty = TOVRA::AnimatePlayer::create();
    qorAppAni::setPlayerScaleByScaleLevel(pEmpty, -5);
    EXPECT_FLOAT_EQ(pEmpty->getScaleX(), 1.0f);
    qorAppAni::setRoleScale(nullptr, 8);
    qorAppAni::setPlayerScaleByScaleLevel(nullptr, 1);
}

TEST_F(SptAniTest, PackagedRoleFiguresHaveTheSixteenStandardAnimations) {
    engine::Files& tFiles = engine::Files::getInstance();
    // The resource root belongs to a shared object, so it is saved here and put back at the end
    // for the tests that run later.
    const std::string strOldRoot = tFiles.getResourceRoot();
    tFiles.setResourceRoot(PROJECT_RESOURCES_DIR);
    for (int nJob : {0, 8, 12}) {
        SCOPED_TRACE(nJob);
        const std::string strPath = qorAppAni::getRoleAni(nJob);
        TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create(strPath);
        ASSERT_TRUE(pPlayer->getAniReady());
        for (int i = 0; i < 16; ++i) {
            ASSERT_NE(pPlayer->getAnimation(i), nullptr) << i;
            EXPECT_EQ(pPlayer->getMaxFrameNumWithAnimationName(i), 2);
        }
        pPlayer->setAnimateIndexOnly(0);
        const engine::Rect tRect = pPlayer->getOutRect();
        // The limits leave room for differences between the drawn figures, whose frames need not
        // have the same height.
        EXPECT_GT(tRect.size.height, 90);
        EXPECT_LT(tRect.size.height, 110);
        EXPECT_GT(tRect.size.width, 40);
    }
    tFiles.setResourceRoot(strOldRoot);
}

}  // namespace
