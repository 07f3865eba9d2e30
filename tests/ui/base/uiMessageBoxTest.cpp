/*
 * Tests the message box from its flags to the answer it reports. The flags choose the buttons, a
 * press calls the target with the button's value, and the box then scales away and leaves the
 * scene. With the check box ticked, OK also switches a prompt setting off, after which boxes
 * asking for a check box are no longer created. Taps use screen points, which are the button
 * places inside the box plus its centre at (480, 320), so a box has to finish its entry before it
 * is tapped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/NoticeFixture.h"
#include "ui/system/qorSettingDlg.h"
#include "ui/base/qorUiRadioButton.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/base/uiMessageBox.h"
#include "ui/base/xpCCMenuItemSprite.h"

namespace {

class Answers : public engine::Object {
  public:
    void onAnswer(int value) { m_vValues.push_back(value); }
    std::vector<int> m_vValues;
};

// Stands in for a screen under the box. It accepts each touch that reaches it and counts it, so a
// count of 0 means the box kept the touches to itself.
class Screen : public qorUiTouchLayer {
  public:
    static Screen* create() {
        Screen* s = new Screen();
        s->init();
        s->setTouchEnabled(true, true);
        s->autorelease();
        return s;
    }
    bool touchBegan(engine::Touch*) override {
        ++m_nTouches;
        return true;
    }
    int m_nTouches = 0;
};

}  // namespace

class uiMessageBoxTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        m_pAnswers = new Answers();
    }
    void TearDown() override {
        m_pAnswers->release();
        NoticeFixture::TearDown();
    }
    uiMessageBox* open(int flags, int width = 0, int height = 0) {
        uiMessageBox* box = uiMessageBox::createMessageBox(
            "text", flags, m_pAnswers, notifymsg_selector(&Answers::onAnswer), width, height);
        if (box != nullptr) scene()->addChild(box);
        // Lets the entry finish. The box starts at scale 0, and only at scale 1 do its buttons lie
        // where the tests tap.
        seconds(0.5f);
        return box;
    }
    static engine::Point at(engine::MenuItemSprite* item) {
        // A missing button gives a point that matches none of the expected places, so the
        // comparison fails without reading through null.
        return item ? item->getPosition() : engine::Point(-1, -1);
    }

    Answers* m_pAnswers = nullptr;
};

TEST_F(uiMessageBoxTest, FlagsChooseTheButtonsAndTheirPlaces) {
    struct Case {
        int flags;
        bool ok, cancel, close;
        engine::Point okAt;
    };
    // Flag 1 gives OK alone, 2 gives OK with cancel, and 4 adds the close button. They combine: 6
    // is 2 + 4 and shows all three. OK sits in the middle when alone and moves to x -102 when
    // cancel takes 102.
    const Case cases[] = {
        {1, true, false, false, engine::Point(0, -88)},  {2, true, true, false, engine::Point(-102, -88)},
        {4, false, false, true, engine::Point()},        {5, true, false, true, engine::Point(0, -88)},
        {6, true, true, true, engine::Point(-102, -88)}, {0, false, false, false, engine::Point()},
    };
    for (const Case& c : cases) {
        uiMessageBox* box = uiMessageBox::createMessageBox("t", c.flags, nullptr, nullptr, 0, 0);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPosition(), engine::Point(480, 320));
        EXPECT_EQ(box->getOkButton() != nullptr, c.ok) << c.flags;
        EXPECT_EQ(box->getCancelButton() != nullptr, c.cancel) << c.flags;
        EXPECT_EQ(box->getCloseButton() != nullptr, c.close) << c.flags;
        if (c.ok) {
            EXPECT_EQ(at(box->getOkButton()), c.okAt) << c.flags;
        }
        if (c.cancel) {
            EXPECT_EQ(at(box->getCancelButton()), engine::Point(102, -88));
        }
        if (c.close) {
            // Half the 520 by 300 box less a margin gives (215, 122) from the centre. On the
            // screen that is (695, 442), the point tapped in the closing tests.
            EXPECT_EQ(at(box->getCloseButton()), engine::Point(520 / 2 - 45, 300 / 2 - 28));
            EXPECT_FLOAT_EQ(box->getCloseButton()->getScale(), 0.6f);
            EXPECT_EQ(box->getCloseButton()->getContentSize(), engine::Size(96, 96));  // touch area doubled
        }
        EXPECT_EQ(box->getCheckBox(), nullptr);
    }
}

TEST_F(uiMessageBoxTest, SizeArgumentsDoNotChangeTheBox) {
    uiMessageBox* plain = uiMessageBox::createMessageBox("t", 6, nullptr, nullptr, 0, 0);
    // Differs from the box above only in width and height, so any child that moved or grew would
    // come from those two arguments.
    uiMessageBox* sized = uiMessageBox::createMessageBox("t", 6, nullptr, nullptr, 400, 300);
    ASSERT_EQ(plain->getChildrenCount(), sized->getChildrenCount());
    for (unsigned int i = 0; i < plain->getChildrenCount(); ++i) {
        EXPECT_EQ(plain->getChildren()[i]->getPosition(), sized->getChildren()[i]->getPosition());
        EXPECT_EQ(plain->getChildren()[i]->getContentSize(), sized->getChildren()[i]->getContentSize());
    }
}

TEST_F(uiMessageBoxTest, PopsInOverAMaskWithItsMenuAboveTheScreens) {
    uiMessageBox* box = uiMessageBox::createMessageBox("t", 6, nullptr, nullptr, 0, 0);
    scene()->addChild(box);
    EXPECT_FLOAT_EQ(box->getScale(), 0.0f);
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(dispatcher->getPriority(box), -128);
    // A lower priority value is served first. At -132 the menu gets a touch before the box at -128
    // can swallow it, without which the buttons could not be pressed.
    EXPECT_EQ(dispatcher->getPriority(box->getMenu()), -132);
    seconds(0.1f);
    // The entry overshoots to 1.1 after a tenth of a second and then settles at 1.
    EXPECT_NEAR(box->getScale(), 1.1f, 0.02f);
    seconds(0.25f);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
    EXPECT_EQ(box->getChildren().front()->getZOrder(), -1000000);  // the mask lies under everything
}

TEST_F(uiMessageBoxTest, ButtonlessBoxSwallowsTouchesUntilRemoved) {
    Screen* below = Screen::create();
    scene()->addChild(below);
    uiMessageBox* box = open(0);
    tap(100, 100);
    // The first tap falls outside the box and this one on its centre; neither may reach the screen
    // below.
    tap(480, 320);
    EXPECT_EQ(below->m_nTouches, 0);
    box->removeFromParent();
    tap(100, 100);
    EXPECT_EQ(below->m_nTouches, 1);
}

TEST_F(uiMessageBoxTest, CloseReportsFourAndTheBoxLeavesAfterItsExitScale) {
    uiMessageBox* box = open(4);
    // The box leaves its parent at the end of the test, and the extra reference lets getParent()
    // be read afterwards.
    box->retain();
    tap(695, 442);
    // The answer arrives with the tap, while the box is still on the scene; its exit animation
    // runs only after that.
    EXPECT_EQ(m_pAnswers->m_vValues, std::vector<int>{uiMessageBox::kButtonClose});
    EXPECT_NE(box->getParent(), nullptr);
    seconds(0.25f);
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
}

TEST_F(uiMessageBoxTest, SecondPressWhileClosingIsIgnored) {
    open(6);
    // 480 - 102 = 378 and 320 - 88 = 232 for OK, and 480 + 102 = 582 for cancel. The first press
    // settles the answer, so the two taps after it add nothing to the list.
    tap(378, 232);  // OK
    tap(582, 232);  // cancel, already disabled
    tap(378, 232);
    EXPECT_EQ(m_pAnswers->m_vValues, std::vector<int>{uiMessageBox::kButtonOk});
}

TEST_F(uiMessageBoxTest, TickedCheckBoxWithOkTurnsThePromptSettingOff) {
    // The test needs the setting on at the start, since a box with a check box is refused once it
    // is off.
    ASSERT_TRUE(qorSettingDlg::getIsTsOpen());
    uiMessageBox* box = open(6 | uiMessageBox::kFlagCheckBox);
    ASSERT_NE(box->getCheckBox(), nullptr);
    qorUiRadioButton* check = box->getCheckBox();
    // Shifting the row left by half its width centres it on the box.
    EXPECT_EQ(check->getPosition(), engine::Point(-check->getContentSize().width / 2, -32));
    // The picture sits at the left of the row, vertically centred on y = -32.
    tap(480 - check->getContentSize().width / 2 + 5, 320 - 32);
    EXPECT_TRUE(check->isSelect());
    tap(378, 232);
    EXPECT_FALSE(qorSettingDlg::getIsTsOpen());
    // With the setting off, asking for a check box gives no box at all. The same flags without it
    // still work, as the next check shows.
    EXPECT_EQ(uiMessageBox::createMessageBox("t", 6 | uiMessageBox::kFlagCheckBox, nullptr, nullptr, 0, 0),
              nullptr);
    EXPECT_NE(uiMessageBox::createMessageBox("t", 6, nullptr, nullptr, 0, 0), nullptr);
}

TEST_F(uiMessageBoxTest, TickedCheckBoxWithCancelOrCloseKeepsThePromptSetting) {
    // Cancel first, then close. The setting must survive the first round, or the second open()
    // would return null.
    for (engine::Point button : {engine::Point(582, 232), engine::Point(695, 442)}) {
        uiMessageBox* box = open(6 | uiMessageBox::kFlagCheckBox);
        // Ticks the box from code, since the test above already covers the tap.
        box->getCheckBox()->setSelect(true, false);
        tap(button.x, button.y);
        // Waits until the first box is gone, so that the next tap can only meet the new one.
        seconds(0.3f);
        EXPECT_TRUE(qorSettingDlg::getIsTsOpen());
    }
    EXPECT_EQ(m_pAnswers->m_vValues,
              (std::vector<int>{uiMessageBox::kButtonCancel, uiMessageBox::kButtonClose}));
}

TEST_F(uiMessageBoxTest, WithoutACallbackNothingIsCalledAndNothingStored) {
    uiMessageBox* box =
        uiMessageBox::createMessageBox("t", 6 | uiMessageBox::kFlagCheckBox, nullptr, nullptr, 0, 0);
    scene()->addChild(box);
    seconds(0.5f);
    box->getCheckBox()->setSelect(true, false);
    // The same tick and OK switch the setting off when there is a callback. Without one the
    // setting stays on.
    tap(378, 232);
    EXPECT_TRUE(qorSettingDlg::getIsTsOpen());
}

TEST_F(uiMessageBoxTest, ButtonsAreBuiltWithCaptionsAndThePressedLook) {
    uiMessageBox* box = uiMessageBox::createMessageBox("t", 6, nullptr, nullptr, 0, 0);
    engine::MenuItemSprite* ok = box->getOkButton();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getContentSize(), engine::Size(150, 44));
    // The caption sits in a container 2 pixels above the picture's centre ("n_jiemian23.png").
    engine::Node* normal = ok->getNormalImage();
    ASSERT_EQ(normal->getChildrenCount(), 1u);
    // The centre of a 150 by 44 picture is (75, 22), and 2 pixels higher is 24.
    EXPECT_EQ(normal->getChildren()[0]->getPosition(), engine::Point(75, 24));
    EXPECT_EQ(normal->getChildren()[0]->getChildrenCount(), 1u);
    // The selected picture is enlarged to 1.1 and stays centred on the button.
    engine::Node* selected = ok->getSelectedImage();
    EXPECT_FLOAT_EQ(selected->getScale(), 1.1f);
    // At 1.1 the picture is 15 wider and 4.4 higher. Moving it back by half of each, 7.5 and 2.2,
    // keeps its centre on the button's.
    EXPECT_NEAR(selected->getPositionX(), -7.5f, 0.01f);
    EXPECT_NEAR(selected->getPositionY(), -2.2f, 0.01f);
    // Cancel turns grey while the box closes; OK keeps its look.
    EXPECT_NE(dynamic_cast<xpCCMenuItemSprite*>(box->getCancelButton()), nullptr);
    EXPECT_EQ(dynamic_cast<xpCCMenuItemSprite*>(ok), nullptr);
    EXPECT_EQ(box->getCloseButton()->getDisabledImage(), nullptr);
}
