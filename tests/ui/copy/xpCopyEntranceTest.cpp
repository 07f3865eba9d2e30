// The instance entrance against the loopback servers: what its handler takes,
// the normal chapter with its copies, paths, stars and marks, the elite pages
// with the day count and the buying of tries, a locked card, entering and
// leaving an instance, and the pictures of both chapter forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PLAYER.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Requirement.h"
#include "gameunit/Task.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "support/scene/NodeTexts.h"
#include "ui/base/xpDialogBox.h"
#include "ui/copy/CopyEntranceFixture.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/copy/xpCopyEntranceLine.h"
#include "ui/copy/xpCopyEntranceSelect.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace copytest {
namespace {

using records::ChapterRecord;
using records::CopyRecord;

// Adds the chapters these tests lay out and the searches through a screen's children.
class CopyEntranceTest : public CopyEntranceFixture {
  protected:
    // The dialog box and the role are shared between tests, so a tip left open or the diamonds
    // given for buying would leak into the next one.
    void TearDown() override {
        xpDialogBox::sharDialogBox()->removeFromParentAndCleanup(true);
        TOVRA::Role::shareRole()->m_nDiamond = 0;
        CopyEntranceFixture::TearDown();
    }
    // Four open copies along a route and a closed one between the second and the third.
    static ChapterRecord forestChapter() {
        // The star counts 3, 2, 1 and the unset one differ from copy to copy, so a row of stars on
        // the wrong node is noticed. Ids run from 1 in list order, which makes copies[1] the copy
        // with id 2.
        ChapterRecord chapter;
        chapter.chapterId = 3;
        chapter.name = u8"第三章 幽暗森林";
        CopyRecord a = copyAt(1, -300, -150);
        a.name = u8"林间小径";
        a.pass = true;
        a.star = 3;
        CopyRecord b = copyAt(2, -130, -40);
        b.name = u8"狼穴";
        b.pass = true;
        b.star = 2;
        CopyRecord closed = copyAt(3, 30, 60);
        closed.open = false;
        CopyRecord c = copyAt(4, 170, -30);
        c.name = u8"古树之心";
        c.star = 1;
        CopyRecord d = copyAt(5, 300, 120);
        d.name = u8"幽灵营地";
        // The list order is the route: a copy's path starts at the point of the entry before it,
        // so reordering this list changes the paths.
        chapter.copies = {a, b, closed, c, d};
        return chapter;
    }
    // Type 1 selects the layout in pages of cards instead of the background with a route. Ids run
    // from 1 to the given count, so 9 copies fill one page of eight and start a second.
    static ChapterRecord eliteChapter(int copies) {
        ChapterRecord chapter;
        chapter.chapterId = 200;
        chapter.type = 1;
        chapter.name = u8"精英副本";
        for (int i = 1; i <= copies; ++i) chapter.copies.push_back(eliteCopy(i));
        return chapter;
    }
    static std::vector<std::string> texts(engine::Node* node) { return scenesupport::visibleTexts(node); }
    // Compares whole texts, not parts of them, so a label with anything before or after the
    // expected words does not count.
    static bool shows(engine::Node* node, const std::string& text) {
        for (const std::string& t : texts(node)) {
            if (t == text) return true;
        }
        return false;
    }
    // Searches only the screen's direct children and gives null when no dialog is open, which the
    // tests use to check that one has closed.
    static xpCopyEntranceSelect* selectOf(xpCopyEntrance* screen) {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* dialog = dynamic_cast<xpCopyEntranceSelect*>(child)) return dialog;
        }
        return nullptr;
    }
    // Returns the first direct child that is a T or derived from it, or null. Deeper descendants
    // are not searched.
    template <typename T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(CopyEntranceTest, TheHandlerTakesOnlyTheOperateResultTheStateTheSweepAndTheDayCount) {
    xpCopyEntrance* screen = openWith(forestChapter());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(untilBuilt(screen));
    // Taken before the messages go out, so that a dialog or panel added by one of them shows up as
    // a difference at the end.
    const unsigned int children = screen->getChildrenCount();
    // A second listener for main type 108. Its count rises only for messages the screen's handler
    // lets through, so no rise means the screen consumed the message.
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(108);
    INSTANCE_OperateResult result;
    result.setMsg(u8"体力不足");
    INSTANCE_OperateResult silent;
    INSTANCE_UpdateGoInInstanceState goIn;
    INSTANCE_UpdateInstanceState state;
    // The message names a copy by chapter and copy id mixed into one number. This is copy 4 of the
    // chapter on the screen, which is not cleared yet.
    state.setCopyId(xpCopyEntrance::mixChapterCopyId(3, 4));
    state.setIsPass(1);
    INSTANCE_SendInstanceReward reward;
    INSTANCE_ResponseWipeOut sweep;
    INSTANCE_SendInstanceDayCount day;
    INSTANCE_SendChapterCopies chapter;
    // An elite chapter is chosen because its layout has no chapter background: if this handler
    // laid it out, the checks after the loop would fail.
    fillReply(chapter, eliteChapter(2));
    // The second operate result has no text: it must be consumed like the first one but raise no
    // notice.
    const struct Case {
        AbstractData* message;
        bool consumed;
        std::vector<std::string> notices;
    } cases[] = {
        {&result, true, {u8"体力不足"}}, {&silent, true, {}},   {&goIn, false, {}},   {&state, true, {}},
        {&reward, false, {}},            {&sweep, true, {}},    {&day, true, {}},     {&chapter, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.message->getSubType()));
        // Two cases share the operate result's sub type, so the check uses the rise since this
        // point and not the total.
        const int before = witness->count(108, c.message->getSubType());
        deliver(*c.message);
        EXPECT_EQ(witness->count(108, c.message->getSubType()) - before, c.consumed ? 0 : 1);
        // The second case expects no notice right after the first one raised its own, so each call
        // has to return only what came since the call before.
        EXPECT_EQ(takeNotices(), c.notices);
    }
    // Nothing of that changed the chapter on the screen.
    EXPECT_EQ(screen->getChildrenCount(), children);
    EXPECT_NE(screen->getChapterBackground(), nullptr);
    EXPECT_EQ(nodesOf(screen).size(), 5u);
    witness->detach();
}

