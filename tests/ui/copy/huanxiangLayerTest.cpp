// The illusion copy screen against the loopback game server with the real map
// scene, frames on the engine clock: a run into a copy and out again, a lost
// battle and the copy-end page, the role put back, the roulette over the
// enabled copies, a rebuilt copy button, the images of odd grades and names,
// the failed overview request, and pictures of both windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MAGICCOPY.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorRolePos.h"
#include "scene/SceneLoaderFixture.h"
#include "support/records/IllusionCopyRecords.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpNotifyMarkBox.h"
#include "ui/copy/huanXiang_selectCopyDetail.h"
#include "ui/copy/huanxiangButtons.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/copy/huanxiangLayer00.h"
#include "ui/copy/huanxiangLayer01.h"
#include "ui/copy/huanxiangSaiziMove.h"
#include "ui/copy/huanxiang_comData.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/shop/xpMall.h"

namespace scenetest {
namespace {

using records::illusionKey;

// Indexed from 0 while copy ids start at 1, so the copy with id k carries kNames[k - 1]: copy 2 is
// kNames[1] and copy 6 is kNames[5]. Several tests below lean on this offset, so changing the
// order here changes what they expect.
const char* const kNames[] = {u8"勇气试炼", u8"智慧之塔", u8"爱情回廊", u8"信仰圣坛",
                              u8"怜悯之泉", u8"恐惧深渊", u8"无畏战场", u8"力量神殿"};

// Drives the real screen: replies are scripted on the loopback server, the screen is opened
// through the layer manager, and the tests then look both at the windows and at the messages the
// client sent. The role, the shared data and the notify queue are singletons that outlive a test,
// so the fixture resets the parts of the shared data and queue that the tests change.
class huanxiangLayerTest : public SceneLoaderFixture {
  protected:
    // Gives the manager a creator for the screen's name, so that pushLayer() with that name can
    // build it. The copy detail is cleared because several tests read its presence as "inside a
    // copy" and null as "back in town".
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        manager()->getLayerInfo(huanxiangLayer::kName)->setCreateLayerFunc(&qorCreateLayer<huanxiangLayer>);
        qorSharedData::sharedData()->setCopyDetail(nullptr);
    }
    // Undoes the shared state before the base class tears down. Map id -1 marks that no role
    // position is recorded, the value with which recoverRole() leaves the role where it is.
    void TearDown() override {
        qorSharedData::sharedData()->setCopyDetail(nullptr);
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
        qorSharedData::sharedData()->getRolePos()->setMapId(-1);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        SceneLoaderFixture::TearDown();
    }

