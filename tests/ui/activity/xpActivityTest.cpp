// The activity screen against the loopback game server: what it asks for on
// entering and holds of the busy count, the list's rows and marks with the
// status pushes, taps and drags through the surface, the notice page and its
// links, the task page with its reward cells and claim buttons, the gift-code
// page, and the messages it leaves to the next handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DAILYTASK.h"
#include "EXCHANGECODE.h"
#include "PLAYER.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "engine/ui/EditBox.h"
#include "qor/base/CQNotifyMsg.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/xpActivity.h"
#include "ui/activity/xpActivityContent.h"
#include "ui/activity/xpActivityEnterCode.h"
#include "ui/activity/xpActivityList.h"
#include "ui/activity/xpActivityListDesc.h"
#include "ui/activity/xpActivityTaskDesc.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace {

// Thin wrappers over records::arrayOf, so that tests can write braced lists where the generated
// messages take a DynArray. An empty list gives an empty array, which several cases below depend
// on.
DynArray<int> ints(const std::vector<int>& values) {
    return records::arrayOf(values);
}

DynArray<std::string> texts(const std::vector<std::string>& values) {
    return records::arrayOf(values);
}

// Each of the n bytes is zero, so no test here sets the optional flag on an item. A length of 0 is
// valid and serves the case without items.
DynArray<unsigned char> flags(size_t n) {
    return records::arrayOf(std::vector<unsigned char>(n, 0));
}

// The three vectors run side by side and the entry count comes from ids alone, so isNew and
// taskNum must be as long as ids. Names are built from the id: 11 becomes 活动11, which is the text
// the title check later compares with.
void fillList(DAILYTASK_SendDailyTaskList& list, const std::vector<int>& ids, const std::vector<int>& isNew,
              const std::vector<int>& taskNum) {
    std::vector<std::string> names;
    for (int id : ids) names.push_back("活动" + std::to_string(id));
    list.setEntryCount(static_cast<int>(ids.size()));
    list.setEntryId(ints(ids));
    list.setEntryName(texts(names));
    list.setIsNew(ints(isNew));
    list.setTaskNum(ints(taskNum));
}

// Link texts and addresses are set separately and may differ in length. The address test uses that
// to give a text with no address behind it.
void fillNotice(DAILYTASK_SendPublicNoticeUrl& notice, const std::vector<std::string>& links,
                const std::vector<std::string>& urls) {
    notice.setPublicNoticeUrl("");
    notice.setContent("今日公告：<cff0000>维护</c>已结束");
    notice.setText(texts(links));
    notice.setUrl(texts(urls));
}

// An entry with a task per status, one reward item each, and today's index.
void fillInfo(DAILYTASK_SendDailyTaskInfo& info, int entryId, const std::vector<int>& taskIds,
              const std::vector<int>& statuses, int today) {
    // The size comes from taskIds alone, so statuses must have the same length. The item arrays
    // get n elements too, one per task.
    const size_t n = taskIds.size();
    info.setEntryId(entryId);
    info.setTaskTime("2026-12-31");
    info.setRewardTime("2027-01-07");
    info.setTaskDesc("每天登录即可领取奖励");
    info.setTaskCount(static_cast<int>(n));
    info.setPlayerTaskId(ints(taskIds));
    info.setTaskStatus(ints(statuses));
    std::vector<std::string> targets;
    std::vector<int> ids;
    for (size_t i = 0; i < n; ++i) {
        targets.push_back("第" + std::to_string(i + 1) + "天登录");
        // Item ids count up from 9301 in task order, so three tasks carry 9301, 9302 and 9303. A
        // claim's item id therefore tells which task record it came from.
        ids.push_back(9301 + static_cast<int>(i));
    }
    info.setTargetText(texts(targets));
    // A count of 1 for each task splits the flat item arrays evenly: task i owns element i. A test
    // that changes these counts must replace the item arrays as well.
    info.setItemCount(ints(std::vector<int>(n, 1)));
    info.setItemId(ints(ids));
    info.setItemName(texts(std::vector<std::string>(n, "金币")));
    // The icon ids are the item ids again, so the two icons the fixture serves, 9301 and 9302,
    // belong to the first two tasks.
    info.setItemIcon(ints(ids));
    info.setCount(ints(std::vector<int>(n, 5)));
    info.setOptional(flags(n));
    info.setPrompt(ints(std::vector<int>(n, 0)));
    const DynArray<std::string> empty = texts(std::vector<std::string>(n, ""));
    info.setContent(empty);
    info.setJumpName(empty);
    info.setJumpDesc(empty);
    info.setTaskScript(empty);
    info.setTipDesc("奖励请在活动结束前领取");
    // The index is zero-based: with today at 2, the third task is the day's target.
    info.setTenRewardDay(today);
}

