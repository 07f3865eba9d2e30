// Floating notices shown by the root layer's tick: one at a time, in queue
// order among those allowed, rising from a quarter to three quarters of the
// window height while fading in and out.
#include <gtest/gtest.h>

#include "SpeActionFixture.h"
#include "engine/label/TtfLabel.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/base/qorScale2Sprite.h"

namespace speactiontest {
namespace {

class SpeNotifyTest : public SpeActionFixture {
  protected:
    void TearDown() override {
        // Empty the queue for later tests: with the map scene shown every notice can be taken.
        open("SceneLoader");
        while (qorSharedData::sharedData()->popNotifyMsg() != nullptr) {
        }
        for (qorSpeNotify* notice : m_vKept) notice->release();
        SpeActionFixture::TearDown();
    }
    qorSpeNotify* queue(short showType, const char* text = u8"获得物品") {
        qorSpeNotify* notice = qorSpeNotify::create();
        notice->setShowType(showType);
        notice->initWithText(text);
        notice->retain();
        m_vKept.push_back(notice);
        qorSharedData::sharedData()->pushNotifyMsg(notice);
        return notice;
    }
    std::vector<qorSpeNotify*> m_vKept;
};

TEST_F(SpeNotifyTest, NoticesRiseAndFadeOneAfterAnotherAndWorldOnlyOnesWait) {
    qorSpeNotify* worldOnly = queue(1);
    qorSpeNotify* first = queue(0);
    qorSpeNotify* second = queue(0);
    steps(1);  // the tick takes the first notice that may show
    ASSERT_EQ(first->getParent(), root());
    EXPECT_EQ(first->getZOrder(), qorSysGameLayer::kNotifyZOrder);
    EXPECT_TRUE(qorSpeNotify::getIsShowing());
    EXPECT_EQ(first->getPosition(), engine::Point(480, 160));
    EXPECT_EQ(first->getOpacity(), 1);
    EXPECT_TRUE(first->isCascadeOpacityEnabled());
    steps(6);  // 0.3 s
    EXPECT_FLOAT_EQ(first->getPositionY(), 320);
    EXPECT_EQ(first->getOpacity(), 255);
    steps(20);  // the stay
    EXPECT_NEAR(first->getPositionY(), 320, 1e-3);
    EXPECT_EQ(second->getParent(), nullptr);
    steps(5);
    EXPECT_EQ(first->getParent(), root());
    EXPECT_LT(first->getOpacity(), 255 / 5 + 1);
    steps(1);  // 1.6 s: gone, and the same frame's tick shows the next one
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FLOAT_EQ(first->getPositionY(), 480);
    EXPECT_EQ(second->getParent(), root());
    EXPECT_EQ(worldOnly->getParent(), nullptr);
    EXPECT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), 1u);
    steps(32);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(qorSpeNotify::getIsShowing());
    steps(2);
    EXPECT_EQ(worldOnly->getParent(), nullptr);  // no map scene: it stays queued
    EXPECT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), 1u);
}

TEST_F(SpeNotifyTest, AStartDelayKeepsTheNoticeUnmovedAndAlmostClear) {
    qorSpeNotify* notice = queue(0);
    notice->setTime(2, 1, 0.3f);
    steps(1);
    ASSERT_EQ(notice->getParent(), root());
    steps(39);  // 1.95 s
    EXPECT_NEAR(notice->getPositionY(), 160, 1e-3);
    EXPECT_EQ(notice->getOpacity(), 1);
    steps(7);
    EXPECT_NEAR(notice->getPositionY(), 320, 1e-2);
    EXPECT_EQ(notice->getOpacity(), 255);
    steps(26);
    EXPECT_EQ(notice->getParent(), nullptr);
}

TEST_F(SpeNotifyTest, TheFrameIsTheLabelWidthAndTwoCaps) {
    qorSpeNotify* notice = qorSpeNotify::create();
    notice->initWithText(u8"背包已满");
    EXPECT_EQ(notice->getText(), u8"背包已满");
    ASSERT_EQ(notice->getChildrenCount(), 2u);
    auto* frame = dynamic_cast<qorScale2Sprite*>(notice->getChildren()[0]);
    auto* label = dynamic_cast<engine::TtfLabel*>(notice->getChildren()[1]);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 0);
    EXPECT_EQ(frame->getContentSize().width, label->getContentSize().width + 2 * frame->getBeginSize().width);
    EXPECT_EQ(label->getContentSize().height,
              engine::TtfLabel::create("x", qorUtil::getFontNameChinese(), 32)->getContentSize().height);
}

}  // namespace
}  // namespace speactiontest
