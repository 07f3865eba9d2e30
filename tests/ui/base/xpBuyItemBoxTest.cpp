// The buy-item dialog against the loopback game server and resource server,
// with the message processor on the root layer as in the running game and
// frames stepped one at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ERROR.h"
#include "OPERATION.h"
#include "TRADE.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/socket/NetFixture.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetHandleNode.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/game/GameTestServer.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/shell/ShellFixture.h"
#include "qor/speAction/qorSpeNotify.h"
#include "support/records/GameRecords.h"
#include "support/records/RoleModel.h"
#include "ui/base/PopupFixture.h"
#include "ui/base/xpBuyItemBox.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::Rows;
using records::text;
using TOVRA::GameItem;
using TOVRA::Role;

const int kItemId = 4101;
// Unlike the item id on purpose: the resource server holds a picture under this number only, so
// asking for the icon by item id would find nothing.
const int kIconId = 77;

Role* role() {
    return Role::shareRole();
}

qorNetConnect* net() {
    return qorNetConnect::sharedNetConnect();
}

// The caller's callback: the item ids and counts it was handed.
class Caller : public engine::Object {
  public:
    // Id and count are copied at the moment of the call, so later changes to the item do not alter
    // what was recorded.
    void onItem(GameItem* item) { items.push_back({item->getItemId(), item->getCount()}); }
    std::vector<std::pair<int, int> > items;
};

// Counts the dialogs alive.
class CountedBox : public xpBuyItemBox {
  public:
    // initBuyInfo follows init and hands over the item, the target and the selector. The result is
    // autoreleased: it must get a parent or be retained before the pool is drained.
    static CountedBox* make(engine::Object* target) {
        CountedBox* box = new CountedBox();
        box->init();
        box->initBuyInfo(kItemId, target, buyitem_selector(&Caller::onItem));
        box->autorelease();
        return box;
    }
    CountedBox() { ++s_nAlive; }
    ~CountedBox() override { --s_nAlive; }
    // The count is shared by all tests of the process. Reaching 0 is how a test learns that a
    // dialog was destroyed without touching its pointer, so no test may leave one behind; TearDown
    // sees to that.
    static int s_nAlive;
};
int CountedBox::s_nAlive = 0;

void fillDetails(TRADE_SendBuyItemDetail& detail, int price) {
    detail.setItemId(kItemId);
    detail.setItemIconId(kIconId);
    detail.setPrice(price);
    detail.setName(u8"天赋书");
    detail.setDesc(u8"用于<cff0000>提升</c>天赋");
}

void fillResult(TRADE_BuyResult& result, int code, const std::string& msg) {
    result.setCode(code);
    result.setMsg(msg);
    result.setCurrCrystal(12);
}

// The kind goes in front of the body as one byte. In these tests kind 1 adds gold, 2 brings new
// items, 3 removes by bag index, 4 sets counts of held items and 127 carries a notice text.
DynArray<signed char> element(int kind, const Rows& body) {
    return records::write(Rows{i8(kind)} + body);
}