TEST_F(CopyEntranceTest, ANormalChapterShowsItsOpenCopiesWithPathsStarsAndNames) {
    // The tests that take a snapshot call this at their start.
    renderFrames();
    xpCopyEntrance* screen = openWith(forestChapter());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(manager()->getLayer("CQMainSceneLayer")->isVisible());
    ASSERT_TRUE(untilBuilt(screen));
    engine::Sprite* background = screen->getChapterBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), engine::Size(800, 481));
    EXPECT_TRUE(shows(background, u8"第三章 幽暗森林"));
    // The closed copy still has a node, which is why five are expected here while the menu further
    // down holds only the four buttons of the open copies.
    const std::vector<xpCopyEntranceCopyDescNode*> nodes = nodesOf(screen);
    ASSERT_EQ(nodes.size(), 5u);
    // A closed copy builds nothing; the next open copy's path still starts at its point.
    xpCopyEntranceCopyDescNode* closed = nodeOf(screen, 3);
    EXPECT_FALSE(closed->isBuilt());
    EXPECT_EQ(closed->getCopyButton(), nullptr);
    EXPECT_EQ(closed->getPathLine(), nullptr);
    xpCopyEntranceCopyDescNode* afterClosed = nodeOf(screen, 4);
    ASSERT_NE(afterClosed->getPathLine(), nullptr);
    EXPECT_EQ(afterClosed->getPathLine()->getPosition(), closed->getCopyDesc()->getIconPoint());
    EXPECT_EQ(screen->getVirtualMenu()->getItemArray()->count(), 4u);
    // Id 3 is left out because the closed copy builds no label, stars or button to compare.
    const struct Expect {
        int copyId;
        const char* name;
        unsigned int stars;
    } expects[] = {{1, u8"林间小径", 3}, {2, u8"狼穴", 2}, {4, u8"古树之心", 1}, {5, u8"幽灵营地", 0}};
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.copyId);
        xpCopyEntranceCopyDescNode* node = nodeOf(screen, e.copyId);
        ASSERT_TRUE(node->isBuilt());
        EXPECT_EQ(node->getPosition(), node->getCopyDesc()->getIconPoint());
        EXPECT_EQ(node->getZOrder(), xpCopyEntrance::kCopyNodeZ);
        EXPECT_EQ(std::string(node->getNameLabel()->getString()), e.name);
        EXPECT_EQ(node->getStarRow()->getChildrenCount(), e.stars);
        // The way back from a button to its node has to give the same node, since a tap arrives
        // with the button.
        EXPECT_EQ(xpCopyEntranceCopyDescNode::nodeOfButton(node->getCopyButton()), node);
        // No copy in this chapter is marked new, so none of them hides while its path grows.
        EXPECT_EQ(node->getOpacity(), 255);
    }
    // The first copy's path has no length; the others have dots (under the copies).
    EXPECT_EQ(nodeOf(screen, 1)->getPathLine()->getDotCount(), 0);
    // From (-300, -150) to (-130, -40) is about 202 points. A path of 110 points has five dots, so
    // this one must have more.
    EXPECT_GT(nodeOf(screen, 2)->getPathLine()->getDotCount(), 5);
    EXPECT_EQ(nodeOf(screen, 2)->getPathLine()->getZOrder(), 0);
    // The close button in the top right corner (once the screen has grown in) closes the screen.
    ASSERT_NE(screen->getCloseButton(), nullptr);
    frames(30);
    const engine::Point corner =
        screen->getCloseButton()->convertToWorldSpace(engine::Point(screen->getCloseButton()->getContentSize().width,
                                                                    screen->getCloseButton()->getContentSize().height));
    // The point converted above is the button's own top right corner. It is expected at about
    // (924, 604), which is 36 points in from both edges, with one point of tolerance.
    EXPECT_NEAR(corner.x, 960 - 36, 1);
    EXPECT_NEAR(corner.y, 640 - 36, 1);
    snapshot("copy_entrance_normal");
    tapNode(screen->getCloseButton());
    frames(30);
    EXPECT_EQ(entrance(), nullptr);
    EXPECT_TRUE(manager()->getLayer("CQMainSceneLayer")->isVisible());
}

