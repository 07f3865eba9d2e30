/*
 * These tests drive the fade-out notice label from creation to removal. Some look only at the
 * built nodes and the image files. Others add the label to the running scene and step frames until
 * its animation ends, with an Owner receiving the message's answer code and the label's done
 * callback. Message, label and owner are reference counted, so the tests take and drop references
 * at chosen moments to show who keeps what alive.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/texture/Image.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/FadeOutNotifyLabel.h"
#include "qor/base/NoticeFixture.h"

namespace {

// It derives from engine::Object so that both callback kinds can be bound to it. It starts with
// the one reference from new, which the test gives up at its end.
class Owner : public engine::Object {
  public:
    void onDone() { ++m_nDone; }
    void onAnswer(int code) { m_nAnswer = code; }
    int m_nDone = 0;
    int m_nAnswer = 0;
};

}  // namespace

class FadeOutNotifyLabelTest : public noticetest::NoticeFixture {};

TEST_F(FadeOutNotifyLabelTest, StripSpansTheWindowBehindTheTextAndFadesWithIt) {
    FadeOutNotifyLabel* label =
        FadeOutNotifyLabel::create(engine::Point(480, 340), "hello", nullptr, engine::VoidCallback());
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), 40.0f);
    ASSERT_EQ(label->getChildrenCount(), 1u);
    engine::Sprite* left = dynamic_cast<engine::Sprite*>(label->getChildren()[0]);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getZOrder(), -1);
    EXPECT_EQ(left->getPosition(), label->getAnchorPointInPoints());
    EXPECT_EQ(left->getContentSize(), engine::Size(960, 56));  // 40 + 880 stretched + 40
    ASSERT_EQ(left->getChildrenCount(), 2u);
    engine::Node* middle = left->getChildren()[0];
    engine::Node* right = left->getChildren()[1];
    EXPECT_EQ(middle->getPosition(), engine::Point(40, 0));
    // The middle piece is 16 points wide and fills what the two 40 point ends leave of 960, so its
    // scale is 880 / 16 = 55.
    EXPECT_FLOAT_EQ(middle->getScaleX(), 880.0f / 16.0f);
    EXPECT_EQ(right->getPosition(), engine::Point(920, 0));
    // Opacity has to pass from the label to the strip and from there to its pieces. If either
    // switch were off, the words would fade and leave the strip, or part of it, standing.
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    EXPECT_TRUE(left->isCascadeOpacityEnabled());
}

TEST_F(FadeOutNotifyLabelTest, StripHidesWhatLiesUnderTheText) {
    // The middle piece, stretched under the words, and the inner column of the end piece are opaque:
    // a caption or a button under a notice does not show through its words.
    const struct {
        const char* file;
        int column;
    } pieces[] = {{"ui/jineng/ui_jineng11.png", 0}, {"ui/jineng/ui_jineng10.png", -1}};
    for (const auto& piece : pieces) {
        engine::Image image;
        ASSERT_TRUE(image.initWithFile(std::string(PROJECT_RESOURCES_DIR) + "/" + piece.file)) << piece.file;
        const int x = piece.column < 0 ? image.getWidth() - 1 : piece.column;
        // Pixels are four bytes with alpha last, so the index is (y * width + x) * 4 + 3. A column
        // of -1 was turned into the last one above.
        for (int y = 0; y < image.getHeight(); ++y)
            EXPECT_EQ(image.getData()[(y * image.getWidth() + x) * 4 + 3], 255) << piece.file << " row " << y;
    }
}

TEST_F(FadeOutNotifyLabelTest, PopsInStaysAndFadesThenAnswersOneAndTellsItsOwner) {
    Owner* owner = new Owner();
    CQNotifyMsg* msg = CQNotifyMsg::create("hi", 1, owner, notifymsg_selector(&Owner::onAnswer), 0, 0);
    msg->retain();
    FadeOutNotifyLabel* label = FadeOutNotifyLabel::create(engine::Point(480, 340), "hi", msg,
                                                           engine::VoidCallback(owner, &Owner::onDone));
    // The test's own reference lets getParent() be read after the label has left the scene.
    label->retain();
    scene()->addChild(label);
    EXPECT_FLOAT_EQ(label->getScale(), 0.0f);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    EXPECT_EQ(label->getDisplayedOpacity(), 255);
    // This reaches 1.2 s in all: the fade has begun but the owner must not be told yet. The next
    // half second, up to 1.7 s, covers the end.
    seconds(1.0f);
    EXPECT_LT(label->getDisplayedOpacity(), 255);
    EXPECT_EQ(owner->m_nDone, 0);
    seconds(0.5f);
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(owner->m_nAnswer, kNotifyAnswerStringDone);
    EXPECT_EQ(owner->m_nDone, 1);
    label->release();
    msg->release();
    owner->release();
}

TEST_F(FadeOutNotifyLabelTest, TheNoticeOnShowIsAnsweredEvenWhenItsQueueLetGoOfIt) {
    Owner* owner = new Owner();
    CQNotifyMsg* msg = CQNotifyMsg::create("hi", 1, owner, notifymsg_selector(&Owner::onAnswer), 0, 0);
    msg->retain();  // the queue's hold
    FadeOutNotifyLabel* label =
        FadeOutNotifyLabel::create(engine::Point(480, 340), "hi", msg, engine::VoidCallback());
    scene()->addChild(label);
    msg->release();  // the queue emptied while the notice shows
    // With the queue's hold gone and the pool drained, only a reference held by the label keeps
    // the message alive to be answered.
    engine::PoolManager::drainMainPool();
    seconds(2.0f);
    EXPECT_EQ(owner->m_nAnswer, kNotifyAnswerStringDone);
    owner->release();
}
