// The animation pool: description ids and frame keys, shared equip
// descriptions and placeholders, part uses that follow built animations, and
// the measuring of frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/sprite/AnimationFrame.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/SptAniFixture.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniTexture2D.h"
#include "qor/sptMap/qorSptAniWCO.h"
#include "qor/sptMap/qorSptAnimation.h"

namespace {

using sptanitest::SptAniTest;
using Selection = qorSptAniPool::EquipSelection;

// A placeholder texture's name is the packed frame key, so this reads back which description,
// frame and equip choice an entry stands for. uFrame isn't range checked: callers need a non-null
// animation with more than uFrame frames.
uint32_t keyOf(qorSptAnimation* pAnimation, size_t uFrame) {
    return pAnimation->getFrames()[uFrame]->getSpriteFrame()->getTexture()->getName();
}

TEST_F(SptAniTest, FirstDescriptionAndEquipKeyMakeTheFirstFrameKey) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    const std::string strPath = writeFixture();
    qorSptAniIWCO* pIwco = pPool->loadIWCO(strPath);
    ASSERT_NE(pIwco, nullptr);
    EXPECT_EQ(pPool->loadIWCO(strPath), pIwco);  // kept by path
    unsigned int uId = 0;
    ASSERT_TRUE(pPool->getIwcoKey(strPath, uId));
    // Ids are handed out from 1, and the second load above returned the kept description without
    // taking another.
    EXPECT_EQ(uId, 1u);

    qorSptAnimation* pDance = pPool->animation(strPath, "dance", Selection(), true);
    ASSERT_NE(pDance, nullptr);
    ASSERT_EQ(pDance->getFrames().size(), 3u);
    // A frame key packs three numbers: the description id from bit 24 up, the frame index in bits
    // 12 to 23 and the equip key in the low 12 bits. Id 1, frame 0, equips 1 gives 0x01000001, and
    // the next entry, on frame 1, gives 0x01001001.
    EXPECT_EQ(keyOf(pDance, 0), (1u << 24) | 1u);
    EXPECT_EQ(keyOf(pDance, 1), (1u << 24) | (1u << 12) | 1u);
    EXPECT_FLOAT_EQ(pDance->getDelayPerUnit(), 0.075f);
    EXPECT_EQ(pDance->getLoops(), 1u);
    EXPECT_EQ(pDance->getIwcoId(), 1u);
    EXPECT_EQ(pDance->getAniName(), "dance");
    // Three entries, one key: equal equip choices are listed once, not once per frame.
    EXPECT_EQ(pDance->getUsedEquipKeys(), std::vector<unsigned int>{1});
    EXPECT_TRUE(pDance->getFrames()[0]->getSpriteFrame()->getTexture()->hasPremultipliedAlpha());

    // The default equips: body "armour", weapon "sword".
    engine::Dictionary* pEquips = pPool->getEquipDes(1);
    ASSERT_NE(pEquips, nullptr);
    EXPECT_EQ(static_cast<engine::String*>(pEquips->objectForKey("body"))->getString(), "armour");
    EXPECT_EQ(static_cast<engine::String*>(pEquips->objectForKey("weapon"))->getString(), "sword");

    // A selection naming the axe is a second key; the same selection again shares it, also
    // spelled out in full; groups the frame lacks are dropped.
    qorSptAnimation* pAxe = pPool->animation(strPath, "dance", Selection{{"weapon", "axe"}}, true);
    qorSptAnimation* pAxeAgain = pPool->animation(
        strPath, "move_right", Selection{{"body", "armour"}, {"weapon", "axe"}, {"hat", "x"}}, true);
    ASSERT_NE(pAxe, nullptr);
    ASSERT_NE(pAxeAgain, nullptr);
    // Key 1 went to the default equips above, so the first differing choice gets 2.
    EXPECT_EQ(pPool->frameKeyEquipKey(keyOf(pAxe, 0)), 2u);
    EXPECT_EQ(pPool->frameKeyEquipKey(keyOf(pAxeAgain, 0)), 2u);
    // The index in the key is the frame's place in the description, not in the animation: the
    // first entry of "move_right" shows frame 1.
    EXPECT_EQ(pPool->frameKeyFrameIndex(keyOf(pAxeAgain, 0)), 1);

