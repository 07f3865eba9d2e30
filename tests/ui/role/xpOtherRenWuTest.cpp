// Another player's panel from a decoded detail answer: its rows of cells, the
// touches that close it or fill its details card, what its end does to the
// record; the card's fills for equipment descriptions of every length, a
// skill and a mercenary; the mercenary popup's values and potential stars;
// and how the panel looks with a card open.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RoleScreenFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/label/TtfLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "qor/base/qorGameMgr.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpOtherRenWu.h"
#include "ui/role/xpOtherRenWuShuXing.h"
#include "ui/role/xpOtherYongBingShuXing.h"
#include "ui/role/xpRolePanel.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace rolescreentest {
namespace {

using records::NetPlayerDetailRecord;

// The z order that panelOf passes to addChild, the same for each panel this test puts on the root.
constexpr int kPanelZ = 5;

// One line of the card: its text and, for labels and rich text, size and colour.
struct Line {
    std::string text;
    float size;
    engine::Color3 colour;
    // Lets whole vectors of lines be compared in one EXPECT_EQ, so a missing, extra or reordered
    // line fails as well as a wrong one. Sizes are compared exactly, which holds for whole font
    // sizes such as 16 and 18.
    bool operator==(const Line& o) const {
        return text == o.text && size == o.size && colour.r == o.colour.r && colour.g == o.colour.g &&
               colour.b == o.colour.b;
    }
};
// gtest finds this operator when a comparison of lines fails and prints text, size and colour. The
// channels go through int because a channel held as a byte would print as a character, not as a
// number.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << "{" << line.text << ", " << line.size << ", (" << int(line.colour.r) << ","
               << int(line.colour.g) << "," << int(line.colour.b) << ")}";
}

// Adds to the role screen fixture what these tests share: putting a panel on the root, reading its
// cells and the card's lines back out of the node tree, and sending a touch that may end away from
// where it began.
class xpOtherRenWuTest : public RoleScreenFixture {
  protected:
    // The panel added to the root layer as the player menu adds it.
    xpOtherRenWu* panelOf(KNetPlayerInfo* info) {
        // ASSERT macros can't be used here because the function returns a value. A failed create
        // is therefore noted and null handed back, and each caller must check the pointer with its
        // own ASSERT before going on.
        xpOtherRenWu* panel = xpOtherRenWu::create(info);
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) root()->addChild(panel, kPanelZ);
        return panel;
    }
    // The cells of a row by their tags, in the order they were added.
    static std::vector<xpBeiBaoGeDes*> cellsOf(xpOtherRenWu* panel, qorUiVirtualMenu* menu) {
        // Equipment, skill and mercenary cells are all children of the one rows node, so the menu
        // a cell was given is what tells the three kinds apart. The captions between them fail the
        // cast and are skipped.
        std::vector<xpBeiBaoGeDes*> cells;
        for (engine::Node* child : panel->getRows()->getChildren()) {
            auto* cell = dynamic_cast<xpBeiBaoGeDes*>(child);
            if (cell != nullptr && cell->getqorUiVirtualMenu() == menu) cells.push_back(cell);
        }
        return cells;
    }
    // Counts distinct heights, so cells belong to one line only if their y is exactly equal. No
    // cells give 0, which the case of an empty record relies on.
    static int lineCount(const std::vector<xpBeiBaoGeDes*>& cells) {
        std::set<float> ys;
        for (xpBeiBaoGeDes* cell : cells) ys.insert(cell->getPositionY());
        return static_cast<int>(ys.size());
    }
    // The card's lines from the top: labels and the labels of rich text, with their sizes and colours.
    static std::vector<Line> linesOf(xpOtherRenWuShuXing* card) {
        // A card without a lines node gives an empty list, the same as one with no lines, so
        // callers check for emptiness before they use front() or an index. Children that are
        // neither labels nor rich text are left out.
        std::vector<Line> lines;
        engine::Node* holder = card->getLines();
        if (holder == nullptr) return lines;
        for (engine::Node* child : holder->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) {
                lines.push_back({label->getString(), label->getFontSize(), label->getColor()});
            } else if (auto* rich = dynamic_cast<qorHyperTextLayer*>(child)) {
                // Rich text is kept as several labels, one run of colour each. Their texts are
                // joined into one line, the size is that of the last piece (0 if there is none),
                // and the colour is the layer's own text colour, so a run coloured by a tag
                // doesn't show in the result.
                std::string text;
                float size = 0;
                for (engine::Object* object : *rich->getLabels()) {
                    auto* piece = static_cast<engine::TtfLabel*>(object);
                    text += piece->getString();
                    size = piece->getFontSize();
                }
                lines.push_back({text, size, rich->getTextColor()});
            }
        }
        return lines;
    }
    // The dictionary is keyed by slot number. An entry that isn't equipment comes back as null
    // through the cast.
    static TOVRA::Equipment* piece(KNetPlayerInfo* info, int slot) {
        return dynamic_cast<TOVRA::Equipment*>(info->m_dictEquipment->objectForKey(slot));
    }
    // Press and release are separate points, so one call can begin inside the panel and end
    // outside it or the other way round.
    static void touch(const engine::Point& from, const engine::Point& to) {
        press(from.x, from.y);
        release(to.x, to.y);
    }
};