// Shared setup and helpers for the tests below. Replies are scripted before the screen opens,
// because it sends its first request while entering; later messages are delivered by hand as
// pushes. The helpers return plain pointers and take no reference on the nodes.
class xpActivityTest : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        useScreen(xpActivity::kName, &qorCreateLayer<xpActivity>);
        // The notice queue, the audio log and the shell are shared objects that outlive a test.
        // Without these resets, counts of sounds, notices or opened addresses could include those
        // of an earlier test.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        engine::AudioEngine::getInstance()->clearCallLog();
        // The shell records the addresses it is asked to open.
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
        serveIcon(9301, "ui/role/icon_red_60x60.png");
        serveIcon(9302, "ui/role/icon_blue_60x60.png");
    }
    void TearDown() override {
        // The undoing runs in the reverse order of SetUp: this class's own state first, the base
        // fixture last.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        engine::JavaShell::getInstance().uninstall();
        ActivityFixture::TearDown();
    }

    void scriptList(const std::vector<int>& ids, const std::vector<int>& isNew, const std::vector<int>& taskNum) {
        DAILYTASK_SendDailyTaskList list;
        fillList(list, ids, isNew, taskNum);
        // The reply is tied to the request 13/4, so it goes out when the screen asks. It has to be
        // scripted before open() is called.
        m_tServer.script(13, 4, peer::GameTestReply::of(list));
    }
    void scriptNotice(const std::vector<std::string>& links, const std::vector<std::string>& urls) {
        DAILYTASK_SendPublicNoticeUrl notice;
        fillNotice(notice, links, urls);
        m_tServer.script(13, 10, peer::GameTestReply::of(notice));
    }
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one. Callers must therefore check the pointer themselves. The 13/4
    // request is taken here, so a test does not meet it again.
    xpActivity* open() {
        xpActivity* screen = openScreen<xpActivity>(xpActivity::kName);
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(sent(13, 4).has_value()) << "the list is asked for on entering";
        return screen;
    }
    // Opened, its list in; the notice row chosen a second later and its page in.
    xpActivity* openWithNotice() {
        xpActivity* screen = open();
        if (screen == nullptr) return nullptr;
        // The end of the enter hold is the sign that the delay is over and the notice has been
        // asked for, so 13/10 is looked for after it. Waiting for repliesIn then puts the notice
        // page in place before the test body goes on.
        EXPECT_TRUE(framesUntil([screen] { return !screen->holdsEnterBusy(); }));
        EXPECT_TRUE(sent(13, 10).has_value());
        EXPECT_TRUE(repliesIn());
        return screen;
    }
    // Index 0 is the notice row and the server's entries follow, so entry i of a list is at i + 1.
    // The vector is a snapshot: a new list replaces the rows, and a test that still needs the old
    // ones has to retain them first.
    static std::vector<xpActivityListDesc*> rows(xpActivity* screen) {
        std::vector<xpActivityListDesc*> out;
        for (engine::Object* row : *screen->getActivityList()->getRows())
            out.push_back(static_cast<xpActivityListDesc*>(row));
        return out;
    }
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        // The middle is worked out in the node's own coordinates and then converted, since press,
        // move and release are given world positions.
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    static std::vector<engine::MenuItemSprite*> buttons(xpActivity* screen) {
        std::vector<engine::MenuItemSprite*> out;
        for (engine::Object* button : *screen->getActivityContent()->getButtons())
            out.push_back(static_cast<engine::MenuItemSprite*>(button));
        return out;
    }
    static bool markShown(engine::Node* button, int tag) {
        engine::Node* mark = button->getChildByTag(tag);
        // A mark that was not built and one that is built but hidden both count as not shown, so
        // tests need not know which way the page uses.
        return mark != nullptr && mark->isVisible();
    }
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        // Reading empties the queue, so a second call returns just what has arrived since the
        // first. Tests also call this to throw away earlier notices before the step they check.
        while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly())
            out.push_back(msg->getMsg());
        return out;
    }
    // Delivers the change as a push, with no request before it. The tests use it to move both the
    // list's marks and the page's buttons.
    static void statusChanged(int entryId, int taskId, int status) {
        DAILYTASK_StatusChanged change;
        change.setEntryId(entryId);
        change.setTaskId(taskId);
        change.setStatus(status);
        deliver(change);
    }
    // A drag of dx points on the node, released where it ends.
    static void dragOn(engine::Node* node, float dx) {
        // The start point is read once, before the press, so the distance stays exact even if the
        // node scrolls along with the finger. With dx at 0 the release falls where the press was,
        // which makes a plain tap.
        const engine::Point at = centreOf(node);
        press(at.x, at.y);
        move(at.x + dx, at.y);
        release(at.x + dx, at.y);
    }
    // Effects played once of that sound (the audio wrapper may add a folder in front).
    static int effects(const std::string& sound) {
        int n = 0;
        for (const std::string& call : engine::AudioEngine::getInstance()->callLog()) {
            // rfind with position 0 tests the start of the call alone. The second search includes
            // the closing false, so a call such as playEffect(folder/yinxiao5.mp3, false) counts
            // while the same sound with true does not.
            if (call.rfind("playEffect(", 0) == 0 && call.find(sound + ", false)") != std::string::npos) ++n;
        }
        return n;
    }
};

