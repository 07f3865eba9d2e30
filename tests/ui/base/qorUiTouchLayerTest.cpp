/*
 * Checks how a qorUiTouchLayer takes part in touch dispatch and what its destruction does to its
 * network handlers. For touches, logging screens are enabled and put in the scene, a tap is sent
 * through the dispatcher, and the shared log then shows who was offered the touch, in what order,
 * and who claimed it. For the network, screens are registered with the shared connection by
 * message type and looked up again after their release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "net/socket/qorNetConnect.h"
#include "net/socket/qorNetHandleNode.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiTouchLayer.h"

namespace {

// A screen that logs the touches offered to it and answers with the base claim.
class LoggingLayer : public qorUiTouchLayer {
  public:
    static LoggingLayer* create(const std::string& name, std::vector<std::string>* log,
                                bool swallow = false) {
        LoggingLayer* l = new LoggingLayer();
        // The log pointer is borrowed and has to outlive the layer. It is set before the layer is
        // handed out, because the touch callbacks use it without a null check.
        l->init();
        l->m_strName = name;
        l->m_pLog = log;
        l->m_bSwallow = swallow;
        l->autorelease();
        return l;
    }
    bool touchBegan(engine::Touch* touch) override {
        // The base decides the claim first, so the entry records its real answer; the result is
        // passed on unchanged and the dispatcher behaves as it would with a plain layer.
        bool claimed = qorUiTouchLayer::touchBegan(touch);
        m_pLog->push_back(m_strName + (claimed ? ".claim" : ".pass"));
        return claimed;
    }
    void touchEnded(engine::Touch* touch) override {
        m_pLog->push_back(m_strName + ".ended");
        qorUiTouchLayer::touchEnded(touch);
    }
    // Like the screens that keep touches from what lies beneath them.
    void registerWithTouchDispatcher() override {
        // The flag is read when the layer registers, so it has to be set before touches are
        // enabled; create does that. Both branches register at priority -128, which leaves
        // registration order to decide who comes first.
        if (!m_bSwallow) return qorUiTouchLayer::registerWithTouchDispatcher();
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, -128, true);
    }

    std::string m_strName;
    std::vector<std::string>* m_pLog = nullptr;
    bool m_bSwallow = false;
};

}  // namespace

class qorUiTouchLayerTest : public noticetest::NoticeFixture {
  protected:
    engine::TouchDispatcher* dispatcher() const { return director()->getTouchDispatcher(); }
    LoggingLayer* layer(const std::string& name, bool swallow = false) {
        return LoggingLayer::create(name, &m_vLog, swallow);
    }
};

TEST_F(qorUiTouchLayerTest, ClaimFlagFollowsEnablingAndIsFalseWhenDisabled) {
    LoggingLayer* screen = layer("screen");
    scene()->addChild(screen);
    EXPECT_FALSE(dispatcher()->isRegistered(screen));
    // Asking for the claim while disabling must not leave the flag set.
    screen->setTouchEnabled(false, true);
    EXPECT_FALSE(screen->isTouchClaimed());
    EXPECT_FALSE(dispatcher()->isRegistered(screen));
    screen->setTouchEnabled(true, false);
    EXPECT_TRUE(dispatcher()->isRegistered(screen));
    EXPECT_EQ(dispatcher()->getPriority(screen), -128);
    // The layer is offered the touch but does not claim it, so the log has no "screen.ended" after
    // the pass.
    tap(10, 10);
    EXPECT_EQ(m_vLog, std::vector<std::string>{"screen.pass"});
    screen->setTouchEnabled(true, true);
    EXPECT_TRUE(screen->isTouchClaimed());
    screen->setTouchEnabled(false, true);
    EXPECT_FALSE(screen->isTouchClaimed());
    EXPECT_FALSE(dispatcher()->isRegistered(screen));
    // The engine's one-argument switch never turns claiming on.
    screen->setTouchEnabled(true);
    EXPECT_TRUE(dispatcher()->isRegistered(screen));
    EXPECT_FALSE(screen->isTouchClaimed());
}

TEST_F(qorUiTouchLayerTest, ClaimingLayerStillLetsLaterDelegatesSeeTheTouch) {
    LoggingLayer* lower = layer("lower");
    LoggingLayer* upper = layer("upper");
    lower->setTouchEnabled(true, true);
    upper->setTouchEnabled(true, true);
    scene()->addChild(lower);
    scene()->addChild(upper);
    tap(10, 10);
    // At equal priority the layer registered last is asked first. Claiming without swallowing lets
    // the touch go on to the lower layer, and both then get the end in the same order.
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"upper.claim", "lower.claim", "upper.ended", "lower.ended"}));
}

TEST_F(qorUiTouchLayerTest, LaterSwallowingScreenTakesEveryTouchUntilItLeaves) {
    LoggingLayer* earlier = layer("earlier", true);
    LoggingLayer* later = layer("later", true);
    earlier->setTouchEnabled(true, true);
    later->setTouchEnabled(true, true);
    scene()->addChild(earlier);
    scene()->addChild(later);
    tap(10, 10);
    // The swallowed touch reaches the earlier screen neither at its beginning nor at its end.
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"later.claim", "later.ended"}));
    m_vLog.clear();
    // Leaving the scene is enough to unregister the screen; touches are not switched off first.
    later->removeFromParent();
    tap(10, 10);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"earlier.claim", "earlier.ended"}));
}

namespace {

// A screen with a network handler.
class HandlingLayer : public qorUiTouchLayer {
  public:
    bool onMessage(AbstractData*) { return true; }
};

SEL_HandleSegment handler() {
    // A pointer to a derived class's member does not convert to the base form implicitly, hence
    // the cast. It may be called only on an object that really is a HandlingLayer.
    return static_cast<SEL_HandleSegment>(&HandlingLayer::onMessage);
}

}  // namespace

TEST_F(qorUiTouchLayerTest, DestroyedScreenLeavesNoHandlerAndOthersKeepTheirs) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Held by the reference from new rather than autoreleased, so that the release below destroys
    // it at once. This also relies on registration not retaining the layer.
    HandlingLayer* gone = new HandlingLayer();
    gone->init();
    HandlingLayer* stays = new HandlingLayer();
    stays->init();
    for (int mainType : {101, 102}) net->registerHandleSegment(handler(), gone, mainType);
    net->registerHandleSegment(handler(), stays, 101);
    HandlingLayer* bystander = new HandlingLayer();
    bystander->release();  // never registered: destroying it changes nothing
    ASSERT_NE(net->getHandleNodeFromMainType(101), nullptr);
    ASSERT_NE(net->getHandleNodeFromMainType(102), nullptr);
    // Shows that the entry was there, so the null found after the release means it was removed.
    EXPECT_NE(net->getHandleNodeFromMainType(101)->getTargetHandle(gone, handler()), nullptr);
    gone->release();
    // From here on the pointer is a mere lookup key and must not be dereferenced. Type 102 had no
    // other handler, yet its node is still used, so a node has to outlive its last handler.
    EXPECT_EQ(net->getHandleNodeFromMainType(101)->getTargetHandle(gone, handler()), nullptr);
    EXPECT_EQ(net->getHandleNodeFromMainType(102)->getTargetHandle(gone, handler()), nullptr);
    EXPECT_NE(net->getHandleNodeFromMainType(101)->getTargetHandle(stays, handler()), nullptr);
    stays->release();
    EXPECT_EQ(net->getHandleNodeFromMainType(101)->getTargetHandle(stays, handler()), nullptr);
}
