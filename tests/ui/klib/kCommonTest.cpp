// The common popups against the loopback game server: the popup menu's
// outside touch, the player action menu (captions, own id, details, friend
// requests, the tap lock), the property toasts and the fatigue dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KNetPopupFixture.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "qor/base/ErrShowLayer.h"
#include "ui/base/uiMessageBox.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/NetPlayerRecords.h"
#include "ui/klib/KListPopMenu.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/kComFatigueDlg.h"
#include "ui/klib/kComPlayerInfoMenu.h"
#include "ui/klib/kCommon.h"
#include "ui/klib/kPropertyChangedToast.h"
#include "ui/role/xpOtherRenWu.h"

namespace klibtest {
namespace {

// One target for two kinds of callback: menu items call onTap, which counts, and the fatigue
// dialog calls onResult, which keeps its results in order, so a test can check both the value and
// that it came once.
class Taps : public engine::Object {
  public:
    void onTap(engine::Object*) { ++m_nTaps; }
    void onResult(int result) { m_vResults.push_back(result); }
    int m_nTaps = 0;
    std::vector<int> m_vResults;
};

// The first bitmap-font caption under a node.
std::string caption(engine::Node* node) {
    if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(node)) return label->getString();
    // Searches depth first. A label with empty text returns an empty string, which counts as not
    // found, so the search goes on with the next sibling instead of stopping there.
    for (engine::Node* child : node->getChildren()) {
        std::string found = caption(child);
        if (!found.empty()) return found;
    }
    return "";
}

// Gives the tests three kinds of player id: 500 is the player's own, 600 is on the friend list,
// and 601 is a stranger. The role is shared by the whole process, so TearDown takes the friend and
// the id out again.
class kCommonTest : public KNetPopupFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setRoleId(500);
        role->addFriend(600, String("Pal"), 0, 0);
        // The entry must have been added on the line before, because getFriend is dereferenced
        // here without a check.
        role->getFriend(600)->m_nRelation = 2;
        // This flag is static and outlives a test. Left set by a dialog that was still open at the
        // end of an earlier test, it would keep popupBuyFatigueDlg from opening a new one.
        kComFatigueDlg::mIsPopuped = false;
    }
    void TearDown() override {
        TOVRA::Role::shareRole()->removeFriend(600);
        TOVRA::Role::shareRole()->setRoleId(0);
        KNetPopupFixture::TearDown();
    }
    // A full-screen menu item beneath everything, counting its taps.
    void controlBehind() {
        engine::MenuItem* item = engine::MenuItem::create(&m_tTaps, &Taps::onTap);
        item->setContentSize(engine::Size(960, 640));
        item->setAnchorPoint(engine::Point(0, 0));
        engine::Menu* below = engine::Menu::createWithItem(item);
        below->setPosition(0, 0);
        // Order 1 lies below the popups, which sit at 5, so a tap counted here has passed through
        // whatever popup was on top.
        root()->addChild(below, 1);
    }
    static void tapNode(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        // The centre is taken in the node's own space and then converted, so the tap lands right
        // wherever the node's parents are placed.
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    kComPlayerInfoMenu* menuFor(int id, const char* name) {
        engine::Point at(480, 320);
        return kCommon::createPlayerInfoMenu(id, name, &at);
    }
    // The menu's buttons: the friend button first, then the detail button.
    static std::vector<engine::MenuItemSprite*> buttons(kComPlayerInfoMenu* menu) {
        std::vector<engine::MenuItemSprite*> found;
        for (engine::Node* child : menu->getChildren()) {
            // Keeps the order of the children, which is what lets callers use index 0 for the
            // friend button and 1 for the detail button. The pointers are not retained and are
            // good only while the menu lives.
            if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child)) found.push_back(item);
        }
        return found;
    }
    template <typename T>
    std::vector<T*> onRoot() const {
        std::vector<T*> found;
        for (engine::Node* child : root()->getChildren()) {
            // Looks at direct children of the root only. Classes derived from T match too.
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }
    Taps m_tTaps;
};