// The fixture joins two local servers to the real client: one answers game messages over the
// socket, the other serves the icon over HTTP. A dialog asks for its details on opening, so a
// reply must be scripted before that. Answers arrive on other threads and take effect in frames,
// which is why tests wait with framesUntil or settle instead of expecting results at once.
class xpBuyItemBoxTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Frames draw nothing but the picture: once an earlier test of the
        // process has sized the software renderer, every drawn frame costs
        // enough to run the socket waits out.
        director()->setRenderingEnabled(false);
        records::clearRoleModel();
        engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
        startResources();
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        // The dialog sends its request as soon as it is opened, so the connection has to stand
        // before a test body starts.
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
        // Created with one reference that belongs to the fixture and is given back in TearDown; a
        // dialog adds its own while it lives.
        m_pCaller = new Caller();
    }
    void TearDown() override {
        // Notices sit in shared managers that outlive the test. Both kinds are emptied first,
        // while the shell is still up, because takeEffects opens and closes a layer.
        takeEffects();
        takeFloating();
        net()->closeConnection();
        m_tServer.stop();
        if (m_pBelow != nullptr) m_pBelow->removeFromParentAndCleanup(true);
        // The loop runs over a copy of the child list, since removing a child changes the list
        // itself.
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
            if (dynamic_cast<xpBuyItemBox*>(child) != nullptr) child->removeFromParentAndCleanup(true);
        }
        // Draining destroys the removed dialogs, which give back their reference to the caller,
        // before the fixture releases its own.
        engine::PoolManager::drainMainPool();
        m_pCaller->release();
        // The HTTP client goes before the resource server stops, so no request is left running
        // against a closed server. After that the shared flag, path and search paths return to
        // their earlier state.
        engine::HttpClient::destroyInstance();
        qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
        m_tResources.stop();
        IFileManager::m_strWriteablePath = m_strOldWritable;
        engine::Files::getInstance().removeAllSearchPaths();
        records::clearRoleModel();
        ShellFixture::TearDown();
    }

    // The download manager settled against the resource server, which serves the item icon.
    void startResources() {
        // Both spellings are set because programs differ in which one they read; requests to the
        // local servers must not go through a proxy.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        qorSetting::sharedQorSetting();
        CQDataGlobal::sharedData()->setGameAreaServer("");
        // The path is a static member, so the old value is saved before the temporary folder takes
        // its place and is put back in TearDown.
        m_strOldWritable = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tCache.path();
        // This picture is 60 by 60 points, the size the layout test later expects of the icon.
        std::ifstream icon(std::string(TEST_FIXTURES_DIR) + "/ui/klib/list_item_60x60.png", std::ios::binary);
        std::ostringstream bytes;
        bytes << icon.rdbuf();
        m_tServed.write("itemimage/itemImage_" + std::to_string(kIconId) + ".png", bytes.str());
        m_tServed.write("resconfig/resconfig_iphone", "");
        ASSERT_TRUE(m_tResources.start());
        m_tCache.write("cache/dnsjson/default.json", m_tResources.dnsDocument("http://game.test/"));
        m_tCache.write("cache/resconfig/resconfig_iphone", "");
        qorNetResMgr* mgr = qorNetResMgr::sharedResMgr();
        // With the flag off the manager is pointed at the cached document and the local address
        // given below; TearDown switches it on again.
        mgr->setIsEffectDnsByNetwork(false);
        mgr->startConnectDns(m_tResources.dnsUrl().c_str());
        for (int i = 0; i < 20 && !mgr->getIsReady(); ++i) settle();
        // Up to twenty rounds of waiting and one frame each are allowed for the manager to get
        // ready. The bound turns a manager that stays unready into a failure here instead of an
        // endless loop.
        ASSERT_TRUE(mgr->getIsReady());
    }
    // Waits for the HTTP worker, then runs the frame that delivers its results.
    void settle() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        frames(1);
    }
    // Frames (with a short real pause) until the condition holds or 30 s passed
    // (a generous bound: a loaded machine may be slow to answer).
    bool framesUntil(const std::function<bool()>& done) {
        // A steady clock, so a change of the system time can neither shorten nor stretch the wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is tested before the first frame: if it already holds, no frame runs and
        // the state stays as it was.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            // Frames advance stepped time only. The real pause gives the socket threads a chance
            // to work between them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A screen below the dialog that claims every touch, and the dialog on the
    // root layer at the window's centre; its details request is taken.
    CountedBox* openBox() {
        // Added before the dialog, so it lies beneath it and counts a touch only when the dialog
        // lets one through.
        m_pBelow = popuptest::CountingScreen::create();
        root()->addChild(m_pBelow);
        CountedBox* box = CountedBox::make(m_pCaller);
        box->setPosition(480, 320);
        root()->addChild(box);
        // Taking the request here also means that a later wait for the same type cannot mistake it
        // for a new one. The optional stays empty if nothing arrived.
        m_oDetailRequest = received(28, 63);
        return box;
    }
    // Opens the dialog with the details of that price laid out.
    CountedBox* openWithDetails(int price) {
        TRADE_SendBuyItemDetail detail;
        fillDetails(detail, price);
        // Replies scripted for an earlier dialog are dropped first, and the new one is set before
        // opening, because the request leaves during openBox.
        m_tServer.clearScript();
        m_tServer.script(28, 63, peer::GameTestReply::of(detail));
        CountedBox* box = openBox();
        // The extra reference keeps the dialog readable while the frames run, even if one of them
        // takes it off the root layer. The autorelease below passes that reference to the pool, so
        // the dialog can outlive its removal until the pool is drained.
        box->retain();
        EXPECT_TRUE(framesUntil([box] { return box->getTotalLabel() != nullptr; }));
        box->autorelease();
        return box;
    }

    // Frames until the server got a message of that type; it is taken from the queue.
    std::optional<peer::GameTestMessage> received(signed char mainType, signed char subType) {
        // The wait inside the loop is 0 ms, so that frames go on between two looks at the queue;
        // the client may need them to send. After 30 s the result is an empty optional.
        std::optional<peer::GameTestMessage> got;
        framesUntil([&] {
            got = m_tServer.waitForMessage(mainType, subType, 0);
            return got.has_value();
        });
        return got;
    }

    // Pushes the message; true when a handler behind the processor still saw it.
    bool deliver(AbstractData& message) {
        return nettest::pushThrough(m_tServer, message, [this] { frames(1); });
    }

    // The floating texts of the notice manager, shown or queued (both emptied).
    std::vector<std::string> takeFloating() {
        std::vector<std::string> texts;
        // Objects autoreleased while popping end with this scope. The texts are copied into
        // strings before that.
        engine::PoolScope pool;
        for (engine::Node* child : root()->getChildren()) {
            ErrShowLayer* layer = dynamic_cast<ErrShowLayer*>(child);
            if (layer == nullptr || layer->getNotifyMsgString() == nullptr) continue;
            texts.push_back(layer->getNotifyMsgString()->getMsg());
            // Clearing the message marks it as taken, so a second call does not report the same
            // text. Texts on show come first in the result, queued ones after them.
            layer->setNotifyMsgString(nullptr);
        }
        while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly()) {
            texts.push_back(msg->getMsg());
        }
        return texts;
    }
    // The notice effects, queued or on the root layer (both emptied).
    std::vector<std::string> takeEffects() {
        std::vector<std::string> texts;
        engine::PoolScope pool;
        // Notices for the world scene leave the queue only while it is shown.
        open("SceneLoader");
        while (qorSpeNotify* notify = qorSharedData::sharedData()->popNotifyMsg()) texts.push_back(notify->getText());
        // The layer was opened only to let the queue hand out its notices. It is closed again
        // before the root layer is searched for effects already on show.
        manager()->popLayerAtOnce("SceneLoader", false);
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
            if (qorSpeNotify* notify = dynamic_cast<qorSpeNotify*>(child)) {
                texts.push_back(notify->getText());
                notify->removeFromParentAndCleanup(true);
            }
        }
        return texts;
    }

    // The requests to buy the server has had so far: (store group, item id, count).
    std::vector<std::vector<int> > buys() {
        std::vector<std::vector<int> > all;
        // Messages already taken with received() are still listed here, so a test can wait for the
        // requests first and then compare them all at once.
        for (const peer::GameTestMessage& m : m_tServer.messages()) {
            if (TRADE_BuyItem* buy = m.as<TRADE_BuyItem>()) {
                all.push_back({buy->getStoreGroup(), buy->getItemId(), buy->getCount()});
            }
        }
        return all;
    }
    static void tap(float x, float y) {
        engine::Surface* surface = engine::Surface::getInstance();
        // The surface counts y from the top of a screen 640 high, the scene from the bottom: a tap
        // at y 100 goes in as 540. Begin and end use the same touch id and point, which makes it
        // one tap.
        surface->handleTouchesBegin(1, x, 640 - y);
        surface->handleTouchesEnd(1, x, 640 - y);
    }

    static engine::TtfLabel* labelOf(engine::Node* parent, int tag) {
        return dynamic_cast<engine::TtfLabel*>(parent->getChildByTag(tag));
    }
    // The background: the picture child of the dialog's one root node.
    static engine::Node* background(xpBuyItemBox* box) { return box->getTotalLabel()->getParent(); }
    // Looks at direct children only and keeps their order; labels deeper down are not found.
    static std::vector<std::string> texts(engine::Node* parent) {
        std::vector<std::string> all;
        for (engine::Node* child : parent->getChildren()) {
            if (engine::TtfLabel* label = dynamic_cast<engine::TtfLabel*>(child)) all.push_back(label->getString());
        }
        return all;
    }
    static bool red(engine::TtfLabel* label) { return label->getColor() == engine::Color3(255, 0, 0); }

    peer::ResourceTestServer& resources() { return m_tResources; }

    peer::GameTestServer m_tServer;
    std::optional<peer::GameTestMessage> m_oDetailRequest;
    Caller* m_pCaller = nullptr;
    popuptest::CountingScreen* m_pBelow = nullptr;

  private:
    enginetest::TempFolder m_tCache;
    enginetest::TempFolder m_tServed;
    // The server is built from the folder's path, and members are built in order of declaration,
    // so m_tServed has to stay above this line.
    peer::ResourceTestServer m_tResources{m_tServed.path()};
    std::string m_strOldWritable;
};

