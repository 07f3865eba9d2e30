// The animation sprite: playing on engine frames, composing frames from
// tiles when drawing, the on-screen rectangle and the shaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/shader/Shaders.h"
#include "engine/texture/Texture.h"
#include "qor/sptMap/SptAniFixture.h"
#include "qor/sptMap/qorSptAniSprite.h"
#include "qor/sptMap/qorSptAnimation.h"

namespace {

using sptanitest::SptAniSceneTest;
using Selection = qorSptAniPool::EquipSelection;

// Records the calls it gets.
class Listener : public engine::Object {
  public:
    // A count rather than a flag, so a callback fired once per loop would show as 2 where 1 is
    // expected.
    void onEnd() { ++m_nCalls; }
    int m_nCalls = 0;
};

// The sprite's texture is a placeholder named by its frame key, so the shown frame can be read
// from that name. -1 stands for a sprite with no texture yet.
int shownFrame(qorSptAniSprite* pSprite) {
    return pSprite->getTexture() != nullptr
               ? qorSptAniPool::frameKeyFrameIndex(pSprite->getTexture()->getName())
               : -1;
}

class qorSptAniSpriteTest : public SptAniSceneTest {
  protected:
    // Three frames; "walk" shows them 2, 3 and 1 units (0.15 s, 0.375 s, 0.45 s at the pool's 0.075 s).
    qorSptAniSprite* walker() {
        sptAni::AnimationSet tSet;
        tSet.parts = {sptAni::SetPart{"p", {{10, 10}}, false}};
        tSet.description.frames.resize(3);
        for (int f = 0; f < 3; ++f) {
            // The three frames put the same 10 x 10 chunk at x -10, 0 and 10, so together they
            // span x -10..20 and y 0..10. The anchor check in a later test relies on this span.
            tSet.description.frames[size_t(f)].groups = {
                sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 0, f * 10 - 10, -10}}}}}};
        }
        // Each entry is a frame index and its units. The running sums 2, 5 and 6 times 0.075 s
        // give the switch times above.
        tSet.description.animations = {sptAni::Animation{"walk", {{0, 2}, {1, 3}, {2, 1}}}};
        const std::string strPath = sptAni::writeSet(m_tFolder.path(), "walk", tSet);
        qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
        EXPECT_NE(pPool->loadIWCO(strPath), nullptr);
        qorSptAniSprite* pSprite = qorSptAniSprite::create();
        // 3 is the number the animation is stored under in this sprite, unrelated to its three
        // frames. The tests select it by this number and use 4 as one that is missing.
        pSprite->addAnimationToDict(3, pPool->animation(strPath, "walk", Selection(), true));
        m_pScene->addChild(pSprite);
        return pSprite;
    }
};