    // An unknown animation name and a path that can't be loaded both give null rather than an
    // empty animation.
    EXPECT_EQ(pPool->animation(strPath, "nothing", Selection(), true), nullptr);
    EXPECT_EQ(pPool->animation(m_tFolder.path() + "never.ani", "dance", Selection(), true), nullptr);
}

TEST_F(SptAniTest, OneAnimationBuiltTwiceSharesPlaceholdersAndHoldsPartsUntilBothGo) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    const std::string strPath = writeFixture();
    qorSptAniIWCO* pIwco = pPool->loadIWCO(strPath);
    ASSERT_NE(pIwco, nullptr);
    qorSptAnimation* pFirst = pPool->animation(strPath, "dance", Selection(), true);
    qorSptAnimation* pSecond = pPool->animation(strPath, "dance", Selection(), true);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    // The pool's results are autoreleased. Without these retains the drain below would destroy
    // both animations; with them, each later release is the last one and gives the part uses back
    // at once.
    pFirst->retain();
    pSecond->retain();
    engine::PoolManager::drainMainPool();
    EXPECT_NE(pFirst, pSecond);
    // The two animations are separate objects, but equal keys resolve to one placeholder texture.
    // The same holds inside one animation, whose entries 0 and 2 show the same frame.
    EXPECT_EQ(pFirst->getFrames()[0]->getSpriteFrame()->getTexture(),
              pSecond->getFrames()[0]->getSpriteFrame()->getTexture());
    EXPECT_EQ(pFirst->getFrames()[0]->getSpriteFrame()->getTexture(),
              pFirst->getFrames()[2]->getSpriteFrame()->getTexture());

    qorSptAniWCO* pBody = pIwco->getParts()[0];
    qorSptAniWCO* pWeapon = pIwco->getParts()[1];
    // One use of each part per animation, whatever its entries and tiles.
    EXPECT_EQ(pBody->getUseCount(), 2u);
    EXPECT_EQ(pWeapon->getUseCount(), 2u);
    std::vector<qorSptAniWCO*> vUsed = pFirst->getUsedParts();
    // Both lists hold pointers and the order of use isn't part of the check, so they are sorted
    // before comparing.
    std::sort(vUsed.begin(), vUsed.end());
    std::vector<qorSptAniWCO*> vBoth{pBody, pWeapon};
    std::sort(vBoth.begin(), vBoth.end());
    EXPECT_EQ(vUsed, vBoth);
    // Fetched while the part is loaded, because the check after the unload needs the pointer. The
    // texture cache still holds the texture then, so the pointer stays valid until the final
    // removeUnusedTextures.
    engine::Texture* pWeaponTexture = pWeapon->getTextures()[0];
    ASSERT_NE(pWeaponTexture, nullptr);

    engine::Textures& tCache = engine::Textures::getInstance();
    const int nCached = tCache.count();
    pFirst->release();
    // The second animation still uses both parts, so their textures have a holder besides the
    // cache and the purge takes nothing.
    tCache.removeUnusedTextures();
    EXPECT_EQ(tCache.count(), nCached);
    EXPECT_EQ(pWeapon->getUseCount(), 1u);
    EXPECT_TRUE(pWeapon->isLoaded());
    pSecond->release();
    // The last use is gone, so the part unloads at once, without a drain or a purge.
    EXPECT_FALSE(pWeapon->isLoaded());
    EXPECT_FALSE(pBody->isLoaded());
    // Unloading drops the part's own reference but leaves the texture cached. The single reference
    // left is the cache's, and the next purge frees one texture for each of the two parts.
    EXPECT_TRUE(pWeaponTexture->isSingleReference());
    tCache.removeUnusedTextures();
    EXPECT_EQ(tCache.count(), nCached - 2);
}

