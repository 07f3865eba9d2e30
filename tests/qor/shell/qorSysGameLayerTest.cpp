// The root layer: its protected children, the per-frame tick (screen
// operations, queued notices, the re-login steps) and touches passing
// through to the screens.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ShellFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/touch/Touch.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/debugNetMsg.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/guide/xpTipTo.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

using shelltest::ShellFixture;
using shelltest::TestScreen;

namespace {

// A screen that claims touches and counts them.
class TouchScreen : public qorUiTouchLayer {
  public:
    // The new screen is handed to the autorelease pool, so the caller gets a pointer it does not
    // own and the screen lives on only if something retains it.
    static engine::Layer* create() {
        TouchScreen* screen = new TouchScreen();
        screen->init();
        screen->setTouchEnabled(true, true);
        screen->autorelease();
        return screen;
    }
    // Counts first and then leaves the answer to the base class, so counting does not change
    // whether the touch is claimed.
    bool touchBegan(engine::Touch* touch) override {
        ++s_nBegan;
        return qorUiTouchLayer::touchBegan(touch);
    }
    // Static because the manager builds the screen through create and the test keeps no pointer to
    // it. The count lasts between tests and has to be zeroed before use.
    static int s_nBegan;
};
int TouchScreen::s_nBegan = 0;

// A port on which nothing listens (a bound socket, closed again).
int deadPort() {
    // The address starts zeroed, so bind is given port 0 and the system picks a free port.
    // getsockname reads the chosen number back, which must happen before the close, and ntohs
    // turns it from network into host order.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class RootLayerTest : public ShellFixture {
  protected:
    // The connection and the current server live in singletons, so they would carry over into the
    // next test. They are cleared before the base fixture takes down the rest.
    void TearDown() override {
        qorNetConnect::sharedNetConnect()->closeConnection();
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        ShellFixture::TearDown();
    }
    // The next re-login with the current server in the given state (or none).
    void requestReLogin() { qorSharedData::sharedData()->getReConnect()->setIsRoleReLogin(true); }
    // The state decides the road of a re-login: these tests expect state 5 to try reconnecting,
    // and state 4 to go to the login screen just as having no server does.
    void useServer(int state) {
        CQDataServerList* server = CQDataServerList::create();
        server->setServerState(state);
        CQDataGlobal::sharedData()->setCurrentServerList(server);
    }
    // Returns the queued notice so that a test can follow it: a null parent means it is still
    // waiting, and the root layer as parent means it is showing.
    qorSpeNotify* queueNotice(short showType) {
        qorSpeNotify* notice = qorSpeNotify::create();
        notice->setShowType(showType);
        qorSharedData::sharedData()->pushNotifyMsg(notice);
        return notice;
    }
    // Besides counting, this checks the z-order of every notice found, so a call can fail the test
    // even when the count is right.
    int noticesOnRoot() const {
        int count = 0;
        for (engine::Node* child : root()->getChildren()) {
            if (dynamic_cast<qorSpeNotify*>(child) != nullptr) {
                EXPECT_EQ(child->getZOrder(), qorSysGameLayer::kNotifyZOrder);
                ++count;
            }
        }
        return count;
    }
};

}  // namespace

