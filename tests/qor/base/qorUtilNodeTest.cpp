// Node builders: nine-slice sprites sized by name, the message-box
// background, the tutorial corners, the modal mask, menu-item sizing, frame
// strips and the transform refresh; window size and distance estimate.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/channel/Framework.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "qor/base/qorBgMask.h"
#include "qor/base/qorUtil.h"

namespace {

using engine::Node;
using engine::Point;
using engine::Size;

// Gives each test a director running an empty scene, pictures from the fixtures folder and a clock
// moved by hand. The director, the files, the clock and the textures are shared by the whole
// process, so what a test changes there is undone in TearDown.
class QorUtilNodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read before it is overwritten, because TearDown needs it to put the root back.
        m_sOldRoot = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(TEST_FIXTURES_DIR "/qor");
        engine::Clock::getInstance().useManualTime();
        director()->reset();
        m_pScene = engine::Scene::create();
        director()->runWithScene(m_pScene);
        // The scene outlives this drain because the director runs it, so the tests can use the
        // plain pointer.
        engine::PoolManager::drainMainPool();
    }
    void TearDown() override {
        // The director lets go of the scene first, the drain then frees what was autoreleased, and
        // the texture cache goes last, when no sprite of the test should need it.
        director()->reset();
        engine::PoolManager::drainMainPool();
        engine::Textures::getInstance().removeAllTextures();
        engine::Files::getInstance().setResourceRoot(m_sOldRoot);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Steps n frames of dt seconds each. One long step, such as frames(1, 0.3f), takes an action
    // straight to a chosen moment.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }

    // Not retained here; valid only while the director runs the scene.
    engine::Scene* m_pScene = nullptr;
    std::string m_sOldRoot;
};

TEST_F(QorUtilNodeTest, NineSliceSizeComesFromTheName) {
    struct Case {
        const char* file;
        Size size;
    };
    const Case cases[] = {
        {"ui/gongyong/ui_g_9_01.png", Size(12, 12)},                // no "x": the picture's size
        {"battle/fuben/ui_zhandoupf02_633x33.png", Size(633, 33)},  // "_<w>x<h>."
        {"ui/wupinxinxi/n_wupinxinxi3.png", Size(0, 0)},            // "x" but no numbers
    };
    for (const Case& c : cases) {
        engine::NineSliceSprite* sprite = qorUtil::create9Sprite(c.file);
        ASSERT_NE(sprite, nullptr) << c.file;
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.file;
    }
    // A size in the name is not enough: without the picture there is no sprite.
    EXPECT_EQ(qorUtil::create9Sprite("ui/missing_10x10.png"), nullptr);
    EXPECT_EQ(qorUtil::create9Sprite(nullptr), nullptr);
}

TEST_F(QorUtilNodeTest, MessageBoxBackgroundTree) {
    Node* box = qorUtil::createMessageBoxBg(400, 300);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(400, 300));
    ASSERT_EQ(box->getChildrenCount(), 1u);

    // Tag 0 finds the frame and tag 1 below finds the panel, so both tags are part of what callers
    // may rely on.
    Node* frame = box->getChildByTag(0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), Size(400, 300));
    EXPECT_EQ(frame->getAnchorPoint(), Point(0, 0));
    ASSERT_EQ(frame->getChildrenCount(), 2u);

    Node* panel = frame->getChildByTag(1);
    ASSERT_NE(panel, nullptr);
    // For a 400 x 300 box the panel is 20 narrower and 85 lower. Placed at (10, 10) it ends at y =
    // 225, which leaves the upper 75 for the title.
    EXPECT_EQ(panel->getContentSize(), Size(380, 215));
    EXPECT_EQ(panel->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(panel->getPosition(), Point(10, 10));
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    Node* border = panel->getChildren()[0];
    // 8 less than the panel each way, and centred in it: 380 / 2 = 190 and 215 / 2 = 107.5.
    EXPECT_EQ(border->getContentSize(), Size(372, 207));
    EXPECT_EQ(border->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(border->getPosition(), Point(190, 107.5f));

    // The title is found by elimination, so the test does not depend on the order of the two
    // children.
    Node* title = frame->getChildren()[0] == panel ? frame->getChildren()[1] : frame->getChildren()[0];
    EXPECT_EQ(title->getContentSize(), Size(390, 33));
    EXPECT_EQ(title->getAnchorPoint(), Point(0.5f, 1));
    // Anchored at its top centre: x is 400 / 2 and y is 300 - 7. With a height of 33 it reaches
    // down to 260, clear of the panel's top at 225.
    EXPECT_EQ(title->getPosition(), Point(200, 293));
    for (Node* n : {frame, panel, border, title}) {
        EXPECT_NE(dynamic_cast<engine::NineSliceSprite*>(n), nullptr);
    }
}

TEST_F(QorUtilNodeTest, FourCornersPulseOutward) {
    Node* node = qorUtil::create4Cornal("ui/corner.png", Size(100, 60));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), Size(100, 60));
    ASSERT_EQ(node->getChildrenCount(), 4u);
    // Stepped frames reach the corners only through the running scene.
    m_pScene->addChild(node);

    // Where a corner starts, how far its picture is turned, and where the pulse takes it: 5 away
    // from the middle on both axes, so (0, 60) goes to (-5, 65).
    struct Corner {
        Point place;
        float rotation;
        Point out;
    };
    const Corner corners[] = {
        {Point(0, 60), 0, Point(-5, 65)},
        {Point(100, 60), 90, Point(105, 65)},
        {Point(100, 0), 180, Point(105, -5)},
        {Point(0, 0), 270, Point(-5, -5)},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(node->getChildren()[i]->getPosition(), corners[i].place);
        EXPECT_EQ(node->getChildren()[i]->getRotation(), corners[i].rotation);
    }
    frames(1, 0.3f);  // out
    for (int i = 0; i < 4; ++i) {
        const Point p = node->getChildren()[i]->getPosition();
        EXPECT_NEAR(p.x, corners[i].out.x, 0.01) << i;
        EXPECT_NEAR(p.y, corners[i].out.y, 0.01) << i;
    }
    frames(1, 0.3f);  // back
    frames(1, 0.2f);  // wait, then again from the start
    // Out, back and wait took 0.3 + 0.3 + 0.2 s, so this is 0.15 s into the second round: half of
    // the way out, 2.5 of the 5 units.
    frames(1, 0.15f);
    const Point half = node->getChildren()[0]->getPosition();
    EXPECT_NEAR(half.x, -2.5, 0.5);
    EXPECT_NEAR(half.y, 62.5, 0.5);
}