TEST_F(kCommonTest, ATouchOutsideThePopupMenuClosesItATenthLaterAndReachesNothingBehind) {
    controlBehind();
    KListPopMenu* menu = KListPopMenu::create();
    // Closing takes the menu off the root, which may hold the last reference. The extra one keeps
    // the object valid for the getParent check afterwards, and is given back at the end.
    menu->retain();
    menu->setContentSize(engine::Size(200, 120));
    menu->setPosition(100, 100);
    root()->addChild(menu, 5);
    EXPECT_EQ(KListPopMenu::kLayoutNodeTag, menu->getChildren().front()->getTag());
    EXPECT_TRUE(menu->getIsExitOnClickItem());
    // The menu covers x 100 to 300 and y 100 to 220, so this point is outside it but still over
    // the full-screen item behind.
    tap(800, 600);
    EXPECT_EQ(0, m_tTaps.m_nTaps);
    frames(5);  // 0.083 s
    EXPECT_EQ(root(), menu->getParent());
    // Seven frames in all make 0.117 s, just past the tenth of a second after which the menu goes.
    frames(2);
    EXPECT_EQ(nullptr, menu->getParent());
    menu->release();
}

TEST_F(kCommonTest, ChoosingAnItemActivatesItAndClosesTheMenuUnlessToldOtherwise) {
    for (bool exitOnClick : {true, false}) {
        SCOPED_TRACE(exitOnClick);
        KListPopMenu* menu = KListPopMenu::create();
        menu->retain();
        menu->setContentSize(engine::Size(200, 120));
        menu->setPosition(100, 100);
        menu->setIsExitOnClickItem(exitOnClick);
        engine::MenuItem* item = engine::MenuItem::create(&m_tTaps, &Taps::onTap);
        item->setContentSize(engine::Size(100, 40));
        item->setPosition(100, 60);
        menu->addChild(item);
        root()->addChild(menu, 5);
        // The counter runs on through both passes of the loop, so each pass compares with its own
        // starting value.
        const int before = m_tTaps.m_nTaps;
        // The item sits at (100, 60) inside a menu placed at (100, 100), which gives the world
        // point (200, 160).
        tap(200, 160);
        EXPECT_EQ(before + 1, m_tTaps.m_nTaps);
        frames(10);
        EXPECT_EQ(exitOnClick ? nullptr : root(), menu->getParent());
        // In the second pass the menu stays open by design, so the test has to take it off the
        // root itself.
        if (!exitOnClick) menu->removeFromParent();
        menu->release();
    }
}

TEST_F(kCommonTest, TheFriendButtonFollowsTheFriendListAndIsOffForTheOwnId) {
    const struct {
        int id;
        const char* caption;
        bool enabled;
    } cases[] = {{600, u8"取消好友", true}, {601, u8"加为好友", true}, {500, u8"加为好友", false}};
    for (const auto& c : cases) {
        // 600 is on the friend list and is offered removal, 601 is not and is offered adding, and
        // 500 is the player's own id, which gets the adding caption on a disabled button. The
        // detail button stays enabled in all three cases.
        SCOPED_TRACE(c.id);
        kComPlayerInfoMenu* menu = kComPlayerInfoMenu::create(c.id, "Pal");
        ASSERT_NE(nullptr, menu);
        std::vector<engine::MenuItemSprite*> items = buttons(menu);
        ASSERT_EQ(2u, items.size());
        EXPECT_EQ(c.caption, caption(items[0]));
        EXPECT_EQ(u8"详细资料", caption(items[1]));
        EXPECT_EQ(c.enabled, items[0]->isEnabled());
        EXPECT_TRUE(items[1]->isEnabled());
        // The detail button lowest, the friend button above it.
        EXPECT_LT(items[1]->getPosition().y, items[0]->getPosition().y);
    }
    // An id of -1 makes no menu, either directly or through kCommon, where the position is null as
    // well.
    EXPECT_EQ(nullptr, kComPlayerInfoMenu::create(-1, "x"));
    EXPECT_EQ(nullptr, kCommon::createPlayerInfoMenu(-1, "x", nullptr));
}

