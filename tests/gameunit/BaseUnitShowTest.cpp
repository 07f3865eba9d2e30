// How map units are shown: the name plate, emotes, the one-shot effect on the
// root layer, the placeholder figure, and the body fetched from the server.
#include <gtest/gtest.h>

#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "gameunit/UnitDownloadFixture.h"
#include "gameunit/UnitFixture.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/base/qorScale2Sprite.h"

namespace {

using TOVRA::BaseUnit;
using unittest::TestUnit;

// Counts the reports that an effect is over and hands each one on to the base class, so the unit
// still does its own work at the end and a second report for the same effect would show as 2.
class EffectUnit : public TestUnit {
  public:
    EffectUnit() : TestUnit(kNpc) {}
    void playEffDone() override {
        ++m_nDone;
        TestUnit::playEffDone();
    }
    int m_nDone = 0;
};

class BaseUnitShowTest : public unittest::UnitFixture {
  protected:
    // Finds the label by its type, so the order of the plate's children does not matter. The plate
    // itself must exist: callers check getNamePlate() for null first.
    static engine::TtfLabel* plateLabel(BaseUnit* pUnit) {
        for (engine::Node* pChild : pUnit->getNamePlate()->getChildren()) {
            if (auto* pLabel = dynamic_cast<engine::TtfLabel*>(pChild)) return pLabel;
        }
        return nullptr;
    }
    static qorScale2Sprite* plateBack(BaseUnit* pUnit) {
        for (engine::Node* pChild : pUnit->getNamePlate()->getChildren()) {
            if (auto* pBack = dynamic_cast<qorScale2Sprite*>(pChild)) return pBack;
        }
        return nullptr;
    }
    // Counts the Layer children of the unit as its plates, so another Layer put straight on the
    // unit would be counted too.
    static int platesOn(BaseUnit* pUnit) {
        int n = 0;
        for (engine::Node* pChild : pUnit->getChildren())
            n += dynamic_cast<engine::Layer*>(pChild) != nullptr;
        return n;
    }
};

TEST_F(BaseUnitShowTest, NamePlateLooks) {
    // Units are compared with the camp of this shared role: a unit of camp 1 is a friend in this
    // test, one of camp 2 is not.
    TOVRA::Role::shareRole()->m_cCamp = 1;
    struct Case {
        signed char kindFlags;
        signed char camp;
        const char* text;
        engine::Color3 colour;
        const char* image;
    };
    // The first row has the hostile flag and a foreign camp and still gets its level text and gold
    // colour, so kind flag 16 is decided before the side. The other two differ in camp alone: 1
    // equals the role's camp, 2 does not.
    const Case kCases[] = {
        {16, 2, "Lv.12 Mira", engine::Color3(255, 217, 64), "ui/n_gongyong/n_gongneng27.png"},
        {0, 1, "Mira", engine::Color3(0, 255, 255), "ui/n_gongyong/n_gongneng28.png"},
        {0, 2, "Mira", engine::Color3(255, 255, 255), "ui/n_gongyong/n_gongneng29.png"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.image);
        TestUnit* pUnit = unit(BaseUnit::kNpc);
        pUnit->m_cKindFlags = c.kindFlags;
        pUnit->m_cCamp = c.camp;
        pUnit->m_nFlags = 1;  // hostile: only the camp makes a friend
        pUnit->m_nLevel = 12;
        pUnit->m_strName = "Mira";
        pUnit->setIwcoFullPath("animate/sword/sword.ani");
        // The name, level, camp and flags are set before this call because it builds the plate
        // from them; the test has not called showName yet.
        pUnit->createAnimatePlayer();
        ASSERT_NE(pUnit->getNamePlate(), nullptr);
        engine::TtfLabel* pLabel = plateLabel(pUnit);
        qorScale2Sprite* pBack = plateBack(pUnit);
        ASSERT_NE(pLabel, nullptr);
        ASSERT_NE(pBack, nullptr);
        EXPECT_STREQ(pLabel->getString(), c.text);
        EXPECT_EQ(pLabel->getColor().r, c.colour.r);
        EXPECT_EQ(pLabel->getColor().g, c.colour.g);
        EXPECT_EQ(pLabel->getColor().b, c.colour.b);
        EXPECT_FLOAT_EQ(pLabel->getPosition().y, -2);
        // Compares texture pointers, which works because Textures hands back the texture it
        // already holds for a path.
        EXPECT_EQ(pBack->getBeginSprite()->getTexture(), engine::Textures::getInstance().addImage(c.image));
        EXPECT_FLOAT_EQ(pBack->getContentSize().width, pLabel->getContentSize().width + 32);
        EXPECT_FLOAT_EQ(pBack->getScaleY(), 1.2f);
        EXPECT_FLOAT_EQ(pBack->getPosition().y, -4);
        const float fOrigin = pUnit->getOutRect().origin.y;
        EXPECT_FLOAT_EQ(pUnit->getNamePlate()->getPosition().y, fOrigin - 16);
        // In battle the plate hangs 25 lower, 41 below the frame's origin instead of 16. The new
        // place is taken when showName runs again, and that second run must replace the old plate,
        // so the count stays 1.
        pUnit->setIsInBattle(true);
        pUnit->showName();
        EXPECT_FLOAT_EQ(pUnit->getNamePlate()->getPosition().y, fOrigin - 41);
        EXPECT_EQ(platesOn(pUnit), 1);
    }
    // The role outlives this test, so camp 1 must not stay behind for the tests that follow.
    TOVRA::Role::shareRole()->m_cCamp = 0;
}

// A figure comes with an empty name here. The two showName calls in a row check that the second
// does not stack another plate on the first.
TEST_F(BaseUnitShowTest, AnEmptyNameGivesNoPlateAndShowNameLaterGivesOne) {
    TestUnit* pUnit = figure();
    EXPECT_EQ(pUnit->getNamePlate(), nullptr);
    EXPECT_EQ(platesOn(pUnit), 0);
    pUnit->m_strName = "Bo";
    pUnit->showName();
    pUnit->showName();
    ASSERT_NE(pUnit->getNamePlate(), nullptr);
    EXPECT_EQ(pUnit->getNamePlate()->getParent(), pUnit);
    EXPECT_EQ(platesOn(pUnit), 1);
}

TEST_F(BaseUnitShowTest, EmotesQueueAndComeBack) {
    TestUnit* pUnit = figure();
    pUnit->createEmote("smile", 1, true);
    TOVRA::AnimatePlayer* pSmile = pUnit->getEmotePlayer();
    ASSERT_NE(pSmile, nullptr);
    EXPECT_EQ(pSmile->getParent(), pUnit);
    EXPECT_GT(pSmile->getZOrder(), pUnit->getBodyPlayer()->getZOrder());
    pUnit->createEmote("smile", 2, true);  // the same name replaces it
    EXPECT_EQ(pUnit->getEmoteQueue()->count(), 0u);
    // Fetched again because creating an emote of the same name replaces the player, so the earlier
    // pointer must not be used any more.
    pSmile = pUnit->getEmotePlayer();
    pUnit->createEmote("cry", 3, false);
    ASSERT_EQ(pUnit->getEmoteQueue()->count(), 1u);
    EXPECT_EQ(pUnit->getEmoteQueue()->objectAtIndex(0), pSmile);
    // A waiting emote is taken off the unit but stays the same object in the queue, which is what
    // lets clearEmote put this very player back.
    EXPECT_EQ(pSmile->getParent(), nullptr);
    EXPECT_EQ(pUnit->getEmotePlayer()->getEmoteName().getStlString(), "cry");
    pUnit->setEmotePosition("other", 5, 5);  // not the shown emote's name: nothing

    pUnit->clearEmote("cry");
    EXPECT_EQ(pUnit->getEmotePlayer(), pSmile);
    EXPECT_EQ(pSmile->getParent(), pUnit);
    EXPECT_EQ(pUnit->getEmoteQueue()->count(), 0u);

    // Showing "wave" sends "smile" back to the queue, so the next call clears an emote that waits
    // and has to leave the shown one alone.
    pUnit->createEmote("wave", 4, true);
    pUnit->clearEmote("smile");  // queued under another name: dropped from the queue
    EXPECT_EQ(pUnit->getEmoteQueue()->count(), 0u);
    EXPECT_EQ(pUnit->getEmotePlayer()->getEmoteName().getStlString(), "wave");
    pUnit->createEmote("nod", 5, true);
    // Without a name both places are emptied: "nod" is on show and "wave" is waiting at this
    // point.
    pUnit->clearEmote();
    EXPECT_EQ(pUnit->getEmotePlayer(), nullptr);
    EXPECT_EQ(pUnit->getEmoteQueue()->count(), 0u);
}

TEST_F(BaseUnitShowTest, TheEffectPlaysOnceOverEveryScreen) {
    // Made with new and not handed to a pool, so the test holds the one reference and must release
    // it at the end.
    auto* pUnit = new EffectUnit();
    pUnit->playEff_upGrade();
    TOVRA::AnimatePlayer* pEffect = pUnit->getEffectPlayer();
    ASSERT_NE(pEffect, nullptr);
    // The effect hangs on the root layer at a fixed point, not on the unit, which is in no scene
    // here. The unit therefore has to take it off the root itself when it ends.
    EXPECT_EQ(pEffect->getParent(), root());
    EXPECT_EQ(pEffect->getZOrder(), BaseUnit::kEffectZOrder);
    EXPECT_FLOAT_EQ(pEffect->getPosition().x, 480);
    EXPECT_FLOAT_EQ(pEffect->getPosition().y, 370);
    pUnit->playEff("animate/sword/sword.ani");  // still playing: nothing
    EXPECT_EQ(pUnit->getEffectPlayer(), pEffect);
    frames(28, 0.02f);  // 0.56 s: eight frames at 0.075 s not yet over
    EXPECT_EQ(pUnit->getEffectPlayer(), pEffect);
    EXPECT_EQ(pUnit->m_nDone, 0);
    // Now 32 frames make 0.64 s, past the 0.6 s that eight frames of 0.075 s last, so the end
    // falls within these four frames.
    frames(4, 0.02f);
    EXPECT_EQ(pUnit->getEffectPlayer(), nullptr);
    EXPECT_EQ(pUnit->m_nDone, 1);
    // Clearing the unit's pointer is not enough: the player must have left the root as well, or
    // finished effects would pile up there.
    for (engine::Node* pChild : root()->getChildren())
        EXPECT_EQ(dynamic_cast<TOVRA::AnimatePlayer*>(pChild), nullptr);
    pUnit->playEff("animate/none/none.ani");  // a missing file plays nothing
    EXPECT_EQ(pUnit->getEffectPlayer(), nullptr);
    pUnit->playEff_upGrade();  // over: a new one can start
    EXPECT_NE(pUnit->getEffectPlayer(), nullptr);
    pUnit->removeEff();
    // Drains the pool first so that references waiting there do not count. What is left is the
    // test's own, so an effect stopped halfway does not keep its unit alive.
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(pUnit->retainCount(), 1u);
    pUnit->release();
}

TEST_F(BaseUnitShowTest, PlaceholderFigureAndHeights) {
    TestUnit* pUnit = unit(BaseUnit::kNpc);
    // Without a body there is no frame to measure, and the height is 0 rather than a fault.
    EXPECT_EQ(pUnit->getBriefHeight(), 0);
    EXPECT_EQ(pUnit->addTmpMan(), 150 - 22);
    engine::Node* pMan = pUnit->getChildByTag(BaseUnit::kTagTmpMan);
    ASSERT_NE(pMan, nullptr);
    // Anchors are fractions of the node's size: 22 of 60 across and 26 of 150 in height.
    EXPECT_FLOAT_EQ(pMan->getAnchorPoint().x, 22.0f / 60);
    EXPECT_FLOAT_EQ(pMan->getAnchorPoint().y, 26.0f / 150);
    pUnit->removeTmpMan();
    EXPECT_EQ(pUnit->getChildByTag(BaseUnit::kTagTmpMan), nullptr);

    TestUnit* pFigure = figure(BaseUnit::kNpc);
    const engine::Rect tOut = pFigure->getOutRect();
    ASSERT_GT(tOut.size.height, 0);
    // Only the height is scaled, not the origin, and the sum is cut to a whole number once at the
    // end. An origin of -10.5, a height of 100 and a scale of 1.5 would give 171.5, so 171.
    const int nBrief = int(tOut.origin.y + tOut.size.height * pFigure->getBodyPlayer()->getScaleY() + 32);
    EXPECT_EQ(pFigure->getBriefHeight(), nBrief);
    EXPECT_EQ(pFigure->getTaskStateHeight(), nBrief);
}

TEST_F(BaseUnitShowTest, PlayersInSlotsAndRideEffects) {
    TestUnit* pUnit = figure();
    // The slot is passed by reference: createPlayer puts the new player into the unit's own field,
    // which the getters then return.
    pUnit->createPlayer("animate/sword/sword.ani", pUnit->m_pRideBackPlayer);
    pUnit->createPlayer("missing.ccbi", pUnit->m_pRideFrontPlayer);  // an empty player stays in the slot
    ASSERT_NE(pUnit->getRideBackPlayer(), nullptr);
    ASSERT_NE(pUnit->getRideFrontPlayer(), nullptr);
    EXPECT_EQ(pUnit->getRideFrontPlayer()->getChildrenCount(), 0u);
    EXPECT_EQ(pUnit->getRideBackPlayer()->getParent(), pUnit);
    // Kinds 0 to 4 take a pair of animations, 2 x kind behind and 2 x kind + 1 in front, so kind 2
    // gives 4 and 5. Kinds outside that range give -1 for both. The front player is empty here and
    // still keeps the index.
    const struct {
        int kind, back, front;
    } kCases[] = {{0, 0, 1}, {2, 4, 5}, {4, 8, 9}, {5, -1, -1}, {-1, -1, -1}};
    for (const auto& c : kCases) {
        pUnit->setRideEffectAnimate(c.kind);
        EXPECT_EQ(pUnit->getRideBackPlayer()->getAnimateIndex(), c.back) << c.kind;
        EXPECT_EQ(pUnit->getRideFrontPlayer()->getAnimateIndex(), c.front) << c.kind;
    }
    TOVRA::AnimatePlayer* pOld = pUnit->getRideBackPlayer();
    // Held by the test so that the replaced player can still be looked at. After the drain a count
    // of 1 shows that neither the slot nor the pool refers to it.
    pOld->retain();
    pUnit->createPlayer("animate/sword/sword.ani", pUnit->m_pRideBackPlayer);
    EXPECT_EQ(pOld->getParent(), nullptr);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(pOld->retainCount(), 1u);
    pOld->release();
    pUnit->safeDeleteAnimatePlayer(pUnit->m_pRideBackPlayer);
    EXPECT_EQ(pUnit->getRideBackPlayer(), nullptr);
    pUnit->safeDeleteAnimatePlayer(pUnit->m_pRideBackPlayer);  // an empty slot: nothing

    pUnit->setAniScaleClass(-1);  // 150 pixels high
    pUnit->adjustAniScale();
    EXPECT_NEAR(pUnit->getOutRect().size.height, 150, 1);
}

class BaseUnitDownloadTest : public unittest::UnitDownloadFixture {};

TEST_F(BaseUnitDownloadTest, TheBodyIsAddedAtOnceAndBuiltWhenTheFileIsThere) {
    // The set lists "win_right" first, so tool index 0 is animation 11.
    sptAni::AnimationSet tSet = sptAni::roleFigure(40);
    // The braced list copies both animations before the assignment replaces the old contents, so
    // reading from the list being overwritten is fine.
    tSet.description.animations = {tSet.description.animations[11], tSet.description.animations[0]};
    const std::string strPath = serveFigure(31, tSet);

    auto* pTarget = new unittest::NotifyCounter();
    auto* pUnit = new TestUnit(BaseUnit::kNpc);
    m_pScene->addChild(pUnit);
    pUnit->setIwcoFullPath(strPath);
    pUnit->createAnimatePlayer_byDonwloadRes(pTarget,
                                             sptanicallfunc_selector(&unittest::NotifyCounter::onReady));
    TOVRA::AnimatePlayer* pBody = pUnit->getBodyPlayer();
    ASSERT_NE(pBody, nullptr);
    EXPECT_EQ(pBody->getParent(), pUnit);
    // The body is on the unit from the start but has nothing to play yet, so code that runs before
    // the file arrives must expect a player that is not ready.
    EXPECT_FALSE(pBody->getAniReady());
    EXPECT_EQ(pUnit->getNotifyTarget(), pTarget);
    // Set while the file is still on its way: the player has to remember tool index 0 and turn it
    // into animation 11 once the set is known.
    pBody->setIsToolIndex(true);
    pBody->setAnimateIndexOnly(0);

    runUntil([&] { return pTarget->m_nCalls > 0; });
    EXPECT_EQ(pTarget->m_nCalls, 1);
    EXPECT_TRUE(pBody->getAniReady());
    // The flag goes off after the mapping. If it stayed on, 11 would be taken as a tool index
    // again, and this set lists just two animations.
    EXPECT_FALSE(pBody->getIsToolIndex());
    EXPECT_EQ(pBody->getAnimateIndex(), 11);  // mapped once
    EXPECT_EQ(pBody->getAnimationStatus(), 11);
    // The target is let go after the call, which brings its count back to 1 and keeps the later
    // frames from calling it again.
    EXPECT_EQ(pUnit->getNotifyTarget(), nullptr);
    EXPECT_EQ(pTarget->retainCount(), 1u);
    for (int i = 0; i < 5; ++i) sharedFrame();
    EXPECT_EQ(pTarget->m_nCalls, 1);

    pUnit->removeFromParentAndCleanup(true);
    EXPECT_EQ(pUnit->retainCount(), 1u);
    pUnit->release();
    pTarget->release();
}

TEST_F(BaseUnitDownloadTest, AUnitFreedBeforeItsFileArrivesHearsNothing) {
    const std::string strPath = serveFigure(32, sptAni::roleFigure(30));
    auto* pTarget = new unittest::NotifyCounter();
    auto* pUnit = new TestUnit(BaseUnit::kNpc);
    pUnit->setIwcoFullPath(strPath);
    pUnit->createAnimatePlayer_byDonwloadRes(pTarget,
                                             sptanicallfunc_selector(&unittest::NotifyCounter::onReady));
    pUnit->createAnimatePlayer_byDonwloadRes(pUnit, nullptr);  // a unit may be its own target
    // Puts the counter back as the target after the second request, so a call that came too late
    // would be counted.
    pUnit->setNotifyTarget(pTarget);
    pUnit->m_pNotifySelector = sptanicallfunc_selector(&unittest::NotifyCounter::onReady);
    sharedFrame();
    engine::PoolManager::drainMainPool();
    // The unit was just its own target; had it retained itself for that, the count would be 2 and
    // the release below would not free it.
    EXPECT_EQ(pUnit->retainCount(), 1u);  // the fetch does not hold the unit
    pUnit->release();
    EXPECT_EQ(pTarget->retainCount(), 1u);
    // Waits for the HTTP client in each round, so the answer has come in and had frames to be
    // handled before the zero is checked.
    for (int i = 0; i < 40; ++i) {
        sharedFrame();
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
    }
    EXPECT_EQ(pTarget->m_nCalls, 0);
    pTarget->release();
}

}  // namespace