TEST_F(QorUtilNodeTest, MaskCoversTheWindowFromTheScreenOrigin) {
    EXPECT_EQ(qorUtil::addBgMask(nullptr), nullptr);
    // The mask takes its size from this setting and not from the parent, which has no size here.
    qorUtil::setWinSize(Size(960, 640));

    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* holder = Node::create();
    holder->setPosition(30, 20);
    holder->addChild(parent);
    qorUtil::qorBgMask* mask = qorUtil::addBgMask(parent);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getParent(), parent);
    EXPECT_EQ(mask->getZOrder(), -1000000);
    EXPECT_EQ(mask->getColor(), engine::Color3(1, 1, 1));
    EXPECT_EQ(mask->getOpacity(), 192);
    EXPECT_EQ(mask->getContentSize(), Size(960, 640));

    m_pScene->addChild(holder);  // enters the scene
    // Set on entering the scene, before a frame is stepped. The parent stands at (30 + 100, 20 +
    // 50) = (130, 70) on the screen, and the mask takes the negative of that to start at the
    // screen origin.
    EXPECT_EQ(mask->getPosition(), Point(-130, -70));
    parent->setPosition(200, 10);
    frames(1);
    // A parent that moves is followed with the next frame: 30 + 200 = 230 and 20 + 10 = 30.
    EXPECT_EQ(mask->getPosition(), Point(-230, -30));

    // Keeps the whole branch alive after its removal, since parent and mask are still read below.
    holder->retain();
    holder->removeFromParent();  // leaves: no more following
    parent->setPosition(0, 0);
    frames(1);
    // Had it still followed, the mask would now be at (-30, -20).
    EXPECT_EQ(mask->getPosition(), Point(-230, -30));
    holder->release();
}

TEST_F(QorUtilNodeTest, MenuItemClickSizeAndAlignment) {
    engine::Sprite* normal = engine::Sprite::create("ui/gongyong/ui_g_9_01.png");          // 12 x 12
    engine::Sprite* selected = engine::Sprite::create("ui/wupinxinxi/n_wupinxinxi3.png");  // 10 x 6
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(selected, nullptr);
    selected->setScale(2);  // 20 x 12 when scaled
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected);
    ASSERT_NE(item, nullptr);

    // Both pictures are centred in the larger scaled size, 20 x 12. The normal one gets (20 - 12)
    // / 2 = 4 and 0; the selected one is placed by its unscaled size, (20 - 10) / 2 = 5 and (12 -
    // 6) / 2 = 3.
    qorUtil::alignMenuItem(item);
    EXPECT_EQ(normal->getPosition(), Point(4, 0));
    EXPECT_EQ(selected->getPosition(), Point(5, 3));

    // Replaces the alignment above: both pictures move to the middle of the new click area.
    qorUtil::setMenuItemClickSize(item, Size(80, 40));
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    for (engine::Sprite* image : {normal, selected}) {
        EXPECT_EQ(image->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_EQ(image->getPosition(), Point(40, 20));
    }
}

