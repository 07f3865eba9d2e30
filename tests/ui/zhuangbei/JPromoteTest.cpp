// The promote page of the forging screen against the loopback game server:
// a detail's button, level colour and material row in one table, a material
// count past what the row holds, the
// promotion with its success only on the promoted piece, the material's
// description and item view, and what its handlers leave to the processor.
#include <gtest/gtest.h>

#include <memory>

#include "PLAYER.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/zhuangbei/JPromote.h"
#include "ForgingFixture.h"

namespace forgingtest {
namespace {

// The two icons must differ: a detail that comes back for the same piece with the next icon and
// name is what counts as promoted.
constexpr int kNowIcon = 9301;
constexpr int kNextIcon = 9401;

// One material as a row of the test tables. detail() splits it over the message's four parallel
// arrays, so the same index in each array means the same material.
struct Material {
    int itemId;
    int icon;
    int needed;
    int owned;
};

// page() opens the promote tab and takes the request that this sends, so later checks see just
// their own. Tests then build a detail, let it arrive as the server's message and read the page's
// labels, row and button. The page shows nothing of a piece until such a detail has come in.
class JPromoteTest : public ForgingFixture {
  protected:
    // The page of a screen opened on the role's helmet, on the promote tab.
    JPromote* page() {
        m_pScreen = openSettled();
        if (m_pScreen == nullptr) return nullptr;
        m_pScreen->OpenTargetPanel(xpZhuangBei::kPromoteTab, -1);
        // EXPECT is used because a gtest ASSERT returns without a value and can't stand in a
        // function that returns a pointer.
        EXPECT_TRUE(sent(70, 21).has_value());
        return m_pScreen->getPromote();
    }
    using Detail = std::unique_ptr<EQUIPMENT_SendEquipUpdateQualityDetail>;
    // Builds a full detail from the values that vary between tests; the next item's icon and name
    // and both attribute texts are the same in each one.
    static Detail detail(int makeId, int nowIcon, const std::string& nowName, int level, int needed, signed char can,
                         const std::vector<Material>& materials) {
        Detail made(new EQUIPMENT_SendEquipUpdateQualityDetail());
        EQUIPMENT_SendEquipUpdateQualityDetail& d = *made;
        d.setMakeId(makeId);
        d.setCurEquIcon(nowIcon);
        d.setNextEquIcon(kNextIcon);
        d.setCurEquName(nowName);
        d.setNextEquName(u8"<cff8800>白银头盔</c>");
        d.setCurStrengthLev(static_cast<signed char>(level));
        d.setNeedStrengthLev(static_cast<signed char>(needed));
        // Rows are parted by ';' and the name from its value by '&'. The next item's text has
        // values alone, matched by position, so the first row reads 生命, +120, +180.
        d.setCurPropDesc(u8"生命&+120;防御&+35");
        d.setNextPropDesc(u8"+180;+50");
        std::vector<int> ids, icons, need, have;
        for (const Material& m : materials) {
            ids.push_back(m.itemId);
            icons.push_back(m.icon);
            need.push_back(m.needed);
            have.push_back(m.owned);
        }
        d.setNeedItemIds(records::arrayOf(ids));
        d.setNeedItemIcons(records::arrayOf(icons));
        d.setNeedItemCount(records::arrayOf(need));
        d.setHaveItemCount(records::arrayOf(have));
        d.setCanUpdateQuality(can);
        return made;
    }
    // The material buttons, in row order.
    static std::vector<engine::MenuItem*> buttons(JPromote* promote) {
        // The row holds menus and count labels side by side, and the buttons sit one level deeper,
        // inside the menus. Labels are skipped here and gathered by counts().
        std::vector<engine::MenuItem*> out;
        for (engine::Node* child : promote->getMaterialRow()->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child) == nullptr) continue;
            for (engine::Node* item : child->getChildren()) out.push_back(dynamic_cast<engine::MenuItem*>(item));
        }
        return out;
    }
    static std::vector<engine::TtfLabel*> counts(JPromote* promote) {
        std::vector<engine::TtfLabel*> out;
        for (engine::Node* child : promote->getMaterialRow()->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label);
        }
        return out;
    }
    // A running total of this effect, so a test has to note it beforehand and compare the
    // difference.
    static int soundsPlayed() { return effectsPlayed("yinxiao5"); }

    xpZhuangBei* m_pScreen = nullptr;
};

