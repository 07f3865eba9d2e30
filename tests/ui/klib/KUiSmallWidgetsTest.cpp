// The check box, clip node, loading bar, container menu and overlay sprite, drawn by the
// software renderer (one point is one pixel) and tapped through the surface.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "ui/klib/KScrollFixture.h"
#include "ui/klib/KShaderSprite.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

// Draws the small widgets with the software renderer and checks them by pixel counts, getters and
// recorded taps. A test builds a widget, hangs it in scene(), calls frames(1) so that it is drawn,
// and then counts green pixels or sends touches with begin, move, end or tap. countColour looks at
// the whole picture and greenIn at one rectangle, so equal results from both show that nothing
// green lies outside the expected area. For that, whatever an earlier step put on the scene has to
// be removed before the next count.
class KUiSmallWidgetsTest : public klibtest::KScrollFixture {
  protected:
    int greenIn(int x, int y, int w, int h) { return countColourIn(kGreen, x, y, w, h); }
    // With the anchor at (0, 0), x and y are the lower-left corner, so the sprite covers x to x +
    // 40 and y to y + 40 in its parent. The clip sums below rely on this.
    engine::Sprite* green(float x, float y) {
        engine::Sprite* s = engine::Sprite::create("ui/solid_green_40x40.png");
        s->setAnchorPoint(engine::Point(0, 0));
        s->setPosition(x, y);
        return s;
    }
};

// What the check box's callback saw.
class CheckLog : public engine::Object {
  public:
    void onCheck(engine::Object* sender) {
        auto* box = static_cast<KUiCheckBox*>(sender);
        // True only when the box is already selected and its images have already been swapped, so
        // one entry checks the state and both pictures at the moment of the call.
        seen.push_back(box->isSelected() && box->getSelectedImage()->isVisible() &&
                       !box->getNormalImage()->isVisible());
    }
    std::vector<bool> seen;
};

}  // namespace

TEST_F(KUiSmallWidgetsTest, CheckBoxFlipsBeforeItsCallbackAndIgnoresDraggedPress) {
    KUiCheckBox* box = KUiCheckBox::create();
    box->setNormalImage(engine::Sprite::create("ui/klib/list_item_100x40.png"));
    box->setSelectedImage(engine::Sprite::create("ui/klib/list_item_pressed_100x40.png"));
    // The test holds its own reference to the log and gives it back only after the menu has left
    // the scene, so the callback's target outlives every tap.
    CheckLog* log = new CheckLog();
    box->setTarget(log, &CheckLog::onCheck);
    box->setPosition(200, 200);
    engine::Menu* menu = engine::Menu::create(box, nullptr);
    // At the origin the menu adds no offset, so the box's position (200, 200) is also the point to
    // touch.
    menu->setPosition(0, 0);
    scene()->addChild(menu);
    frames(1);
    EXPECT_TRUE(box->getNormalImage()->isVisible());
    EXPECT_FALSE(box->getSelectedImage()->isVisible());

    begin(200, 200);
    EXPECT_FALSE(box->isSelected());  // a resting finger changes nothing
    EXPECT_TRUE(box->getNormalImage()->isVisible());
    end(200, 200);
    begin(200, 200);
    end(200, 200);
    // Two taps give true, then false. If the callback ran before the flip, the entries would come
    // out the other way round: the first would see an unselected box, the second a selected one.
    ASSERT_EQ(log->seen.size(), 2u);
    EXPECT_TRUE(log->seen[0]);
    EXPECT_FALSE(log->seen[1]);
    EXPECT_TRUE(box->getNormalImage()->isVisible());

    begin(200, 200);
    move(400, 400);
    end(400, 400);
    // The finger went up far outside the box, so the press counts as abandoned: no third entry,
    // and both state and picture stay as the second tap left them.
    EXPECT_EQ(log->seen.size(), 2u);
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(box->getNormalImage()->isVisible());
    menu->removeFromParent();
    log->release();
}

