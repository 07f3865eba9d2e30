// The refine page of the forging screen against the loopback game server: the
// record rows and their markers, a record count past what the page holds,
// a detail without records, the cost options
// and the chosen record in the refine request, the results, the save without
// a reply to wait for, and what its handler takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ForgingFixture.h"
#include "engine/base/Log.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"
#include "ui/zhuangbei/xpJingLian.h"

namespace forgingtest {
namespace {

// Opens the forging screen on the helmet, switches to the refine tab, and feeds the page details
// and results as if the server had sent them. A detail builds the record rows and cost options, a
// true result adds its rolls to the rows and enables saving, and the next detail disables it
// again. The tests read the rows back from the node tree, or tap and inspect the request that goes
// out. page() has to come first, as it sets the screen and waits out the first detail, which would
// otherwise arrive among the test's own.
class xpJingLianTest : public ForgingFixture {
  protected:
    // The page of a screen opened on the role's helmet, on the refine tab, its first detail shown.
    xpJingLian* page() {
        m_pScreen = openSettled();
        if (m_pScreen == nullptr) return nullptr;
        m_pScreen->OpenTargetPanel(xpZhuangBei::kRefineTab, -1);
        std::optional<peer::GameTestMessage> asked = sent(70, 15);
        // ASSERT_TRUE returns without a value and cannot stand in a function that returns a
        // pointer, so a missing request is noted here and the test goes on.
        EXPECT_TRUE(asked.has_value());
        settle();
        return m_pScreen->getJingLian();
    }
    // Sharing a name with the records namespace does no harm: lookup of a name before :: passes
    // over functions, so records::arrayOf still finds the namespace. records(3) gives the attack
    // texts +1 to +3.
    static std::vector<std::string> records(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(u8"攻击+" + std::to_string(i + 1));
        return out;
    }
    void show(const std::vector<std::string>& descs, const std::vector<signed char>& flags, int stones = 3,
              int diamonds = 20, int makeId = kHelmet) {
        EQUIPMENT_SendEquipRefineDetail detail;
        detail.setMakeId(makeId);
        detail.setRefineDescs(records::arrayOf(descs));
        // One empty roll per record, so a row shows the bare description until a result brings
        // rolls. The flags are passed as given and may be fewer than the records.
        detail.setRefineBuff(records::arrayOf(std::vector<std::string>(descs.size(), "")));
        detail.setRefineEffect(records::arrayOf(flags));
        detail.setCurStrengthLev(7);
        detail.setNeedMoney(stones);
        detail.setNeedFee(diamonds);
        arrive(detail);
    }
    // The answer is delivered without a refine request before it, so a test can send several in a
    // row.
    void result(bool ok, const std::vector<std::string>& rolls, const std::string& text = u8"精炼成功") {
        EQUIPMENT_EquipRefineResult answer;
        answer.setResult(ok);
        answer.setMsg(text);
        answer.setRefineBuff(records::arrayOf(rolls));
        arrive(answer);
    }
    // The rows in the record area: their tags, and each one's texts and marker count.
    struct Row {
        int tag;
        std::vector<std::string> texts;
        int markers;
    };
    static std::vector<Row> rows(xpJingLian* refine) {
        std::vector<Row> out;
        for (engine::Node* child : refine->getRecordArea()->getChildren()) {
            Row row{child->getTag(), {}, 0};
            for (engine::Node* part : child->getChildren()) {
                if (auto* text = dynamic_cast<qorHyperTextLayer*>(part)) row.texts.push_back(text->getText());
                auto* sprite = dynamic_cast<engine::Sprite*>(part);
                // A marker is known by its texture, not by a tag. This relies on sprites of one
                // image sharing a texture, and a part that is no sprite is never counted.
                engine::Sprite* marker = engine::Sprite::create(xpJingLian::kMarkerImage);
                if (sprite != nullptr && marker != nullptr && sprite->getTexture() == marker->getTexture()) ++row.markers;
            }
            out.push_back(row);
        }
        return out;
    }
    // Tag 0 is payment in refine stones and tag 1 payment in diamonds.
    engine::MenuItem* option(xpJingLian* refine, int tag) {
        return refine->getCostMenu()->getMenuItemByTag(tag);
    }
    engine::MenuItem* row(xpJingLian* refine, int tag) { return refine->getRecordMenu()->getMenuItemByTag(tag); }
    EQUIPMENT_EquipRefine* refineSent() {
        // The message is kept in the fixture so that the returned pointer outlives this call. The
        // next call replaces it, so read one request before asking for another.
        m_tLast = sent(70, 17);
        return m_tLast.has_value() ? m_tLast->as<EQUIPMENT_EquipRefine>() : nullptr;
    }

