// The drag layer: which touches it takes, how it follows the finger, and
// what it tells its target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiDragLayer.h"

namespace {

// Logs the callbacks in order. A call with any sender but the expected layer is logged with a
// question mark, so it fails the same comparison that checks the order.
class DragTarget : public engine::Object {
  public:
    void onClick(engine::Object* sender) { calls.push_back(sender == expected ? "click" : "click?"); }
    void onRelease(engine::Object* sender) { calls.push_back(sender == expected ? "release" : "release?"); }
    std::vector<std::string> calls;
    engine::Object* expected = nullptr;
};

class qorUiDragLayerTest : public noticetest::NoticeFixture {
  protected:
    void TearDown() override {
        m_tTarget.calls.clear();
        NoticeFixture::TearDown();
    }
    // A 100 x 50 layer at (200, 300) in the scene.
    qorUiDragLayer* layer(engine::Object* target, SEL_DragLayerFunc click, SEL_DragLayerFunc release) {
        qorUiDragLayer* drag = qorUiDragLayer::create(target, click, release);
        drag->setContentSize(engine::Size(100, 50));
        drag->setPosition(200, 300);
        scene()->addChild(drag);
        // Only the layer made last counts as the right sender.
        m_tTarget.expected = drag;
        return drag;
    }
    qorUiDragLayer* layerWithCallbacks() {
        return layer(&m_tTarget, draglayer_selector(&DragTarget::onClick),
                     draglayer_selector(&DragTarget::onRelease));
    }
    // Touch events in scene points (y up).
    static void begin(float x, float y) { engine::Surface::getInstance()->handleTouchesBegin(1, x, 640 - y); }
    static void move(float x, float y) { engine::Surface::getInstance()->handleTouchesMove(1, x, 640 - y); }
    static void end(float x, float y) { engine::Surface::getInstance()->handleTouchesEnd(1, x, 640 - y); }
    static void cancel(float x, float y) {
        engine::Surface::getInstance()->handleTouchesCancel(1, x, 640 - y);
    }

    DragTarget m_tTarget;  // a plain member: the layers retain and release it
};

// The layer covers x 200 to 300 and y 300 to 350, so both touches start one point outside. The
// first also moves before it ends, to show that an untaken touch cannot drag the layer.
TEST_F(qorUiDragLayerTest, ATouchOutsideIsNotTaken) {
    qorUiDragLayer* drag = layerWithCallbacks();
    EXPECT_FALSE(drag->isTouchClaimed());
    begin(199, 320);  // just left of the layer
    move(150, 250);
    end(150, 250);
    begin(250, 351);  // just above it
    end(250, 351);
    EXPECT_TRUE(m_tTarget.calls.empty());
    EXPECT_FALSE(drag->isDragging());
    EXPECT_FLOAT_EQ(drag->getPositionX(), 200);
    EXPECT_FLOAT_EQ(drag->getPositionY(), 300);
}

TEST_F(qorUiDragLayerTest, ADragFollowsTheFingerAndReleasesOnceAtEndOrCancel) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "ended");
        // Both rounds share one target, so the log of the first must not leak into the second.
        m_tTarget.calls.clear();
        qorUiDragLayer* drag = layerWithCallbacks();
        begin(200, 350);  // the corner counts as inside
        EXPECT_EQ(m_tTarget.calls, std::vector<std::string>{"click"});
        EXPECT_TRUE(drag->isDragging());
        move(213, 341);
        // The layer keeps its distance to the finger: from (200, 350) to (180, 400) is (-20, +50),
        // which takes it from (200, 300) to (180, 350). The move in between must leave no trace in
        // the result.
        move(180, 400);
        EXPECT_FLOAT_EQ(drag->getPositionX(), 180);
        EXPECT_FLOAT_EQ(drag->getPositionY(), 350);
        if (cancelled) {
            cancel(180, 400);
        } else {
            end(180, 400);
        }
        // An end and a cancel look the same to the target: one release, after the click.
        EXPECT_EQ(m_tTarget.calls, (std::vector<std::string>{"click", "release"}));
        EXPECT_FALSE(drag->isDragging());
        drag->dragLoosen();  // not dragging: nothing more
        EXPECT_EQ(m_tTarget.calls.size(), 2u);
        drag->removeFromParent();
    }
}

TEST_F(qorUiDragLayerTest, MovesWithoutTargetOrCallbacks) {
    // The count before any layer exists. A layer with a target must add exactly one and give it
    // back when it goes; a layer without one must leave the count alone.
    const unsigned int counted = m_tTarget.retainCount();
    struct Case {
        const char* name;
        engine::Object* target;
        SEL_DragLayerFunc click;
        SEL_DragLayerFunc release;
    };
    // Either half of a callback may be missing: functions without an object to call them on, or an
    // object without functions. The drag must work regardless, here by (+10, -10) to (210, 290),
    // and call nothing.
    const Case cases[] = {
        {"no target", nullptr, draglayer_selector(&DragTarget::onClick),
         draglayer_selector(&DragTarget::onRelease)},
        {"no callbacks", &m_tTarget, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qorUiDragLayer* drag = layer(c.target, c.click, c.release);
        EXPECT_EQ(m_tTarget.retainCount(), counted + (c.target != nullptr ? 1u : 0u));
        begin(250, 320);
        move(260, 310);
        end(260, 310);
        EXPECT_FLOAT_EQ(drag->getPositionX(), 210);
        EXPECT_FLOAT_EQ(drag->getPositionY(), 290);
        EXPECT_TRUE(m_tTarget.calls.empty());
        drag->removeFromParent();
        frames(1);  // the layer goes, and lets go of its target
        EXPECT_EQ(m_tTarget.retainCount(), counted);
    }
}

}  // namespace