TEST_F(xpActivityTest, TheEnterCountIsGivenBackOnceByTheFirstNoticePage) {
    scriptList({}, {}, {});
    scriptNotice({}, {});
    xpActivity* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(spinnerHolds(), 2) << "the list request's count and the screen's own";
    ASSERT_TRUE(framesUntil([screen] { return screen->getActivityList()->getRows()->count() == 1; }));
    EXPECT_EQ(rows(screen)[0]->getType(), xpActivityListDesc::kNotice) << "an empty list: the notice row alone";
    EXPECT_STREQ(rows(screen)[0]->getName().c_str(), "公告");
    // This check has to stand between the arrival of the rows and the wait below; after that wait
    // the request has gone out.
    EXPECT_TRUE(nothingSent(13, 10)) << "not before the second has passed";
    ASSERT_TRUE(framesUntil([screen] { return !screen->holdsEnterBusy(); }));
    EXPECT_TRUE(sent(13, 10).has_value());
    ASSERT_TRUE(repliesIn());
    EXPECT_EQ(spinnerHolds(), 0);
    EXPECT_STREQ(screen->getRightTitleLabel()->getString(), "公告");

    // A second notice visit gives back nothing of a pending request's count.
    rows(screen)[0]->onTagMenu(screen->getActivityList()->getVirtualMenu()->getMenuItemByTag(-8));
    xpActivity::rDAILYTASK_GetDailyTaskInfo(77);  // never answered
    EXPECT_TRUE(sent(13, 10).has_value());
    // No reply to 13/6 is scripted, so this request stays open and its count of 1 is the one that
    // must survive the second notice page.
    ASSERT_TRUE(sent(13, 6).has_value());
    ASSERT_TRUE(framesUntil([] { return spinnerHolds() == 1; }));
    // Ten further frames give a late second release time to show itself. If the notice page gave
    // back the enter count again, the 1 would drop to 0 here.
    frames(10);
    EXPECT_EQ(spinnerHolds(), 1) << "exactly the pending 13/6";
}

TEST_F(xpActivityTest, ClosingBeforeTheNoticeGivesTheEnterCountBack) {
    // No notice is scripted and the screen is closed while it still holds its own count, so the
    // release must come from the closing and not from the notice page.
    scriptList({5}, {0}, {0});
    xpActivity* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(framesUntil([screen] { return screen->getActivityList()->getRows()->count() == 2; }));
    // Of the two counts held on entering, the list request's goes with its answer. The 1 that is
    // left is the screen's own, the one the closing has to return.
    ASSERT_TRUE(framesUntil([] { return spinnerHolds() == 1; }));
    screen->onClose(nullptr);
    frames(30);
    EXPECT_FALSE(isOpen(xpActivity::kName));
    EXPECT_EQ(spinnerHolds(), 0);
}

