// The pop strips of the heads-up layer: the class-wide font height and gap,
// what a strip shows and where its message starts, the drift out of the top
// and the removal, strips with nothing to show, the heads-up layer's
// container, and a picture of two strips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ColorLayer.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQClipLayer.h"
#include "ui/chat/CQCurMessageShow.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatLines.h"

namespace chattest {
namespace {

class CQCurMessageShowTest : public ChatFixture {
  protected:
    void SetUp() override {
        ChatFixture::SetUp();
        m_pContainer = engine::Node::create();
        m_pContainer->setContentSize(engine::Size(CQCurMessageShow::kWidth, CQCurMessageShow::kHeight));
        m_pContainer->setPosition(42, 8);
        root()->addChild(m_pContainer, 50);
    }
    void TearDown() override {
        m_pContainer->removeFromParent();
        ChatFixture::TearDown();
    }
    // A strip showing the message, made and placed as the chat manager does, in the container.
    CQCurMessageShow* pop(CQChatMsg* msg) {
        CQCurMessageShow* strip = CQCurMessageShow::create();
        if (strip == nullptr) return nullptr;
        strip->setMessage(msg);
        strip->setAnchorPoint(engine::Point(0, 0));
        strip->setPosition(0, 0);
        m_pContainer->addChild(strip);
        return strip;
    }
    static float bottomOf(CQCurMessageShow* strip) { return strip->getMessage()->boundingBox().getMinY(); }

    engine::Node* m_pContainer = nullptr;
};

TEST_F(CQCurMessageShowTest, TheFirstStripSetsTheFontHeightAndGapOnce) {
    ASSERT_NE(CQCurMessageShow::create(), nullptr);
    EXPECT_EQ(18, CQCurMessageShow::mFontHeight);
    EXPECT_EQ(6, CQCurMessageShow::mLinePadding);
    CQCurMessageShow::mLinePadding = 7;
    CQCurMessageShow* strip = CQCurMessageShow::create();
    EXPECT_EQ(7, CQCurMessageShow::mLinePadding);
    CQCurMessageShow::mLinePadding = 6;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(engine::Size(360, 66), strip->getContentSize());
    ASSERT_NE(strip->getClipLayer(), nullptr);
    EXPECT_EQ(engine::Rect(0, 0, 360, 66), strip->getClipLayer()->getClipRect());
}

TEST_F(CQCurMessageShowTest, AStripShowsBadgeVipSenderAndBodyJustBelowItsBottomEdge) {
    struct Case {
        const char* what;
        CQChatMsg* msg;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"player with vip", chat(20, -1, "Ann", "hello", 3), {"<badge>", "<vip>", u8"Ann：", "hello"}},
        {"player", chat(20, -1, "Ann", "hello"), {"<badge>", u8"Ann：", "hello"}},
        {"system", chat(-7, -7, "", "notice", 3), {"<badge>", "notice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQCurMessageShow* strip = CQCurMessageShow::create();
        strip->setMessage(c.msg);
        engine::Node* item = strip->getMessage();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(c.shown, pieces(item));
        EXPECT_EQ(item->getParent(), strip->getClipLayer());
        EXPECT_EQ(360, item->getContentSize().width);
        EXPECT_EQ(-6, item->boundingBox().getMaxY());
    }
    // A long body wraps to the strip's width.
    CQCurMessageShow* strip = CQCurMessageShow::create();
    strip->setMessage(chat(20, -1, "Ann", std::string(200, 'w')));
    EXPECT_GT(strip->getMessage()->getContentSize().height, 40);
    // A new message takes the place of the old one.
    engine::Node* before = strip->getMessage();
    strip->setMessage(chat(20, -1, "Ann", "again"));
    EXPECT_NE(before, strip->getMessage());
    EXPECT_EQ(1u, strip->getClipLayer()->getChildrenCount());
}

TEST_F(CQCurMessageShowTest, AMessageNearTheTopDriftsOutAtTenPointsASecondAndItsStripGoes) {
    CQCurMessageShow* strip = pop(chat(20, -1, "Ann", "hello"));
    ASSERT_NE(strip, nullptr);
    engine::Node* message = strip->getMessage();
    // Well inside the window: it stays where the manager put it.
    message->setPositionY(40);
    frames(30);
    EXPECT_FLOAT_EQ(40, message->getPositionY());
    // Its bottom 10 points below the top edge: less than two thirds of a line is left.
    message->setPositionY(message->getPositionY() + (56 - bottomOf(strip)));
    const float start = message->getPositionY();
    frames(30);
    EXPECT_NEAR(start + 5, message->getPositionY(), 0.05);
    EXPECT_EQ(strip->getParent(), m_pContainer);
    strip->retain();
    int more = 0;
    while (strip->getParent() != nullptr && more < 300) {
        frames(1);
        ++more;
    }
    EXPECT_NEAR(31, more, 2);
    EXPECT_EQ(0u, m_pContainer->getChildrenCount());
    strip->release();
}

TEST_F(CQCurMessageShowTest, AStripWithoutAMessageRemovesItself) {
    CQCurMessageShow* nothing = pop(nullptr);
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nullptr, nothing->getMessage());
    CQCurMessageShow* kept = pop(chat(20, -1, "Ann", "kept"));
    frames(1);
    ASSERT_EQ(1u, m_pContainer->getChildrenCount());
    EXPECT_EQ(kept, m_pContainer->getChildren()[0]);
}

TEST_F(CQCurMessageShowTest, TheContainerIsTheOpenHeadsUpLayersChatBackground) {
    EXPECT_EQ(nullptr, CQCurMessageShow::getMsgContainerNode());
    manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
    auto* hud = dynamic_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(nullptr, CQCurMessageShow::getMsgContainerNode());
    engine::Node* background = engine::Node::create();
    hud->setChatMsgBg(background);
    EXPECT_EQ(background, CQCurMessageShow::getMsgContainerNode());
    manager()->popLayerAtOnce("CQMainSceneLayer", false);
    EXPECT_EQ(nullptr, CQCurMessageShow::getMsgContainerNode());
}

TEST_F(CQCurMessageShowTest, PictureOfTwoStrips) {
    engine::ColorLayer* shade = engine::ColorLayer::create(engine::Color4(30, 40, 60, 255), 360, 66);
    shade->setPosition(42, 8);
    root()->addChild(shade, 40);
    CQCurMessageShow* first = pop(chat(20, -1, "Ann", u8"今晚一起打副本吗？", 3));
    ASSERT_NE(first, nullptr);
    // The manager's slide for the first, then for the second over both.
    const float firstHeight = first->getMessage()->getContentSize().height;
    first->getMessage()->setPositionY(first->getMessage()->getPositionY() + firstHeight + 6);
    CQCurMessageShow* second = pop(chat(-7, -7, "", u8"系统：服务器将于十分钟后维护"));
    ASSERT_NE(second, nullptr);
    const float secondHeight = second->getMessage()->getContentSize().height;
    for (CQCurMessageShow* strip : {first, second}) {
        strip->getMessage()->setPositionY(strip->getMessage()->getPositionY() + secondHeight + 6);
    }
    snapshot("chat_pop_strips");
    // Both show: the newer one under the older one, each clipped to the window.
    EXPECT_LT(bottomOf(first), CQCurMessageShow::kHeight);
    EXPECT_GE(bottomOf(second), 0);
    EXPECT_GT(bottomOf(first), bottomOf(second));
    shade->removeFromParent();
}

}  // namespace
}  // namespace chattest
