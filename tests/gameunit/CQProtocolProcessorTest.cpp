// The catch-all message layer against the loopback game server: its place
// behind the screens' handlers, and what each pushed message does to the
// role, the shared managers and the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ACCOUNT.h"
#include "BATTLE.h"
#include "COMMUNITY.h"
#include "DAILYTASK.h"
#include "EQUIPMENT.h"
#include "MAIL.h"
#include "MERCENARY.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "REWARD.h"
#include "SKILL.h"
#include "STARCARD.h"
#include "TASK.h"
#include "TEMPLEPRAY.h"
#include "TRADE.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/Task.h"
#include "net/socket/NetFixture.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetHandleNode.h"
#include "net/socket/qorTargetHandle.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/MessageNotify.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/shell/ShellFixture.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/base/uiCircleLoading.h"
#include "scene/CQFuncMenuLayer.h"
#include "support/records/GameRecords.h"
#include "support/records/RoleModel.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/xpOperLog.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/yongbing/xpGetYongBingShow.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::Rows;
using records::text;
using TOVRA::Role;

// The role is one shared object that outlives a test, so whatever a test writes into it stays
// until records::clearRoleModel() runs. The fixture does that before and after each test, and
// PushedMessages does it again before each of its cases.
Role* role() {
    return Role::shareRole();
}

qorNetConnect* net() {
    return qorNetConnect::sharedNetConnect();
}

// A screen that consumes every mail message while it is open.
class MailScreen : public qorUiTouchLayer {
  public:
    // The registration names main type 38 and gives no priority. The first test relies on that
    // default ranking ahead of the processor's -1, even when the screen registers after the
    // processor.
    static engine::Layer* create() {
        MailScreen* screen = new MailScreen();
        screen->init();
        screen->autorelease();
        net()->registerHandleSegment(handlesegment_selector(&MailScreen::onMail), screen, 38);
        return screen;
    }
    // Returning true marks the message as consumed, so handlers further back do not get it. The
    // tests notice this by the role's mail count staying at 0.
    bool onMail(AbstractData*) { return true; }
};

// The battle screen: what the shared state held while it was created.
class BattleScreen : public qorUiTouchLayer {
  public:
    // The shared battle message has to be read here, inside the factory. By the time deliver()
    // returns the pointer is null again, so the test could no longer see what the screen was
    // offered. The two types are therefore copied into statics.
    static engine::Layer* create() {
        AbstractData* start = qorSharedData::sharedData()->getBattleInitProtocol();
        s_nSeenMain = start != nullptr ? start->getMainType() : 0;
        s_nSeenSub = start != nullptr ? start->getSubType() : 0;
        BattleScreen* screen = new BattleScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
    // The message's types; 0 when there was none.
    static int s_nSeenMain;
    static int s_nSeenSub;
};
int BattleScreen::s_nSeenMain = 0;
int BattleScreen::s_nSeenSub = 0;

// What a notice said, with its show type and OK answer.
struct Notice {
    // The text is a copy and outlives the message it came from. The listener is a bare pointer, so
    // a test may call the selector on it only while that object still exists.
    std::string text;
    int showType;
    engine::Object* listener;
    SEL_NotifyMsg selector;
};

// Each test runs against a real socket: the server side is m_tServer, the client side is the
// shared connection. The client's state sits in process-wide singletons, so the fixture cleans it
// on the way in and again on the way out.
class CQProtocolProcessorTest : public shelltest::ShellFixture {
  protected:
    // Order matters here. Old link state is dropped before the new connection starts, and the
    // server must be running before its port can be passed to startConnection(). A failed ASSERT
    // leaves SetUp() at once, and googletest then skips the test body.
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
        resetLink();
        records::clearRoleModel();
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
        takeNotices();  // a box an earlier test left on the error display
    }
    // The client closes before the server stops, and resetLink() comes after both, so flags or
    // notices left by the closing link are cleared as well. takeSpeNotices() needs the layer
    // manager and the root layer, so it must run before ShellFixture::TearDown().
    void TearDown() override {
        net()->closeConnection();
        m_tServer.stop();
        resetLink();
        takeSpeNotices();
        records::clearRoleModel();
        ShellFixture::TearDown();
    }

    // No re-login, reconnect or lost-link state is left for the next test.
    static void resetLink() {
        // These flags live in shared data, not in the connection object, so closing the connection
        // is not relied on to reset them. The queued notices go too, since a later test counts the
        // boxes it finds.
        qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
        reConnect->setIsConnectAreadySuccess(false);
        reConnect->setIsRoleReLogin(false);
        reConnect->setReconnectTimes(0);
        qorSharedData::sharedData()->setIsServerOnGoing(false);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    }

    // Pushes the message and steps frames until it was dispatched; true when
    // a handler behind the processor still saw it (it was not consumed).
    bool deliver(AbstractData& message) {
        return nettest::pushThrough(m_tServer, message, [this] { frames(1); });
    }
    // Hands a message the client makes itself (the -127 notices) to the handler table.
    bool dispatch(AbstractData& message) {
        // The recorder sits at priority -2, one step behind the processor's -1, so it records a
        // message only if nothing before it consumed it. The message goes straight into the
        // handler table and needs no open connection, which the last step of AccountMessages
        // depends on.
        std::vector<nettest::Seen> seen;
        nettest::Recorder* tail = new nettest::Recorder(&seen, 1, false);
        net()->registerHandleSegment(handlesegment_selector(&nettest::Recorder::onMessage), tail,
                                     message.getMainType(), -2);
        net()->processProtocol(&message);
        // The recorder writes into the local vector, so its entry must leave the handler table
        // before this function returns. Unregistering comes before release() so that the table
        // does not keep an entry for an object this function has given up.
        net()->unRegisterHandleSegment(tail);
        tail->release();
        return !seen.empty();
    }

