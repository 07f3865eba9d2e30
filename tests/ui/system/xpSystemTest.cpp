// The system menu: its panel and buttons as drawn, what each button opens,
// the swallowed touches and the server chooser's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SystemFixture.h"
#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "platform/AnyChannelSdk.h"
#include "platform/PluginChannel.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/KServerSelectPanel.h"
#include "ui/system/qorSettingDlg.h"
#include "ui/system/xpSystem.h"

// Exercises the system menu through taps on its buttons and checks the manager's layers, the root
// layer's children and the channel framework's call log. The native entry point declared here is
// called directly by the account test to start the channel SDK, in place of a call from Java. Some
// buttons replace the menu by another screen, others put a dialog on the root layer and leave the
// menu open, so the tests clear away what was opened before going on. The login data, notices and
// channel objects are shared, and are reset around the tests that use them.
extern "C" void Java_com_tovra_wrapper_nativeInitChannelSdk(JNIEnv*, jobject);

namespace {

using engine::channel::Framework;

// Registers the real menu in place of the test screen and undoes what the tests leave in the
// shared login data and audio.
class SystemMenuTest : public systemtest::SystemFixture {
  protected:
    void SetUp() override {
        SystemFixture::SetUp();
        useScreen("xpSystem", &qorCreateLayer<xpSystem>);
    }
    void TearDown() override {
        // The login data outlives the fixture, so the current server and login path set by the
        // chooser test would otherwise carry over into the next one.
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        CQDataGlobal::sharedData()->setCurrLoginPath(0);
        SystemFixture::TearDown();
        qorAudio::sharedEngine()->end();
    }
    xpSystem* openMenu() { return dynamic_cast<xpSystem*>(open("xpSystem")); }
    // Gives null both for an unknown tag and for an item that is not a sprite item, so callers
    // check before use.
    static engine::MenuItemSprite* button(xpSystem* menu, int tag) {
        return dynamic_cast<engine::MenuItemSprite*>(menu->getButtonMenu()->getChildByTag(tag));
    }
    // A tap on the middle of the button's picture.
    static void tapButton(xpSystem* menu, int tag) {
        engine::MenuItemSprite* item = button(menu, tag);
        ASSERT_NE(item, nullptr);
        const engine::Size picture = item->getNormalImage()->getContentSize();
        tapAt(item, engine::Point(picture.width / 2, picture.height / 2));
    }
    // Counts direct children of the root layer only, and the cast also accepts classes derived
    // from T.
    template <typename T>
    int countOnRoot() const {
        int n = 0;
        for (engine::Node* child : root()->getChildren()) n += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(SystemMenuTest, PictureOfThePanelWithSixButtonsAndTheNotice) {
    xpSystem* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    frames(1);
    // Two rows of four and two, the second lower; the bug button grey.
    std::vector<engine::Point> at;
    for (int tag = 0; tag < xpSystem::kButtonCount; ++tag) {
        ASSERT_NE(button(menu, tag), nullptr) << tag;
        // Positions are stored in tag order, so at[tag] below is the place of the button with that
        // tag.
        at.push_back(button(menu, tag)->getPosition());
    }
    for (int tag : {1, 2, 3}) {
        EXPECT_EQ(at[tag].y, at[0].y);
        EXPECT_GT(at[tag].x, at[tag - 1].x);
    }
    // Tag 4 starts the second row directly under tag 0, and tag 5 stands beside it at the same
    // height.
    EXPECT_EQ(at[4].x, at[0].x);
    EXPECT_EQ(at[5].y, at[4].y);
    EXPECT_LT(at[4].y, at[0].y);
    EXPECT_FALSE(button(menu, xpSystem::kBugSubmit)->isEnabled());
    for (int tag : {0, 1, 2, 3, 5}) EXPECT_TRUE(button(menu, tag)->isEnabled()) << tag;
    ASSERT_NE(menu->getNoticeBox(), nullptr);
    EXPECT_EQ(menu->getNoticeBox()->getChildrenCount(), 2u);

    snapshot("system_menu");
    // The panel is centred: the window's middle lies on it.
    const engine::Point middle = menu->getPanel()->convertToWorldSpace(
        engine::Point(menu->getPanel()->getContentSize().width / 2, menu->getPanel()->getContentSize().height / 2));
    EXPECT_NEAR(middle.x, 480, 1);
    // The height works out as 320 - 2 - 45 + 2 = 275, and the tolerance accepts 272 to 278; the
    // panel's middle thus lies somewhat below the window's middle at 320.
    EXPECT_NEAR(middle.y, 640 / 2 - 2 - (520 - 430) / 2.0f + 2, 3);
    // Drawing is off again by now, so this reads the frame drawn for the snapshot; any alpha above
    // zero shows that something covers the middle of the window.
    EXPECT_GT(pixel(480, 320).a, 0);
}

TEST_F(SystemMenuTest, EachButtonDoesItsPart) {
    // Recharge: opened, and the mutex group closes the menu.
    xpSystem* menu = openMenu();
    tapButton(menu, xpSystem::kRecharge);
    frames(2);
    EXPECT_NE(manager()->getLayer("xpVipChongZhi"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpSystem"), nullptr);
    // The recharge screen is taken away first so that the next part starts with the menu alone.
    manager()->popLayerAtOnce("xpVipChongZhi", false);

    // Settings: a dialog on the root layer, the menu still open.
    menu = openMenu();
    tapButton(menu, xpSystem::kSetting);
    frames(2);
    EXPECT_EQ(countOnRoot<qorSettingDlg>(), 1);
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);
    // While it is open the dialog takes the taps meant for the menu beneath.
    tapButton(menu, xpSystem::kMail);
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpMail"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);
    // The loop runs over a copy of the child list, because removing a child changes the original
    // while it is being walked.
    for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
        if (dynamic_cast<qorSettingDlg*>(child) != nullptr) child->removeFromParent();
    }

    // The grey bug button ignores taps.
    tapButton(menu, xpSystem::kBugSubmit);
    // The dialog is gone by now, so it is the disabled state of the button itself that stops this
    // tap.
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpBugSubmit"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);

    // Mailbox: the menu popped, then the mailbox pushed.
    tapButton(menu, xpSystem::kMail);
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpSystem"), nullptr);
    EXPECT_NE(manager()->getLayer("xpMail"), nullptr);
    // The mailbox has to end up last in the manager's order, as the screen opened most recently.
    EXPECT_EQ(order().back(), "xpMail");

    // The server panel: on the root layer over the menu.
    menu = openMenu();
    tapButton(menu, xpSystem::kSwitchServer);
    frames(2);
    EXPECT_EQ(countOnRoot<KServerSelectPanel>(), 1);
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);
    // The panel's list request is left unanswered: the panel goes, and its busy spinner with it.
    for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
        if (dynamic_cast<KServerSelectPanel*>(child) != nullptr) child->removeFromParent();
    }
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    frames(1);

