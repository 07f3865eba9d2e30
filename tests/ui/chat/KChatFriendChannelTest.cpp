// The chat window's friend page: the friend order, a stranger described and
// listed as a chat partner and dropped on leaving, unread conversations and
// the chat entry's badge, the panel's buttons and their lock, the removal
// question and its answer, and a picture of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "PLAYER.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/FloatingTexts.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/RecordWriter.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/CQChatSend.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatLines.h"
#include "ui/chat/KChatFriendChannel.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/klib/KCocoUi.h"

namespace chattest {
namespace {

// Source and destination are both given, so one helper builds incoming lines (dest kOwnId) as well
// as the role's own lines (src kOwnId).
CQChatMsg* privateLine(int src, int dest, const std::string& name, const std::string& text) {
    CHANNEL_Chat record;
    record.setSrc(src);
    record.setSrcName(name);
    record.setDest(dest);
    record.setMsg(text);
    record.setTaskId(-1);
    record.setGameitemId(-1);
    record.setGameitemType(-1);
    return CQChatMsg::create(&record);
}

// Keeps the list's own order, so comparing the result checks the sorting as well as who is listed.
std::vector<int> ids(KChatPlayerList* list) {
    std::vector<int> out;
    for (const KChatData::PlayerInfo& info : list->getPlayers()) out.push_back(info.id);
    return out;
}

// The captions of the panel's buttons, in the menu's order (portrait first, without a caption).
std::vector<std::string> captions(KChatFriendChannel* page) {
    std::vector<std::string> out;
    engine::Node* panel = KCocoUi::findNodeByTagBreadthFirst(page, KChatFriendChannel::kCurFriendPanelTag);
    // A missing panel gives an empty list, so the caller's comparison fails with a message instead
    // of crashing.
    if (panel == nullptr) return out;
    for (engine::Node* child : panel->getChildren()) {
        auto* menu = dynamic_cast<engine::Menu*>(child);
        if (menu == nullptr) continue;
        for (engine::Node* item : menu->getChildren()) {
            auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
            // Items without a normal image are skipped and add no entry, so positions in the
            // result are not the menu's positions.
            if (button == nullptr || button->getNormalImage() == nullptr) continue;
            for (engine::Node* part : button->getNormalImage()->getChildren()) {
                // A caption sits two levels below the button's normal image, as a child of one of
                // its parts; labels at another depth are not found.
                for (engine::Node* inner : part->getChildren()) {
                    if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(inner))
                        out.push_back(label->getString());
                }
            }
        }
    }
    return out;
}

// The index counts every child of the menu, the portrait included: 0 is the portrait, 1 and 2 are
// the captioned buttons, so captions()[0] belongs to button 1. The panel must exist and the index
// must lie within the menu, since neither is checked here.
engine::MenuItemSprite* button(KChatFriendChannel* page, int index) {
    engine::Node* panel = KCocoUi::findNodeByTagBreadthFirst(page, KChatFriendChannel::kCurFriendPanelTag);
    for (engine::Node* child : panel->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
            return dynamic_cast<engine::MenuItemSprite*>(menu->getChildren()[size_t(index)]);
        }
    }
    return nullptr;
}