TEST_F(xpBuyItemBoxTest, AsksForTheDetailsShowsNothingYetSwallowsTouchesThenLaysThemOut) {
    // One diamond less than twelve pieces at 25 cost, which the end of the test uses to turn the
    // total red.
    role()->m_nDiamond = 299;
    CountedBox* box = openBox();
    ASSERT_TRUE(m_oDetailRequest.has_value());
    ASSERT_NE(m_oDetailRequest->as<TRADE_GetBuyItemDetail>(), nullptr);
    EXPECT_EQ(m_oDetailRequest->as<TRADE_GetBuyItemDetail>()->getItemId(), kItemId);
    // No reply check: no watch, no spinner.
    EXPECT_EQ(net()->getNetSocketConnection()->getConnection()->getWatchCount(), 0u);
    // No details reply was scripted, so the dialog stays in its waiting state: without children,
    // yet already taking touches away from the screen below.
    frames(1);
    EXPECT_EQ(box->getChildrenCount(), 0u);
    tap(100, 100);
    EXPECT_EQ(m_pBelow->m_nTouches, 0);

    TRADE_SendBuyItemDetail detail;
    fillDetails(detail, 25);
    EXPECT_FALSE(deliver(detail));
    // The background is found through the total label, which exists only after the details were
    // laid out, so this line cannot move above the delivery.
    engine::Node* bg = background(box);
    EXPECT_EQ(bg->getContentSize(), engine::Size(514, 404));
    std::vector<std::string> iconTexts = texts(box->getIconFrame());
    const std::vector<std::string> expectedIconTexts = {u8"天赋书", u8"价格: 25钻石"};
    EXPECT_EQ(iconTexts, expectedIconTexts);
    EXPECT_STREQ(labelOf(bg, xpBuyItemBox::kTotalTag)->getString(), u8"总计花费: 25");
    EXPECT_STREQ(labelOf(bg, xpBuyItemBox::kOwnedTag)->getString(), u8"现在拥有: 299钻石");
    EXPECT_FALSE(red(labelOf(bg, xpBuyItemBox::kTotalTag)));
    EXPECT_EQ(box->getItemCount(), 1);
    EXPECT_EQ(box->getItemPrice(), 25);

    // The quantity field 10 pixels right of the caption, on its middle, in the dialog's space.
    engine::TtfLabel* caption = nullptr;
    for (engine::Node* child : bg->getChildren()) {
        engine::TtfLabel* label = dynamic_cast<engine::TtfLabel*>(child);
        if (label != nullptr && std::string(label->getString()) == u8"购买数量:") caption = label;
    }
    ASSERT_NE(caption, nullptr);
    engine::EditBox* field = box->getEditBox();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getParent(), box);
    // The caption's position counts from the background's corner, the field's from the dialog's
    // centre, so half of 514 by 404 comes off. A caption at x 60 and 90 wide puts the field at 60
    // - 257 + 90 + 10 = -97. In y another half of the caption's height is taken off, as its
    // position marks the top edge.
    EXPECT_FLOAT_EQ(field->getPositionX(), caption->getPositionX() - 257 + caption->getContentSize().width + 10);
    EXPECT_FLOAT_EQ(field->getPositionY(), caption->getPositionY() - 202 - caption->getContentSize().height / 2);
    // Two characters limit the count to 99 pieces, the largest that the total has to deal with.
    EXPECT_EQ(field->getMaxLength(), 2);
    EXPECT_EQ(field->getInputMode(), engine::EditBox::kInputModeNumeric);
    EXPECT_STREQ(field->getPlaceHolder(), "1");

    // The icon comes from the resource server into the frame's centre.
    for (int i = 0; i < 10 && box->getIconFrame()->getChildrenCount() <= 3; ++i) settle();
    // Three children are there from the layout; the fourth is the downloaded icon. The loop above
    // stops as soon as it arrives and gives up after ten rounds.
    ASSERT_EQ(box->getIconFrame()->getChildrenCount(), 4u);
    engine::Sprite* icon = nullptr;
    for (engine::Node* child : box->getIconFrame()->getChildren()) {
        // Labels are ruled out before the sprite check, so a text cannot be taken for the icon if
        // labels are sprites as well.
        if (dynamic_cast<engine::TtfLabel*>(child) == nullptr && dynamic_cast<engine::Sprite*>(child) != nullptr) {
            icon = static_cast<engine::Sprite*>(child);
        }
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getContentSize(), engine::Size(60, 60));
    EXPECT_EQ(icon->getPosition(), engine::Point(42, 42));

    field->typeText("12");
    engine::TtfLabel* total = box->getTotalLabel();
    // 12 * 25 = 300 against 299 diamonds: typing alone updates count, total and colour, without a
    // frame or a message in between.
    EXPECT_STREQ(total->getString(), u8"总计花费: 300");
    EXPECT_EQ(box->getItemCount(), 12);
    EXPECT_TRUE(red(total));

    // The picture to look at.
    director()->setRenderingEnabled(true);
    // Drawing was off since SetUp, so the renderer is installed just before the one frame that
    // makes the picture, and drawing is switched off again afterwards.
    engine::Renderer::instance().installIntoDirector();
    frames(1);
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        director()->frame().savePng(std::string(dir) + "/buy_item_box.png");
    }
    director()->setRenderingEnabled(false);
}

