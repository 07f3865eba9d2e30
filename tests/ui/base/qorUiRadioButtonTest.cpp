#include <gtest/gtest.h>

#include "engine/label/TtfLabel.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiRadioButton.h"

namespace {

class Taps : public engine::Object {
  public:
    void onToggle(engine::Object*) { ++m_nCalls; }
    int m_nCalls = 0;
};

}  // namespace

class qorUiRadioButtonTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        m_pTaps = new Taps();
        engine::Node* text = engine::Node::create();
        text->setContentSize(engine::Size(100, 20));
        m_pButton = qorUiRadioButton::create("ui/zhuangbei/n_zhuangbei1.png", "ui/zhuangbei/n_zhuangbei2.png",
                                             text, engine::ObjectCallback(m_pTaps, &Taps::onToggle));
        m_pButton->setPosition(100, 100);
        scene()->addChild(m_pButton);
    }
    void TearDown() override {
        NoticeFixture::TearDown();
        m_pTaps->release();
    }
    Taps* m_pTaps = nullptr;
    qorUiRadioButton* m_pButton = nullptr;
};

TEST_F(qorUiRadioButtonTest, PictureAndTextSitSideBySide) {
    EXPECT_EQ(m_pButton->getContentSize(), engine::Size(130, 30));
}

TEST_F(qorUiRadioButtonTest, TouchOnThePictureTogglesAndFiresOnceTouchOnTheTextDoesNot) {
    engine::Surface* surface = engine::Surface::getInstance();
    surface->handleTouchesBegin(1, 110, 640 - 100);  // picture: x 100..130, y 85..115
    EXPECT_TRUE(m_pButton->isSelect());
    EXPECT_EQ(m_pTaps->m_nCalls, 1);
    surface->handleTouchesEnd(1, 110, 640 - 100);
    EXPECT_EQ(m_pTaps->m_nCalls, 1);
    tap(180, 100);  // on the text
    EXPECT_TRUE(m_pButton->isSelect());
    EXPECT_EQ(m_pTaps->m_nCalls, 1);
    tap(110, 100);
    EXPECT_FALSE(m_pButton->isSelect());
    EXPECT_EQ(m_pTaps->m_nCalls, 2);
}

TEST_F(qorUiRadioButtonTest, SilentAndRepeatedSelectsAndDisabledButton) {
    m_pButton->setSelect(true, false);
    EXPECT_TRUE(m_pButton->isSelect());
    m_pButton->setSelect(true, true);
    EXPECT_EQ(m_pTaps->m_nCalls, 0);
    m_pButton->setItemEnable(false);
    tap(110, 100);
    EXPECT_TRUE(m_pButton->isSelect());
    EXPECT_EQ(m_pTaps->m_nCalls, 0);
}

TEST_F(qorUiRadioButtonTest, NullWhenEitherPictureIsMissing) {
    const char* const good = "ui/zhuangbei/n_zhuangbei1.png";
    const char* const missing = "ui/none/missing.png";
    EXPECT_EQ(qorUiRadioButton::create(missing, good, nullptr, engine::ObjectCallback()), nullptr);
    EXPECT_EQ(qorUiRadioButton::create(good, missing, nullptr, engine::ObjectCallback()), nullptr);
    EXPECT_EQ(qorUiRadioButton::create(good, nullptr, nullptr, engine::ObjectCallback()), nullptr);
}