TEST_F(xpActivityTest, RowMarksFollowChoosingAndTheStatusPushes) {
    scriptList({}, {}, {});
    scriptNotice({}, {});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    DAILYTASK_SendDailyTaskList list;
    // Entry 11 is new with nothing to collect, 12 has two rewards waiting and 13 has one. In shown
    // they stand at 1, 2 and 3, behind the notice row.
    fillList(list, {11, 12, 13}, {1, 0, 0}, {0, 2, 1});
    deliver(list);
    std::vector<xpActivityListDesc*> shown = rows(screen);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NE(shown[1]->getChildByTag(xpActivityListDesc::kNewTag), nullptr);
    EXPECT_EQ(shown[2]->getChildByTag(xpActivityListDesc::kNewTag), nullptr);
    EXPECT_EQ(shown[1]->getChildByTag(xpActivityListDesc::kReceiveTag), nullptr);
    EXPECT_NE(shown[2]->getChildByTag(xpActivityListDesc::kReceiveTag), nullptr);
    EXPECT_NE(shown[3]->getChildByTag(xpActivityListDesc::kReceiveTag), nullptr);
    // The rows from the top of the clip down.
    EXPECT_FLOAT_EQ(shown[0]->getPositionY() + shown[0]->getContentSize().height,
                    screen->getActivityList()->getScrollLayer()->getClipSize().height);
    // World y grows upward, so a row further down the list has the smaller y.
    EXPECT_GT(shown[0]->getPositionY(), shown[1]->getPositionY());

    // Choosing the new row drops its mark for good and names the title.
    shown[1]->onTagMenu(screen->getActivityList()->getVirtualMenu()->getMenuItemByTag(11));
    auto asked = sent(13, 6);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<DAILYTASK_GetDailyTaskInfo>()->getEntryId(), 11);
    EXPECT_EQ(shown[1]->getChildByTag(xpActivityListDesc::kNewTag), nullptr);
    EXPECT_STREQ(screen->getRightTitleLabel()->getString(), "活动11");

    // The cases share the rows and run in order, so each count builds on the one before. Row 13
    // starts at 1: status 3 takes it to 0, status 2 back to 1, and status 1 leaves it. Row 11 goes
    // 0, 1, 0, -1. The mark shows while the count is above 0. Reordering the cases changes the
    // expected counts.
    struct Case {
        int entryId, status, count;
        bool marked;
    };
    const Case cases[] = {
        {13, 3, 0, false},  // the mark goes at 0
        {13, 2, 1, true},   {13, 1, 1, true}, {11, 2, 1, true}, {11, 3, 0, false}, {11, 3, -1, false},
        {99, 2, -1, false},  // no row of that entry: nothing changes (row 11 stays)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entryId << "/" << c.status);
        statusChanged(c.entryId, 1, c.status);
        // Entry 99 has no row, so row 11 is read in its place. It must still hold the -1 from the
        // case before, which shows that the unknown entry touched nothing there.
        xpActivityListDesc* row = screen->getActivityList()->rowOfEntry(c.entryId == 99 ? 11 : c.entryId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getIsReceiveNum(), c.count);
        EXPECT_EQ(row->getChildByTag(xpActivityListDesc::kReceiveTag) != nullptr, c.marked);
    }

    // A second list replaces the rows: a tag finds a new row.
    for (xpActivityListDesc* old : shown) old->retain();
    DAILYTASK_SendDailyTaskList again;
    fillList(again, {12, 20}, {0, 0}, {0, 0});
    deliver(again);
    ASSERT_EQ(rows(screen).size(), 3u);
    // The extra references taken above keep the old rows alive after the list lets go of them, so
    // isRunning can still be asked. Each is released right after its check.
    for (xpActivityListDesc* old : shown) {
        EXPECT_FALSE(old->isRunning()) << "the old rows left with their scroll layer";
        old->release();
    }
    engine::MenuItem* found = screen->getActivityList()->getVirtualMenu()->getMenuItemByTag(12);
    ASSERT_NE(found, nullptr);
    // Entry 12 is in both lists, so finding an item by its tag proves little. Its parent shows
    // that the item belongs to the new row and not to the replaced one.
    EXPECT_EQ(found->getParent(), rows(screen)[1]);
    // One item per row: the notice, 12 and 20. Had the four old items stayed in the menu, the
    // count would be 7.
    EXPECT_EQ(screen->getActivityList()->getVirtualMenu()->getItemArray()->count(), 3);
}

TEST_F(xpActivityTest, ATouchMovedUpTo32PointsIsATap) {
    scriptList({11}, {0}, {0});
    scriptNotice({}, {});
    // The entry's page and the claim's answer come back, so that no busy spinner stays to take the touches.
    DAILYTASK_SendDailyTaskInfo info;
    // One task with status 2, which is claimable, and one item, 9301. That gives the page a single
    // claim button and a single reward item to touch.
    fillInfo(info, 11, {501}, {2}, 0);
    m_tServer.script(13, 6, peer::GameTestReply::of(info));
    DAILYTASK_CommitDailyTaskOk ok;
    ok.setMessage("ok");
    ok.setItemId(ints({}));
    ok.setCount(ints({}));
    m_tServer.script(13, 2, peer::GameTestReply::of(ok));
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(rows(screen).size(), 2u);
    xpActivityListDesc* row = rows(screen)[1];
    // The longer movement comes first. Its check finds no request at all, so the 13/6 seen after
    // the 32-point movement can come from that one alone.
    dragOn(row, 33);
    EXPECT_TRUE(nothingSent(13, 6)) << "33 points is a drag";
    dragOn(row, 32);
    auto asked = sent(13, 6);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<DAILYTASK_GetDailyTaskInfo>()->getEntryId(), 11);
    ASSERT_TRUE(repliesIn());
    ASSERT_EQ(screen->getActivityContent()->getShownEntryId(), 11);
    deliverDownloads();

    // A tap on the claim button sends the claim; a drag off it does not.
    dragOn(buttons(screen)[0], 0);
    EXPECT_TRUE(sent(13, 2).has_value());
    // The claim's answer must be in before the next touch, or its spinner would take the touch
    // meant for the reward cell.
    ASSERT_TRUE(repliesIn());
    // A reward cell of the page asks for its tip on a tap, not on a drag.
    engine::Node* cell = nullptr;
    for (engine::Object* item : *screen->getActivityContent()->getCellMenu()->getItemArray()) {
        // Items that are not nodes on the running scene are passed over, and the last match is
        // kept. The assertion after the loop catches a page with no such cell.
        if (auto* node = dynamic_cast<engine::Node*>(item); node != nullptr && node->isRunning()) cell = node;
    }
    ASSERT_NE(cell, nullptr);
    dragOn(cell, 33);
    EXPECT_TRUE(nothingSent(21, 53));
    dragOn(cell, 32);
    auto tip = sent(21, 53);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->as<PLAYER_GetItemDesc>()->getItemId(), 9301);
}