TEST_F(xpBuyItemBoxTest, TheTotalTurnsRedWhenTheDiamondsFallShort) {
    struct Case {
        int price;
        const char* typed;
        int diamonds;
        const char* total;
        bool red;
    };
    // The first two rows stand on either side of the limit: 300 against 299 is red, 300 against
    // 300 is not. 71 * 30000000 = 2130000000 still fits an int, while 99 * 30000000 = 2970000000
    // is above 2147483647 and leaves the figure out. Empty or non-numeric text counts as 0 pieces,
    // which even 0 diamonds can pay.
    const Case cases[] = {
        {25, "12", 299, u8"总计花费: 300", true},
        {25, "12", 300, u8"总计花费: 300", false},
        {30000000, "71", 2147483647, u8"总计花费: 2130000000", false},
        // A total past what diamonds hold, or a price of 0 or below, is no price.
        {30000000, "99", 2147483647, u8"总计花费: ", false},
        {-5, "3", 100, u8"总计花费: ", false},
        {0, "3", 100, u8"总计花费: ", false},
        {25, "", 0, u8"总计花费: 0", false},
        {25, "x", 0, u8"总计花费: 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.price));
        // Set before the dialog opens, so that its layout and the comparison with the total both
        // see this row's amount.
        role()->m_nDiamond = c.diamonds;
        CountedBox* box = openWithDetails(c.price);
        ASSERT_NE(box->getEditBox(), nullptr);
        box->getEditBox()->typeText(c.typed);
        EXPECT_STREQ(box->getTotalLabel()->getString(), c.total);
        EXPECT_EQ(red(box->getTotalLabel()), c.red);
        // Both layers go before the next round, which would otherwise stack a new pair on top. The
        // pointer is cleared because TearDown removes whatever it still holds.
        box->removeFromParentAndCleanup(true);
        m_pBelow->removeFromParentAndCleanup(true);
        m_pBelow = nullptr;
    }
}

TEST_F(xpBuyItemBoxTest, BuyingSendsOneRequestForEachValidCount) {
    CountedBox* box = openWithDetails(25);
    engine::EditBox* field = box->getEditBox();
    // None of these gives a count above 0, so onBuy must return without sending anything.
    for (const char* typed : {"0", "", "-1", "ab"}) {
        field->typeText(typed);
        box->onBuy(nullptr);
    }
    field->typeText("5");
    box->onBuy(nullptr);
    // Pressed twice with no answer in between: the dialog does not lock itself after the first
    // request, and two equal ones are expected.
    box->onBuy(nullptr);
    // Waiting for both makes the list below complete. Requests from the four bad inputs would have
    // been sent earlier on the same connection and would show up in front.
    ASSERT_TRUE(received(28, 65).has_value());
    ASSERT_TRUE(received(28, 65).has_value());
    const std::vector<std::vector<int> > sent = {{-1, kItemId, 5}, {-1, kItemId, 5}};
    EXPECT_EQ(buys(), sent);
    // No price: nothing is bought, and the price shows no figure.
    for (int price : {0, -5}) {
        SCOPED_TRACE(price);
        // The field still holds the valid "5", so only the price can stop the request here.
        box->setItemPrice(price);
        box->onBuy(nullptr);
        frames(2);
        // That nothing arrives can be shown only by waiting; 200 ms of real time are allowed for
        // each price.
        EXPECT_FALSE(m_tServer.waitForMessage(28, 65, 200).has_value());
    }
}

TEST_F(xpBuyItemBoxTest, BoughtItemsGoIntoTheBagWithOneCallbackEach) {
    // The bag before: index 0 a stack to update, index 1 another item, index 2 one to remove.
    const int kinds[][3] = {{0, 900, 5}, {1, 901, 7}, {2, 902, 1}};
    // The rows are bag index, item id and count. The make ids become 50, 51 and 52, all different
    // from the 70 of the bought item.
    for (const auto& k : kinds) {
        GameItem* item = GameItem::create();
        item->m_nMakeId = 50 + k[0];
        item->m_nItemId = k[1];
        item->m_nKind = 1;
        item->m_nCount = static_cast<short>(k[2]);
        role()->addItem(item, k[0]);
    }
    records::ItemRecord bought;
    bought.itemId = kItemId;
    bought.makeId = 70;
    bought.count = 5;
    role()->m_nGold = 10;
    CountedBox* box = openWithDetails(25);

    // The buy's answer: the items, then the result that closes the dialog.
    OPERATION_GetItem items;
    DynArray<DynArray<signed char> > list(5);
    // Gold goes from 10 to 310. Had the dialog and the processor both applied the message, it
    // would be 610.
    list[0] = element(1, {i8(1), i8(65), i32(300)});
    // Removes the item at index 2. This has to come before the next element, which puts the bought
    // item at that same index.
    list[1] = element(3, {i8(1), i32(2)});
    list[2] = element(2, Rows{i8(1)} + bought.rows() + Rows{i32(2)});
    // Index 0 takes the new count; index 1 holds another item id: kept, still called back; index 9 is empty.
    list[3] = element(4, {i8(3), i8(0), i32(900), i8(1), i16(0), i16(8), i8(0), i32(999), i8(1), i16(1), i16(2),
                          i8(0), i32(900), i8(1), i16(9), i16(4)});
    list[4] = element(127, {i8(1), text(u8"获得天赋书x5")});
    items.setItems(list);
    TRADE_BuyResult done;
    fillResult(done, 0, u8"购买成功");
    // Both messages answer the one request, items first. The result closes the dialog, so in the
    // other order there would be no dialog left to apply the items and call back.
    m_tServer.script(28, 65,
                     peer::GameTestReply::withMessages({peer::GamePacketWriter::messageBytes(items),
                                                        peer::GamePacketWriter::messageBytes(done)}));
    std::vector<nettest::Seen> seen;
    nettest::Recorder tail(&seen, 1, false);
    nettest::HandlersOf registered(&tail);
    // Registered for main type 20 behind the dialog and the processor, so it records just what
    // both let pass.
    net()->registerHandleSegment(handlesegment_selector(&nettest::Recorder::onMessage), &tail, 20, -2);
    box->getEditBox()->typeText("5");
    box->onBuy(nullptr);
    // From here on the dialog is gone and box must not be used; the counter is asked instead of
    // the pointer.
    ASSERT_TRUE(framesUntil([this] { return CountedBox::s_nAlive == 0; }));
    net()->unRegisterHandleSegment(&tail);

    EXPECT_TRUE(seen.empty()) << "the item message went past the dialog";
    // Each element applied once: the gold added once, one removal, the new item at index 2.
    EXPECT_EQ(role()->m_nGold, 310);
    // Three items before, one removed and one added: three again.
    ASSERT_EQ(role()->m_pBagItems->count(), 3u);
    EXPECT_EQ(role()->findItemByIndex(2)->getItemId(), kItemId);
    EXPECT_EQ(role()->findItemByIndex(0)->getCount(), 8);
    // The update asked for 2 but named item 999 where 901 lies, so the old count stays.
    EXPECT_EQ(role()->findItemByIndex(1)->getCount(), 7);
    // The calls follow the order of the elements: the new item, then the entries for index 0 and
    // index 1, the latter with its unchanged count. The empty index 9 has no item to hand over and
    // gives no call.
    const std::vector<std::pair<int, int> > calls = {{kItemId, 5}, {900, 8}, {901, 7}};
    EXPECT_EQ(m_pCaller->items, calls);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{u8"获得天赋书x5"});
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"购买成功"});
}