TEST_F(JPromoteTest, ADetailShowsTheButtonLevelColourAndMaterialsAsTheServerSays) {
    JPromote* promote = page();
    ASSERT_NE(promote, nullptr);
    const engine::Color3 green(2, 242, 2);
    const engine::Color3 red(255, 42, 42);
    const struct {
        const char* what;
        // The button follows this flag alone. In the first row it stays off though level and
        // material suffice, and in the third it is on though both fall short.
        signed char can;
        int level;
        int needed;
        std::vector<Material> materials;
        bool enabled;
        engine::Color3 levelColour;
        // The text is owned/needed, the reverse of the order in Material: needed 4 and owned 5
        // reads "5/4". It is green when owned reaches needed, equality included.
        std::vector<std::string> counts;
        std::vector<engine::Color3> colours;
    } cases[] = {
        {"can-promote 0 keeps the button off", 0, 10, 10, {{7001, 1000, 5, 5}}, false, green, {"5/5"}, {green}},
        {"needed 10 at 10 is green", 1, 10, 10, {{7001, 1000, 4, 5}}, true, green, {"5/4"}, {green}},
        {"needed 11 at 10 is red", 1, 10, 11, {{7001, 1000, 5, 4}}, true, red, {"4/5"}, {red}},
        {"three materials", 1, 12, 10, {{7001, 1000, 5, 5}, {7002, 1000, 5, 4}, {7003, 1000, 1, 0}}, true, green,
         {"5/5", "4/5", "0/1"}, {green, red, red}},
        {"no material", 1, 12, 10, {}, true, green, {}, {}},
    };
    // The same page takes one detail after another, so these rows also check that the material row
    // is rebuilt and not added to: three materials are followed by none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Detail d = detail(kHelmet, kNowIcon, u8"青铜头盔", c.level, c.needed, c.can,
                                                          c.materials);
        arrive(*d);
        EXPECT_EQ(promote->getPromoteButton()->isEnabled(), c.enabled);
        EXPECT_EQ(promote->getRequiredLevel()->getString(), std::to_string(c.needed));
        EXPECT_EQ(colourOf(promote->getRequiredLevel()), c.levelColour);
        EXPECT_EQ(std::string(promote->getLevelLabel(0)->getString()), "LV " + std::to_string(c.level));
        // Both sides show the current level; the needed one stands in its own label.
        EXPECT_EQ(std::string(promote->getLevelLabel(1)->getString()), "LV " + std::to_string(c.level));
        EXPECT_TRUE(promote->getLevelArrows(0)->isVisible());
        std::vector<engine::TtfLabel*> labels = counts(promote);
        std::vector<engine::MenuItem*> items = buttons(promote);
        // The sizes must match before the loop below indexes the expected values.
        ASSERT_EQ(labels.size(), c.counts.size());
        ASSERT_EQ(items.size(), c.counts.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i]->getString(), c.counts[i]);
            EXPECT_EQ(colourOf(labels[i]), c.colours[i]);
            // The tag carries the item id, the same id that a tap on the button later sends.
            EXPECT_EQ(items[i]->getTag(), c.materials[i].itemId);
            const float width = items[i]->getContentSize().width;
            EXPECT_FLOAT_EQ(items[i]->getPositionX(), i * (width + JPromote::kMaterialGap));
        }
        // The row is centred on the page's background.
        engine::Node* row = promote->getMaterialRow();
        const float rowWidth = row->getContentSize().width;
        if (!items.empty()) {
            const float width = items[0]->getContentSize().width;
            // There are gaps between buttons but none at the ends: three buttons take three widths
            // and two gaps.
            EXPECT_FLOAT_EQ(rowWidth, items.size() * width + (items.size() - 1) * JPromote::kMaterialGap);
        }
        // The left side is the row's left edge, worked out from its position and anchor. It must
        // equal half of the space the row leaves free, also when the row is empty.
        EXPECT_FLOAT_EQ(row->getPositionX() - rowWidth * row->getAnchorPoint().x,
                        (promote->getBackground()->getContentSize().width - rowWidth) / 2);
    }
    // Both rows, the icons and the names.
    EXPECT_EQ(promote->getAttributeLabel(0, 0)->getString(), std::string(u8"生命"));
    // The first index is the row, the second the column: 0 for the name, 1 for the current value
    // and 2 for the next one.
    EXPECT_EQ(std::string(promote->getAttributeLabel(0, 2)->getString()), "+180");
    EXPECT_EQ(std::string(promote->getAttributeLabel(1, 1)->getString()), "+35");
    EXPECT_EQ(promote->getNameText(0)->getText(), std::string(u8"青铜头盔"));
    // After five details there is still one child, so a new icon replaces the old one instead of
    // lying on top of it.
    EXPECT_EQ(promote->getItemFrame(0)->getChildrenCount(), 1u);
    EXPECT_EQ(promote->getItemFrame(1)->getChildrenCount(), 1u);
}

