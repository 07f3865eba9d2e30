// The animate player: building under the standard indices, selecting and
// playing by index and name, the actions it builds for its owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/sprite/AnimationFrame.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/SptAniFixture.h"
#include "qor/sptMap/qorSptAnimation.h"

namespace {

using sptanitest::SptAniSceneTest;

class AnimatePlayerTest : public SptAniSceneTest {
  protected:
    // One frame per name, frame i of i + 1 units; names in the order given.
    std::string setOf(const std::vector<std::string>& vNames, const std::string& strBase) {
        sptAni::AnimationSet tSet;
        // All frames share one part with a single chunk of 10 x 10, since the tests tell frames
        // apart by index and not by picture.
        tSet.parts = {sptAni::SetPart{"p", {{10, 10}}, false}};
        for (size_t i = 0; i < vNames.size(); ++i) {
            sptAni::Frame tFrame;
            // The value i in the tile makes the contents of each frame different.
            tFrame.groups = {sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 0, int(i), 0}}}}}};
            tSet.description.frames.push_back(tFrame);
            // Animation i shows only frame i, so the frame on screen tells which animation was
            // chosen. Its length is i + 1 units: the fourth name lasts 4 units, 0.4 s at 0.1 s per
            // unit.
            tSet.description.animations.push_back(sptAni::Animation{vNames[i], {{int(i), short(i + 1)}}});
        }
        return sptAni::writeSet(m_tFolder.path(), strBase, tSet);
    }
    // Reads the frame's index back from the name of the texture on show, or gives -1 while the
    // player has no texture.
    static int shownFrame(TOVRA::AnimatePlayer* pPlayer) {
        return pPlayer->getTexture() != nullptr
                   ? qorSptAniPool::frameKeyFrameIndex(pPlayer->getTexture()->getName())
                   : -1;
    }
};

TEST_F(AnimatePlayerTest, NamesTakeTheirStandardIndexOrTheirPosition) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
        std::vector<std::pair<int, int>> indexToFrame;  // index: the frame its animation shows, -1 none
    };
    // In the second case "move_right" stands at position 0 but goes to index 3, and "win_right"
    // goes to 11, which leaves 0 and 1 empty. In the last case "wave" at position 1 replaces
    // "stand_right", so the order of the names decides, not their kind.
    const std::vector<Case> vCases = {
        {"standard, other, standard", {"stand_left", "jump", "move_left"}, {{0, 0}, {1, 1}, {2, 2}, {3, -1}}},
        {"right-facing names", {"move_right", "win_right"}, {{3, 0}, {11, 1}, {0, -1}, {1, -1}}},
        // "wave" at position 1 takes the index of "stand_right", which comes later and wins.
        {"a later standard name wins", {"stand_left", "wave", "stand_right"}, {{0, 0}, {1, 2}}},
        {"a later other name wins", {"stand_right", "wave"}, {{1, 1}}},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.name);
        // The case's offset in the vector goes into the set's name, so each case builds from a
        // path of its own.
        TOVRA::AnimatePlayer* pPlayer =
            TOVRA::AnimatePlayer::create(setOf(c.names, "set" + std::to_string(&c - &vCases[0])));
        ASSERT_NE(pPlayer, nullptr);
        EXPECT_TRUE(pPlayer->getAniReady());
        for (const auto& tPair : c.indexToFrame) {
            qorSptAnimation* pAnimation = pPlayer->getAnimation(tPair.first);
            if (tPair.second < 0) {
                EXPECT_EQ(pAnimation, nullptr) << tPair.first;
                continue;
            }
            ASSERT_NE(pAnimation, nullptr) << tPair.first;
            // 0.1 s per unit is the delay a freshly built animation starts with.
            EXPECT_FLOAT_EQ(pAnimation->getDelayPerUnit(), 0.1f);
            EXPECT_EQ(qorSptAniPool::frameKeyFrameIndex(
                          pAnimation->getFrames()[0]->getSpriteFrame()->getTexture()->getName()),
                      tPair.second);
        }
    }
}

