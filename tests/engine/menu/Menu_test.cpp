/*
 * Drives menus with simulated touches and compares the exact order of the hooks and callbacks that
 * run. Touches enter through the Surface, reach a menu according to its priority, and the menu
 * picks the item under the finger; items and receiver write to one shared log. The other tests
 * call an item's methods directly and check its delegate, images, colour or index. The guide flag,
 * the default delegate, the Director and the Surface are shared by the whole process, so the
 * fixture sets up the scene before a test and clears the shared menu state after it.
 */
#include "engine/menu/Menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemDelegate.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/menu/MenuItemToggle.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/scene/TintNode.h"

using namespace engine;

namespace {

// Items and receiver both append here, so one vector shows the order between them. SetUp empties
// it, and tests that press repeatedly also empty it between presses.
std::vector<std::string> g_log;

// An item that records its hooks under a name.
class LoggingItem : public MenuItem {
  public:
    static LoggingItem* make(const char* name, Object* target, void (Object::*)(Object*) = nullptr) {
        (void)target;
        LoggingItem* item = new LoggingItem();
        item->m_name = name;
        // This is the touch area, centred on the item's position.
        item->setContentSize(Size(100, 40));
        // From here the pool looks after the item; it outlives a drain only if a menu has taken it
        // in.
        item->autorelease();
        return item;
    }
    // Logs before calling the base method, so the entry stands ahead of anything the base method
    // sets off.
    void selected() override {
        g_log.push_back(m_name + ".selected");
        MenuItem::selected();
    }
    void unselected() override {
        g_log.push_back(m_name + ".unselected");
        MenuItem::unselected();
    }
    std::string m_name;
};

class Receiver : public Object {
  public:
    // A sender of another class is logged as "item", which lets plain, image and toggle items use
    // the same receiver.
    void clicked(Object* sender) {
        LoggingItem* item = dynamic_cast<LoggingItem*>(sender);
        g_log.push_back((item ? item->m_name : std::string("item")) + ".activate");
    }
};

// Counts the calls whichever item they come from, so one delegate can watch several items at once.
class CountingDelegate : public MenuItemDelegate {
  public:
    void onSelected(MenuItem*) override { ++selected; }
    void onUnselected(MenuItem*) override { ++unselected; }
    void onActivated(MenuItem*) override { ++activated; }
    int selected = 0, unselected = 0, activated = 0;
};

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With manual time, nothing in a test depends on how fast it runs.
        Clock::getInstance().useManualTime();
        Director::getInstance()->reset();
        Surface* s = Surface::getInstance();
        // Frame and design size are equal, so one point is one pixel and touch positions need only
        // their y turned over.
        s->setFrameSize(960, 640);
        s->setDesignResolutionSize(960, 640);
        Director::getInstance()->setOpenSurface(s);
        m_pScene = Scene::create();
        Director::getInstance()->runWithScene(m_pScene);
        g_log.clear();
        // The fixture owns this reference and gives it up in TearDown.
        m_pReceiver = new Receiver();
    }
    void TearDown() override {
        Menu::setGuideState(false);
        MenuItem::setDefaultDelegate(nullptr);
        // The order matters: the reset lets go of the scene, the drain frees the autoreleased
        // menus and items, and the receiver goes last, because their callbacks point to it.
        Director::getInstance()->reset();
        PoolManager::drainMainPool();
        m_pReceiver->release();
    }
    // Points, y up → frame pixels, y down.
    void down(float x, float y) { Surface::getInstance()->handleTouchesBegin(1, x, 640 - y); }
    // The helpers share touch id 1, so a press, a slide and a lift belong to the same finger.
    void move(float x, float y) { Surface::getInstance()->handleTouchesMove(1, x, 640 - y); }
    void up(float x, float y) { Surface::getInstance()->handleTouchesEnd(1, x, 640 - y); }

    // Two items, A at menu (0, 50) and B at (0, -50): window (480, 370) and (480, 270).
    Menu* twoItemMenu() {
        LoggingItem* a = LoggingItem::make("A", m_pReceiver);
        a->setCallback(ObjectCallback(m_pReceiver, &Receiver::clicked));
        // A covers window x 430 to 530 and y 350 to 390, B the same x and y 250 to 290. The boxes
        // do not meet, so a point belongs to one item at most.
        a->setPosition(0, 50);
        LoggingItem* b = LoggingItem::make("B", m_pReceiver);
        b->setCallback(ObjectCallback(m_pReceiver, &Receiver::clicked));
        b->setPosition(0, -50);
        Menu* m = Menu::create({a, b});
        m_pScene->addChild(m);
        return m;
    }

    Scene* m_pScene = nullptr;
    Receiver* m_pReceiver = nullptr;
};

}  // namespace