TEST_F(JPromoteTest, MaterialArraysOfUnequalLengthShowUpToTheShortest) {
    JPromote* promote = page();
    ASSERT_NE(promote, nullptr);
    Detail d = detail(kHelmet, kNowIcon, u8"青铜头盔", 10, 10, 1, {{7001, 1000, 5, 5}, {7002, 1000, 2, 1}, {7003, 1000, 1, 1}});
    // Three ids and counts are left with two icons. The third material has no icon and is dropped
    // whole, while the first two keep their own counts.
    d->setNeedItemIcons(records::arrayOf(std::vector<int>{1000, 1000}));
    arrive(*d);
    EXPECT_EQ(buttons(promote).size(), 2u);
    std::vector<engine::TtfLabel*> labels = counts(promote);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(std::string(labels[1]->getString()), "1/2");
}

TEST_F(JPromoteTest, AHugeMaterialCountBuildsOnlyTheButtonsThatFitTheRow) {
    JPromote* promote = page();
    ASSERT_NE(promote, nullptr);
    std::vector<Material> many;
    for (int i = 0; i < 2000; ++i) many.push_back({7001 + i, 1000, 5, 5});
    // Has to exist before the detail arrives, since it captures what is logged while the row is
    // built.
    engine::LogCapture log;
    Detail d = detail(kHelmet, kNowIcon, u8"青铜头盔", 10, 10, 1, many);
    arrive(*d);
    std::vector<engine::MenuItem*> items = buttons(promote);
    ASSERT_FALSE(items.empty());
    EXPECT_LT(items.size(), many.size());
    EXPECT_EQ(counts(promote).size(), items.size());
    // The buttons built fill the background's width; one more would stand past it.
    const float width = items[0]->getContentSize().width;
    const float room = promote->getBackground()->getContentSize().width;
    EXPECT_LE(promote->getMaterialRow()->getContentSize().width, room);
    // Together with the check above this pins the number of buttons n exactly: n widths with n - 1
    // gaps fit, n + 1 widths with n gaps don't.
    EXPECT_GT((items.size() + 1) * width + items.size() * JPromote::kMaterialGap, room);
    // The row is cut at its end, so the first material sent is still the first button.
    EXPECT_EQ(items.front()->getTag(), 7001);
    int lines = 0;
    for (const engine::LogLine& line : log.lines()) lines += line.text.find("JPromote") != std::string::npos ? 1 : 0;
    // The cut is logged once for the whole row, not once for each material left out.
    EXPECT_EQ(lines, 1);
}

