// The talent page on a host layer of the test against the loopback game
// server: the detail asked for on attaching and shown (marks, labels, pulse,
// information area), the pouring results (the pulse moving on, the bar's
// fill), the buttons and their logs, the item changes it applies itself and
// the messages it leaves to the others, and its picture.
#include <gtest/gtest.h>

#include "ProtocolCreator.h"
#include "TalentFixture.h"
#include "gameunit/Equipment.h"
#include "qor/speAction/qorActionList.h"
#include "ui/base/qorScale2Sprite.h"

namespace skilltest {
namespace {

using klibtest::PassedOn;
using records::i32;
using records::i8;
using records::Rows;

class xpTianFuTest : public TalentFixture {
  protected:
    // Lists all pulsing marks rather than the first, so a pulse left behind on the old mark fails
    // a comparison with a single index.
    static std::vector<int> pulsing(xpTianFu* page) {
        std::vector<int> marks;
        for (int i = 0; i < xpTianFu::kMarkCount; ++i) {
            if (page->getMark(i)->isPulsing()) marks.push_back(i);
        }
        return marks;
    }
    static std::string percent(xpTianFu* page) { return page->getPercentLabel()->getString(); }
    static float fillWidth(xpTianFu* page) { return page->getPourFill()->boundingBox().size.width; }
    // Builds one entry of an item-change message: a byte telling its kind, then the body laid out
    // for that kind.
    static DynArray<signed char> element(int kind, const Rows& body) {
        return records::write(Rows{i8(kind)} + body);
    }
};

TEST_F(xpTianFuTest, AttachingAsksForTheMarksAndTheDetailFillsThePage) {
    role()->m_nExp = 450;
    role()->m_nMaxExp = 900;
    // The answer has to be scripted before attach(), which sends the request. The first three
    // marks are unlocked, and 30 of 120 experience is poured, so 120 - 30 = 90 is still needed.
    answerDetail(2, boardOf(3), 30, 120);
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(page->getNeedExpLabel()), u8"所需经验值:90");
    EXPECT_EQ(textOf(page->getCurExpLabel()), u8"当前经验值:450／900");
    EXPECT_EQ(textOf(page->getMarkNameBar()->getChildByTag(xpTianFu::kNameTag)), u8"幽暗魔痕");
    EXPECT_EQ(page->getOpenedCount(), 3);
    EXPECT_EQ(pulsing(page), std::vector<int>{2});
    for (int i = 0; i < xpTianFu::kMarkCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page->getMark(i)->getTalentName(), u8"天赋" + std::to_string(i));
        EXPECT_EQ(page->getMark(i)->getChildByTag(xpTianFuGe::kLockTag) != nullptr, i >= 3);
        // A mark's button is enabled only once its icon has come, and locked marks get theirs too.
        EXPECT_TRUE(page->getMark(i)->getMarkButton()->isEnabled());
    }
    // Mark 0 is selected: its talent, attributes and bonus, and the replace button.
    EXPECT_EQ(page->getSelectedMark(), 0);
    EXPECT_EQ(page->getSelectedTalentName(), u8"天赋0");
    EXPECT_TRUE(showsText(page->getInfoNode(), u8"【魔痕0】"));
    EXPECT_TRUE(showsText(page->getInfoNode(), u8"天赋:【天赋0】"));
    EXPECT_NE(page->getReplaceButton(), nullptr);
    // The fill grows to 30 / 120 of the bar in 0.3 s, and the percentage follows.
    frames(20);
    // Twenty frames of 1/60 s last 0.33 s, just past the growth. 30 / 120 of the 220 wide bar is
    // 55.
    EXPECT_NEAR(fillWidth(page), 55, 1);
    EXPECT_EQ(percent(page), u8"25％");
    snapshot("talent-page");