TEST_F(KUiSmallWidgetsTest, ClipNodeDrawsOnlyInsideItsBoxAndEnclosingClip) {
    KUiClipNode* alone = KUiClipNode::create();
    alone->addChild(green(0, 0));
    alone->setPosition(500, 300);
    scene()->addChild(alone);
    frames(1);
    EXPECT_EQ(countColour(kGreen), 0);  // default size (0, 0)
    alone->setClipOrg(engine::Point(10, 5));
    alone->setClipSize(engine::Size(20, 100));
    frames(1);
    // The clip box starts at (500 + 10, 300 + 5). It is 100 high, but the sprite ends 40 above the
    // node, so 40 - 5 = 35 rows remain, while all 20 columns are covered.
    EXPECT_EQ(greenIn(510, 305, 20, 35), 20 * 35);
    EXPECT_EQ(countColour(kGreen), 20 * 35);
    // The counts below take in the whole picture, so this node's pixels must be gone first.
    alone->removeFromParent();

    // Inside an enclosing clip of x 0..30: only the intersection, and the
    // enclosing node's later children stay clipped.
    KUiClipNode* outer = KUiClipNode::create();
    outer->setClipSize(engine::Size(30, 200));
    outer->setPosition(100, 100);
    KUiClipNode* inner = KUiClipNode::create();
    inner->setClipOrg(engine::Point(10, 0));
    inner->setClipSize(engine::Size(40, 40));
    inner->addChild(green(0, 0));
    outer->addChild(inner);
    // Added after inner and therefore drawn after it. It shows that leaving inner brings back
    // outer's clip rather than none at all or inner's own.
    outer->addChild(green(0, 100));
    scene()->addChild(outer);
    frames(1);
    // Outer allows x 100 to 130 and inner x 110 to 150, so 110 to 130 is left: 20 columns of the
    // sprite's 40 rows.
    EXPECT_EQ(greenIn(110, 100, 20, 40), 20 * 40);
    // The second sprite spans x 100 to 140 and y 200 to 240, and outer cuts it at x 130. The
    // rectangle starts at y 140, just above the first sprite, so only the second can add to it.
    EXPECT_EQ(greenIn(100, 140, 30, 100), 30 * 40);
    EXPECT_EQ(countColour(kGreen), 20 * 40 + 30 * 40);
}

TEST_F(KUiSmallWidgetsTest, LoadingBarClipsItsFraction) {
    struct Case {
        bool rightToLeft;
        float fraction;
        float orgX, width;
    };
    // The width is the fraction times 200. From right to left the origin is what remains, 200 - 50
    // = 150 for a quarter. Fractions outside 0 to 1 are not clamped: 1.5 gives 300 and -0.5 gives
    // -100.
    const Case cases[] = {
        {false, 0.25f, 0, 50}, {true, 0.25f, 150, 50}, {false, 1, 0, 200},
        {true, 1, 0, 200},     {false, 1.5f, 0, 300},  {false, -0.5f, 0, -100},
    };
    for (const Case& c : cases) {
        KUiLoadingBar* bar = KUiLoadingBar::create();
        ASSERT_TRUE(bar->initWithBariFile("ui/solid_green_40x40.png", 9, engine::Size(200, 40), engine::Rect(),
                                          c.rightToLeft));
        bar->setPercentage(c.fraction);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.fraction);
        EXPECT_FLOAT_EQ(bar->getClipOrg().x, c.orgX) << c.rightToLeft << " " << c.fraction;
        EXPECT_FLOAT_EQ(bar->getClipSize().width, c.width) << c.rightToLeft << " " << c.fraction;
        EXPECT_FLOAT_EQ(bar->getClipSize().height, 40);
    }

    KUiLoadingBar* bar = KUiLoadingBar::create();
    ASSERT_TRUE(bar->initWithBariFile("ui/solid_green_40x40.png", 9, engine::Size(200, 40),
                                      engine::Rect(10, 10, 20, 20), true));
    bar->setPercentage(0.25f);
    bar->setPosition(300, 220);  // anchor at the centre: x 200..400, y 200..240
    scene()->addChild(bar);
    frames(1);
    // A quarter from the right is local x 150 to 200. The bar's left edge is at 200, so that is x
    // 350 to 400 on the scene.
    EXPECT_EQ(greenIn(350, 200, 50, 40), 50 * 40);
    EXPECT_EQ(countColour(kGreen), 50 * 40);
}

TEST_F(KUiSmallWidgetsTest, LoadingBarKindsAndFailures) {
    KUiLoadingBar* halves = KUiLoadingBar::create();
    ASSERT_TRUE(halves->initWithBariFile("ui/solid_green_40x40.png", 2, engine::Size(200, 40),
                                         engine::Rect(10, 10, 20, 20), false));
    // Both halves sit in one wrapping node, which is the bar's only child and has the full size.
    ASSERT_EQ(halves->getChildren().size(), 1u);
    engine::Node* node = halves->getChildren()[0];
    EXPECT_EQ(node->getContentSize(), engine::Size(200, 40));
    ASSERT_EQ(node->getChildren().size(), 2u);
    engine::Node* first = node->getChildren()[0];
    engine::Node* second = node->getChildren()[1];
    EXPECT_EQ(first->getPosition(), engine::Point(50, 20));
    EXPECT_EQ(second->getPosition(), engine::Point(150, 20));
    EXPECT_EQ(first->getContentSize(), engine::Size(100, 40));
    EXPECT_FLOAT_EQ(first->getScaleX(), 1);
    // Each half is 100 wide and centred at 50 or 150. The second is the first mirrored by a
    // negative x scale, so the image's outer end shows at both ends of the bar.
    EXPECT_FLOAT_EQ(second->getScaleX(), -1);
    EXPECT_EQ(halves->getContentSize(), engine::Size(200, 40));
    EXPECT_EQ(halves->getAnchorPoint(), engine::Point(0.5f, 0.5f));

    KUiLoadingBar* plain = KUiLoadingBar::create();
    EXPECT_TRUE(plain->initWithBariFile("ui/solid_green_40x40.png", 0, engine::Size(), engine::Rect(), false));
    // Kind 0 does not take up the empty size passed in. The bar gets the image's own 40 x 40, with
    // the image centred at (20, 20).
    EXPECT_EQ(plain->getContentSize(), engine::Size(40, 40));
    EXPECT_EQ(plain->getChildren()[0]->getPosition(), engine::Point(20, 20));

    KUiLoadingBar* none = KUiLoadingBar::create();
    // Kind 5 builds no bar node and still returns true, so a true result alone does not mean that
    // there is something to draw.
    EXPECT_TRUE(none->initWithBariFile("ui/solid_green_40x40.png", 5, engine::Size(200, 40), engine::Rect(), false));
    EXPECT_TRUE(none->getChildren().empty());
    EXPECT_FALSE(none->initWithBariFile("ui/none.png", 0, engine::Size(), engine::Rect(), false));
    EXPECT_FALSE(none->initWithBarNode(nullptr, false));

    // A bar that has a parent: sized to it, children kept.
    EXPECT_FALSE(plain->initWithBarNode(node, false));
    // The refused call is not without effect: the bar has already gone from 40 x 40 to the node's
    // 200 x 40. Only its child stays the old one, as the node still belongs to halves.
    EXPECT_EQ(plain->getContentSize(), engine::Size(200, 40));
    ASSERT_EQ(plain->getChildren().size(), 1u);
    EXPECT_NE(plain->getChildren()[0], node);
}