TEST_F(qorSptAniSpriteTest, PlaysSwitchFramesAtTheirCumulativeTimes) {
    struct Case {
        const char* name;
        int times;  // 0: forever
        bool callback;
        bool reverse;
        std::vector<std::pair<int, int>> steps;  // after n frames of 25 ms: shown frame
        float endsAt;                            // seconds, 0 when never
    };
    // A step's time is its frame count times 0.025 s, taken modulo 0.45 s when looping. In
    // "twice", 19 frames are 0.475 s, which is 0.025 s into the second loop and so frame 0. In
    // "forever", 500 frames are 12.5 s: 27 whole loops take 12.15 s, and 0.35 s is left, inside
    // frame 1. Backwards the units run 1, 3, 2, so the switches come at 0.075 s and 0.3 s.
    const std::vector<Case> vCases = {
        {"once", 1, false, false, {{4, 0}, {8, 1}, {14, 1}, {16, 2}, {30, 2}}, 0.45f},
        {"twice", 2, false, false, {{16, 2}, {19, 0}, {25, 1}, {34, 2}, {60, 2}}, 0.9f},
        {"twice with a callback", 2, true, false, {{16, 2}, {19, 0}, {34, 2}, {60, 2}}, 0.9f},
        {"forever", 0, false, false, {{16, 2}, {19, 0}, {500, 1}}, 0},
        {"backwards with a callback", 1, true, true, {{1, 2}, {3, 1}, {11, 1}, {14, 0}, {30, 0}}, 0.45f},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.name);
        qorSptAniSprite* pSprite = walker();
        Listener* pListener = new Listener();  // released at the end of the case
        EXPECT_FALSE(pSprite->playOnce());     // nothing selected yet
        ASSERT_TRUE(pSprite->setAnimation(3));
        // Selecting an animation shows its first frame at once, before anything plays.
        EXPECT_EQ(shownFrame(pSprite), 0);
        bool bPlayed = false;
        if (c.reverse) {
            // Playing in reverse takes no repeat count, so its case has to say once.
            bPlayed = pSprite->playReverseWithCallBack(pListener, sptanicallfunc_selector(&Listener::onEnd));
        } else if (c.callback) {
            bPlayed = pSprite->playByTimesWithCallBack(c.times, pListener,
                                                       sptanicallfunc_selector(&Listener::onEnd));
        } else if (c.times == 0) {
            bPlayed = pSprite->playRepeat();
        } else {
            bPlayed = c.times == 1 ? pSprite->playOnce() : pSprite->playByTimes(c.times);
        }
        ASSERT_TRUE(bPlayed);
        int nDone = 0;
        for (const auto& tStep : c.steps) {
            while (nDone < tStep.first) {
                frames(1, 0.025f);
                ++nDone;
                // Done must not be reported early. The millisecond of slack keeps rounding at the
                // end itself out of the check: for 0.45 s, frame 17 (0.425 s) is still tested and
                // frame 18 is not.
                if (c.endsAt > 0 && nDone * 0.025f < c.endsAt - 0.001f) {
                    EXPECT_FALSE(pSprite->isCurrentAnimationDone());
                }
            }
            EXPECT_EQ(shownFrame(pSprite), tStep.second) << "after " << nDone << " frames";
        }
        // A finished animation stays on its last shown frame and reports done; one that repeats
        // forever must not report it even after 500 frames.
        EXPECT_EQ(pSprite->isCurrentAnimationDone(), c.endsAt > 0);
        // The callback comes once after the last loop, not after each loop, so playing twice still
        // counts 1.
        EXPECT_EQ(pListener->m_nCalls, c.callback ? 1 : 0);
        // The sprite leaves the scene before the listener's reference is given back, so the next
        // case starts with neither still at work.
        pSprite->removeFromParent();
        pListener->release();
    }
}

TEST_F(qorSptAniSpriteTest, SelectingAndDeletingTheCurrentAnimation) {
    qorSptAniSprite* pSprite = walker();
    // -1 means no animation is selected. Playing is refused in that state, and the failed
    // selection of 4 below leaves nothing selected either.
    EXPECT_EQ(pSprite->getAnimationStatus(), -1);
    EXPECT_FALSE(pSprite->playRepeat());
    EXPECT_FALSE(pSprite->setAnimation(4));
    EXPECT_EQ(pSprite->getMaxFrameNumWithAnimationName(3), 3);
    // A missing animation counts as having no frames instead of failing.
    EXPECT_EQ(pSprite->getMaxFrameNumWithAnimationName(4), 0);
    ASSERT_TRUE(pSprite->setAnimation(3));
    // The frames span x -10..20 and y 0..10: the origin lies a third across, at the bottom.
    EXPECT_FLOAT_EQ(pSprite->getAnchorPoint().x, 1.0f / 3);
    EXPECT_FLOAT_EQ(pSprite->getAnchorPoint().y, 0);
    // Frame numbers here count from 0: with three frames 2 is the last, and 3 is refused.
    ASSERT_TRUE(pSprite->setDisplayFrameWithAnimationName(3, 2));
    EXPECT_EQ(shownFrame(pSprite), 2);
    EXPECT_FALSE(pSprite->setDisplayFrameWithAnimationName(3, 3));
    EXPECT_TRUE(pSprite->setAnimation(3));  // already current: the shown frame stays
    EXPECT_EQ(shownFrame(pSprite), 2);

    ASSERT_TRUE(pSprite->playRepeat());
    frames(3, 0.025f);
    EXPECT_EQ(pSprite->numberOfRunningActions(), 1u);
    // Deleting the current animation has to stop its running action as well. Otherwise the action
    // would keep setting frames from an animation the sprite no longer has.
    pSprite->deleteAnimationFromDict(3);
    EXPECT_EQ(pSprite->getAnimationStatus(), -1);
    EXPECT_EQ(pSprite->numberOfRunningActions(), 0u);
    // With nothing selected the sprite counts as done, so code that waits for the end isn't left
    // waiting.
    EXPECT_TRUE(pSprite->isCurrentAnimationDone());
    frames(3, 0.025f);  // nothing runs on the deleted animation
    EXPECT_FALSE(pSprite->playOnce());
}

