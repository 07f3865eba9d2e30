// The mail box opened by the screen manager against the loopback game server:
// the tab it opens on, the tabs entered afresh with exactly one registered,
// the touches it keeps from what lies below, closing, the problem-type picker
// keeping the rest of the box still, and pictures of its three tabs.
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorAudio.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/Input.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/mail/xpMail.h"
#include "ui/mail/xpMailBugTypeLayer.h"
#include "ui/mail/xpMailGM.h"
#include "ui/mail/xpMailGMContentNode.h"
#include "ui/mail/xpMailPersonal.h"

namespace {

using mailtest::MailFixture;
using systemtest::TouchWitness;

class xpMailTest : public MailFixture {
  protected:
    void SetUp() override {
        MailFixture::SetUp();
        useScreen("xpMail", &qorCreateLayer<xpMail>);
        // As the launch does: the click of every menu item, effects on.
        qorComMenuItemDelegate::sharedComMenuItemDelegate();
        m_bEffects = qorAudio::getEffectOpen();
        qorAudio::setEffectOpen(true);
        engine::AudioEngine::getInstance()->clearCallLog();
    }
    void TearDown() override {
        qorAudio::setEffectOpen(m_bEffects);
        MailFixture::TearDown();
    }
    // Every list page asked for is answered with these titles (none by default).
    void answerLists(const std::vector<mailtest::Title>& titles = {}, int pageCount = 0) {
        MAIL_SendMailList list;
        mailtest::fillList(list, 0, pageCount, titles);
        answer(15, list);
    }
    xpMail* openBox() {
        xpMail* box = dynamic_cast<xpMail*>(open("xpMail"));
        EXPECT_NE(box, nullptr);
        return box;
    }
    static bool clicked() {
        for (const std::string& call : engine::AudioEngine::getInstance()->callLog()) {
            if (call.find("yinxiao1") != std::string::npos) return true;
        }
        return false;
    }
    static engine::MenuItemSprite* tabItem(xpMail* box, int index) {
        return dynamic_cast<engine::MenuItemSprite*>(box->getTabBar()->getChildren()[static_cast<size_t>(index)]);
    }
    static engine::MenuItemSprite* closeButton(xpMail* box) {
        for (engine::Node* child : box->getFrame()->getChildren()) {
            auto* menu = dynamic_cast<engine::Menu*>(child);
            if (menu != nullptr && dynamic_cast<CQTabControl*>(child) == nullptr) {
                return dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().front());
            }
        }
        return nullptr;
    }
    // How many of the box's tabs are registered for main type 38.
    static int registeredTabs(xpMail* box) {
        return (registered(box->getSystemTab()) ? 1 : 0) + (registered(box->getPersonalTab()) ? 1 : 0) +
               (registered(box->getGMTab()) ? 1 : 0);
    }
    // The type of the list page asked for next; -100 when none comes.
    int listTypeAsked() {
        std::optional<peer::GameTestMessage> request = received(38, 15);
        if (!request.has_value()) return -100;
        EXPECT_EQ(request->as<MAIL_GetMailList>()->getPageNo(), 0);
        return request->as<MAIL_GetMailList>()->getType();
    }
    static xpMailBugTypeLayer* pickerOf(xpMailContentNode* panel) {
        for (engine::Node* child : panel->getHeader()->getChildren()) {
            if (auto* picker = dynamic_cast<xpMailBugTypeLayer*>(child)) return picker;
        }
        return nullptr;
    }

    bool m_bEffects = true;
};