TEST_F(AnimatePlayerTest, SelectingFallsBackToZeroAndKeepsTheAskedIndex) {
    // "x" is no standard name, so it keeps its position, 4, and the set fills the indices 0 to 4
    // without a gap.
    const std::string strPath = setOf({"stand_left", "stand_right", "move_left", "move_right", "x"}, "five");
    TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create(strPath);
    // The player must be in the running scene, or the frames stepped below would not advance its
    // actions.
    m_pScene->addChild(pPlayer);
    EXPECT_EQ(pPlayer->getAnimateIndex(), 0);
    // There is no animation 9. The player remembers the 9 but plays animation 0, so the index
    // asked for and the one on show can differ.
    pPlayer->setAnimateIndex(9);
    EXPECT_EQ(pPlayer->getAnimateIndex(), 9);
    EXPECT_EQ(pPlayer->getAnimationStatus(), 0);
    EXPECT_EQ(shownFrame(pPlayer), 0);
    pPlayer->setAnimateIndex(3);
    EXPECT_EQ(shownFrame(pPlayer), 3);
    pPlayer->forceResetAnimate();
    EXPECT_EQ(pPlayer->getAnimateIndex(), -1);

    struct Tool {
        int tool;
        int index;
    };
    // 7 and -1 lie outside 0 to 4 and give 4, the last index here. Indices that exist come back as
    // they are.
    for (const Tool& t : {Tool{7, 4}, Tool{-1, 4}, Tool{4, 4}, Tool{1, 1}, Tool{3, 3}}) {
        EXPECT_EQ(pPlayer->getAnimateIndexByToolIndex(t.tool), t.index) << t.tool;
    }
    // Without animations there is nothing to limit the index to, so 7 comes back unchanged.
    EXPECT_EQ(TOVRA::AnimatePlayer::create()->getAnimateIndexByToolIndex(7), 7);

    // With loop set, selecting by name still plays once: "move_right" is 4 units at 0.1 s.
    pPlayer->setLoop(1);
    pPlayer->setAnimateIndexByName("move_right");
    EXPECT_EQ(pPlayer->getAnimateIndex(), 3);
    // Ten frames of 0.05 s are 0.5 s, longer than the 0.4 s of a single play.
    frames(10, 0.05f);
    EXPECT_TRUE(pPlayer->isCurrentAnimationDone());
    // An unknown name keeps the current index; unlike an unknown index it is not remembered.
    pPlayer->setAnimateIndexByName("nothing");
    EXPECT_EQ(pPlayer->getAnimateIndex(), 3);
    // Selecting by index does follow the loop setting. Animation 1 lasts 0.2 s, so the 1 s stepped
    // below is several rounds.
    pPlayer->setAnimateIndex(1);  // looping: never done
    frames(20, 0.05f);
    EXPECT_FALSE(pPlayer->isCurrentAnimationDone());
}

TEST_F(AnimatePlayerTest, ActionsForTheOwnerChangeTheDelayForGood) {
    // Only animations 5 ("attack_right") and 8 ("hurt_left").
    const std::string strPath = setOf({"attack_right", "hurt_left"}, "two");
    TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create(strPath);
    m_pScene->addChild(pPlayer);
    // Index 3 is empty in this set, and the action is built from animation 5 instead. The delay
    // passed is written into the player's own animation, so it stays after the action has ended.
    engine::Action* pAction = pPlayer->createRepeatTimesAction(3, 2, 0.2f);
    ASSERT_NE(pAction, nullptr);
    EXPECT_FLOAT_EQ(pPlayer->getAnimation(5)->getDelayPerUnit(), 0.2f);
    // Animation 5 is one frame of 1 unit: twice at 0.2 s lasts 0.4 s.
    EXPECT_FLOAT_EQ(static_cast<engine::FiniteTimeAction*>(pAction)->getDuration(), 0.4f);
    pPlayer->runAction(pAction);
    // The player drops its action when it finishes, and isDone is still asked after that, so the
    // test holds it until the release below.
    pAction->retain();
    // 0.35 s is short of the 0.4 s; the next two frames bring it to 0.45 s.
    frames(7, 0.05f);
    EXPECT_FALSE(pAction->isDone());
    frames(2, 0.05f);
    EXPECT_TRUE(pAction->isDone());
    EXPECT_EQ(shownFrame(pPlayer), 0);
    EXPECT_EQ(pPlayer->getAnimationStatus(), -1);  // not the sprite's current action
    pAction->release();

    // Repeating by name ends with 0.075 s per unit and not with the 0.5 passed. The call by index
    // further down keeps its 0.25.
    ASSERT_NE(pPlayer->createRepeatForverAction("hurt_left", 0.5f), nullptr);
    EXPECT_FLOAT_EQ(pPlayer->getAnimation(8)->getDelayPerUnit(), 0.075f);
    ASSERT_NE(pPlayer->createRepeatTimesAction("hurt_left", 1, 0.3f), nullptr);
    EXPECT_FLOAT_EQ(pPlayer->getAnimation(8)->getDelayPerUnit(), 0.3f);
    ASSERT_NE(pPlayer->createRepeatForverAction(8, 0.25f), nullptr);
    EXPECT_FLOAT_EQ(pPlayer->getAnimation(8)->getDelayPerUnit(), 0.25f);
    // A name that the set lacks gives null. There is no falling back to another animation as there
    // is for an index.
    EXPECT_EQ(pPlayer->createRepeatTimesAction("stand_left", 1, 0.3f), nullptr);

    // A player built without a set has no animation to fall back on, so these calls give null by
    // index and by name.
    TOVRA::AnimatePlayer* pEmpty = TOVRA::AnimatePlayer::create();
    EXPECT_EQ(pEmpty->createRepeatTimesAction(0, 1, 0.1f), nullptr);
    EXPECT_EQ(pEmpty->createRepeatForverAction(0, 0.1f), nullptr);
    EXPECT_EQ(pEmpty->createRepeatForverAction("hurt_left", 0.1f), nullptr);
}