    // A chapter of `count` copies named by the eight words, copy ids 1 up; closed ones by index.
    static records::IllusionChapterRecord chapter(int id, int count, const std::vector<int>& closed = {}) {
        // Reward item 77 and super copy 2 are looked for later: the chest request must carry 77,
        // and the super copy label must show the second name.
        records::IllusionChapterRecord record;
        record.chapterId = id;
        record.superCopyId = 2;
        record.rewardItemId = 77;
        for (int i = 0; i < count; ++i) {
            records::IllusionCopyRecord copy;
            copy.copyId = i + 1;
            copy.name = kNames[i % 8];
            // Only the first copy has progress, grade 2 and three stars. The grade window's open
            // buttons in the picture test follow from this grade.
            copy.curGrade = i == 0 ? 2 : 0;
            copy.weekStar = i == 0 ? 3 : 0;
            // Clears the flag when the index is listed in closed and never sets it again, so the
            // order and repeats in the list do not matter. The indices count from 0: {2} closes
            // the copy with id 3.
            for (int c : closed) copy.open = copy.open && c != i;
            record.copies.push_back(copy);
        }
        return record;
    }
    // curSel is a key made by illusionKey(), not a plain copy id. It decides which chapter and
    // copy the screen starts on. The 12 week stars are the "12" expected in the label.
    static records::IllusionOverview overview(int curSel,
                                              std::vector<records::IllusionChapterRecord> chapters) {
        records::IllusionOverview all;
        all.weekStar = 12;
        all.curSel = curSel;
        all.chapters = std::move(chapters);
        return all;
    }
    // Registers the answer to request 105/2. The screen sends that request as soon as it is
    // created, so this has to run before the layer is pushed.
    void scriptOverview(const records::IllusionOverview& all) {
        MAGICCOPY_SendAllMagicCopyDetail reply;
        reply.setDataBytes(records::write(all.rows()));
        m_tServer.script(105, 2, peer::GameTestReply::of(reply));
    }
    // Looks the screen up anew on each call, and gives null once the manager no longer holds it.
    // Tests use that null to wait for the screen to close. A non-null result does not mean it is
    // visible: during a copy it is still held while isShow() is false.
    static huanxiangLayer* screen() {
        return dynamic_cast<huanxiangLayer*>(qorGameMgr::sharedGameMgr()->getLayer(huanxiangLayer::kName));
    }
    // The map scene entered, the screen opened by name, the chapter window shown.
    huanxiangLayer00* open(const records::IllusionOverview& all) {
        // The map is entered only once per test, so a test may close the screen and call open()
        // again, as the roulette test does for each of its cases. EXPECT is used because the fatal
        // ASSERT macros cannot return from a function with a result.
        if (scene() == nullptr) {
            EXPECT_NE(enter(), nullptr);
        }
        scriptOverview(all);
        manager()->pushLayer(huanxiangLayer::kName, 0, false);
        // The windows are built only when the overview's answer has arrived, so the wait covers
        // the screen, its chapter window and that window's pages. An overview that shows no
        // chapter window, such as a failed challenge, would never satisfy it.
        EXPECT_TRUE(framesUntil([] {
            return screen() != nullptr && screen()->getChapterWindow() != nullptr &&
                   screen()->getChapterWindow()->getPages() != nullptr;
        }));
        // Null if the screen did not come up, which callers must check before using the window.
        return screen() != nullptr ? screen()->getChapterWindow() : nullptr;
    }
    static engine::MenuItem* button(engine::Menu* menu, int tag) {
        return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
    // The selection ids the client reported in 105/11, in order.
    std::vector<int> reportedChoices() {
        // Pushes the client's queued messages to the socket first; otherwise a choice just made
        // might not be on its way to the server yet.
        net()->sendNetData();
        std::vector<int> out;
        // Walks all the messages the server holds, so the list grows over a whole test. A test
        // that opens the screen more than once has to compare with the count it took beforehand.
        for (const peer::GameTestMessage& m : m_tServer.messages()) {
            if (m.mainType != 105 || m.subType != 11) continue;
            if (auto* choice = dynamic_cast<MAGICCOPY_SelectCurCopyInForbidRandom*>(m.message.get()))
                out.push_back(choice->getSelCopyId());
        }
        return out;
    }
    // Whether the client's reports of 105/11 come to `count` (waiting on the socket a little).
    bool choicesReach(size_t count) {
        // Waits for at least the count, then demands exactly that count, so a selection reported
        // twice fails as well as one not reported.
        return framesUntil([&] { return reportedChoices().size() >= count; }, 3000) &&
               reportedChoices().size() == count;
    }
    // Turns a duration into a number of frames of dt. The added 0.5 rounds to the nearest frame,
    // since a quotient such as 0.1 / 0.005 may land just below 20 and would be cut to 19.
    void seconds(float s, float dt = 0.005f) { frames(static_cast<int>(s / dt + 0.5f), dt); }
    // Rendering is switched on for the snapshot alone and is off afterwards, so the many frames
    // the tests step through do not have to be drawn.
    void picture(const std::string& name) {
        director()->setRenderingEnabled(true);
        snapshot(name);
        director()->setRenderingEnabled(false);
    }
    // From the chapter window through the grade window into the copy map (map 6 at tile (3, 4)).
    void enterCopy(huanxiangLayer00* window, int key) {
        MAGICCOPY_SendSelectCopyDetail detail;
        detail.setCopyId(key);
        detail.setFirstPerson(u8"流云");
        detail.setStartDesc(u8"迷雾之中，幻象初现。");
        records::IllusionGradeList grades;
        // Three grades by id, name and a number. The menu below is indexed from 0, so index 1
        // picks the grade with id 2, which is the third part of the key expected in 105/12.
        grades.grades = {{1, u8"普通", 1200}, {2, u8"困难", 3400}, {3, u8"噩梦", 5600}};
        detail.setGradeBytes(records::write(grades.rows()));
        m_tServer.script(105, 5, peer::GameTestReply::of(detail));
        // The click only sends the request; the grade window appears when the scripted detail
        // arrives, hence the wait that follows.
        window->onClickDown(button(window->getButtonMenu(), huanxiangButtons::kEnterTag));
        ASSERT_TRUE(framesUntil([] { return screen()->getGradeWindow() != nullptr; }));
        const auto ask = sent(105, 5);
        ASSERT_TRUE(ask.has_value());
        EXPECT_EQ(dynamic_cast<MAGICCOPY_GetSelectCopyDetail*>(ask->message.get())->getCopyId(), key);
        huanxiangLayer01* grade = screen()->getGradeWindow();
        EXPECT_FALSE(window->isVisible());
        frames(1);
        // The enter button stays disabled until a grade is chosen, so no request can go out
        // without one.
        EXPECT_FALSE(grade->getEnterButton()->isEnabled());
        grade->getGradeMenu()->setCurSelectItemByIndex(1);
        EXPECT_TRUE(grade->getEnterButton()->isEnabled());

        MAGICCOPY_SendGoInCopyDetail goIn;
        goIn.setMapId(kMapB);
        goIn.setName(u8"勇气试炼");
        goIn.setDefTilex(3);
        goIn.setDefTiley(4);
        m_tServer.script(105, 12, peer::GameTestReply::of(goIn));
        // Kept only to be compared with. The change of map is finished when scene() is neither
        // null nor this pointer; checking for non-null alone would pass at once on the town's
        // scene.
        TOVRA::SceneLoader* town = scene();
        grade->onClickDownSysBt(grade->getEnterButton());
        const auto go = sent(105, 12);
        ASSERT_TRUE(go.has_value());
        // The request has to carry the chosen grade too: illusionKey(1, 1, 2) stands for chapter
        // 1, copy 1, grade 2.
        EXPECT_EQ(dynamic_cast<MAGICCOPY_GoInSelectMagicCopy*>(go->message.get())->getCopyId(),
                  records::illusionKey(1, 1, 2));
        ASSERT_TRUE(framesUntil([&] { return scene() != nullptr && scene() != town; }));
        ASSERT_TRUE(untilState(3));
    }
};

// Follows one whole round: the chapter window, the grade window, the copy map, and back to the
// chapter window after the reward is claimed, with the role on the spot it left.
TEST_F(huanxiangLayerTest, ARunIntoACopyAndOutAgain) {
    // The spot the role must return to. It is recorded before the copy is entered, and the end of
    // the test finds the role on kMapA at x 640 again.
    qorSharedData::sharedData()->getRolePos()->setMapId(kMapA);
    qorSharedData::sharedData()->getRolePos()->setMapPt(engine::Point(640, 400));
    huanxiangLayer00* window = open(overview(illusionKey(1, 1), {chapter(1, 3), chapter(2, 1)}));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(sent(105, 2).has_value());
    EXPECT_TRUE(huanxiangLayer::isShow());
    // The chosen copy is selected without the roulette, reported once.
    ASSERT_NE(window->getCurChapterMenu(), nullptr);
    ASSERT_NE(window->getCurChapterMenu()->getSelectedItem(), nullptr);
    EXPECT_EQ(window->getCurChapterMenu()->getSelectedItem()->getTag(), 1);
    EXPECT_FALSE(window->saiziIsMoving());
    ASSERT_TRUE(choicesReach(1));
    // Restoring the stored choice on opening counts as a selection and is reported to the server,
    // so later counts in these tests start from one, not from zero.
    EXPECT_EQ(reportedChoices(), std::vector<int>{illusionKey(1, 1)});
    EXPECT_STREQ(window->getWeekStarLabel()->getString(), "12");
    // The chapter's super copy is id 2, whose name sits at index 1.
    EXPECT_EQ(std::string(window->getSuperCopyLabel()->getString()), kNames[1]);

    ASSERT_NO_FATAL_FAILURE(enterCopy(window, illusionKey(1, 1)));
    ASSERT_NE(qorSharedData::sharedData()->getCopyDetail(), nullptr);
    // The shared detail holds the key with the grade, unlike the key without one that was asked
    // for in 105/5.
    EXPECT_EQ(qorSharedData::sharedData()->getCopyDetail()->getCopyIDComplex(), illusionKey(1, 1, 2));
    // Entering the copy hides the screen without destroying it. Its windows survive the change of
    // map, which is why the tests may go on using their pointers to them.
    EXPECT_FALSE(huanxiangLayer::isShow());
    EXPECT_NE(screen(), nullptr);
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), kMapB);
    // The server gives tiles and the role stands in pixels, at 64 to a tile: tile (3, 4) becomes
    // (192, 256).
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelX(), 3 * 64);
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelY(), 4 * 64);

    // The won battle's reward claimed: back in town with the chapter window.
    MAGICCOPY_MagicCopyResult claimed;
    claimed.setResult(1);
    claimed.setOperation(20);
    m_tServer.script(105, 20, peer::GameTestReply::of(claimed));
    TOVRA::SceneLoader* copyMap = scene();
    // Sends 105/20, and the scripted answer with result 1 for operation 20 leads back to town. The
    // reply must be in place before this call.
    huanxiangLayer::backToChoseCopy();
    EXPECT_TRUE(sent(105, 20).has_value());
    ASSERT_TRUE(
        framesUntil([&] { return scene() != nullptr && scene() != copyMap && huanxiangLayer::isShow(); }));
    ASSERT_TRUE(untilState(3));
    EXPECT_EQ(qorSharedData::sharedData()->getCopyDetail(), nullptr);
    // The grade window is hidden, not removed, so both windows exist from here on and only their
    // visibility tells which one is in use.
    EXPECT_TRUE(screen()->getChapterWindow()->isVisible());
    EXPECT_FALSE(screen()->getGradeWindow()->isVisible());
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), kMapA);
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelX(), 640);
}