TEST_F(MenuTest, PressSlideReleaseRunsTheHooksInOrder) {
    Menu* m = twoItemMenu();
    // A new menu sits at the centre of the 960 x 640 window, which the window positions of the
    // items rely on.
    EXPECT_EQ(m->getPosition(), Point(480, 320));
    down(480, 370);
    EXPECT_EQ(m->getState(), Menu::State::TrackingTouch);
    // y 272 is inside B (250 to 290), so the selection passes from A to B during the slide.
    move(480, 272);
    up(480, 272);
    // The old item is unselected before the new one is selected, and on release the item is
    // unselected before its callback runs.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.selected", "A.unselected", "B.selected", "B.unselected",
                                               "B.activate"}));
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
}

TEST_F(MenuTest, CancelAndLeavingTheStageUnselectWithoutFiring) {
    Menu* m = twoItemMenu();
    down(480, 370);
    // There is no helper for a cancel, so the y is turned over by hand.
    Surface::getInstance()->handleTouchesCancel(1, 480, 640 - 370);
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
    down(480, 270);
    // The extra reference keeps the menu alive once its parent lets go, so its state can still be
    // read.
    m->retain();
    m->removeFromParent();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.selected", "A.unselected", "B.selected", "B.unselected"}));
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
    m->release();
}

TEST_F(MenuTest, DisabledHiddenOrMissedItemsNeverFire) {
    Menu* m = twoItemMenu();
    // Children stand in the order they were given to the menu: A, then B.
    LoggingItem* a = dynamic_cast<LoggingItem*>(m->getChildren()[0]);
    LoggingItem* b = dynamic_cast<LoggingItem*>(m->getChildren()[1]);
    a->setEnabled(false);
    b->setVisible(false);
    struct Case {
        float x, y;
    };
    // The three points are the disabled A, the hidden B and a spot that no item covers.
    for (Case c : {Case{480, 370}, Case{480, 270}, Case{10, 10}}) {
        down(c.x, c.y);
        up(c.x, c.y);
    }
    EXPECT_TRUE(g_log.empty());
    // A hidden menu (or a hidden ancestor) takes nothing either.
    a->setEnabled(true);
    // Hiding the scene leaves the menu's own visible flag alone, so the menu has to look at its
    // ancestors.
    m_pScene->setVisible(false);
    down(480, 370);
    up(480, 370);
    EXPECT_TRUE(g_log.empty());
    m_pScene->setVisible(true);
    down(480, 370);
    up(480, 370);
    // A press that works at the end shows that the refused ones left nothing stuck in the menu.
    EXPECT_EQ(g_log.back(), "A.activate");
}

TEST_F(MenuTest, TheGuideFlagKeepsThePressedItemWhileMoving) {
    twoItemMenu();
    Menu::setGuideState(true);
    down(480, 370);
    // This point is inside B. Without the flag the slide would select B; with it A stays pressed
    // and fires even though the finger lifts over B.
    move(480, 270);
    up(480, 270);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.selected", "A.unselected", "A.activate"}));
}

TEST_F(MenuTest, HitTestUsesTheItemsOwnSpace) {
    LoggingItem* a = LoggingItem::make("A", m_pReceiver);
    a->setCallback(ObjectCallback(m_pReceiver, &Receiver::clicked));
    a->setScale(2);  // 200 x 80 around the menu's origin
    Menu* m = Menu::create({a});
    m_pScene->addChild(m);
    // An offset of (90, 35) misses the unscaled half size of 50 x 20 but falls within the doubled
    // 100 x 40. In the item's own space it is (45, 17.5).
    down(480 + 90, 320 + 35);
    up(480 + 90, 320 + 35);
    EXPECT_EQ(g_log.back(), "A.activate");
}