// The timing is checked in frames counted from the moment the node is built, so nothing that runs
// frames may be put between that wait and the first time step.
TEST_F(CopyEntranceTest, ANewCopyStaysHiddenUntilTheLastDotOfItsPathHasFadedInThenPopsIn) {
    ChapterRecord chapter;
    CopyRecord first = copyAt(1, -100, 0);
    first.pass = true;
    // 110 points on: five dots of 10 and their gaps.
    CopyRecord fresh = copyAt(2, 10, 0);
    fresh.isNew = true;
    chapter.copies = {first, fresh};
    xpCopyEntrance* screen = openWith(chapter);
    ASSERT_NE(screen, nullptr);
    xpCopyEntranceCopyDescNode* node = nodeOf(screen, 2);
    ASSERT_TRUE(framesUntil([&] { return node->isBuilt(); }, 20000));
    xpCopyEntranceLine* line = node->getPathLine();
    // Has to hold before going on, as the checks below index the dots up to number 4.
    ASSERT_EQ(line->getDotCount(), 5);
    std::vector<engine::Sprite*> dots;
    for (engine::Node* child : line->getChildren()) dots.push_back(dynamic_cast<engine::Sprite*>(child));
    ASSERT_EQ(dots.size(), 5u);
    // Dot i starts at 0.2 i s and takes 0.1 s.
    auto at = [](double seconds) { return static_cast<int>(seconds * 60 + 0.5); };
    int done = 0;
    // Takes a time since the start and runs only the frames still missing at 60 a second. After
    // 0.15 s (frame 9), 0.55 s (frame 33) runs 24 more. Frames cannot be taken back, so the times
    // must rise from call to call.
    auto until = [&](double seconds) {
        const int frame = at(seconds);
        frames(frame - done);
        done = frame;
    };
    EXPECT_EQ(node->getOpacity(), 0);
    // Dot 0 has finished at 0.1 s and dot 1 starts at 0.2 s, so this moment lies in the gap
    // between them.
    until(0.15);
    EXPECT_EQ(dots[0]->getOpacity(), 255);
    EXPECT_EQ(dots[1]->getOpacity(), 0);
    // Dot 2 runs from 0.4 to 0.5 s and dot 3 starts at 0.6 s.
    until(0.55);
    EXPECT_EQ(dots[2]->getOpacity(), 255);
    EXPECT_EQ(dots[3]->getOpacity(), 0);
    // Dot 4 runs from 0.8 to 0.9 s and is caught halfway, the last moment at which the copy must
    // still be hidden.
    until(0.85);
    EXPECT_LT(dots[4]->getOpacity(), 255);
    EXPECT_EQ(node->getOpacity(), 0) << "hidden while its path grows";
    // A tenth of a second after the last dot the copy is caught in the middle of its pop: visible
    // and larger than its final size, to which it has returned by 1.5 s.
    until(1.0);
    EXPECT_EQ(dots[4]->getOpacity(), 255);
    EXPECT_GT(node->getOpacity(), 0) << "pops in after the fifth dot (0.9 s)";
    EXPECT_GT(node->getScale(), 1.0f);
    until(1.5);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    // The copy before it never hid.
    EXPECT_EQ(nodeOf(screen, 1)->getOpacity(), 255);
}

