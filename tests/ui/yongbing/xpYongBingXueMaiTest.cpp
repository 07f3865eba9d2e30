// The bloodline screen: the development options of 60/22 and the free count
// of 60/23, the star row, the old and new columns, the develop and save
// requests to the loopback server and the results of 60/28.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/yongbing/YongBingFixture.h"
#include "ui/yongbing/xpYongBingXueMai.h"

namespace {

using records::i32;
using records::i8;
using records::Rows;
using records::text;

// Sets the bloodline screen alone in the scene and plays the server to it. Messages such as 60/22,
// 60/23 and 60/28 are delivered straight to the screen, and the tests read its labels, columns and
// buttons afterwards. Requests go the other way: once changYongBingDes has given the screen a
// mercenary, develop and save are clicked and the sent messages inspected. The old column has to
// be filled through values before new values are shown, because the new column is worked out from
// it.
class xpYongBingXueMaiTest : public yongbingtest::YongBingFixture {
  protected:
    void SetUp() override {
        YongBingFixture::SetUp();
        // Done here and again in TearDown, so that no guide left running reaches into a test or
        // outlives it.
        guidetest::idle();
        m_pScreen = xpYongBingXueMai::create();
        ASSERT_NE(m_pScreen, nullptr);
        m_pScreen->setPosition(200, 50);
        root()->addChild(m_pScreen);
    }
    void TearDown() override {
        m_pScreen->removeFromParentAndCleanup(true);
        guidetest::idle();
        YongBingFixture::TearDown();
    }
    // The fields of one option without the count, which the caller puts in front of the whole
    // list. The text "x" appears in no expected label: the name shown comes from the type.
    static Rows option(int type, int cost, int currency) {
        return Rows{i8(type), text("x"), i32(cost), i8(currency)};
    }
    void developTypes(const Rows& rows) {
        MERCENARY_SendDevelopType types;
        types.setBytes(records::write(rows));
        deliver(types);
    }
    void freeCount(int count) {
        MERCENARY_SendFreeDevelopInfo free;
        free.setFreeCount(static_cast<signed char>(count));
        deliver(free);
    }
    // Items in the order of the layer's children, which is the order of the options. Fetch them
    // anew after each list, since a new list replaces what is shown.
    std::vector<engine::Node*> optionItems() const {
        std::vector<engine::Node*> items;
        for (engine::Node* child : m_pScreen->getOptionsLayer()->getChildren()) items.push_back(child);
        return items;
    }
    // Without flags no row is marked as full.
    void values(signed char stars, const DynArray<int>& flags = DynArray<int>()) {
        // Five attributes and their sum: 110 + 120 + 130 + 140 + 150 = 650.
        const int shown[xpYongBingXueMai::kRows] = {110, 120, 130, 140, 150, 650};
        m_pScreen->updateYongBingInfo(stars, shown, flags);
    }
    xpYongBingXueMai* m_pScreen = nullptr;
};

TEST_F(xpYongBingXueMaiTest, OptionsTwoToARowWithTheirPricesOrFree) {
    klibtest::PassedOn* after = klibtest::PassedOn::attach(60);
    // The leading 5 is the number of options. The last one has a type and a currency the screen
    // has no words for, so its label is just the three spaces and the cost.
    developTypes(Rows{i8(5)} + option(0, 100, 0) + option(1, 20, 1) + option(2, 5000, 2) + option(3, 80, 1) +
                 option(9, 5, 7));
    EXPECT_EQ(after->count(60, 22), 1) << "passed on";
    const std::vector<std::string> costs = {u8"普通培养   100历练", u8"加强培养   20钻石", u8"高级培养   5000金币",
                                            u8"至尊培养   80钻石", "   5"};
    // Two columns 250 apart and rows 40 apart going down. Option 3 is second in the second row, at
    // (250, -40); option 4 starts the third, at (0, -80).
    const std::vector<engine::Point> places = {{0, 0}, {250, 0}, {0, -40}, {250, -40}, {0, -80}};
    std::vector<engine::Node*> items = optionItems();
    ASSERT_EQ(items.size(), costs.size());
    for (size_t i = 0; i < costs.size(); ++i) {
        SCOPED_TRACE(i);
        // Hides the helper of the same name within this loop.
        const int option = static_cast<int>(i);
        ASSERT_NE(m_pScreen->getNormalLabel(option), nullptr);
        EXPECT_EQ(m_pScreen->getNormalLabel(option)->getString(), costs[i]);
        EXPECT_EQ(m_pScreen->getSelectedLabel(option)->getString(), costs[i]);
        EXPECT_EQ(items[i]->getPosition().x, places[i].x);
        EXPECT_EQ(items[i]->getPosition().y, places[i].y);
    }
    // The tag holds the option's type, not its place: the fifth item has tag 9.
    EXPECT_EQ(items[4]->getTag(), 9);

    // A free count above zero replaces the price in all options, the unknown one included. At zero
    // the price returns, so the screen must keep the costs while it shows them as free.
    freeCount(2);
    EXPECT_EQ(after->count(60, 23), 1);
    EXPECT_EQ(std::string(m_pScreen->getNormalLabel(0)->getString()), u8"普通培养   免费");
    EXPECT_EQ(std::string(m_pScreen->getSelectedLabel(3)->getString()), u8"至尊培养   免费");
    EXPECT_EQ(std::string(m_pScreen->getNormalLabel(4)->getString()), u8"   免费");
    freeCount(0);
    EXPECT_EQ(m_pScreen->getNormalLabel(0)->getString(), costs[0]);

    // Cut bytes keep the whole options only; a negative count lists none.
    const std::string whole = records::writeString(Rows{i8(2)} + option(0, 100, 0) + option(1, 20, 1));
    MERCENARY_SendDevelopType cut;
    // Two bytes off the end break the last fields of the second option while the count still says
    // 2, so one item is left.
    cut.setBytes(records::bytesOf(whole.substr(0, whole.size() - 2)));
    deliver(cut);
    EXPECT_EQ(optionItems().size(), 1u);
    // A complete option follows the negative count and must be ignored. The item from the previous
    // list has to go as well.
    developTypes(Rows{i8(-1)} + option(0, 100, 0));
    EXPECT_TRUE(optionItems().empty());
    EXPECT_EQ(m_pScreen->getNormalLabel(0), nullptr);
    after->detach();
}

TEST_F(xpYongBingXueMaiTest, StarsByLevel) {
    struct Case {
        int level;
        std::vector<int> tiers;  // per slot, -1: empty
    };
    // Stars fill from the first slot, and every five levels start the next tier. Levels above 30
    // count as 30; a slot's tier is then (level - 1 - slot) / 5, rounded down, and empty when
    // level - 1 - slot is negative. For level 7, slot 1 gives 5 / 5 = 1 and slot 2 gives 4 / 5 =
    // 0.
    const Case cases[] = {
        {-2, {-1, -1, -1, -1, -1}}, {0, {-1, -1, -1, -1, -1}}, {3, {0, 0, 0, -1, -1}}, {5, {0, 0, 0, 0, 0}},
        {7, {1, 1, 0, 0, 0}},       {10, {1, 1, 1, 1, 1}},     {30, {5, 5, 5, 5, 5}},  {31, {5, 5, 5, 5, 5}},
        {127, {5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        values(static_cast<signed char>(c.level));
        const std::vector<engine::Node*> slots = m_pScreen->getStarRow()->getChildren();
        ASSERT_EQ(slots.size(), 5u);
        for (int slot = 0; slot < 5; ++slot) {
            // Checks the calculation by itself; the children examined below show that the row was
            // really drawn from it.
            EXPECT_EQ(xpYongBingXueMai::starTier(c.level, slot), c.tiers[slot]);
            // The star (tagged with its tier) under the slot's overlay ring.
            std::vector<int> shown;
            for (engine::Node* child : slots[slot]->getChildren()) {
                if (shows(child, "ui/yongbing/n_yongbing02.png")) continue;
                shown.push_back(child->getTag());
            }
            // Comparing whole lists also catches a star left over from the previous level, since
            // the same screen is used for all cases.
            EXPECT_EQ(shown, c.tiers[slot] < 0 ? std::vector<int>{} : std::vector<int>{c.tiers[slot]});
        }
    }
}

TEST_F(xpYongBingXueMaiTest, TheOldAndNewColumns) {
    // Two flags for six rows: the first marks its row as full, and rows beyond the end of the
    // array count as not marked.
    values(3, records::arrayOf<int>({1, 0}));
    EXPECT_TRUE(showsText(m_pScreen->getOldColumn(), "110"));
    EXPECT_TRUE(showsText(m_pScreen->getOldColumn(), u8" (满)"));
    EXPECT_EQ(labelsOf(m_pScreen->getOldColumn(), u8" (满)").size(), 1u) << "the first row only";
    EXPECT_TRUE(showsText(m_pScreen->getOldColumn(), "650"));

    // One delta for each attribute; the sum row gets none and works out its own: -5 + 0 + 7 = 2,
    // so 650 becomes 652.
    const int deltas[xpYongBingXueMai::kAttributeRows] = {-5, 0, 7, 0, 0};
    m_pScreen->showNewValues(deltas);
    const std::vector<engine::Node*> rows = m_pScreen->getNewColumn()->getChildren();
    ASSERT_EQ(rows.size(), 6u);
    struct Row {
        int row;
        const char* value;
        const char* delta;
        bool drop;
    };
    // Each value is the old one plus its delta: 110 - 5 = 105 and 130 + 7 = 137. A delta of zero
    // is treated as a rise, with a plus sign, green text and the other arrow.
    for (const Row& r : {Row{0, "105", "(-5)", true}, Row{1, "120", "(+0)", false}, Row{2, "137", "(+7)", false},
                         Row{5, "652", "(+2)", false}}) {
        SCOPED_TRACE(r.row);
        ASSERT_EQ(labelsOf(rows[r.row], r.value).size(), 1u);
        ASSERT_EQ(labelsOf(rows[r.row], r.delta).size(), 1u);
        const engine::Color3 colour = labelsOf(rows[r.row], r.delta)[0]->getColor();
        EXPECT_EQ(colour.r, r.drop ? 255 : 0);
        EXPECT_EQ(colour.g, r.drop ? 0 : 255);
        bool arrow = false;
        for (engine::Node* child : rows[r.row]->getChildren()) {
            arrow = arrow || shows(child, r.drop ? "ui/yongbing/ui_yb08_01.png" : "ui/yongbing/ui_yb08_02.png");
        }
        EXPECT_TRUE(arrow);
    }

    // The server's new values name no row: every row shows "(+0)" and save may go ahead.
    EXPECT_FALSE(m_pScreen->getSaveButton()->isEnabled());
    MERCENARY_SendDevelopVeinsValue developed;
    developed.setMerId(77);
    developed.setStrength(9);
    deliver(developed);
    EXPECT_TRUE(m_pScreen->getSaveButton()->isEnabled());
    EXPECT_EQ(m_pScreen->getSavedMerId(), 77);
    // Six matches, so the sum row is reset too and nothing remains of the deltas shown before.
    EXPECT_EQ(labelsOf(m_pScreen->getNewColumn(), "(+0)").size(), 6u);
    EXPECT_TRUE(showsText(m_pScreen->getNewColumn(), "110"));
}

TEST_F(xpYongBingXueMaiTest, DevelopAndSaveRequests) {
    // The click comes before a mercenary is set and must do nothing.
    m_pScreen->onClickDownPeiYang(nullptr);
    EXPECT_TRUE(nothingSent(60, 24)) << "no mercenary, nothing to develop";

    records::MercenaryRecord record;
    record.id = 77;
    xpYongBingDes* mercenary = addMercenary(record);
    // Setting the mercenary is enough to send the 60/20 request for its details.
    m_pScreen->changYongBingDes(mercenary);
    auto detail = sent(60, 20);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->as<MERCENARY_GetVeinsDetail>()->getMerId(), 77);
    EXPECT_EQ(m_pScreen->getMercenary(), mercenary);
    // Save stays off until developed values arrive; there is nothing to keep before that.
    EXPECT_FALSE(m_pScreen->getSaveButton()->isEnabled());

    developTypes(Rows{i8(3)} + option(0, 100, 0) + option(1, 20, 1) + option(2, 5000, 2));
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();  // the detail's reply would
    frames(1);
    // A real tap on the third item, so that the choice travels from the menu into getDevType and
    // from there into the 60/24 request as type 2.
    tapCentre(optionItems()[2]);
    EXPECT_EQ(m_pScreen->getDevType(), 2);
    m_pScreen->onClickDownPeiYang(nullptr);
    auto develop = sent(60, 24);
    ASSERT_TRUE(develop.has_value());
    EXPECT_EQ(develop->as<MERCENARY_GetDevelopVeinsValue>()->getMerId(), 77);
    EXPECT_EQ(develop->as<MERCENARY_GetDevelopVeinsValue>()->getDevType(), 2);

    MERCENARY_SendDevelopVeinsValue developed;
    developed.setMerId(77);
    // The answer to develop has to come before save is clicked; the save request then carries id
    // 77.
    deliver(developed);
    m_pScreen->onClickDownBaoCun(nullptr);
    auto save = sent(60, 26);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->as<MERCENARY_SaveDevelopVeinsValue>()->getMerId(), 77);
    // Saving empties the new column at once, without waiting for the server's result.
    EXPECT_EQ(m_pScreen->getNewColumn()->getChildrenCount(), 0u);

    // The screen keeps its mercenary after the role lets go of it.
    records::clearRoleModel();
    m_pScreen->onClickDownPeiYang(nullptr);
    EXPECT_TRUE(sent(60, 24).has_value());
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
}

TEST_F(xpYongBingXueMaiTest, ResultsNotifyStepTheGuideOrSwitchSave) {
    // Loaded first, because guideBegin(51) below needs the guide's steps from these tables.
    guidetest::loadFixtureTables();
    guidetest::idle();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    struct Case {
        const char* name;
        int operation;
        bool result;
        bool guideRuns;
        bool notified;
        bool saveEnabled;  // from disabled
        bool stepped;
    };
    // Operation 20 gives neither a notice nor a guide step. Operation 24 sets the save button by
    // its result and shows the message either way. Another operation shows the message and moves
    // the guide on if one is running.
    const Case cases[] = {
        {"develop values", 20, true, true, false, false, false},
        {"saved", 24, true, false, true, true, false},
        {"not saved", 24, false, false, true, false, false},
        {"other with the guide", 21, true, true, true, false, true},
        {"other without it", 21, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the guide of the previous case, so that each one that begins guide 51 starts at its
        // first step.
        guidetest::idle();
        // Clears notices from earlier cases, so that floatingNotice reads this case's message or
        // none.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        // Starts from disabled, so an enabled button afterwards can only come from the delivered
        // result.
        m_pScreen->getSaveButton()->setEnabled(false);
        if (c.guideRuns) {
            guide->guideBegin(51);
            ASSERT_TRUE(guide->isGuideing());
        }
        MERCENARY_DevelopVeinsResult result;
        result.setOperation(c.operation);
        result.setResult(c.result);
        result.setMsg(u8"培养成功");
        deliver(result);
        EXPECT_EQ(floatingNotice(), c.notified ? u8"培养成功" : "");
        EXPECT_EQ(m_pScreen->getSaveButton()->isEnabled(), c.saveEnabled);
        if (c.guideRuns) {
            // Guide 51's first step points at x 0, its second at x 100.
            ASSERT_TRUE(guide->isGuideing());
            ASSERT_NE(guide->getGuideLayer(), nullptr);
            // The target's x tells the steps apart: 0 means the guide has stayed on its first
            // step, 100 that the result moved it to the second.
            EXPECT_EQ(guide->getGuideLayer()->getGuideRect().origin.x, c.stepped ? 100 : 0);
        }
    }
}

TEST_F(xpYongBingXueMaiTest, Picture) {
    // The screen already exists when the role's amounts change, so its labels must take over the
    // new values; they are read after the frame run below.
    role()->m_nDiamond = 320;
    role()->m_nPractice = 4500;
    developTypes(Rows{i8(4)} + option(0, 100, 0) + option(1, 20, 1) + option(2, 5000, 2) + option(3, 80, 1));
    // Level 7 puts two tiers of stars in one row, and the third flag marks the third attribute as
    // full, so the picture shows both.
    values(7, records::arrayOf<int>({0, 0, 1}));
    // A fall, a rise and unchanged rows together. The sum row gains -5 + 7 + 3 = 5.
    const int deltas[xpYongBingXueMai::kAttributeRows] = {-5, 0, 7, 3, 0};
    m_pScreen->showNewValues(deltas);
    frames(1);
    EXPECT_EQ(std::string(m_pScreen->getDiamondValue()->getString()), "320");
    EXPECT_EQ(std::string(m_pScreen->getTrainingValue()->getString()), "4500");
    EXPECT_TRUE(showsText(m_pScreen, u8"原属性"));
    shoot("yongbing-bloodline");
}

}  // namespace