// The copy-end page is the grade window in style 1: no grades, the back and enter buttons
// disabled, and a menu of its own for reviving or ending. The test checks that style, then both
// buttons.
TEST_F(huanxiangLayerTest, ALostBattleShowsTheCopyEndPage) {
    huanxiangLayer00* window = open(overview(illusionKey(1, 1), {chapter(1, 3)}));
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(enterCopy(window, illusionKey(1, 1)));
    MAGICCOPY_SendReviveOrOverDetail lost;
    lost.setCopyId(illusionKey(1, 1, 2));
    lost.setCopyName(u8"勇气试炼");
    lost.setNeedBattlePower(3400);
    deliver(lost);
    // The message only raises a flag in the shared data; the screen is not shown yet. backToEnd()
    // makes the change of map, and the flag is down again once the page is up, so a later opening
    // does not land on the end page.
    EXPECT_TRUE(qorSharedData::sharedData()->getIsBattleOverGoToHuanxiang());

    TOVRA::SceneLoader* copyMap = scene();
    huanxiangLayer::backToEnd();
    ASSERT_TRUE(
        framesUntil([&] { return scene() != nullptr && scene() != copyMap && huanxiangLayer::isShow(); }));
    EXPECT_FALSE(qorSharedData::sharedData()->getIsBattleOverGoToHuanxiang());
    EXPECT_EQ(qorSharedData::sharedData()->getCopyDetail(), nullptr);
    huanxiangLayer01* end = screen()->getGradeWindow();
    ASSERT_NE(end, nullptr);
    frames(1);
    EXPECT_EQ(end->getStyle(), 1);
    ASSERT_NE(end->getBackItem(), nullptr);
    EXPECT_FALSE(end->getBackItem()->isEnabled());
    EXPECT_FALSE(end->getEnterButton()->isEnabled());
    // With no grades in the menu nothing can be selected, so the enter button has no way to become
    // enabled on this page.
    EXPECT_EQ(end->getGradeMenu()->getItemArray()->count(), 0u);
    ASSERT_NE(end->getEndMenu(), nullptr);
    EXPECT_FALSE(window->isVisible());

    // Revive: the fee box's confirmation sends 105/17.
    qorSharedData::sharedData()->setReviveInCopyNeedFee(20);
    // Empties the queue so that the front message read below is the one this click creates.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    end->onClickDownSysBt(button(end->getEndMenu(), huanxiangButtons::kReviveTag));
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    // The fee in the text is the 20 put into the shared data above.
    EXPECT_NE(box->getMsg().find("20"), std::string::npos);
    (box->getListener()->*box->getSelector())(3);
    // The box reports its answer as a number: 3 must send nothing, and only 2 confirms. The order
    // matters, since a wrong send on 3 would be hidden if 2 had come first.
    EXPECT_TRUE(nothingSent(105, 17));
    (box->getListener()->*box->getSelector())(2);
    EXPECT_TRUE(sent(105, 17).has_value());
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();

    end->onClickDownSysBt(button(end->getEndMenu(), huanxiangButtons::kEndTag));
    EXPECT_TRUE(sent(105, 18).has_value());
    // Ending the challenge returns to the chapter window without an answer being scripted for
    // 105/18.
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(end->isVisible());
    // The failed mark has to go as well, as it is what makes the screen show the end page instead
    // of the chapters.
    EXPECT_FALSE(screen()->getComData()->getIsFailed());
}

