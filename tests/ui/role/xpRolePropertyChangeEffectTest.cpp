// The property-change effects and the level-up panel: attribute elements
// delivered as the connection delivers them, the rising texts while another
// screen hides the heads-up layer, what holds them and the level-up back, the
// panel's rows, its closing and a return to the login screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OPERATION.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/xpShareData.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpMeditation.h"
#include "ui/role/xpRoleLevelPropertyShow.h"
#include "ui/role/xpRolePropertyChangeEffect.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"

namespace {

using Changes = xpRolePropertyChangeEffectManagement::ChangeList;

// Counts the activations of a menu item.
class Counter : public engine::Object {
  public:
    // The object is autoreleased, so a test that steps frames has to retain it.
    static Counter* create() {
        Counter* counter = new Counter();
        counter->autorelease();
        return counter;
    }
    void count(engine::Object* /*sender*/) { ++counted; }
    int counted = 0;
};
const char* const kPanel = xpRoleLevelPropertyShow::kName;

// Runs the shared effects manager against a test screen stack. The manager and the flags that hold
// it back are global, so they are reset around each test.
class PropertyChangeTest : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        useRealScreen(kPanel);
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 1;
        resetGates();
        // A text still flying when the last test's root let it go never called back.
        effects()->initRoleLevelUpEffext();
    }
    void TearDown() override {
        resetGates();
        ActivityFixture::TearDown();
    }
    // Clears each condition that keeps the queue waiting. A flag left set by one test would make
    // the next wait for texts that do not come, so this runs both before and after a test.
    static void resetGates() {
        xpShareData::shareXpShareData()->setGetNewMerShow(0);
        xpShareData::shareXpShareData()->setLevelShow(0);
        qorNpcTaskDialog::setIsShowing(false);
        qorPlotManager::setIsPlotShowing(false);
        TOVRA::qorBattleLoading::setIsShowing(false);
        qorSharedData::sharedData()->setBattleMaster(nullptr);
        qorSharedData::sharedData()->m_nCopyType = 0;
        guidetest::idle();
    }
    static xpRolePropertyChangeEffectManagement* effects() {
        return xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    }
    // The effect node on the root layer, as the heads-up layer puts it.
    void placeEffectNode() {
        engine::Node* node = effects()->getEffectNode();
        if (node->getParent() == root()) return;
        node->removeFromParentAndCleanup(false);
        root()->addChild(node, 127998);
    }
    // An attribute element (kind 1) of 20/52, dispatched as a received message.
    static void attributes(const std::vector<std::pair<int, int>>& pairs) {
        OPERATION_GetItem got;
        got.setFromBattle(0);
        DynArray<DynArray<signed char>> elements(1);
        elements[0] = records::write(records::propertyElement(pairs));
        got.setItems(elements);
        deliver(got);
    }
    // The texts of the rising changes on the root layer.
    std::vector<std::string> rising() const {
        std::vector<std::string> texts;
        for (engine::Node* child : root()->getChildren()) {
            if (dynamic_cast<qorSpeFlySprite*>(child) == nullptr) continue;
            EXPECT_EQ(child->getZOrder(), 10000);
            std::vector<std::string> found;
            labelTexts(child, found);
            texts.insert(texts.end(), found.begin(), found.end());
        }
        return texts;
    }
    // The heads-up layer (a test screen) hidden by another screen of kind 1.
    void hideHud() {
        open("CQMainSceneLayer");
        open("xpBeiBao");
        ASSERT_FALSE(manager()->getLayer("CQMainSceneLayer")->isVisible());
        placeEffectNode();
    }
    // Steps frames until the level-up panel is open, at most that many.
    bool opensWithin(int most) {
        for (int i = 0; i < most && panel() == nullptr; ++i) frames(1);
        return panel() != nullptr;
    }
    // Null while the panel is not open, which is what the tests wait for or rule out.
    xpRoleLevelPropertyShow* panel() const {
        return dynamic_cast<xpRoleLevelPropertyShow*>(manager()->getLayer(kPanel));
    }
};