TEST_F(KUiSmallWidgetsTest, ContainerMenuIgnoresItemsOutsideItsContainer) {
    engine::Node* container = engine::Node::create();
    container->setContentSize(engine::Size(200, 200));
    container->setPosition(100, 100);
    scene()->addChild(container);
    KUiContainerMenu* menu = KUiContainerMenu::create();
    menu->setPosition(0, 0);
    engine::MenuItemSprite* inside = item(1);
    inside->setPosition(150, 150);
    engine::MenuItemSprite* outside = item(2);
    outside->setPosition(400, 150);
    menu->addChild(inside);
    menu->addChild(outside);
    scene()->addChild(menu);
    frames(1);
    menu->setContainer(container);
    EXPECT_EQ(menu->getContainer(), container);
    // The container spans x 100 to 300, and this item is centred at 400. It is a child of the menu
    // like the other, so only the container keeps the tap from it.
    tap(400, 150);
    EXPECT_EQ(m_pTaps->taps, 0);
    tap(150, 150);
    EXPECT_EQ(m_pTaps->taps, 1);
    // A null container lifts the limit, and the same tap that was ignored above now reaches the
    // item.
    menu->setContainer(nullptr);
    tap(400, 150);
    EXPECT_EQ(m_pTaps->taps, 2);
    EXPECT_EQ(m_pTaps->last, outside);
}

TEST_F(KUiSmallWidgetsTest, ShaderSpriteOverlaysItsColourAndIgnoresVertexColour) {
    EXPECT_EQ(KShaderSprite::create("ui/none.png", nullptr), nullptr);
    const engine::Rect part(0, 0, 50, 40);
    KShaderSprite* half = KShaderSprite::create("ui/klib/list_item_100x40.png", &part);
    ASSERT_NE(half, nullptr);
    // The content size comes from the part asked for, not from the 100 x 40 image.
    EXPECT_EQ(half->getContentSize(), engine::Size(50, 40));

    KShaderSprite* sprite = KShaderSprite::create("ui/klib/list_item_100x40.png", nullptr);
    ASSERT_NE(sprite, nullptr);
    sprite->overlayColor(engine::Color4F{1.0f, 0.5f, 0.0f, 1.0f});
    // Blue and half opacity are set only to show that they have no effect: a blue tint would take
    // red and green out of the pixel read below.
    sprite->setColor(engine::Color3(0, 0, 255));
    sprite->setOpacity(128);
    sprite->setPosition(300, 300);
    scene()->addChild(sprite);
    // Emptied before the frame, so that the records searched below come from this frame alone.
    engine::Renderer::instance().clearDrawLog();
    frames(1);
    // The body (40, 90, 170): dark channels multiplied by the colour, light ones screened.
    EXPECT_EQ(engine::Renderer::instance().readPixel(300, 300), engine::Color4(80, 90, 85, 255));
    const engine::DrawRecord* record = nullptr;
    for (const engine::DrawRecord& r : engine::Renderer::instance().drawLog())
        if (r.program == "KShader_ColorOverlayProgram") record = &r;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->vertexCount, 4);
    // Starts as false, so a uniform that was never set fails the test just as a wrong value does.
    // The exact comparison works because 0, 0.5 and 1 have exact float values.
    bool colourSet = false;
    for (const auto& [name, value] : record->uniforms)
        if (name == "u_inColor") colourSet = value == std::array<float, 4>{1.0f, 0.5f, 0.0f, 1.0f};
    EXPECT_TRUE(colourSet);
}