    xpZhuangBei* m_pScreen = nullptr;
    std::optional<peer::GameTestMessage> m_tLast;
};

TEST_F(xpJingLianTest, RecordsStandTwoToARowTaggedByTheirFirstAndFlagsZeroAreMarked) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    // The records pair up as (0, 1), (2, 3) and (4). The zero flags belong to records 1 and 4,
    // which puts a marker in the first and the last row and none in the middle.
    show(records(5), {1, 0, 1, 1, 0});
    std::vector<Row> shown = rows(refine);
    ASSERT_EQ(shown.size(), 3u);
    const int tags[] = {0, 2, 4};
    const std::vector<std::string> texts[] = {{u8"攻击+1", u8"攻击+2"}, {u8"攻击+3", u8"攻击+4"}, {u8"攻击+5"}};
    const int markers[] = {1, 0, 1};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].tag, tags[i]);
        EXPECT_EQ(shown[i].texts, texts[i]);
        EXPECT_EQ(shown[i].markers, markers[i]);
    }
    EXPECT_EQ(std::string(refine->getLevelLabel()->getString()), "LV7");
    EXPECT_EQ(refine->getNameLabel()->getString(), std::string(u8"青铜头盔"));
    EXPECT_EQ(refine->getIconFrame()->getChildrenCount(), 1u);
    // The page also writes the detail's level into the item selected on the screen.
    EXPECT_EQ(m_pScreen->getcurSelectItem()->getGameItem()->m_nStrengthenLevel, 7);

    // Two flags for three records: the record without one has no marker.
    show(records(3), {0, 1});
    shown = rows(refine);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].markers, 1);
    EXPECT_EQ(shown[1].markers, 0);

    // A detail of another piece fills no icon or name.
    show(records(1), {1}, 3, 20, 999);
    EXPECT_EQ(refine->getIconFrame()->getChildrenCount(), 0u);
    EXPECT_EQ(refine->getNameLabel()->getString(), std::string());
    EXPECT_EQ(rows(refine).size(), 1u);
}

TEST_F(xpJingLianTest, AHugeRecordCountBuildsOnlyTheRowsAboveTheCostOptions) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    // The capture has to stand before the detail arrives, since the line about the cut is written
    // while the rows are built.
    engine::LogCapture log;
    show(records(2000), std::vector<signed char>(2000, 1));
    const std::vector<Row> shown = rows(refine);
    ASSERT_FALSE(shown.empty());
    // Two thousand records at two to a row would need a thousand rows, so fewer means that some
    // were left out.
    EXPECT_LT(shown.size(), 1000u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].tag, static_cast<int>(2 * i));
        EXPECT_EQ(shown[i].texts.size(), 2u);
    }
    // The last row ends above the cost options; one more would reach into them.
    engine::Node* last = refine->getRecordArea()->getChildren().back();
    // Rows hang down from their position, so the lower edge is the position less the height, moved
    // by the area's own offset. Taking off one more height gives the edge of the first row left
    // out.
    const float bottom = refine->getRecordArea()->getPositionY() + last->getPositionY() - last->getContentSize().height;
    const float options = refine->getCostArea()->getPositionY();
    EXPECT_GE(bottom, options);
    EXPECT_LT(bottom - last->getContentSize().height, options);
    int lines = 0;
    for (const engine::LogLine& line : log.lines()) lines += line.text.find("xpJingLian") != std::string::npos ? 1 : 0;
    // The cut is reported once for the whole detail, not for each record dropped.
    EXPECT_EQ(lines, 1);
    // All records are kept: the refine still carries the chosen one.
    EXPECT_EQ(refine->getChosenRecord(), 0);
}