TEST_F(RootLayerTest, ClearingAllScreensKeepsTheProtectedChildren) {
    ErrShowLayer* errShow = nullptr;
    for (engine::Node* child : root()->getChildren()) {
        if (auto* layer = dynamic_cast<ErrShowLayer*>(child)) errShow = layer;
    }
    ASSERT_NE(errShow, nullptr);
    EXPECT_EQ(errShow->getZOrder(), 127999);
    EXPECT_TRUE(root()->isProtectChild(errShow));
    // Being a child and being protected are separate: the prompt is added to the root layer first
    // and then put on the protected list, which is what should carry it through the clearing
    // below.
    xpTipTo* tip = xpTipTo::create();
    root()->addChild(tip, 127997, 564);
    root()->pushProtectChild(tip);
    // Taken after the prompt is added and before any screen opens, so an equal count later means
    // that both screens went and nothing else was lost. The debug labels are replaced, which
    // leaves the number the same.
    const unsigned int childCount = root()->getChildrenCount();
    engine::TtfLabel* oldLabel = root()->getDebugNetMsg()->getReceiveLabel();
    ASSERT_NE(oldLabel, nullptr);  // a development build shows the network counters
    EXPECT_EQ(oldLabel->getParent(), root());
    // The extra reference keeps the old label alive after its removal, so its parent can still be
    // read. It also stops the new label from being allocated at the same address, which would
    // spoil the comparison of the two pointers.
    oldLabel->retain();
    open("CQMainSceneLayer");
    open("xpBeiBao");
    root()->popAllNoProtectChildren();
    EXPECT_EQ(root()->getChildrenCount(), childCount);
    EXPECT_EQ(tip->getParent(), root());  // a launch before may have left a prompt of that tag
    // The debug labels were removed with the screens and made anew.
    engine::TtfLabel* newLabel = root()->getDebugNetMsg()->getReceiveLabel();
    EXPECT_EQ(oldLabel->getParent(), nullptr);
    EXPECT_NE(newLabel, oldLabel);
    EXPECT_EQ(newLabel->getParent(), root());
    EXPECT_EQ(newLabel->getZOrder(), 128001);
    oldLabel->release();
    for (engine::Node* child : root()->getChildren()) {
        EXPECT_TRUE(root()->isProtectChild(child) || dynamic_cast<TestScreen*>(child) == nullptr);
    }
    // Undoes both steps from above, protection first, so that the list does not go on naming a
    // prompt that has left the tree.
    root()->popProtectChild(tip);
    root()->removeChild(tip);
}

// The pushed screen is only queued; a tick puts it up. The manager's counter is compared with a
// start value read from the root layer, so the two must agree and not merely advance together.
TEST_F(RootLayerTest, TickCountsFramesAndAppliesQueuedScreens) {
    int before = root()->getTickTimes();
    manager()->pushLayer("xpMail", 0, false);
    frames(3);
    EXPECT_EQ(root()->getTickTimes(), before + 3);
    EXPECT_EQ(manager()->getTickTimes(), before + 3);
    EXPECT_NE(manager()->getLayer("xpMail"), nullptr);
}

TEST_F(RootLayerTest, OneQueuedNoticePerFrameAndWorldSceneNoticesWaitForTheWorldScene) {
    // Show type 1 waits for the world scene and type 0 does not. This one is queued first, yet
    // must be passed over without blocking those behind it. Of three queued, the first frame shows
    // one, the second none, and the third another, which leaves a count of 1.
    qorSpeNotify* worldOnly = queueNotice(1);
    qorSpeNotify* anywhere = queueNotice(0);
    qorSpeNotify* later = queueNotice(0);
    frames(1);
    EXPECT_EQ(anywhere->getParent(), root());
    EXPECT_EQ(worldOnly->getParent(), nullptr);
    frames(1);  // the first is still showing
    EXPECT_EQ(later->getParent(), nullptr);
    anywhere->removeFromParent();
    frames(1);
    EXPECT_EQ(later->getParent(), root());
    EXPECT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), 1u);
    // The root layer must be free of notices here. Otherwise the next check would pass because one
    // was still showing, and not because the scene is hidden.
    later->removeFromParent();

    // The world scene open but hidden: still waiting.
    open("SceneLoader")->setVisible(false);
    frames(1);
    EXPECT_EQ(worldOnly->getParent(), nullptr);
    manager()->setLayerVisable("SceneLoader", true);
    // Queued behind the world scene notice. Once the scene is visible both could be shown, and the
    // older one must win.
    queueNotice(0);
    frames(1);
    EXPECT_EQ(worldOnly->getParent(), root());
    EXPECT_EQ(noticesOnRoot(), 1);  // the second waits for a later frame
    EXPECT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), 1u);
}