    // Detached and attached again: the marks are asked for again; counts 0 keep the marks, 9 loads seven.
    detach();
    answerDetail(0, {});
    attach();
    EXPECT_EQ(page->getMark(1)->getTalentName(), u8"天赋1");
    std::vector<records::MarkRecord> nine;
    for (int i = 0; i < 9; ++i) nine.push_back(markOf(i, 2));
    // The star tells these names from the ones the first detail loaded, which are otherwise the
    // same.
    for (auto& mark : nine) mark.talentName += "*";
    answerDetail(4, nine);
    detach();
    attach();
    for (int i = 0; i < xpTianFu::kMarkCount; ++i)
        EXPECT_EQ(page->getMark(i)->getTalentName(), u8"天赋" + std::to_string(i) + "*");
    EXPECT_EQ(page->getOpenedCount(), 7);
    EXPECT_EQ(pulsing(page), std::vector<int>{4});
}

TEST_F(xpTianFuTest, ALevelUpMovesThePulseToTheNextMarkAndOtherwiseNothingReloads) {
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    // The pulse moves on only when levelUp is set and markIdx is on the board: after mark 6, the
    // last of seven, it wraps to 0, while index 9 leaves it at 3.
    const struct {
        const char* name;
        int current;  // the mark pulsing before, from a detail
        bool levelUp;
        int markIdx;
        int reloaded;  // -1: no mark takes the record
        std::vector<int> pulse;
    } cases[] = {
        {"mark 6 levels up: the pulse goes round to 0", 6, true, 6, 6, {0}},
        {"mark 2 levels up: on to 3", 2, true, 2, 2, {3}},
        {"no level-up: nothing reloads", 4, false, 4, -1, {4}},
        {"an index off the board changes no mark", 3, true, 9, -1, {3}},
        {"a negative index neither", 3, true, -2, -1, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STAR_SendStarTalentDetail detail;
        // A fresh detail for each case puts back names, levels and pulse, so the name "new" from
        // the case before cannot pass for a reload.
        fillDetail(detail, c.current, boardOf(3));
        deliver(detail);
        ASSERT_EQ(pulsing(page), std::vector<int>{c.current});
        std::vector<std::string> before;
        for (int i = 0; i < xpTianFu::kMarkCount; ++i) before.push_back(page->getMark(i)->getTalentName());
        records::MarkRecord levelled = markOf(c.markIdx, 5);
        levelled.talentName = "new";
        STAR_LevelUpUpdate update;
        // With 40 of 200 poured, the label checked below has to show 200 - 40 = 160.
        fillLevelUp(update, c.levelUp, c.markIdx, 40, 200, levelled);
        deliver(update);
        for (int i = 0; i < xpTianFu::kMarkCount; ++i) {
            EXPECT_EQ(page->getMark(i)->getTalentName(), i == c.reloaded ? "new" : before[i]) << i;
        }
        if (c.reloaded >= 0) {
            EXPECT_EQ(page->getMark(c.reloaded)->getLevel(), 5);
        }
        EXPECT_EQ(pulsing(page), c.pulse);
        // The other fields apply whatever the index.
        EXPECT_EQ(textOf(page->getNeedExpLabel()), u8"所需经验值:160");
        EXPECT_EQ(textOf(page->getMarkNameBar()->getChildByTag(xpTianFu::kNameTag)), u8"天雷魔痕");
    }
}

TEST_F(xpTianFuTest, ACompletedLevelFillsTheBarInHalfASecondThenEmptiesIt) {
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    // Half a second lets the fill started by attaching finish, so that the growth measured next
    // belongs to the level-up.
    frames(30);
    STAR_LevelUpUpdate update;
    // The poured experience is 0 after the level-up, yet the bar first runs to its full 220 and
    // only then drops to 0; the flag is set for that run.
    fillLevelUp(update, true, 0, 0, 300, markOf(0, 2));
    deliver(update);
    EXPECT_TRUE(page->getFillFullFlag());
    frames(15);
    EXPECT_NEAR(fillWidth(page), 110, 8);
    frames(15);
    // The emptying follows the end of the run, hence one more frame, and the percentage is read a
    // frame after that.
    frames(1);
    EXPECT_EQ(page->getPourFill()->getContentSize().width, 0);
    frames(1);
    EXPECT_EQ(percent(page), u8"0％");
    // A need of 0 keeps the bar as it is and shows the difference.
    STAR_LevelUpUpdate stalled;
    fillLevelUp(stalled, false, 1, 25, 0, markOf(1, 1));
    deliver(stalled);
    // The label is not clamped as the bar is: 0 - 25 shows as -25.
    EXPECT_EQ(textOf(page->getNeedExpLabel()), u8"所需经验值:-25");
    EXPECT_EQ(page->getPourFill()->getContentSize().width, 0);
}

// The length is exp * 220 / need, rounded down and held between 0 and 220; a need of 0 or less
// gives 0. 2000000000 of 2100000000 comes to 209.5 and so 209, but its product, 440000000000, does
// not fit 32 bits and needs a wider type.
TEST_F(xpTianFuTest, ThePourLengthIsClampedToTheBar) {
    const struct {
        int exp;
        int need;
        int length;
    } cases[] = {{30, 120, 55}, {120, 120, 220}, {500, 120, 220}, {-5, 120, 0}, {2000000000, 2100000000, 209},
                 {5, -10, 0},   {7, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(xpTianFu::fillLengthOf(c.exp, c.need), c.length) << c.exp << "/" << c.need;
}

TEST_F(xpTianFuTest, TheButtonsLogAndAskAndAMarkTapShowsItsTalentOrItsLock) {
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    STAR_TalentResult poured;
    poured.setResult(true);
    poured.setMsg(u8"灌注成功");
    m_tServer.script(75, 17, peer::GameTestReply::of(poured));
    // Clears what attaching sent, so that the request found after the tap is the tap's own.
    drainRequests();
    takeNotices();
    tap(middleOf(page->getPourButton()).x, middleOf(page->getPourButton()).y);
    EXPECT_TRUE(request(75, 17).has_value());
    settle();
    frames(1);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{u8"灌注成功"});
    // The last argument tells the buttons apart: 0 for pouring, 1 for a mark, 2 for replacing.
    // Each check finds only the newest entry, since logs() takes out what it returns.
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 4, 0)});

    // Mark 2 (unlocked): its talent shows.
    const engine::Point two = middleOf(page->getMark(2)->getMarkButton());
    tap(two.x, two.y);
    frames(1);
    EXPECT_EQ(page->getSelectedMark(), 2);
    EXPECT_TRUE(showsText(page->getInfoNode(), u8"天赋:【天赋2】"));
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 4, 1)});
    // Mark 5 (locked): the lock takes the tap.
    takeNotices();
    // The tap is aimed at the lock's first child, not at the lock node itself. It writes no log:
    // the check after the replace button finds only that button's entry.
    engine::Node* lock = page->getMark(5)->getChildByTag(xpTianFuGe::kLockTag)->getChildren().front();
    tap(middleOf(lock).x, middleOf(lock).y);
    frames(1);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{u8"该【魔痕】尚未解锁，请提升你的【星域阶位】"});

    // A refused answer is shown as it came.
    STAR_TalentResult refused;
    refused.setResult(false);
    refused.setMsg(u8"经验不足");
    deliver(refused);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{u8"经验不足"});
    tap(middleOf(page->getReplaceButton()).x, middleOf(page->getReplaceButton()).y);
    EXPECT_TRUE(request(75, 12).has_value());
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 4, 2)});
}