// The travel target decides the selection first, then the main task's map, then the first copy not
// yet cleared. Marks come from the task list alone, so in the first case copy 0 carries the main
// task's mark while the travel target, copy 1, is selected.
TEST_F(CopyEntranceTest, MarksAndTheSelectionFollowTheTasks) {
    const int kMapA = 501, kMapB = 502, kMapC = 503;
    // Position matters in taskMaps: the first entry is the main task's map and gives mark 0, the
    // ones after it give mark 1, and -1 leaves the first place without a map. {kMapB, kMapB} ends
    // as mark 1 because the second entry overwrites the first.
    const struct Case {
        const char* what;
        int travelMap;  // -1: no travel
        std::vector<int> taskMaps;
        bool allCleared;
        std::vector<int> marks;  // per copy: -1 none, 0 the main task's, 1 another's
        int selected;            // copy index, -1 none
    } cases[] = {
        {"the travel target", kMapB, {kMapA, kMapC}, false, {0, -1, 1}, 1},
        {"the main task's map", -1, {kMapB}, false, {-1, 0, -1}, 1},
        {"a later entry replaces an earlier mark", -1, {kMapB, kMapB}, false, {-1, 1, -1}, 1},
        {"another task's map", -1, {-1, kMapC}, false, {-1, -1, 1}, 0},
        {"the newest open copy", -1, {-1}, false, {-1, -1, -1}, 0},
        {"none", -1, {-1}, true, {-1, -1, -1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The task maps and the travel target must be set before the screen opens, since marks and
        // selection are checked on the layout made from them.
        setTaskMaps(c.taskMaps);
        // A travel target is a task whose requirement carries the map id. It is kept in shared
        // data, so a case without travel has to clear what the case before it left there.
        if (c.travelMap != -1) {
            TOVRA::Task* task = TOVRA::Task::create();
            TOVRA::Requirement* goal = TOVRA::Requirement::create();
            goal->m_nMapId = c.travelMap;
            task->getRequirements()->addObject(goal);
            qorSharedData::sharedData()->setGotoTask(task);
        } else {
            qorSharedData::sharedData()->setGotoTask(nullptr);
        }
        ChapterRecord chapter;
        const int maps[] = {kMapA, kMapB, kMapC};
        for (int i = 0; i < 3; ++i) {
            // The copies stand at -200, 0 and 200. Only their maps tell them apart for the tasks.
            CopyRecord copy = copyAt(i + 1, -200 + 200 * i, 0);
            copy.mapId = maps[i];
            // With all copies cleared there is none left to fall back on, which is how the last
            // case ends without a selection.
            copy.pass = c.allCleared;
            chapter.copies.push_back(copy);
        }
        xpCopyEntrance* screen = openWith(chapter);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(untilBuilt(screen));
        for (int i = 0; i < 3; ++i) {
            xpCopyEntranceCopyDescNode* node = nodeOf(screen, i + 1);
            engine::Sprite* mark = node->getTaskMark();
            const char* want = c.marks[static_cast<size_t>(i)] == 0   ? xpCopyEntranceCopyDescNode::kMainTaskMarkImage
                               : c.marks[static_cast<size_t>(i)] == 1 ? xpCopyEntranceCopyDescNode::kTaskMarkImage
                                                                      : nullptr;
            if (want == nullptr) {
                EXPECT_EQ(mark, nullptr) << "copy " << i;
            } else {
                ASSERT_NE(mark, nullptr) << "copy " << i;
                // Two sprites made from the same image share one texture, so comparing the texture
                // pointers tells which picture the mark uses.
                EXPECT_EQ(mark->getTexture(), engine::Sprite::create(want)->getTexture()) << "copy " << i;
            }
            // An expected index of -1 matches no copy, so this also checks that nothing is
            // selected in that case.
            EXPECT_EQ(node->isSelected(), i == c.selected) << "copy " << i;
        }
        xpCopyEntranceCopyDescNode* current = xpCopyEntrance::getCurSelectCopyDescNode();
        EXPECT_EQ(current, c.selected >= 0 ? nodeOf(screen, c.selected + 1) : nullptr);
        if (c.selected >= 0) {
            // The mark turns 30 degrees a second.
            const float before = nodeOf(screen, c.selected + 1)->getSelectMark()->getRotation();
            // Sixty frames are one second, so the mark must have turned by 30 degrees, give or
            // take one.
            frames(60);
            EXPECT_NEAR(nodeOf(screen, c.selected + 1)->getSelectMark()->getRotation() - before, 30, 1);
        }
        // Closing at once gives the next case a new screen. The static selection has to be null
        // afterwards, or it would point to a node of a closed screen.
        manager()->popLayerAtOnce(xpCopyEntrance::kName, false);
        EXPECT_EQ(xpCopyEntrance::getCurSelectCopyDescNode(), nullptr);
        // The cases share one test body, so the pool is drained by hand to let go of this case's
        // autoreleased objects before the next begins.
        engine::PoolManager::drainMainPool();
    }
}

TEST_F(CopyEntranceTest, ANodeWhoseScreenClosesBeforeItsIconArrivesIsNeverBuilt) {
    xpCopyEntrance* screen = openWith(forestChapter());
    ASSERT_NE(screen, nullptr);
    // Nothing waits for the build between opening and this line: the test needs the node while its
    // icon is still on the way.
    xpCopyEntranceCopyDescNode* held = nodeOf(screen, 1);
    ASSERT_NE(held, nullptr);
    // Without this reference the node could be gone with its screen, and the checks after the
    // close would read freed memory.
    held->retain();
    EXPECT_TRUE(qorNetResMgr::sharedResMgr()->hasCallBack(held));
    manager()->popLayerAtOnce(xpCopyEntrance::kName, false);
    EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(held));
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    // Waits until the loader has nothing queued or running. Only then does an unbuilt node prove
    // that the icon's arrival was ignored, and not just that it was slow.
    EXPECT_TRUE(framesUntil([&] { return resources->getPendingCount() == 0 && resources->getActiveCount() == 0; },
                            20000));
    frames(10);
    EXPECT_FALSE(held->isBuilt());
    EXPECT_EQ(held->getCopyButton(), nullptr);
    held->release();
}

TEST_F(CopyEntranceTest, ElitePagesOfEightCardsLockedCardsAndTheDayCountKeptAcrossALayout) {
    renderFrames();
    // Opens the screen without a chapter, so that the day count can arrive while there is no label
    // to show it.
    manager()->pushLayerAtOnce(xpCopyEntrance::kName, 0, true);
    xpCopyEntrance* screen = entrance();
    ASSERT_NE(screen, nullptr);
    // A day count before any layout shows once the label is built.
    INSTANCE_SendInstanceDayCount early;
    early.setCurCount(4);
    early.setCanBuyCount(2);
    deliver(early);
    ChapterRecord chapter = eliteChapter(9);
    // Index 8 is the ninth card, so the locked one stands alone on the second page.
    chapter.copies[8].open = false;
    chapter.copies[8].openCondition = u8"通关第八关后开启";
    INSTANCE_SendChapterCopies reply;
    fillReply(reply, chapter);
    // The layout is called on the screen itself, so the screen that received the day count is the
    // one that lays out the chapter.
    screen->gINSTANCE_SendChapterCopies(&reply);
    ASSERT_NE(screen->getRemainLabel(), nullptr);
    EXPECT_EQ(std::string(screen->getRemainLabel()->getString()), "4");
    ASSERT_TRUE(untilBuilt(screen));
    EXPECT_EQ(screen->getChapterBackground(), nullptr);
    qorUiScrollLayer* scroll = screen->getPageScroll();
    ASSERT_NE(scroll, nullptr);
    std::vector<engine::Node*> pages;
    for (engine::Node* child : scroll->getChildren()) {
        // The scroll layer's mover is a child as well and must not be counted as a page.
        if (child != scroll->getMover()) pages.push_back(child);
    }
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->getTag(), 1);
    EXPECT_EQ(pages[1]->getPosition().x - pages[0]->getPosition().x, 880);
    EXPECT_EQ(nodesOf(pages[0]).size(), 8u);
    const std::vector<xpCopyEntranceCopyDescNode*> second = nodesOf(pages[1]);
    ASSERT_EQ(second.size(), 1u);
    // Card 8 starts page 1, so it takes the first place of the grid again: positions are relative
    // to the page.
    EXPECT_EQ(second[0]->getPosition(), engine::Point(50, 230));
    EXPECT_EQ(second[0]->getContentSize(), engine::Size(164, 184));
    const std::vector<xpCopyEntranceCopyDescNode*> first = nodesOf(pages[0]);
    // Cards stand four to a row. Card 3 is at 50 + 3 * 214 = 692, and card 4 begins the second
    // row, 190 points lower. With cards of 164 by 184 this leaves gaps of 50 and 6 points.
    EXPECT_EQ(first[3]->getPosition(), engine::Point(692, 230));
    EXPECT_EQ(first[4]->getPosition(), engine::Point(50, 40));
    // An elite card: name and recommended power, no stars; the locked one dimmed.
    EXPECT_TRUE(shows(first[0], u8"精英1"));
    EXPECT_TRUE(shows(first[0], u8"推荐战力:1000"));
    EXPECT_EQ(first[0]->getStarRow(), nullptr);
    EXPECT_EQ(first[0]->getCopyButton()->getOpacity(), 255);
    EXPECT_EQ(second[0]->getCopyButton()->getOpacity(), xpCopyEntranceCopyDescNode::kLockedOpacity);
    EXPECT_EQ(second[0]->getNameLabel()->getColor(), engine::Color3(196, 124, 16));
    EXPECT_TRUE(shows(screen, u8"剩余挑战次数"));
    EXPECT_TRUE(shows(screen, u8"单次体力: 10"));
    // The stamina text follows the role every frame.
    TOVRA::Role::shareRole()->m_nFatigue = 35;
    TOVRA::Role::shareRole()->m_nMaxFatigue = 100;
    // One frame is enough, since the text is renewed in each of them and not by a message.
    frames(1);
    EXPECT_EQ(std::string(screen->getStaminaLabel()->getString()), u8"当前体力:35/100");
    frames(40);
    snapshot("copy_entrance_elite");

    // A locked card tells how to open it and opens no dialog.
    tapNode(second[0]->getCopyButton());
    EXPECT_EQ(selectOf(screen), nullptr);
    EXPECT_TRUE(xpDialogBox::sharDialogBox()->isShowing());
    EXPECT_TRUE(shows(xpDialogBox::sharDialogBox(), u8"通关第八关后开启"));

    // A later day count, then a new layout on the same screen: the new label shows it.
    INSTANCE_SendInstanceDayCount later;
    // The number differs from the first count, so the label cannot pass by still showing the old
    // one.
    later.setCurCount(3);
    deliver(later);
    EXPECT_EQ(std::string(screen->getRemainLabel()->getString()), "3");
    // The chapter reply holds no day count. The rebuilt label can show 3 only because the screen
    // keeps the last count apart from its label.
    screen->gINSTANCE_SendChapterCopies(&reply);
    EXPECT_EQ(std::string(screen->getRemainLabel()->getString()), "3");
    // Nine and not eighteen: the cards of the earlier layout have to be removed before the new
    // ones are added.
    EXPECT_EQ(nodesOf(screen).size(), 9u);
    EXPECT_EQ(screen->getVirtualMenu()->getItemArray()->count(), 0u) << "the new cards wait for their icons";
    // The tip opened by the locked card belongs to the old layout and is taken down with it.
    EXPECT_EQ(xpDialogBox::sharDialogBox()->getParent(), nullptr);
    // The page dots follow the page the scroll settles on.
    screen->onChangePage(1);
    frames(20);
    engine::Node* dots = screen->getElitePanel()->getChildByTag(xpCopyEntrance::kPageDotsTag);
    ASSERT_NE(dots, nullptr);
    engine::Node* dot = dots->getChildByTag(1);
    // The highlight is placed by its centre and the dot by its lower left corner, hence the half
    // size added to the dot's position.
    EXPECT_EQ(dots->getChildByTag(xpCopyEntrance::kDotHighlightTag)->getPosition(),
              dot->getPosition() + engine::Point(dot->getContentSize().width / 2, dot->getContentSize().height / 2));
}