TEST_F(RootLayerTest, ReLoginWithoutAUsableServerGoesToTheLoginScreen) {
    struct Case {
        bool hasServer;
        int state;
    } cases[] = {{false, 0}, {true, 4}};
    // The case without a server has to come first, because useServer leaves its entry set for the
    // rest of the test.
    for (const Case& c : cases) {
        if (c.hasServer) useServer(c.state);
        open("CQMainSceneLayer");
        NotifyManager::shareNotifyManager()->showCircleLoading();
        requestReLogin();
        frames(1);
        qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
        EXPECT_FALSE(reConnect->getIsRoleReLogin());
        EXPECT_EQ(reConnect->getReconnectTimes(), 0);
        EXPECT_FALSE(isOnRoot(manager()->getLayer("CQMainSceneLayer")));
        // The first frame uses up the request and takes the main scene off the root layer. The
        // login screen is looked for only after a second one, since queued screens are put up by a
        // tick.
        frames(1);
        EXPECT_EQ(order(), (std::vector<std::string>{"CQLoginLayer"}));
        EXPECT_EQ(CQDataGlobal::sharedData()->getDnsState(), 0);
        EXPECT_EQ(CQDataGlobal::sharedData()->getCurrLoginPath(), 0);
        // Takes the login screen away immediately, so that the second case does not start with it
        // already open.
        manager()->popLayerAtOnce("CQLoginLayer", false);
    }
}

TEST_F(RootLayerTest, FourReconnectsThenTheLostConnectionBox) {
    useServer(5);
    qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
    reConnect->setConnectUrl("127.0.0.1");
    reConnect->setConnectPort(deadPort());
    // A request is used up by the frame that handles it, so it is raised again for each attempt.
    // The count goes 1, 2, 3, 4 with no box; the fifth request sets it back to 0 and queues the
    // box instead of connecting.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        requestReLogin();
        frames(1);
        EXPECT_EQ(reConnect->getReconnectTimes(), attempt);
        EXPECT_FALSE(qorSharedData::sharedData()->getIsServerOnGoing());
    }
    // Empties the queue of anything the attempts left, so that the front entry read below is the
    // box from the fifth request.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    requestReLogin();
    frames(1);
    EXPECT_EQ(reConnect->getReconnectTimes(), 0);
    EXPECT_TRUE(qorSharedData::sharedData()->getIsServerOnGoing());
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getShowType(), 2);
    // The root layer is the listener, so the answer comes back to its onServerOngoingClose, which
    // the test calls directly below.
    EXPECT_EQ(box->getListener(), root());
    EXPECT_EQ(box->getMsg(), std::string(u8"与服务器断开连接，点击确定重新连接"));

    // Either answer leads to the login screen.
    root()->onServerOngoingClose(4);
    EXPECT_FALSE(qorSharedData::sharedData()->getIsServerOnGoing());
    // The answer clears the flag at once, but the login screen appears only after the next frame.
    frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"CQLoginLayer"}));
}

TEST_F(RootLayerTest, TouchesReachTheScreensBelowTheRootLayer) {
    // Screens are opened by name, so the create function has to be registered before the call to
    // open.
    manager()->registerLayerCreateFunc("TouchScreen", &TouchScreen::create);
    open("TouchScreen");
    TouchScreen::s_nBegan = 0;
    engine::Surface::getInstance()->handleTouchesBegin(1, 100, 100);
    // Ends the same touch, id 1, so that none is left open in the surface after the test.
    engine::Surface::getInstance()->handleTouchesEnd(1, 100, 100);
    // Exactly one call shows that the touch reached the screen and was not delivered twice; the
    // root layer must not have claimed it on the way.
    EXPECT_EQ(TouchScreen::s_nBegan, 1);
    EXPECT_FALSE(root()->isTouchClaimed());
}