// Map id -1 means no position was recorded, and then neither map nor position may change. With a
// recorded map both are taken over.
TEST_F(huanxiangLayerTest, RecoverRoleMovesTheRoleOnlyToARecordedPosition) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    qorRolePos* saved = qorSharedData::sharedData()->getRolePos();
    role->setMapId(kMapB);
    role->setPixelPosition(64, 64);
    saved->setMapId(-1);
    huanxiangLayer::recoverRole();
    EXPECT_EQ(role->getMapId(), kMapB);
    EXPECT_EQ(role->getPixelX(), 64);
    saved->setMapId(kMapA);
    // Fractions show how points become whole pixels: they are cut, not rounded, so 300.7 gives 300
    // rather than 301.
    saved->setMapPt(engine::Point(300.7f, 200.2f));
    huanxiangLayer::recoverRole();
    EXPECT_EQ(role->getMapId(), kMapA);
    EXPECT_EQ(role->getPixelX(), 300);
    EXPECT_EQ(role->getPixelY(), 200);
}

// A random choice from the server is played as a roulette that skips closed copies and must stop
// on the copy the server chose. Each case checks the duration, the final selection and the number
// of reports. With no enabled copy there is nothing to roll over, and the choice is selected
// directly.
TEST_F(huanxiangLayerTest, TheRouletteRunsOverTheEnabledCopies) {
    struct Case {
        const char* what;
        std::vector<int> closed;
        int chosenCopy;  // copy id
        int endIndex;    // the chosen copy's index in the menu
        bool rolls;
    } cases[] = {
        {"eight open, from 0 to 5", {}, 6, 5, true},
        {"a closed copy before the chosen one", {2}, 6, 5, true},
        {"no enabled copy", {0, 1, 2, 3, 4, 5, 6, 7}, 6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_tServer.clearScript();
        // Reports pile up over the three cases, so each case counts from what was there before it.
        const size_t before = reportedChoices().size();
        huanxiangLayer00* window = open(overview(illusionKey(1, 1), {chapter(1, 8, c.closed)}));
        ASSERT_NE(window, nullptr);
        qorUiVirtualMenu* menu = window->getCurChapterMenu();
        ASSERT_NE(menu, nullptr);
        // Opening the screen reports copy 1 by itself. Waiting for that report here keeps it from
        // being mixed up with the roulette's own.
        ASSERT_TRUE(choicesReach(before + 1));
        MAGICCOPY_SendRandomSelectCopy random;
        random.setCurSelCopyId(illusionKey(1, c.chosenCopy));
        random.setRandomDesc(u8"幻象降临");
        deliver(random);
        EXPECT_EQ(window->saiziIsMoving(), c.rolls);
        size_t steps = 0;
        if (c.rolls) {
            // From the first copy over the n enabled ones: 2n steady steps of 0.1 s, then
            // n + place slowing steps (the eight-copy roll to 5: 1.6 s and 4.225 s).
            const int n = 8 - static_cast<int>(c.closed.size());
            // The chosen copy's place among the enabled ones. Subtracting all closed copies is
            // right only because the closed one lies before it: with index 2 closed, menu index 5
            // becomes place 4 of 7. A case that closes a later copy would need another formula.
            const int place = c.endIndex - static_cast<int>(c.closed.size());
            float slow = 0;
            // Each slowing step takes 0.025 s longer than the one before, starting at 0.175 s. For
            // 8 + 5 = 13 steps that is 0.025 * 117 + 1.3 = 4.225 s. With one copy closed there are
            // 7 + 4 = 11 steps, taking 3.3 s.
            for (int i = 0; i < n + place; ++i) slow += static_cast<float>(i + 3) * 0.025f + 0.1f;
            if (c.closed.empty()) {
                EXPECT_NEAR(slow, 4.225f, 0.001f);
            }
            // The end is caught between two looks, 0.05 s before it and 0.05 s after it. For eight
            // open copies these fall at 5.775 s and 5.875 s around 5.825 s, so a roll one step too
            // short or too long fails.
            seconds(0.2f * static_cast<float>(n) + slow - 0.05f);
            EXPECT_TRUE(window->saiziIsMoving());
            seconds(0.1f);
            // Every step that changed the selection was reported.
            steps = static_cast<size_t>(2 * n + n + place);
        }
        EXPECT_FALSE(window->saiziIsMoving());
        ASSERT_NE(menu->getSelectedItem(), nullptr);
        EXPECT_EQ(menu->getSelectedItem()->getTag(), c.chosenCopy);
        EXPECT_EQ(menu->getSelectIndex(), c.endIndex);
        // Adds the opening report to the roll's own: 16 + 13 = 29 steps with all copies open, 14 +
        // 11 = 25 with one closed, and a single direct selection when nothing rolls.
        ASSERT_TRUE(framesUntil(
            [&] { return reportedChoices().size() >= before + 1 + (c.rolls ? steps : 1); }, 3000));
        EXPECT_EQ(reportedChoices().size(), before + 1 + (c.rolls ? steps : 1));
        EXPECT_EQ(reportedChoices().back(), illusionKey(1, c.chosenCopy));
        // Takes the screen down so that the next case's open() waits for a new one built from its
        // own overview.
        manager()->popLayerAtOnce(huanxiangLayer::kName, false);
        frames(1);
    }
}

// A change of a copy's stars replaces its button with a new one. The test checks that the
// replacement is invisible to the rest of the menu: same index, same position, same selection and
// no extra report. It also covers values beyond the available pictures.
TEST_F(huanxiangLayerTest, ARebuiltButtonKeepsItsPlaceAndOddGradesAndNamesHaveImages) {
    records::IllusionChapterRecord first = chapter(1, 4);
    // A name outside the eight known words. It must fall back to the first picture, while the
    // sixth word gets picture 06.
    first.copies[3].name = u8"迷雾幻境";
    huanxiangLayer00* window = open(overview(illusionKey(1, 1), {first}));
    ASSERT_NE(window, nullptr);
    qorUiVirtualMenu* menu = window->getCurChapterMenu();
    engine::MenuItem* old = menu->getMenuItemByTag(2);
    ASSERT_NE(old, nullptr);
    const engine::Point at = old->getPosition();
    EXPECT_EQ(window->findNamePath(u8"迷雾幻境"), "ui/n_fubeng/n_huanxiangzhisen14_01.png");
    EXPECT_EQ(window->findNamePath(u8"恐惧深渊"), "ui/n_fubeng/n_huanxiangzhisen14_06.png");

    // Copy 2 is not selected and copy 1 is, so both the plain replacement and the one that has to
    // carry the selection over are run.
    for (int copyId : {2, 1}) {
        SCOPED_TRACE(copyId);
        engine::MenuItem* before = menu->getMenuItemByTag(copyId);
        // The index is taken before the update, because the old button leaves the menu when the
        // new one is put in.
        const int place = menu->getItemArray()->indexOfObject(before);
        MAGICCOPY_UpdateCopyStarDetail star;
        star.setCopyId(illusionKey(1, copyId));
        star.setCurGrade(7);
        star.setCopyWeekStar(5);
        deliver(star);
        engine::MenuItem* rebuilt = menu->getMenuItemByTag(copyId);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_NE(rebuilt, before);
        EXPECT_EQ(menu->getItemArray()->indexOfObject(rebuilt), place);
        // The count would be five if the new button were added without removing the old one.
        EXPECT_EQ(menu->getItemArray()->count(), 4u);
    }
    EXPECT_EQ(menu->getMenuItemByTag(2)->getPosition(), at);
    // The selected copy stays selected, without a new report.
    EXPECT_EQ(menu->getSelectedItem(), menu->getMenuItemByTag(1));
    EXPECT_TRUE(choicesReach(1));
    // Grade 7 shows the fifth badge.
    auto* item = dynamic_cast<engine::MenuItemSprite*>(menu->getMenuItemByTag(2));
    // Made only for its texture: a sprite in the button counts as the badge when it shares this
    // texture. That works as long as sprites of one image file share one texture object.
    engine::Sprite* fifth = engine::Sprite::create("ui/n_fubeng/n_huanxiangzhisen13_5.png");
    ASSERT_NE(fifth, nullptr);
    bool badge = false;
    // Searches the whole tree under the button's normal image with a stack, so the test does not
    // depend on how deep the badge is nested.
    std::vector<engine::Node*> todo{item->getNormalImage()};
    while (!todo.empty()) {
        engine::Node* node = todo.back();
        todo.pop_back();
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite != nullptr && sprite->getTexture() == fifth->getTexture()) badge = true;
        for (engine::Node* child : node->getChildren()) todo.push_back(child);
    }
    EXPECT_TRUE(badge);
    // A sixth grade button uses the fifth grade's picture.
    EXPECT_STREQ(huanxiangLayer01::gradeImage(5), "ui/n_fubeng/n_huanxiangzhisen6.png");
}

