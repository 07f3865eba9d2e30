// The role screen: its tabs by the tutorial's unlocks, what opening and the
// tabs report, switching tabs, closing (and the illusion copy waiting after a
// battle), the attributes tab's values, colours and experience bar, a touch
// on a worn item, opening by name, and how the attributes tab looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleScreenFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "qor/base/qorSharedData.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/guide/GuideTables.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpGongMing.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/role/xpRenWu.h"
#include "ui/role/xpRenWuShuXing.h"
#include "ui/role/xpRolePanel.h"
#include "ui/role/xpRolePeiYang.h"
#include "ui/skill/xpTianFu.h"
#include "ui/skill/xpXingYu.h"

namespace rolescreentest {
namespace {

// Base of the four-byte report a tab change leaves. Adding a tab's index alters just the lowest
// byte, so index 2 gives 0x02010002, and one constant covers all the tabs.
constexpr int32_t kTabReport = 0x02010000;  // (2, 1, 0, tab)
// Differs from the tab reports in its third byte, so a touch on an item cannot be mistaken for a
// tab change.
constexpr int32_t kItemReport = 0x02010101;
// The menu items whose unlock state decides which tabs appear. The attributes tab has none here,
// because it shows even with everything locked.
const int kTabMenus[] = {xpRenWu::kXingYuMenu, xpRenWu::kPeiYangMenu, xpRenWu::kTianFuMenu,
                         xpRenWu::kGongMingMenu};

// The unlocks, the tutorial switch and the battle flag live in shared objects that outlast a test,
// so this class puts them back itself and offers helpers that read the screen as plain values.
class xpRenWuTest : public RoleScreenFixture {
  protected:
    // Runs before the base teardown and clears what the cases set: a tab left unlocked or a
    // waiting illusion copy would change what the next test's screen shows or does.
    void TearDown() override {
        lockTabs();
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
        RoleScreenFixture::TearDown();
    }
    // Tutorials on, every tab's menu item locked.
    static void lockTabs() {
        // Both parts are needed. With tutorials off all five tabs appear even when their items are
        // locked, so locking alone would not hide anything.
        for (int menu : kTabMenus) guidetest::setMenuItemState(menu, false);
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(false);
    }
    // EXPECT records a failure but does not stop the test, so the result can be null and callers
    // assert on it before using it.
    xpRenWu* openByName() {
        auto* screen = openScreen<xpRenWu>(xpRenWu::kName);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // The tab bar's captions in order, with their tags.
    static std::vector<std::pair<std::string, int>> tabs(xpRenWu* screen) {
        std::vector<std::pair<std::string, int>> out;
        // Child order is taken as the order on the bar. A child without a label gives an empty
        // caption, so it shows up as a mismatch in the comparison instead of being skipped.
        for (engine::Node* child : screen->getTabControl()->getChildren()) {
            std::vector<std::string> texts;
            labelTexts(child, texts);
            out.emplace_back(texts.empty() ? "" : texts.front(), child->getTag());
        }
        return out;
    }
    static std::string valueText(xpRenWuShuXing* tab, int tag) {
        // A missing label becomes a text no attribute has, so the comparison fails with a readable
        // message instead of reading through null.
        engine::TtfLabel* label = tab->getValueLabel(tag);
        return label != nullptr ? label->getString() : "<none>";
    }
    static engine::Color3 valueColour(xpRenWuShuXing* tab, int tag) {
        engine::TtfLabel* label = tab->getValueLabel(tag);
        // The fallback colour equals neither the plain (232, 230, 211) nor the green (0, 255, 0)
        // the test compares with, so a missing label fails both ways.
        return label != nullptr ? label->getColor() : engine::Color3(1, 2, 3);
    }
    static void setRoleValues() {
        // The attribute numbers all differ from one another, so a label tied to a neighbouring
        // field shows a wrong text. Set 21, 22 and 23 to the same value and a swap would go
        // unseen.
        TOVRA::Role* r = role();
        r->m_nMaxHp = 12000;
        r->m_nMinPhyAttack = 100;
        r->m_nMaxPhyAttack = 200;
        r->m_nMinMagAttack = 300;
        r->m_nMaxMagAttack = 400;
        r->m_nArmor = 21;
        r->m_nResistance = 22;
        r->m_nSpeed = 23;
        r->m_nHit = 31;
        r->m_nCrit = 32;
        r->m_nCritDamage = 150;
        r->m_nAttr22 = 33;
        r->m_nAttr34 = 34;
        r->m_nToughness = 41;
        r->m_nDodge = 42;
        r->m_nResist = 43;
        r->m_nAttr23 = 44;
        r->m_nAttr41 = 45;
        r->m_nExp = 300;
        r->m_nMaxExp = 600;
    }
    // Call this before the screen is built if the colour matters, since colours are settled then.
    // The buff is returned so that a test can take it off the role again.
    static TOVRA::Buff* buffOn(int attribute) {
        TOVRA::Buff* buff = TOVRA::Buff::create();
        buff->m_nAttrId = attribute;
        role()->m_pBuffs->addObject(buff);
        return buff;
    }
};

TEST_F(xpRenWuTest, TheTabsShownFollowTheUnlockedMenuItems) {
    // Tags count the tabs that are shown, not the tabs that exist: the talents are tag 3 when all
    // five appear but tag 1 when they are the sole addition.
    const struct {
        const char* name;
        bool tutorialsOff;
        std::vector<int> unlocked;
        std::vector<std::pair<std::string, int>> tabs;
    } cases[] = {
        {"tutorials off",
         true,
         {},
         {{u8"属性", 0}, {u8"主星域", 1}, {u8"潜能", 2}, {u8"天赋", 3}, {u8"共鸣", 4}}},
        {"nothing unlocked", false, {}, {{u8"属性", 0}}},
        {"the talents alone", false, {xpRenWu::kTianFuMenu}, {{u8"属性", 0}, {u8"天赋", 1}}},
        {"all four",
         false,
         {4001, 4003, 4004, 4005},
         {{u8"属性", 0}, {u8"主星域", 1}, {u8"潜能", 2}, {u8"天赋", 3}, {u8"共鸣", 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's unlocks. It also turns the tutorials on, so the case's own
        // switch has to be set after it.
        lockTabs();
        for (int menu : c.unlocked) guidetest::setMenuItemState(menu, true);
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(c.tutorialsOff);
        xpRenWu* screen = xpRenWu::create();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(tabs(screen), c.tabs);
        // The attributes tab is selected and shown; every other tab waits detached.
        EXPECT_EQ(screen->getTabControl()->getSelectedItem(), screen->getTabButton(xpRenWu::kShuXingTab));
        EXPECT_EQ(screen->getShuXingTab()->getParent(), screen->getOverlay());
        // Starts at 1 because the attributes page is the attached one. The pages are read in the
        // locked cases too, so a page must exist even when its tab has no button.
        for (int tab = 1; tab < xpRenWu::kTabCount; ++tab)
            EXPECT_EQ(screen->getTabLayer(tab)->getParent(), nullptr);
        // The screen was never given a parent, so a frame is run to let the pool release it before
        // the next case.
        frames(1);
    }
    // A tab unlocked later shows once the screen is built again.
    lockTabs();
    xpRenWu* before = xpRenWu::create();
    guidetest::setMenuItemState(xpRenWu::kGongMingMenu, true);
    // Built before the unlock, this screen still has its single tab: the bar is settled at
    // creation and does not watch the menu items.
    EXPECT_EQ(tabs(before).size(), 1u);
    EXPECT_EQ(tabs(xpRenWu::create()),
              (std::vector<std::pair<std::string, int>>{{u8"属性", 0}, {u8"共鸣", 1}}));
    frames(1);
}

TEST_F(xpRenWuTest, OpeningReportsTwiceAndSwitchingKeepsEveryTabAndItsState) {
    xpRenWu* screen = openByName();
    ASSERT_NE(screen, nullptr);
    // Reading the reports also empties them, which is why the later checks list just what happened
    // since the previous read.
    EXPECT_EQ(operLogs(), (std::vector<int32_t>{kTabReport, kTabReport}));
    EXPECT_EQ(screen->getPosition(), engine::Point(480, 320));
    // The tabs' places: the star domain and potential where their pages go.
    EXPECT_EQ(screen->getXingYuTab()->getPosition(), engine::Point(15, 17));
    EXPECT_EQ(screen->getPeiYangTab()->getPosition(), engine::Point(12, 18));

    // A tab's own state survives a visit elsewhere: the item popup the attributes tab opened.
    xpRenWuShuXing* attributes = screen->getShuXingTab();
    TOVRA::Equipment* piece = equipment(records::EquipmentRecord());
    attributes->chaKanItem(piece);
    ASSERT_NE(attributes->getItemPopup(), nullptr);
    xpItemChaKan* popup = attributes->getItemPopup();
    popup->removeFromParentAndCleanup(false);  // out of the way of the taps, put back below
    popup->retain();

    // Pages do not share one parent: a page hangs under the frame, the overlay or the screen
    // itself while shown, so the expected holder is part of the case.
    const struct {
        int tab;
        engine::Node* holder;
    } visits[] = {
        {xpRenWu::kPeiYangTab, screen->getFrame()},
        {xpRenWu::kXingYuTab, screen->getOverlay()},
        {xpRenWu::kTianFuTab, screen},
        {xpRenWu::kGongMingTab, screen},
        {xpRenWu::kShuXingTab, screen->getOverlay()},
    };
    // The first visit leaves the attributes tab and the last returns to it, so each tap lands on a
    // tab that is not yet selected; a tap on the selected one would report nothing.
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.tab);
        tapNode(screen->getTabButton(visit.tab));
        settleReplies();
        EXPECT_EQ(operLogs(), (std::vector<int32_t>{kTabReport + visit.tab}));
        // Checks all pages after each tap, not just the one left, so that exactly one is attached
        // at a time.
        for (int tab = 0; tab < xpRenWu::kTabCount; ++tab) {
            EXPECT_EQ(screen->getTabLayer(tab)->getParent(), tab == visit.tab ? visit.holder : nullptr)
                << tab;
        }
    }
    // The same object after the round trip shows that the page was detached and put back, not
    // built anew.
    EXPECT_EQ(screen->getShuXingTab(), attributes);
    attributes->addChild(popup, xpRenWuShuXing::kPopupZ, 500);
    // The tab holds the popup again as its child, so the hold taken for the detour can be given
    // up.
    popup->release();
    EXPECT_EQ(attributes->getItemPopup(), popup);
    // The selected tab again: the bar runs no handler.
    tapNode(screen->getTabButton(xpRenWu::kShuXingTab));
    EXPECT_TRUE(operLogs().empty());
    // Its handler called directly reports and changes nothing.
    screen->onClickDown_shuXingBT(nullptr);
    EXPECT_EQ(operLogs(), (std::vector<int32_t>{kTabReport}));
    EXPECT_EQ(attributes->getParent(), screen->getOverlay());
}

TEST_F(xpRenWuTest, ClosingShowsTheHeadsUpLayerAndEndsAWaitingIllusionCopy) {
    // The run without a waiting copy is the control: it shows that the ending depends on the flag
    // and not on closing as such.
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        manager()->pushLayerAtOnce("CQMainSceneLayer", 0, false);
        xpRenWu* screen = openByName();
        ASSERT_NE(screen, nullptr);
        // Opening has to hide the layer first, or finding it visible after the close would prove
        // nothing.
        EXPECT_FALSE(manager()->getLayer("CQMainSceneLayer")->isVisible());
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(waiting);
        // The count is a running total, so it is read just before the tap and the difference is
        // compared.
        const int ends = huanxiangLayer::getBackToEndCount();
        tapNode(screen->getCloseButton());
        EXPECT_TRUE(manager()->getLayer("CQMainSceneLayer")->isVisible());
        EXPECT_EQ(huanxiangLayer::getBackToEndCount(), ends + (waiting ? 1 : 0));
        frames(2);
        EXPECT_EQ(manager()->getLayer(xpRenWu::kName), nullptr);
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
        manager()->popLayerAtOnce("CQMainSceneLayer", false);
    }
}

TEST_F(xpRenWuTest, TheAttributesTabShowsTheRolesValuesAndColoursThemByItsBuffsWhenBuilt) {
    setRoleValues();
    // These two buffs account for the two green rows of the table below, tags 16 and 34. They must
    // be on the role before the screen opens.
    TOVRA::Buff* life = buffOn(30);
    buffOn(37);
    xpRenWu* screen = openByName();
    ASSERT_NE(screen, nullptr);
    xpRenWuShuXing* tab = screen->getShuXingTab();
    const engine::Color3 plain(232, 230, 211), green(0, 255, 0);
    // Two columns at x 155 and 415 with rows 35 apart, as in 449, 414, 379. Attacks join their two
    // bounds, so 100 and 200 read "100-200", and the critical damage of 150 gains a percent sign.
    const struct {
        int tag;
        const char* text;
        bool green;
        engine::Point place;
    } values[] = {
        {16, "12000", true, {155, 449}},    {17, "100-200", false, {155, 414}},
        {18, "300-400", false, {155, 379}}, {19, "21", false, {415, 449}},
        {20, "22", false, {415, 414}},      {21, "23", false, {415, 379}},
        {32, "31", false, {155, 295}},      {33, "32", false, {155, 260}},
        {34, u8"150％", true, {155, 225}},  {35, "33", false, {155, 190}},
        {36, "34", false, {155, 155}},      {37, "41", false, {415, 295}},
        {38, "42", false, {415, 260}},      {39, "43", false, {415, 225}},
        {40, "44", false, {415, 190}},      {41, "45", false, {415, 155}},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.tag);
        EXPECT_EQ(valueText(tab, v.tag), v.text);
        EXPECT_EQ(valueColour(tab, v.tag), v.green ? green : plain);
        ASSERT_NE(tab->getValueLabel(v.tag), nullptr);
        EXPECT_EQ(tab->getValueLabel(v.tag)->getPosition(), v.place);
        EXPECT_EQ(tab->getValueLabel(v.tag)->getFontSize(), 18);
    }
    EXPECT_EQ(tab->getCard()->getPosition(), engine::Point(15, 17));
    EXPECT_EQ(tab->getTable()->getPosition(), engine::Point(368, 17));
    EXPECT_EQ(tab->getExpLabel()->getString(), std::string(u8"300／600"));

