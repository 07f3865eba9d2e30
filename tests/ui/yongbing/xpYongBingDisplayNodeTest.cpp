// The mercenary figure node against the loopback resource server: the
// placeholder until the set arrives, then the mirrored loop at the height of
// the scale level; a node that goes first, and a set that never comes.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "ui/klib/KlibAniFixture.h"
#include "ui/yongbing/xpYongBingDes.h"
#include "ui/yongbing/xpYongBingDisplayNode.h"

namespace {

// Serves figure sets from a loopback directory to nodes built from mercenary records, and compares
// each node's children before and after its set is delivered. A test writes a set with
// serveFigure, builds a record with mercenary, takes the node from it and adds it to the scene;
// running frames then drives the fetch. showsPlaceholder tells the waiting state from the finished
// one by the child with tag 0.
class xpYongBingDisplayNodeTest : public klibtest::KlibAniFixture {
  protected:
    void SetUp() override {
        KlibAniFixture::SetUp();
        startReady();
    }
    // The id names both the directory and the set, so 41 goes to imageresource/41. An empty result
    // from writeSet means a failed write; ASSERT_FALSE then leaves this helper alone, and the
    // calling test runs on.
    void serveFigure(int aniId) {
        const std::string id = std::to_string(aniId);
        ASSERT_FALSE(
            sptAni::writeSet(m_tServed.path() + "imageresource/" + id, id, sptAni::roleFigure(30)).empty());
    }
    static xpYongBingDes* mercenary(int aniId, int scaleLevel) {
        xpYongBingDes* record = xpYongBingDes::create();
        record->aniId = aniId;
        record->aniScaleLevel = static_cast<signed char>(scaleLevel);
        return record;
    }
    // Tag 0 by itself proves nothing, so a player at that tag is ruled out, the texture must be
    // the very object cached under kPlaceholder, and the anchor must be the bottom centre.
    static bool showsPlaceholder(engine::Node* node) {
        auto* placeholder = dynamic_cast<engine::Sprite*>(node->getChildByTag(0));
        return placeholder != nullptr && dynamic_cast<TOVRA::AnimatePlayer*>(placeholder) == nullptr &&
               placeholder->getTexture() ==
                   engine::Textures::getInstance().textureForKey(xpYongBingDisplayNode::kPlaceholder) &&
               placeholder->getAnchorPoint().x == 0.5f && placeholder->getAnchorPoint().y == 0;
    }
};

TEST_F(xpYongBingDisplayNodeTest, ThePlaceholderUntilTheSetArrivesThenTheMirroredLoopAtItsLevelsHeight) {
    struct Case {
        int aniId, scaleLevel;
        float height;
    };
    // One positive and one negative level, to cover scaling both ways. The heights fit ten units a
    // level around 160: 160 + 20 = 180 and 160 - 30 = 130.
    const Case cases[] = {{41, 2, 180}, {42, -3, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aniId);
        serveFigure(c.aniId);
        xpYongBingDisplayNode* node = mercenary(c.aniId, c.scaleLevel)->getYongBingNode();
        ASSERT_NE(node, nullptr);
        // Figure 41 stands at x 200 and 42 at x 500. Neither is removed between the rounds, so the
        // snapshot at the end shows them side by side.
        node->setPosition(200.0f + 300.0f * (c.aniId - 41), 100);
        scene()->addChild(node);
        EXPECT_EQ(node->getScaleLevel(), c.scaleLevel);
        EXPECT_TRUE(showsPlaceholder(node));
        ASSERT_NE(node->getPlayer(), nullptr);
        EXPECT_EQ(node->getPlayer()->getParent(), nullptr) << "not shown before its set is here";

        // Ends as soon as the player has a parent. After 40 rounds without one it gives up, and
        // the assertion below reports the set that did not arrive.
        for (int i = 0; i < 40 && node->getPlayer()->getParent() == nullptr; ++i) {
            frame();
            settle();
        }
        TOVRA::AnimatePlayer* player = node->getPlayer();
        ASSERT_EQ(player->getParent(), node);
        EXPECT_EQ(node->getChildByTag(0), nullptr) << "the placeholder is gone";
        EXPECT_EQ(node->getChildrenCount(), 1u);
        EXPECT_TRUE(player->getAniReady());
        EXPECT_EQ(player->getLoop(), 1);
        EXPECT_EQ(player->getAnimateIndex(), 0);
        EXPECT_FALSE(player->isCurrentAnimationDone());
        EXPECT_LT(player->getScaleX(), 0) << "mirrored";
        // Equal size with opposite sign: the figure is flipped but not stretched.
        EXPECT_FLOAT_EQ(player->getScaleX(), -player->getScaleY());
        EXPECT_NEAR(player->getOutRect().size.height, c.height, 0.01);
    }
    snapshot("yongbing-figure-node");
}

TEST_F(xpYongBingDisplayNodeTest, ANodeThatGoesFirstIsNeverCalledAndAMissingSetKeepsThePlaceholder) {
    serveFigure(43);
    // Destroyed while its set is fetched: before its description is here, and
    // after it, while the parts are fetched.
    xpYongBingDisplayNode* early = mercenary(43, 1)->getYongBingNode();
    scene()->addChild(early);
    early->removeFromParent();
    // Lets go of the references the pool still holds, so that removing the node really destroys it
    // here, before an answer is in.
    engine::PoolManager::drainMainPool();
    xpYongBingDisplayNode* gone = mercenary(43, 1)->getYongBingNode();
    scene()->addChild(gone);
    // The description's answer gives the player the file's full path.
    for (int i = 0; i < 40 && gone->getPlayer()->getPath()[0] != '/'; ++i) {
        frame();
        settle();
    }
    // Shows that the set is still incomplete at this point; a finished player would leave the case
    // of a node going mid-fetch untested.
    ASSERT_EQ(gone->getPlayer()->getParent(), nullptr);
    gone->removeFromParent();

    xpYongBingDisplayNode* missing = mercenary(44, 1)->getYongBingNode();  // not on the server
    scene()->addChild(missing);
    deliver();
    deliver();
    // The body picture in the cache proves that the downloads ran on after their node was gone, so
    // the test did pass the moment when a late callback could have come.
    EXPECT_FALSE(readFile(cachePath("imageresource/43/43/body.png")).empty())
        << "the gone node's set was fetched to its end";
    EXPECT_TRUE(showsPlaceholder(missing));
    EXPECT_EQ(missing->getPlayer()->getParent(), nullptr);
    EXPECT_EQ(missing->getChildrenCount(), 1u);
}

}  // namespace
