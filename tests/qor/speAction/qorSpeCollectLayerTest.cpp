// The gather bar against the loopback game server: touches inside and
// outside the bar, leaving early, and the touch-NPC request at completion.
#include <gtest/gtest.h>

#include <algorithm>

#include "OPERATION.h"
#include "SpeActionFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Surface.h"
#include "gameunit/Npc.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/speAction/qorSpeCollectLayer.h"
#include "ui/base/qorUiProgessBar.h"

namespace speactiontest {
namespace {

// A layer below the gather bar that counts the touches it is offered.
class BelowLayer : public qorUiTouchLayer {
  public:
    // The layer comes back autoreleased, so the caller has to add it to a parent to keep it.
    static BelowLayer* create() {
        BelowLayer* layer = new BelowLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Counts the touch before the base class decides whether to claim it, so the counter shows
    // what got past the gather bar and not what was used.
    bool touchBegan(engine::Touch* touch) override {
        ++m_nBegan;
        return qorUiTouchLayer::touchBegan(touch);
    }
    int m_nBegan = 0;
};

class SpeCollectLayerTest : public SpeActionFixture {
  protected:
    // The server has to listen before the client connects, and the test goes on only once the
    // client has arrived. The sound log is cleared last of the shared state, so only sounds of the
    // test itself are counted.
    void SetUp() override {
        SpeActionFixture::SetUp();
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
        engine::AudioEngine::getInstance()->clearCallLog();
        m_pBelow = BelowLayer::create();
        root()->addChild(m_pBelow);
        m_pBelow->setTouchEnabled(true, false);
        m_pNpc = TOVRA::Npc::create();
        m_pNpc->retain();
        m_pNpc->setID(4711);
        m_pNpc->m_cKindFlags = TOVRA::Npc::kKindGather;
        // One second, so the bar needs 20 frames and gains 5 percent in each.
        m_pNpc->setCollectColdTime(1.0f);
    }
    void TearDown() override {
        net()->closeConnection();
        m_tServer.stop();
        // Released before the base TearDown, which drains the pool and so can free what is left of
        // the NPC.
        m_pNpc->release();
        SpeActionFixture::TearDown();
    }
    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    // Returns the layer with an extra reference, because it removes itself from the scene and is
    // read afterwards. Each test must release it.
    qorSpeCollectLayer* gather() {
        qorSpeCollectLayer* layer = qorSpeCollectLayer::create();
        layer->retain();
        layer->initWithNpc(m_pNpc);
        root()->addChild(layer);
        return layer;
    }
    // A complete tap at one point, so no finger stays down for the next touch.
    static void touch(float x, float y) {
        engine::Surface::getInstance()->handleTouchesBegin(1, x, y);
        engine::Surface::getInstance()->handleTouchesEnd(1, x, y);
    }
    // Flushes the send queue; the touch-NPC request, if one came.
    std::optional<peer::GameTestMessage> touchNpcRequest(int timeoutMs) {
        net()->sendNetData();
        return m_tServer.waitForMessage(20, 65, timeoutMs);
    }
    // Compares the whole log entry, so the same sound played with another loop flag would not be
    // counted.
    static int gatherSounds() {
        const auto& log = engine::AudioEngine::getInstance()->callLog();
        return int(std::count(log.begin(), log.end(), "playEffect(sound/yinxiao8.mp3, false)"));
    }

