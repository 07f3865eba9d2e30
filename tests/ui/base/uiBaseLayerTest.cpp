/*
 * Checks the background picture and the screen base class that the dialogs build on. A small
 * screen subclass writes down its set-up hooks as they are called, so the tests can compare both
 * their order and their number across init, entering the scene and looking up buttons. The
 * background test reads drawn pixels back and compares them with the decoded picture file. The
 * last test follows the busy spinner's count, which a screen lowers when it leaves the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetDrawFixture.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/Files.h"
#include "engine/render/PngFile.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/UI_BackgroundLayer.h"
#include "ui/base/uiBaseLayer.h"
#include "ui/base/uiCircleLoading.h"

namespace {

// Notes the hooks by name in one list, so a single comparison covers order and count. Clicks go to
// a list of their own.
class CountingScreen : public uiBaseLayer {
  public:
    explicit CountingScreen(bool withButton) : m_bWithButton(withButton) {}
    void InitData() override { m_vCalls.push_back("data"); }
    void InitProtocol() override { m_vCalls.push_back("protocol"); }
    void InitGlobalButton() override {
        m_vCalls.push_back("buttons");
        // With the flag off the hook adds nothing, which leaves the screen without global buttons
        // however often it is called.
        if (m_bWithButton) addGlobalItem(engine::MenuItem::create(), 7, 40, 50);
    }
    void onClickGlobalMenu(engine::MenuItem* item) override { m_vClicked.push_back(item); }

    bool m_bWithButton;
    std::vector<std::string> m_vCalls;
    std::vector<engine::MenuItem*> m_vClicked;
};

// Leaves init() to the caller, because the tests count what each init() call sets off.
CountingScreen* makeScreen(bool withButton) {
    CountingScreen* screen = new CountingScreen(withButton);
    screen->autorelease();
    return screen;
}

}  // namespace

class uiBaseLayerTest : public widgettest::WidgetDrawFixture {};

TEST_F(uiBaseLayerTest, TheCommonBackgroundIsShownWithoutAPath) {
    // A null path at creation means the common picture, whereas a null path given to
    // setBackGround() at the end of this test empties the node.
    UI_BackgroundLayer* bg = UI_BackgroundLayer::create(nullptr);
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->getChildrenCount(), 1u);
    EXPECT_EQ(bg->getContentSize(), engine::Size(960, 640));
    scene()->addChild(bg);
    frames(1);
    // The frame shows the picture's own pixels.
    const std::string path = std::string(PROJECT_RESOURCES_DIR) + "/ui/common/common_bg.png";
    size_t size = 0;
    unsigned char* data = engine::Files::getInstance().getFileData(path, &size);
    ASSERT_NE(data, nullptr);
    engine::PngFile::Decoded png;
    ASSERT_TRUE(engine::PngFile::decode(data, size, &png));
    delete[] data;
    for (auto [x, y] : {std::pair{2, 2}, std::pair{480, 320}, std::pair{100, 600}, std::pair{957, 5}}) {
        // The frame counts y from the bottom and the decoded rows run from the top, four bytes a
        // pixel. Point (2, 2) is row 637, so its bytes start at (637 * 960 + 2) * 4 = 2446088.
        const unsigned char* p = &png.rgba[(size_t(639 - y) * 960 + x) * 4];
        EXPECT_EQ(engine::Renderer::instance().readPixel(x, y), engine::Color4(p[0], p[1], p[2], p[3])) << x << "," << y;
    }
    // A picture that does not load leaves the size; no path empties the node.
    EXPECT_EQ(bg->setBackGround("ui/common/no_such_bg.png"), engine::Size(960, 640));
    EXPECT_EQ(bg->getChildrenCount(), 0u);
    EXPECT_EQ(bg->setBackGround(fixture("ui/solid_white_100x100.png").c_str()), engine::Size(100, 100));
    bg->setCenter();
    // The position is the lower left corner: (960 - 100) / 2 = 430 and (640 - 100) / 2 = 270. The
    // moves below are added to it.
    EXPECT_EQ(bg->getPosition(), engine::Point(430, 270));
    bg->moveX(5);
    bg->moveY(-10);
    EXPECT_EQ(bg->getPosition(), engine::Point(435, 260));
    EXPECT_EQ(bg->setBackGround(nullptr), engine::Size());
    EXPECT_EQ(bg->getChildrenCount(), 0u);
}

TEST_F(uiBaseLayerTest, SetUpHooksRunOnceAndTheProtocolHookAtEveryEntry) {
    CountingScreen* screen = makeScreen(false);
    ASSERT_TRUE(screen->init());
    // The second init() succeeds as well but must not call the hooks again.
    ASSERT_TRUE(screen->init());
    EXPECT_EQ(screen->m_vCalls, (std::vector<std::string>{"data", "buttons"}));
    EXPECT_EQ(screen->getAnchorPoint(), engine::Point(0, 0));
    ASSERT_NE(screen->getBackground(), nullptr);
    EXPECT_FALSE(screen->getBackground()->isVisible());
    EXPECT_EQ(screen->getBackground()->getContentSize(), engine::Size(960, 640));
    scene()->addChild(screen);
    // Leaving and entering again adds a second "protocol" and no further "data" or "buttons".
    screen->removeFromParentAndCleanup(false);
    scene()->addChild(screen);
    EXPECT_EQ(screen->m_vCalls, (std::vector<std::string>{"data", "buttons", "protocol", "protocol"}));
    screen->removeFromParent();
}

TEST_F(uiBaseLayerTest, GlobalButtonsAreBuiltOnDemandAndReportTheirClicks) {
    CountingScreen* plain = makeScreen(false);
    plain->init();
    EXPECT_EQ(plain->getGlobalMenuItemByTag(7), nullptr);
    // A lookup on a screen that has no global buttons yet calls the hook again: once from init()
    // and once from the lookup. The screen with a button below shows that the lookup does not
    // repeat it once they exist.
    EXPECT_EQ(plain->m_vCalls, (std::vector<std::string>{"data", "buttons", "buttons"}));

    CountingScreen* screen = makeScreen(true);
    screen->init();
    engine::MenuItem* item = screen->getGlobalMenuItemByTag(7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(screen->m_vCalls, (std::vector<std::string>{"data", "buttons"}));
    EXPECT_EQ(item->getPosition(), engine::Point(40, 50));
    ASSERT_NE(screen->getGlobalMenu(), nullptr);
    EXPECT_EQ(screen->getGlobalMenu()->getPosition(), engine::Point(0, 0));
    // Fires the item directly, without a touch, to show that its callback leads to
    // onClickGlobalMenu().
    item->activate();
    EXPECT_EQ(screen->m_vClicked, std::vector<engine::MenuItem*>{item});
    EXPECT_EQ(screen->getGlobalMenuItemByTag(8), nullptr);
}

// Leaving lowers the spinner's count by one, whoever raised it.
TEST_F(uiBaseLayerTest, LeavingLowersTheBusyCountByOne) {
    ErrShowLayer* errors = ErrShowLayer::create();
    scene()->addChild(errors, ErrShowLayer::kZOrder);
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    for (int pending : {0, 1, 2}) {
        for (int i = 0; i < pending; ++i) notices->showCircleLoading();
        CountingScreen* screen = makeScreen(false);
        screen->init();
        scene()->addChild(screen);
        screen->removeFromParent();
        uiCircleLoading* spinner = errors->getCircleLoading();
        // There may be no spinner at all, which counts as 0.
        int count = spinner != nullptr ? spinner->getRefTimes() : 0;
        // Counts of 0, 1 and 2 become 0, 0 and 1; leaving with nothing pending does not go below
        // zero.
        EXPECT_EQ(count, pending > 0 ? pending - 1 : 0) << pending;
        // The round with 2 pending leaves 1 behind, so the spinner is closed before the layer
        // goes.
        notices->closeAllCircleLoading();
    }
    errors->removeFromParent();
}