TEST_F(xpBuyItemBoxTest, ShortOrDamagedElementsApplyOnlyWholeEntries) {
    GameItem* held = GameItem::create();
    held->m_nItemId = 900;
    held->m_nKind = 1;
    held->m_nCount = 5;
    role()->addItem(held, 0);
    records::ItemRecord first;
    first.itemId = 610;
    records::ItemRecord second;
    second.itemId = 611;
    const Rows secondRows = second.rows();
    struct Case {
        const char* what;
        DynArray<signed char> element;
        std::vector<std::pair<int, int> > calls;
        // Counts the whole bag including the item held from the start: 1 means nothing was added,
        // 2 means just item 610 came in.
        int bagCount;
    };
    // An entry counts only when all its parts are there, and reading ends at the first one that is
    // cut. For two announced items with the second broken, the first still goes into the bag and
    // to the caller. A second record that is complete but lacks its trailing index is dropped too,
    // since the index belongs to the entry. Negative counts stand for no entries at all.
    const Case cases[] = {
        {"a negative item count", element(2, Rows{i8(-1)} + first.rows() + Rows{i32(0)}), {}, 1},
        {"the second item cut inside its record",
         element(2, Rows{i8(2)} + first.rows() + Rows{i32(1)} + Rows(secondRows.begin(), secondRows.begin() + 3)),
         {{610, first.count}},
         2},
        {"the second item without its index", element(2, Rows{i8(2)} + first.rows() + Rows{i32(1)} + secondRows),
         {{610, first.count}},
         2},
        {"a negative update count", element(4, {i8(-3), i8(0), i32(900), i8(1), i16(0), i16(9)}), {}, 1},
        {"an update cut inside its entry", element(4, {i8(1), i8(0), i32(900), i8(1), i16(0)}), {}, 1},
        {"a kind byte alone", element(2, {}), {}, 1},
    };
    CountedBox* box = openWithDetails(25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One dialog and one caller serve all rows, so the calls of the row before are cleared,
        // and items added by a row are removed again at its end.
        m_pCaller->items.clear();
        OPERATION_GetItem items;
        DynArray<DynArray<signed char> > list(1);
        list[0] = c.element;
        items.setItems(list);
        // Called directly and not through the network, so the outcome can be checked on the next
        // line without frames.
        box->getItemResult(&items);
        EXPECT_EQ(m_pCaller->items, c.calls);
        EXPECT_EQ(role()->m_pBagItems->count(), static_cast<unsigned int>(c.bagCount));
        // The broken updates name this very item with a new count of 9; it must keep its 5.
        EXPECT_EQ(role()->findItemByIndex(0)->getCount(), 5);
        while (role()->m_pBagItems->count() > 1) role()->removeItem(1);
    }
}