TEST_F(xpActivityTest, OnlyWebAddressesOfTheNoticeAreOpened) {
    scriptList({}, {}, {});
    scriptNotice({"官网", "脚本", "文件", "无地址"},
                 {"https://example.test/news", "javascript:alert(1)", "file:///etc/passwd"});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    xpActivityContent* content = screen->getActivityContent();
    EXPECT_TRUE(showsText(content->getScrollLayer(), "无地址")) << "every text shows";
    // Four texts but three addresses: the fourth link, index 3, lies past the end of this array.
    ASSERT_EQ(content->getNoticeUrls().length(), 3);
    struct Case {
        int link;
        bool opened;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The shell's list grows over the whole test, so each case compares with the length just
        // before its own click. A refused link must leave that length as it was.
        const size_t before = engine::JavaShell::getInstance().openedUrls().size();
        // A bare node is enough as the sender, because the handler finds the link through the tag.
        // This also reaches index 3, which has no address.
        engine::Node node;
        node.setTag(c.link);
        content->onClickPublicNoticeUrl(&node);
        const std::vector<std::string> opened = engine::JavaShell::getInstance().openedUrls();
        ASSERT_EQ(opened.size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(opened.back(), "https://example.test/news");
        }
    }
    shoot("activity-notice");
}

// Relative luminance of a colour, for the contrast of two colours as (lighter + 0.05) /
// (darker + 0.05).
double luminance(const engine::Color4& c) {
    // Turns an 8-bit sRGB channel into linear light, with a straight piece near black and a power
    // curve above it. The three weights add up to 1, so black gives 0 and white gives 1, and their
    // contrast is 1.05 / 0.05 = 21.
    auto channel = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The notice's text and its links' texts are the server's: each is cut before
// the page lays it out, so a hostile one builds a bounded page.
TEST_F(xpActivityTest, HostileNoticeTextsAreCutBeforeLayout) {
    scriptList({}, {}, {});
    scriptNotice({"官网"}, {"https://example.test/news"});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    xpActivityContent* content = screen->getActivityContent();
    // Nodes and label area of a usual notice are the baseline. The limits below apply to the
    // growth over it, so they do not depend on what the page itself needs.
    const int usualNodes = scenesupport::countNodes(content->getScrollLayer());
    const double usualArea = scenesupport::labelArea(content->getScrollLayer());
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // Each text is tried in both places the server can fill. While one holds it, the other
        // keeps its usual short text, so a failure points to one of them.
        for (bool link : {true, false}) {
            SCOPED_TRACE(std::string(hostile.name) + (link ? " in a link" : " in the notice"));
            DAILYTASK_SendPublicNoticeUrl notice;
            fillNotice(notice, {link ? hostile.text : std::string("官网")}, {"https://example.test/news"});
            if (!link) notice.setContent(hostile.text);
            // The same page takes one notice after another and each is measured against the same
            // baseline. Nodes left over from earlier notices would add up and break the limits.
            content->gDAILYTASK_SendPublicNoticeUrl(&notice);
            // The notice scrolls, so it takes the long bounds.
            EXPECT_LT(scenesupport::countNodes(content->getScrollLayer()) - usualNodes, link ? 120 : 300);
            EXPECT_LT(scenesupport::labelArea(content->getScrollLayer()) - usualArea, link ? 300000 : 1000000);
        }
    }
}

TEST_F(xpActivityTest, TheNoticeLinkStandsOutFromThePage) {
    scriptList({}, {}, {});
    scriptNotice({"查看活动详情"}, {"https://example.test/news"});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::TtfLabel*> links =
        labelsOf(screen->getActivityContent()->getScrollLayer(), "查看活动详情");
    ASSERT_EQ(links.size(), 1u);
    shoot("activity-notice-link");
    const engine::Frame& frame = engine::Renderer::instance().frame();
    const engine::Size size = links[0]->getContentSize();
    const engine::Point low = links[0]->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high = links[0]->convertToWorldSpace(engine::Point(size.width, size.height));
    // Pixels per point, taking the screen as 960 points wide. In a frame 1920 pixels wide the
    // scale is 2, so a label that starts at x 100 is read from pixel 200.
    const double scale = frame.getWidth() / 960.0;
    const int left = int(low.x * scale), right = int(high.x * scale);
    const int bottom = int(low.y * scale), top = int(high.y * scale);
    // An empty box would skip the pixel loops and leave best at 1.0, which would look like poor
    // contrast. These two checks report the real cause.
    ASSERT_LT(left, right);
    ASSERT_LT(bottom, top);
    // The page beside the link, and the letters' pixel that differs most from it.
    const double page = luminance(frame.readPixel(left - 4, (bottom + top) / 2));
    // 1.0 is the contrast of a colour with itself, the lowest value the ratio can take.
    double best = 1.0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const double ink = luminance(frame.readPixel(x, y));
            // Max and min put the lighter colour on top, so light letters on a dark page and dark
            // letters on a light one are measured alike. On a black page, luminance 0, the letters
            // need at least 0.175, since 0.225 / 0.05 = 4.5.
            best = std::max(best, (std::max(ink, page) + 0.05) / (std::min(ink, page) + 0.05));
        }
    }
    EXPECT_GE(best, 4.5) << "the link's letters against the page around them";
}