TEST_F(QorUtilNodeTest, FrameOfAStrip) {
    // Frames count from 1. Each is 50 / 5 = 10 wide, so the third starts at (3 - 1) * 10 = 20.
    engine::Sprite* third = qorUtil::createSpriteByRect("ui/strip_5.png", 5, 3);  // 50 x 7
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getTextureRect(), engine::Rect(20, 0, 10, 7));
    EXPECT_EQ(third->getContentSize(), Size(10, 7));
    // A frame past the end, a strip of no frames and a missing picture all give null.
    EXPECT_EQ(qorUtil::createSpriteByRect("ui/strip_5.png", 5, 6), nullptr);
    EXPECT_EQ(qorUtil::createSpriteByRect("ui/strip_5.png", 0, 1), nullptr);
    EXPECT_EQ(qorUtil::createSpriteByRect("ui/none.png", 5, 1), nullptr);

    // Only the texture is taken over, not the source's frame, so the new sprite shows all 50 x 7.
    engine::Sprite* whole = qorUtil::createSpriteWithSpriteTexture(third);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getTexture(), third->getTexture());
    EXPECT_EQ(whole->getTextureRect(), engine::Rect(0, 0, 50, 7));
    // A null source still gives a sprite, just one without a texture.
    engine::Sprite* empty = qorUtil::createSpriteWithSpriteTexture(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
}

TEST_F(QorUtilNodeTest, DirtyRefreshSkipsHiddenBranches) {
    Node* root = Node::create();
    Node* shown = Node::create();
    Node* hidden = Node::create();
    Node* underHidden = Node::create();
    root->addChild(shown);
    root->addChild(hidden);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    shown->setPosition(3, 4);
    // Building the tree may have set the flags; cleared here, a flag seen below can only come from
    // the refresh.
    for (Node* n : {root, shown, hidden, underHidden}) {
        n->setTransformDirty(false);
    }
    qorUtil::makeNodeDirty(root);
    EXPECT_TRUE(root->isTransformDirty());
    EXPECT_TRUE(shown->isTransformDirty());
    EXPECT_EQ(shown->getPosition(), Point(3, 4));
    EXPECT_FALSE(hidden->isTransformDirty());
    // This node is visible itself, but the walk stops at its hidden parent.
    EXPECT_FALSE(underHidden->isTransformDirty());
    qorUtil::makeNodeDirty(nullptr);
}

TEST_F(QorUtilNodeTest, BattleSettingByKey) {
    EXPECT_FLOAT_EQ(qorUtil::battleGetValue("MoveTime"), 1.5f);
    EXPECT_FLOAT_EQ(qorUtil::battleGetValue("name"), 0);
    // A missing key reads as 0, so a caller cannot tell it from a setting of 0.
    EXPECT_FLOAT_EQ(qorUtil::battleGetValue("missing"), 0);
    // TearDown puts the root back.
    engine::Files::getInstance().setResourceRoot("/nonexistent");
    EXPECT_FLOAT_EQ(qorUtil::battleGetValue("moveTime"), 0);
}

TEST_F(QorUtilNodeTest, FirstPageBackgroundByChannel) {
    struct Case {
        const char* channel;
        const char* picture;
    };
    const Case cases[] = {
        {"1110", "icon/icon_pp/Default-568h@2x.png"},
        {"1111", "defaultBg.png"},
        {"", "defaultBg.png"},
    };
    for (const Case& c : cases) {
        engine::channel::Config config;
        config.channelId = c.channel;
        engine::channel::Framework::getInstance().configure(config);
        const std::string path = qorUtil::getFpPngFullPath();
        EXPECT_EQ(path, c.picture) << c.channel;  // not in the fixtures: the name itself
    }
    // The framework is shared by the process; without the reset the last channel would reach later
    // tests.
    engine::channel::Framework::getInstance().reset();
}

TEST(QorUtilGeometry, WindowSizeDistanceAndRect) {
    qorUtil::setWinSize(Size(1136, 640));
    EXPECT_EQ(qorUtil::getWinSize(), Size(1136, 640));
    EXPECT_TRUE(qorUtil::bIphone5Platform());
    qorUtil::setWinSize(Size(960, 640));
    EXPECT_FALSE(qorUtil::bIphone5Platform());

    // The distance is an estimate. It is exact along an axis but gives 131 for a true 141.4 and 49
    // for 50. The last case gives 0 for about 1.27, as fractions of the coordinates are dropped.
    struct Case {
        Point a, b;
        int distance;
    };
    const Case cases[] = {
        {Point(0, 0), Point(100, 0), 100},   {Point(0, 0), Point(100, 100), 131},
        {Point(100, 100), Point(0, 0), 131}, {Point(0, 0), Point(30, 40), 49},
        {Point(0.9f, 0), Point(0, 0.9f), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qorUtil::getDis(c.a, c.b), c.distance);
    }

    Node* node = Node::create();
    node->setPosition(5, 6);
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setContentSize(Size(20, 10));
    // The position is taken as the rectangle's origin and the anchor is ignored; counting it would
    // give (-5, 1).
    EXPECT_EQ(qorUtil::getNodeRect(node), engine::Rect(5, 6, 20, 10));
    // This test has no fixture, so it drains the pool itself.
    engine::PoolManager::drainMainPool();
}

}  // namespace