// The highlight is larger than what a button in the top row leaves room for, or close to it, and
// the pages are clipped; its upper edge must not lie more than 2 units above the clip's.
TEST_F(huanxiangLayerTest, TheSelectionOfACopyInTheFirstRowStaysInsideItsPage) {
    huanxiangLayer00* window = open(overview(illusionKey(1, 1), {chapter(1, 4)}));
    ASSERT_NE(window, nullptr);
    auto* item = dynamic_cast<engine::MenuItemSprite*>(window->getCurChapterMenu()->getMenuItemByTag(1));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getSelectedImage(), nullptr);
    engine::Sprite* shape = engine::Sprite::create(huanxiangLayer00::kHighlightImage);
    ASSERT_NE(shape, nullptr);
    engine::Sprite* highlight = nullptr;
    // The highlight is recognised by its texture among the direct children of the selected image;
    // a deeper nesting would not be found here.
    for (engine::Node* child : item->getSelectedImage()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && sprite->getTexture() == shape->getTexture()) highlight = sprite;
    }
    ASSERT_NE(highlight, nullptr);
    qorUiScrollLayer* pages = window->getPages();
    const engine::Rect& clip = pages->getClipRect();
    // The clip rectangle belongs to the scroll layer and the highlight's height to the highlight,
    // so both upper edges are brought into world space before they are compared. The y axis points
    // up, which makes the top origin.y plus height.
    const float clipTop = pages->convertToWorldSpace(engine::Point(0, clip.origin.y + clip.size.height)).y;
    const float top = highlight->convertToWorldSpace(engine::Point(0, highlight->getContentSize().height)).y;
    EXPECT_LE(top, clipTop + 2);
}