// What one record holds is cut before layout: thousands of colour runs or
// bytes in a record build about what an ordinary record does.
TEST_F(xpJingLianTest, ARecordsColourRunsAndBytesAreCutBeforeLayout) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    // A std::function, because the lambda has to call itself by name to count the whole subtree.
    std::function<int(engine::Node*)> nodes = [&](engine::Node* node) {
        int count = 1;
        for (engine::Node* child : node->getChildren()) count += nodes(child);
        return count;
    };
    show({u8"<cFF0000>攻击</c>+1", u8"防御+2"}, {1, 1});
    // The baseline already has a coloured run in it, so the difference below measures the excess
    // of the long record and not the cost of colour as such.
    const int usual = nodes(refine->getRecordArea());
    std::string runs;
    for (int i = 0; i < 3000; ++i) runs += "<cFF0000>" + std::to_string(i) + "</c>";
    // Three ways for one record to grow: 3000 colour runs, 40000 bytes without a break, and 4000
    // line breaks. A limit on one of them would not hold the others.
    for (const std::string& hostile : {runs, std::string(40000, 'x'), std::string(4000, '\n')}) {
        SCOPED_TRACE(hostile.substr(0, 12));
        show({hostile, u8"防御+2"}, {1, 1});
        EXPECT_LT(nodes(refine->getRecordArea()) - usual, 120);
        const std::vector<Row> shown = rows(refine);
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_FALSE(shown[0].texts.empty());
        EXPECT_NE(shown[0].texts[0].find(u8"…"), std::string::npos) << "the cut is marked";
    }
}

TEST_F(xpJingLianTest, ADetailWithoutRecordsStillShowsLevelArrowsAndBothOptionsAndEndsItsGuide) {
    guidetest::loadFixtureTables();
    guide()->closeGuide(false);
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    // Begun after page(), since the detail that page() waits for could end the guide before the
    // test looks at it.
    guide()->guideBegin(xpJingLian::kRefineGuide);
    ASSERT_TRUE(guide()->isGuideing());
    show({}, {}, 4, 25);
    EXPECT_FALSE(guide()->isGuideing());
    EXPECT_TRUE(rows(refine).empty());
    EXPECT_EQ(std::string(refine->getLevelLabel()->getString()), "LV7");
    EXPECT_TRUE(refine->getArrowPair()->isVisible());
    ASSERT_NE(option(refine, 0), nullptr);
    ASSERT_NE(option(refine, 1), nullptr);
    EXPECT_TRUE(showsText(option(refine, 0), u8"精炼石X4"));
    EXPECT_TRUE(showsText(option(refine, 1), u8"钻石X25"));
    // The first detail had built its options already. Two in the menu shows that a new detail
    // replaces them and does not add to them.
    EXPECT_EQ(refine->getCostMenu()->getItemArray()->count(), 2u);
}