    // Null senders and unknown tags do nothing.
    menu->onTagMenu(nullptr);
    engine::Node stray;
    // The buttons use tags 0 to 5, so 6 is the first value past them.
    stray.setTag(6);
    menu->onTagMenu(&stray);
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);
}

TEST_F(SystemMenuTest, AccountManagementHandsOverToTheChannelsPlatformPage) {
    // The SDK, the plugin channel and the framework are all shared, so what earlier tests left in
    // them is dropped before a new configuration is given.
    AnyChannelSdk::getInstance()->freeChannelSdk();
    PluginChannel::purge();
    Framework::getInstance().reset();
    engine::JavaBridge::getInstance().clearCallLog();
    engine::JavaShell::getInstance().reset();
    engine::JavaShell::getInstance().install();
    engine::channel::Config config;
    config.channelId = "000255";
    config.userId = "12345";
    // The account button leads to this function, so the configured channel has to offer it.
    config.userFunctions = {"enterPlatform"};
    Framework::getInstance().configure(config);
    Java_com_tovra_wrapper_nativeInitChannelSdk(engine::FakeJniEnv::getInstance().env(), nullptr);
    frames(1);
    ASSERT_TRUE(Framework::getInstance().waitIdle(10000));
    frames(1);
    // Starting the SDK makes calls of its own; clearing the log here leaves only those that follow
    // from the tap.
    Framework::getInstance().clearCallLog();

    xpSystem* menu = openMenu();
    tapButton(menu, xpSystem::kAccount);
    frames(1);
    ASSERT_TRUE(Framework::getInstance().waitIdle(10000));
    const std::vector<std::string> calls = Framework::getInstance().callLog();
    // The call is searched for anywhere in the log, so other calls around it do not matter.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "user.callFunction(enterPlatform)"), calls.end());
    // The platform page belongs to the channel, so the menu stays open beneath it.
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);

    AnyChannelSdk::getInstance()->freeChannelSdk();
    PluginChannel::purge();
    Framework::getInstance().reset();
    engine::JavaShell::getInstance().uninstall();
}