TEST_F(xpActivityTest, ThePagesTitleBarStandsUnderTheBanner) {
    scriptList({}, {}, {});
    scriptNotice({}, {});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    const engine::Texture* bannerTexture = engine::Textures::getInstance().textureForKey(xpActivity::kBannerImage);
    engine::Node* banner = nullptr;
    for (engine::Node* child : screen->getPanel()->getChildren().front()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The banner is recognised by its texture. The null check matters: if the image were not
        // loaded, a sprite without a texture would compare equal and be taken for the banner.
        if (sprite != nullptr && bannerTexture != nullptr && sprite->getTexture() == bannerTexture) banner = sprite;
    }
    ASSERT_NE(banner, nullptr);
    engine::Node* bar = screen->getRightTitleLabel()->getParent();
    // Both edges are converted to world coordinates because the banner and the bar have different
    // parents, so their own y values cannot be compared.
    const auto lowY = [](engine::Node* node) { return node->convertToWorldSpace(engine::Point(0, 0)).y; };
    const auto highY = [](engine::Node* node) {
        return node->convertToWorldSpace(engine::Point(0, node->getContentSize().height)).y;
    };
    // The bar hangs from 150 under the frame's top, the banner from 25 under the backdrop's.
    EXPECT_GE(lowY(banner), highY(bar) - 0.5f) << "the bar runs across the banner's foot";
}

TEST_F(xpActivityTest, TasksTakeTheirSliceOfTheRewardItems) {
    scriptList({}, {}, {});
    scriptNotice({}, {});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    // The item counts are 2, 0 and 1 in each case, and a task's slice starts after the counts of
    // the tasks before it. With ids 1 to 4 the first task takes 1 and 2, the second none, the
    // third 3, and 4 is left over. With just 1 and 2 the third slice starts at the end and stays
    // empty, although its count says 1.
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<int> sizes;  // of each task's item arrays
    };
    const Case cases[] = {
        {"long arrays", {1, 2, 3, 4}, {2, 0, 1}},
        {"short arrays", {1, 2}, {2, 0, 0}},
        {"no items", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DAILYTASK_SendDailyTaskInfo info;
        fillInfo(info, 11, {1, 2, 3}, {1, 1, 1}, 0);
        info.setItemCount(ints({2, 0, 1}));
        const size_t n = c.ids.size();
        info.setItemId(ints(c.ids));
        info.setItemName(texts(std::vector<std::string>(n, "x")));
        info.setItemIcon(ints(c.ids));
        info.setCount(ints(c.ids));
        info.setOptional(flags(n));
        deliver(info);
        engine::Array* records = screen->getActivityContent()->getTaskDescs();
        ASSERT_EQ(records->count(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* record = static_cast<xpActivityTaskDesc*>(records->objectAtIndex(i));
            // The three arrays of a record must be equally long, whatever length the message
            // announced for the task.
            EXPECT_EQ(record->getItemId().length(), c.sizes[i]) << i;
            EXPECT_EQ(record->getCount().length(), c.sizes[i]) << i;
            EXPECT_EQ(record->getItemCount().length(), c.sizes[i]) << i;
        }
        auto* last = static_cast<xpActivityTaskDesc*>(records->objectAtIndex(2));
        if (c.sizes[2] == 1) {
            EXPECT_EQ(last->getItemId()[0], 3) << "after the first task's two";
        }
    }
    // A task without items still claims, with empty item arrays.
    engine::Node second;
    // Tag 2 names the second task, whose item count is 0. The handler is called directly because a
    // task with status 1 on a day other than today has a disabled button.
    second.setTag(2);
    screen->getActivityContent()->onClickDownItem(&second);
    auto claim = sent(13, 2);
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->as<DAILYTASK_CommitDailyTask>()->getItemId().length(), 0);
    EXPECT_EQ(claim->as<DAILYTASK_CommitDailyTask>()->getCount().length(), 0);
}

