// The popups as drawn: frames, panels, titles, captions and close buttons
// where their pictures put them. WIDGET_PICTURE_DIR saves each frame as a PNG.
#include <gtest/gtest.h>

#include <string>

#include "WidgetPictureFixture.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiMessageBox.h"
#include "ui/base/xpDialogBox.h"
#include "ui/base/xpMarkNotifyJsonPool.h"
#include "ui/base/xpNotifyBox.h"
#include "ui/base/xpNotifyChongZhiBox.h"
#include "ui/base/xpNotifyDlgBox.h"
#include "ui/base/xpNotifyMarkBox.h"
#include "ui/base/xpUnopenedNode.h"

namespace {

class PopupPictureTest : public widgettest::WidgetPictureFixture {
  protected:
    // Pixels differing from the empty frame's inside a rectangle (scene points, y up).
    static int drawnIn(int x0, int y0, int w, int h) {
        // Anything other than opaque black counts as drawn, so black parts of a popup are counted
        // as empty. The thresholds in the tests are shares of the rectangle's area: 300 of a 20 x
        // 20 square's 400 pixels is three quarters.
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += pixel(x, y) != engine::Color4(0, 0, 0, 255) ? 1 : 0;
        return n;
    }
    // Half a second of frames runs before returning, so callers photograph the popup after that
    // time and not on its first frame.
    void show(engine::Node* popup) {
        scene()->addChild(popup);
        seconds(0.5f);
    }
};

TEST_F(PopupPictureTest, NotifyBoxAndRechargePrompt) {
    xpNotifyChongZhiBox* box = xpNotifyChongZhiBox::create(u8"钻石不足，是否前往充值？");
    box->setPosition(480, 320);
    show(box);
    snapshot("recharge_prompt");
    EXPECT_EQ(drawnIn(0, 0, 200, 150), 0) << "nothing outside the box";
    EXPECT_GT(drawnIn(700, 460, 20, 20), 300) << "the close button in the top-right corner";
}

TEST_F(PopupPictureTest, HelpBoxWithTheShippedParagraphs) {
    xpMarkNotifyJsonPool pool(xpMarkNotifyJsonPool::kFile);
    xpNotifyMarkBox* box = xpNotifyMarkBox::create(pool.getHelpString(u8"天赋"));
    box->setPosition(480, 320);
    show(box);
    snapshot("help_box");
    // The bound is low, 200 of 80 x 28 = 2240 pixels, because the strokes of a title fill only a
    // small part of its rectangle.
    EXPECT_GT(drawnIn(440, 432, 80, 28), 200) << "the title above the text panel";
}

TEST_F(PopupPictureTest, TwoButtonDialog) {
    // Both callbacks are null: the dialog is only drawn here and its buttons are not pressed.
    show(xpNotifyDlgBox::create(u8"<张三>申请加入公会", u8"确定", u8"取消", nullptr, nullptr));
    snapshot("two_button_dialog");
    EXPECT_GT(drawnIn(320, 190, 80, 40), 1000) << "the left button";
}

TEST_F(PopupPictureTest, FrameworkMessageBoxAndSharedDialogAndPlaceholder) {
    show(qorUiMessageBox::createMessageBox(engine::Sprite::create("ui/login/n_denglu06.png")));
    snapshot("framework_message_box");
    EXPECT_GT(drawnIn(700, 430, 30, 30), 300);
    // The scene is emptied so that the message box adds no pixels to the next count.
    scene()->removeAllChildren();

    xpDialogBox* dialog = xpDialogBox::sharDialogBox();
    dialog->initData(u8"精英副本尚未开启，通关普通副本后开放。", engine::Size(400, 150));
    scene()->addChild(dialog);
    seconds(0.7f);
    snapshot("shared_dialog");
    EXPECT_GT(drawnIn(300, 260, 20, 20), 300) << "the frame";
    // The shared dialog is taken off the scene before the placeholder is shown, or it would appear
    // in that picture too.
    dialog->removeFromParent();

    show(xpUnopenedNode::create("", u8"该功能尚未开放"));
    snapshot("placeholder_panel");
    // 1000 of 1600 pixels this close to the scene's lower-left corner means the panel reaches
    // nearly to the edge, unlike the recharge prompt, which leaves that corner empty.
    EXPECT_GT(drawnIn(20, 20, 40, 40), 1000);
}

}  // namespace