    // Finds the error display by its type among the root's direct children and returns null when
    // there is none. takeNotices() copes with null; tests that read the spinner use the result
    // directly and so need the display to be there.
    ErrShowLayer* errShow() const {
        for (engine::Node* child : root()->getChildren()) {
            if (ErrShowLayer* layer = dynamic_cast<ErrShowLayer*>(child)) return layer;
        }
        return nullptr;
    }
    // Every notice of the notice manager, on screen or queued (the queue is emptied).
    std::vector<Notice> takeNotices() {
        // The result starts with what is on screen, text before box, followed by the queued texts
        // and then the queued boxes. Reading also empties: a second call returns only what was
        // posted in between, which the repeated-login loop makes use of.
        std::vector<Notice> all;
        auto add = [&all](CQNotifyMsg* msg) {
            if (msg != nullptr) all.push_back({msg->getMsg(), msg->getShowType(), msg->getListener(), msg->getSelector()});
        };
        if (ErrShowLayer* layer = errShow()) {
            add(layer->getNotifyMsgString());
            add(layer->getNotifyMsgBox());
            // Clearing the two display slots after copying keeps the same notice from being
            // returned by the next call.
            layer->setNotifyMsgString(nullptr);
            layer->setNotifyMsgBox(nullptr);
        }
        engine::PoolScope pool;
        while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly()) add(msg);
        while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgBox()) add(msg);
        return all;
    }
    std::vector<std::string> takeTexts() {
        std::vector<std::string> texts;
        for (const Notice& notice : takeNotices()) texts.push_back(notice.text);
        return texts;
    }
    // Every floating notice effect, queued or on the root layer (both are emptied).
    std::vector<std::pair<std::string, int> > takeSpeNotices() {
        // Pairs hold the text and the show type. Queued notices come first, then those already on
        // the root layer, so a test that expects several must list them in that order.
        std::vector<std::pair<std::string, int> > all;
        engine::PoolScope pool;
        // Notices for the world scene leave the queue only while it is shown.
        const bool worldOpen = manager()->getLayer("SceneLoader") != nullptr;
        if (!worldOpen) open("SceneLoader");
        while (qorSpeNotify* notify = qorSharedData::sharedData()->popNotifyMsg()) {
            all.emplace_back(notify->getText(), notify->getShowType());
        }
        // The world scene is closed again only if this call opened it, so the layers are left as
        // the caller had them.
        if (!worldOpen) manager()->popLayerAtOnce("SceneLoader", false);
        // Removal waits until the loop is over, because taking a child off the root while its
        // child list is being walked would change that list under the iterator.
        std::vector<engine::Node*> shown;
        for (engine::Node* child : root()->getChildren()) {
            if (qorSpeNotify* notify = dynamic_cast<qorSpeNotify*>(child)) {
                all.emplace_back(notify->getText(), notify->getShowType());
                shown.push_back(notify);
            }
        }
        for (engine::Node* node : shown) node->removeFromParentAndCleanup(true);
        return all;
    }
    // Matches by dynamic_cast, so objects of classes derived from T are found too. The returned
    // pointers carry no ownership and are of no use once the node has been taken off the root and
    // freed.
    template <typename T>
    std::vector<T*> onRoot() const {
        std::vector<T*> found;
        for (engine::Node* child : root()->getChildren()) {
            if (T* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }
    void replaceScreen(const std::string& name, SEL_CreateLayerFunc create) {
        manager()->unRegisterLayerCeateFunc(name);
        manager()->registerLayerCreateFunc(name, create);
    }

    // Googletest builds a new fixture object for each test, so each test gets its own server and
    // asks it for its port.
    peer::GameTestServer m_tServer;
};

TEST_F(CQProtocolProcessorTest, RegisteredBehindEveryScreenForItsMainTypesWhileOnTheScene) {
    CQProtocolProcessor* processor = CQProtocolProcessor::create();
    nettest::Recorder screen(nullptr, 0, false);
    nettest::HandlersOf screenRegistered(&screen);
    // This registration makes sure there is a handle node for main type 60, which the check two
    // lines down dereferences. At that point the processor exists but is not on the scene, and it
    // must have no entry there yet.
    net()->registerHandleSegment(handlesegment_selector(&nettest::Recorder::onMessage), &screen, 60, 0);
    const SEL_HandleSegment handler = handlesegment_selector(&CQProtocolProcessor::handleProtocol);
    EXPECT_EQ(net()->getHandleNodeFromMainType(60)->getTargetHandle(processor, handler), nullptr);
    // Entering the scene is what registers the processor. Creating it had no such effect, and
    // removing it further down has to undo the registration for the whole list of main types.
    root()->addChild(processor);
    // Pins the length of the list. The loops below take their bound from the same constant, so
    // without this line a main type dropped from the list would go unnoticed.
    ASSERT_EQ(CQProtocolProcessor::kMainTypeCount, 16);
    for (int i = 0; i < CQProtocolProcessor::kMainTypeCount; ++i) {
        const int mainType = CQProtocolProcessor::kMainTypes[i];
        SCOPED_TRACE(mainType);
        qorNetHandleNode* node = net()->getHandleNodeFromMainType(mainType);
        ASSERT_NE(node, nullptr);
        qorTargetHandle* entry = node->getTargetHandle(processor, handler);
        ASSERT_NE(entry, nullptr);
        // -1 puts the processor behind handlers registered at 0 and ahead of the test recorders at
        // -2. The whole scheme of screens first, processor next, recorder last hangs on this
        // value.
        EXPECT_EQ(entry->getPriority(), -1);
    }
    // A screen that registers later still goes first.
    MailScreen* late = static_cast<MailScreen*>(MailScreen::create());
    std::vector<nettest::Seen> seen;
    nettest::Recorder tail(&seen, 1, false);
    nettest::HandlersOf tailRegistered(&tail);
    net()->registerHandleSegment(handlesegment_selector(&nettest::Recorder::onMessage), &tail, 38, -2);
    MAIL_NewMailNotify mail;
    mail.setCount(4);
    net()->processProtocol(&mail);
    // The message carried 4. A count of 0 shows that the screen took it, although it registered
    // after the processor.
    EXPECT_EQ(role()->m_nNewMailCount, 0);
    net()->unRegisterHandleSegment(late);
    // The entries must be gone for each main type once the node is off the scene. The handle nodes
    // themselves are still looked up and dereferenced here, so they have to outlast the
    // processor's entries.
    root()->removeChild(processor, true);
    for (int i = 0; i < CQProtocolProcessor::kMainTypeCount; ++i) {
        qorNetHandleNode* node = net()->getHandleNodeFromMainType(CQProtocolProcessor::kMainTypes[i]);
        EXPECT_EQ(node->getTargetHandle(processor, handler), nullptr);
    }
    // Both recorders are locals of this test, so their entries must be out of the handler table
    // before the scope ends.
    net()->unRegisterHandleSegment(&screen);
    net()->unRegisterHandleSegment(&tail);
}

// The same message is pushed twice, once with a consuming screen open and once after it has
// closed. The second push reaching the role proves that the first was stopped by the screen and
// not lost on the way.
TEST_F(CQProtocolProcessorTest, AMessageAScreenConsumedNeverReachesIt) {
    replaceScreen("xpMail", &MailScreen::create);
    open("xpMail");
    MAIL_NewMailNotify mail;
    mail.setCount(5);
    deliver(mail);
    EXPECT_EQ(role()->m_nNewMailCount, 0);
    manager()->popLayerAtOnce("xpMail", false);
    // By the next push the closed screen's handler has to be gone; otherwise it would consume that
    // message too and the count would stay at 0.
    frames(1);
    EXPECT_FALSE(deliver(mail));
    EXPECT_EQ(role()->m_nNewMailCount, 5);
}

TEST_F(CQProtocolProcessorTest, TheItemMessageAppliesEachKindInOrder) {
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->id = 77;
    role()->m_pMercenaries->addObject(mercenary);
    // Two items, with make ids 1 and 2, item ids 11 and 12 and a count of 1 each, give the remove
    // and recount elements below something to act on.
    for (int makeId : {1, 2}) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->m_nMakeId = makeId;
        item->m_nItemId = 10 + makeId;
        item->m_nKind = 1;
        item->m_nCount = 1;
        role()->addItem(item, -1);
    }
    records::ItemRecord record;
    records::EquipmentRecord equipment;
    // Builds one list element: the kind in the first byte, then the body for that kind. The
    // processor picks the treatment by that byte.
    auto e = [](int kind, const Rows& body) { return records::write(Rows{i8(kind)} + body); };
    OPERATION_GetItem items;
    // The length must match the nine elements filled in below, indexes 0 to 8.
    DynArray<DynArray<signed char> > list(9);
    list[0] = e(1, {i8(1), i8(65), i32(300)});
    // Takes away the item at index 0. It stands before the element that adds an item, so the
    // result depends on the elements being applied in list order.
    list[1] = e(3, {i8(1), i32(0)});
    list[2] = e(2, Rows{i8(1)} + record.rows() + Rows{i32(0)});
    // Refers to the second item by its item id 12 and bag index 1, and sets its count to 6.
    list[3] = e(4, {i8(1), i8(0), i32(12), i8(1), i16(1), i16(6)});
    list[4] = e(6, Rows{i8(1)} + record.rows() + Rows{i32(0)});
    list[5] = e(10, Rows{i8(1)} + equipment.rows());
    // The leading 77 selects the mercenary placed in the role's list above; the closing 12 is the
    // level expected of it afterwards.
    list[6] = e(30, {i32(77), i8(1), i8(48), i32(12)});
    list[7] = e(127, {i8(2), text("one"), text("two")});
    list[8] = e(55, {i8(1), i32(3)});
    items.setItems(list);
    EXPECT_FALSE(deliver(items));
    EXPECT_EQ(role()->m_nGold, 300);
    // The bag starts with 2 items, loses the one at index 0 and gains the one from the record: 2 -
    // 1 + 1 = 2. The new item is then found at index 0, while the old second item stays at index 1
    // with its count raised from 1 to 6.
    ASSERT_EQ(role()->m_pBagItems->count(), 2u);
    EXPECT_EQ(role()->findItemByIndex(0)->m_nMakeId, record.makeId);
    EXPECT_EQ(role()->findItemByIndex(1)->getCount(), 6);
    EXPECT_EQ(role()->m_pBankItems->count(), 1u);
    EXPECT_EQ(role()->fineEquip(equipment.slot)->m_nMakeId, equipment.makeId);
    EXPECT_EQ(mercenary->level, 12);
    // The two strings of one text element become a single notice joined by a line break, not two
    // notices.
    const std::vector<std::pair<std::string, int> > notices = {{"one\ntwo", 1}};
    EXPECT_EQ(takeSpeNotices(), notices);

    // Only a text element: shown and passed on.
    DynArray<DynArray<signed char> > textOnly(2);
    textOnly[0] = e(127, {i8(2), text("a"), text("b")});
    // An element of length 0 has no kind byte to read, so it must be passed over. With no other
    // kind present the message goes on to later handlers, whereas the mixed list above was
    // consumed.
    textOnly[1] = DynArray<signed char>(0);
    items.setItems(textOnly);
    EXPECT_TRUE(deliver(items));
    const std::vector<std::pair<std::string, int> > joined = {{"a\nb", 1}};
    EXPECT_EQ(takeSpeNotices(), joined);
}

