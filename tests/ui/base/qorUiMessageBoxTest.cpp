// The framework message box around a content node: the swallowed touches,
// the close button in the content's corner, the pop-in and the quick close.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiButton.h"
#include "ui/base/qorUiMessageBox.h"

namespace {

class qorUiMessageBoxTest : public popuptest::PopupFixture {
  protected:
    // A 520 x 300 picture as content, centred by the box at the window centre.
    qorUiMessageBox* openBox() {
        m_pContent = engine::Sprite::create("ui/login/n_denglu06.png");
        qorUiMessageBox* box = qorUiMessageBox::createMessageBox(m_pContent);
        scene()->addChild(box);
        return box;
    }
    qorUiButton* closeButton() const {
        for (engine::Node* child : m_pContent->getChildren())
            if (auto* button = dynamic_cast<qorUiButton*>(child)) return button;
        return nullptr;
    }

    engine::Sprite* m_pContent = nullptr;
};

TEST_F(qorUiMessageBoxTest, PopsInWithAnOvershoot) {
    qorUiMessageBox* box = openBox();
    EXPECT_EQ(box->getPosition(), engine::Point(480, 320));
    EXPECT_FLOAT_EQ(box->getScale(), 0.0f);
    seconds(0.1f);
    EXPECT_NEAR(box->getScale(), 1.1f, 0.01f);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
    seconds(0.1f);
    EXPECT_EQ(box->getOpacity(), 255);
}

TEST_F(qorUiMessageBoxTest, SwallowsEveryTouchWhileTheCloseButtonInTheCornerWorks) {
    qorUiMessageBox* box = openBox();
    box->retain();
    seconds(0.5f);
    qorUiButton* close = closeButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), engine::Point(515, 295)) << "5 pixels inside the top-right corner";
    tap(30, 30);    // outside the content
    tap(480, 320);  // on it
    EXPECT_EQ(m_pBelow->m_nTouches, 0);
    // The content spans 220..740 by 170..470 on the screen; the 40 x 40 button
    // hangs from (735, 465).
    tap(715, 445);
    EXPECT_EQ(box->getParent(), nullptr) << "closed at once";
    tap(30, 30);
    EXPECT_EQ(m_pBelow->m_nTouches, 1);
    box->release();
}

TEST_F(qorUiMessageBoxTest, FadeOutCloseRemovesTheBoxAfterItsScaleNotItsFade) {
    qorUiMessageBox* box = openBox();
    box->retain();
    seconds(0.5f);
    box->fadeOutClose();
    seconds(0.15f);
    EXPECT_EQ(box->getParent(), scene());
    EXPECT_GT(box->getOpacity(), 0);
    seconds(0.1f);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_GT(box->getOpacity(), 0) << "removed before the fade ended";
    box->release();
}

}  // namespace