// When the overview says the challenge failed, the screen first asks for the detail of the current
// copy and shows no window. The end page appears only when that detail arrives. open() cannot be
// used here, as it waits for a chapter window that is not built.
TEST_F(huanxiangLayerTest, AFailedChallengeAsksForItsDetailAndShowsTheCopyEndPageOnItsArrival) {
    ASSERT_NE(enter(), nullptr);
    records::IllusionOverview all = overview(illusionKey(1, 2), {chapter(1, 3)});
    all.failed = true;
    scriptOverview(all);
    manager()->pushLayer(huanxiangLayer::kName, 0, false);
    ASSERT_TRUE(framesUntil([] { return screen() != nullptr && screen()->getComData()->getIsFailed(); }));
    const auto ask = sent(105, 5);
    ASSERT_TRUE(ask.has_value());
    EXPECT_EQ(dynamic_cast<MAGICCOPY_GetSelectCopyDetail*>(ask->message.get())->getCopyId(),
              illusionKey(1, 2));
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->getGradeWindow(), nullptr);
    EXPECT_EQ(screen()->getChapterWindow(), nullptr);
    MAGICCOPY_SendSelectCopyDetail detail;
    detail.setCopyId(illusionKey(1, 2));
    deliver(detail);
    ASSERT_NE(screen()->getGradeWindow(), nullptr);
    EXPECT_EQ(screen()->getGradeWindow()->getStyle(), 1);
    // The delivered detail sets no name, so the name has to come from the overview's entry for
    // copy 2.
    EXPECT_EQ(screen()->getSelectCopyDetail()->getCopyName(), kNames[1]);
}

// Hands messages straight to the handler to see its return value: true means the message is
// consumed, false that it is left for others. False does not mean ignored, as the week stars and
// the fees are stored and still give false.
TEST_F(huanxiangLayerTest, WhatEachAnswerChangesAndWhetherItIsConsumed) {
    ASSERT_NE(enter(), nullptr);
    // The screen made by hand: its chapter window never shown yet.
    huanxiangLayer* layer = huanxiangLayer::create();
    ASSERT_TRUE(sent(105, 2).has_value());
    MAGICCOPY_SendAllMagicCopyDetail all;
    records::IllusionOverview inside = overview(illusionKey(1, 1), {chapter(1, 3)});
    inside.goInCopy = true;
    all.setDataBytes(records::write(inside.rows()));
    EXPECT_TRUE(layer->onHandleAbstract(&all));
    EXPECT_EQ(layer->getChapterWindow(), nullptr);  // inside a copy nothing is shown

    MAGICCOPY_UpdateWeekStar stars;
    stars.setWeekStar(9);
    // The value is taken over although no chapter window exists, so the handler has to manage
    // without one.
    EXPECT_FALSE(layer->onHandleAbstract(&stars));
    EXPECT_EQ(layer->getComData()->getWeekStar(), 9);

    MAGICCOPY_OpenNextCopy unknown;
    unknown.setCopyId(illusionKey(1, 9));
    // The overview holds chapter 1 with three copies. Copy 9, chapter 2 and chapter 5 are all
    // unknown, and an update for any of them must pass without effect instead of reaching for a
    // missing record.
    EXPECT_FALSE(layer->onHandleAbstract(&unknown));
    MAGICCOPY_UpdateCopyFirstPersion other;
    other.setCopyId(illusionKey(2, 1));
    EXPECT_FALSE(layer->onHandleAbstract(&other));
    MAGICCOPY_UpdateChapterGradeReward noChapter;
    noChapter.setChapterId(5);
    EXPECT_FALSE(layer->onHandleAbstract(&noChapter));

    MAGICCOPY_SendForbidRandomNeedFee forbid;
    forbid.setNeedFee(50);
    EXPECT_FALSE(layer->onHandleAbstract(&forbid));
    MAGICCOPY_ReviveInCopyNeedFee revive;
    revive.setNeedFee(20);
    EXPECT_FALSE(layer->onHandleAbstract(&revive));
    EXPECT_EQ(qorSharedData::sharedData()->getForbidRandomNeedFee(), 50);
    EXPECT_EQ(qorSharedData::sharedData()->getReviveInCopyNeedFee(), 20);

    // A free random choice is asked at once, for the chosen chapter.
    MAGICCOPY_SendRandomSelectNeedFee free;
    free.setNeedFee(0);
    EXPECT_FALSE(layer->onHandleAbstract(&free));
    const auto roll = sent(105, 7);
    ASSERT_TRUE(roll.has_value());
    // The message names no chapter; 1 comes from the overview's current selection, illusionKey(1,
    // 1).
    EXPECT_EQ(dynamic_cast<MAGICCOPY_RandomSelectCopy*>(roll->message.get())->getChapterId(), 1);

    // A failed battle request clears the battle master; a success only shows its text.
    for (bool result : {true, false}) {
        SCOPED_TRACE(result);
        // Any object will do as the master, since only the pointer is compared afterwards.
        engine::Object* master = engine::Node::create();
        qorSharedData::sharedData()->setBattleMaster(master);
        MAGICCOPY_MagicCopyResult answer;
        answer.setResult(result ? 1 : 0);
        answer.setOperation(35);
        answer.setMsg(u8"战斗未能开始");
        EXPECT_TRUE(layer->onHandleAbstract(&answer));
        // Both answers are consumed, and only the result decides about the master: it is kept on
        // success and null after a failure.
        EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), result ? master : nullptr);
    }
    // Keeps the shared data from holding the node into later tests even if the failing case did
    // not clear it.
    qorSharedData::sharedData()->setBattleMaster(nullptr);

    // The next chapter joins the list.
    MAGICCOPY_OpenNextChapter next;
    next.setChapterBytes(records::write(chapter(2, 1).rows()));
    EXPECT_TRUE(layer->onHandleAbstract(&next));
    // The overview had only chapter 1, so finding chapter 2 proves the new record was read and
    // added.
    EXPECT_NE(layer->getComData()->getChapterDataByID(2), nullptr);
    // Other main types and sub types are left alone.
    MAGICCOPY_GetAllMagicCopyDetail request;
    EXPECT_FALSE(layer->onHandleAbstract(&request));
}