TEST_F(kCommonTest, DetailsAreAskedOnceThroughTheLockAndOpenTheOtherPlayersScreen) {
    PLAYER_SendNetPlayerDetail answer;
    const records::NetPlayerDetailRecord record = records::NetPlayerDetailRecord::full();
    answer.setPlayerId(601);
    answer.setPlayerInfo(records::write(record.infoRows()));
    answer.setPlayerEquipment(records::write(record.equipmentRows()));
    answer.setBattleMercenary(records::write(record.mercenaryRows()));
    peer::GameTestReply reply = peer::GameTestReply::of(answer);
    // The answer is held back 300 ms, about 18 frames, so that the checks of the locked state
    // below run before it arrives.
    reply.delayMs = 300;
    m_tServer.script(21, 43, reply);
    controlBehind();
    kComPlayerInfoMenu* menu = menuFor(601, u8"对手");
    menu->retain();
    EXPECT_EQ(root(), menu->getParent());
    EXPECT_EQ(5, menu->getZOrder());
    EXPECT_EQ(engine::Point(480, 320), menu->getPosition());
    snapshot("player_menu");
    std::vector<engine::MenuItemSprite*> items = buttons(menu);
    tapNode(items[1]);
    ASSERT_TRUE(sent(21, 43).has_value());
    EXPECT_TRUE(menu->isLocked());
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    // A second press inside the lock does nothing.
    menu->onClickAddFriendButton(nullptr);
    menu->onClickShowDetailButton(nullptr);
    EXPECT_TRUE(nothingSent(21, 30));
    ASSERT_TRUE(framesUntil([&] { return !onRoot<xpOtherRenWu>().empty(); }));
    xpOtherRenWu* screen = onRoot<xpOtherRenWu>().front();
    EXPECT_EQ(5, screen->getZOrder());
    // Compares pointers: the screen shows the very player object the menu holds, now filled from
    // the answer.
    EXPECT_EQ(menu->getPlayerInfo(), screen->getPlayer());
    EXPECT_EQ("Rival", screen->getPlayer()->m_strName);
    EXPECT_EQ(0, m_tTaps.m_nTaps);
    frames(8);
    EXPECT_EQ(nullptr, menu->getParent());
    snapshot("other_player_screen");
    menu->release();
}

TEST_F(kCommonTest, TheLockRunsOutAfterFiveSecondsButTheButtonsStayOff) {
    kComPlayerInfoMenu* menu = menuFor(601, "Pal");
    menu->retain();
    // No answer is scripted here, so the lock can end only by running out of time.
    menu->onClickShowDetailButton(nullptr);
    ASSERT_TRUE(sent(21, 43).has_value());
    // 290 frames make 4.83 s, and the 12 that follow bring it to 5.03 s, so the two checks stand
    // on either side of the five-second limit.
    frames(60 * 5 - 10);
    EXPECT_TRUE(menu->isLocked());
    frames(12);
    EXPECT_FALSE(menu->isLocked());
    EXPECT_FALSE(buttons(menu)[0]->isEnabled());
    menu->removeFromParent();
    menu->release();
}

TEST_F(kCommonTest, AddFriendSendsTheRequestAndCloses) {
    kComPlayerInfoMenu* menu = menuFor(601, "Pal");
    menu->retain();
    frames(1);
    tapNode(buttons(menu)[0]);
    auto request = sent(21, 30);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(601, request->as<PLAYER_AddFriend>()->getTargetId());
    frames(8);
    EXPECT_EQ(nullptr, menu->getParent());
    menu->release();
}

TEST_F(kCommonTest, RemoveFriendAsksFirstAndSendsOnlyOnOk) {
    // Answer 2 is OK and sends the removal; 3 stands for declining and sends nothing. The menu
    // closes in both cases.
    for (int answer : {3, 2}) {
        SCOPED_TRACE(answer);
        kComPlayerInfoMenu* menu = menuFor(600, "Pal");
        menu->retain();
        frames(1);
        tapNode(buttons(menu)[0]);
        // Takes the waiting message out of the queue and answers it directly, so no box has to be
        // drawn or tapped.
        CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(3, box->getShowType());
        EXPECT_EQ(u8"确定要取消好友吗？", box->getMsg());
        EXPECT_EQ(450, box->getWidth());
        EXPECT_EQ(300, box->getHeight());
        EXPECT_TRUE(nothingSent(21, 34));
        box->answer(answer);
        if (answer == 2) {
            auto request = sent(21, 34);
            ASSERT_TRUE(request.has_value());
            EXPECT_EQ(600, request->as<PLAYER_RemoveFriend>()->getTargetId());
        } else {
            EXPECT_TRUE(nothingSent(21, 34));
        }
        frames(8);
        EXPECT_EQ(nullptr, menu->getParent());
        menu->release();
    }
}

TEST_F(kCommonTest, AMenuGoneBeforeTheAnswerIsForgottenByItsBox) {
    ErrShowLayer* boxes = NotifyManager::shareNotifyManager()->getErrShowLayer();
    ASSERT_NE(nullptr, boxes);
    // Unlike the other tests this one does not retain the menu, because the menu must really be
    // destroyed while its box is still open.
    kComPlayerInfoMenu* menu = menuFor(600, "Pal");
    frames(1);
    tapNode(buttons(menu)[0]);
    frames(1);  // the box is on screen
    ASSERT_NE(nullptr, boxes->getNotifyMsgBox());
    // The box holds the menu as its listener, which is the pointer that has to be dropped when the
    // menu goes.
    EXPECT_EQ(menu, boxes->getNotifyMsgBox()->getListener());
    menu->removeFromParent();
    frames(1);  // the menu is gone
    uiMessageBox* shown = nullptr;
    for (engine::Node* child : boxes->getChildren()) {
        if (auto* box = dynamic_cast<uiMessageBox*>(child)) shown = box;
    }
    ASSERT_NE(nullptr, shown);
    // Presses OK on the box after its listener is gone. The press must send no removal and must
    // not touch the destroyed menu.
    shown->_onOk(nullptr);
    EXPECT_TRUE(nothingSent(21, 34));
    frames(30);
    EXPECT_EQ(nullptr, boxes->getNotifyMsgBox());
}