TEST_F(CQProtocolProcessorTest, TheBattleStartOpensTheBattleScreenWithTheMessageAndPassesItOn) {
    replaceScreen("qorBattleUI", &BattleScreen::create);
    // The statics keep their values between tests in one process, so they are zeroed here; the 24
    // and 3 below can then only come from this battle start.
    BattleScreen::s_nSeenMain = BattleScreen::s_nSeenSub = 0;
    BATTLE_Init start;
    EXPECT_TRUE(deliver(start));
    EXPECT_NE(manager()->getLayer("qorBattleUI"), nullptr);
    EXPECT_EQ(BattleScreen::s_nSeenMain, 24);
    EXPECT_EQ(BattleScreen::s_nSeenSub, 3);
    // The shared pointer is set just for the time the screen is being created. A screen that needs
    // the message later has to take what it wants in its factory.
    EXPECT_EQ(qorSharedData::sharedData()->getBattleInitProtocol(), nullptr);
}

TEST_F(CQProtocolProcessorTest, StaminaOffers) {
    TRADE_PriceResult offer;
    // With success 0 the description is shown as it stands and no dialog opens.
    offer.setSuccess(0);
    offer.setDesc("sold out");
    EXPECT_FALSE(deliver(offer));
    EXPECT_EQ(takeTexts(), std::vector<std::string>{"sold out"});

    offer.setSuccess(1);
    // On success the number after the ampersand is the remaining purchase count. Here it is 0, so
    // the player gets the limit text and no dialog.
    offer.setDesc("buy?&0");
    EXPECT_FALSE(deliver(offer));
    EXPECT_EQ(takeTexts(), std::vector<std::string>{u8"购买次数已达上限!"});
    EXPECT_TRUE(onRoot<xpCopyEntranceEliteBuy>().empty());

    // The description is split at the ampersand: \"buy?&2\" gives the dialog text \"buy?\",
    // question mark included, and the count 2. The price travels in its own field.
    offer.setDesc("buy?&2");
    offer.setPrice(50);
    EXPECT_FALSE(deliver(offer));
    std::vector<xpCopyEntranceEliteBuy*> dialogs = onRoot<xpCopyEntranceEliteBuy>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getText(), "buy?");
    EXPECT_EQ(dialogs[0]->getPrice(), 50);
    EXPECT_EQ(dialogs[0]->getCount(), 2);
    EXPECT_EQ(dialogs[0]->getPosition(), engine::Point(480, 320));
    // The player picks the whole remaining count.
    dialogs[0]->setChosenCount(2);
    // Activating the button sends the purchase and takes the dialog off the root, so the pointer
    // in dialogs is not used after this.
    dialogs[0]->getBuyButton()->activate();
    EXPECT_TRUE(onRoot<xpCopyEntranceEliteBuy>().empty());
    // The reply wait shows the spinner.
    ASSERT_NE(errShow()->getCircleLoading(), nullptr);
    EXPECT_GT(errShow()->getCircleLoading()->getRefTimes(), 0);
    std::optional<peer::GameTestMessage> sent;
    // Until the server has it or 10 s passed (a generous bound: the socket is real).
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Nothing steps frames in this loop, so sendNetData() is called by hand to move the queued
    // request to the socket. Each round waits briefly for message 28/105 and then pumps again.
    while (!sent && std::chrono::steady_clock::now() < end) {
        net()->sendNetData();
        sent = m_tServer.waitForMessage(28, 105, 10);
    }
    ASSERT_TRUE(sent.has_value());
    ASSERT_NE(sent->as<TRADE_BuyFatigue>(), nullptr);
    // The request carries the chosen count in its type field: 2 was picked, 2 arrives.
    EXPECT_EQ(sent->as<TRADE_BuyFatigue>()->getType(), 2);
}