class KChatFriendChannelTest : public ChatFixture {
  protected:
    void SetUp() override {
        ChatFixture::SetUp();
        // A notice an earlier test left on screen would cover the page.
        noticetest::takeFloatingTexts(root());
    }
    void TearDown() override {
        // The manager is shared by the whole process: a question left queued here would be popped
        // by a later test that expects none, or a different one.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        ChatFixture::TearDown();
    }
    // The page is returned with the root as its holder. A test that uses it after
    // removeFromParent() must retain it first.
    KChatFriendChannel* openPage() {
        KChatFriendChannel* page = KChatFriendChannel::create();
        if (page != nullptr) root()->addChild(page);
        // Channel 1 is the friend tab; tests set 0 to put another tab in front while the page
        // stays on the stage.
        data()->setCurChannel(1);
        frames(2);
        return page;
    }
    // The entry is already in the role's friend list when its fields are set, and the role keeps
    // it. The relation is left as addFriend() gives it, which makes a friend; chat partners are
    // made with addFriend(id, name, 1) instead.
    static TOVRA::Friend* mate(int id, const std::string& name, int level, int state = 1, int status = 0) {
        TOVRA::Friend* entry = addFriend(id, name);
        entry->m_nLevel = level;
        entry->m_nState = state;
        entry->m_cStatus = static_cast<signed char>(status);
        return entry;
    }
    // The requests of that type the server got, once it got at least that many (a short
    // wait when none is expected).
    int sentCount(int mainType, int subType, int atLeast) {
        // Requests wait in the client's queue until they are sent, so they are flushed before the
        // server's messages are counted.
        net()->sendNetData();
        auto count = [&] {
            int n = 0;
            for (const peer::GameTestMessage& m : m_tServer.messages()) {
                n += (m.mainType == mainType && m.subType == subType) ? 1 : 0;
            }
            return n;
        };
        // With atLeast 0 the condition can never hold, so the wait runs to its short limit and
        // gives an unwanted request time to turn up. Otherwise it ends as soon as enough have
        // arrived.
        framesUntil([&] { return count() >= atLeast && atLeast > 0; }, atLeast > 0 ? 10000 : 200);
        // Further frames after the goal is met let a surplus request arrive too, so that an
        // expected count of 1 also catches a request sent twice.
        frames(2);
        return count();
    }
    // Sends the reply through the test server, so it takes the whole network path to the page. The
    // condition must be false beforehand and become true through the reply; one that already holds
    // would prove nothing.
    bool arrives(AbstractData& reply, const std::function<bool()>& done) {
        if (!m_tServer.push(0, peer::GameTestReply::of(reply))) return false;
        return framesUntil(done);
    }
};

TEST_F(KChatFriendChannelTest, FriendsSortActiveUnreadOnlineThenLevelKeepingTies) {
    mate(1, "Low", 10);
    mate(2, "Away", 90, 1, -2);
    mate(3, "High", 50);
    mate(4, "Offline", 80, 0);
    // Same level as 3 but added later, so 3 before 5 shows that the sort keeps the order of
    // equals.
    mate(5, "Tie", 50);
    // 6 is away but unread: still after every active friend.
    mate(6, "AwayUnread", 99, 1, -2);
    data()->addFriendMsgRecord(privateLine(6, kOwnId, "AwayUnread", "hi"));
    data()->setFriendMessageUnreadByPlayerId(6, true);
    // Offline and of the lowest level, yet expected first: among active friends an unread line
    // outweighs both.
    mate(7, "Unread", 1, 0);
    data()->addFriendMsgRecord(privateLine(7, kOwnId, "Unread", "hi"));
    data()->setFriendMessageUnreadByPlayerId(7, true);
    KChatFriendChannel::sortRoleFriend();
    std::vector<int> order;
    for (engine::Object* entry : *TOVRA::Role::shareRole()->m_pFriends) {
        order.push_back(static_cast<TOVRA::Friend*>(entry)->m_nId);
    }
    // 7 leads as active and unread; 3, 5 and 1 are online with levels 50, 50 and 10; 4 is offline,
    // so its level 80 does not help. The two with status -2 close the list, where unread 6
    // precedes 2.
    EXPECT_EQ((std::vector<int>{7, 3, 5, 1, 4, 6, 2}), order);
}