TEST_F(xpActivityTest, ClaimButtonsAndMarksByStatusAndDay) {
    scriptList({}, {}, {});
    scriptNotice({}, {});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    // Status 1 can be pressed on today's task alone: an earlier day is marked missed, a later one
    // has no mark. Status 2 is enabled away from today as well, and 3 is disabled with the
    // collected mark. Status 0 is enabled for today and disabled for the earlier day, with the
    // claim picture and no mark in both.
    struct Case {
        int status, index;
        bool today;  // "今日目标"
        bool enabled;
        int mark;  // 0: none
    };
    // Today's index is 2.
    const Case cases[] = {
        {1, 2, true, true, 0},   {1, 1, false, false, xpActivityContent::kMissedTag}, {1, 3, false, false, 0},
        {2, 0, false, true, 0},  {3, 4, false, false, xpActivityContent::kCollectedTag},
        {0, 2, false, true, 0},  {0, 1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " at " << c.index);
        // Every task but the tested one stays at status 1. The case with 3 at index 4 sends 1, 1,
        // 1, 1, 3.
        std::vector<int> statuses(5, 1);
        statuses[c.index] = c.status;
        DAILYTASK_SendDailyTaskInfo info;
        fillInfo(info, 11, {1, 2, 3, 4, 5}, statuses, 2);
        deliver(info);
        // The buttons are read again after each delivery, as every case brings a new task page.
        engine::MenuItemSprite* button = buttons(screen)[c.index];
        EXPECT_TRUE(shows(button->getNormalImage(),
                          c.today ? xpActivityContent::kTodayImage : xpActivityContent::kClaimImage));
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(markShown(button, xpActivityContent::kMissedTag), c.mark == xpActivityContent::kMissedTag);
        EXPECT_EQ(markShown(button, xpActivityContent::kCollectedTag), c.mark == xpActivityContent::kCollectedTag);
        // The task ids here are 1 to 5 in order, so the tag expected at index 4 is 5, the same
        // number as that task's id.
        EXPECT_EQ(button->getTag(), c.index + 1);
    }
}

TEST_F(xpActivityTest, ClaimsFollowTheServersPushes) {
    scriptList({}, {}, {});
    scriptNotice({}, {});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    DAILYTASK_SendDailyTaskInfo info;
    // Tasks 7 and 7 share an id; task 9 is today's target, not reached.
    fillInfo(info, 11, {7, 7, 9}, {2, 2, 1}, 2);
    deliver(info);
    deliverDownloads();
    shoot("activity-tasks");
    std::vector<engine::MenuItemSprite*> shown = buttons(screen);
    ASSERT_EQ(shown.size(), 3u);

    // One tap claims both records of the id, each with the sound.
    shown[0]->activate();
    // Each sent() takes the next 13/2, so the loop also checks the order: the first record's item,
    // then the second's. Both carry task id 7, and the item tells them apart.
    for (int item : {9301, 9302}) {
        auto claim = sent(13, 2);
        ASSERT_TRUE(claim.has_value());
        const auto* commit = claim->as<DAILYTASK_CommitDailyTask>();
        EXPECT_EQ(commit->getEntryId(), 11);
        EXPECT_EQ(commit->getTaskId(), 7);
        ASSERT_EQ(commit->getItemId().length(), 1);
        EXPECT_EQ(commit->getItemId()[0], item);
        EXPECT_EQ(commit->getCount()[0], 5);
    }
    EXPECT_EQ(effects("yinxiao5.mp3"), 2);

    // Collected, then claimable again: the mark goes, the button comes back.
    statusChanged(11, 7, 3);
    // These pushes change the button in place, so the pointer in shown stays the one on the page.
    // The change of today's button further down works differently.
    EXPECT_FALSE(shown[0]->isEnabled());
    EXPECT_TRUE(markShown(shown[0], xpActivityContent::kCollectedTag));
    statusChanged(11, 7, 2);
    EXPECT_TRUE(shown[0]->isEnabled());
    EXPECT_FALSE(markShown(shown[0], xpActivityContent::kCollectedTag));
    // A push of another entry changes no button.
    statusChanged(12, 7, 3);
    EXPECT_TRUE(shown[0]->isEnabled());

    // Today's target: a notice and nothing sent, until it is reached.
    notices();
    // The queue was emptied just before, so the comparison sees the notices of this tap alone. The
    // button is enabled with status 1, and it is the handler that turns the claim away.
    shown[2]->activate();
    EXPECT_EQ(notices(), std::vector<std::string>{"还未到达目标!"});
    EXPECT_TRUE(nothingSent(13, 2));
    statusChanged(11, 9, 2);
    // Reaching the target swaps today's picture for the claim picture by putting a new button on
    // the page. It must be read again here; shown[2] still points to the old one.
    engine::MenuItemSprite* reached = buttons(screen)[2];
    EXPECT_TRUE(shows(reached->getNormalImage(), xpActivityContent::kClaimImage));
    EXPECT_TRUE(reached->isEnabled());
    EXPECT_EQ(shown[2]->getParent(), nullptr) << "the old button is off the page";
    reached->activate();
    auto claim = sent(13, 2);
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->as<DAILYTASK_CommitDailyTask>()->getTaskId(), 9);

    // The claim's answer shows only its text.
    DAILYTASK_CommitDailyTaskOk ok;
    ok.setEntryId(11);
    ok.setTaskId(7);
    ok.setMessage("领取成功");
    deliver(ok);
    EXPECT_EQ(notices(), std::vector<std::string>{"领取成功"});
    // The answer itself leaves the buttons alone. It is the status push that disables a claimed
    // task.
    EXPECT_TRUE(reached->isEnabled());
    // An empty message queues no notice, not even a blank one.
    ok.setMessage("");
    deliver(ok);
    EXPECT_TRUE(notices().empty());
}