TEST_F(CopyEntranceTest, BuyOpensTheDialogWithTheStoredLimitAndItsCountGoesOutIn108_15) {
    TOVRA::Role::shareRole()->m_nDiamond = 1000;
    xpCopyEntrance* screen = openWith(eliteChapter(1));
    ASSERT_NE(screen, nullptr);
    // A negative count from the server is treated as no tries left: -3 gives a limit of 0, while 2
    // stays 2.
    const struct Case {
        int canBuy;
        int limit;
    } cases[] = {{-3, 0}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canBuy);
        INSTANCE_SendInstanceDayCount day;
        day.setCurCount(1);
        day.setCanBuyCount(static_cast<short>(c.canBuy));
        deliver(day);
        screen->getBuyButton()->activate();
        xpCopyEntranceEliteBuy* dialog = childOf<xpCopyEntranceEliteBuy>(screen);
        ASSERT_NE(dialog, nullptr);
        // The dialog opens with the whole limit already chosen, so its count equals the limit
        // before anything is changed.
        EXPECT_EQ(dialog->getCount(), c.limit);
        EXPECT_EQ(dialog->getPrice(), xpCopyEntrance::kTryPrice);
        if (c.limit == 0) {
            EXPECT_FALSE(dialog->getBuyButton()->isEnabled());
            // The dialog has to be closed before the next case, because the search returns the
            // first one it finds among the screen's children.
            dialog->onClose(nullptr);
            continue;
        }
        dialog->setChosenCount(2);
        dialog->getBuyButton()->activate();
        const std::optional<peer::GameTestMessage> bought = sent(108, 15);
        ASSERT_TRUE(bought.has_value());
        EXPECT_EQ(bought->as<INSTANCE_BuyInstanceNum>()->getBuyNum(), 2);
        // The request is a watched one: the client is now waiting for the server's answer.
        EXPECT_GT(waiting(), 0u);
    }
    // Both ways out remove the dialog: closing it in the first case and buying in the second.
    EXPECT_EQ(childOf<xpCopyEntranceEliteBuy>(screen), nullptr);
}