TEST_F(xpMailTest, ItOpensOnTheSystemTabWithoutAClickAndEachTabIsEnteredAfresh) {
    answerLists();
    xpMail* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(box->getShownTab(), xpMail::kSystemTab);
    EXPECT_EQ(box->getTabBar()->getSelectedItem(), tabItem(box, 0));
    EXPECT_EQ(box->getSystemTab()->getParent(), box->getFrame());
    EXPECT_FALSE(clicked());
    EXPECT_EQ(listTypeAsked(), -1);
    EXPECT_EQ(registeredTabs(box), 1);
    EXPECT_TRUE(registered(box->getSystemTab()));
    settle();

    // The tab shown again: nothing.
    tap(tabItem(box, 0));
    EXPECT_TRUE(nothingSent(38, 15));
    EXPECT_FALSE(clicked());

    tap(tabItem(box, 1));
    EXPECT_EQ(box->getShownTab(), xpMail::kPersonalTab);
    EXPECT_TRUE(clicked());
    EXPECT_EQ(listTypeAsked(), 0);
    EXPECT_EQ(box->getSystemTab()->getParent(), nullptr);
    EXPECT_EQ(registeredTabs(box), 1);
    EXPECT_TRUE(registered(box->getPersonalTab()));
    settle();
    // Something typed into the personal panel.
    xpMailContentNode* first = box->getPersonalTab()->getContentNode();
    first->retain();
    ASSERT_EQ(first->getMode(), xpMailContentNode::kWriting);
    first->getInput()->setString(u8"写了一半");

    tap(tabItem(box, 2));
    EXPECT_EQ(box->getShownTab(), xpMail::kGMTab);
    EXPECT_EQ(listTypeAsked(), -2);
    EXPECT_EQ(registeredTabs(box), 1);
    EXPECT_TRUE(registered(box->getGMTab()));
    EXPECT_EQ(box->getPersonalTab()->getContentNode(), nullptr);
    EXPECT_EQ(box->getGMContentNode(), box->getGMTab()->getContentNode());
    settle();

    // Back on the personal tab: page 0 again and a fresh panel, with nothing typed.
    MAIL_SendMailList one;
    mailtest::fillList(one, 0, 1, {{81, u8"明天一起去", false}});
    m_tServer.clearScript();
    answer(15, one);
    tap(tabItem(box, 1));
    EXPECT_EQ(listTypeAsked(), 0);
    EXPECT_EQ(registeredTabs(box), 1);
    xpMailContentNode* again = box->getPersonalTab()->getContentNode();
    EXPECT_NE(again, first);
    EXPECT_EQ(again->getMode(), xpMailContentNode::kReading);
    EXPECT_EQ(again->getInput(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    ASSERT_TRUE(received(38, 7).has_value());
    settle();
}

TEST_F(xpMailTest, NoTouchReachesTheLayersBelowAndClosingShowsTheHeadsUpLayerAgain) {
    answerLists();
    engine::Layer* hud = open("CQMainSceneLayer");
    ASSERT_NE(hud, nullptr);
    TouchWitness* below = TouchWitness::create(-128);
    TouchWitness* map = TouchWitness::create(256);
    root()->addChild(map);
    root()->addChild(below);
    xpMail* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(hud->isVisible());
    settle();

    // On the frame, on the list, on the panel, outside the window.
    for (const engine::Point& at : {engine::Point(480, 600), engine::Point(150, 300), engine::Point(650, 200),
                                    engine::Point(5, 5), engine::Point(955, 635)}) {
        touchBegin(at);
        frames(1);
        touchEnd(at);
        frames(1);
    }
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(map->touches, 0);
    // The touch on the list opens a mail: its reply is waited for (the wait's spinner takes the
    // touches meanwhile) before the close button is touched.
    settle();

    engine::MenuItemSprite* close = closeButton(box);
    ASSERT_NE(close, nullptr);
    box->retain();
    // The close button also answers a touch beside its picture (its touch area is twice as wide).
    const engine::Point side = close->convertToWorldSpace(engine::Point(close->getContentSize().width * 0.1f, 10));
    ASSERT_LT(side.x, close->getNormalImage()->convertToWorldSpace(engine::Point(0, 0)).x);
    touchBegin(side);
    frames(1);
    touchEnd(side);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_NE(manager()->getLayer("xpMail"), nullptr);
    frames(60);
    EXPECT_EQ(manager()->getLayer("xpMail"), nullptr);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ(registeredTabs(box), 0);
    box->release();
    EXPECT_EQ(below->touches, 0);
    map->removeFromParent();
    below->removeFromParent();
}

TEST_F(xpMailTest, WhileThePickerIsOpenNoOtherControlOfTheBoxReacts) {
    answerLists();
    xpMail* box = openBox();
    settle();
    drainRequests();
    tap(tabItem(box, 2));
    EXPECT_EQ(listTypeAsked(), -2);
    settle();
    auto* panel = dynamic_cast<xpMailGMContentNode*>(box->getGMContentNode());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getMode(), xpMailContentNode::kWriting);

    for (engine::Node* control : {static_cast<engine::Node*>(tabItem(box, 1)),
                                  static_cast<engine::Node*>(closeButton(box)),
                                  static_cast<engine::Node*>(buttonsOf(panel).back()),
                                  static_cast<engine::Node*>(listButtonsOf(box->getGMTab()->getListNode())[1])}) {
        tap(panel->getBugTypeItem());
        ASSERT_NE(pickerOf(panel), nullptr);
        tap(control);
        // The touch only closed the picker.
        EXPECT_EQ(pickerOf(panel), nullptr);
        frames(30);
        EXPECT_EQ(manager()->getLayer("xpMail"), box);
        EXPECT_EQ(box->getShownTab(), xpMail::kGMTab);
    }
    EXPECT_TRUE(nothingSent(38, 15));
    EXPECT_TRUE(nothingSent(38, 17));
    EXPECT_TRUE(nothingSent(38, 18));
}

TEST_F(xpMailTest, PicturesOfTheSystemTabReadingTheWritingFormAndTheReportFormWithItsPicker) {
    startResources();
    answerLists({{71, u8"开服七日奖励", false}, {72, u8"维护补偿", true}, {73, u8"竞技场排名奖励", false}}, 1);
    MAIL_SendMailDetail detail;
    mailtest::fillDetail(detail, 71, u8"亲爱的勇士：\\n感谢你参加开服活动，这是你的<cffcc00>七日奖励</c>，请在附件中提取。",
                         1, 5, 2);
    answer(7, detail);
    xpMail* box = openBox();
    ASSERT_NE(box, nullptr);
    xpMailContentNode* panel = box->getSystemTab()->getContentNode();
    ASSERT_TRUE(framesUntil([&] {
        if (panel->getDetail().id != 71 || waiting() != 0) return false;
        for (engine::Node* child : panel->getIconFrame()->getChildren()) {
            if (dynamic_cast<engine::TtfLabel*>(child) == nullptr) return true;
        }
        return false;
    }));
    frames(2);
    snapshot("mail_box_system");
    const char* const captions[] = {u8"系统", u8"个人", "gm"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(captionOf(tabItem(box, i)), captions[i]);
    EXPECT_TRUE(shows(page(box->getSystemTab(), 0), u8"开服七日奖励"));
    EXPECT_TRUE(shows(panel->getHeader(), u8"【发件人】"));

    // The personal tab on an empty mailbox: the writing form, filled in.
    m_tServer.clearScript();
    answerLists();
    tap(tabItem(box, 1));
    settle();
    panel = box->getPersonalTab()->getContentNode();
    ASSERT_EQ(panel->getMode(), xpMailContentNode::kWriting);
    panel->getReceiverBox()->typeText(u8"青岚");
    panel->getInput()->setString(u8"明天一起去山谷打狼王吧！");
    frames(2);
    snapshot("mail_box_personal_writing");
    EXPECT_TRUE(shows(panel->getHeader(), u8"【收件人】"));
    EXPECT_EQ(captionOf(buttonsOf(panel).back()), u8"发送");

    // The GM report form with the picker open.
    tap(tabItem(box, 2));
    settle();
    auto* report = dynamic_cast<xpMailGMContentNode*>(box->getGMContentNode());
    ASSERT_NE(report, nullptr);
    tap(report->getBugTypeItem());
    ASSERT_NE(pickerOf(report), nullptr);
    frames(2);
    snapshot("mail_box_gm_picker");
    EXPECT_TRUE(shows(report->getHeader(), u8"【收件人】"));
    EXPECT_TRUE(shows(report->getHeader(), "GM"));
    EXPECT_EQ(captionOf(report->getBugTypeItem()), u8"问题类型");
}

}  // namespace