TEST_F(xpBuyItemBoxTest, ItemsFromABattleAreLeftToTheProcessor) {
    openWithDetails(25);
    records::ItemRecord won;
    won.itemId = 333;
    OPERATION_GetItem items;
    // This mark is the one difference from items the dialog would take for itself.
    items.setFromBattle(1);
    DynArray<DynArray<signed char> > list(1);
    list[0] = element(2, Rows{i8(1)} + won.rows() + Rows{i32(0)});
    items.setItems(list);
    // False means that something before the end of the chain claimed the message. As the caller
    // hears nothing and the item is in the bag once, that was the processor and not the dialog.
    EXPECT_FALSE(deliver(items));
    ASSERT_NE(role()->findItemByIndex(0), nullptr);
    EXPECT_EQ(role()->findItemByIndex(0)->getItemId(), 333);
    EXPECT_EQ(role()->m_pBagItems->count(), 1u);
    EXPECT_TRUE(m_pCaller->items.empty());
}

TEST_F(xpBuyItemBoxTest, WhatTheDialogDoesNotActOnReachesTheProcessor) {
    CountedBox* box = openWithDetails(25);
    OPERATION_Message notice;
    notice.setMessage(u8"活动开始");
    // The message did not get past the processor, and its text appears as an effect: the dialog
    // let it through and the processor showed it.
    EXPECT_FALSE(deliver(notice));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{u8"活动开始"});

    TRADE_BuyItemResult price;
    price.setPrice(25);
    price.setAmount(5);
    // Neither the dialog nor the processor claims this answer, so it reaches the end of the chain.
    EXPECT_TRUE(deliver(price));

    // Another request's reply time-out.
    TRADE_BuyFatigue* request = new TRADE_BuyFatigue();
    request->setType(1);
    // Without this flag the request would not be watched, and moving the clock on would report
    // nothing.
    request->setIsCheckReturnOverTime(true);
    net()->sendRequest(request);
    ASSERT_TRUE(received(28, 105).has_value());
    // The peer can read the request before the sending thread has noted its send time: the
    // write is waited for here, so that the clock moves on from that time.
    net()->sendNetData();
    // The clock counts microseconds, so this moves it on by 16 s without waiting for them.
    engine::Clock::getInstance().advance(16 * 1000000LL);
    frames(2);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{u8"网络繁忙，协议超时！"});
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();

    TRADE_BuyResult failed;
    fillResult(failed, 1, u8"钻石不足");
    EXPECT_FALSE(deliver(failed));
    // Code 1 is claimed but adds no floating text, while code 2 below shows its message. Neither
    // closes the dialog.
    EXPECT_TRUE(takeFloating().empty());
    TRADE_BuyResult refused;
    fillResult(refused, 2, u8"今日已达上限");
    EXPECT_FALSE(deliver(refused));
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"今日已达上限"});
    EXPECT_EQ(box->getParent(), root());

    TRADE_NpcShopBuyResult shop;
    shop.setCode(3);
    shop.setMsg(u8"商店售罄");
    EXPECT_FALSE(deliver(shop));
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"商店售罄"});

    TRADE_BuyResult success;
    fillResult(success, 0, u8"购买成功");
    // Code 0 closes the dialog, and by the time deliver returns it is destroyed, so box is not
    // touched after this line.
    EXPECT_FALSE(deliver(success));
    EXPECT_EQ(CountedBox::s_nAlive, 0);
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"购买成功"});
}