TEST_F(xpJingLianTest, TheChosenPaymentSurvivesTheNextDetailAndTheChosenRowGoesOutWithTheRefine) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    show(records(5), {1, 1, 1, 1, 1});
    // Before any choice: record 0, refine stones.
    tap(refine->getRefineButton());
    EQUIPMENT_EquipRefine* asked = refineSent();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getIndex(), 0);
    EXPECT_FALSE(asked->getUseFee());
    EXPECT_EQ(asked->getMakeId(), kHelmet);
    EXPECT_EQ(asked->getMerId(), -1);
    settle();

    tap(option(refine, 1));
    tap(row(refine, 2));
    EXPECT_TRUE(row(refine, 2)->isSelected());
    EXPECT_EQ(refine->getChosenRecord(), 2);
    // The same detail again rebuilds the page. The payment and the row are the player's choices
    // and have to be put back on the new menu items.
    show(records(5), {1, 1, 1, 1, 1});
    EXPECT_TRUE(refine->getUseFee());
    EXPECT_TRUE(option(refine, 1)->isSelected());
    EXPECT_FALSE(option(refine, 0)->isSelected());
    EXPECT_TRUE(row(refine, 2)->isSelected());
    tap(refine->getRefineButton());
    asked = refineSent();
    ASSERT_NE(asked, nullptr);
    // The index sent is the tag of the chosen row, which is the number of its first record: the
    // second row of five records sends 2.
    EXPECT_EQ(asked->getIndex(), 2);
    EXPECT_TRUE(asked->getUseFee());
    settle();
    // Both taps and the refines were logged: (2, 3, 2, 2) and (2, 3, 2, 3).
    int logged = 0;
    while (std::optional<peer::GameTestMessage> log = m_tServer.waitForMessage(20, 120, 200)) {
        const int id = log->as<OPERATION_ClientOperLog>()->getOperId();
        // The four parts are packed one to a byte, giving 0x02030202. Matches are counted and not
        // just found, because a choice logged twice would be wrong too.
        logged += (id == ((2 << 24) | (3 << 16) | (2 << 8) | 2)) ? 1 : 0;
    }
    EXPECT_EQ(logged, 1);

    // A piece with fewer records starts again at the first.
    show(records(2), {1, 1});
    // With two records the valid indexes are 0 and 1, so the 2 chosen before would point past the
    // end.
    EXPECT_EQ(refine->getChosenRecord(), 0);
}

TEST_F(xpJingLianTest, ATrueResultShowsTheRollsAndEnablesSaveAFalseOneOnlyItsText) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    show(records(3), {0, 1, 1});
    EXPECT_FALSE(refine->getSaveButton()->isEnabled());
    TOVRA::AnimatePlayer* animation = refine->getAnimation();
    ASSERT_NE(animation, nullptr);

    // A roll is appended to its record's text, so the first record reads as its description
    // followed by (+5).
    result(true, {u8" (+5)", u8" (+6)", u8" (+7)"});
    EXPECT_TRUE(refine->getSaveButton()->isEnabled());
    std::vector<Row> shown = rows(refine);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].texts, (std::vector<std::string>{u8"攻击+1 (+5)", u8"攻击+2 (+6)"}));
    EXPECT_EQ(shown[1].texts, (std::vector<std::string>{u8"攻击+3 (+7)"}));
    EXPECT_EQ(shown[0].markers, 1);
    EXPECT_TRUE(animation->isVisible());
    frames(10);
    // A second result restarts the animation and takes the newer rolls; a short roll list is empty past its end.
    result(true, {u8" (+8)"});
    EXPECT_TRUE(animation->isVisible());
    EXPECT_FALSE(animation->isCurrentAnimationDone());
    shown = rows(refine);
    EXPECT_EQ(shown[0].texts, (std::vector<std::string>{u8"攻击+1 (+8)", u8"攻击+2"}));
    takeFloating();

    result(false, {u8" (+9)", "", ""}, u8"精炼石不足");
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"精炼石不足"});
    EXPECT_EQ(rows(refine)[0].texts, (std::vector<std::string>{u8"攻击+1 (+8)", u8"攻击+2"}));
    // The refused answer's rolls are stored although the rows are not drawn again, so the list and
    // the rows differ here: (+9) against (+8).
    EXPECT_EQ(refine->getRolls()[0], std::string(u8" (+9)"));
    // Long enough for the restarted animation to run out and hide itself.
    frames(120);
    EXPECT_FALSE(animation->isVisible());

    // A new detail turns save off again.
    show(records(3), {0, 1, 1});
    EXPECT_FALSE(refine->getSaveButton()->isEnabled());
}