    peer::GameTestServer m_tServer;
    BelowLayer* m_pBelow = nullptr;
    TOVRA::Npc* m_pNpc = nullptr;
};

// After one frame the bar is at 0.05 / 1 = 5 percent, after eleven at 55 percent.
TEST_F(SpeCollectLayerTest, TheBarIsCentredEmptyAndFillsOverTheGatherTime) {
    EXPECT_TRUE(m_pNpc->isCollectObj());
    qorSpeCollectLayer* layer = gather();
    auto* bar = dynamic_cast<qorUiProgessBar*>(layer->getChildByTag(qorSpeCollectLayer::kBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(layer->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(layer->getNpc(), m_pNpc);
    EXPECT_FLOAT_EQ(bar->getFullLength(), 212);
    EXPECT_FLOAT_EQ(bar->getBarBoundingBox().size.width, 237);
    steps(1);
    EXPECT_NEAR(bar->getPercent(), 5, 1e-3);
    steps(10);
    EXPECT_NEAR(bar->getPercent(), 55, 1e-3);
    layer->removeFromParent();
    layer->release();
}

TEST_F(SpeCollectLayerTest, ATouchInsideNeitherCancelsNorIsClaimedAndOneOutsideCancelsSilently) {
    qorSpeCollectLayer* layer = gather();
    steps(2);
    touch(480, 320);  // the bar's middle
    // The point lies 110 left of the centre. The bar is 237 wide, 118.5 to each side, so this is
    // just inside, though beyond the 106 that half of the fill length covers.
    touch(480 - 110, 325);
    EXPECT_EQ(layer->getParent(), root());
    // Both taps reached the layer below, so the gather layer looks at touches without claiming
    // them. The tap that cancels is passed on too, as the count of 3 shows.
    EXPECT_EQ(m_pBelow->m_nBegan, 2);
    touch(480, 100);  // well below the bar
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(m_pBelow->m_nBegan, 3);
    // With these 30 frames the 1 s gather time is well over, so a bar that went on counting after
    // the cancel would have sent its request.
    steps(30);
    EXPECT_FALSE(touchNpcRequest(200).has_value());
    EXPECT_EQ(gatherSounds(), 0);
    layer->release();
}

TEST_F(SpeCollectLayerTest, LeavingTheSceneBeforeTheBarIsFullSendsNothing) {
    qorSpeCollectLayer* layer = gather();
    steps(10);
    // Half full at this point. The argument false asks for removal without cleanup, and the layer
    // must still give up the gathering.
    layer->removeFromParentAndCleanup(false);
    steps(30);
    EXPECT_FALSE(touchNpcRequest(200).has_value());
    EXPECT_EQ(gatherSounds(), 0);
    layer->release();
}

TEST_F(SpeCollectLayerTest, AFullBarSendsOneWatchedTouchNpcPlaysTheSoundAndTheLayerGoes) {
    qorSpeCollectLayer* layer = gather();
    // At 0.95 s the layer is still there; the next frame fills the bar.
    steps(19);
    EXPECT_EQ(layer->getParent(), root());
    steps(1);  // 1 s
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(gatherSounds(), 1);
    std::optional<peer::GameTestMessage> request = touchNpcRequest(2000);
    ASSERT_TRUE(request.has_value());
    // The request is watched, meaning that the connection has it on its list of requests to follow
    // up.
    EXPECT_EQ(net()->getNetSocketConnection()->getConnection()->getWatchCount(), 1u);
    OPERATION_TouchNpc* touchNpc = request->as<OPERATION_TouchNpc>();
    ASSERT_NE(touchNpc, nullptr);
    EXPECT_EQ(touchNpc->getNpcId(), 4711);
    EXPECT_EQ(touchNpc->getType(), 0);
    EXPECT_EQ(touchNpc->getTypeParam(), 0);
    // Gone for good: later touches reach only the layer below (once the busy
    // indicator of the watched request is down), and nothing more is sent.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    touch(480, 100);
    // This is the first tap of the test, so a count of 1 shows that the finished layer no longer
    // stands in the way.
    EXPECT_EQ(m_pBelow->m_nBegan, 1);
    steps(30);
    EXPECT_FALSE(touchNpcRequest(200).has_value());
    EXPECT_EQ(gatherSounds(), 1);
    layer->release();
}

// There is no NPC to read a gather time from, and two frames are enough for the layer to go. It
// must do so without a request or a sound.
TEST_F(SpeCollectLayerTest, WithoutAnNpcTheFullBarOnlyEmptiesTheLayer) {
    qorSpeCollectLayer* layer = qorSpeCollectLayer::create();
    layer->retain();
    layer->initWithNpc(nullptr);
    root()->addChild(layer);
    steps(2);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(touchNpcRequest(200).has_value());
    EXPECT_EQ(gatherSounds(), 0);
    layer->release();
}

}  // namespace
}  // namespace speactiontest
