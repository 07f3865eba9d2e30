#include "ui/guide/xpGuideLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/String.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/GuideFixture.h"
#include "ui/guide/xpGuideSkipMenuLayer.h"
#include "ui/guide/xpGuideSwallowsLayer.h"
#include "ui/guide/xpNewFunctionLayer.h"
#include "ui/klib/KCCLayout.h"

namespace {

using guidetest::GuideFixture;

// A screen that forwards its touches to a virtual menu, as list screens do.
class MenuScreen : public qorUiTouchLayer {
  public:
    static MenuScreen* create() {
        MenuScreen* layer = new MenuScreen();
        layer->init();
        layer->autorelease();
        layer->m_pMenu = xpUiVirtualMenu::create();
        layer->m_pMenu->retain();
        layer->m_pMenu->setVirtualMenuTag(xpUiVirtualMenu::kModeButton);
        layer->setTouchEnabled(true, true);
        return layer;
    }
    ~MenuScreen() override { m_pMenu->release(); }
    bool touchBegan(engine::Touch* touch) override { return m_pMenu->touchBegan(touch); }
    void touchMoved(engine::Touch* touch) override { m_pMenu->touchMoved(touch); }
    void touchEnded(engine::Touch* touch) override { m_pMenu->touchEnded(touch); }
    xpUiVirtualMenu* m_pMenu = nullptr;
};

class GuideLayerTest : public GuideFixture {
  protected:
    // Starts a queued guide the way the heads-up layer's frame does.
    void startQueued(int guideId) {
        guide()->addGuideByGuideId(guideId);
        guide()->updateGuide();
        ASSERT_EQ(guide()->getCurGuideId(), guideId);
    }
    static engine::Point shownAt() { return overlay()->getGuideRect().origin; }
    engine::Node* block() const { return KCCLayout::findNodeByName(root(), "guideDisableTouchLayer"); }
    // Draws one frame of the guide's own layers: whatever other tests left
    // on the root layer (notices, message boxes) is hidden for it.
    void snapshot(const std::string& name) {
        std::vector<engine::Node*> hidden;
        for (engine::Node* child : root()->getChildren()) {
            const int z = child->getZOrder();
            if (child->isVisible() && z != 1000 && z != 10000 && z != 127997 && z != 127998) {
                child->setVisible(false);
                hidden.push_back(child);
            }
        }
        director()->setRenderingEnabled(true);
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        director()->setRenderingEnabled(false);
        for (engine::Node* child : hidden) child->setVisible(true);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
    }
};

TEST_F(GuideLayerTest, ForcedTapStepSwallowsOutsideAndAdvancesOnceInside) {
    // Guide 1's first step: the window rectangle 380..580 by 270..370 over a button that is larger.
    engine::MenuItem* button = addItem(scene(), 7, 480, 320, 400, 300);
    (void)button;
    startQueued(1);
    frames(1);
    struct Case {
        const char* what;
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {"left edge, outside", 379, 320, false},  {"left edge, inside", 381, 320, true},
        {"right edge, outside", 581, 320, false}, {"right edge, inside", 579, 320, true},
        {"top edge, outside", 480, 371, false},   {"top edge, inside", 480, 369, true},
        {"bottom edge, outside", 480, 269, false}, {"bottom edge, inside", 480, 271, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guidetest::idle();
        startQueued(1);
        m_pTaps->tapped.clear();
        tapAt(c.x, c.y);
        if (c.inside) {
            EXPECT_EQ(shownAt(), engine::Point(100, -100)) << "the next step";
            EXPECT_EQ(m_pTaps->tapped, std::vector<int>{7}) << "the button under the rectangle acts too";
        } else {
            EXPECT_EQ(shownAt(), engine::Point(-100, 50));
            EXPECT_TRUE(m_pTaps->tapped.empty());
        }
    }
    // A screen that stepped during the touch: the release does not step again.
    guidetest::idle();
    startQueued(1);
    m_pTaps->tapped.clear();
    begin(480, 320);
    guide()->guideStepNext();
    end(480, 320);
    EXPECT_EQ(shownAt(), engine::Point(100, -100));
    EXPECT_TRUE(guide()->isGuideing());
    EXPECT_EQ(m_pTaps->tapped, std::vector<int>{7});
    // Disabled (a spinner, a sliding menu), the overlay swallows every touch and holds the step.
    guidetest::idle();
    startQueued(1);
    guide()->setGuideLayerEnable(false);
    m_pTaps->tapped.clear();
    tapAt(480, 320);
    EXPECT_EQ(shownAt(), engine::Point(-100, 50));
    EXPECT_TRUE(m_pTaps->tapped.empty());
    guide()->setGuideLayerEnable(true);
    tapAt(480, 320);
    EXPECT_EQ(shownAt(), engine::Point(100, -100));
    EXPECT_EQ(m_pTaps->tapped, std::vector<int>{7});
}

TEST_F(GuideLayerTest, UnforcedGuideEndsAtTheFirstReleaseAnywhere) {
    addItem(scene(), 8, 100, 100);
    guide()->checkGuideCondition(-1, 5, 0);
    guide()->updateGuide();
    ASSERT_EQ(guide()->getCurGuideId(), 2);
    EXPECT_EQ(overlay()->getSwallowsLayer(0)->getParent(), nullptr) << "no strips";
    tapAt(100, 100);
    EXPECT_FALSE(guide()->isGuideing());
    EXPECT_EQ(m_pTaps->tapped, std::vector<int>{8});
    // The next forced guide brings the strips back.
    startQueued(1);
    EXPECT_EQ(overlay()->getSwallowsLayer(0)->getParent(), overlay());
}

TEST_F(GuideLayerTest, DragStepIsNotAdvancedByAReleaseAndHidesWhileTheFingerMoves) {
    // Guide 14: a drag from the right edge of 380..440 by 260..320; the hand carries the dragged icon.
    overlay()->setCurDragSprite(engine::Sprite::create("ui/guide/3.png"));
    ASSERT_NE(overlay()->getCurDragSprite(), nullptr);
    guide()->guideBegin(14);
    EXPECT_EQ(guide()->getDragFlag(), 2);
    EXPECT_FALSE(engine::Menu::getGuideState()) << "drag steps do not freeze the menus";
    frames(1);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getCurDragSprite()->getParent(), overlay()->getHandNode());
    begin(410, 290);
    move(500, 290);
    frames(1);
    EXPECT_FALSE(overlay()->isVisible());
    end(560, 290);
    frames(1);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_TRUE(guide()->isGuideing());
    EXPECT_EQ(shownAt(), engine::Point(-100, 0));
    // After one round the copy is gone and the hand is back at the middle of the right edge.
    EXPECT_EQ(overlay()->getHandNode()->getParent(), overlay()->getContentNode());
    seconds(3.0f);
    EXPECT_EQ(overlay()->getCurDragSprite(), nullptr);
    EXPECT_EQ(overlay()->getHandNode()->getPosition(), engine::Point(440, 290));

    // Guide 12 stays visible while dragging.
    guidetest::idle();
    guide()->checkGuideCondition(12, -1, 0);
    guide()->updateGuide();
    frames(1);
    begin(300, 400);
    move(400, 400);
    frames(1);
    EXPECT_TRUE(overlay()->isVisible());
    end(400, 400);
    EXPECT_EQ(guide()->getCurGuideId(), 12);
}

TEST_F(GuideLayerTest, MenusInATapStepActivateThePressedItemAfterASlide) {
    // Inside guide 1's rectangle: A at 430, B at 530, nothing at 480.
    engine::MenuItem* a = addItem(scene(), 1, 430, 320, 40, 40);
    (void)a;
    addItem(scene(), 2, 530, 320, 40, 40);
    MenuScreen* screen = MenuScreen::create();
    scene()->addChild(screen);
    engine::MenuItem* va = engine::MenuItem::create(engine::ObjectCallback(m_pTaps, &guidetest::Taps::onTap));
    va->setTag(11);
    va->setContentSize(engine::Size(40, 30));
    va->setPosition(engine::Point(430, 350));
    screen->addChild(va);
    screen->m_pMenu->addItem(va);
    auto script = [&](float y) {
        m_pTaps->tapped.clear();
        begin(430, y);
        move(480, y);
        end(480, y);
    };
    startQueued(1);
    script(320);
    EXPECT_EQ(m_pTaps->tapped, std::vector<int>{1}) << "the engine menu";
    guidetest::idle();
    startQueued(1);
    script(350);
    EXPECT_EQ(m_pTaps->tapped, std::vector<int>{11}) << "the virtual menu";
    guidetest::idle();
    script(320);
    EXPECT_TRUE(m_pTaps->tapped.empty());
    script(350);
    EXPECT_TRUE(m_pTaps->tapped.empty());
}

TEST_F(GuideLayerTest, NewFunctionAnnouncesFliesTheIconAndBeginsTheGuide) {
    guidetest::GuideHud* main = openMain();
    ASSERT_NE(main, nullptr);
    engine::MenuItem* item = addItem(main, 205, 800, 100);
    main->openMainMenu();
    guide()->checkGuideCondition(-1, 16, 0);
    guide()->updateGuide();
    xpNewFunctionLayer* popup = guide()->getNewFunctionLayer();
    EXPECT_TRUE(guide()->isGuideing());
    EXPECT_EQ(popup->getParent(), root());
    EXPECT_EQ(popup->getZOrder(), 127998);
    EXPECT_EQ(guide()->getNewFunctionNode()->getZOrder(), 127998);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(guide()->getCurMenuTag(), 205);
    EXPECT_FALSE(main->isMainMenuOpen());
    EXPECT_EQ(guide()->getNewFuncIconMovePoint(), engine::Point(800, 100)) << "item 205's centre";
    engine::Node* content = popup->getChildByTag(xpNewFunctionLayer::kContentTag);
    ASSERT_NE(content, nullptr);
    engine::TtfLabel* label = dynamic_cast<engine::TtfLabel*>(content->getChildByTag(xpNewFunctionLayer::kLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "新功能：锻造");

    // "我知道了" closes it: the icon flies behind the touch block.
    seconds(1);
    tapAt(480, 160);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_NE(block(), nullptr);
    EXPECT_TRUE(guide()->isGuideing());
    seconds(0.5f);
    EXPECT_NE(block(), nullptr);
    EXPECT_EQ(guide()->getCurGuideId(), -1) << "still flying";
    seconds(0.7f);
    EXPECT_EQ(guide()->getCurGuideId(), 16);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(guide()->getNewFunctionNode()->getParent(), nullptr);
    EXPECT_TRUE(main->isMainMenuOpen());
    EXPECT_EQ(shownAt(), engine::Point(800 - 480 - 29, 100 - 320 + 29)) << "the square of item 205";
    EXPECT_FALSE(guide()->isGuideLayerEnable()) << "while the highlight plays";
    // The highlight ends, the item fades in, guide 16 ends and queues 17.
    seconds(2);
    EXPECT_EQ(block(), nullptr);
    EXPECT_TRUE(item->isVisible());
    seconds(1.2f);
    EXPECT_FALSE(guide()->isGuideing());
    EXPECT_TRUE(guide()->isGuideLayerEnable());
    EXPECT_EQ(guide()->getCurGuideListCount(), 1);

    // Guide 17: no flight target, so it begins as the popup closes, without a block.
    guide()->updateGuide();
    EXPECT_EQ(guide()->getNewFuncIconMovePoint(), engine::Point(-1, -1));
    guide()->newFunctionCallBack();
    EXPECT_EQ(guide()->getCurGuideId(), 17);
    EXPECT_EQ(block(), nullptr);
}

TEST_F(GuideLayerTest, HighlightWithoutTheHeadsUpLayerLeavesTheOverlayEnabled) {
    // Guide 16's first step hides item 205 for a fade-in that no layer can show.
    guide()->guideBegin(16);
    EXPECT_FALSE(guide()->isGuideLayerEnable());
    seconds(2);
    EXPECT_TRUE(guide()->isGuideLayerEnable());
    EXPECT_EQ(guide()->getCurMenuTag(), -1);
    guidetest::idle();
    // Mode 3: the second effect fades in item 106 on its own.
    guidetest::GuideHud* main = openMain();
    engine::MenuItem* item = addItem(main, 106, 300, 300);
    item->setVisible(false);
    guide()->guideBegin(310);
    seconds(2);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(guide()->isGuideLayerEnable());
}

TEST_F(GuideLayerTest, SkipButtonEndsTheGuideAndLiesBelowA640HighWindow) {
    guide()->guideBegin(1);
    xpGuideSkipMenuLayer* skip = nullptr;
    for (engine::Node* child : overlay()->getChildren()) {
        if (auto* s = dynamic_cast<xpGuideSkipMenuLayer*>(child)) skip = s;
    }
    ASSERT_NE(skip, nullptr);
    ASSERT_NE(skip->getSkipButton(), nullptr);
    const engine::Point at = skip->getSkipButton()->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_LT(at.y, 0);
    skip->onClickSkip(nullptr);
    EXPECT_FALSE(guide()->isGuideing());
}

TEST_F(GuideLayerTest, WelcomePictureSwallowsTouchesUntilItsButtonCloses) {
    addItem(scene(), 9, 100, 100);
    guide()->addFirstGuideLayer();
    EXPECT_TRUE(guide()->getFirstLayerExist());
    frames(1);
    tapAt(100, 100);
    EXPECT_TRUE(m_pTaps->tapped.empty());
    // The button: at (505, 153) in the 640 x 400 picture centred on the window.
    tapAt(480 - 320 + 505 + 10, 320 - 200 + 153 + 10);
    EXPECT_FALSE(guide()->getFirstLayerExist());
    tapAt(100, 100);
    EXPECT_EQ(m_pTaps->tapped, std::vector<int>{9});
}

TEST_F(GuideLayerTest, AWelcomePictureTakenByACloseAllTakesItsFlagWithIt) {
    guide()->addFirstGuideLayer();
    ASSERT_TRUE(guide()->getFirstLayerExist());
    frames(1);
    qorGameMgr::sharedGameMgr()->popAllLayer();  // logout, server switch, link lost
    frames(1);
    EXPECT_FALSE(guide()->getFirstLayerExist());
}

class GuidePictureTest : public GuideLayerTest {
  protected:
    void SetUp() override {
        GuideLayerTest::SetUp();
        engine::Surface::getInstance()->setFrameSize(1136, 640);
        engine::Surface::getInstance()->setDesignResolutionSize(1136, 640);
        qorUtil::setWinSize(engine::Size(1136, 640));
    }
    void TearDown() override {
        qorUtil::setWinSize(engine::Size(960, 640));
        GuideLayerTest::TearDown();
    }
};

TEST_F(GuidePictureTest, ForcedTapStepOnAWideWindow) {
    startQueued(1);
    snapshot("guide_tap_step");
    engine::Frame& frame = director()->frame();
    // The rectangle 468..668 by 270..370: a green corner near each of its corners.
    auto anyIn = [&](int x0, int y0, int x1, int y1, bool (*is)(const engine::Color4&)) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (is(frame.readPixel(x, y))) return true;
            }
        }
        return false;
    };
    auto green = [](const engine::Color4& c) { return c.g > 200 && c.r < 120 && c.b < 120; };
    auto yellow = [](const engine::Color4& c) { return c.r > 200 && c.g > 160 && c.b < 100; };
    auto white = [](const engine::Color4& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    for (int x : {468, 668}) {
        for (int y : {270, 370}) EXPECT_TRUE(anyIn(x - 16, y - 16, x + 16, y + 16, green)) << x << "," << y;
    }
    EXPECT_FALSE(anyIn(530, 300, 600, 340, green)) << "the middle is free";
    // The arrow hangs below the bottom edge's middle; the bubble with its text under it.
    EXPECT_TRUE(anyIn(560, 230, 576, 268, yellow));
    EXPECT_TRUE(anyIn(500, 170, 636, 228, white));
}

}  // namespace