TEST_F(JPromoteTest, PromotingPlaysTheSuccessOnlyWhenThatPieceComesBackAsAnotherItem) {
    JPromote* promote = page();
    ASSERT_NE(promote, nullptr);
    TOVRA::AnimatePlayer* animation = promote->getAnimation();
    ASSERT_NE(animation, nullptr);
    Detail before = detail(kHelmet, kNowIcon, u8"青铜头盔", 10, 10, 1, {});
    arrive(*before);

    // Success needs both the same make id and a changed item. The first row fails on the item, the
    // second on the make id. Icon and name change together here, so the table doesn't tell which
    // of them decides.
    const struct {
        const char* what;
        int makeId;
        int nowIcon;
        const char* nowName;
        bool success;
    } cases[] = {
        {"refused: the same item again", kHelmet, kNowIcon, u8"青铜头盔", false},
        {"refused: a detail of another piece", kArmour, 9402, u8"皮甲", false},
        {"the helmet promoted", kHelmet, kNextIcon, u8"白银头盔", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the helmet's first state back, because the row before may have left another piece
        // or the promoted one on the page.
        arrive(*before);
        const int sounds = soundsPlayed();
        tap(promote->getPromoteButton());
        std::optional<peer::GameTestMessage> asked = sent(70, 8);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<EQUIPMENT_EquipUpdateQuality>()->getMakeId(), kHelmet);
        EXPECT_EQ(asked->as<EQUIPMENT_EquipUpdateQuality>()->getMerId(), -1);
        // No reply exists: nothing waits and no spinner shows.
        EXPECT_EQ(waiting(), 0u);
        EXPECT_FALSE(spinnerShown());
        // The tap sets this flag and the next detail clears it, whether or not that detail means
        // success.
        EXPECT_TRUE(promote->isPromoting());
        Detail next = detail(c.makeId, c.nowIcon, c.nowName, 10, 10, 1, {});
        arrive(*next);
        EXPECT_FALSE(promote->isPromoting());
        EXPECT_EQ(animation->isVisible(), c.success);
        EXPECT_EQ(soundsPlayed(), sounds + (c.success ? 1 : 0));
        // A further detail plays nothing.
        arrive(*next);
        // The flag is already cleared, so the same detail again is an ordinary update and the
        // sound count stays where it was.
        EXPECT_EQ(soundsPlayed(), sounds + (c.success ? 1 : 0));
        // Long enough for the animation to run out and hide itself, which also leaves it hidden
        // for the next row.
        frames(120);
        EXPECT_FALSE(animation->isVisible());
    }
}

TEST_F(JPromoteTest, AMaterialsTapAsksForItsDescriptionAndTheAnswerOpensTheItemView) {
    JPromote* promote = page();
    ASSERT_NE(promote, nullptr);
    Detail d = detail(kHelmet, kNowIcon, u8"青铜头盔", 10, 10, 1, {{7002, 1000, 5, 1}});
    arrive(*d);
    std::vector<engine::MenuItem*> items = buttons(promote);
    ASSERT_EQ(items.size(), 1u);
    tap(items[0]);
    std::optional<peer::GameTestMessage> asked = sent(21, 53);
    ASSERT_TRUE(asked.has_value());
    PLAYER_GetItemDesc* request = asked->as<PLAYER_GetItemDesc>();
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->getEquipment());
    EXPECT_EQ(request->getItemId(), 7002);
    // For a material the make id repeats the item id, as no piece of equipment is involved.
    EXPECT_EQ(request->getMakeId(), 7002);
    EXPECT_TRUE(request->getDetail());

    Witness& behind = watch(21);
    // A cut record opens nothing and goes on.
    PLAYER_SendDescItem cut;
    // A single number is far too short for an item record, so it can't be read to its end. The
    // page then leaves the message to the processor, which raises the count to 1.
    cut.setItem(records::write({records::i32(1)}));
    arrive(cut);
    EXPECT_EQ(root()->getChildByTag(4096), nullptr);
    EXPECT_EQ(behind.count(21, 123), 1);

    records::ItemRecord material = stack(7002, 1);
    material.itemId = 7002;
    material.name = u8"升阶石";
    PLAYER_SendDescItem described;
    described.setItem(records::write(material.rows()));
    arrive(described);
    auto* view = dynamic_cast<xpItemChaKan*>(root()->getChildByTag(4096));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 10000);
    EXPECT_EQ(view->getItem()->getItemId(), 7002);
    // Still 1 from the cut record: the page kept the complete one for its view.
    EXPECT_EQ(behind.count(21, 123), 1);
    // The view hangs on the root and not on the page, so the test takes it down itself.
    view->removeFromParentAndCleanup(true);
}