// Parts "a" (chunks 0 to 2, 10 x 10 each) and "b" (one 10 x 10 chunk), one frame
// whose equips are given.
class qorSptAniDrawTest : public SptAniSceneTest {
  protected:
    // Builds a sprite that shows one frame made of the given groups. It is neither retained nor
    // given a parent here, so a test that drains the autorelease pool has to hold it first.
    qorSptAniSprite* figure(const std::vector<sptAni::Group>& vGroups) {
        sptAni::AnimationSet tSet;
        tSet.parts = {sptAni::SetPart{"a", {{10, 10}, {10, 10}, {10, 10}}, false},
                      sptAni::SetPart{"b", {{10, 10}}, false}};
        tSet.description.frames.resize(1);
        tSet.description.frames[0].groups = vGroups;
        tSet.description.animations = {sptAni::Animation{"show", {{0, 1}}}};
        // The pool keeps descriptions by path. A fresh name for each call stops a later figure in
        // the same test from getting the earlier figure's description.
        const std::string strPath =
            sptAni::writeSet(m_tFolder.path(), "fig" + std::to_string(++m_nSets), tSet);
        qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
        EXPECT_NE(pPool->loadIWCO(strPath), nullptr);
        qorSptAniSprite* pSprite = qorSptAniSprite::create();
        pSprite->addAnimationToDict(0, pPool->animation(strPath, "show", Selection(), true));
        EXPECT_TRUE(pSprite->setAnimation(0));
        // setAnimation picks an anchor from the measured frames, so this has to come after it.
        // With the anchor at (0, 0), tile coordinates add straight onto the position: x 20 on a
        // sprite at 100 draws at 120.
        pSprite->setAnchorPoint(engine::Point(0, 0));
        return pSprite;
    }
    // Draws the sprite into a fresh frame; the tile draws of the log.
    std::vector<engine::DrawRecord> draw(qorSptAniSprite* pSprite) {
        // A fresh frame first, so the log holds this sprite's draws and nothing from an earlier
        // case.
        resetFrame(200, 200);
        pSprite->visit();
        const engine::DrawLog log = engine::Renderer::instance().drawLog();
        return std::vector<engine::DrawRecord>(log.begin(), log.end());
    }
    // Which chunk of part "a" a draw shows (by its texture coordinates), 9 for the one of part "b".
    static int chunkOf(const engine::DrawRecord& tRecord) {
        // Part "a" has three equal chunks side by side, each a third of the texture wide, starting
        // at 0, 1/3 and 2/3; times 3 and rounded, that is the chunk number. The single chunk of
        // "b" spans its whole texture, so a width above a half tells it apart.
        const float fWidth = tRecord.quadTexCoords[2].x - tRecord.quadTexCoords[0].x;
        return fWidth > 0.5f ? 9 : int(tRecord.quadTexCoords[0].x * 3 + 0.5f);
    }
    int m_nSets = 0;
};