TEST_F(KChatFriendChannelTest, AStrangerIsListedAsAPartnerAndDroppedOnLeavingUnlessUnread) {
    mate(10, "Mate", 20);
    KChatFriendChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(std::vector<int>{10}, ids(page->getPlayerList()));
    EXPECT_EQ(10, page->getCurFriendId());
    EXPECT_TRUE(page->getInputBar()->isVisible());

    page->addToListBox(privateLine(600, kOwnId, "Stranger", "hello"));
    page->addToListBox(privateLine(600, kOwnId, "Stranger", "again"));
    // Two lines came from the same unknown sender, but his description is asked for once.
    EXPECT_EQ(1, sentCount(21, 45, 1));
    using namespace records;
    PLAYER_RequestChatPlayerDescResult reply;
    // The reply's text is a count followed by that many records, here one, starting with the
    // player's id and name.
    reply.setChatPlayerInfos(write({i32(1), i32(600), text("Stranger"), i32(5), i8(0), i8(0)}));
    ASSERT_TRUE(arrives(reply, [&] { return page->getPlayerList()->getItemIndexById(600) >= 0; }));
    KChatData::PlayerInfo partner;
    ASSERT_TRUE(page->getPlayerList()->getPlayerInfoById(partner, 600));
    // Relation 1 marks a chat partner who is not a friend; it decides which buttons he gets and
    // whether leaving may drop him.
    EXPECT_EQ(1, partner.relation);
    EXPECT_EQ(1, partner.state);
    // Unread, so listed first; selecting him shows his buttons and no input bar.
    EXPECT_EQ(0, page->getPlayerList()->getItemIndexById(600));
    page->getPlayerList()->setSelectedById(600);
    frames(1);
    EXPECT_EQ(600, page->getCurFriendId());
    EXPECT_EQ((std::vector<std::string>{u8"屏蔽", u8"加为好友"}), captions(page));
    EXPECT_FALSE(page->getInputBar()->isVisible());
    // Both lines arrived before his description did, and neither was lost while the page waited
    // for it.
    EXPECT_EQ(2, page->getMessageList()->getItemCount());

    // Read now: leaving drops him from the list and the role.
    page->retain();
    // The retain above keeps the page alive without its parent, so its list can still be read. The
    // dropping happens within the removal itself; no frame runs before the checks.
    page->removeFromParent();
    EXPECT_EQ(std::vector<int>{10}, ids(page->getPlayerList()));
    EXPECT_EQ(nullptr, KChatData::getFriendFromRole(600));
    // An unread partner stays.
    TOVRA::Friend* other = addFriend(601, "Other", 1);
    data()->addFriendMsgRecord(privateLine(601, kOwnId, "Other", "x"));
    data()->setFriendMessageUnreadByPlayerId(601, true);
    // Once the root holds the page again, the extra reference can go; releasing it before this
    // would destroy the page.
    root()->addChild(page);
    page->release();
    frames(2);
    page->removeFromParent();
    // Compares the pointer, so the entry must be the same object and not one made anew under the
    // same id.
    EXPECT_EQ(other, KChatData::getFriendFromRole(601));
}

TEST_F(KChatFriendChannelTest, StrangersKeepTheNewestHundredAndOffTheStageTheCardsWait) {
    mate(10, "Mate", 20);
    KChatFriendChannel* page = KChatFriendChannel::create();
    ASSERT_NE(page, nullptr);
    page->retain();  // the chat window's page while the window is closed
    using namespace records;
    for (int id = 1000; id < 1150; ++id) {
        page->addToListBox(privateLine(id, kOwnId, "Stranger", "hello"));
        PLAYER_RequestChatPlayerDescResult reply;
        reply.setChatPlayerInfos(write({i32(1), i32(id), text("Stranger"), i32(5), i8(0), i8(0)}));
        // Off the stage the reply is handed over directly, to the chat data first and then to the
        // page.
        data()->onReceiveData(&reply);
        ASSERT_TRUE(page->gPLAYER_RequestChatPlayerDescResult(&reply)) << id;
    }
    int strangers = 0;
    for (engine::Object* entry : *TOVRA::Role::shareRole()->m_pFriends) {
        // Counts relations up to 1, which leaves the real friend 10 out of the limit.
        strangers += static_cast<TOVRA::Friend*>(entry)->m_nRelation <= 1 ? 1 : 0;
    }
    EXPECT_EQ(KChatFriendChannel::kMaxStrangers, strangers);
    // Of the 150 ids 1000 to 1149 the newest hundred remain, 1050 to 1149, so 1049 is the last one
    // dropped.
    EXPECT_EQ(nullptr, KChatData::getFriendFromRole(1049));
    EXPECT_NE(nullptr, KChatData::getFriendFromRole(1050));
    EXPECT_NE(nullptr, KChatData::getFriendFromRole(1149));
    EXPECT_NE(nullptr, KChatData::getFriendFromRole(10)) << "friends stay";
    EXPECT_EQ(0, page->getPlayerList()->getItemCount()) << "no card is built off the stage";
    root()->addChild(page);
    // No frame has run since addChild(), so coming onto the stage builds the first batch by
    // itself.
    EXPECT_EQ(KChatFriendChannel::kCardsPerFrame, page->getPlayerList()->getItemCount()) << "a frame's cards";
    frames(4);  // the first shares the budget of the frame the page came in
    // The hundred strangers and friend 10 make 101 cards.
    EXPECT_EQ(KChatFriendChannel::kMaxStrangers + 1, page->getPlayerList()->getItemCount());
    page->removeFromParent();
    page->release();
}