TEST_F(CQProtocolProcessorTest, ErrorNoticesAreConsumedAndShowTheirCause) {
    // The map id is set to a known value because the log line written for an error with a cause
    // ends in it.
    role()->setMapId(33);
    qorErrProtocol error;
    error.setMainType(qorErrProtocol::kMainType);
    error.setSubType(qorErrProtocol::kSubError);
    error.setErrMainType(28);
    error.setCause("lost");
    {
        // The first capture has its own scope, so it has ended before the second one starts and
        // its line cannot be mistaken for output of the second error.
        engine::LogCapture log;
        EXPECT_FALSE(dispatch(error));
        EXPECT_TRUE(log.contains("eeeeeeeeeeeeee= 33"));
    }
    const std::vector<std::pair<std::string, int> > shown = {{"lost", 0}};
    EXPECT_EQ(takeSpeNotices(), shown);
    // An empty cause still counts as handled and the error is consumed, but it leaves neither a
    // log line nor a floating notice.
    error.setCause("");
    engine::LogCapture log;
    EXPECT_FALSE(dispatch(error));
    EXPECT_FALSE(log.contains("eeeeeeeeeeeeee"));
    EXPECT_TRUE(takeSpeNotices().empty());
}

TEST_F(CQProtocolProcessorTest, AccountMessages) {
    ACCOUNT_RoleActorReLoginError refused;
    EXPECT_FALSE(deliver(refused));
    std::vector<Notice> boxes = takeNotices();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, MessageNotify::GetNotifyString(2));
    EXPECT_EQ(boxes[0].showType, 2);
    // The box must lead back to the live connection: its answer goes to reconnectCallback on the
    // same socket object that net() holds.
    EXPECT_EQ(boxes[0].listener, net()->getNetSocketConnection());
    EXPECT_TRUE(boxes[0].selector == notifymsg_selector(&NetSocketConnection::reconnectCallback));

    ACCOUNT_RepeatLogin repeat;
    repeat.setMessage("elsewhere");
    EXPECT_FALSE(deliver(repeat));
    // Answering the box brings the same box up again. Each round takes the one box on show and
    // answers it with 1, and the next round must again find exactly one with the same text.
    for (int ok = 0; ok < 3; ++ok) {
        boxes = takeNotices();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "elsewhere");
        EXPECT_EQ(boxes[0].showType, 2);
        ASSERT_NE(boxes[0].listener, nullptr);
        (boxes[0].listener->*boxes[0].selector)(1);
    }
    // The third answer in the loop has posted one more box; it is thrown away here so that the
    // maintenance check below sees just its own text.
    takeNotices();

    ACCOUNT_ServerMaintenance maintenance;
    maintenance.setMsg("down for a while");
    // Unlike the two messages before it, this one sets the shared flag, shows its text and is
    // still passed on to later handlers.
    EXPECT_TRUE(deliver(maintenance));
    EXPECT_TRUE(qorSharedData::sharedData()->getIsServerOnGoing());
    EXPECT_EQ(takeTexts(), std::vector<std::string>{"down for a while"});
    qorSharedData::sharedData()->setIsServerOnGoing(false);

    ACCOUNT_RoleActorLoginOk login;
    EXPECT_FALSE(deliver(login));
    EXPECT_TRUE(takeNotices().empty());

    // Without a connection the refused re-login shows nothing.
    net()->closeConnection();
    // dispatch() files its recorder under the message's main type, so the types have to be right
    // on the object itself. The message is handed in locally because the connection it would
    // otherwise arrive through is closed.
    refused.setMainType(10);
    refused.setSubType(26);
    EXPECT_FALSE(dispatch(refused));
    EXPECT_TRUE(takeNotices().empty());
}