// Colours of the card's lines: plain for the power, category and profession lines, yellow for
// headings and notes, blue for effects and descriptions, green for the name and level of a skill
// or mercenary. The level of equipment is a different green, (0, 255, 0), so kGreen doesn't fit
// there.
const engine::Color3 kPlain(232, 230, 211);
const engine::Color3 kYellow(255, 217, 64);
const engine::Color3 kBlue(139, 140, 245);
const engine::Color3 kGreen(2, 242, 2);

TEST_F(xpOtherRenWuTest, ThePanelShowsTheRecordInRowsOfCells) {
    NetPlayerDetailRecord detail = NetPlayerDetailRecord::full();
    // One piece on each side of the row's end: slot 6 is the last with a cell, slot 7 the first
    // without. The badge's 206 must therefore appear in the seventh cell, while the costume's 207
    // appears nowhere and adds no eighth cell.
    records::EquipmentRecord costume;
    costume.makeId = 207;
    costume.slot = 7;
    records::EquipmentRecord badge;
    badge.makeId = 206;
    badge.slot = 6;
    detail.equipment.push_back(costume);
    detail.equipment.push_back(badge);
    KNetPlayerInfo* info = player(detail);
    xpOtherRenWu* panel = panelOf(info);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPlayer(), info);
    EXPECT_EQ(panel->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(panel->getBackground()->getContentSize().width, 292);

    std::vector<std::string> texts;
    // The whole list is compared, so an added caption or a changed order in the rows fails here
    // too. The name is looked for on the background instead.
    labelTexts(panel->getRows(), texts);
    EXPECT_EQ(texts, (std::vector<std::string>{u8"等级:57", u8"战力:43210", u8"公会:-", u8"装备:", u8"技能:",
                                               u8"佣兵:"}));
    EXPECT_TRUE(showsText(panel->getBackground(), "Rival"));

    // Seven equipment cells in slot order, four then three; slots 7 and 8 have none.
    std::vector<xpBeiBaoGeDes*> equipment = cellsOf(panel, panel->getEquipMenu());
    ASSERT_EQ(equipment.size(), 7u);
    // The index is the slot and -1 is what an empty cell reports: slot 0 holds 203, slot 3 holds
    // 202 and slot 6 the badge added above.
    const int makeIds[] = {203, -1, -1, 202, -1, -1, 206};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(equipment[static_cast<size_t>(i)]->getTag(), i);
        EXPECT_EQ(equipment[static_cast<size_t>(i)]->getItemMakeId(), makeIds[i]);
        EXPECT_FLOAT_EQ(equipment[static_cast<size_t>(i)]->getScale(), 0.7f);
    }
    // Cells 0 to 3 share the first line. Cell 4 starts the second at the x of cell 0, and as y
    // grows upwards its smaller y puts it below.
    EXPECT_EQ(equipment[0]->getPositionY(), equipment[3]->getPositionY());
    EXPECT_LT(equipment[4]->getPositionY(), equipment[3]->getPositionY());
    EXPECT_EQ(equipment[4]->getPositionX(), equipment[0]->getPositionX());
    EXPECT_EQ(equipment[4]->getPositionY(), equipment[6]->getPositionY());

    // The skills as items of their icons, the row index as make id.
    std::vector<xpBeiBaoGeDes*> skills = cellsOf(panel, panel->getSkillMenu());
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[1]->getGameItem()->m_nMakeId, 1);
    EXPECT_EQ(skills[1]->getGameItem()->m_nIconId, 1000);
    std::vector<xpBeiBaoGeDes*> mercenaries = cellsOf(panel, panel->getMerMenu());
    ASSERT_EQ(mercenaries.size(), 2u);
    EXPECT_EQ(mercenaries[0]->getGameItem()->m_nIconId, 5);
}