TEST_F(SptAniTest, FailedLoadsSpendNoIdAndIdsNeverWrap) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    // This load fails before the first good one. The good one must still get id 1, or missing
    // files would use up the small range of ids.
    EXPECT_EQ(pPool->loadIWCO(m_tFolder.path() + "missing.ani"), nullptr);
    const std::string strPath = writeFixture();
    ASSERT_NE(pPool->loadIWCO(strPath), nullptr);
    unsigned int uId = 0;
    ASSERT_TRUE(pPool->getIwcoKey(strPath, uId));
    EXPECT_EQ(uId, 1u);

    // One small description under 255 paths, then one more.
    sptAni::Description tSmall;
    tSmall.frames.resize(1);
    tSmall.animations = {sptAni::Animation{"a", {{0, 1}}}};
    std::set<uint32_t> vKeys;
    // i is also the id each load should get, as the fixture took 1. The id has eight bits in the
    // frame key, so 255 is the last that fits; 256 shifted by 24 would fall out of a 32-bit key
    // and leave id 0.
    for (int i = 2; i <= 256; ++i) {
        const std::string strSmall = m_tFolder.path() + "small" + std::to_string(i) + ".ani";
        ASSERT_TRUE(sptAni::writeBytes(strSmall, sptAni::encodeDescription(tSmall)));
        qorSptAniIWCO* pLoaded = pPool->loadIWCO(strSmall);
        if (i <= 255) {
            ASSERT_NE(pLoaded, nullptr) << i;
            qorSptAnimation* pAnimation = pPool->animation(strSmall, "a", Selection(), true);
            ASSERT_NE(pAnimation, nullptr);
            // Every description shows its frame 0 with its first equips, so the keys can differ in
            // the id alone. A failed insert means two descriptions share a key.
            EXPECT_TRUE(vKeys.insert(keyOf(pAnimation, 0)).second) << i;
        } else {
            // With no id left the load is refused and the path is not registered, so no earlier
            // description's keys are reused.
            EXPECT_EQ(pLoaded, nullptr);
            EXPECT_FALSE(pPool->getIwcoKey(strSmall, uId));
        }
    }
    // Already loaded descriptions are still found.
    EXPECT_NE(pPool->loadIWCO(strPath), nullptr);
    // Unloading reports whether the path was loaded: true the first time, false once it is gone.
    EXPECT_TRUE(pPool->unLoadIWCO(strPath));
    EXPECT_FALSE(pPool->unLoadIWCO(strPath));
    EXPECT_EQ(pPool->getIwcoByName(strPath), nullptr);
}

TEST_F(SptAniTest, EquipKeysNeverWrap) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    qorSptAniIWCO_frame tFrame;
    // The equip key has twelve bits, so 4095 is the largest. Keys are given in order from 1, which
    // lets i double as the expected key. The frame has no groups, yet with false as the last
    // argument each selection still counts as a new one.
    for (int i = 1; i <= 4095; ++i) {
        ASSERT_EQ(pPool->getFrameEuipDesKey(&tFrame, Selection{{"g", std::to_string(i)}}, false),
                  unsigned(i));
    }
    // 0 means no key could be given. Had the count run on, 4096 would spill into the frame index
    // bits and name another frame.
    EXPECT_EQ(pPool->getFrameEuipDesKey(&tFrame, Selection{{"g", "new"}}, false), 0u);
    EXPECT_EQ(pPool->getFrameEuipDesKey(&tFrame, Selection{{"g", "17"}}, false), 17u);  // still shared
}

TEST_F(SptAniTest, EntriesOutsideTheFramesAreSkipped) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    sptAni::AnimationSet tSet = sptanitest::fixtureSet();
    // Entries are frame index and delay units. Frames 0 and 1 exist, so -1, 2 (one past the end)
    // and 5000 (too big for twelve bits as well) are dropped, leaving {1, 2} and {0, 3} in their
    // order.
    tSet.description.animations = {sptAni::Animation{"odd", {{-1, 1}, {1, 2}, {2, 1}, {5000, 1}, {0, 3}}}};
    const std::string strPath = sptAni::writeSet(m_tFolder.path(), "odd", tSet);
    qorSptAniIWCO* pIwco = pPool->loadIWCO(strPath);
    ASSERT_NE(pIwco, nullptr);
    qorSptAnimation* pOdd = pPool->animation(strPath, "odd", Selection(), true);
    ASSERT_NE(pOdd, nullptr);
    ASSERT_EQ(pOdd->getFrames().size(), 2u);
    EXPECT_EQ(pPool->frameKeyFrameIndex(keyOf(pOdd, 0)), 1);
    // The delay stays with its own entry: the second survivor is {0, 3}, so skipped entries don't
    // shift the delays.
    EXPECT_FLOAT_EQ(pOdd->getFrames()[1]->getDelayUnits(), 3);
    EXPECT_EQ(pIwco->getParts()[1]->getUseCount(), 1u);
}

