// The chat input bar: what its send button sends on each page, its empty and
// friendless refusals, the input made afresh on every entry, and the
// expression picker's cells and picks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/ui/EditBox.h"
#include "ui/chat/CQChatSend.h"
#include "ui/chat/ChatFixture.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KListPopMenu.h"

namespace chattest {
namespace {

// Puts one input bar on the fixture's stage, drives it by taps or by calling its callbacks, and
// reads the outcome from the loopback server's (22, 1) requests, the box's text and the queued
// notices. The edit box exists only while the bar is on the stage, so openBar sets the page flag,
// adds the bar and runs a frame before a test touches the box. The picker tests build on the same
// helpers with the longer expression list.
class CQChatSendTest : public ChatFixture {
  protected:
    // The flag has to come in through the constructor because ChatFixture::SetUp reads it when it
    // picks the expression list.
    explicit CQChatSendTest(bool twelveCodes = false) : ChatFixture(twelveCodes) {}
    // A bar on the stage, its lower-left corner at (200, 100).
    CQChatSend* openBar(int channelFlag) {
        CQChatSend* bar = CQChatSend::create();
        bar->setChannelFlag(channelFlag);
        bar->setPosition(200, 100);
        root()->addChild(bar, 5);
        frames(1);
        return bar;
    }
    // Taps the button's middle in world coordinates, so the press follows the bar's offset of
    // (200, 100) and goes through touch handling, not straight to the callback.
    void pressSend(CQChatSend* bar) {
        const engine::Point at = bar->getSendButton()->convertToWorldSpace(engine::Point(
            bar->getSendButton()->getContentSize().width / 2, bar->getSendButton()->getContentSize().height / 2));
        tap(at.x, at.y);
    }
};

TEST_F(CQChatSendTest, TheWorldPageSendsTheTextAndClearsTheBox) {
    CQChatSend* bar = openBar(-1);
    ASSERT_NE(nullptr, bar->getEditBox());
    EXPECT_EQ(CQChatSend::kMaxLength, bar->getEditBox()->getMaxLength());
    EXPECT_EQ(std::string(u8"点击输入，最多80个字"), bar->getEditBox()->getPlaceHolder());
    bar->getEditBox()->typeText("hi");
    EXPECT_TRUE(nothingSent(22, 1)) << "the return key sends nothing";
    snapshot("chat_input_bar");
    pressSend(bar);
    auto request = sent(22, 1);
    ASSERT_TRUE(request.has_value());
    auto* chat = request->as<CHANNEL_Chat>();
    ASSERT_NE(nullptr, chat) << request->decodeProblem;
    EXPECT_EQ(kOwnId, chat->getSrc());
    EXPECT_EQ("Me", chat->getSrcName());
    EXPECT_EQ(-1, chat->getDest());
    EXPECT_EQ("", chat->getDestName());
    EXPECT_EQ("hi", chat->getMsg());
    EXPECT_EQ(-1, chat->getGameitemId());
    EXPECT_EQ(0, chat->getGameitemType());
    // The task id carries the sender's VIP level, 3 from the fixture; with the VIP hidden, as in
    // the friend test, it is -1.
    EXPECT_EQ(3, chat->getTaskId());
    EXPECT_EQ(0, chat->getSpeedType());
    EXPECT_STREQ("", bar->getEditBox()->getText());
}

TEST_F(CQChatSendTest, TheFriendPageSendsToTheSelectedFriendOnly) {
    hideOwnVip(true);
    CQChatSend* bar = openBar(-8);
    bar->getEditBox()->typeText("psst");
    CQChatSend::_SendMessageCB(bar);
    EXPECT_TRUE(nothingSent(22, 1));
    EXPECT_STREQ("psst", bar->getEditBox()->getText()) << "kept for when a friend is chosen";
    EXPECT_TRUE(notices().empty());

    // The kept text goes out from the same bar, so the friend is read from the shared data at send
    // time; the destination is the friend's id 77, not the page's -8.
    data()->getCurFriendInfo().id = 77;
    data()->getCurFriendInfo().name = "Kit";
    CQChatSend::_SendMessageCB(bar);
    auto request = sent(22, 1);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(77, request->as<CHANNEL_Chat>()->getDest());
    EXPECT_EQ("Kit", request->as<CHANNEL_Chat>()->getDestName());
    EXPECT_EQ(-1, request->as<CHANNEL_Chat>()->getTaskId());
}

TEST_F(CQChatSendTest, AnEmptyTextAsksForOneAndTheInputIsNewOnEveryEntry) {
    CQChatSend* bar = openBar(-2);
    // Leaving the parent drops its reference, so without this one the bar could be gone before its
    // box is read below.
    bar->retain();
    pressSend(bar);
    EXPECT_EQ(std::vector<std::string>{std::string(u8"请输入聊天内容")}, notices());
    EXPECT_TRUE(nothingSent(22, 1));

    bar->getEditBox()->typeText("unsent");
    const size_t children = bar->getChildrenCount();
    bar->removeFromParent();
    EXPECT_EQ(nullptr, bar->getEditBox());
    root()->addChild(bar);
    ASSERT_NE(nullptr, bar->getEditBox());
    EXPECT_STREQ("", bar->getEditBox()->getText());
    EXPECT_EQ(children, bar->getChildrenCount()) << "one background under one box";
    bar->release();
}

class CQChatSendPickerTest : public CQChatSendTest {
  protected:
    CQChatSendPickerTest() : CQChatSendTest(true) {}
    // The picker hangs under the expression button by tag; null means none is open, which the
    // failure test relies on.
    KListPopMenu* picker(CQChatSend* bar) {
        return dynamic_cast<KListPopMenu*>(bar->getExpressionButton()->getChildByTag(CQChatSend::kPickerTag));
    }
};

TEST_F(CQChatSendPickerTest, TwelveExpressionsLieInRowsOfFiveFiveAndTwo) {
    ASSERT_EQ(12, KChatExpression::getExpressionCount());
    CQChatSend* bar = openBar(-1);
    bar->onClickAddExpressionButton(bar->getExpressionButton());
    KListPopMenu* menu = picker(bar);
    ASSERT_NE(nullptr, menu);
    EXPECT_FALSE(menu->getIsExitOnClickItem());
    const engine::Size size = menu->getContentSize();
    EXPECT_EQ(engine::Point(-size.width / 2 - 30, bar->getExpressionButton()->getContentSize().height),
              menu->getPosition());
    // Two steps of 62 left of the middle and one above it centre five columns and three rows. Cell
    // 7 is column 2, row 1: x is firstX + 124 and y is firstY - 62, the middle but for the cut to
    // whole numbers.
    const int firstX = int(size.width / 2 - 124);
    const int firstY = int(size.height / 2 + 62);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(i));
        ASSERT_NE(nullptr, cell);
        EXPECT_EQ(engine::Point(float(firstX + 62 * (i % 5)), float(firstY - 62 * (i / 5))), cell->getPosition());
        EXPECT_EQ(engine::Size(60, 60), cell->getContentSize());
        ASSERT_EQ(1u, cell->getSelectedImage()->getChildrenCount());
        EXPECT_FLOAT_EQ(1.5f, cell->getSelectedImage()->getChildren()[0]->getScale());
    }
    EXPECT_EQ(nullptr, menu->getChildByTag(12));
    snapshot("chat_expression_picker");