namespace {

class GuideScreensPictureTest : public GuideLayerTest {
  protected:
    static bool anyIn(int x0, int y0, int x1, int y1, bool (*is)(const engine::Color4&)) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (is(engine::Director::getInstance()->frame().readPixel(x, y))) return true;
            }
        }
        return false;
    }
};

TEST_F(GuideScreensPictureTest, DragHintNewFunctionPopupAndWelcomePicture) {
    // Drag step of guide 12: the hand at the rectangle's centre, an arrow at each end.
    guide()->checkGuideCondition(12, -1, 0);
    guide()->updateGuide();
    snapshot("guide_drag_step");
    // The hand hangs from the centre of 280..360 by 340..420 (its picture is
    // made once per process, so other tests may have emptied the texture cache under it).
    EXPECT_EQ(overlay()->getHandNode()->getPosition(), engine::Point(320, 380));
    EXPECT_EQ(overlay()->getHandNode()->getChildrenCount(), 1u);
    auto yellow = [](const engine::Color4& c) { return c.r > 200 && c.g > 160 && c.b < 100; };
    EXPECT_TRUE(anyIn(362, 370, 398, 390, yellow)) << "the arrow right of the rectangle";
    EXPECT_TRUE(anyIn(722, 210, 758, 230, yellow)) << "the arrow at the drop point";
    guidetest::idle();

    // The new-function popup over its dark mask, once it has grown.
    guide()->checkGuideCondition(-1, 16, 0);
    guide()->updateGuide();
    seconds(1);
    snapshot("guide_new_function");
    auto white = [](const engine::Color4& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_TRUE(anyIn(420, 230, 540, 250, white)) << "the tip text on the banner at y 240";
    auto caption = [](const engine::Color4& c) { return c.r > 230 && c.g > 220 && c.b > 170 && c.b < 215; };
    EXPECT_TRUE(anyIn(430, 150, 530, 170, caption)) << "the button's caption at y 160";
    guide()->newFunctionCallBack();
    seconds(4);
    guidetest::idle();

    // The welcome picture.
    guide()->addFirstGuideLayer();
    snapshot("guide_welcome");
    auto panel = [](const engine::Color4& c) { return c.r > 15 && c.r < 40 && c.g > 12 && c.g < 35 && c.b < 30; };
    EXPECT_TRUE(anyIn(470, 310, 490, 330, panel));
    for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
        if (child->getZOrder() == 127997) child->removeFromParent();
    }

    // Highlight mode 3 of guide 310 (the overlay hides while it plays): one
    // effect half the rectangle below the arrow's point, at (480, 240), the
    // second at (845, 250); the effect's frames stand on their position.
    guide()->guideBegin(310);
    frames(3);
    snapshot("guide_highlight");
    auto effect = [](const engine::Color4& c) { return c.b > 150 && c.r < 100; };
    EXPECT_TRUE(anyIn(470, 250, 490, 270, effect));
    EXPECT_TRUE(anyIn(835, 260, 855, 280, effect));
    EXPECT_FALSE(anyIn(0, 0, 420, 640, effect));
    seconds(2);
    guidetest::idle();

    // The path arrow over the auto-path button, with its caption.
    role()->m_nMainTaskProgress = 1;
    engine::Node* arrow = guide()->addPathGuideArrow();
    arrow->setPosition(engine::Point(480, 400));
    scene()->addChild(arrow);
    guide()->updatePathGuideArrow();
    seconds(1.1f);
    snapshot("guide_path_arrow");
    EXPECT_TRUE(anyIn(470, 370, 490, 400, yellow));
    EXPECT_TRUE(anyIn(440, 330, 520, 370, white));
}

}  // namespace