TEST_F(qorSptAniDrawTest, TilesDrawInStableUnsignedDepthOrder) {
    struct Case {
        const char* name;
        std::vector<sptAni::Group> groups;
        std::vector<int> order;  // chunks of "a" as drawn, 9 for the chunk of "b"
    };
    // The last number of a tile is its depth, and lower depths draw first. Compared as unsigned,
    // -1 is the largest value, so chunk 1 comes after the one at 500. At equal depth the order is
    // the reverse of how tiles are met: a0, a1, b0 draw as b0, a1, a0, leaving the first on top.
    // In the last case chunk 7 and parts 5 and -1 don't exist, so one draw is left.
    const std::vector<Case> vCases = {
        {"z -1 above z 500",
         {sptAni::Group{"a",
                        {sptAni::Equip{"e",
                                       {sptAni::Tile{0, 0, 0, 0, false, false, 0, 5},
                                        sptAni::Tile{0, 1, 0, 0, false, false, 0, -1}}}}},
          sptAni::Group{"b", {sptAni::Equip{"e", {sptAni::Tile{0, 2, 0, 0, false, false, 0, 500}}}}}},
         {0, 2, 1}},
        {"equal z: the later met underneath",
         {sptAni::Group{"a",
                        {sptAni::Equip{"e",
                                       {sptAni::Tile{0, 0, 0, 0, false, false, 0, 7},
                                        sptAni::Tile{0, 1, 0, 0, false, false, 0, 7}}}}},
          sptAni::Group{"b", {sptAni::Equip{"e", {sptAni::Tile{1, 0, 0, 0, false, false, 0, 7}}}}}},
         {9, 1, 0}},
        {"a missing chunk or part is left out",
         {sptAni::Group{"a",
                        {sptAni::Equip{"e",
                                       {sptAni::Tile{0, 7, 0, 0}, sptAni::Tile{0, 2, 0, 0},
                                        sptAni::Tile{5, 0, 0, 0}, sptAni::Tile{-1, 0, 0, 0}}}}}},
         {2}},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.name);
        qorSptAniSprite* pSprite = figure(c.groups);
        const std::vector<engine::DrawRecord> vLog = draw(pSprite);
        std::vector<int> vOrder;
        for (const engine::DrawRecord& tRecord : vLog) vOrder.push_back(chunkOf(tRecord));
        EXPECT_EQ(vOrder, c.order);
    }
}

TEST_F(qorSptAniDrawTest, TexturesAreBoundOnlyWhenTheyChange) {
    // Drawn: a0, a1 (same texture), b0, a2: three binds.
    qorSptAniSprite* pSprite = figure({sptAni::Group{
        "g",
        {sptAni::Equip{
            "e",
            {sptAni::Tile{0, 2, 0, 0, false, false, 0, 4}, sptAni::Tile{1, 0, 0, 0, false, false, 0, 3},
             sptAni::Tile{0, 1, 0, 0, false, false, 0, 2}, sptAni::Tile{0, 0, 0, 0, false, false, 0, 1}}}}}});
    // The draw helper isn't used here because the bind count has to be read after the frame is
    // reset and before the visit.
    resetFrame(200, 200);
    // Unbinding first means the first tile needs a real bind. If its texture were still bound from
    // earlier work, the count could come out one short.
    engine::gl::bindTexture2D(0);
    const int nBefore = engine::gl::bindCount();
    pSprite->visit();
    // Depths 1 to 4 draw a0, a1, b0, a2. Only a1 finds its texture already bound, so four draws
    // take three binds.
    EXPECT_EQ(engine::gl::bindCount() - nBefore, 3);
    EXPECT_EQ(engine::Renderer::instance().drawLog().size(), 4u);
}