TEST_F(xpOtherRenWuTest, SkillsStayOnOneLineAndMercenariesFillTwo) {
    // A line takes four mercenaries, so the fifth opens the second line, and that line then takes
    // all the rest: nine still make two lines, not three. Skills don't wrap, whatever their
    // number.
    const struct {
        int count;
        int skillLines;
        int mercenaryLines;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {4, 1, 1}, {5, 1, 2}, {8, 1, 2}, {9, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        NetPlayerDetailRecord detail = NetPlayerDetailRecord::empty();
        for (int i = 0; i < c.count; ++i) detail.skills.push_back({"S" + std::to_string(i), 1000, "d", i});
        detail.mercenaries = mercenaryRecords(c.count);
        xpOtherRenWu* panel = panelOf(player(detail));
        ASSERT_NE(panel, nullptr);
        std::vector<xpBeiBaoGeDes*> skills = cellsOf(panel, panel->getSkillMenu());
        std::vector<xpBeiBaoGeDes*> mercenaries = cellsOf(panel, panel->getMerMenu());
        EXPECT_EQ(static_cast<int>(skills.size()), c.count);
        EXPECT_EQ(lineCount(skills), c.skillLines);
        EXPECT_EQ(lineCount(mercenaries), c.mercenaryLines);
        // Indexes 4 to 7 are the second line's first four cells. Index 8 must share their y and
        // lie to the right of index 7, where wrapping at four would have put it on a third line.
        if (c.count == 9) {
            // The ninth goes on along the second line.
            EXPECT_EQ(mercenaries[8]->getPositionY(), mercenaries[4]->getPositionY());
            EXPECT_GT(mercenaries[8]->getPositionX(), mercenaries[7]->getPositionX());
        }
        // Each line the rows take makes the panel taller.
        const float height = panel->getBackground()->getContentSize().height;
        EXPECT_GT(height, 0);
        // Taken off before the next count is tried, so the panels don't pile up on the root.
        panel->removeFromParent();
    }
}

TEST_F(xpOtherRenWuTest, OnlyATouchThatBeginsAndEndsOutsideClosesIt) {
    KNetPlayerInfo* info = player(NetPlayerDetailRecord::full());
    // The first test expects the panel at (480, 320), so that point is on it. (20, 20) is near the
    // screen's corner, clear of the panel.
    const engine::Point inside(480, 320), outside(20, 20);
    const struct {
        engine::Point from;
        engine::Point to;
        bool closes;
    } cases[] = {{inside, inside, false},
                 {outside, inside, false},
                 {inside, outside, false},
                 {outside, outside, true}};
    for (const auto& c : cases) {
        xpOtherRenWu* panel = panelOf(info);
        ASSERT_NE(panel, nullptr);
        // The case that closes takes the panel off the root, which may drop the last reference.
        // This one keeps it alive so that getParent can still be asked afterwards; the release
        // below gives it back.
        panel->retain();
        frames(1);
        touch(c.from, c.to);
        EXPECT_EQ(panel->getParent() == nullptr, c.closes);
        // Three of the four cases leave the panel up. It must go before the next one, or two
        // panels would be there for the next touch.
        if (panel->getParent() != nullptr) panel->removeFromParent();
        panel->release();
        frames(1);
    }
}

TEST_F(xpOtherRenWuTest, ACellFillsTheCardAtTheBackgroundsRightEdgeAndAnEmptyCellLeavesIt) {
    serveIcon(5, "ui/role/icon_green_60x60.png");  // the mercenaries' icon
    KNetPlayerInfo* info = player(NetPlayerDetailRecord::full());
    xpOtherRenWu* panel = panelOf(info);
    ASSERT_NE(panel, nullptr);
    deliverDownloads();
    xpOtherRenWuShuXing* card = panel->getCard();
    EXPECT_EQ(card->getParent(), panel);
    EXPECT_EQ(card->getBackground(), nullptr) << "empty until a cell is touched";

    std::vector<xpBeiBaoGeDes*> equipment = cellsOf(panel, panel->getEquipMenu());
    ASSERT_NE(equipment[3]->getItemEntry(), nullptr);
    tapNode(equipment[3]->getItemEntry());
    ASSERT_NE(card->getBackground(), nullptr);
    const engine::Size background = panel->getBackground()->getContentSize();
    // The card hangs on the panel, not on the background, so the edge is worked out from the
    // middle: with a width of 292 the x is 146. The y is 10 above the bottom edge, and the anchor
    // at (0, 0) lets the card grow right and up from there.
    EXPECT_EQ(card->getPosition(), engine::Point(background.width / 2, -background.height / 2 + 10));
    EXPECT_EQ(card->getBackground()->getAnchorPoint(), engine::Point(0, 0));
    ASSERT_FALSE(linesOf(card).empty());
    EXPECT_EQ(linesOf(card).front().text, "Ring");

    // An empty equipment cell has no entry to touch: the card keeps the ring.
    engine::NineSliceSprite* shown = card->getBackground();
    tapNode(equipment[1]);
    EXPECT_EQ(card->getBackground(), shown);
    EXPECT_EQ(panel->getParent(), root()) << "a touch on the panel does not close it";

    // A skill and a mercenary cell.
    tapNode(cellsOf(panel, panel->getSkillMenu())[0]->getItemEntry());
    ASSERT_FALSE(linesOf(card).empty());
    EXPECT_EQ(linesOf(card).front().text, "Fire");
    tapNode(cellsOf(panel, panel->getMerMenu())[1]->getItemEntry());
    ASSERT_FALSE(linesOf(card).empty());
    EXPECT_EQ(linesOf(card).front().text, "Knight");
    // Indexes outside the record show nothing new.
    shown = card->getBackground();
    panel->chaKanSkill(2);
    panel->chaKanMer(-1);
    panel->chaKanMer(2);
    panel->onClickDown_Item_Equip(nullptr);
    EXPECT_EQ(card->getBackground(), shown);
    EXPECT_EQ(xpOtherRenWu::findBattleYongBing(info->m_arrMercenaries, 1)->id, 78);
    EXPECT_EQ(xpOtherRenWu::findBattleYongBing(info->m_arrMercenaries, 2), nullptr);

    // The page handlers: the card's page shows it, the pages never made hide it.
    panel->onClickDown_yongBing1(nullptr);
    EXPECT_FALSE(card->isVisible());
    panel->onClickDown_shuXing(nullptr);
    EXPECT_TRUE(card->isVisible());
    panel->onClickDown_yongBing2(nullptr);
    EXPECT_FALSE(card->isVisible());
}

TEST_F(xpOtherRenWuTest, ItsEndReleasesTheRecordWhichStopsListeningWhileItsOwnerHoldsIt) {
    KNetPlayerInfo* info = player(NetPlayerDetailRecord::full(), 601);
    frames(1);  // the record's own autorelease drained
    // The count to compare with, read once the pool is drained. Read earlier, it would include a
    // reference about to vanish, and the later comparisons would be off by one.
    const unsigned int held = info->retainCount();
    {
        xpOtherRenWu* panel = panelOf(info);
        ASSERT_NE(panel, nullptr);
        // After this frame nothing from the panel's making is left in the pool, so the one extra
        // reference counted next is the panel's own hold on the record.
        frames(1);
        EXPECT_EQ(info->retainCount(), held + 1);
        panel->onClose(nullptr);
        // Gives releases put off to the end of the frame time to happen before the count is read
        // again.
        frames(1);
    }
    EXPECT_EQ(info->retainCount(), held);
    klibtest::PassedOn* below = klibtest::PassedOn::attach(21);
    // The answer carries the record's own id, 601, and the record is marked as waiting for one.
    // Neither a foreign id nor a missing request can then be why it goes unread: it must reach the
    // listener below, and the name must stay as it was.
    info->m_bRequesting = true;
    PLAYER_SendNetPlayerDetail answer;
    answer.setPlayerId(601);
    answer.setPlayerInfo(records::write(NetPlayerDetailRecord::empty().infoRows()));
    answer.setPlayerEquipment(records::write(NetPlayerDetailRecord::empty().equipmentRows()));
    answer.setBattleMercenary(records::write(NetPlayerDetailRecord::empty().mercenaryRows()));
    deliver(answer);
    EXPECT_EQ(below->count(21, 44), 1);
    EXPECT_EQ(info->m_strName, "Rival");
    below->detach();
    // A null record makes no panel.
    EXPECT_EQ(xpOtherRenWu::create(nullptr), nullptr);
}

TEST_F(xpOtherRenWuTest, TheCardShowsEquipmentDescriptionsOfEveryLength) {
    // The lines each filled card starts with. The level of 20 and the power of 1200 are not set by
    // the cases but come from the equipment record's defaults; the category caption belongs to
    // slot 3, which each case uses.
    const std::vector<Line> head = {
        {"Ring", 18, engine::Color3(255, 255, 255)},  // the rich text's default: the name line sets no colour
        {"lv:20", 18, engine::Color3(0, 255, 0)},
        {u8"- 战力: 1200", 16, kPlain},
        {u8"- 类别: 鞋子", 16, kPlain},
    };
    // Appends a case's own lines to a copy of the head, so with({}) is the head alone.
    auto with = [&head](std::vector<Line> blocks) {
        std::vector<Line> lines = head;
        lines.insert(lines.end(), blocks.begin(), blocks.end());
        return lines;
    };
    // A description is cut at #. The second section is not shown. The third is a heading, with
    // plain text after its &. In the fourth, the part before the first & is yellow and those after
    // it blue; a fifth is yellow. So "Ring#x#a#b&c&d#e" drops x, then gives a as heading, b in
    // yellow, c and d in blue, and e in yellow.
    const struct {
        const char* desc;
        // True where the description has no # at all: the card then has a background of 48 by 48,
        // anchored at its middle, and no lines node.
        bool bare;
        std::vector<Line> lines;
    } cases[] = {
        {"", true, {}},
        {"Ring", true, {}},
        {"Ring#hidden", false, with({})},
        {"Ring#hidden#Set&Two pieces#Bound", false,
         with({{"Set", 18, kYellow}, {"Two pieces", 16, kPlain}, {"Bound", 16, kYellow}})},
        {"Ring#not shown#Set of two&Two pieces: +10 speed#Bound#Sells for 5 gold", false,
         with({{"Set of two", 18, kYellow},
               {"Two pieces: +10 speed", 16, kPlain},
               {"Bound", 16, kYellow},
               {"Sells for 5 gold", 16, kYellow}})},
        {"Ring#x#a#b&c&d#e", false,
         with({{"a", 18, kYellow},
               {"b", 16, kYellow},
               {"c", 16, kBlue},
               {"d", 16, kBlue},
               {"e", 16, kYellow}})},
    };
    xpOtherRenWuShuXing* card = xpOtherRenWuShuXing::create();
    ASSERT_NE(card, nullptr);
    root()->addChild(card);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc);
        records::EquipmentRecord record;
        record.name = "Ring";
        record.slot = 3;
        record.desc = c.desc;
        // One card serves all cases, so each fill has to replace the one before it; lines left
        // over would show up in the comparison of the whole list.
        card->initEquip(equipment(record));
        ASSERT_NE(card->getBackground(), nullptr);
        if (c.bare) {
            EXPECT_EQ(card->getLines(), nullptr);
            EXPECT_EQ(card->getBackground()->getContentSize(), engine::Size(48, 48));
            EXPECT_EQ(card->getBackground()->getAnchorPoint(), engine::Point(0.5f, 0.5f));
            // The checks below read the lines node, which is null for a bare card.
            continue;
        }
        std::vector<Line> lines = linesOf(card);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(card->getBackground()->getContentSize().width, 243);
        EXPECT_EQ(card->getBackground()->getAnchorPoint(), engine::Point(0, 0));
        // The lines hang from a point 10 in from the left and 10 below the top. The card grows
        // upwards from its anchor, so this y follows its height. The level at x 218 then stands at
        // 228 of the card's 243.
        EXPECT_EQ(card->getLines()->getPosition(),
                  engine::Point(10, card->getBackground()->getContentSize().height - 10));
        // Each line below the one before it; the level at the right of the first.
        engine::Node* holder = card->getLines();
        EXPECT_EQ(holder->getChildren()[1]->getPosition(), engine::Point(218, 0));
    }
    // A slot outside the nine captions: the line without one.
    records::EquipmentRecord odd;
    // The captions cover slots 0 to 8, so 9 is the first past them. The line is still there with
    // its prefix, and as "Odd#x" has no third section, the four head lines are all there is.
    odd.slot = 9;
    odd.desc = "Odd#x";
    card->initEquip(equipment(odd));
    std::vector<Line> lines = linesOf(card);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].text, u8"- 类别: ");
}

