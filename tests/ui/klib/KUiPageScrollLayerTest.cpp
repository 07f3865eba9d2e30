// The page scroll layer: the pages filled around the current page, where a
// release snaps to, the page count's ends, and the recycling of page nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "ui/klib/KScrollFixture.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiPageScrollLayer.h"

namespace {

// Fills a page as a screen does: gives it the index as its tag, and notes the index.
class PageFiller : public engine::Object {
  public:
    void onInitPage(engine::Node* page, void* data) {
        int index = KUiPageScrollLayer::pageIndexOf(data);
        page->setTag(index);
        indexes.push_back(index);
    }
    std::vector<int> indexes;
};

// Fills each page with a flat colour of its index (red, green, blue by index modulo 3).
class ColourFiller : public engine::Object {
  public:
    void onInitPage(engine::Node* page, void* data) {
        int index = KUiPageScrollLayer::pageIndexOf(data);
        page->setTag(index);
        page->removeAllChildren();
        const engine::Color4 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
        page->addChild(engine::ColorLayer::create(
            colours[((index % 3) + 3) % 3], page->getContentSize().width, page->getContentSize().height));
    }
};

class KUiPageScrollLayerTest : public klibtest::KScrollFixture {
  protected:
    void SetUp() override {
        KScrollFixture::SetUp();
        m_pFiller = new PageFiller();
    }
    void TearDown() override {
        m_pFiller->release();
        KScrollFixture::TearDown();
    }
    // A horizontal pager of 200 x 100 pages at (100, 100): world x 100 to 300.
    KUiPageScrollLayer* makePager(int pageCountMax) {
        KUiPageScrollLayer* pager = KUiPageScrollLayer::create();
        pager->setOrientation(2);
        pager->setInitPageCallback(m_pFiller, &PageFiller::onInitPage);
        pager->setPageCountMax(pageCountMax);
        pager->setContentSize(engine::Size(200, 100));
        pager->setPosition(100, 100);
        scene()->addChild(pager);
        pager->setCurPageIndex(0);
        m_pFiller->indexes.clear();
        return pager;
    }
    // Drags from x along the middle row by the steps (scene points), one frame each.
    void drag(float x, const std::vector<float>& steps) {
        begin(x, 150);
        for (float step : steps) {
            x += step;
            move(x, 150);
            frames(1);
        }
        m_fEndX = x;
    }
    void lift() { end(m_fEndX, 150); }
    // A 60 x 60 item in the middle of page 0 (world 170 to 230, 120 to 180),
    // registered in a group tagged 0.
    engine::MenuItem* itemOnFirstPage(KUiPageScrollLayer* pager) {
        engine::MenuItem* onPage = item(1, true);
        onPage->setPosition(100, 50);
        pager->getPage(0)->addChild(onPage);
        KUiMenuItems* group = KUiMenuItems::create();
        group->setTag(0);
        group->addItem(onPage);
        pager->addMenuItems(group);
        return onPage;
    }
    float winX(KUiPageScrollLayer* pager, int index) {
        engine::Node* page = pager->getPage(index);
        return page != nullptr ? pager->convertNodePtToWinPt(page->getPosition()).x : NAN;
    }