    // The values follow the role every frame; the colours stay as built.
    role()->m_pBuffs->removeObject(life);
    role()->m_nMaxHp = 9000;
    // A negative value must appear with its sign, not be cut to zero.
    role()->m_nAttr41 = -7;
    frames(1);
    EXPECT_EQ(valueText(tab, 16), "9000");
    EXPECT_EQ(valueColour(tab, 16), green);
    EXPECT_EQ(valueText(tab, 41), "-7");
}

TEST_F(xpRenWuTest, TheExperienceBarStaysWithinItsLength) {
    // The full bar is 383 long, so 300 of 600 gives 383 * 300 / 600 = 191.5. Length stops at 383
    // for 700 of 600 and is 0 for a negative amount or a next level of 0 or below, while the label
    // prints the raw numbers.
    const struct {
        int exp;
        int next;
        float length;
        const char* label;
    } cases[] = {
        {300, 600, 191.5f, u8"300／600"},
        {0, 600, 0, u8"0／600"},
        {600, 600, 383, u8"600／600"},
        {700, 600, 383, u8"700／600"},
        {50, 0, 0, u8"50／0"},
        {-1, 600, 0, u8"-1／600"},
        {5, -3, 0, u8"5／-3"},
    };
    xpRenWu* screen = openByName();
    ASSERT_NE(screen, nullptr);
    xpRenWuShuXing* tab = screen->getShuXingTab();
    EXPECT_EQ(tab->getExpBar()->getPosition(), engine::Point(104, 26));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The formula is checked alone first, then through the live bar after a frame, which tells
        // a wrong length from a bar that was not refreshed.
        EXPECT_FLOAT_EQ(xpRenWuShuXing::experienceLength(c.exp, c.next), c.length);
        role()->m_nExp = c.exp;
        role()->m_nMaxExp = c.next;
        frames(1);
        EXPECT_FLOAT_EQ(tab->getExpBar()->getContentSize().width, c.length);
        EXPECT_EQ(tab->getExpLabel()->getString(), std::string(c.label));
    }
}

TEST_F(xpRenWuTest, ATouchOnAWornItemOpensItsPopupWithTheRolesJobAndLevel) {
    role()->setJob(8);
    role()->setLevel(37);
    records::EquipmentRecord helm;
    helm.slot = 1;
    TOVRA::Equipment* piece = equipment(helm);
    role()->m_pEquipments->setObject(piece, 1);
    xpRenWu* screen = openByName();
    ASSERT_NE(screen, nullptr);
    deliverDownloads();  // the worn item's icon makes its entry
    // Throws away the reports made by opening, so that the checks below see just the touches.
    operLogs();
    xpRenWuShuXing* tab = screen->getShuXingTab();

    // An empty cell: nothing.
    xpBeiBaoGeDes* empty = tab->getCard()->getCell(0);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->getItemEntry(), nullptr);
    tapNode(empty);
    EXPECT_EQ(tab->getItemPopup(), nullptr);
    EXPECT_TRUE(operLogs().empty());

