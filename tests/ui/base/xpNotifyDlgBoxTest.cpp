// The two-button question dialog: one answer at most, the close button
// without an answer, and the message laid out above the box centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/menu/MenuItemSprite.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/xpNotifyDlgBox.h"

namespace {

// Each test opens a dialog over the fixture's scene and reads the answers collected in m_pAnswers;
// m_pBelow counts the touches that get past the dialog.
class xpNotifyDlgBoxTest : public popuptest::PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The fixture owns this one reference and drops it in TearDown, so a test must finish with
        // its dialogs before it returns.
        m_pAnswers = new popuptest::Answers();
    }
    void TearDown() override {
        m_pAnswers->release();
        PopupFixture::TearDown();
    }
    // The half second runs the scene before anything is pressed, so the tests meet the dialog as
    // it stands after opening. The returned pointer is not retained; a test that looks at the box
    // after it closes must retain it first.
    xpNotifyDlgBox* openDialog(const std::string& text = u8"<张三>申请加入公会") {
        xpNotifyDlgBox* box = xpNotifyDlgBox::create(text, u8"确定", u8"取消", m_pAnswers,
                                                     notifymsg_selector(&popuptest::Answers::onAnswer));
        scene()->addChild(box);
        seconds(0.5f);
        return box;
    }
    // Goes through the real touch path: the centre is taken in the item's own space and converted
    // to world space, so the tap hits the item wherever the dialog has placed or scaled it.
    static void press(engine::Node* item) {
        engine::Size size = item->getContentSize();
        engine::Point at = item->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }

    popuptest::Answers* m_pAnswers = nullptr;
};

TEST_F(xpNotifyDlgBoxTest, CaptionedButtonsAnswerWithTheirTagAndClose) {
    for (int tag : {1, 2}) {
        m_pAnswers->m_vValues.clear();
        xpNotifyDlgBox* box = openDialog();
        // Closing takes the box out of the scene; the extra reference keeps it readable for the
        // getParent() check below.
        box->retain();
        EXPECT_EQ(m_pBelow->m_nTouches, 0);
        tap(20, 20);
        EXPECT_EQ(m_pBelow->m_nTouches, 0) << "the dialog swallows what is below it";
        press(tag == 1 ? box->getLeftButton() : box->getRightButton());
        // The answer is already there when the press returns, while the box is still closing. The
        // same check after the removal shows that leaving the scene does not send it a second
        // time.
        EXPECT_EQ(m_pAnswers->m_vValues, std::vector<int>{tag});
        EXPECT_TRUE(box->isClosing());
        seconds(0.25f);
        EXPECT_EQ(box->getParent(), nullptr);
        EXPECT_EQ(m_pAnswers->m_vValues, std::vector<int>{tag});
        box->release();
    }
}

TEST_F(xpNotifyDlgBoxTest, CloseButtonClosesWithoutAnAnswer) {
    xpNotifyDlgBox* box = openDialog();
    box->retain();
    press(box->getCloseButton());
    EXPECT_TRUE(box->isClosing());
    seconds(0.25f);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_TRUE(m_pAnswers->m_vValues.empty());
    box->release();
}

TEST_F(xpNotifyDlgBoxTest, NoPressDuringTheClosingAnswersOrChangesAnything) {
    enum Button { Left, Right, Close };
    struct Case {
        Button first;
        Button second;
        std::vector<int> answers;
    };
    // Left answers 1 and Right answers 2, and the first press alone decides. Left then Right must
    // leave {1}, and Close then Left must leave an empty list, because a closing box takes no late
    // answer.
    const Case cases[] = {
        {Left, Right, {1}}, {Right, Left, {2}}, {Left, Left, {1}}, {Close, Left, {}}, {Close, Right, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        m_pAnswers->m_vValues.clear();
        xpNotifyDlgBox* box = openDialog();
        box->retain();
        auto item = [&](Button b) -> engine::Node* {
            return b == Left    ? box->getLeftButton()
                   : b == Right ? box->getRightButton()
                                : box->getCloseButton();
        };
        // Taken before the first press, while the box stands still, so the second tap aims at the
        // button's open position even if the closing moves or scales it.
        engine::Point second = item(c.second)->convertToWorldSpace(engine::Point(
            item(c.second)->getContentSize().width / 2, item(c.second)->getContentSize().height / 2));
        press(item(c.first));
        // Counted after the first press, so the closing's own actions are included; an equal count
        // later means that the second press started no further action on the box.
        const unsigned int running = box->getBoxNode()->numberOfRunningActions();
        seconds(0.05f);
        tap(second.x, second.y);
        box->onClickButton(item(c.second));  // a direct call is refused as well
        EXPECT_EQ(m_pAnswers->m_vValues, c.answers);
        EXPECT_EQ(box->getBoxNode()->numberOfRunningActions(), running);
        // With the 0.05 s above this makes 0.25 s, the time within which the other tests also
        // expect the box to be gone.
        seconds(0.2f);
        EXPECT_EQ(box->getParent(), nullptr);
        EXPECT_EQ(m_pAnswers->m_vValues, c.answers);
        box->release();
    }
}

// Twelve copies of a six-character word give 72 characters, enough for several rows, while the
// single word stays on one.
TEST_F(xpNotifyDlgBoxTest, LongMessageWrapsAtTheBoxWidthLessFortyCentredAboveTheMiddle) {
    const std::string word = u8"申请加入公会";
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += word;
    xpNotifyDlgBox* shortBox = xpNotifyDlgBox::create(word, u8"确定", u8"取消", nullptr, nullptr);
    xpNotifyDlgBox* longBox = xpNotifyDlgBox::create(longText, u8"确定", u8"取消", nullptr, nullptr);
    // The long dialog's box size serves for both dialogs in the loop, so the check also relies on
    // the box not growing with its text.
    const engine::Size box = longBox->getBoxNode()->getContentSize();
    EXPECT_EQ(longBox->getPosition(), engine::Point(480, 320));
    for (xpNotifyDlgBox* dialog : {shortBox, longBox}) {
        engine::Node* holder = dialog->getMessageHolder();
        EXPECT_EQ(holder->getPosition(), engine::Point(box.width / 2, box.height / 2 + 23));
        EXPECT_EQ(holder->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        // The rich text must be the holder's first child; the holder takes exactly its size, so
        // centring the holder centres the text, whatever number of rows it has.
        qorHyperTextLayer* text = dynamic_cast<qorHyperTextLayer*>(holder->getChildren().front());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(holder->getContentSize(), text->getContentSize());
    }
    // The one-word message gives the height of a single row, which keeps the wrap check free of a
    // fixed font height.
    const float oneLine = shortBox->getMessageHolder()->getContentSize().height;
    EXPECT_GT(longBox->getMessageHolder()->getContentSize().height, 2 * oneLine) << "wrapped to several rows";
    // Rows break at the box width less 40 (the rich text counts the character
    // that crosses the edge into the row, so a row may pass it by one character).
    EXPECT_NEAR(longBox->getMessageHolder()->getContentSize().width, box.width - 40, 18);
    EXPECT_LT(shortBox->getMessageHolder()->getContentSize().width, box.width - 40);
}

}  // namespace