TEST_F(CopyEntranceTest, EnterSendsAWatched108_6AndLeavingGoesBackToTheCityMap) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(5);
    // The role's pixels differ from the stored point set below, so the position after leaving
    // shows which of the two was used.
    role->setPixelPosition(640, 400);
    // The position report of the city map stores the role's point.
    xpCopyEntranceShareData* shared = xpCopyEntranceShareData::sharedxpCopyEntranceShareData();
    shared->setRolePoint(engine::Point(612.7f, 388.2f));
    xpCopyEntrance* screen = openWith(forestChapter());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(untilBuilt(screen));
    tapNode(nodeOf(screen, 2)->getCopyButton());
    xpCopyEntranceSelect* dialog = selectOf(screen);
    ASSERT_NE(dialog, nullptr);
    dialog->getEnterButton()->activate();
    const std::optional<peer::GameTestMessage> enter = sent(108, 6);
    ASSERT_TRUE(enter.has_value());
    // The request names the copy by the mixed id of chapter 3 and copy 2, not by the copy id
    // alone.
    EXPECT_EQ(enter->as<INSTANCE_GoInSelectInstance>()->getCopyId(), xpCopyEntrance::mixChapterCopyId(3, 2));
    EXPECT_GT(waiting(), 0u);
    // Position reports are switched off on entering, so the stored point of the city map is not
    // replaced by one from inside the instance.
    EXPECT_FALSE(TOVRA::qorRolePosOpr::getIsSendPosChanged());
    EXPECT_TRUE(shared->hasCityMap());
    EXPECT_EQ(shared->getCityMapId(), 5);
    EXPECT_EQ(selectOf(screen), dialog) << "the dialog stays until the server moves the role";

    // In the instance: the role stands on the copy's map.
    role->setMapId(601);
    role->setPixelPosition(100, 100);
    // Leaving is a static call that works from the shared data and needs no particular screen.
    xpCopyEntrance::rINSTANCE_OverCurInstance();
    EXPECT_TRUE(sent(108, 7).has_value());
    EXPECT_EQ(role->getMapId(), 5);
    // The stored point (612.7, 388.2) is cut to whole pixels, not rounded: rounding would give
    // 613.
    EXPECT_EQ(role->getPixelX(), 612);
    EXPECT_EQ(role->getPixelY(), 388);
    EXPECT_TRUE(qorSharedData::sharedData()->getIsNeedReflashNpc());
    engine::Array* queued = manager()->getOperatorArr();
    // Must hold before the last record is read. The push of the map scene is still queued here and
    // is carried out by the two frames that follow.
    ASSERT_GT(queued->count(), 0u);
    auto* push = static_cast<qorLayerOperatorRecord*>(queued->lastObject());
    EXPECT_EQ(push->getLayerName(), "SceneLoader");
    EXPECT_EQ(push->getOperatorType(), qorLayerOperatorRecord::kPush);
    // The map scene opens and closes the entrance.
    frames(2);
    EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
    EXPECT_EQ(entrance(), nullptr);
}