    xpBeiBaoGeDes* worn = tab->getCard()->getCell(1);
    ASSERT_NE(worn, nullptr);
    ASSERT_NE(worn->getItemEntry(), nullptr);
    // The tap aims at the item's entry, which exists once its icon has arrived, and not at the
    // cell as above.
    tapNode(worn->getItemEntry());
    EXPECT_EQ(operLogs(), (std::vector<int32_t>{kItemReport}));
    xpItemChaKan* popup = tab->getItemPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), xpRenWuShuXing::kPopupZ);
    EXPECT_EQ(popup->getItem(), piece);
    EXPECT_EQ(popup->getViewerJob(), 8);
    EXPECT_EQ(popup->getViewerLevel(), 37);
    // The item is worn by the role, so no mercenary is named and the id stays at -1.
    EXPECT_EQ(popup->getMercenaryId(), -1);
    EXPECT_EQ(popup->getPosition(), engine::Point(480, 320));
}

TEST_F(xpRenWuTest, ByNameTheRoleScreenOpensAndTheOtherPlayersPanelDoesNot) {
    EXPECT_NE(openByName(), nullptr);
    manager()->popLayerAtOnce(xpRenWu::kName, false);
    // Starts after the role screen has come and gone, so the captured log belongs to the second
    // name.
    engine::LogCapture log;
    manager()->pushLayer("xpOtherRenWu", 0, false);
    // Unlike the calls ending in AtOnce, this push is given frames to take effect before its
    // absence is judged.
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpOtherRenWu"), nullptr);
    EXPECT_TRUE(log.contains("xpOtherRenWu"));
}

TEST_F(xpRenWuTest, TheUnopenedTabsSayNotOpenYet) {
    xpGongMing* resonance = xpGongMing::create();
    ASSERT_NE(resonance, nullptr);
    EXPECT_TRUE(showsText(resonance, u8"功能暂未开放"));
    // For these two tabs the check stops at creation; no text is looked for.
    EXPECT_NE(xpTianFu::create(), nullptr);
    EXPECT_NE(xpXingYu::create(), nullptr);
}

TEST_F(xpRenWuTest, Picture) {
    setRoleValues();
    buffOn(30);
    records::EquipmentRecord weapon;
    weapon.slot = 0;
    role()->m_pEquipments->setObject(equipment(weapon), 0);
    role()->m_strName = String("Hero");
    role()->setLevel(37);
    xpRenWu* screen = openByName();
    ASSERT_NE(screen, nullptr);
    // Brings in the weapon's icon before the picture is taken; otherwise the cell would be drawn
    // without it.
    deliverDownloads();
    shoot("role_screen");
}

}  // namespace
}  // namespace rolescreentest