// Fills the message while its concrete type is still known, then hands ownership over as the base
// type, the form PushCase stores. The fill function must not be empty, since calling an empty
// std::function throws; cases with nothing to set pass a lambda that does nothing.
template <typename T>
std::unique_ptr<AbstractData> message(const std::function<void(T&)>& fill) {
    std::unique_ptr<T> made(new T());
    fill(*made);
    return std::unique_ptr<AbstractData>(made.release());
}

// One pushed message, how the model is set up before it, what it shows after
// it, and whether it is passed on to the handlers behind the processor.
struct PushCase {
    // Goes into the failure trace, so a failing case can be told apart although the cases share
    // one loop. It starts with the main and sub type of the message.
    const char* name;
    // May be null. It runs after the role model was cleared, so what it sets up is still there
    // when the message arrives.
    std::function<void()> before;
    // The unique_ptr makes a case movable but not copyable, which is why the loop walks the cases
    // by reference.
    std::unique_ptr<AbstractData> pushed;
    // May be null, in which case the pass-on result is the one thing tested.
    std::function<void()> check;
    bool passedOn;
};

// A template because the five cool-down messages are separate classes that share these setter
// names. CdTime is 90 and ColdTime is 7, so a handler that read the wrong one would fail the check
// for 90.
template <typename Message>
void coolDown(Message& m) {
    m.setCdTime(90);
    m.setCdCold(1);
    m.setColdTime(7);
    m.setClearFee(3);
    m.setClearFeeUnit(60);
}

// The set flag is tested as well as the numbers, so a record that was never filled in does not
// pass.
void expectCoolDown(const xpColdTimeManagement::ColdTime& time) {
    EXPECT_TRUE(time.set);
    EXPECT_EQ(time.time, 90.0);
    EXPECT_EQ(time.cool, 1);
    EXPECT_EQ(time.fee, 3);
    EXPECT_EQ(time.feeUnit, 60);
}

