// The bases of the screens that take every touch: registered at -128 and
// swallowing, the update running only while on the stage (and not at all
// when built without it), and the menu screen handing every touch to its
// virtual menu while claiming all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiMenuScreenLayer.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"

namespace {

// Counts its updates; with or without them.
class CountingScreen : public qorUiScreenLayer {
  public:
    static CountingScreen* create(bool runsUpdate) {
        auto* screen = new CountingScreen(runsUpdate);
        screen->init();
        screen->setTouchEnabled(true, true);
        screen->autorelease();
        return screen;
    }
    void update(float /*dt*/) override { ++m_nUpdates; }
    int m_nUpdates = 0;

  private:
    explicit CountingScreen(bool runsUpdate) : qorUiScreenLayer(runsUpdate) {}
};

class MenuScreen : public qorUiMenuScreenLayer {
  public:
    static MenuScreen* create() {
        auto* screen = new MenuScreen();
        screen->init();
        screen->setTouchEnabled(true, false);
        screen->autorelease();
        return screen;
    }
};

// A plain layer under the screens, logging the touches that reach it.
class Beneath : public qorUiTouchLayer {
  public:
    static Beneath* create(std::vector<std::string>* log) {
        auto* layer = new Beneath();
        layer->init();
        layer->m_pLog = log;
        layer->setTouchEnabled(true, true);
        layer->autorelease();
        return layer;
    }
    bool touchBegan(engine::Touch* /*touch*/) override {
        m_pLog->push_back("beneath");
        return true;
    }
    std::vector<std::string>* m_pLog = nullptr;
};

class Clicks : public engine::Object {
  public:
    void onClick(engine::Object* /*sender*/) { ++m_nClicks; }
    int m_nClicks = 0;
};

}  // namespace

class qorUiScreenLayerTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        guidetest::loadFixtureTables();
    }
    void TearDown() override {
        guidetest::idle();
        NoticeFixture::TearDown();
    }
    engine::TouchDispatcher* dispatcher() const { return director()->getTouchDispatcher(); }
    std::vector<std::string> m_vLog;
};

TEST_F(qorUiScreenLayerTest, TakesEveryTouchFirstAndUpdatesOnlyOnTheStage) {
    for (bool runsUpdate : {true, false}) {
        SCOPED_TRACE(runsUpdate);
        m_vLog.clear();
        scene()->addChild(Beneath::create(&m_vLog));
        CountingScreen* screen = CountingScreen::create(runsUpdate);
        screen->retain();
        scene()->addChild(screen);
        EXPECT_EQ(dispatcher()->getPriority(screen), qorUiTouchLayer::kTouchPriority);
        tap(10, 10);
        EXPECT_TRUE(m_vLog.empty());  // swallowed
        frames(3);
        EXPECT_EQ(screen->m_nUpdates, runsUpdate ? 3 : 0);
        screen->removeFromParent();
        frames(3);
        EXPECT_EQ(screen->m_nUpdates, runsUpdate ? 3 : 0);
        EXPECT_FALSE(dispatcher()->isRegistered(screen));
        tap(10, 10);
        EXPECT_EQ(m_vLog, std::vector<std::string>{"beneath"});
        screen->release();
        scene()->removeAllChildren();
    }
}

TEST_F(qorUiScreenLayerTest, TheMenuScreenHandsEveryTouchToItsMenuAndClaimsEvenAMiss) {
    scene()->addChild(Beneath::create(&m_vLog));
    MenuScreen* screen = MenuScreen::create();
    scene()->addChild(screen);
    auto* clicks = new Clicks();
    engine::MenuItem* item = engine::MenuItem::create(engine::ObjectCallback(clicks, &Clicks::onClick));
    item->setAnchorPoint(engine::Point(0, 0));
    item->setContentSize(engine::Size(100, 50));
    item->setPosition(200, 100);
    screen->addChild(item);
    screen->getVirtualMenu()->addItem(item);
    tap(250, 120);
    EXPECT_EQ(clicks->m_nClicks, 1);
    tap(10, 10);  // no item: still claimed, nothing beneath sees it
    EXPECT_EQ(clicks->m_nClicks, 1);
    EXPECT_TRUE(m_vLog.empty());
    EXPECT_FALSE(screen->isTouchClaimed());  // the claim flag plays no part
    scene()->removeAllChildren();
    clicks->release();
}