TEST_F(xpJingLianTest, SavingWaitsForNoReplySoNoSpinnerAndNoTimeOutNotice) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    show(records(2), {1, 1});
    result(true, {"+1", "+2"});
    // The success text is taken now, so that the empty list at the end speaks for a time-out
    // notice alone.
    takeFloating();
    tap(refine->getSaveButton());
    std::optional<peer::GameTestMessage> saved = sent(70, 23);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->as<EQUIPMENT_EquipRefineSave>()->getMakeId(), kHelmet);
    EXPECT_EQ(saved->as<EQUIPMENT_EquipRefineSave>()->getMerId(), -1);
    // The save goes out without being entered among the requests that wait for a reply, and so
    // neither the spinner nor the notice has a cause.
    EXPECT_EQ(waiting(), 0u);
    frames(2);
    EXPECT_FALSE(spinnerShown());
    // 960 frames, sixteen seconds at sixty frames a second, give a late notice time to appear.
    frames(16 * 60);
    EXPECT_TRUE(takeFloating().empty());
}

TEST_F(xpJingLianTest, ItTakesItsRepliesAndAnItemMessageAppliedOnceTheRestGoesOn) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    show(records(2), {1, 1});
    // Watching starts after the first details, so the counts cover just the two messages sent
    // below.
    Witness& behind = watch(70);
    EQUIPMENT_UpdateEquipRefineDetail update;
    update.setMakeId(kHelmet);
    arrive(update);
    EQUIPMENT_SendEquipStrengthedCd cd;
    cd.setCdTime(30);
    arrive(cd);
    EXPECT_EQ(behind.count(70, 19), 0);
    // The cool-down reaches the witness, while the update of the refine detail above does not. The
    // row built earlier stays, as the update carries no new records here.
    EXPECT_EQ(behind.count(70, 2), 1);
    EXPECT_EQ(rows(refine).size(), 1u);

    // Should the side panel pass an item message on, it is applied once, whole; a battle's is not taken.
    OPERATION_GetItem items;
    items.setFromBattle(0);
    items.setItems(elements({goldAdded(100)}));
    // The handler is called directly, past the side panel. True means that the message was taken
    // and goes no further, so the gold must already have been added here.
    EXPECT_TRUE(refine->handleSegmentFunc(&items));
    EXPECT_EQ(role()->m_nGold, kRoleGold + 100);
    items.setFromBattle(1);
    // False has to come with no effect at all. Gold added here would be added a second time by
    // whoever handles the message next.
    EXPECT_FALSE(refine->handleSegmentFunc(&items));
    EXPECT_EQ(role()->m_nGold, kRoleGold + 100);
    OPERATION_ClientOperLog other;
    EXPECT_FALSE(refine->handleSegmentFunc(&other));
}

TEST_F(xpJingLianTest, PictureOfTheRefineTab) {
    xpJingLian* refine = page();
    ASSERT_NE(refine, nullptr);
    deliverDownloads();
    show({u8"<c02f202>攻击+12</c>", u8"<c02f202>防御+8</c>", u8"<cff8800>暴击+3%</c>"}, {1, 0, 1}, 2, 10);
    frames(30);
    snapshot("forging-refine");
    EXPECT_TRUE(showsText(refine, u8"精炼石X2"));
    EXPECT_TRUE(showsText(refine, u8"钻石X10"));
    EXPECT_TRUE(showsText(refine, u8"精炼"));
    EXPECT_TRUE(showsText(refine, u8"保存"));
    // Three records round up to two rows, the last holding a single record.
    EXPECT_EQ(rows(refine).size(), 2u);
    const engine::Color4 pixel = director()->frame().readPixel(650, 400);
    EXPECT_NE(pixel.r + pixel.g + pixel.b, 0);
}

}  // namespace
}  // namespace forgingtest