TEST_F(PropertyChangeTest, ChangesRiseOneAfterAnotherWhileTheHudIsHidden) {
    hideHud();
    // +5 then -2 on armour give one change; the unchanged hit gives none.
    attributes({{20, 5}, {20, 3}, {30, 1200}, {24, 0}});
    // Armour goes from 0 to 5 and then to 3, so +5 and -2 add up to 3 in a single entry that keeps
    // its first place. The zero entry for 24 does sit in the list; it is thrown out when its turn
    // comes.
    EXPECT_EQ(effects()->getShowList(), (Changes{{20, 3}, {30, 1200}, {24, 0}}));
    frames(1);
    EXPECT_EQ(rising(), (std::vector<std::string>{u8"护甲＋3"}));
    frames(60);  // 1 s: the first one still flies
    EXPECT_EQ(rising(), (std::vector<std::string>{u8"护甲＋3"}));
    // A text flies for about 1.1 s, or 66 frames. After 61 frames the first is still there; these
    // 8 make 69, so it has gone and the next has begun.
    frames(8);
    EXPECT_EQ(rising(), (std::vector<std::string>{u8"生命＋1200"}));
    frames(70);
    EXPECT_TRUE(rising().empty()) << "the zero change is dropped without a text";
    EXPECT_TRUE(effects()->getShowList().empty());
    // The value falls from 3 to 1, so the text shows -2. Signs are the full-width characters.
    attributes({{20, 1}});
    frames(1);
    EXPECT_EQ(rising(), (std::vector<std::string>{u8"护甲－2"}));
    EXPECT_EQ(xpRolePropertyChangeEffect::createPropertyChangeNode(22, 5), nullptr) << "no name";
}

TEST_F(PropertyChangeTest, ChangesWaitingWhileTheWorldViewIsUpAreDropped) {
    open("CQMainSceneLayer");
    placeEffectNode();
    // With the main scene visible the change is not kept for later: after two frames the list is
    // empty and no text has risen. The gates in the next test hold the list instead.
    attributes({{20, 9}});
    frames(2);
    EXPECT_TRUE(rising().empty());
    EXPECT_TRUE(effects()->getShowList().empty());
}

TEST_F(PropertyChangeTest, WhatHasThePlayersAttentionHoldsTheQueue) {
    // The guide gates below start guides 1 and 2 by id and need these tables.
    guidetest::loadFixtureTables();
    hideHud();
    // Each gate is switched on and off through `set`, so one loop can check them all under the
    // same conditions.
    const struct {
        const char* name;
        std::function<void(bool)> set;
    } gates[] = {
        {"new mercenary", [](bool on) { xpShareData::shareXpShareData()->setGetNewMerShow(on ? 1 : 0); }},
        {"task dialog", [](bool on) { qorNpcTaskDialog::setIsShowing(on); }},
        {"plot", [](bool on) { qorPlotManager::setIsPlotShowing(on); }},
        {"battle loading", [](bool on) { TOVRA::qorBattleLoading::setIsShowing(on); }},
        {"battle master",
         [](bool on) { qorSharedData::sharedData()->setBattleMaster(on ? engine::Node::create() : nullptr); }},
        {"copy", [](bool on) { qorSharedData::sharedData()->m_nCopyType = on ? 1 : 0; }},
        {"guide queued",
         [](bool on) {
             // A guide that is only queued counts as well as one that is running; `idle` clears
             // either.
             if (on) {
                 xpGuideManagement::sharedXpGuideManagement()->addGuideByGuideId(2);
             } else {
                 guidetest::idle();
             }
         }},
        {"guide running",
         [](bool on) {
             if (on) {
                 xpGuideManagement::sharedXpGuideManagement()->guideBegin(1);
             } else {
                 guidetest::idle();
             }
         }},
    };
    int armour = 0;
    // For each gate: the change waits while it is set, then rises on the first frame after it is
    // cleared. Eight gates in a row show that none of them leaves the queue stuck.
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.set(true);
        // The value is one higher for each gate, so the difference is +1 every time: at the third
        // gate armour goes from 2 to 3.
        attributes({{20, ++armour}});
        frames(3);
        EXPECT_TRUE(rising().empty());
        // The entry is still there, so the change was held back and not dropped.
        EXPECT_EQ(effects()->getShowList().size(), 1u);
        gate.set(false);
        frames(1);
        EXPECT_EQ(rising(), (std::vector<std::string>{u8"护甲＋1"}));
        // Longer than one flight, so the next gate starts with no text on the root.
        frames(70);
    }
}