TEST_F(xpTianFuTest, TheReplacementListOpensOnTheSelectedMarksTabAndLeavesEveryMessageToOthers) {
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    // Selects mark 2 by calling the handler directly; the list takes its tab, mark index and
    // talent name from this selection.
    page->onClickTalent(page->getMark(2)->getMarkButton());
    xpTianFuChang* screen =
        openReplacement({{talentOf(1, "a")}, {talentOf(2, "b")}, {talentOf(3, u8"天赋2"), talentOf(4, "d")}});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getShownTab(), 2);
    EXPECT_EQ(screen->getMarkIndex(), 2);
    EXPECT_EQ(screen->getTalentName(), u8"天赋2");
    EXPECT_EQ(screen->getTabMenu()->getSelectedItem(), screen->getTab(2));
    // Three marks unlocked: tabs 0 to 2 open, the others locked, all listed.
    PassedOn* after75 = PassedOn::attach(75);
    PassedOn* after20 = PassedOn::attach(20);
    STAR_LevelUpUpdate update;
    fillLevelUp(update, true, 1, 0, 100, markOf(1, 3));
    deliver(update);
    OPERATION_GetItem items;
    DynArray<DynArray<signed char> > list(1);
    list[0] = element(1, {i8(1), i8(65), i32(5)});
    items.setItems(list);
    deliver(items);
    EXPECT_EQ(after75->count(75, 18), 1);
    EXPECT_EQ(after20->count(20, 52), 1);
    // The update carried level 3 for mark 1. The mark still has the level 1 it was attached with,
    // so the page did not apply the message before passing it on.
    EXPECT_EQ(page->getMark(1)->getLevel(), 1);
    after75->detach();
    after20->detach();
}