TEST_F(SptAniTest, AnAnimationGivesBackOnlyThePartUsesItTook) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    const std::string strPath = writeFixture();
    const std::string strWeapon = m_tFolder.path() + "sets/fig/weapon.anid";
    std::string strWeaponBytes;
    {
        // The inner scope closes the stream before the file is removed, as some platforms refuse
        // to delete an open file.
        std::ifstream tIn(strWeapon, std::ios::binary);
        strWeaponBytes.assign(std::istreambuf_iterator<char>(tIn), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(strWeaponBytes.empty());
    ASSERT_EQ(std::remove(strWeapon.c_str()), 0);
    // The description loads although one part's file is gone; parts are loaded when an animation
    // is built.
    qorSptAniIWCO* pIwco = pPool->loadIWCO(strPath);
    ASSERT_NE(pIwco, nullptr);
    qorSptAniWCO* pBody = pIwco->getParts()[0];
    qorSptAniWCO* pWeapon = pIwco->getParts()[1];

    // The weapon's part has not arrived: the first animation holds no use of it.
    qorSptAnimation* pEarly = pPool->animation(strPath, "dance", Selection(), true);
    ASSERT_NE(pEarly, nullptr);
    pEarly->retain();
    EXPECT_FALSE(pWeapon->isLoaded());
    EXPECT_EQ(pEarly->getUsedParts(), std::vector<qorSptAniWCO*>{pBody});
    // It arrives; a second animation loads it.
    ASSERT_TRUE(sptAni::writeBytes(strWeapon,
                                   std::vector<unsigned char>(strWeaponBytes.begin(), strWeaponBytes.end())));
    // Building again retries the part that failed before, so a part that turns up late needs no
    // reload of the description.
    qorSptAnimation* pLate = pPool->animation(strPath, "dance", Selection(), true);
    ASSERT_NE(pLate, nullptr);
    pLate->retain();
    engine::PoolManager::drainMainPool();
    // Only the second animation counts here. The first isn't given a use of the weapon after the
    // fact, though its description names that part.
    EXPECT_EQ(pWeapon->getUseCount(), 1u);
    EXPECT_EQ(pBody->getUseCount(), 2u);

    // The first goes: the second still draws its weapon.
    pEarly->release();
    EXPECT_TRUE(pWeapon->isLoaded());
    EXPECT_EQ(pWeapon->getUseCount(), 1u);
    EXPECT_FLOAT_EQ(pPool->getFrameRect(keyOf(pLate, 0)).size.height, 60);  // the sword reaches above
    pLate->release();
    EXPECT_FALSE(pWeapon->isLoaded());
    EXPECT_FALSE(pBody->isLoaded());
}

TEST_F(SptAniTest, FramesMeasureToTheUnionAndTheForkOffset) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    sptAni::AnimationSet tSet;
    tSet.parts = {sptAni::SetPart{"p", {{60, 100}, {60, 80}}, false}};
    tSet.description.frames.resize(3);
    // (-30, 0, 60, 100) and (-40, 10, 60, 80) in animation coordinates, y upward.
    tSet.description.frames[0].groups = {
        sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 0, -30, -100}}}}}};
    // A tile names its part, its chunk and an offset with y downward. Top edge -90 with a chunk 80
    // high spans 90 down to 10 once y points up, hence the origin (-40, 10).
    tSet.description.frames[1].groups = {
        sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 1, -40, -90}}}}}};
    // A chunk the part lacks and a part the description lacks: nothing to measure.
    tSet.description.frames[2].groups = {
        sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 7, 5, 5}, sptAni::Tile{3, 0, 5, 5}}}}}};
    tSet.description.animations = {sptAni::Animation{"both", {{0, 1}, {1, 1}}},
                                   sptAni::Animation{"none", {{2, 1}}}};
    const std::string strPath = sptAni::writeSet(m_tFolder.path(), "measure", tSet);
    ASSERT_NE(pPool->loadIWCO(strPath), nullptr);
    qorSptAnimation* pBoth = pPool->animation(strPath, "both", Selection(), true);
    ASSERT_NE(pBoth, nullptr);
    const engine::Rect tFirst = pPool->getFrameRect(keyOf(pBoth, 0));
    EXPECT_FLOAT_EQ(tFirst.origin.x, -30);
    EXPECT_FLOAT_EQ(tFirst.origin.y, 0);
    EXPECT_FLOAT_EQ(tFirst.size.width, 60);
    EXPECT_FLOAT_EQ(tFirst.size.height, 100);
    // Every frame carries the union's size, not its own 60 by 80: x runs from -40 to 30, which is
    // 70, and y from 0 to 100.
    const engine::Size& tUnion = pBoth->getFrames()[1]->getSpriteFrame()->getOriginalSizeInPixels();
    EXPECT_FLOAT_EQ(tUnion.width, 70);
    EXPECT_FLOAT_EQ(tUnion.height, 100);
    // The fork offset is the union's lower left corner negated, so it tells where the animation's
    // origin lies inside the box: (-40, 0) gives (40, 0).
    EXPECT_FLOAT_EQ(pBoth->getForkOffset().x, 40);
    EXPECT_FLOAT_EQ(pBoth->getForkOffset().y, 0);

    qorSptAnimation* pNone = pPool->animation(strPath, "none", Selection(), true);
    ASSERT_NE(pNone, nullptr);
    const engine::Rect tEmpty = pPool->getFrameRect(keyOf(pNone, 0));
    EXPECT_EQ(tEmpty.size.width, 0);
    EXPECT_EQ(tEmpty.size.height, 0);
    EXPECT_EQ(tEmpty.origin.x, 0);
    EXPECT_FLOAT_EQ(pNone->getForkOffset().x, 0);
    // Keys that do not resolve.
    EXPECT_EQ(pPool->getFrameRect(qorSptAniPool::makeFrameKey(9, 0, 1)).size.width, 0);
    // Id 1 is loaded but has three frames, so this key fails at the frame, while id 9 above
    // already fails at the description.
    EXPECT_EQ(pPool->getFrameRect(qorSptAniPool::makeFrameKey(1, 40, 1)).size.width, 0);
}