TEST_F(xpActivityTest, TheGiftCodePage) {
    scriptList({}, {}, {});
    scriptNotice({}, {});
    xpActivity* screen = openWithNotice();
    ASSERT_NE(screen, nullptr);
    // The page is opened by a direct call, without a list row or a request to the server.
    screen->updateCodeContent();
    xpActivityContent* content = screen->getActivityContent();
    std::vector<xpActivityEnterCode*> found = childrenOf<xpActivityEnterCode>(content->getScrollLayer());
    ASSERT_EQ(found.size(), 1u);
    xpActivityEnterCode* input = found[0];
    for (const char* text : {"活动时间", "永久有效", "活动奖励", "领取条件", "操作"})
        EXPECT_TRUE(showsText(content->getScrollLayer(), text)) << text;
    EXPECT_FALSE(input->getOkButton()->isEnabled()) << "disabled until a code is typed";
    frames(1);
    shoot("activity-gift-code");

    // The button is enabled for 10 to 16 bytes, and the cases stand on both sides of each limit: 9
    // and 10, 16 and 17. Length is counted in UTF-8 bytes: the four Chinese characters take 3
    // each, which makes 12. Counted as characters they would be 4 and too short.
    struct Case {
        std::string text;
        bool enabled;
    };
    const Case cases[] = {
        {"ABCDEFGHI", false}, {"ABCDEFGHIJ", true}, {"ABCDEFGHIJKLMNOP", true}, {"ABCDEFGHIJKLMNOPQ", false},
        {"礼包码四", true},  // 12 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each call replaces what was typed before. If it added to it, the second case would hold
        // 19 bytes and its button would be disabled.
        input->getEditBox()->typeText(c.text.c_str());
        EXPECT_EQ(input->getOkButton()->isEnabled(), c.enabled);
    }
    // The box takes up to 30 characters, more than the 16 bytes the button accepts, so a text that
    // is too long can stand in the box with the button disabled.
    input->getEditBox()->typeText(std::string(31, 'A').c_str());
    EXPECT_EQ(std::string(input->getEditBox()->getText()), std::string(30, 'A')) << "no more than 30 characters";

    // The blanks at both ends count towards the length, 12 bytes in all, and must reach the server
    // as typed. Trimming would change the message compared below.
    input->getEditBox()->typeText(" Code-12345 ");
    const int holds = spinnerHolds();
    input->onEnterCodeOk(nullptr);
    // The second call follows at once, before any answer, and still sends its own message. Nothing
    // locks the input between the two.
    input->onEnterCodeOk(nullptr);
    for (int i = 0; i < 2; ++i) {
        auto code = sent(14, 1);
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(code->as<EXCHANGECODE_SendExchangeCode>()->getMessage(), " Code-12345 ");
    }
    EXPECT_EQ(spinnerHolds(), holds) << "no reply is waited for";

    EXCHANGECODE_SendExchangeCodeOk answer;
    answer.setCode("兑换成功");
    deliver(answer);
    // The answer's code field holds the text to show. The empty one adds nothing, so the list
    // below has a single notice and not two.
    answer.setCode("");
    deliver(answer);
    EXPECT_EQ(notices(), std::vector<std::string>{"兑换成功"});
}

TEST_F(xpActivityTest, TheScreenTakesOnlyItsOwnMessages) {
    scriptList({}, {}, {});
    xpActivity* screen = open();
    ASSERT_NE(screen, nullptr);
    // The two listeners count what the screen passes on for message classes 13 and 14. A count of
    // 0 means the screen kept the message, 1 that it let it through.
    klibtest::PassedOn* daily = klibtest::PassedOn::attach(13);
    klibtest::PassedOn* code = klibtest::PassedOn::attach(14);
    DAILYTASK_GetDailyTaskStatusOk status;
    deliver(status);
    DAILYTASK_StatusChanged change;
    deliver(change);
    // This is the client's own request, 14/1, coming in as if from the server. The screen sends it
    // but does not handle it, so it must pass on, while the answer to it is kept.
    EXCHANGECODE_SendExchangeCode echo;
    deliver(echo);
    EXCHANGECODE_SendExchangeCodeOk answer;
    deliver(answer);
    EXPECT_EQ(daily->count(13, 9), 1);
    EXPECT_EQ(daily->count(13, 1), 0);
    EXPECT_EQ(code->count(14, 1), 1);
    EXPECT_EQ(code->count(14, 2), 0);
    // Both listeners are taken off before the test ends, so they do not go on receiving messages
    // in the tests that follow.
    daily->detach();
    code->detach();
}

}  // namespace