TEST_F(SystemMenuTest, TouchesOutsideTheButtonsReachNothingBeneath) {
    // The two witnesses listen at different priorities, -128 and 0, and the menu has to take
    // touches ahead of both. They decline what they are offered, so counting a touch does not keep
    // it from the others.
    systemtest::TouchWitness* headsUp = systemtest::TouchWitness::create(-128);
    systemtest::TouchWitness* map = systemtest::TouchWitness::create(0);
    root()->addChild(map);
    root()->addChild(headsUp);
    xpSystem* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Two points near opposite corners and one low in the middle, away from the buttons.
    for (const engine::Point& p : {engine::Point(10, 10), engine::Point(480, 60), engine::Point(950, 630)}) {
        tap(p.x, p.y);
    }
    frames(1);
    EXPECT_EQ(headsUp->touches, 0);
    EXPECT_EQ(map->touches, 0);
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);

    // Closed, the menu lets them through again.
    manager()->popLayerAtOnce("xpSystem", false);
    frames(1);
    tap(480, 60);
    // The same point as before now counts once, which shows that the zeros above came from the
    // menu and not from a witness that hears nothing.
    EXPECT_EQ(headsUp->touches, 1);
}

TEST_F(SystemMenuTest, TheChoosersAnswerForTheCurrentServerOnlySaysSo) {
    CQDataServerList* current = CQDataServerList::create();
    current->setServiceId("s1");
    CQDataGlobal::sharedData()->setCurrentServerList(current);
    // Path 1 serves as a marker: choosing the current server must leave it at 1, while choosing
    // another one changes it to 3.
    CQDataGlobal::sharedData()->setCurrLoginPath(1);
    xpSystem* menu = openMenu();
    engine::Node* chooser = engine::Node::create();
    // Keeps the chooser alive beyond its closing action, so that its parent can still be read
    // afterwards.
    chooser->retain();
    root()->addChild(chooser);
    menu->setSelectServerLayer(chooser);
    // Notices left from before would be popped first and mistaken for the menu's answer.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();

    // A separate object with the same id "s1", so the menu has to compare service ids and not
    // pointers.
    CQDataServerList* same = CQDataServerList::create();
    same->setServiceId("s1");
    menu->onResumeFromSwitchServer(same);
    CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMsg(), u8"选中的服务器为当前服务器!");
    EXPECT_EQ(CQDataGlobal::sharedData()->getCurrLoginPath(), 1);
    // The menu forgets the chooser at once, while the node itself leaves the root layer only
    // during the frames that follow.
    EXPECT_EQ(menu->getSelectServerLayer(), nullptr);
    frames(30);
    EXPECT_EQ(chooser->getParent(), nullptr);  // closed with the dialog's closing action
    chooser->release();
    EXPECT_EQ(manager()->getLayer("xpSystem"), menu);

    // Another server: logged out, every screen closed, the login screen on path 3.
    CQDataServerList* other = CQDataServerList::create();
    other->setServiceId("s2");
    // The chooser was already dropped by the first answer, so this one arrives with none set and
    // must still go through.
    menu->onResumeFromSwitchServer(other);
    EXPECT_EQ(CQDataGlobal::sharedData()->getCurrLoginPath(), 3);
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpSystem"), nullptr);
    EXPECT_NE(manager()->getLayer("CQLoginLayer"), nullptr);
    // The notice belongs to the case of the same server only; a real change must not leave one
    // behind.
    EXPECT_EQ(NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly(), nullptr);
}