TEST_F(SptAniTest, FrameOnUnloadedPartsMeasuresNothing) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    const std::string strPath = writeFixture();
    ASSERT_NE(pPool->loadIWCO(strPath), nullptr);
    qorSptAnimation* pDance = pPool->animation(strPath, "dance", Selection(), true);
    ASSERT_NE(pDance, nullptr);
    // The key is copied out because pDance is not retained and must not be touched after the
    // drain. The description stays loaded, so the key still resolves to a frame, just one whose
    // parts have no sizes.
    const uint32_t uKey = keyOf(pDance, 0);
    EXPECT_GT(pPool->getFrameRect(uKey).size.width, 0);
    engine::PoolManager::drainMainPool();  // the animation goes, and the parts with it
    const engine::Rect tRect = pPool->getFrameRect(uKey);
    EXPECT_EQ(tRect.origin.x, 0);
    EXPECT_EQ(tRect.origin.y, 0);
    EXPECT_EQ(tRect.size.width, 0);
    EXPECT_EQ(tRect.size.height, 0);
}

TEST_F(SptAniTest, PlaceholderPoolKeepsOnePerKey) {
    qorSptAniTexturePool* pTextures = qorSptAniTexturePool::sharedTexturePool();
    // The texture pool is shared by the whole process, so it is emptied first to make the counts
    // below exact.
    pTextures->removeAllTextures();
    // 0x81002003 is id 129, frame 2, equips 3. Its top bit is set, so a key passed through a
    // signed number on the way would be at risk here.
    qorSptAniTexture2D* pA = pTextures->applyTexture2D(0x81002003u);
    EXPECT_EQ(pA->getName(), 0x81002003u);
    EXPECT_EQ(pTextures->applyTexture2D(0x81002003u), pA);
    pA->retain();
    // Key 5 gets no retain. After the drain the pool is its one holder, so the purge drops it and
    // keeps the retained placeholder.
    pTextures->applyTexture2D(5);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(pTextures->count(), 2u);
    pTextures->removeUnusedTextures();
    EXPECT_EQ(pTextures->count(), 1u);
    pTextures->removeAllTextures();
    EXPECT_EQ(pTextures->count(), 0u);
    // removeAllTextures lets go of placeholders still in use without destroying them: the
    // reference left is the test's own, given back below.
    EXPECT_TRUE(pA->isSingleReference());
    pA->release();
}

}  // namespace