// An item takes the default delegate when it is created. Resetting the default later does not
// change the first two items, and the third never gets one.
TEST_F(MenuTest, ClickDelegateComesFromTheDefaultAndFiresOncePerActivation) {
    CountingDelegate d;
    MenuItem::setDefaultDelegate(&d);
    MenuItem* withCallback = MenuItem::create(m_pReceiver, &Receiver::clicked);
    MenuItem* noCallback = MenuItem::create();
    MenuItem::setDefaultDelegate(nullptr);
    MenuItem* silent = MenuItem::create(m_pReceiver, &Receiver::clicked);
    withCallback->selected();
    withCallback->unselected();
    withCallback->activate();
    noCallback->activate();
    withCallback->setEnabled(false);
    withCallback->activate();
    silent->activate();
    EXPECT_EQ(d.selected, 1);
    EXPECT_EQ(d.unselected, 1);
    // Four activations report only once: the item without a callback, the disabled item and the
    // item without a delegate add nothing.
    EXPECT_EQ(d.activated, 1);
    withCallback->setDelegate(nullptr);
    withCallback->setEnabled(true);
    withCallback->activate();
    EXPECT_EQ(d.activated, 1);
}

TEST_F(MenuTest, AlignVerticallyAndHorizontallyFollowTheFormulaForScaledItems) {
    MenuItem* a = MenuItem::create();
    a->setContentSize(Size(100, 40));
    MenuItem* b = MenuItem::create();
    b->setContentSize(Size(60, 20));
    b->setScale(2);
    MenuItem* c = MenuItem::create();
    c->setContentSize(Size(10, 10));
    // The nullptr ends the argument list and is not counted as an item.
    Menu* m = Menu::create(a, b, c, nullptr);
    ASSERT_EQ(m->getChildrenCount(), 3u);
    m->alignItemsVerticallyWithPadding(10);
    // total = 40 + 40 + 10 + 2 × 10 = 110; y starts at 55.
    EXPECT_EQ(a->getPosition(), Point(0, 35));
    // Going down from 55: a takes 40, so its centre is 35; after the padding b starts at 5 and
    // takes 20 x 2 = 40, centre -15; c starts at -45, centre -50.
    EXPECT_EQ(b->getPosition(), Point(0, -15));
    EXPECT_EQ(c->getPosition(), Point(0, -50));
    m->alignItemsHorizontallyWithPadding(10);
    // total = 100 + 120 + 10 + 20 = 250; x starts at -125.
    EXPECT_EQ(a->getPosition(), Point(-75, 0));
    // Going right from -125: a takes 100, centre -75; b starts at -15 and takes 60 x 2 = 120,
    // centre 45; c starts at 115, centre 120.
    EXPECT_EQ(b->getPosition(), Point(45, 0));
    EXPECT_EQ(c->getPosition(), Point(120, 0));
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
    Node* normal = Node::create();
    normal->setContentSize(Size(30, 20));
    Node* pressed = Node::create();
    Node* disabled = Node::create();
    // The click hook sees the pressed image already shown.
    struct SeesImage : MenuItemDelegate {
        void onSelected(MenuItem* item) override {
            shown = dynamic_cast<MenuItemSprite*>(item)->getSelectedImage()->isVisible();
        }
        bool shown = false;
    } hook;
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, disabled);
    item->setDelegate(&hook);
    // The item takes its size from the normal image, whose anchor is moved to the corner so that
    // it fills the item's box.
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
    EXPECT_EQ(normal->getAnchorPoint(), Point(0, 0));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    item->selected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_TRUE(hook.shown);
    // The hook is a local variable, so it is taken off the item once its check is done.
    item->setDelegate(nullptr);
    item->unselected();
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // The normal image is shown by hand to put the pictures out of step; the next call must set
    // them right although the enabled state stays the same.
    normal->setVisible(true);
    item->setEnabled(false);  // refreshes even when unchanged
    EXPECT_FALSE(normal->isVisible());

    MenuItemImage* empty = MenuItemImage::create();
    // With no images the item has no size of its own; the size set here is what makes it touchable
    // at the menu's centre.
    empty->setContentSize(Size(50, 50));
    Menu* m = Menu::create({empty});
    empty->setCallback(ObjectCallback(m_pReceiver, &Receiver::clicked));
    m_pScene->addChild(m);
    down(480, 320);
    up(480, 320);
    EXPECT_EQ(g_log.back(), "item.activate");
    EXPECT_EQ(MenuItemImage::create("missing.png", "missing.png"), nullptr);
}

TEST_F(MenuTest, LabelItemShowsItsDisabledColourAndGetsItsOwnBack) {
    TintNode* label = TintNode::create();
    label->setContentSize(Size(40, 12));
    label->setColor(Color3(10, 200, 30));
    MenuItemLabel* item = MenuItemLabel::create(label);
    EXPECT_EQ(item->getContentSize(), Size(40, 12));
    item->setDisabledColor(Color3(1, 2, 3));
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), Color3(1, 2, 3));
    // Disabling twice must not store the disabled colour (1, 2, 3) as the label's own, or enabling
    // would bring back the wrong one.
    item->setEnabled(false);
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3(10, 200, 30));
}