// Going back and entering the same copy again reuses the detail already held, and the window opens
// without a round trip to the server. Choosing another copy makes the held detail stale and must
// bring a new request.
TEST_F(huanxiangLayerTest, EnterAsksForADetailOnlyWhenTheHeldOneIsOfAnotherCopy) {
    huanxiangLayer00* window = open(overview(illusionKey(1, 1), {chapter(1, 3)}));
    ASSERT_NE(window, nullptr);
    MAGICCOPY_SendSelectCopyDetail detail;
    detail.setCopyId(illusionKey(1, 1));
    m_tServer.script(105, 5, peer::GameTestReply::of(detail));
    engine::MenuItem* enterButton = button(window->getButtonMenu(), huanxiangButtons::kEnterTag);
    window->onClickDown(enterButton);
    ASSERT_TRUE(sent(105, 5).has_value());
    ASSERT_TRUE(framesUntil([] { return screen()->getGradeWindow() != nullptr; }));
    screen()->onBack(huanxiangLayer::kGradeWindowTag);
    EXPECT_TRUE(window->isVisible());
    window->onClickDown(enterButton);
    EXPECT_TRUE(screen()->getGradeWindow()->isVisible());
    // Only a further request would count here, the first one having been matched above.
    EXPECT_TRUE(nothingSent(105, 5));
    screen()->onBack(huanxiangLayer::kGradeWindowTag);
    // Index 1 is copy 2, as the request's key then shows.
    window->getCurChapterMenu()->setCurSelectItemByIndex(1);
    window->onClickDown(enterButton);
    const auto again = sent(105, 5);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(dynamic_cast<MAGICCOPY_GetSelectCopyDetail*>(again->message.get())->getCopyId(),
              illusionKey(1, 2));
}