// Behind another tab the page is on the stage but not shown: a friend's unread line and a
// stranger's description rebuild no card until the page shows, and then once.
TEST_F(KChatFriendChannelTest, AHiddenPageRebuildsNoCardUntilItShows) {
    // Levels rise with the ids, so by level alone friend 5 would stand near the end. Only his
    // unread line can bring him to the front later.
    for (int id = 1; id <= 127; ++id) mate(id, "Mate" + std::to_string(id), id);
    KChatFriendChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    frames(3);  // the cards, kCardsPerFrame a frame
    ASSERT_EQ(127, page->getPlayerList()->getItemCount());
    page->setVisible(false);
    data()->setCurChannel(0);
    // Held, so that no card made anew could take the place of an old one.
    const std::vector<engine::Node*> before = *page->getPlayerList()->getItems();
    for (engine::Node* card : before) card->retain();
    page->addToListBox(privateLine(5, kOwnId, "Mate5", "hi"));
    page->addToListBox(privateLine(600, kOwnId, "Stranger", "hello"));
    using namespace records;
    PLAYER_RequestChatPlayerDescResult reply;
    reply.setChatPlayerInfos(write({i32(1), i32(600), text("Stranger"), i32(5), i8(0), i8(0)}));
    data()->onReceiveData(&reply);
    ASSERT_TRUE(page->gPLAYER_RequestChatPlayerDescResult(&reply));
    frames(3);
    // Compares card pointers, so a rebuild that ended with the same number of cards would still be
    // noticed.
    EXPECT_EQ(before, *page->getPlayerList()->getItems()) << "no card rebuilt while hidden";
    page->setVisible(true);
    frames(1);
    // The count falls from 127 to a single batch, which shows that the list was started afresh.
    EXPECT_EQ(KChatFriendChannel::kCardsPerFrame, page->getPlayerList()->getItemCount()) << "rebuilt once it shows";
    frames(3);
    // 127 friends and the stranger. The four batches must hold 128 cards, so this needs
    // kCardsPerFrame to be at least 32.
    EXPECT_EQ(128, page->getPlayerList()->getItemCount());
    EXPECT_EQ(5, ids(page->getPlayerList()).front()) << "sorted when it shows: the unread friend first";
    for (engine::Node* card : before) card->release();
    // Called for its effect: it takes the notices off the screen, and the result is not needed.
    notices();
    page->removeFromParent();
}

// A partner's history is laid out over the frames within the pages' per-frame budget, and a
// line that comes meanwhile follows it.
TEST_F(KChatFriendChannelTest, APartnersHistoryIsLaidOutOverFramesWithinTheBudget) {
    mate(10, "Mate", 20);
    const std::string text(300, 'a');
    // The history is stored before the page opens, so the page meets all of it at once.
    for (int i = 0; i < 100; ++i) data()->addFriendMsgRecord(privateLine(10, kOwnId, "Mate", text));
    // The division rounds down, and the added one allows for the line that crosses the budget: a
    // budget of 3040 bytes at 304 a line would allow 11.
    const int perFrame = KChatBaseChannel::kLayoutBytesPerFrame / static_cast<int>(text.size() + 4) + 1;
    KChatFriendChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(10, page->getCurFriendId());
    KChatMessageList* list = page->getMessageList();
    EXPECT_LE(list->getItemCount(), 2 * perFrame) << "not the whole history in the page's first two frames";
    int frameCount = 0;
    // The limit of 200 ends the loop if the history never finishes.
    while (page->getHistoryWaiting() > 0 && frameCount < 200) {
        // Must happen while history is still waiting. If a larger budget finished it within five
        // passes, the live line would never be added and the last two checks would fail.
        if (frameCount == 5) page->addToListBox(privateLine(10, kOwnId, "Mate", "live"));
        // Read after the live line is handed over, so a line added at once is not charged to the
        // frame's budget.
        const int before = list->getItemCount();
        frames(1);
        EXPECT_LE(list->getItemCount() - before, perFrame);
        ++frameCount;
    }
    // Two is taken off for the frames openPage() already ran.
    EXPECT_GE(frameCount, 100 / perFrame - 2);
    // 100 old lines and the live one, unless the list's own maximum is lower.
    EXPECT_EQ(std::min(101, list->getItemCountMax()), list->getItemCount());
    const std::vector<std::string> last = pieces(list->getItems()->back());
    EXPECT_NE(std::find(last.begin(), last.end(), "live"), last.end()) << "the live line last";
    page->removeFromParent();
}