TEST_F(qorSptAniDrawTest, FlipsMirrorAboutTheOriginAndTheOffsetIsNotMirrored) {
    qorSptAniSprite* pSprite = figure(
        {sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 0, 20, -30}}}}}});  // x 20..30, y 20..30
    pSprite->setPosition(engine::Point(100, 100));
    std::vector<engine::DrawRecord> vLog = draw(pSprite);
    ASSERT_EQ(vLog.size(), 1u);
    // A flip changes which corner of the quad lies where, so the extent is taken over all its
    // corners instead of from fixed ones.
    auto minMax = [](const engine::DrawRecord& r, bool bX) {
        float fMin = 1e9f, fMax = -1e9f;
        for (const engine::Point& p : r.quadPositions) {
            fMin = std::min(fMin, bX ? p.x : p.y);
            fMax = std::max(fMax, bX ? p.x : p.y);
        }
        return std::make_pair(fMin, fMax);
    };
    EXPECT_EQ(minMax(vLog[0], true), std::make_pair(120.0f, 130.0f));
    EXPECT_EQ(minMax(vLog[0], false), std::make_pair(120.0f, 130.0f));
    const float fLeftU = vLog[0].quadTexCoords[0].x;

    pSprite->setFlipX(true);
    // If the flip also mirrored the offset, the tile would land at 60..70 instead of 80..90.
    pSprite->translate(10, 0);
    vLog = draw(pSprite);
    ASSERT_EQ(vLog.size(), 1u);
    EXPECT_EQ(minMax(vLog[0], true), std::make_pair(80.0f, 90.0f));  // 100 + 10 - (20..30)
    EXPECT_EQ(minMax(vLog[0], false), std::make_pair(120.0f, 130.0f));
    // The vertex that carries the texture's left edge is now on the right.
    EXPECT_EQ(vLog[0].quadTexCoords[0].x, fLeftU);
    EXPECT_FLOAT_EQ(vLog[0].quadPositions[0].x, 90.0f);

    pSprite->setFlipX(false);
    pSprite->setFlipY(true);
    // translate sets the offset rather than adding to it, so (0, 0) takes back the 10 from before.
    pSprite->translate(0, 0);
    vLog = draw(pSprite);
    // Mirrored about the sprite's origin, y 20..30 becomes -30..-20, which is 70..80 at position
    // 100. A flip about the tile's own middle would have left it at 120..130.
    EXPECT_EQ(minMax(vLog[0], false), std::make_pair(70.0f, 80.0f));
}

