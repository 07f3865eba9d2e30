/*
 * Sends notices through the shared NotifyManager and watches how an ErrShowLayer in a test scene
 * shows them. Sending only queues a message; the layer takes it when frames are stepped, then
 * shows a floating text or a box. Elapsed time or a tap at a fixed scene point ends it, and the
 * answer code reaches a Listener that the test reads. The loading spinner follows another path:
 * the manager's calls act on the layer at once and also switch the guide off and on. The manager
 * and guide are shared by all tests, so the fixture puts them in a known state first. The last
 * test needs no scene and checks the texts that MessageNotify gives for codes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/label/TtfLabel.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/MessageNotify.h"
#include "qor/base/NoticeFixture.h"
#include "qor/base/NotifyManager.h"
#include "support/scene/HostileTexts.h"
#include "ui/system/qorSettingDlg.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/base/uiMessageBox.h"
#include "ui/chat/ChatManager.h"
#include "ui/guide/xpGuideManagement.h"

namespace {

// Hears answer codes.
class Listener : public engine::Object {
  public:
    void onAnswer(int code) { m_vCodes.push_back(code); }
    // Codes in order of arrival. Tests compare the whole vector, so a second answer to the same
    // notice fails them too.
    std::vector<int> m_vCodes;
};

// A screen below the notices that claims every touch it is offered.
class Screen : public qorUiTouchLayer {
  public:
    static Screen* create() {
        Screen* s = new Screen();
        s->init();
        s->setTouchEnabled(true, true);
        s->autorelease();
        return s;
    }
    // Returning true claims the touch. A count that stays at 0 after a tap therefore means that
    // something above took it.
    bool touchBegan(engine::Touch*) override {
        ++m_nTouches;
        return true;
    }
    int m_nTouches = 0;
};

// Box buttons of a show-type-3 box centred in 960x640, in scene points.
const engine::Point kOk(378, 232);
// Mirrors kOk about the middle of the 960-wide scene: 480 - 102 = 378 and 480 + 102 = 582. A
// one-button box has its OK at 480 itself.
const engine::Point kCancel(582, 232);
const engine::Point kClose(695, 442);

}  // namespace

class ErrShowLayerTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        // Emptied before the new layer exists, so that it cannot pick up a notice from earlier.
        manager()->clearAllNotifyMsg();
        // The spinner tests expect the guide to be switched off and on again, which shows only if
        // it starts enabled.
        guide()->setGuideLayerEnable(true);
        m_pLayer = ErrShowLayer::create();
        scene()->addChild(m_pLayer, ErrShowLayer::kZOrder);
    }
    void TearDown() override {
        // Unshown messages still refer to listeners, so the queue is emptied before the destructor
        // releases those.
        manager()->clearAllNotifyMsg();
        NoticeFixture::TearDown();
    }
    static NotifyManager* manager() { return NotifyManager::shareNotifyManager(); }
    static xpGuideManagement* guide() { return xpGuideManagement::sharedXpGuideManagement(); }
    void send(const char* text, int showType, Listener* listener) {
        manager()->SendNotifyMsg(text, showType, listener, notifymsg_selector(&Listener::onAnswer), 0, 0);
    }
    // The reference from new goes to the release pool, and the extra retain is held by the fixture
    // until its destructor. The listener thus survives the frames a test steps, and its codes can
    // be read at the end.
    Listener* listener() {
        Listener* l = new Listener();
        l->autorelease();
        l->retain();
        m_vListeners.push_back(l);
        return l;
    }
    // A box that is closing still counts until it is removed from the layer, which is why tests
    // let some time pass before expecting none.
    std::vector<uiMessageBox*> boxes() const {
        std::vector<uiMessageBox*> out;
        for (engine::Node* child : m_pLayer->getChildren()) {
            if (uiMessageBox* box = dynamic_cast<uiMessageBox*>(child)) out.push_back(box);
        }
        return out;
    }
    // Gives an empty text when no floating label is present, so "" is how the tests see that
    // nothing is shown.
    std::string shownText() const {
        engine::TtfLabel* label =
            dynamic_cast<engine::TtfLabel*>(m_pLayer->getChildByTag(ErrShowLayer::kStringTag));
        return label != nullptr ? label->getString() : "";
    }
    ~ErrShowLayerTest() override {
        for (Listener* l : m_vListeners) l->release();
    }

    ErrShowLayer* m_pLayer = nullptr;
    std::vector<Listener*> m_vListeners;
};

TEST_F(ErrShowLayerTest, QueueSplitsFloatingTextsFromBoxesAndDropsEmptyTexts) {
    m_pLayer->removeFromParent();  // nothing drains the queue here
    manager()->SendNotifyMsg("", 1);
    EXPECT_EQ(manager()->getNotifyMsgCount(), 0u);
    manager()->SendNotifyMsg("box", 3);
    manager()->SendNotifyMsg("a", 1);
    // 65539 is 65536 + 3. It is not 1, so the message is queued with the boxes although it is not
    // plain type 3 either.
    manager()->SendNotifyMsg("odd", 65539);
    manager()->SendNotifyMsg("b", 1);
    EXPECT_EQ(manager()->frontNotifyMsg()->getMsg(), "box");
    EXPECT_EQ(manager()->frontNotifyMsgStringOnly()->getMsg(), "a");
    // Each pop takes the oldest message of its own kind and leaves the other kind in place. From
    // box, a, odd, b the text pops give a and b, and the box pops give box and odd, however they
    // are mixed.
    EXPECT_EQ(manager()->popNotifyMsgStringOnly()->getMsg(), "a");
    EXPECT_EQ(manager()->popNotifyMsgBox()->getMsg(), "box");
    EXPECT_EQ(manager()->popNotifyMsgBox()->getMsg(), "odd");
    EXPECT_EQ(manager()->popNotifyMsgBox(), nullptr);
    EXPECT_EQ(manager()->popNotifyMsgStringOnly()->getMsg(), "b");
    EXPECT_EQ(manager()->popNotifyMsgStringOnly(), nullptr);
    EXPECT_EQ(manager()->getErrShowLayer(), nullptr);
    manager()->showCircleLoading();  // no layer: nothing happens
    manager()->closeAllCircleLoading();
}

// A notice's text is mostly a server's: cut before the floating text or the
// box lays it out, a hostile one shows about what an ordinary one does.
TEST_F(ErrShowLayerTest, AHostileNoticeIsCutBeforeItIsShown) {
    // Starts with a new layer and an empty queue for each text, so the counts belong to one notice
    // alone.
    auto build = [&](const std::string& text, int showType, int& nodes, double& area) {
        m_pLayer->removeFromParent();
        manager()->clearAllNotifyMsg();
        m_pLayer = ErrShowLayer::create();
        scene()->addChild(m_pLayer, ErrShowLayer::kZOrder);
        manager()->SendNotifyMsg(text, showType);
        frames(1);
        nodes = scenesupport::countNodes(m_pLayer);
        area = scenesupport::labelArea(m_pLayer);
    };
    for (int showType : {1, 3}) {
        SCOPED_TRACE(showType);
        int usual = 0;
        double usualArea = 0;
        // An ordinary notice of the same show type is the baseline. Subtracting it leaves out what
        // the layer and box need anyway, so the limits apply to the extra nodes and pixels only.
        build(u8"<cFF0000>背包</c>已满", showType, usual, usualArea);
        for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
            SCOPED_TRACE(hostile.name);
            int nodes = 0;
            double area = 0;
            build(hostile.text, showType, nodes, area);
            EXPECT_LT(nodes - usual, 120);
            // A floating notice is one line: no more pixels than the screen has.
            EXPECT_LT(area - usualArea, 960 * 640);
        }
    }
}

TEST_F(ErrShowLayerTest, BurstOfFloatingTextsShowsEachBrieflyAndOnlyTheLastToTheEnd) {
    Listener* first = listener();
    Listener* second = listener();
    Listener* third = listener();
    send("one", 1, first);
    send("two", 1, second);
    send("three", 1, third);
    // Sending alone shows nothing; the first text appears with the next frame.
    EXPECT_EQ(shownText(), "");
    // A waiting text cuts the current one short. Each change costs one empty frame, so three texts
    // take five frames, and the last one stays because nothing waits behind it.
    const std::vector<std::string> expected = {"one", "", "two", "", "three"};
    for (const std::string& text : expected) {
        frames(1);
        EXPECT_EQ(shownText(), text);
    }
    seconds(1.5f);
    EXPECT_EQ(shownText(), "three");
    EXPECT_TRUE(third->m_vCodes.empty());
    // The last text ends between 1.5 and 1.7 seconds after it appeared. Only then is a code sent,
    // and the two texts that were cut short send none.
    seconds(0.2f);
    EXPECT_EQ(shownText(), "");
    EXPECT_TRUE(first->m_vCodes.empty());
    EXPECT_TRUE(second->m_vCodes.empty());
    EXPECT_EQ(third->m_vCodes, std::vector<int>{kNotifyAnswerStringDone});
    EXPECT_TRUE(m_pLayer->getStringOnlyDoneMsg());
    EXPECT_EQ(m_pLayer->getNotifyMsgString(), nullptr);
}

TEST_F(ErrShowLayerTest, FloatingTextAndBoxAreShownTogether) {
    send("box", 3, listener());
    send("text", 1, listener());
    frames(1);
    EXPECT_EQ(shownText(), "text");
    EXPECT_EQ(boxes().size(), 1u);
    // Texts and boxes have separate done flags, so a showing text does not hold up a box. This one
    // stays false until the box is answered.
    EXPECT_FALSE(m_pLayer->getMessageBoxDoneMsg());
}

TEST_F(ErrShowLayerTest, EachBoxButtonReportsItsAnswerCode) {
    struct Case {
        engine::Point button;
        int code;
    };
    // The rounds share one layer, so each also shows that a new box can open after the last was
    // closed by a different button.
    for (const Case& c :
         {Case{kOk, kNotifyAnswerOk}, Case{kCancel, kNotifyAnswerCancel}, Case{kClose, kNotifyAnswerClose}}) {
        Listener* l = listener();
        send("question", 3, l);
        seconds(0.5f);  // popped in
        tap(c.button.x, c.button.y);
        EXPECT_EQ(l->m_vCodes, std::vector<int>{c.code});
        // The flag is already set by the tap, while the box itself needs a little longer to leave
        // the layer.
        EXPECT_TRUE(m_pLayer->getMessageBoxDoneMsg());
        seconds(0.3f);  // closed and removed
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(ErrShowLayerTest, SecondBoxWaitsForTheFirstAnswer) {
    Listener* first = listener();
    Listener* second = listener();
    send("first", 2, first);
    send("second", 2, second);
    seconds(1.0f);
    ASSERT_EQ(boxes().size(), 1u);
    // The first message left the queue when its box opened, so the 1 counted here is the second,
    // still waiting.
    EXPECT_EQ(manager()->getNotifyMsgCount(), 1u);
    tap(480, 232);  // OK of a one-button box
    EXPECT_EQ(first->m_vCodes, std::vector<int>{kNotifyAnswerOk});
    // Long enough for the first box to close and for the layer to take the second message, which
    // brings the count to 0.
    seconds(0.5f);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(manager()->getNotifyMsgCount(), 0u);
    EXPECT_TRUE(second->m_vCodes.empty());
}

TEST_F(ErrShowLayerTest, TickedCheckBoxSkipsTheBoxAndConfirmsInTheSameFrame) {
    // With this setting off, a message that carries kNotifyShowCheckBox is answered with OK at
    // once, as if the player had pressed it, and no box is built.
    qorSettingDlg::setIsTsOpen(false);
    Listener* l = listener();
    send("again?", kNotifyShowBoxOkCancel | kNotifyShowCheckBox, l);
    frames(1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(l->m_vCodes, std::vector<int>{kNotifyAnswerOk});
    EXPECT_TRUE(m_pLayer->getMessageBoxDoneMsg());
}

TEST_F(ErrShowLayerTest, BoxOfUnknownTypeIsDroppedAndTheNextShownAFrameLater) {
    Listener* dropped = listener();
    send("odd", 7, dropped);
    send("real", 2, listener());
    // The message of type 7 uses up this frame: it leaves the queue without a box or an answer,
    // and "real" gets its turn in the next one.
    frames(1);
    EXPECT_TRUE(boxes().empty());
    frames(1);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(dropped->m_vCodes.empty());
}

TEST_F(ErrShowLayerTest, CancelledListenerHearsNothingButTheBoxStillCloses) {
    Listener* l = listener();
    send("bye", 3, l);
    seconds(0.5f);
    // Cuts only the link to the listener. The open box stays usable, and its tap still closes it
    // and sets the done flag.
    manager()->cancleCurrentMessageBoxListener(l);
    tap(kOk.x, kOk.y);
    seconds(0.3f);
    EXPECT_TRUE(l->m_vCodes.empty());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(m_pLayer->getMessageBoxDoneMsg());
}

TEST_F(ErrShowLayerTest, SpinnerIsCountedAndTheLastCloseReenablesTheGuide) {
    manager()->showCircleLoading();
    manager()->showCircleLoading();
    uiCircleLoading* spinner = m_pLayer->getCircleLoading();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getParent(), m_pLayer);
    EXPECT_FALSE(guide()->isGuideLayerEnable());
    EXPECT_TRUE(m_pLayer->getErrShowLayerIng());
    // Two waits are open, so this close brings the count from 2 to 1 and changes nothing visible.
    // The next brings it to 0, which detaches the spinner and enables the guide.
    manager()->closeCircleLoading();
    EXPECT_EQ(spinner->getParent(), m_pLayer);
    EXPECT_FALSE(guide()->isGuideLayerEnable());
    manager()->closeCircleLoading();
    EXPECT_EQ(spinner->getParent(), nullptr);
    EXPECT_TRUE(guide()->isGuideLayerEnable());
    EXPECT_FALSE(m_pLayer->getErrShowLayerIng());
    manager()->closeCircleLoading();  // below 0: nothing
    EXPECT_EQ(spinner->getRefTimes(), 0);
}

TEST_F(ErrShowLayerTest, ShortWaitNeverShowsTheSpinnerButSwallowsTouches) {
    Screen* below = Screen::create();
    scene()->addChild(below);
    manager()->showCircleLoading();
    uiCircleLoading* spinner = m_pLayer->getCircleLoading();
    bool everVisible = false;
    // These frames must stay short of the delay before the spinner appears, which the next test
    // places between 0.9 and 1.1 seconds.
    for (int i = 0; i < 50; ++i) {
        frames(1);
        everVisible = everVisible || spinner->isVisible();
    }
    // The layer blocks touches from the start of the wait, not from the moment the spinner becomes
    // visible.
    tap(100, 100);
    EXPECT_EQ(below->m_nTouches, 0);
    manager()->closeCircleLoading();
    seconds(2.0f);
    EXPECT_FALSE(everVisible);
    tap(100, 100);
    EXPECT_EQ(below->m_nTouches, 1);
}

TEST_F(ErrShowLayerTest, LongWaitShowsTheSpinnerAfterOneSecond) {
    manager()->showCircleLoading();
    seconds(0.9f);
    EXPECT_FALSE(m_pLayer->getCircleLoading()->isVisible());
    seconds(0.2f);
    EXPECT_TRUE(m_pLayer->getCircleLoading()->isVisible());
}

TEST_F(ErrShowLayerTest, TimeOutCountsFromTheLatestWaitAndRestoresTheGuide) {
    manager()->showCircleLoading();
    seconds(10.0f);
    manager()->showCircleLoading();
    uiCircleLoading* spinner = m_pLayer->getCircleLoading();
    // Now 24.9 seconds after the first wait but 14.9 after the second. The spinner is still there,
    // so the second wait restarted the limit.
    seconds(14.9f);
    EXPECT_EQ(spinner->getParent(), m_pLayer);
    EXPECT_EQ(spinner->getRefTimes(), 2);
    // At 15.1 seconds the limit has passed. The count drops from 2 to 0 in one go, without a close
    // for each wait.
    seconds(0.2f);
    EXPECT_EQ(spinner->getParent(), nullptr);
    EXPECT_EQ(spinner->getRefTimes(), 0);
    EXPECT_FALSE(m_pLayer->getErrShowLayerIng());
    EXPECT_TRUE(guide()->isGuideLayerEnable());
    // The next wait reuses the same spinner, counting from 1 again.
    manager()->showCircleLoading();
    EXPECT_EQ(m_pLayer->getCircleLoading(), spinner);
    EXPECT_EQ(spinner->getRefTimes(), 1);
    EXPECT_EQ(spinner->getParent(), m_pLayer);
}

TEST_F(ErrShowLayerTest, ShowingABoxClosesEverySpinner) {
    manager()->showCircleLoading();
    manager()->showCircleLoading();
    manager()->showCircleLoading();
    send("box", 2, listener());
    // One box ends all three waits, so the count goes from 3 straight to 0 and the guide returns.
    // Later closes for those waits would find nothing left to count down.
    frames(1);
    EXPECT_EQ(m_pLayer->getCircleLoading()->getParent(), nullptr);
    EXPECT_EQ(m_pLayer->getCircleLoading()->getRefTimes(), 0);
    EXPECT_TRUE(guide()->isGuideLayerEnable());
}

TEST_F(ErrShowLayerTest, ChatLayerGetsItsFrameTickFromHere) {
    // No chat window yet: the chat manager is not updated.
    ChatManager* chat = ChatManager::shareChatManager();
    ChatManager::resetShared();
    frames(3);
    EXPECT_EQ(chat->getPopTimer(), 0.0f);
    // Once the window exists, its frame step runs the manager's update once a frame.
    ASSERT_NE(chat->getChat(), nullptr);
    // Three frames of 0.25 add up to 0.75, which proves one update a frame; two updates a frame
    // would give 1.5.
    frames(3, 0.25f);
    EXPECT_FLOAT_EQ(chat->getPopTimer(), 0.75f);
    ChatManager::resetShared();
}

TEST_F(ErrShowLayerTest, LeavingTheSceneUnregistersTheLayer) {
    EXPECT_EQ(manager()->getErrShowLayer(), m_pLayer);
    m_pLayer->removeFromParent();
    // The manager must not keep a layer that has left the scene, since its spinner calls go to
    // whatever layer is registered and do nothing when there is none.
    EXPECT_EQ(manager()->getErrShowLayer(), nullptr);
}

TEST(MessageNotifyTest, FixedTextsByCodeAndTheFormatForOthers) {
    struct Case {
        int code;
        const char* utf8;
    };
    // Codes without a fixed text, negative ones included, fall back to the prefix and the number.
    // The comparison is byte for byte, so the ASCII comma in the text for 0 and the full-width
    // commas in the one for 2 both matter.
    const Case cases[] = {
        {0, u8"你已经离开游戏,确定后重新进入"},
        {2, u8"对不起，网络连接不可用，请检查网络设置"},
        {4, u8"您的网络不给力!"},
        {54, u8"订单处理中"},
        {7, "Message Notify: 7"},
        {-3, "Message Notify: -3"},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageNotify::GetNotifyString(c.code), c.utf8) << c.code;
}