TEST_F(kCommonTest, ToastTextsCarryTheirColourAndFormAColumnBelowTheCentre) {
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(960, 640));
    root()->addChild(parent, 20);
    std::vector<std::string> texts = {"~FF0000abc", "~F0", "abc"};
    // A tilde and six hex digits set the colour and are cut from the text, so the first entry
    // shows abc in red. The second is too short for a colour and is shown whole in the default
    // yellow. The column starts at half the parent's height, 320, and goes down by 52 for each
    // toast: 320, 268, 216.
    kCommon::popupPropertyChangedToast(&texts, parent, nullptr);
    ASSERT_EQ(3u, parent->getChildrenCount());
    const struct {
        const char* shown;
        engine::Color3 colour;
        float y;
    } expected[] = {{"abc", {255, 0, 0}, 320}, {"~F0", {255, 255, 0}, 268}, {"abc", {255, 255, 0}, 216}};
    // The column's pitch leaves room for the toast's frame, so neighbouring toasts do not overlap.
    EXPECT_GT(expected[0].y - expected[1].y, KTOVRA::getImageSize(kPropertyChangedToast::kFrameImage).height);
    for (int i = 0; i < 3; ++i) {
        auto* toast = dynamic_cast<kPropertyChangedToast*>(parent->getChildren()[i]);
        ASSERT_NE(nullptr, toast);
        EXPECT_EQ(expected[i].shown, toast->getDisplayText());
        EXPECT_EQ(expected[i].colour, toast->getTextColour());
        EXPECT_EQ(engine::Point(480, expected[i].y), toast->getPosition());
    }
    frames(24);
    snapshot("toasts");
    frames(60 * 3);
    EXPECT_EQ(0u, parent->getChildrenCount());
}

TEST_F(kCommonTest, DelayedToastsRiseOneAfterTheOtherAndMismatchedDelaysShowNothing) {
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(960, 640));
    root()->addChild(parent, 20);
    std::vector<std::string> texts = {"one", "two", "three"};
    // Two delays for three texts: the counts differ, so no toast at all is made, not even the two
    // that have a delay.
    std::vector<float> twoDelays = {0, 0.5f};
    kCommon::popupPropertyChangedToast(&texts, parent, &twoDelays);
    EXPECT_EQ(0u, parent->getChildrenCount());
    kCommon::popupPropertyChangedToast(nullptr, parent, nullptr);
    kCommon::popupPropertyChangedToast(&texts, nullptr, nullptr);
    EXPECT_EQ(0u, parent->getChildrenCount());

    std::vector<float> delays = {0, 0.5f, 1.0f};
    kCommon::popupPropertyChangedToast(&texts, parent, &delays);
    ASSERT_EQ(3u, parent->getChildrenCount());
    // All three toasts become children at once, and a delayed one is merely invisible until its
    // time. That is why the test watches visibility and not the number of children.
    std::vector<engine::Node*> toasts = parent->getChildren();
    auto visible = [&] {
        std::vector<bool> shown;
        for (engine::Node* toast : toasts) shown.push_back(toast->isVisible());
        return shown;
    };
    // The checks fall at 0.25 s, 0.75 s and 1.25 s, each a quarter of a second after a toast's
    // delay of 0, 0.5 or 1 s has passed.
    frames(15);
    EXPECT_EQ((std::vector<bool>{true, false, false}), visible());
    frames(30);
    EXPECT_EQ((std::vector<bool>{true, true, false}), visible());
    // The first toast has been rising half a second longer than the second, so it must be well
    // above it by now.
    EXPECT_GT(toasts[0]->getPosition().y, toasts[1]->getPosition().y + 44);
    frames(30);
    EXPECT_EQ((std::vector<bool>{true, true, true}), visible());
    frames(60 * 3);
    EXPECT_EQ(0u, parent->getChildrenCount());
}