TEST_F(PropertyChangeTest, ALevelUpWaitsForThePlotThenOpensThePanelOnce) {
    useRealScreen("CQMainSceneLayer");
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_strName = String("hero");
    role->setLevel(12);
    ASSERT_NE(open("CQMainSceneLayer"), nullptr);
    // Set before the attributes arrive, otherwise the panel could open before the test has looked
    // at the waiting state.
    qorPlotManager::setIsPlotShowing(true);
    // Id 48 is the level, here from 12 to 13, and marks the element as a level-up. The other pair
    // becomes a change on the panel, life +40.
    attributes({{48, 13}, {30, 40}});
    // A tutorial the level may have queued (tables an earlier test loaded) would hold it too.
    guidetest::idle();
    ASSERT_EQ(xpGuideManagement::sharedXpGuideManagement()->getCurGuideListCount(), 0);
    frames(5);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(effects()->getNeedShowLevelUp());
    // Held, so that a rebuilt plate cannot take the old one's address.
    engine::Layer* plateBefore = role->getNamePlate();
    if (plateBefore != nullptr) plateBefore->retain();

    qorPlotManager::setIsPlotShowing(false);
    ASSERT_TRUE(opensWithin(5));
    // Opening the panel uses up the request, and the list below is emptied with it; that is what
    // keeps it from opening a second time.
    EXPECT_FALSE(effects()->getNeedShowLevelUp());
    EXPECT_NE(role->getNamePlate(), plateBefore) << "the plate was rebuilt";
    if (plateBefore != nullptr) plateBefore->release();
    ASSERT_NE(role->getNamePlate(), nullptr);
    EXPECT_EQ(panel()->getZOrder(), 127997);
    // The level-show flag is 1 as long as the panel is open and goes back to 0 once it has closed.
    EXPECT_EQ(xpShareData::shareXpShareData()->getLevelShow(), 1);
    EXPECT_TRUE(effects()->getLevelList().empty());
    EXPECT_TRUE(showsText(panel(), "(+40)"));
    EXPECT_TRUE(showsText(panel(), u8"人物等级：13级"));

    panel()->onClose(nullptr);
    // A second press while the panel is closing must do nothing, so that the close runs once and
    // no other screen is popped with it.
    panel()->onClose(nullptr);
    frames(30);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(xpShareData::shareXpShareData()->getLevelShow(), 0);
    EXPECT_TRUE(manager()->getLayer("CQMainSceneLayer")->isVisible());
    frames(5);
    EXPECT_EQ(panel(), nullptr) << "closed once, not opened again";
}

TEST_F(PropertyChangeTest, InsideACopyTheLevelUpWaits) {
    useRealScreen("CQMainSceneLayer");
    ASSERT_NE(open("CQMainSceneLayer"), nullptr);
    // The copy type holds the level-up just as the plot does. It is set before the element arrives
    // and cleared without any further message, so the manager must notice the change by itself.
    qorSharedData::sharedData()->m_nCopyType = 1;
    attributes({{48, 20}, {20, 7}});
    guidetest::idle();
    frames(5);
    EXPECT_EQ(panel(), nullptr);
    qorSharedData::sharedData()->m_nCopyType = 0;
    EXPECT_TRUE(opensWithin(5));
}

TEST_F(PropertyChangeTest, AReturnToLoginCarriesNoLevelUpIntoTheNextLogin) {
    useRealScreen("CQMainSceneLayer");
    ASSERT_NE(open("CQMainSceneLayer"), nullptr);
    qorPlotManager::setIsPlotShowing(true);
    attributes({{48, 14}, {20, 6}});
    // Covers the main scene, so that the next element, which has no level in it, arrives with a
    // level-up already waiting.
    open("xpBeiBao");
    attributes({{21, 4}});
    frames(2);
    // Shows that something is waiting before the return to login; without it the empty lists
    // afterwards would prove nothing.
    EXPECT_FALSE(effects()->getLevelList().empty());
    manager()->popAllLayer();
    frames(2);
    EXPECT_TRUE(effects()->getLevelList().empty());
    EXPECT_TRUE(effects()->getShowList().empty());
    EXPECT_TRUE(effects()->getQueuedChanges().empty());
    EXPECT_FALSE(effects()->getNeedShowLevelUp());
    // The last gate is lifted, so any level-up carried over would open the panel within the ten
    // frames below.
    qorPlotManager::setIsPlotShowing(false);
    ASSERT_NE(open("CQMainSceneLayer"), nullptr);
    frames(10);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(PropertyChangeTest, PanelRowsSumEveryWaitingLevelUp) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_nCritDamage = 150;
    role->m_nMaxHp = 900;
    const struct {
        const char* name;
        Changes changes;
        int id;
        const char* value;
        const char* change;
    } rows[] = {
        {"nothing", {}, 30, u8"生命: 900", "(+0)"},
        {"nothing, critical damage", {}, 37, u8"暴伤: 150%", "(+0%)"},
        {"a loss", {{21, -12}}, 21, u8"抗性: 0", "(-12)"},
        {"critical gain", {{37, 5}}, 37, u8"暴伤: 150%", "(+5%)"},
        {"critical loss", {{37, -5}}, 37, u8"暴伤: 150%", "(-5%)"},
        {"two level-ups", {{30, 3}, {16, 1}, {30, 2}}, 30, u8"生命: 900", "(+5)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(xpRoleLevelPropertyShow::valueText(r.id), r.value);
        EXPECT_EQ(xpRoleLevelPropertyShow::changeText(r.id, r.changes), r.change);
    }
    // Built with no level-up waiting, so every row shows a zero change and counting those texts
    // counts the rows. Both forms are matched because critical damage has the percent sign.
    xpRoleLevelPropertyShow* built = xpRoleLevelPropertyShow::create();
    ASSERT_NE(built, nullptr);
    std::vector<std::string> texts;
    labelTexts(built, texts);
    int changes = 0;
    for (const std::string& text : texts) changes += (text == "(+0)" || text == "(+0%)") ? 1 : 0;
    EXPECT_EQ(changes, 12);
    EXPECT_TRUE(showsText(built, "(+0%)"));
    EXPECT_EQ(built->createPropertyData(17, {}), nullptr) << "no row for the maximum attack";
}

// The level-up tip is the server's text: the panel lays out a hostile one cut,
// about as large as an ordinary one.
TEST_F(PropertyChangeTest, AHostileLevelUpTipIsCutBeforeLayout) {
    xpShareData* shared = xpShareData::shareXpShareData();
    shared->setLevelUpStrTips(u8"新的副本已经开放");
    // The panel reads the tip while it is being created, so the tip is set first and a new panel
    // is built for each text.
    const double usualArea = scenesupport::labelArea(xpRoleLevelPropertyShow::create());
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        shared->setLevelUpStrTips(hostile.text);
        xpRoleLevelPropertyShow* built = xpRoleLevelPropertyShow::create();
        ASSERT_NE(built, nullptr);
        EXPECT_LT(scenesupport::labelArea(built) - usualArea, 300000);
    }
    // The shared data outlives the test, so the last hostile tip is taken out again.
    shared->setLevelUpStrTips("");
}