TEST_F(MenuTest, ToggleAdvancesItsIndexOnActivationAndReportsPressesOnce) {
    CountingDelegate d;
    MenuItem::setDefaultDelegate(&d);
    MenuItem* on = MenuItem::create();
    MenuItem* off = MenuItem::create();
    // The default delegate is set while all three items are created, so a press reported by both
    // the toggle and the item it shows would be counted twice.
    MenuItemToggle* t = MenuItemToggle::create(m_pReceiver, &Receiver::clicked, {on, off});
    t->selected();
    t->unselected();
    EXPECT_EQ(d.selected, 1);
    EXPECT_EQ(d.unselected, 1);
    // A press alone does not move the index; only activation does.
    EXPECT_EQ(t->getSelectedIndex(), 0u);
    t->activate();
    EXPECT_EQ(t->getSelectedIndex(), 1u);
    // Only the item at the current index is a child of the toggle.
    EXPECT_EQ(t->getChildren().size(), 1u);
    EXPECT_EQ(t->getChildren()[0], off);
    t->activate();
    // After the last item the index wraps round to 0.
    EXPECT_EQ(t->getSelectedIndex(), 0u);
    EXPECT_EQ(g_log.size(), 2u);
    EXPECT_EQ(d.activated, 2);
}

TEST_F(MenuTest, ReRegisteringPutsTheMenuFirstAtItsPriority) {
    Menu* first = twoItemMenu();
    Menu* second = twoItemMenu();  // items in the same places, registered later: offered first
    // The items would otherwise both log as "A", and the log could not tell which menu took the
    // touch.
    dynamic_cast<LoggingItem*>(first->getChildren()[0])->m_name = "first";
    dynamic_cast<LoggingItem*>(second->getChildren()[0])->m_name = "second";
    down(480, 370);
    up(480, 370);
    EXPECT_EQ(g_log.front(), "second.selected");
    // Setting the priority registers the menu anew, which puts it ahead of the other menu at that
    // priority.
    first->setHandlerPriority(Menu::kDefaultPriority);
    g_log.clear();
    down(480, 370);
    up(480, 370);
    EXPECT_EQ(g_log.front(), "first.selected");
}

TEST_F(MenuTest, RemovingThePressedItemEndsThePressWithoutFiring) {
    // Each way the pressed item can leave the menu during the press, then the finger moves and lifts.
    const std::vector<std::function<void(Menu*, MenuItem*)>> removals = {
        [](Menu*, MenuItem* item) { item->removeFromParentAndCleanup(true); },
        [](Menu*, MenuItem* item) { item->removeFromParentAndCleanup(false); },
        [](Menu* m, MenuItem*) { m->removeAllChildren(); },
    };
    for (size_t i = 0; i < removals.size(); ++i) {
        Menu* m = twoItemMenu();
        // Without the drain the pool would keep a removed item alive, and a pointer still held by
        // the menu would go unnoticed.
        PoolManager::drainMainPool();  // the menu now holds the only reference to its items
        g_log.clear();
        down(480, 370);
        ASSERT_EQ(m->getState(), Menu::State::TrackingTouch);
        removals[i](m, m->getSelectedItem());
        // The finger goes on as if nothing had happened; the menu must not touch the item it has
        // lost.
        move(480, 372);
        up(480, 372);
        // Not even the unselected hook runs, since the item may already be destroyed.
        EXPECT_EQ(g_log, (std::vector<std::string>{"A.selected"})) << "removal " << i;
        EXPECT_EQ(m->getState(), Menu::State::Waiting) << "removal " << i;
        EXPECT_EQ(m->getSelectedItem(), nullptr);
        // Takes this round's menu off the scene so that the next round's press meets only its own
        // menu.
        m->removeFromParent();
    }
}

TEST_F(MenuTest, APriorityChangeDuringAPressKeepsTheTouch) {
    Menu* m = twoItemMenu();
    down(480, 370);
    // The change comes between press and lift, so the menu's place among the touch handlers
    // changes while it holds a finger. The lift must still reach it, or A would stay selected and
    // the menu would go on tracking.
    m->setTouchPriority(-200);
    up(480, 370);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.selected", "A.unselected", "A.activate"}));
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
    g_log.clear();
    down(480, 270);  // the menu takes touches again
    up(480, 270);
    EXPECT_EQ(g_log, (std::vector<std::string>{"B.selected", "B.unselected", "B.activate"}));
}