TEST_F(AnimatePlayerTest, DelayFrameUnitsStretchTheFifthAndSeventhFrames) {
    sptAni::AnimationSet tSet;
    // The frames stay empty because only their timing is tested.
    tSet.description.frames.resize(7);
    sptAni::Animation tLong{"stand_left", {}};
    for (int f = 0; f < 7; ++f) tLong.entries.push_back(sptAni::Entry{f, 1});
    tSet.description.animations = {tLong, sptAni::Animation{"stand_right", {{0, 1}, {1, 1}}}};
    const std::string strPath = sptAni::writeSet(m_tFolder.path(), "seven", tSet);
    TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create(strPath);
    m_pScene->addChild(pPlayer);
    // setDelayFrameUnits works on the selected animation, so each one is selected first. This one
    // has two frames and keeps its 0.1 s.
    pPlayer->setAnimateIndexOnly(1);
    pPlayer->setDelayFrameUnits();  // fewer than seven frames: nothing
    EXPECT_FLOAT_EQ(pPlayer->getAnimation(1)->getDelayPerUnit(), 0.1f);
    pPlayer->setAnimateIndexOnly(0);
    pPlayer->setDelayFrameUnits();
    qorSptAnimation* pAnimation = pPlayer->getAnimation(0);
    // Frames 4 and 6 counted from zero are the fifth and the seventh. They grow from 1 unit to 5
    // while the others stay at 1, so the animation has 5 + 10 = 15 units, 1.125 s at 0.075 s each.
    EXPECT_FLOAT_EQ(pAnimation->getFrames()[4]->getDelayUnits(), 5);
    EXPECT_FLOAT_EQ(pAnimation->getFrames()[6]->getDelayUnits(), 5);
    EXPECT_FLOAT_EQ(pAnimation->getFrames()[5]->getDelayUnits(), 1);
    EXPECT_FLOAT_EQ(pAnimation->getDelayPerUnit(), 0.075f);
    EXPECT_FALSE(pPlayer->isCurrentAnimationDone());  // playing again
}

TEST_F(AnimatePlayerTest, CartoonsAndFailedBuildsLeaveAnEmptyPlayerAndSpendNoId) {
    // Index 3 and the loop flag are kept although there is nothing to play. The 10 and 20 do not
    // show up in the position, which stays at the origin.
    TOVRA::AnimatePlayer* pCartoon = TOVRA::AnimatePlayer::playCartoon("", 3, 10, 20, true);
    ASSERT_NE(pCartoon, nullptr);
    EXPECT_FALSE(pCartoon->getAniReady());
    EXPECT_EQ(pCartoon->getAnimation(0), nullptr);
    EXPECT_EQ(pCartoon->getAnimateIndex(), 3);
    EXPECT_EQ(pCartoon->getLoop(), 1);
    EXPECT_EQ(pCartoon->getPath(), "sword");
    EXPECT_EQ(pCartoon->getPosition(), engine::Point(0, 0));
    // Animation 0, the usual fallback, is missing too, so nothing starts and the status is -1.
    pCartoon->setAnimateIndex(3);
    EXPECT_EQ(pCartoon->getAnimationStatus(), -1);
    EXPECT_EQ(pCartoon->getOutRect().size.height, 0);

    const std::string strPath = setOf({"stand_left"}, "one");
    TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create(strPath);
    unsigned int uId = 0;
    ASSERT_TRUE(qorSptAniPool::sharedQorSptAniPool()->getIwcoKey(strPath, uId));
    // The fixture begins with a fresh pool, so id 1 shows that the cartoon above took none.
    EXPECT_EQ(uId, 1u);
    EXPECT_TRUE(pPlayer->getAniReady());

    // The older drawing interface keeps its values and does nothing else.
    pPlayer->init(SmartPointer<TOVRA::IdgAnimate>(new TOVRA::IdgAnimate()), 5, 1, 2);
    EXPECT_TRUE(bool(pPlayer->getAnimate()));
    EXPECT_EQ(pPlayer->getAnimateIndex(), 5);
    EXPECT_EQ(pPlayer->getFrameIndex(), -1);
    pPlayer->setFrameIndex(4);
    EXPECT_EQ(pPlayer->getFrameIndex(), 4);
    // Gives -1 although the frame index was just set to 4: it does not step through frames.
    EXPECT_EQ(pPlayer->nextFrame(), -1);
    EXPECT_EQ(pPlayer->getWidth(), 0);
    EXPECT_EQ(pPlayer->getRGB().length(), -1);
    // Undoes setFrameIndex: the frame index goes from 4 back to -1.
    pPlayer->reset();
    EXPECT_EQ(pPlayer->getFrameIndex(), -1);
    pPlayer->setGroupID(12);
    pPlayer->setIsToolIndex(true);
    EXPECT_EQ(pPlayer->getGroupID(), 12);
    EXPECT_TRUE(pPlayer->getIsToolIndex());
}

}  // namespace
