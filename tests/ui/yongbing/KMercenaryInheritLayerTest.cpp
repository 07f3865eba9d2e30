// The inheritance tab of the mercenary screen against the loopback game
// server: the columns of giver and receiver with their skill slots, the
// mercenary list, the pill, the preview with its rate and levels, the
// requests' touch lock and the replies that lift it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KListPopMenu.h"
#include "ui/klib/KUiListBox.h"
#include "ui/yongbing/KMercenaryInheritLayer.h"
#include "ui/yongbing/MercenaryScreenFixture.h"

namespace yongbingtest {
namespace {

// Copies a test vector into the array type the message setters take, sized up front and filled by
// index. An empty vector becomes a zero-length array, which is how the preview cases below say
// that a side has no levels.
DynArray<int> ints(const std::vector<int>& values) {
    DynArray<int> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

class KMercenaryInheritLayerTest : public MercenaryScreenFixture {
  protected:
    // Opening the screen asks for the first giver's pill, and that 60/45 request is taken off
    // here. A later sent(60, 45) therefore sees the request of a newly picked giver and not this
    // one. Gives null when the screen did not open, so callers assert before using the tab.
    KMercenaryInheritLayer* openTab() {
        xpYongBing* screen = opened();
        if (screen == nullptr) return nullptr;
        sent(60, 45);
        return screen->getInheritTab();
    }
    // Side 1 is the giver; a value other than kGiverSide falls to the receiver. The node is looked
    // up by tag on each call, so a test need not hold on to a column across a redraw.
    static engine::Node* column(KMercenaryInheritLayer* tab, int side) {
        return tab->getContent()->getChildByTag(side == KMercenaryInheritLayer::kGiverSide
                                                    ? KMercenaryInheritLayer::kGiverColumnTag
                                                    : KMercenaryInheritLayer::kReceiverColumnTag);
    }
    // The skill icons of a column, left to right, and its empty slot frames.
    static std::vector<KTOVRA::CIcon*> skillIcons(engine::Node* node) { return childrenOf<KTOVRA::CIcon>(node); }
    // Counts the slots that hold no skill. A skill icon is itself a sprite, so icons are ruled out
    // by type before the frame picture is compared; otherwise an icon drawn with the same picture
    // would count as empty.
    static int emptyFrames(engine::Node* node) {
        int n = 0;
        for (engine::Sprite* sprite : childrenOf<engine::Sprite>(node)) {
            n += dynamic_cast<KTOVRA::CIcon*>(sprite) == nullptr && shows(sprite, "ui/yongbing/n_yongbing17.png") ? 1 : 0;
        }
        return n;
    }
    // Gives one entry for each icon, and an icon without a number gives an empty string. The
    // positions thus stay in step with the slots: four icons with levels for the first two read
    // "5", "6", "", "". Were an icon to carry several labels, the last would win.
    static std::vector<std::string> levelNumbers(engine::Node* node) {
        std::vector<std::string> numbers;
        for (KTOVRA::CIcon* icon : skillIcons(node)) {
            std::string text;
            for (auto* label : childrenOf<engine::BitmapFontLabel>(icon)) text = label->getString();
            numbers.push_back(text);
        }
        return numbers;
    }
    // The head button sits two levels below the column, inside one of its children, so both levels
    // are walked and the first match is returned. Callers activate the result without a null
    // check, so the column has to be built first.
    static KTOVRA::CIconButton* headButton(KMercenaryInheritLayer* tab, int side) {
        for (engine::Node* child : column(tab, side)->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                if (auto* button = dynamic_cast<KTOVRA::CIconButton*>(inner)) return button;
            }
        }
        return nullptr;
    }
    // The ids the open mercenary list offers.
    static std::vector<int> listed(KMercenaryInheritLayer* tab) {
        // An empty result can mean a closed list as well as an open list without entries. The
        // items carry the mercenary ids as their tags, which lets the tests compare ids in display
        // order instead of names.
        std::vector<int> ids;
        auto* list = dynamic_cast<KListPopMenu*>(tab->getChildByTag(KMercenaryInheritLayer::kListTag));
        if (list == nullptr) return ids;
        for (auto* box : childrenOf<KUiListBox>(list->getLayoutNode())) {
            for (engine::Node* item : box->getMapNode()->getChildren()) ids.push_back(item->getTag());
        }
        return ids;
    }
    // Walks the same items as listed() but returns the one to tap. Null means that the list is
    // closed, that the id is not offered, or that the tagged node is not a menu item.
    engine::MenuItem* listItem(KMercenaryInheritLayer* tab, int id) {
        auto* list = dynamic_cast<KListPopMenu*>(tab->getChildByTag(KMercenaryInheritLayer::kListTag));
        if (list == nullptr) return nullptr;
        for (auto* box : childrenOf<KUiListBox>(list->getLayoutNode())) {
            for (engine::Node* item : box->getMapNode()->getChildren()) {
                if (item->getTag() == id) return dynamic_cast<engine::MenuItem*>(item);
            }
        }
        return nullptr;
    }
    // Chooses a mercenary the way a player does, through the head button and the list. A missing
    // id ends this helper alone: the failure is recorded, but the calling test goes on with the
    // old choice. The frames at the end give the list time to close before the next step.
    void pick(KMercenaryInheritLayer* tab, int side, int id) {
        headButton(tab, side)->activate();
        engine::MenuItem* item = listItem(tab, id);
        ASSERT_NE(item, nullptr) << id;
        item->activate();
        frames(20);
    }
    // Delivers an error that names 60/47, the preview request, as the one that failed. The sub
    // type alone tells a real error from a time-out, so the two cases differ in nothing else.
    static void failure(int subType) {
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(static_cast<signed char>(subType));
        error.setErrMainType(60);
        error.setErrSubType(47);
        deliver(error);
    }
    // Searches two levels below the content node for a menu item showing the caption. Null means
    // no such button there, and most callers activate the result straight away, so the normal view
    // has to be up.
    static engine::MenuItem* button(KMercenaryInheritLayer* tab, const std::string& caption) {
        for (engine::Node* child : tab->getContent()->getChildren()) {
            for (engine::Node* item : child->getChildren()) {
                if (dynamic_cast<engine::MenuItem*>(item) != nullptr && showsText(item, caption))
                    return static_cast<engine::MenuItem*>(item);
            }
        }
        return nullptr;
    }
};

TEST_F(KMercenaryInheritLayerTest, TheListLeavesOutBothChosenAndEqualIdsClearTheReceiver) {
    threeMercenaries();
    KMercenaryInheritLayer* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(showsText(column(tab, 1), u8"传承者: 山鹰"));
    EXPECT_TRUE(showsText(column(tab, 2), u8"点击图标选择佣兵"));
    headButton(tab, 2)->activate();
    EXPECT_EQ(tab->getPickSide(), 2);
    // The fixture's three ids are 77, 78 and 79, with 77 as giver, so the receiver is offered the
    // other two. Once 79 is receiver, the giver's list drops both 77 and 79 and is left with 78.
    EXPECT_EQ(listed(tab), (std::vector<int>{78, 79}));
    listItem(tab, 79)->activate();
    frames(20);
    EXPECT_EQ(tab->getChildByTag(KMercenaryInheritLayer::kListTag), nullptr);
    EXPECT_EQ(tab->getData()->m_targetMercenaryId, 79);
    EXPECT_TRUE(showsText(column(tab, 2), u8"被传承者: 雷狼"));
    headButton(tab, 1)->activate();
    EXPECT_EQ(listed(tab), (std::vector<int>{78}));

    // The list does not offer the giver as receiver, so the clash is set by hand. Redrawing the
    // normal view has to notice that both ids are 77, reset the receiver to -1 and bring the
    // prompt back.
    tab->getData()->m_targetMercenaryId = 77;
    tab->initUiNormal();
    EXPECT_EQ(tab->getData()->m_targetMercenaryId, -1);
    EXPECT_TRUE(showsText(column(tab, 2), u8"点击图标选择佣兵"));
}

TEST_F(KMercenaryInheritLayerTest, OneSlotShowsTheActiveSkillAndSixSlotsShowThreePassives) {
    threeMercenaries();
    KMercenaryInheritLayer* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // A column has four places, and icons and empty frames together fill them: one and three for
    // 77, four and none for 78, none and four for 79. For 78, with its six slots, the icons stop
    // at four: the active skill and three passives.
    EXPECT_EQ(skillIcons(column(tab, 1)).size(), 1u);
    EXPECT_EQ(emptyFrames(column(tab, 1)), 3);
    EXPECT_EQ(levelNumbers(column(tab, 1)), (std::vector<std::string>{"1"}));
    pick(tab, 2, 78);
    EXPECT_EQ(skillIcons(column(tab, 2)).size(), 4u);
    EXPECT_EQ(emptyFrames(column(tab, 2)), 0);
    EXPECT_EQ(levelNumbers(column(tab, 2)), (std::vector<std::string>{"1", "2", "3", "4"}));
    // A new giver asks for its own pill.
    pick(tab, 1, 79);
    std::optional<peer::GameTestMessage> asked = sent(60, 45);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<MERCENARY_GetMercenaryInheritDetail>()->getMerId(), 79);
    EXPECT_EQ(skillIcons(column(tab, 1)).size(), 0u);
    EXPECT_EQ(emptyFrames(column(tab, 1)), 4);
}

TEST_F(KMercenaryInheritLayerTest, WithoutAReceiverItSaysSoAndSendsNothing) {
    threeMercenaries();
    KMercenaryInheritLayer* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // Both buttons share the check for a receiver. The tap has to raise exactly one message and
    // leave the tab unlocked, since a lock without a request would have no answer to lift it.
    for (const char* caption : {u8"预览", u8"传承"}) {
        SCOPED_TRACE(caption);
        engine::MenuItem* item = button(tab, caption);
        ASSERT_NE(item, nullptr);
        item->activate();
        frames(2);
        EXPECT_EQ(noticetest::takeFloatingTexts(root()), (std::vector<std::string>{u8"请选择被传承的佣兵!"}));
        EXPECT_FALSE(tab->isLocked());
    }
    EXPECT_TRUE(nothingSent(60, 47));
    EXPECT_TRUE(nothingSent(60, 49));
}

TEST_F(KMercenaryInheritLayerTest, RequestsLockUntilTheirAnswerOrAnErrorButNotATimeOut) {
    threeMercenaries();
    KMercenaryInheritLayer* tab = openTab();
    ASSERT_NE(tab, nullptr);
    pick(tab, 2, 78);
    struct Case {
        const char* name;
        int errorSub;  // 0: the 60/48 answer
        bool unlocks;
    } cases[] = {
        {"the preview", 0, true},
        {"an error answer", qorErrProtocol::kSubError, true},
        {"a time-out", qorErrProtocol::kSubOverTime, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with the preview shown, so the tab is put back to its normal view
        // before the button is tapped again. In the first round there is no preview to leave.
        tab->onClickPreviewOkButton(nullptr);
        button(tab, u8"预览")->activate();
        std::optional<peer::GameTestMessage> asked = sent(60, 47);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<MERCENARY_GetMercenaryInheritPreview>()->getTargetMerId(), 78);
        EXPECT_TRUE(tab->isLocked());
        button(tab, u8"预览")->activate();
        EXPECT_TRUE(nothingSent(60, 47)) << "a tap while locked sends nothing";
        if (c.errorSub == 0) {
            // The ids of the chosen pair are enough here: no levels are set, and the reply still
            // has to lift the lock and show the preview.
            MERCENARY_SendMercenaryInheritPreview preview;
            preview.setMerId(77);
            preview.setTargetMerId(78);
            deliver(preview);
            EXPECT_TRUE(tab->isPreviewShown());
        } else {
            failure(c.errorSub);
        }
        EXPECT_EQ(tab->isLocked(), !c.unlocks);
        // One frame with a step of 5.0 uses up the lock's time. After the time-out case this is
        // what frees the tab; without it the next tap would be ignored and the inheritance request
        // below would not go out.
        frames(1, 5.0f);
        EXPECT_FALSE(tab->isLocked()) << "the lock runs out";
    }
    // The inheritance's answer unlocks too and brings back the normal view.
    tab->onClickPreviewOkButton(nullptr);
    button(tab, u8"传承")->activate();
    ASSERT_TRUE(sent(60, 49).has_value());
    EXPECT_TRUE(tab->isLocked());
    MERCENARY_MercenaryInheritResult done;
    done.setResult(true);
    done.setMsg(u8"传承成功");
    deliver(done);
    EXPECT_FALSE(tab->isLocked());
    EXPECT_FALSE(tab->isPreviewShown());
}

TEST_F(KMercenaryInheritLayerTest, ThePreviewShowsTheRateAndTheLevelsItHas) {
    threeMercenaries();
    KMercenaryInheritLayer* tab = openTab();
    ASSERT_NE(tab, nullptr);
    pick(tab, 2, 78);
    // This reply is for the current giver, 77, and its rate of 40 stays with the shared data for
    // the cases below. They expect 40％ without the pill and 100％ with it, although the preview
    // message itself carries no rate.
    MERCENARY_SendMercenaryInheritDetail pill;
    pill.setMerId(77);
    pill.setDefaultRate(40);
    pill.setItemId(9205);
    pill.setDesc(u8"使用晶石");
    deliver(pill);
    EXPECT_TRUE(showsText(tab->getContent()->getChildByTag(KMercenaryInheritLayer::kPillAreaTag), u8"使用晶石"));
    struct Case {
        const char* name;
        bool pill;
        std::vector<int> giverLevels, receiverLevels;
        const char* rate;
        std::vector<std::string> giverShown, receiverShown;
    } cases[] = {
        {"the default rate", false, {7}, {5, 6, 7, 8}, u8"40％", {"7"}, {"5", "6", "7", "8"}},
        {"the pill", true, {7}, {5, 6, 7, 8}, u8"100％", {"7"}, {"5", "6", "7", "8"}},
        {"a giver without levels takes the receiver's", false, {}, {5, 6}, u8"40％", {"5"}, {"5", "6", "", ""}},
        {"no levels at all", false, {}, {}, u8"40％", {""}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice has to be set before the reply is delivered, because the rate is drawn when
        // the preview is shown.
        tab->getData()->m_isUsePill = c.pill;
        MERCENARY_SendMercenaryInheritPreview preview;
        preview.setMerId(77);
        preview.setTargetMerId(78);
        // Different levels for the two sides make a mix-up of the columns visible.
        preview.setVeinsLevel(3);
        preview.setTargetVeinsLevel(9);
        preview.setSkillLevels(ints(c.giverLevels));
        preview.setTargetSkillLevels(ints(c.receiverLevels));
        deliver(preview);
        ASSERT_TRUE(tab->isPreviewShown());
        std::vector<std::string> rates;
        // The skill levels hang on the icons inside the columns, not on the content node, so the
        // list compared here holds the rate alone. A second entry would mean that an earlier
        // preview's label was left behind.
        for (auto* label : childrenOf<engine::BitmapFontLabel>(tab->getContent())) rates.push_back(label->getString());
        EXPECT_EQ(rates, (std::vector<std::string>{c.rate}));
        EXPECT_TRUE(showsText(column(tab, 1), u8"等级：3级"));
        EXPECT_TRUE(showsText(column(tab, 2), u8"等级：9级"));
        EXPECT_EQ(levelNumbers(column(tab, 1)), c.giverShown);
        EXPECT_EQ(levelNumbers(column(tab, 2)), c.receiverShown);
    }
    // The pill's check box flips the choice and its mark.
    tab->onClickPreviewOkButton(nullptr);
    // Flag and drawing have to start in step, so the area is redrawn after the flag is cleared.
    // The box is then reached as the first child of the area's first child, which ties this test
    // to the order in which the area is built.
    tab->getData()->m_isUsePill = false;
    tab->initUiPillInfo();
    engine::Node* area = tab->getContent()->getChildByTag(KMercenaryInheritLayer::kPillAreaTag);
    auto* box = dynamic_cast<engine::MenuItemSprite*>(area->getChildren().front()->getChildren().front());
    ASSERT_NE(box, nullptr);
    engine::Node* mark = box->getNormalImage()->getChildByTag(KMercenaryInheritLayer::kCheckMarkTag);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    // The mark found before the tap is read again after it. The tap therefore has to change the
    // mark's visibility in place; rebuilding the area would leave this pointer dangling.
    box->activate();
    EXPECT_TRUE(tab->getData()->m_isUsePill);
    EXPECT_TRUE(mark->isVisible());
}

}  // namespace
}  // namespace yongbingtest