    // Picking the third twice appends its code twice; the picker stays.
    bar->getEditBox()->typeText("ok");
    engine::Node* third = menu->getChildByTag(2);
    bar->onClickExpressionButton(third);
    bar->onClickExpressionButton(third);
    EXPECT_STREQ("ok#3#3", bar->getEditBox()->getText());
    // (30, 30) is the middle of a 60 by 60 cell; this pick comes through the menu itself, which
    // must stay open after it.
    const engine::Point at = third->convertToWorldSpace(engine::Point(30, 30));
    tap(at.x, at.y);
    frames(12);
    EXPECT_STREQ("ok#3#3#3", bar->getEditBox()->getText());
    EXPECT_EQ(menu, picker(bar));
}

TEST_F(CQChatSendPickerTest, OneCellThatCannotBeMadeDropsThePicker) {
    // One bad entry after twelve good ones: the picker is dropped whole, not shown with a gap.
    KChatExpression::mExpressionInfos.emplace_back("nostrip");
    CQChatSend* bar = openBar(-1);
    bar->onClickAddExpressionButton(bar->getExpressionButton());
    EXPECT_EQ(nullptr, picker(bar));
    // No expectation follows; the check is that the call returns when given a null button.
    bar->popupExpressionInputMenu(nullptr);
}

}  // namespace
}  // namespace chattest