TEST_F(PropertyChangeTest, TouchesBeneathThePanelReachNothing) {
    xpShareData::shareXpShareData()->setLevelUpStrTips(u8"新的副本已经开放");
    ASSERT_TRUE(manager()->pushLayerAtOnce(kPanel, 127997, false));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(showsText(panel(), u8"新的副本已经开放"));
    EXPECT_TRUE(showsText(panel(), u8"确定"));
    Counter* counter = Counter::create();
    // The counter must last through the frames and taps below, past the release of the autorelease
    // pool.
    counter->retain();
    engine::MenuItem* beneath = engine::MenuItem::create(counter, &Counter::count);
    beneath->setAnchorPoint(engine::Point(0, 0));
    // The item covers the whole 960 by 640 screen and its menu lies at order 10, far below the
    // panel. A touch the panel let through would therefore be counted wherever it fell.
    beneath->setContentSize(engine::Size(960, 640));
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(beneath);
    root()->addChild(menu, 10);
    frames(1);
    tap(480, 320);
    // One tap in the centre and one near a corner: neither reaches the item, and neither closes
    // the panel.
    tap(20, 20);
    EXPECT_EQ(counter->counted, 0);
    EXPECT_FALSE(panel()->getIsClosing());
    // The menu goes first, because its item calls the counter; only then does the test give up its
    // reference.
    menu->removeFromParent();
    counter->release();
}

TEST_F(PropertyChangeTest, TheBattlePowerBannerRollsToThePowerAndLeaves) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_nPower = 900;
    // With the last shown power equal to the present one there is nothing to roll, so the banner
    // leaves its parent within the call.
    role->m_nLastShownPower = 900;
    xpMeditation* caught = xpMeditation::create();
    root()->addChild(caught, 5);
    caught->showPowerInfo();
    EXPECT_EQ(caught->getParent(), nullptr) << "nothing new to show: it goes at once";

    role->m_nLastShownPower = 700;
    xpMeditation* banner = xpMeditation::create();
    // Retained because the test still asks for the parent after the banner has removed itself.
    banner->retain();
    root()->addChild(banner, 5);
    banner->createProperChangeNode(engine::Node::create());
    frames(70);  // the rising node's 1.1 s
    ASSERT_NE(banner->getBanner(), nullptr);
    ASSERT_NE(banner->getNumber(), nullptr);
    // The shown power is brought up to 900 as soon as the banner appears, not when the number has
    // finished rolling.
    EXPECT_EQ(role->m_nLastShownPower, 900);
    EXPECT_TRUE(showsText(banner, u8"总战力： "));
    // Ends when the banner has gone, with a limit of 600 frames, or 10 s, so that one that stays
    // fails the test instead of hanging it.
    for (int i = 0; i < 600 && banner->getParent() != nullptr; ++i) frames(1);
    EXPECT_EQ(banner->getParent(), nullptr) << "rolled, then slid out and went";
    banner->release();
}

}  // namespace