TEST_F(xpTianFuTest, TheItemChangesAreAppliedOnceAndWhatThePageLeavesReachesTheOthers) {
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    role()->m_nGold = 10;
    records::ItemRecord bought;
    bought.itemId = 5001;
    bought.makeId = 71;
    records::EquipmentRecord worn;
    worn.makeId = 320;
    worn.slot = 2;
    OPERATION_GetItem items;
    DynArray<DynArray<signed char> > list(3);
    // Two changes follow the count, each a byte naming the value and then its amount. The 300 is
    // added to the 10 gold held, giving 310; the 77 ends up as the experience.
    list[0] = element(1, {i8(2), i8(65), i32(300), i8(50), i32(77)});
    list[1] = element(2, Rows{i8(1)} + bought.rows() + Rows{i32(0)});
    list[2] = element(10, Rows{i8(1)} + worn.rows());
    items.setItems(list);
    PassedOn* after = PassedOn::attach(20);
    deliver(items);
    EXPECT_EQ(after->count(20, 52), 0);
    EXPECT_EQ(role()->m_nGold, 310);
    EXPECT_EQ(role()->m_nExp, 77);
    EXPECT_EQ(textOf(page->getCurExpLabel()), u8"当前经验值:77／" + std::to_string(role()->m_nMaxExp));
    ASSERT_EQ(role()->m_pBagItems->count(), 1u);
    EXPECT_EQ(role()->findItemByIndex(0)->getItemId(), 5001);
    // The piece is filed under its slot, 2, and not under its make id, 320.
    auto* piece = dynamic_cast<TOVRA::Equipment*>(role()->m_pEquipments->objectForKey(2));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->m_nMakeId, 320);

    // From a battle, another sub type, and a STAR message the page does not read: all passed on.
    OPERATION_GetItem fromBattle;
    // The list is the one already applied, so applying it again would raise the gold to 610. It
    // stays at 310 and the message goes on to the listener.
    fromBattle.setFromBattle(1);
    fromBattle.setItems(list);
    deliver(fromBattle);
    AbstractData* other = ProtocolCreator::New(20, 51);
    ASSERT_NE(other, nullptr);
    deliver(*other);
    // The object made by New belongs to the test, which frees it after the delivery.
    delete other;
    EXPECT_EQ(after->count(20, 52), 1);
    EXPECT_EQ(after->count(20, 51), 1);
    EXPECT_EQ(role()->m_nGold, 310);
    after->detach();
    PassedOn* star = PassedOn::attach(75);
    STAR_SendMainStarDetail domain;
    deliver(domain);
    EXPECT_EQ(star->count(75, 2), 1);
    star->detach();

    // Detached, the page takes nothing.
    detach();
    PassedOn* later = PassedOn::attach(20);
    // The same message that the attached page kept to itself now reaches the listener.
    deliver(items);
    EXPECT_EQ(later->count(20, 52), 1);
    later->detach();
}

}  // namespace
}  // namespace skilltest