TEST_F(JPromoteTest, TheCoolDownAndThePlayerPushesGoOnToTheProcessor) {
    JPromote* promote = page();
    ASSERT_NE(promote, nullptr);
    Witness& equipment = watch(70);
    Detail d = detail(kHelmet, kNowIcon, u8"青铜头盔", 10, 10, 1, {});
    arrive(*d);
    EQUIPMENT_SendEquipStrengthedCd cd;
    cd.setCdTime(30);
    arrive(cd);
    // The detail is the page's own and stops there, while the cool-down of the same main type
    // passes through.
    EXPECT_EQ(equipment.count(70, 22), 0);
    EXPECT_EQ(equipment.count(70, 2), 1);
    PLAYER_FriendState friends;
    friends.setIds(records::arrayOf(std::vector<int>{5}));
    friends.setStates(records::arrayOf(std::vector<int>{1}));
    Witness& player = watch(21);
    arrive(friends);
    EXPECT_EQ(player.count(21, 32), 1);

    // Off the stage it is empty, the flag kept; back on the tab the piece is asked for again.
    tap(promote->getPromoteButton());
    // Takes the promote request and sends no detail in answer, so the promoting flag is still set
    // when the tab is left.
    ASSERT_TRUE(sent(70, 8).has_value());
    m_pScreen->OpenTargetPanel(xpZhuangBei::kStrengthenTab, -1);
    settle();
    EXPECT_FALSE(promote->getPromoteButton()->isEnabled());
    EXPECT_EQ(promote->getLevelLabel(0)->getString(), std::string());
    EXPECT_FALSE(promote->getLevelArrows(1)->isVisible());
    EXPECT_TRUE(promote->getMaterialRow()->getChildren().empty());
    EXPECT_TRUE(promote->isPromoting());
    m_pScreen->OpenTargetPanel(xpZhuangBei::kPromoteTab, -1);
    std::optional<peer::GameTestMessage> again = sent(70, 21);
    ASSERT_TRUE(again.has_value());
    // Leaving emptied the labels, the row and the button, so coming back has to ask again, and for
    // the piece that was selected before.
    EXPECT_EQ(again->as<EQUIPMENT_GetEquipUpdateQualityDetail>()->getMakeId(), kHelmet);
}

TEST_F(JPromoteTest, PictureOfThePromoteTab) {
    JPromote* promote = page();
    ASSERT_NE(promote, nullptr);
    deliverDownloads();
    // The needed level 11 is above 10 and the second material is short, so the picture holds
    // fulfilled and missing requirements together.
    Detail d = detail(kHelmet, kNowIcon, u8"青铜头盔", 10, 11, 1, {{7001, 1000, 5, 5}, {7002, 1000, 3, 1}});
    arrive(*d);
    frames(30);
    snapshot("forging-promote");
    EXPECT_TRUE(showsText(promote, u8"升阶"));
    EXPECT_TRUE(showsText(promote, u8"强化等级："));
    EXPECT_TRUE(showsText(promote, "5/5"));
    EXPECT_TRUE(showsText(promote, "1/3"));
    EXPECT_TRUE(showsText(promote, "LV 10"));
    EXPECT_EQ(promote->getItemFrame(0)->getChildrenCount(), 1u);
    EXPECT_EQ(promote->getItemFrame(1)->getChildrenCount(), 1u);
    const engine::Color4 pixel = director()->frame().readPixel(650, 400);
    // Guards against a black frame at this point; the look of the page is left to the snapshot.
    EXPECT_NE(pixel.r + pixel.g + pixel.b, 0);
}

}  // namespace
}  // namespace forgingtest