TEST_F(CopyEntranceTest, LeavingWithoutAnEarlierEnterKeepsTheRolesMapAndPoint) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(601);
    role->setPixelPosition(100, 120);
    // A stored point alone must not move the role. No city map has been remembered by an enter, so
    // the role stays on map 601 at (100, 120).
    xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->setRolePoint(engine::Point(640, 400));
    xpCopyEntrance::rINSTANCE_OverCurInstance();
    EXPECT_TRUE(sent(108, 7).has_value());
    EXPECT_EQ(role->getMapId(), 601);
    EXPECT_EQ(role->getPixelX(), 100);
    EXPECT_EQ(role->getPixelY(), 120);
    EXPECT_TRUE(qorSharedData::sharedData()->getIsNeedReflashNpc());
    frames(2);
    EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
}

TEST_F(CopyEntranceTest, TheSelectDialogShowsTheDropsAndSweepsOnlyAClearedCopy) {
    renderFrames();
    ChapterRecord chapter = forestChapter();
    // Index 1 is the cleared copy with id 2. Its two drops share an icon but not an item id, so
    // the request for a tip shows which cell was tapped.
    chapter.copies[1].drops = {{9101, kDropIcon}, {9102, kDropIcon}};
    xpCopyEntrance* screen = openWith(chapter);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(untilBuilt(screen));
    // An uncleared copy: sweep disabled, enter not.
    tapNode(nodeOf(screen, 4)->getCopyButton());
    xpCopyEntranceSelect* uncleared = selectOf(screen);
    ASSERT_NE(uncleared, nullptr);
    EXPECT_TRUE(nodeOf(screen, 4)->isSelected());
    // The node's own flag and the static selection are kept together and have to change in the
    // same tap.
    EXPECT_EQ(xpCopyEntrance::getCurSelectCopyDescNode(), nodeOf(screen, 4));
    EXPECT_FALSE(uncleared->getHangButton()->isEnabled());
    EXPECT_TRUE(uncleared->getEnterButton()->isEnabled());
    // A tap outside the frame closes it and asks for no tip.
    tap(20, 20);
    frames(1);
    EXPECT_EQ(selectOf(screen), nullptr);
    // The tap that closes the dialog must not reach a drop cell, where it would send the request
    // for an item's description.
    EXPECT_TRUE(nothingSent(21, 53));

    // A cleared copy with its drops: the other node is unselected, its drop asks for the tip.
    tapNode(nodeOf(screen, 2)->getCopyButton());
    // Only one node is selected at a time, so choosing copy 2 has to clear the flag on copy 4.
    EXPECT_FALSE(nodeOf(screen, 4)->isSelected());
    EXPECT_TRUE(nodeOf(screen, 2)->isSelected());
    xpCopyEntranceSelect* dialog = selectOf(screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getHangButton()->isEnabled());
    EXPECT_TRUE(shows(dialog, u8"狼穴"));
    const std::vector<xpBeiBaoGeDes*> cells = dialog->getDropCells();
    ASSERT_EQ(cells.size(), 2u);
    // Neighbouring cells are one cell width plus the gap apart, measured between their positions.
    EXPECT_EQ(cells[1]->getPosition().x - cells[0]->getPosition().x,
              cells[0]->getContentSize().width + xpCopyEntranceSelect::kDropGap);
    // The second cell's picture has to be loaded before the snapshot and the tap on that cell.
    ASSERT_TRUE(framesUntil([&] { return cells[1]->getItemSprite() != nullptr; }, 20000));
    frames(30);
    snapshot("copy_entrance_select");
    tapNode(cells[1]);
    const std::optional<peer::GameTestMessage> tip = sent(21, 53);
    ASSERT_TRUE(tip.has_value());
    // Item 9102 belongs to the second cell. The dialog stays open after this tap, unlike after the
    // one outside its frame.
    EXPECT_EQ(tip->as<PLAYER_GetItemDesc>()->getItemId(), 9102);
    EXPECT_EQ(selectOf(screen), dialog);
}

}  // namespace
}  // namespace copytest