TEST_F(KChatFriendChannelTest, TheAddedFriendIsTakenTheStatusesPassOnToTheProcessor) {
    mate(10, "Mate", 20);
    KChatFriendChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    PLAYER_FriendState states;
    DynArray<int> ids(1);
    ids[0] = 10;
    states.setIds(ids);
    // The ids serve as states too; only the handler's return value matters here, false letting the
    // message go on to the next receiver.
    states.setStates(ids);
    EXPECT_FALSE(page->onReceiveData(&states));
    PLAYER_AddFriendOk added;
    added.setId(12);
    added.setName("New");
    EXPECT_TRUE(page->onReceiveData(&added));
    EXPECT_NE(nullptr, KChatData::getFriendFromRole(12));
    notices();
    page->removeFromParent();
}

TEST_F(KChatFriendChannelTest, ALineIsReadOnlyFromTheSelectedFriendWhileTheTabShows) {
    // The main scene layer must be open before any line comes, because the badge checked below
    // sits on its chat entry.
    manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
    auto* hud = dynamic_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
    ASSERT_NE(hud, nullptr);
    mate(10, "Mate", 30);
    mate(11, "Pal", 20);
    KChatFriendChannel* page = openPage();
    ASSERT_EQ(10, page->getCurFriendId());
    page->addToListBox(privateLine(10, kOwnId, "Mate", "read"));
    EXPECT_FALSE(data()->hasFriendMessageUnreadByPlayerId(10));
    EXPECT_FALSE(hud->getFuncNotifyFlag(KChatFriendChannel::kChatEntryTag));
    EXPECT_EQ(1, page->getMessageList()->getItemCount());
    // The role's own line to the selected friend shows too; a line to another friend does not.
    page->addToListBox(privateLine(kOwnId, 10, "Me", "mine"));
    page->addToListBox(privateLine(kOwnId, 11, "Me", "elsewhere"));
    EXPECT_EQ(2, page->getMessageList()->getItemCount());

    // Friend 10 stays selected; only the tab changes, so the next line is unread for that reason
    // alone.
    data()->setCurChannel(0);
    page->addToListBox(privateLine(10, kOwnId, "Mate", "unread"));
    EXPECT_TRUE(data()->hasFriendMessageUnreadByPlayerId(10));
    EXPECT_TRUE(hud->getFuncNotifyFlag(KChatFriendChannel::kChatEntryTag));
    page->removeFromParent();
    manager()->popLayerAtOnce("CQMainSceneLayer", false);
}

TEST_F(KChatFriendChannelTest, ButtonsAskTheServerUnderTheLockAndRemovalSelectsTheNext) {
    mate(10, "Mate", 30);
    mate(11, "Pal", 20);
    KChatFriendChannel* page = openPage();
    ASSERT_EQ((std::vector<std::string>{u8"赠礼", u8"取消好友"}), captions(page));
    button(page, 1)->activate();  // gift
    EXPECT_EQ(std::vector<std::string>{u8"此功能暂未开放, 敬请期待!"}, notices());

    button(page, 2)->activate();  // remove: the question, then the lock
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(u8"确定要取消好友吗？", box->getMsg());
    EXPECT_EQ(3, box->getShowType());
    EXPECT_EQ(450, box->getWidth());
    EXPECT_EQ(page, box->getListener());
    button(page, 1)->activate();
    // The gift button gave its notice a moment ago and now gives none, which shows that the lock
    // is running.
    EXPECT_TRUE(notices().empty());
    (box->getListener()->*box->getSelector())(2);
    // The lock holds back the buttons, not the answer: confirming the question sends the request
    // at once.
    EXPECT_EQ(1, sentCount(21, 34, 1));

    // Removing the selected friend selects the next; his history shows on the next frame.
    data()->addFriendMsgRecord(privateLine(11, kOwnId, "Pal", "old line"));
    PLAYER_RemoveFriendOk removed;
    removed.setTargetId(10);
    ASSERT_TRUE(arrives(removed, [&] { return page->getPlayerList()->getItemIndexById(10) < 0; }));
    EXPECT_EQ(11, page->getPlayerList()->getSelectedPlayerId());
    EXPECT_EQ(nullptr, KChatData::getFriendFromRole(10));
    // The list moves its selection immediately, but the page takes over the new partner, with his
    // lines, on the next frame.
    frames(1);
    EXPECT_EQ(11, page->getCurFriendId());
    EXPECT_EQ(1, page->getMessageList()->getItemCount());

    PLAYER_AddFriendOk added;
    added.setId(12);
    added.setName("New");
    ASSERT_TRUE(arrives(added, [&] { return page->getPlayerList()->getItemIndexById(12) >= 0; }));
    EXPECT_EQ(std::vector<std::string>{u8"成功添加好友"}, notices());
    page->removeFromParent();
}