// The table is built in full before the first message is pushed; setup that a case needs therefore
// belongs in its before function, not next to its push_back. An ASSERT inside a check leaves just
// that lambda, so the remaining cases still run.
TEST_F(CQProtocolProcessorTest, PushedMessages) {
    using Texts = std::vector<std::string>;
    using Shown = std::vector<std::pair<std::string, int> >;
    xpColdTimeManagement* cold = xpColdTimeManagement::shareColdTimeManagement();
    std::vector<PushCase> cases;
    cases.push_back({"12/9 reward icons", nullptr, message<REWARD_IconShow>([](REWARD_IconShow& m) {
                         DynArray<signed char> show(3);
                         show[0] = 0, show[1] = 1, show[2] = 0;
                         m.setShow(show);
                     }),
                     [] {
                         ASSERT_EQ(role()->m_arrRewardIconShow.length(), 3);
                         EXPECT_EQ(role()->m_arrRewardIconShow[0], 0);
                         EXPECT_TRUE(role()->m_bRewardIconChanged);
                     },
                     false});
    cases.push_back({"12/30 target times", nullptr,
                     message<REWARD_CanDoTimesTarget>([](REWARD_CanDoTimesTarget& m) {
                         // Type 2 is stored under the seven-day icon. The times live in shared
                         // data outside the role, so the check puts the value back to 0 after
                         // reading it.
                         m.setTimes(4);
                         m.setCanDoType(2);
                     }),
                     [] {
                         EXPECT_EQ(xpShareData::shareXpShareData()->getTargetTimes(xpShareData::kSevenDayIcon), 4);
                         xpShareData::shareXpShareData()->setTargetTimes(xpShareData::kSevenDayIcon, 0);
                         EXPECT_TRUE(CQFuncMenuLayer::getResetMenuItem());
                     },
                     false});
    cases.push_back({"12/4 reward result", nullptr,
                     message<REWARD_RewardResult>([](REWARD_RewardResult& m) { m.setMsg("got it"); }),
                     [this] { EXPECT_EQ(takeTexts(), Texts{"got it"}); }, false});
    cases.push_back({"13/9 daily tasks", nullptr,
                     message<DAILYTASK_GetDailyTaskStatusOk>([](DAILYTASK_GetDailyTaskStatusOk& m) {
                         m.setStatus(1);
                         m.setTaskNum(4);
                     }),
                     [] {
                         EXPECT_EQ(role()->m_nDailyTaskCount, 4);
                         EXPECT_TRUE(CQFuncMenuLayer::getResetMenuItem());
                     },
                     false});
    // The message still says 4 tasks, but with status 0 the stored number must become 0. The role
    // starts at 4, so the 0 has to come from handling the message.
    cases.push_back({"13/9 daily tasks closed", [] { role()->m_nDailyTaskCount = 4; },
                     message<DAILYTASK_GetDailyTaskStatusOk>([](DAILYTASK_GetDailyTaskStatusOk& m) {
                         m.setStatus(0);
                         m.setTaskNum(4);
                     }),
                     [] { EXPECT_EQ(role()->m_nDailyTaskCount, 0); }, false});
    cases.push_back({"19/2 a task", nullptr,
                     message<TASK_SendTask>([](TASK_SendTask& m) {
                         m.setTaskId(1001);
                         m.setData(records::write(records::TaskRecord().rows()));
                     }),
                     [] { EXPECT_NE(role()->findTask(1001), nullptr); }, true});
    cases.push_back({"20/50 the recruit screen", nullptr,
                     message<OPERATION_OpenUI>([](OPERATION_OpenUI& m) { m.setUiID("mercenary"); }),
                     [this] {
                         // The screen is looked up one frame after the message was handled. It is
                         // then closed again, because the next case expects it to be absent.
                         frames(1);
                         EXPECT_NE(manager()->getLayer("xpYongBingZhaoMu"), nullptr);
                         manager()->popLayerAtOnce("xpYongBingZhaoMu", false);
                     },
                     true});
    cases.push_back({"20/50 another screen", nullptr,
                     message<OPERATION_OpenUI>([](OPERATION_OpenUI& m) { m.setUiID("shop"); }),
                     [this] {
                         // The frame is stepped here too; a screen that opened one frame late
                         // would otherwise slip past the check.
                         frames(1);
                         EXPECT_EQ(manager()->getLayer("xpYongBingZhaoMu"), nullptr);
                     },
                     true});
    cases.push_back({"20/51 notice", nullptr,
                     message<OPERATION_Message>([](OPERATION_Message& m) { m.setMessage("hello"); }),
                     [this] { EXPECT_EQ(takeSpeNotices(), (Shown{{"hello", 0}})); }, false});
    cases.push_back({"20/121 operation log", nullptr,
                     message<OPERATION_ClientOperLogClose>([](OPERATION_ClientOperLogClose& m) { m.setClose(1); }),
                     [] {
                         EXPECT_EQ(xpOperLog::sharedXpOperLog()->getClose(), 1);
                         // The flag belongs to a shared object that clearing the role model is not
                         // relied on to reset, so it is put back here.
                         xpOperLog::sharedXpOperLog()->setClose(0);
                     },
                     false});
    // Slot 4 holds make id 55 beforehand. Taking off the item with that make id must empty the
    // slot, which is written as -1.
    cases.push_back({"21/21 equipment taken off", [] { role()->m_arrShineMakeId[4] = 55; },
                     message<PLAYER_EquipmentResult>([](PLAYER_EquipmentResult& m) {
                         m.setCode(0);
                         m.setOper(1);
                         m.setItemMakeId(55);
                         m.setMsg("off");
                     }),
                     [this] {
                         EXPECT_EQ(role()->m_arrShineMakeId[4], -1);
                         EXPECT_EQ(takeTexts(), Texts{"off"});
                     },
                     false});
    cases.push_back({"21/120 assistant", nullptr, message<PLAYER_SendAssistant>([](PLAYER_SendAssistant&) {}),
                     [this] { EXPECT_TRUE(takeTexts().empty()); }, false});
    cases.push_back({"21/125 failed", nullptr,
                     message<PLAYER_SendGoInAssistResult>([](PLAYER_SendGoInAssistResult& m) {
                         m.setSuccess(0);
                         m.setDesc("no way");
                     }),
                     [this] { EXPECT_EQ(takeTexts(), Texts{"no way"}); }, false});
    cases.push_back({"21/125 done", nullptr,
                     message<PLAYER_SendGoInAssistResult>([](PLAYER_SendGoInAssistResult& m) {
                         m.setSuccess(1);
                         m.setDesc("in");
                     }),
                     [this] { EXPECT_TRUE(takeTexts().empty()); }, false});
    cases.push_back({"21/3 role buff", nullptr,
                     message<PLAYER_RefreshPlayerBuff>([](PLAYER_RefreshPlayerBuff& m) {
                         m.setBuff(records::write(records::BuffRecord().rows()));
                     }),
                     [] { EXPECT_EQ(role()->m_pBuffs->count(), 1u); }, false});
    cases.push_back({"21/3 cut buff", nullptr,
                     message<PLAYER_RefreshPlayerBuff>([](PLAYER_RefreshPlayerBuff& m) {
                         // The record stops after its first byte and a string. Reading it must
                         // give up without adding a half-filled buff, and the message still counts
                         // as consumed.
                         m.setBuff(records::write({i8(1), text("Hast")}));
                     }),
                     [] { EXPECT_EQ(role()->m_pBuffs->count(), 0u); }, false});
    cases.push_back({"21/31 new friend", nullptr,
                     message<PLAYER_AddFriendOk>([](PLAYER_AddFriendOk& m) {
                         m.setId(9);
                         m.setName("Ann");
                         m.setSex(1);
                         m.setState(3);
                     }),
                     [] {
                         TOVRA::Friend* entry = role()->getFriend(9);
                         ASSERT_NE(entry, nullptr);
                         EXPECT_EQ(entry->m_cStatus, 3);
                     },
                     false});
    // Ids and states are matched by position, and there is one state fewer than ids. Friend 1 gets
    // 0, friend 3 gets the low byte of 0x105, which is 5, and friend 2 has no state and keeps its
    // 1. Sorted by state from high to low, the order becomes 3, 2, 1.
    cases.push_back({"21/32 three ids and two states",
                     [] {
                         for (int id : {1, 2, 3}) role()->addFriend(id, String("f"), 0, 1);
                     },
                     message<PLAYER_FriendState>([](PLAYER_FriendState& m) {
                         DynArray<int> ids(3);
                         ids[0] = 1, ids[1] = 3, ids[2] = 2;
                         DynArray<int> states(2);
                         states[0] = 0, states[1] = 0x105;
                         m.setIds(ids);
                         m.setStates(states);
                     }),
                     [] {
                         EXPECT_EQ(role()->getFriend(1)->m_cStatus, 0);
                         EXPECT_EQ(role()->getFriend(3)->m_cStatus, 5);
                         EXPECT_EQ(role()->getFriend(2)->m_cStatus, 1);
                         const DynArray<int> order = role()->getFriendIDs();
                         EXPECT_EQ(order[0], 3);
                         EXPECT_EQ(order[2], 1);
                     },
                     false});
    cases.push_back({"21/51 item used", nullptr,
                     message<PLAYER_UseItemResult>([](PLAYER_UseItemResult& m) { m.setMsg("used"); }),
                     [this] { EXPECT_EQ(takeTexts(), Texts{"used"}); }, false});
    cases.push_back({"21/98 skill text", nullptr,
                     message<PLAYER_SendSkillDesc>([](PLAYER_SendSkillDesc& m) {
                         m.setSkillId(4321);
                         m.setLevel(2);
                         m.setDesc("burns");
                     }),
                     [] { EXPECT_FALSE(TOVRA::Skill::isDescRequested(4321, 2)); }, false});
    cases.push_back({"21/106 system notice", nullptr,
                     message<PLAYER_SysNotify>([](PLAYER_SysNotify& m) { m.setDesc("sys"); }),
                     [this] { EXPECT_EQ(takeSpeNotices(), (Shown{{"sys", 1}})); }, false});
    // A sub type the processor leaves alone must reach later handlers, even though its main type
    // is one the processor registers for.
    cases.push_back({"21/109 not taken", nullptr, message<PLAYER_ReqVipContent>([](PLAYER_ReqVipContent&) {}),
                     nullptr, true});
    cases.push_back({"28/67 bought", nullptr,
                     message<TRADE_BuyResult>([](TRADE_BuyResult& m) {
                         m.setCode(1);
                         m.setMsg("ok");
                     }),
                     [this] { EXPECT_TRUE(takeTexts().empty()); }, false});
    cases.push_back({"28/67 refused", nullptr,
                     message<TRADE_BuyResult>([](TRADE_BuyResult& m) {
                         m.setCode(0);
                         m.setMsg("no");
                     }),
                     [this] { EXPECT_EQ(takeTexts(), Texts{"no"}); }, false});
    // Guild id 0 means no guild, so the open guild screen is closed. The case after this one sends
    // id 5 and expects the same screen to stay open.
    cases.push_back({"32/74 guild left", [this] { open("KGuildMainLayer"); },
                     message<COMMUNITY_ResetCommunityId>([](COMMUNITY_ResetCommunityId& m) { m.setCommunityId(0); }),
                     [this] {
                         EXPECT_EQ(role()->m_nGuildId, 0);
                         EXPECT_EQ(manager()->getLayer("KGuildMainLayer"), nullptr);
                     },
                     false});
    cases.push_back({"32/74 guild joined", [this] { open("KGuildMainLayer"); },
                     message<COMMUNITY_ResetCommunityId>([](COMMUNITY_ResetCommunityId& m) { m.setCommunityId(5); }),
                     [this] {
                         EXPECT_EQ(role()->m_nGuildId, 5);
                         EXPECT_NE(manager()->getLayer("KGuildMainLayer"), nullptr);
                         manager()->popLayerAtOnce("KGuildMainLayer", false);
                     },
                     false});
    cases.push_back({"38/1 mail", nullptr, message<MAIL_NewMailNotify>([](MAIL_NewMailNotify& m) { m.setCount(3); }),
                     [] { EXPECT_EQ(role()->m_nNewMailCount, 3); }, false});
    // This and the four other cool-down cases send equal numbers and differ in which record of the
    // shared manager they read, so each check asks for the record that belongs to its message.
    cases.push_back({"42/6 skill cool-down", nullptr, message<SKILL_SkillCDUpdate>(&coolDown<SKILL_SkillCDUpdate>),
                     [cold] { expectCoolDown(cold->getRoleSkillTime()); }, false});
    cases.push_back({"60/31 mercenary cool-down", nullptr,
                     message<MERCENARY_SendMercenarySkillCd>(&coolDown<MERCENARY_SendMercenarySkillCd>),
                     [cold] { expectCoolDown(cold->getMercenarySkillTime()); }, false});
    cases.push_back({"70/2 strengthening cool-down", nullptr,
                     message<EQUIPMENT_SendEquipStrengthedCd>(&coolDown<EQUIPMENT_SendEquipStrengthedCd>),
                     [cold] { expectCoolDown(cold->getEquipTime()); }, false});
    cases.push_back({"103/12 divination cool-down", nullptr,
                     message<STARCARD_UpdateDivineCD>(&coolDown<STARCARD_UpdateDivineCD>),
                     [cold] { expectCoolDown(cold->getDivineTime()); }, false});
    cases.push_back({"104/12 prayer cool-down", nullptr,
                     message<TEMPLEPRAY_UpdatePrayCD>(&coolDown<TEMPLEPRAY_UpdatePrayCD>),
                     [cold] { expectCoolDown(cold->getPrayerTime()); }, false});
    cases.push_back({"60/1 new mercenary", nullptr,
                     message<MERCENARY_NewMercenary>([](MERCENARY_NewMercenary& m) {
                         m.setData(records::write(records::MercenaryRecord().rows()));
                     }),
                     [this] {
                         ASSERT_EQ(role()->m_pMercenaries->count(), 1u);
                         std::vector<xpGetYongBingShow*> popups = onRoot<xpGetYongBingShow>();
                         ASSERT_EQ(popups.size(), 1u);
                         EXPECT_EQ(popups[0]->getZOrder(), 127998);
                         // The popup must show the very object held in the role's list, not a
                         // second one made from the same data.
                         EXPECT_EQ(popups[0]->getMercenary(), role()->m_pMercenaries->objectAtIndex(0));
                         // Neither notice helper takes this popup off the root, and the next case
                         // expects none there, so it is removed here.
                         popups[0]->removeFromParentAndCleanup(true);
                     },
                     false});
    cases.push_back({"60/1 cut mercenary", nullptr,
                     message<MERCENARY_NewMercenary>([](MERCENARY_NewMercenary& m) {
                         // The data ends after the id and the name. No mercenary may be added and
                         // no popup shown, yet the message is consumed.
                         m.setData(records::write({i32(77), text("Ranger")}));
                     }),
                     [this] {
                         EXPECT_EQ(role()->m_pMercenaries->count(), 0u);
                         EXPECT_TRUE(onRoot<xpGetYongBingShow>().empty());
                     },
                     false});
    cases.push_back({"60/53 mercenary buff",
                     [] {
                         xpYongBingDes* mercenary = xpYongBingDes::create();
                         mercenary->id = 77;
                         role()->m_pMercenaries->addObject(mercenary);
                     },
                     message<MERCENARY_RefreshMercenaryBuff>([](MERCENARY_RefreshMercenaryBuff& m) {
                         m.setMercenaryId(77);
                         m.setBuff(records::write(records::BuffRecord().rows()));
                     }),
                     [] {
                         auto* mercenary = static_cast<xpYongBingDes*>(role()->m_pMercenaries->objectAtIndex(0));
                         EXPECT_EQ(mercenary->getBuffs()->count(), 1u);
                     },
                     false});
    cases.push_back({"10/24 another account message", nullptr,
                     message<ACCOUNT_RoleActorReLogin>([](ACCOUNT_RoleActorReLogin&) {}), nullptr, true});
    for (PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing comes first and the case's own setup last; the other way round would wipe the
        // setup. Draining both kinds of notices means that a check sees just what its own message
        // produced.
        records::clearRoleModel();
        takeNotices();
        takeSpeNotices();
        if (c.before) c.before();
        EXPECT_EQ(deliver(*c.pushed), c.passedOn);
        if (c.check) c.check();
    }
}

