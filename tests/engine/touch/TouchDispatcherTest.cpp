/*
 * Drives the touch and keypad dispatchers through the Surface singleton, as platform input would,
 * and checks who is called and in what order. Probe layers append "<name>.<hook>" to one log owned
 * by the fixture, so the order across layers can be compared as a single list. A targeted handler
 * is offered the began of a touch, and its return value decides whether it gets the rest of that
 * touch. Some probes register directly with the dispatcher, others through the Layer setters and
 * the running scene. Most expectations therefore depend on the order of the registration calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/FrameFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Surface.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

using namespace engine;
using enginetest::FrameFixture;

namespace {

// A layer that logs "<name>.<hook>" and claims began touches when told to.
class ProbeLayer : public Layer {
  public:
    // The log is borrowed and must outlive the layer. The returned probe is autoreleased, so the
    // caller owns no reference to it.
    static ProbeLayer* create(const std::string& name, std::vector<std::string>* log, bool claims = true) {
        ProbeLayer* l = new ProbeLayer();
        l->init();
        l->m_strName = name;
        l->m_pLog = log;
        l->m_bClaims = claims;
        l->autorelease();
        return l;
    }
    // The log entry and location are stored before the hook runs, so a layer that unregisters or
    // removes itself in the hook has still recorded its began. The claim is returned after the
    // hook, which means that changes made in the hook happen before the dispatcher learns the
    // answer.
    bool touchBegan(Touch* t) override {
        m_pLog->push_back(m_strName + ".began");
        m_tLast = t->getLocation();
        if (m_fnOnBegan) m_fnOnBegan();
        return m_bClaims;
    }
    void touchMoved(Touch*) override { m_pLog->push_back(m_strName + ".moved"); }
    void touchEnded(Touch*) override { m_pLog->push_back(m_strName + ".ended"); }
    void touchCancelled(Touch*) override { m_pLog->push_back(m_strName + ".cancelled"); }
    void touchesBegan(const std::vector<Touch*>&) override { m_pLog->push_back(m_strName + ".sBegan"); }
    void touchesEnded(const std::vector<Touch*>&) override { m_pLog->push_back(m_strName + ".sEnded"); }
    void keyBackClicked() override { m_pLog->push_back(m_strName + ".back"); }

    std::string m_strName;
    std::vector<std::string>* m_pLog = nullptr;
    bool m_bClaims = true;
    Point m_tLast;
    std::function<void()> m_fnOnBegan;
};

}  // namespace

class TouchDispatcherTest : public FrameFixture {
  protected:
    TouchDispatcher* dispatcher() const { return director()->getTouchDispatcher(); }
    ProbeLayer* probe(const std::string& name, bool claims = true) {
        return ProbeLayer::create(name, &m_vLog, claims);
    }
    // Begin and end use the same touch id. A probe that does not claim logs only its began, since
    // the end goes to claimers.
    void tap(float x = 10, float y = 10) {
        Surface::getInstance()->handleTouchesBegin(1, x, y);
        Surface::getInstance()->handleTouchesEnd(1, x, y);
    }
    // The surface is a singleton that outlives the fixture. Some tests leave touches down and one
    // changes the frame size, so it is reset after each test.
    void TearDown() override {
        Surface::getInstance()->reset();
        FrameFixture::TearDown();
    }
};

// No probe claims, so each began travels through the whole list and the log shows the full order.
// At -128, d was registered after b and goes first; at 0, c goes before a for the same reason.
TEST_F(TouchDispatcherTest, LowerPriorityFirstAndEqualPriorityLatestRegistrationFirst) {
    ProbeLayer* a = probe("a", false);
    ProbeLayer* b = probe("b", false);
    ProbeLayer* c = probe("c", false);
    ProbeLayer* d = probe("d", false);
    dispatcher()->addTargetedHandler(a, 0, true);
    dispatcher()->addTargetedHandler(b, -128, true);
    dispatcher()->addTargetedHandler(c, 0, true);
    dispatcher()->addTargetedHandler(d, -128, true);
    Surface::getInstance()->handleTouchesBegin(1, 5, 5);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"d.began", "b.began", "c.began", "a.began"}));
    // setPriority counts as a new registration.
    m_vLog.clear();
    dispatcher()->setPriority(-128, b);
    // The first touch was never ended, so this one needs an id of its own.
    Surface::getInstance()->handleTouchesBegin(2, 5, 5);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"b.began", "d.began", "c.began", "a.began"}));
}

// "first" is registered as swallowing but does not claim, so the touch passes on. "sharer" claims
// without swallowing, and "swallower" claims and stops the offer before "below" and "standard".
TEST_F(TouchDispatcherTest, SwallowingClaimerEndsTheOfferAndOnlyClaimersGetTheRest) {
    ProbeLayer* first = probe("first", false);
    ProbeLayer* sharer = probe("sharer");
    ProbeLayer* swallower = probe("swallower");
    ProbeLayer* below = probe("below");
    ProbeLayer* standard = probe("standard");
    dispatcher()->addTargetedHandler(first, -3, true);
    dispatcher()->addTargetedHandler(sharer, -2, false);
    dispatcher()->addTargetedHandler(swallower, -1, true);
    dispatcher()->addTargetedHandler(below, 0, false);
    // Has the lowest number of all, yet standard handlers come after the targeted ones, as the
    // second touch shows by logging standard.sBegan last.
    dispatcher()->addStandardHandler(standard, -10);
    Surface* s = Surface::getInstance();
    s->handleTouchesBegin(1, 5, 5);
    s->handleTouchesMove(1, 6, 6);
    s->handleTouchesEnd(1, 6, 6);
    EXPECT_EQ(m_vLog,
              (std::vector<std::string>{"first.began", "sharer.began", "swallower.began", "sharer.moved",
                                        "swallower.moved", "sharer.ended", "swallower.ended"}));
    // Nobody swallows: standard handlers get it too; a cancel reaches the claimers only.
    m_vLog.clear();
    // With the swallower gone, "below" is offered the touch and claims it, but was registered as
    // not swallowing, so the touch still goes on to the standard handler.
    dispatcher()->removeDelegate(swallower);
    s->handleTouchesBegin(2, 5, 5);
    s->handleTouchesCancel(2, 5, 5);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"first.began", "sharer.began", "below.began",
                                                "standard.sBegan", "sharer.cancelled", "below.cancelled"}));
}

// Both changes are made from inside a touch-began, while the dispatcher is walking its handlers.
// "late" gets -5, ahead of the remover's -1, so it comes first on the second tap although it
// missed the first.
TEST_F(TouchDispatcherTest, RemovedDuringDispatchIsNotCalledAndAddedJoinsFromNextTouch) {
    ProbeLayer* remover = probe("remover", false);
    ProbeLayer* victim = probe("victim", false);
    ProbeLayer* late = probe("late", false);
    dispatcher()->addTargetedHandler(remover, -1, true);
    dispatcher()->addTargetedHandler(victim, 0, true);
    remover->m_fnOnBegan = [&] {
        dispatcher()->removeDelegate(victim);
        // The hook runs on each of the two taps; the check keeps "late" from being added a second
        // time.
        if (!dispatcher()->isRegistered(late)) dispatcher()->addTargetedHandler(late, -5, true);
    };
    tap();
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"remover.began"}));
    m_vLog.clear();
    tap();
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"late.began", "remover.began"}));
}

// The probe claims by default, so "layer.ended" would follow in the log if its handler survived
// the removal. Only the began may appear.
TEST_F(TouchDispatcherTest, DelegateMayRemoveItsNodeWithCleanupInsideItsHook) {
    ProbeLayer* layer = probe("layer");
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene()->addChild(layer);
    layer->m_fnOnBegan = [layer] { layer->removeFromParentAndCleanup(true); };
    tap();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher()->handlerCount(), 0u);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"layer.began"}));
}

// Neither probe claims, so both are logged. At equal priority the latest registration goes first,
// so child before parent in the log means that the parent registered first.
TEST_F(TouchDispatcherTest, LayerRegistersBeforeItsChildrenAndHiddenLayersStillReceive) {
    ProbeLayer* parent = probe("parent", false);
    ProbeLayer* child = probe("child", false);
    for (ProbeLayer* l : {parent, child}) {
        l->setTouchMode(Layer::TouchMode::OneByOne);
        l->setTouchEnabled(true);
    }
    parent->addChild(child);
    EXPECT_EQ(dispatcher()->handlerCount(), 0u);  // not running yet
    parent->setVisible(false);
    scene()->addChild(parent);
    tap();
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"child.began", "parent.began"}));
    // Touch off unregisters now; onExit unregisters the rest.
    child->setTouchEnabled(false);
    EXPECT_EQ(dispatcher()->handlerCount(), 1u);
    // The child has already unregistered itself, so the one handler left is the parent's, and
    // leaving the scene takes it away.
    parent->removeFromParent();
    EXPECT_EQ(dispatcher()->handlerCount(), 0u);
}

// The frame is twice the design size on both axes, 1920 / 960 and 1280 / 640. Pixel (200, 280)
// becomes (100, 140) in points, and turning y upwards gives 640 - 140 = 500.
TEST_F(TouchDispatcherTest, SurfaceMapsFramePixelsToPointsWithYUp) {
    Surface* s = Surface::getInstance();
    director()->setOpenSurface(s);
    s->setFrameSize(1920, 1280);
    s->setDesignResolutionSize(960, 640);
    EXPECT_FLOAT_EQ(s->getScaleX(), 2.0f);
    ProbeLayer* l = probe("l");
    dispatcher()->addTargetedHandler(l, 0, true);
    s->handleTouchesBegin(3, 200, 280);  // pixels, y down
    EXPECT_EQ(l->m_tLast, Point(100, 640 - 140));
    // Copies the values while the hook runs, so the test needs no Touch pointer after the
    // dispatch.
    struct Mover : public ProbeLayer {
        Point delta, inView;
        int id = 0;
        void touchMoved(Touch* t) override {
            delta = t->getDelta();
            inView = t->getLocationInView();
            id = t->getID();
        }
    };
    // ProbeLayer::create would build a plain ProbeLayer, so its steps are repeated by hand. The
    // log must be set, because the inherited touchBegan writes to it.
    Mover* m = new Mover();
    m->init();
    m->m_pLog = &m_vLog;
    m->autorelease();
    dispatcher()->addTargetedHandler(m, -1, false);
    s->handleTouchesBegin(4, 0, 0);
    // The move of (20, 40) pixels is (10, 20) points. The delta has y up and so reads (10, -20),
    // while the location in view keeps y down and reads (10, 20).
    s->handleTouchesMove(4, 20, 40);
    EXPECT_EQ(m->id, 4);
    EXPECT_EQ(m->delta, Point(10, -20));
    EXPECT_EQ(m->inView, Point(10, 20));
}

// Enabling the keypad off stage does not fix the order. The layers register as they enter the
// scene, so b, added first, is called first although a was enabled first.
TEST_F(TouchDispatcherTest, KeypadGoesToEveryDelegateInRegistrationOrder) {
    ProbeLayer* a = probe("a");
    ProbeLayer* b = probe("b");
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    scene()->addChild(b);
    scene()->addChild(a);
    Surface::getInstance()->handleKeyBack();
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"b.back", "a.back"}));
    b->setKeypadEnabled(false);
    m_vLog.clear();
    Surface::getInstance()->handleKeyBack();
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"a.back"}));
}

// The log must hold exactly one began: the layer keeps its claim on the touch and is not offered
// it again at its new priority.
TEST_F(TouchDispatcherTest, APriorityChangeKeepsTheHandlersClaims) {
    // A layer that raises itself inside its touch-began, and one raised between began and ended.
    for (bool insideBegan : {true, false}) {
        m_vLog.clear();
        ProbeLayer* layer = probe("layer");
        layer->setTouchMode(Layer::TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        scene()->addChild(layer);
        // Here the priority changes before touchBegan has returned, so the claim is made only
        // after the handler has moved.
        if (insideBegan) layer->m_fnOnBegan = [layer] { layer->setTouchPriority(-300); };
        Surface* s = Surface::getInstance();
        s->handleTouchesBegin(1, 5, 5);
        if (!insideBegan) layer->setTouchPriority(-300);
        s->handleTouchesMove(1, 6, 6);
        s->handleTouchesEnd(1, 6, 6);
        EXPECT_EQ(m_vLog, (std::vector<std::string>{"layer.began", "layer.moved", "layer.ended"}))
            << (insideBegan ? "inside began" : "between began and ended");
        EXPECT_EQ(dispatcher()->getPriority(layer), -300);
        // The next round adds a new layer with the same name, so this one must be gone or it would
        // write to the log too.
        layer->removeFromParent();
    }
}