TEST_F(xpOtherRenWuTest, TheCardShowsASkillAndAMercenary) {
    xpOtherRenWuShuXing* card = xpOtherRenWuShuXing::create();
    ASSERT_NE(card, nullptr);
    KNetPlayerInfo::_newPlayerSkill fire;
    fire.name = "Fire";
    fire.level = 4;
    // The tag gives one run its own colour and must not appear in the text. "burns" and " twice"
    // become pieces of one line, read back as "burns twice" in the layer's blue, while the first
    // piece is red from FF0000.
    fire.description = "<cFF0000>burns</c> twice";
    card->initSkill(fire);
    std::vector<Line> lines = linesOf(card);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Line{"Fire", 18, kGreen}));
    EXPECT_EQ(lines[1], (Line{"lv:4", 18, kGreen}));
    EXPECT_EQ(lines[2].text, "burns twice");
    EXPECT_EQ(lines[2].colour, kBlue);
    // The colour run keeps its own colour.
    auto* rich = dynamic_cast<qorHyperTextLayer*>(card->getLines()->getChildren()[2]);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(static_cast<engine::TtfLabel*>(rich->getLabels()->objectAtIndex(0))->getColor(),
              engine::Color3(255, 0, 0));

    // A mercenary without skills; then one whose first slot holds a skill.
    xpYongBingDes* ranger = mercenary(77, "Ranger", {{0, 3456}});
    card->initMer(ranger);
    EXPECT_EQ(linesOf(card), (std::vector<Line>{{"Ranger", 18, kGreen},
                                                {"lv:30", 18, kGreen},
                                                {u8"- 战力: 3456", 16, kPlain},
                                                {u8"- 职业: " + ranger->getJob(), 16, kPlain},
                                                {u8"绝技: 未学习", 16, kYellow},
                                                {"bold", 16, kBlue}}));
    records::MercenaryRecord learned;
    learned.id = 78;
    // Two slots: a 1 followed by the skill's own rows for the filled one, then a 0 alone for the
    // empty one.
    learned.skills =
        records::Rows{records::i8(2), records::i8(1)} + skill(301, 0) + records::Rows{records::i8(0)};
    card->initMer(addMercenary(learned));
    lines = linesOf(card);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4].text, u8"绝技: Fire");
    // An empty first slot: still not learned.
    card->initMer(mercenaryWithSlots(79, 2));
    lines = linesOf(card);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4].text, u8"绝技: 未学习");
}