TEST_F(xpBuyItemBoxTest, AnErrorBeforeTheDetailsRemovesItSilentlyAndIsPassedOn) {
    ERROR_ProtocolError refusal;
    refusal.setFlag(-1);
    refusal.setMainType(28);
    refusal.setSubType(63);
    refusal.setCause(u8"物品不存在");
    m_tServer.script(28, 63, peer::GameTestReply::of(refusal));
    openBox();
    // The condition asks the counter, as the dialog may be destroyed in any of these frames. The
    // pointer from openBox is not kept for that reason.
    ASSERT_TRUE(framesUntil([] { return CountedBox::s_nAlive == 0; }));
    // Exactly one text: it comes from the processor, and the dialog adds none of its own.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{u8"物品不存在"});

    // After the details an error leaves it open.
    CountedBox* box = openWithDetails(25);
    // Built on the stack and handled within the call, so no frame is needed before the checks.
    // With the details laid out the same kind of error no longer removes the dialog.
    qorErrProtocol error;
    error.setMainType(qorErrProtocol::kMainType);
    error.setSubType(qorErrProtocol::kSubError);
    error.setCause(u8"忙");
    net()->processProtocol(&error);
    EXPECT_EQ(box->getParent(), root());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{u8"忙"});
}

TEST_F(xpBuyItemBoxTest, ClosingRemovesItAtOnceAndLeavesNoHandlerOrCallback) {
    const unsigned int callerRefs = m_pCaller->retainCount();
    CountedBox* box = openWithDetails(25);
    EXPECT_EQ(m_pCaller->retainCount(), callerRefs + 1);
    // Kept as a bare address for the handler lookup below. After the drain it may be compared but
    // not followed.
    const void* gone = box;
    // The close button, tapped before the icon arrived.
    engine::Node* bg = background(box);
    engine::MenuItemSprite* close = nullptr;
    // The button has no getter. It is found among the grandchildren of the background, the items
    // of its menus, by its scale of 0.6.
    for (engine::Node* child : bg->getChildren()) {
        for (engine::Node* item : child->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::MenuItemSprite*>(item)) {
                if (sprite->getScale() == 0.6f) close = sprite;
            }
        }
    }
    ASSERT_NE(close, nullptr);
    // The middle of the item in its own space, turned into a scene point, so the tap hits wherever
    // the layout put the button.
    const engine::Point at = close->convertToWorldSpace(
        engine::Point(close->getContentSize().width / 2, close->getContentSize().height / 2));
    tap(at.x, at.y);
    // Checked with no frame in between: the tap itself removes the dialog. Reading box is still
    // possible because the reference from openWithDetails lies in the pool until the drain below.
    EXPECT_EQ(box->getParent(), nullptr);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(CountedBox::s_nAlive, 0);
    EXPECT_EQ(m_pCaller->retainCount(), callerRefs);
    for (int mainType : {20, 28, -127}) {
        qorNetHandleNode* node = net()->getHandleNodeFromMainType(mainType);
        ASSERT_NE(node, nullptr);
        // Looks up the old address under each of the three main types. An entry left behind would
        // be called with a destroyed target on the next message.
        EXPECT_EQ(node->getTargetHandle(static_cast<engine::Object*>(const_cast<void*>(gone)),
                                        handlesegment_selector(&xpBuyItemBox::handleSegmentFunc)),
                  nullptr);
    }
    // The icon's download, asked for before the close, finishes later and calls nothing.
    for (int i = 0; i < 6; ++i) settle();
    const std::string icon = "itemimage/itemImage_" + std::to_string(kIconId) + ".png";
    // The download must really have been requested before the close. Otherwise an empty list of
    // pending downloads would prove nothing about late answers.
    bool asked = false;
    for (const std::vector<std::string>& post : resources().posts()) {
        for (const std::string& name : post) asked = asked || name == icon;
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(qorNetResMgr::sharedResMgr()->getPendingCount(), 0u);
}

TEST_F(xpBuyItemBoxTest, RechargeQueuesTheRechargeScreenAndTheDialogStays) {
    CountedBox* box = openWithDetails(25);
    box->onReChange(nullptr);
    // The screen is queued by the call and opened by a later frame, so it cannot be looked up
    // right after onReChange.
    frames(2);
    EXPECT_NE(manager()->getLayer("xpVipChongZhi"), nullptr);
    EXPECT_EQ(box->getParent(), root());
}

}  // namespace