TEST_F(huanxiangLayerTest, TheChapterWindowsButtons) {
    huanxiangLayer00* window = open(overview(illusionKey(1, 1), {chapter(1, 3)}));
    ASSERT_NE(window, nullptr);
    huanxiangLayer* layer = screen();
    // Help: the lines of the help file in a box on the screen.
    layer->onClickDown_HELP(huanxiangLayer::kChapterWindowTag);
    bool help = false;
    for (engine::Node* child : layer->getChildren())
        help = help || dynamic_cast<xpNotifyMarkBox*>(child) != nullptr;
    EXPECT_TRUE(help);
    // The chest of the current chapter, the hidden copy.
    window->onClickDown(button(window->getButtonMenu(), huanxiangButtons::kChestTag));
    const auto chest = sent(105, 29);
    ASSERT_TRUE(chest.has_value());
    auto* reward = dynamic_cast<MAGICCOPY_GetChapterGradeReward*>(chest->message.get());
    // Chapter 1 is the current one and 77 is the reward item given to it in chapter(), so the
    // request is put together from the overview's data.
    EXPECT_EQ(reward->getChapterId(), 1);
    EXPECT_EQ(reward->getItemId(), 77);
    window->onClickDown(button(window->getButtonMenu(), huanxiangButtons::kHiddenCopyTag));
    EXPECT_TRUE(sent(105, 13).has_value());
    // Free choice after the confirmation with its fee; the random choice asks its fee first.
    qorSharedData::sharedData()->setForbidRandomNeedFee(50);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    layer->onClickDown_SHIGUANGFENGXI(huanxiangLayer::kChapterWindowTag);
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getShowType(), 0x10003);
    EXPECT_NE(box->getMsg().find("50"), std::string::npos);
    (box->getListener()->*box->getSelector())(2);
    // As with the revive fee, answer 2 is the confirmation; the request for a free choice goes out
    // only then.
    EXPECT_TRUE(sent(105, 9).has_value());
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    layer->onClickDown_SHIKONGSAIZI(huanxiangLayer::kChapterWindowTag);
    // Only asks for the price. The roll itself, 105/7, follows the answer, at once when the fee is
    // 0.
    EXPECT_TRUE(sent(105, 39).has_value());
    // The store of the illusion copies on the root layer.
    window->onClickDown(button(window->getButtonMenu(), huanxiangButtons::kStoreTag));
    bool store = false;
    // The store hangs on the manager's shared layer and not on this screen, so it is looked for
    // there.
    for (engine::Node* child : manager()->getSharedLayer()->getChildren())
        store = store || (dynamic_cast<xpMall*>(child) != nullptr && child->getZOrder() == 10000);
    EXPECT_TRUE(store);
    // The close button closes the screen.
    window->onClose(nullptr);
    // Closing is a state first and a removal later: the layer is still there to be asked now and
    // is gone some frames afterwards.
    EXPECT_TRUE(layer->isClosing());
    ASSERT_TRUE(framesUntil([] { return screen() == nullptr; }));
}

// Without an overview the screen has nothing to show, so the error for its request closes it. The
// error must still reach the handlers after it, which the witness checks.
TEST_F(huanxiangLayerTest, AFailedOverviewRequestClosesTheScreenAndIsPassedOn) {
    ASSERT_NE(enter(), nullptr);
    // With the server silent no overview can arrive, so the error below is the only outcome the
    // screen sees.
    m_tServer.setSilent(true);
    manager()->pushLayer(huanxiangLayer::kName, 0, false);
    ASSERT_TRUE(framesUntil([] { return screen() != nullptr; }));
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(-127);
    qorErrProtocol failure;
    failure.setMainType(qorErrProtocol::kMainType);
    failure.setSubType(qorErrProtocol::kSubError);
    // The message's own type says that it is an error; the two error fields say which request
    // failed, here 105/2. The screen has to look at those to know that it is meant.
    failure.setErrMainType(105);
    failure.setErrSubType(2);
    deliver(failure);
    // Exactly one: the screen neither kept the error to itself nor sent it on twice.
    EXPECT_EQ(witness->count(-127, 2), 1);
    ASSERT_TRUE(framesUntil([] { return screen() == nullptr; }));
    witness->detach();
    m_tServer.setSilent(false);
}

TEST_F(huanxiangLayerTest, PicturesOfBothWindows) {
    huanxiangLayer00* window = open(overview(illusionKey(1, 1), {chapter(1, 8, {6, 7}), chapter(2, 2)}));
    ASSERT_NE(window, nullptr);
    MAGICCOPY_SendMagicCopyDayNum days;
    days.setDayNum(1);
    days.setCurDayNum(4);
    deliver(days);
    // Day number 1 and current day number 4 give 3, the difference of the two.
    EXPECT_STREQ(window->getDayCountLabel()->getString(), "3");
    clearTouchCovers();
    frames(2);
    picture("huanxiang_chapters");

    MAGICCOPY_SendSelectCopyDetail detail;
    detail.setCopyId(illusionKey(1, 1));
    detail.setHardFirstPerson(u8"");
    detail.setFirstPerson(u8"流云");
    detail.setStartDesc(u8"迷雾之中，幻象初现。勇气的试炼在林间等候。");
    records::IllusionGradeList grades;
    grades.grades = {{1, u8"普通", 1200}, {2, u8"困难", 3400}, {3, u8"噩梦", 5600}, {4, u8"炼狱", 7800}};
    detail.setGradeBytes(records::write(grades.rows()));
    // The detail arrives unasked here, and the grade window is built during its delivery, without
    // a click on enter.
    deliver(detail);
    huanxiangLayer01* grade = screen()->getGradeWindow();
    ASSERT_NE(grade, nullptr);
    frames(1);
    EXPECT_STREQ(grade->getHardFirstLabel()->getString(), "--");
    // Copy 1 reached grade 2: the buttons at positions 0 to 2 are open.
    std::vector<bool> open;
    for (engine::Object* object : *grade->getGradeMenu()->getItemArray())
        open.push_back(static_cast<engine::MenuItem*>(object)->isEnabled());
    // The reached grade comes from the overview's record of copy 1, not from the detail. The
    // grades passed are open and so is the next one, which leaves the fourth button closed.
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, false}));
    grade->getGradeMenu()->setCurSelectItemByIndex(2);
    engine::Node* marker = grade->getChildByTag(huanxiangLayer01::kMarkerTag);
    ASSERT_NE(marker, nullptr);
    // The marker follows the selection: index 2, the last open grade, puts it at that grade's
    // position.
    EXPECT_EQ(marker->getPosition(), huanxiangLayer01::getGradePos(2));
    frames(2);
    picture("huanxiang_grades");
}

}  // namespace
}  // namespace scenetest