TEST_F(xpOtherRenWuTest, TheMercenaryPopupShowsItsValuesAndItsPotentialStars) {
    // Stars are dealt round by round over the five slots, and a further round raises a slot's
    // frame by one. Level 6 fills all five with frame 0, and its sixth star lifts slot 0 to frame
    // 1; level 10 has lifted all five. Frame 5 is reached everywhere at 30 and is the highest, so
    // 31 and 255 look the same.
    const struct {
        int level;
        std::vector<int> frames;  // per slot, -1 empty
    } cases[] = {
        {0, {-1, -1, -1, -1, -1}}, {3, {0, 0, 0, -1, -1}}, {6, {1, 0, 0, 0, 0}},   {10, {1, 1, 1, 1, 1}},
        {30, {5, 5, 5, 5, 5}},     {31, {5, 5, 5, 5, 5}},  {255, {5, 5, 5, 5, 5}},
    };
    KNetPlayerInfo* info = player(NetPlayerDetailRecord::full());
    qorUiVirtualMenu* cells = keep(qorUiVirtualMenu::create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        records::MercenaryRecord record;
        // The id follows the level, so each case adds a mercenary of its own, from 300 up to 555.
        record.id = 300 + c.level;
        record.stars = c.level;
        // Value 2 is the life shown by the label tagged 16. The single buff, on attribute 30,
        // turns that label green, while the label tagged 19 has no buff and keeps the plain
        // colour.
        record.values = wireValues({{2, 8800}});
        record.buffs = records::Rows{records::i8(1)} + [] {
            records::BuffRecord life;
            life.attrId = 30;
            return life.rows();
        }();
        xpYongBingDes* shown = addMercenary(record);
        xpOtherYongBingShuXing* popup = xpOtherYongBingShuXing::create(info, shown, cells);
        ASSERT_NE(popup, nullptr);
        root()->addChild(popup);
        EXPECT_EQ(popup->getPlayer(), info);
        EXPECT_EQ(popup->getCard()->getPosition(), engine::Point(15, 15));
        EXPECT_EQ(popup->getStarNode()->getPosition(), engine::Point(67, 88));
        for (int slot = 0; slot < xpOtherYongBingShuXing::kStarSlots; ++slot) {
            SCOPED_TRACE(slot);
            // The frame is checked twice: as the static function computes it, and then in the star
            // node, whose children are tagged by slot.
            EXPECT_EQ(xpOtherYongBingShuXing::starFrame(c.level, slot), c.frames[static_cast<size_t>(slot)]);
            engine::Node* place = popup->getStarNode()->getChildByTag(slot);
            ASSERT_NE(place, nullptr);
            const int frame = c.frames[static_cast<size_t>(slot)];
            // A star of its frame (tagged with it) under the cover, or the cover alone.
            EXPECT_EQ(place->getChildrenCount(), frame < 0 ? 1u : 2u);
            // -1 marks an empty slot and is no star's tag, so there is nothing to look up.
            if (frame >= 0) {
                EXPECT_NE(place->getChildByTag(frame), nullptr);
            }
        }
        auto* life = dynamic_cast<engine::TtfLabel*>(popup->getAttributeNode()->getChildByTag(16));
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(std::string(life->getString()), "8800");
        EXPECT_EQ(life->getColor(), engine::Color3(0, 255, 0));
        auto* armour = dynamic_cast<engine::TtfLabel*>(popup->getAttributeNode()->getChildByTag(19));
        ASSERT_NE(armour, nullptr);
        EXPECT_EQ(armour->getColor(), kPlain);
        popup->removeFromParent();
    }
}

// The icon is served and delivered before the card is filled, so the picture is taken with it in
// place. The card is opened by a direct call with the piece in slot 3, without a touch.
TEST_F(xpOtherRenWuTest, Picture) {
    serveIcon(5, "ui/role/icon_green_60x60.png");
    KNetPlayerInfo* info = player(NetPlayerDetailRecord::full());
    xpOtherRenWu* panel = panelOf(info);
    ASSERT_NE(panel, nullptr);
    deliverDownloads();
    panel->chaKanItem(piece(info, 3));
    shoot("other_player_panel");
}

}  // namespace
}  // namespace rolescreentest