TEST_F(kCommonTest, TheFatigueDialogAsksThePriceShowsItAndBuysOnYes) {
    TRADE_PriceResult price;
    price.setSuccess(1);
    price.setDesc(u8"花费20钻石购买50点体力");
    // Has to be scripted before the dialog opens, since opening it sends the price query.
    m_tServer.script(28, 105, peer::GameTestReply::of(price));
    kCommon::popupBuyFatigueDlg(kComFatigueDlg::ResultCallback(&m_tTaps, &Taps::onResult));
    std::vector<kComFatigueDlg*> dialogs = onRoot<kComFatigueDlg>();
    ASSERT_EQ(1u, dialogs.size());
    kComFatigueDlg* dialog = dialogs[0];
    EXPECT_TRUE(kComFatigueDlg::mIsPopuped);
    EXPECT_EQ(engine::Point(480, 320), dialog->getPosition());
    // While one dialog is open a second call adds nothing, so the root still holds a single one.
    kCommon::popupBuyFatigueDlg(kComFatigueDlg::ResultCallback(&m_tTaps, &Taps::onResult));
    EXPECT_EQ(1u, onRoot<kComFatigueDlg>().size());
    auto query = sent(28, 105);
    ASSERT_TRUE(query.has_value());
    // The query and the purchase are the same message and differ only in type: 0 asks the price, 1
    // buys.
    EXPECT_EQ(0, query->as<TRADE_BuyFatigue>()->getType());
    // The content node stays empty until the price answer has come in, so its first child marks
    // the arrival.
    ASSERT_TRUE(framesUntil([&] { return dialog->getContentNode()->getChildrenCount() > 0; }));
    auto* text = dynamic_cast<engine::TtfLabel*>(dialog->getContentNode()->getChildren()[0]);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(price.getDesc(), text->getString());
    frames(30);
    snapshot("fatigue_dialog");
    // Yes at a quarter of the box from its left and bottom edges.
    tap(480 - 225 + 450 / 4, 320 - 150 + 300 / 4);
    auto buy = sent(28, 105);
    ASSERT_TRUE(buy.has_value());
    EXPECT_EQ(1, buy->as<TRADE_BuyFatigue>()->getType());
    EXPECT_EQ(std::vector<int>{2}, m_tTaps.m_vResults);
    EXPECT_TRUE(onRoot<kComFatigueDlg>().empty());
    EXPECT_FALSE(kComFatigueDlg::mIsPopuped);
}

TEST_F(kCommonTest, AnyFailedRequestClosesTheFatigueDialogAndStillReachesLaterHandlers) {
    kCommon::popupBuyFatigueDlg(kComFatigueDlg::ResultCallback(&m_tTaps, &Taps::onResult));
    ASSERT_EQ(1u, onRoot<kComFatigueDlg>().size());
    frames(2);  // the pool of the opening frame is drained: the root layer holds the dialog alone
    // Attached after the dialog has opened, so its count shows that the dialog acts on the failure
    // and still lets it through.
    PassedOn* after = PassedOn::attach(qorErrProtocol::kMainType);
    qorErrProtocol failure;
    failure.setMainType(qorErrProtocol::kMainType);
    failure.setSubType(qorErrProtocol::kSubError);
    // The failure names 21 and 43, the player detail request, which has nothing to do with
    // fatigue. The dialog closes all the same and reports 3.
    failure.setErrMainType(21);
    failure.setErrSubType(43);
    deliver(failure);
    EXPECT_EQ(1, after->count(-127, 2));
    EXPECT_EQ(std::vector<int>{3}, m_tTaps.m_vResults);
    EXPECT_TRUE(onRoot<kComFatigueDlg>().empty());
    frames(1);
    // With the dialog gone the same failure still reaches the later handler, but the list of
    // results must not grow.
    deliver(failure);
    EXPECT_EQ(2, after->count(-127, 2));
    EXPECT_EQ(1u, m_tTaps.m_vResults.size());
    after->detach();
}

TEST_F(kCommonTest, APriceWithoutSuccessShowsTheServersTextAndCloses) {
    kCommon::popupBuyFatigueDlg(kComFatigueDlg::ResultCallback(&m_tTaps, &Taps::onResult));
    // Empties the queue, so that the text popped below can come only from the refused price.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    TRADE_PriceResult refused;
    refused.setSuccess(0);
    refused.setDesc(u8"体力已满");
    deliver(refused);
    CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly();
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(u8"体力已满", notice->getMsg());
    EXPECT_EQ(std::vector<int>{3}, m_tTaps.m_vResults);
    EXPECT_TRUE(onRoot<kComFatigueDlg>().empty());
}

}  // namespace
}  // namespace klibtest