    PageFiller* m_pFiller = nullptr;
    float m_fEndX = 0;
};

TEST_F(KUiPageScrollLayerTest, PagesAroundTheCurrentOneAreFilledIncludingBothEnds) {
    KUiPageScrollLayer* pager = makePager(5);
    EXPECT_FLOAT_EQ(winX(pager, -1), -200);
    EXPECT_FLOAT_EQ(winX(pager, 0), 0);
    EXPECT_FLOAT_EQ(winX(pager, 1), 200);
    pager->setCurPageIndex(9);  // beyond the last page: the last
    EXPECT_EQ(pager->getFixPageIndex(), 4);
    EXPECT_EQ(m_pFiller->indexes, (std::vector<int>{3, 4, 5}));
    pager->setCurPageIndex(-3);
    EXPECT_EQ(pager->getFixPageIndex(), 0);
    EXPECT_EQ(m_pFiller->indexes, (std::vector<int>{3, 4, 5, -1, 0, 1}));
    // The page at window (0, 0) covers the layer.
    EXPECT_EQ(pager->getPage(0)->boundingBox(), engine::Rect(0, 0, 200, 100));
}

TEST_F(KUiPageScrollLayerTest, ReleaseSnapsByTheSpeedAndAgeOfTheLastMove) {
    struct Case {
        const char* name;
        std::vector<float> steps;  // 80 points forwards in all, 40 % of a page
        int waitMs;                // after the frame (17 ms) that follows the last move
        int fixIndex;
    };
    const Case cases[] = {
        {"slow release", {-20, -43, -17}, 90, 0},
        {"quick, last move 17", {-20, -43, -17}, 0, 1},
        {"quick, last move 16", {-20, -44, -16}, 0, 0},
        {"quick backwards from page 1", {20, 43, 17}, 70, 0},
    };
    for (const Case& c : cases) {
        KUiPageScrollLayer* pager = makePager(-1);
        bool backwards = c.steps[0] > 0;
        if (backwards) pager->setCurPageIndex(1);
        drag(backwards ? 101 : 280, c.steps);
        advanceMs(c.waitMs);
        lift();
        EXPECT_EQ(pager->getFixPageIndex(), c.fixIndex) << c.name;
        frames(120);
        EXPECT_NEAR(winX(pager, c.fixIndex), 0, 0.1f) << c.name;
        pager->removeFromParent();
    }
}

TEST_F(KUiPageScrollLayerTest, FlicksStopAtTheFirstAndTheLastPage) {
    KUiPageScrollLayer* pager = makePager(5);
    pager->setCurPageIndex(4);
    drag(280, {-20, -17});
    lift();
    EXPECT_EQ(pager->getFixPageIndex(), 4);
    frames(120);
    EXPECT_NEAR(winX(pager, 4), 0, 0.1f);

    pager->setCurPageIndex(0);
    drag(120, {20, 17});  // backwards at the first page: damped, then back
    EXPECT_FLOAT_EQ(winX(pager, 0), 20 + 17 * 0.3f);
    lift();
    EXPECT_EQ(pager->getFixPageIndex(), 0);
    frames(120);
    EXPECT_NEAR(winX(pager, 0), 0, 0.1f);
}

TEST_F(KUiPageScrollLayerTest, DraggingAWholePageRecyclesOnePageAndDraggingBackUndoesIt) {
    KUiPageScrollLayer* pager = makePager(-1);
    drag(300, std::vector<float>(10, -20));  // 200 points forwards
    EXPECT_EQ(m_pFiller->indexes, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(winX(pager, 0), -200);
    EXPECT_FLOAT_EQ(winX(pager, 1), 0);
    EXPECT_FLOAT_EQ(winX(pager, 2), 200);
    EXPECT_EQ(pager->getPage(-1), nullptr);
    std::vector<float> back(10, 20);
    for (float step : back) {
        m_fEndX += step;
        move(m_fEndX, 150);
        frames(1);
    }
    EXPECT_EQ(m_pFiller->indexes, (std::vector<int>{2, -1}));
    EXPECT_FLOAT_EQ(winX(pager, -1), -200);
    EXPECT_FLOAT_EQ(winX(pager, 0), 0);
    advanceMs(200);
    lift();
    EXPECT_EQ(pager->getFixPageIndex(), 0);
}

TEST_F(KUiPageScrollLayerTest, ATapActivatesARegisteredItemOnAPage) {
    KUiPageScrollLayer* pager = makePager(-1);
    engine::MenuItem* onPage = itemOnFirstPage(pager);
    tap(200, 150);
    EXPECT_EQ(m_pTaps->taps, 1);
    EXPECT_FALSE(onPage->isSelected());
    drag(200, {-20});
    lift();
    EXPECT_EQ(m_pTaps->taps, 1);
    pager->removeMenuItemsByTag(0);
    EXPECT_EQ(pager->getMenuItemsCount(), 0);
}

TEST_F(KUiPageScrollLayerTest, ARowTakenOutWhileTheFingerIsDownIsNotActivated) {
    KUiPageScrollLayer* pager = makePager(-1);
    // Taken off its page, or its page's group dropped (as a refill does).
    for (bool dropGroup : {false, true}) {
        SCOPED_TRACE(dropGroup);
        engine::MenuItem* onPage = itemOnFirstPage(pager);
        begin(200, 150);
        ASSERT_TRUE(onPage->isSelected());
        if (dropGroup) {
            pager->removeMenuItemsByTag(0);
        } else {
            onPage->removeFromParent();
        }
        end(200, 150);
        EXPECT_EQ(m_pTaps->taps, 0);
        EXPECT_EQ(pager->getSelectedItem(), nullptr);
        EXPECT_EQ(pager->getTouchState(), 0);
        onPage->removeFromParent();
        pager->removeMenuItemsByTag(0);
    }
}

TEST_F(KUiPageScrollLayerTest, MidDragTwoPagesShowInsideTheLayerOnly) {
    ColourFiller* filler = new ColourFiller();
    KUiPageScrollLayer* pager = makePager(-1);
    pager->setInitPageCallback(filler, &ColourFiller::onInitPage);
    pager->setCurPageIndex(0);
    drag(280, {-20, -20, -20});  // 60 points forwards
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        engine::Renderer::instance().frame().savePng(std::string(dir) + "/klib_page_scroll_layer.png");
    }
    EXPECT_EQ(countColour(kRed), 140 * 100);   // page 0, 60 points out to the left
    EXPECT_EQ(countColour(kGreen), 60 * 100);  // page 1 coming in from the right
    EXPECT_EQ(countColour(kBlue), 0);          // page -1, two pages out, clipped away
    lift();
    pager->setInitPageCallback(KUiPageScrollLayer::InitPageCallback());
    filler->release();
}

}  // namespace