// The box a figure tells for culling is where its tiles draw, through its offset and flips, and
// one kept above it follows each change of them.
TEST_F(qorSptAniDrawTest, TheToldBoxIsWhereTheTilesDraw) {
    qorSptAniSprite* pSprite = figure({sptAni::Group{
        "g",
        {sptAni::Equip{"e", {sptAni::Tile{0, 0, 20, -30}, sptAni::Tile{1, 0, -5, -12, false, false, 90}}}}}});
    pSprite->setPosition(engine::Point(100, 100));
    // The holder keeps a box for everything below it. Staying the parent through all the cases, it
    // shows whether each flip or offset change on the sprite makes that box be worked out anew.
    engine::Node* pHolder = engine::Node::create();
    pHolder->addChild(pSprite);
    struct Case {
        const char* name;
        bool bFlipX, bFlipY;
        float fOffsetX, fOffsetY;
    };
    // Unflipped, the tiles cover x -5..30 and y 2..30. "mirrored and moved" turns x into -30..5
    // and then adds 10, giving -20..15; "both flips" with (-3, 4) gives x -33..2 and y -26..2.
    const Case cases[] = {
        {"as placed", false, false, 0, 0},
        {"mirrored and moved", true, false, 10, 0},
        {"upside down, moved up", false, true, 0, 7},
        {"both flips", true, true, -3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pSprite->setFlipX(c.bFlipX);
        pSprite->setFlipY(c.bFlipY);
        pSprite->translate(c.fOffsetX, c.fOffsetY);
        float fMinX = 1e9f, fMaxX = -1e9f, fMinY = 1e9f, fMaxY = -1e9f;
        // The expected box comes from the quads really drawn, so the told box is held against the
        // drawing and not against a second copy of the same sums.
        for (const engine::DrawRecord& tRecord : draw(pSprite)) {
            for (const engine::Point& p : tRecord.quadPositions) {
                // The draws are in frame coordinates, while getDrawnBox answers in the sprite's
                // own. Taking off the position 100 brings them together.
                fMinX = std::min(fMinX, p.x - 100), fMaxX = std::max(fMaxX, p.x - 100);
                fMinY = std::min(fMinY, p.y - 100), fMaxY = std::max(fMaxY, p.y - 100);
            }
        }
        engine::Rect tBox;
        ASSERT_TRUE(pSprite->getDrawnBox(&tBox));
        EXPECT_FLOAT_EQ(tBox.getMinX(), fMinX);
        EXPECT_FLOAT_EQ(tBox.getMaxX(), fMaxX);
        EXPECT_FLOAT_EQ(tBox.getMinY(), fMinY);
        EXPECT_FLOAT_EQ(tBox.getMaxY(), fMaxY);
        engine::Rect tKept;
        ASSERT_TRUE(pHolder->getSubtreeBox(&tKept));
        // The holder's box is in the holder's coordinates, so the child's position counts in it
        // and the 100 is added back.
        EXPECT_FLOAT_EQ(tKept.getMinX(), fMinX + 100);
        EXPECT_FLOAT_EQ(tKept.getMaxY(), fMaxY + 100);
    }
}

TEST_F(qorSptAniDrawTest, HalfOpacityShowsEachTileAtItsPlaceAtHalfStrength) {
    qorSptAniSprite* pSprite = figure({sptAni::Group{
        "g",
        {sptAni::Equip{"e", {sptAni::Tile{0, 0, -20, -10}, sptAni::Tile{1, 0, 5, -30, false, false, 90}}}}}});
    pSprite->setPosition(engine::Point(50, 50));
    pSprite->setOpacity(128);
    // The returned log isn't needed; the call is made for the pixels it leaves in the frame.
    draw(pSprite);
    engine::Renderer& r = engine::Renderer::instance();
    // Opacity 128 of 255 over black scales each channel by 128/255, so 200 becomes 100. The
    // comparison below allows 1 either way for rounding in the blend.
    auto half = [](unsigned char c) { return int(c) * 128 / 255; };
    auto near = [&](const engine::Color4& got, const sptAni::Colour& want) {
        return std::abs(int(got.r) - half(want.r)) <= 1 && std::abs(int(got.g) - half(want.g)) <= 1 &&
               std::abs(int(got.b) - half(want.b)) <= 1;
    };
    // Tile a0 covers x 30..40, y 50..60 (frame rows count from the bottom); b0 x 55..65, y 70..80.
    EXPECT_TRUE(near(r.readPixel(35, 55), sptAni::chunkColour(0, 0)));
    EXPECT_TRUE(near(r.readPixel(60, 75), sptAni::chunkColour(1, 0)));
    // These two points lie 5 pixels right of a0 and 5 above it. They must still be the opaque
    // black background, which shows that neither tile has spread or moved.
    EXPECT_EQ(r.readPixel(45, 55), engine::Color4(0, 0, 0, 255));
    EXPECT_EQ(r.readPixel(35, 65), engine::Color4(0, 0, 0, 255));
}

TEST_F(qorSptAniDrawTest, ShadersFeedTheirUniformsOnDraw) {
    qorSptAniSprite* pSprite = figure({sptAni::Group{"g", {sptAni::Equip{"e", {sptAni::Tile{0, 0, 0, 0}}}}}});
    // Picks out the two uniforms that belong to the effects, so others a draw may record don't
    // matter.
    auto uniformNames = [](const engine::DrawRecord& r) {
        std::vector<std::string> vNames;
        for (const auto& u : r.uniforms) {
            if (u.first == "u_inColor" || u.first == "u_inBrightness") vNames.push_back(u.first);
        }
        return vNames;
    };
    pSprite->gray(0.5f);
    std::vector<engine::DrawRecord> vLog = draw(pSprite);
    ASSERT_EQ(vLog.size(), 1u);
    EXPECT_EQ(vLog[0].program, "KShader_ColorGrayProgram");
    EXPECT_EQ(uniformNames(vLog[0]), std::vector<std::string>{"u_inBrightness"});

    // Set straight over the gray effect without clearing it. The draw must then carry the colour
    // alone, with no brightness left over from before.
    pSprite->overlayColor(engine::Color4F(1, 0, 0, 1));
    vLog = draw(pSprite);
    ASSERT_EQ(vLog.size(), 1u);
    EXPECT_EQ(vLog[0].program, "KShader_ColorOverlayProgram");
    EXPECT_EQ(uniformNames(vLog[0]), std::vector<std::string>{"u_inColor"});
    ASSERT_FALSE(vLog[0].uniforms.empty());

    pSprite->clearShader();
    vLog = draw(pSprite);
    ASSERT_EQ(vLog.size(), 1u);
    EXPECT_EQ(vLog[0].program, "KShader_NormalProgram");
    EXPECT_TRUE(uniformNames(vLog[0]).empty());
}

TEST_F(qorSptAniDrawTest, OutRectFollowsTheScale) {
    // A frame of (-20, 0, 40, 80): tiles at x -20..-10, y 0..10 and x 10..20, y 70..80.
    qorSptAniSprite* pSprite = figure({sptAni::Group{
        "g", {sptAni::Equip{"e", {sptAni::Tile{0, 0, -20, -10}, sptAni::Tile{0, 1, 10, -80}}}}}});
    // A negative scale mirrors x -20..20 into 40..-40. The rectangle still has to come out with
    // its left edge at -40 and a positive width of 80.
    pSprite->setScaleX(-2);
    pSprite->setScaleY(1);
    const engine::Rect tRect = pSprite->getOutRect();
    EXPECT_FLOAT_EQ(tRect.origin.x, -40);
    EXPECT_FLOAT_EQ(tRect.origin.y, 0);
    EXPECT_FLOAT_EQ(tRect.size.width, 80);
    EXPECT_FLOAT_EQ(tRect.size.height, 80);
    // A sprite with no animation selected has nothing to measure and answers with an empty
    // rectangle.
    EXPECT_EQ(qorSptAniSprite::create()->getOutRect().size.width, 0);
}

TEST_F(qorSptAniDrawTest, AnAnimationThatMeasuresNothingIsAnchoredAtTheOrigin) {
    // Built by hand because the figure helper sets the anchor to (0, 0) itself, which would hide
    // the result checked here.
    sptAni::AnimationSet tSet;
    tSet.description.frames.resize(1);
    tSet.description.animations = {sptAni::Animation{"empty", {{0, 1}}}};
    const std::string strPath = sptAni::writeSet(m_tFolder.path(), "empty", tSet);
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    ASSERT_NE(pPool->loadIWCO(strPath), nullptr);
    qorSptAniSprite* pSprite = qorSptAniSprite::create();
    pSprite->addAnimationToDict(1, pPool->animation(strPath, "empty", Selection(), true));
    // An anchor other than the expected one goes in first, so the check fails if setAnimation
    // leaves it alone. For an animation with a size the anchor is the origin's place divided by
    // that size, 10 / 30 for the walker; here that would be 0 / 0.
    pSprite->setAnchorPoint(engine::Point(0.3f, 0.3f));
    ASSERT_TRUE(pSprite->setAnimation(1));
    EXPECT_EQ(pSprite->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_TRUE(draw(pSprite).empty());
}

}  // namespace