TEST_F(KChatFriendChannelTest, EveryButtonDoesNothingWhileTheLockRuns) {
    mate(10, "Mate", 30);
    // Relation 1 makes this one a chat partner, so the loop covers both sets of buttons.
    addFriend(20, "Partner", 1);
    KChatFriendChannel* page = openPage();
    for (int id : {10, 20}) {
        SCOPED_TRACE(id);
        page->getPlayerList()->setSelectedById(id);
        frames(1);
        // Set by hand and anew for each partner, so that every button is tried under a fresh lock.
        page->getTouchLock().setDisable(KChatFriendChannel::kLockSeconds);
        for (int index : {0, 1, 2}) button(page, index)->activate();
        EXPECT_TRUE(notices().empty());
        EXPECT_EQ(nullptr, NotifyManager::shareNotifyManager()->popNotifyMsgBox());
    }
    EXPECT_EQ(0, sentCount(21, 30, 0));
    EXPECT_EQ(0, sentCount(21, 43, 0));
    // Unlocked, the partner's add button asks at once and locks again.
    page->getTouchLock().setDisable(0);
    // Partner 20 is still selected from the loop's last pass, so button 2 adds a friend here; for
    // friend 10 it would open the removal question.
    button(page, 2)->activate();
    EXPECT_TRUE(page->getTouchLock().isDisable());
    EXPECT_EQ(1, sentCount(21, 30, 1));
    page->removeFromParent();
}

TEST_F(KChatFriendChannelTest, AnAnswerAfterThePageIsGoneReachesNobody) {
    mate(10, "Mate", 30);
    KChatFriendChannel* page = openPage();
    button(page, 2)->activate();
    page->removeFromParent();
    // Drops the references still held by the autorelease pool, so the page is really destroyed and
    // not merely off the stage.
    engine::PoolManager::drainMainPool();
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
    ASSERT_NE(box, nullptr);
    // The question outlives the page with its listener cleared, so whoever answers a box has to
    // check for a null listener first.
    EXPECT_EQ(nullptr, box->getListener());
}

TEST_F(KChatFriendChannelTest, Picture) {
    mate(10, u8"青云", 45);
    mate(11, u8"落雪", 38, 0);
    mate(12, u8"寒星", 52);
    data()->addFriendMsgRecord(privateLine(11, kOwnId, u8"落雪", u8"在吗？"));
    data()->addFriendMsgRecord(privateLine(12, kOwnId, u8"寒星", u8"今晚一起打副本吧"));
    data()->addFriendMsgRecord(privateLine(kOwnId, 12, "Me", u8"好的，八点见"));
    KChatFriendChannel* page = openPage();
    page->getPlayerList()->setSelectedById(12);
    frames(2);
    EXPECT_EQ(12, page->getCurFriendId());
    // His line and the role's reply to him; the line from 11 belongs to another conversation.
    EXPECT_EQ(2, page->getMessageList()->getItemCount());
    data()->setFriendMessageUnreadByPlayerId(11, true);
    // The stored flag and the mark on the card are set separately, and the picture needs the mark.
    page->getPlayerList()->setPlayerUnreadFlag(11, true);
    snapshot("chat_friend_page");
    page->removeFromParent();
}

}  // namespace
}  // namespace chattest