// Storing the levels is half of the work: the same message also makes the client ask the server
// for the VIP texts, message 21/109, and shows the spinner while the answer is awaited.
TEST_F(CQProtocolProcessorTest, VipDetailAsksForTheVipContent) {
    TRADE_VipDetail detail;
    detail.setVipLevel(3);
    detail.setVipExp(40);
    detail.setVipLevelupExp(100);
    detail.setMaxFatigue(150);
    detail.setNextVipNeedMoneyDesc("more");
    EXPECT_FALSE(deliver(detail));
    EXPECT_EQ(role()->m_nVipLevel, 3);
    EXPECT_EQ(role()->m_nVipExp, 40);
    EXPECT_EQ(role()->m_nVipLevelupExp, 100);
    EXPECT_EQ(role()->m_nMaxFatigue, 150);
    EXPECT_EQ(role()->m_strNextVipDesc, "more");
    ASSERT_NE(errShow()->getCircleLoading(), nullptr);
    EXPECT_GT(errShow()->getCircleLoading()->getRefTimes(), 0);
    std::optional<peer::GameTestMessage> sent;
    // Until the server has it or 10 s passed (a generous bound: the socket is real).
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // As in the stamina test, the request leaves the client only when sendNetData() is called, so
    // the loop sends and then waits a little until the server reports it.
    while (!sent && std::chrono::steady_clock::now() < end) {
        net()->sendNetData();
        sent = m_tServer.waitForMessage(21, 109, 10);
    }
    EXPECT_TRUE(sent.has_value());
}

}  // namespace
