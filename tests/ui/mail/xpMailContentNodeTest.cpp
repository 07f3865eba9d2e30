// The mail detail panel: the system tab's reading form from the loopback game
// server's details, the attachment icon from the loopback resource server,
// the requests of its buttons, and the writing form's parts on a panel of the
// test's own that draws them.
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "engine/base/Log.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/Input.h"
#include "ui/base/WuiTextFieldTTF.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/mail/xpMailSystemContentNode.h"

namespace {

using mailtest::MailFixture;

// A panel that draws the writing form in mode 1 and the short reading form in mode 0.
class FormPanel : public xpMailContentNode {
  public:
    static FormPanel* create() { return xpMailNewContentNode<FormPanel>(); }
    void updateMailDetail(const _xpMailDetailDesc& desc) override {
        // The old parts go before the base class takes the new mail, and the parts for the current
        // mode are built last. A second update on the same panel therefore replaces the form and
        // does not stack a new one on top of it.
        clearForm(true);
        xpMailContentNode::updateMailDetail(desc);
        if (m_nMode == kWriting) {
            initReceiverHeader();
            // The first button gets no caption and an empty callback, so only "发送" is built. The
            // writing form test relies on this when it expects a row of exactly one button.
            initButtons(nullptr, engine::ObjectCallback(), qorUtil::uta_rtBuf(u8"发送"),
                        engine::ObjectCallback(this, &xpMailContentNode::onClickDown_Send));
            initWritingBox();
        } else {
            initSenderHeader(desc);
            initShortReadingText(desc);
        }
    }
};

// A system panel that counts its icon callbacks and the panels alive.
class CountingPanel : public xpMailSystemContentNode {
  public:
    static CountingPanel* create() { return xpMailNewContentNode<CountingPanel>(); }
    // Constructor and destructor keep s_nAlive balanced, so a value of 0 after a removal proves
    // that nothing still holds the panel.
    CountingPanel() { ++s_nAlive; }
    ~CountingPanel() override { --s_nAlive; }
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData) override {
        // Counted before the base class handles the icon, so a call is recorded whatever the base
        // class then does with it. The call is still passed on, and the panel behaves like a plain
        // system panel.
        ++s_nCalls;
        xpMailSystemContentNode::downloadRes_itemIcon_CB(fullPath, path, userData);
    }
    // Static, because the test reads both counters after the panel they describe has been
    // destroyed.
    static int s_nAlive;
    static int s_nCalls;
};
int CountingPanel::s_nAlive = 0;
int CountingPanel::s_nCalls = 0;

class xpMailContentNodeTest : public MailFixture {
  protected:
    // A system panel of its own in the frame, as the tab places it.
    xpMailSystemContentNode* showPanel() {
        xpMailSystemContentNode* panel = xpMailSystemContentNode::create();
        m_pFrame->addChild(panel);
        return panel;
    }
    // With the default attachmentType of -1 the mail has no attachment; the tests that want one
    // pass 1 or 2. The mail goes through the server's message type and _xpMailDetailDesc::of, so
    // the conversion is exercised along with the panel.
    static _xpMailDetailDesc mail(int id, const std::string& content, int attachmentType = -1,
                                  int count = 1) {
        MAIL_SendMailDetail detail;
        mailtest::fillDetail(detail, id, content, attachmentType, 5, count);
        return _xpMailDetailDesc::of(detail);
    }
    // The row includes hidden buttons. On a system panel index 0 is the attachment button and
    // index 1 the delete button, with or without an attachment.
    static std::vector<engine::MenuItemSprite*> buttons(xpMailContentNode* panel) { return buttonsOf(panel); }
    // Looks only at direct children of the scroll and returns the first rich text, or null when
    // the form has none.
    static qorHyperTextLayer* text(xpMailContentNode* panel) {
        for (engine::Node* child : panel->getContentScroll()->getChildren()) {
            if (auto* rich = dynamic_cast<qorHyperTextLayer*>(child)) return rich;
        }
        return nullptr;
    }
    static engine::Sprite* icon(xpMailContentNode* panel) {
        for (engine::Node* child : panel->getIconFrame()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The icon frame also holds the attachment's name as a label. Labels are skipped so
            // that the name is not taken for the picture, which would end the wait for the
            // download too early.
            if (sprite != nullptr && dynamic_cast<engine::TtfLabel*>(child) == nullptr) return sprite;
        }
        return nullptr;
    }
};

TEST_F(xpMailContentNodeTest, TheReadingFormBreaksLinesAtBackslashNAndShowsNoAttachmentBlockWithoutOne) {
    xpMailSystemContentNode* panel = showPanel();
    // The doubled backslash puts two characters, a backslash and an n, into the mail, not a real
    // line break. The panel has to turn that pair into a new line itself.
    panel->updateMailDetail(mail(7, u8"第一行\\n第二行"));
    EXPECT_TRUE(shows(panel->getHeader(), u8"【发件人】"));
    EXPECT_TRUE(shows(panel->getHeader(), u8"系统管理员"));
    qorHyperTextLayer* rich = text(panel);
    ASSERT_NE(rich, nullptr);
    ASSERT_EQ(rich->getLabels()->count(), 2u);
    auto* first = static_cast<engine::TtfLabel*>(rich->getLabels()->objectAtIndex(0));
    auto* second = static_cast<engine::TtfLabel*>(rich->getLabels()->objectAtIndex(1));
    EXPECT_EQ(std::string(first->getString()), u8"第一行");
    EXPECT_EQ(std::string(second->getString()), u8"第二行");
    // The y axis points up, so the second line has the smaller y.
    EXPECT_LT(second->getPositionY(), first->getPositionY());
    EXPECT_EQ(rich->getPosition(), engine::Point(15, 357));
    EXPECT_TRUE(shows(panel->getContentScroll(), "2024-05-01 12:00"));
    // No separator, no icon frame, no "提取".
    EXPECT_EQ(panel->getIconFrame()->getParent(), nullptr);
    EXPECT_FALSE(shows(panel->getContentScroll(), u8"【附件】"));
    std::vector<engine::MenuItemSprite*> row = buttons(panel);
    ASSERT_EQ(row.size(), 2u);
    // The attachment button stays in the row, hidden and disabled, so the delete button keeps its
    // index.
    EXPECT_FALSE(row[0]->isVisible());
    EXPECT_FALSE(row[0]->isEnabled());
    EXPECT_TRUE(row[1]->isVisible());
    EXPECT_EQ(row[0]->getPosition(), engine::Point(30, 0));
    // The button's x plus its width comes to 508 whatever the caption's width: a button 120 wide
    // stands at x 388.
    EXPECT_EQ(row[1]->getPositionX(), 540 - 32 - row[1]->getContentSize().width);
}

// A mail's body is cut before layout with the long bounds of a scrolling room:
// a hostile body builds a bounded text, in both reading forms.
TEST_F(xpMailContentNodeTest, AHostileBodyIsCutBeforeLayoutInBothReadingForms) {
    xpMailSystemContentNode* full = showPanel();
    FormPanel* brief = FormPanel::create();
    m_pFrame->addChild(brief);
    // Set before the first update, because updateMailDetail chooses the parts to build from the
    // mode.
    brief->setMode(xpMailContentNode::kReading);
    for (xpMailContentNode* panel : {static_cast<xpMailContentNode*>(full), static_cast<xpMailContentNode*>(brief)}) {
        panel->updateMailDetail(mail(7, u8"<cFF0000>第一行</c>\n第二行"));
        // The baseline is taken from a harmless two-line mail on the same panel, since the two
        // forms hold different fixed parts. The limit below then applies only to what the hostile
        // text adds.
        const int usual = scenesupport::countNodes(panel->getContentScroll());
        for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
            SCOPED_TRACE(hostile.name);
            panel->updateMailDetail(mail(7, hostile.text));
            EXPECT_LT(scenesupport::countNodes(panel->getContentScroll()) - usual, 300);
            ASSERT_NE(text(panel), nullptr);
            bool marked = false;
            for (engine::Object* label : *text(panel)->getLabels()) {
                // The mark may sit in any of the labels, so the flag is kept once it has been set.
                marked = marked || std::string(static_cast<engine::TtfLabel*>(label)->getString()).find(u8"…") !=
                                       std::string::npos;
            }
            EXPECT_TRUE(marked) << "the cut is marked";
        }
    }
}

TEST_F(xpMailContentNodeTest, TheAttachmentIconArrivesWithItsCountFromTwoOn) {
    // The loopback resource server has to be up before a panel with an attachment asks for its
    // icon.
    startResources();
    const struct {
        int count;
        const char* number;  // null: no number
    } cases[] = {{1, nullptr}, {2, "2"}, {250, "250"}};
    for (const auto& c : cases) {
        xpMailSystemContentNode* panel = showPanel();
        panel->updateMailDetail(mail(8, u8"附件在此", 1, c.count));
        EXPECT_TRUE(shows(panel->getContentScroll(), u8"【附件】"));
        EXPECT_TRUE(shows(panel->getIconFrame(), u8"金币袋"));
        ASSERT_EQ(panel->getIconFrame()->getParent(), panel->getContentScroll());
        EXPECT_TRUE(buttons(panel)[0]->isVisible());
        // The name and the block are there at once, but the picture comes with a later frame, so
        // the test runs frames until it appears.
        ASSERT_TRUE(framesUntil([&] { return icon(panel) != nullptr; })) << c.count;
        engine::Sprite* picture = icon(panel);
        // The picture is placed 4 in from the left and 4 down from the top of its frame: in a
        // frame 80 high that is (4, 76).
        EXPECT_EQ(picture->getPosition(),
                  engine::Point(4, panel->getIconFrame()->getContentSize().height - 4));
        engine::BitmapFontLabel* number = nullptr;
        for (engine::Node* child : picture->getChildren()) {
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) number = label;
        }
        if (c.number == nullptr) {
            EXPECT_EQ(number, nullptr) << c.count;
        } else {
            ASSERT_NE(number, nullptr) << c.count;
            EXPECT_EQ(std::string(number->getString()), c.number);
        }
        panel->removeFromParent();
    }
}

TEST_F(xpMailContentNodeTest, APanelGoneBeforeItsIconArrivedIsNotCalledAndANewMailDropsTheOldIcon) {
    startResources();
    CountingPanel::s_nAlive = 0;
    CountingPanel::s_nCalls = 0;
    {
        // The scope closes before s_nAlive is read, so a reference that create() left in the pool
        // cannot keep the panel alive and spoil the count.
        engine::PoolScope pool;
        CountingPanel* panel = CountingPanel::create();
        m_pFrame->addChild(panel);
        panel->updateMailDetail(mail(8, u8"附件在此", 1, 3));
        panel->removeFromParent();
    }
    // The pending download does not keep the panel, and nobody is called with the icon.
    EXPECT_EQ(CountingPanel::s_nAlive, 0);
    // Waits until nothing is queued or running. Without this, zero calls could simply mean that
    // the download had not finished yet.
    ASSERT_TRUE(framesUntil([&] {
        return qorNetResMgr::sharedResMgr()->getPendingCount() == 0 &&
               qorNetResMgr::sharedResMgr()->getActiveCount() == 0;
    }));
    frames(3);
    EXPECT_EQ(CountingPanel::s_nCalls, 0);

    // A panel redrawn before the icon arrived gets no call for the mail it no longer shows.
    CountingPanel* panel = CountingPanel::create();
    m_pFrame->addChild(panel);
    panel->updateMailDetail(mail(8, u8"附件在此", 1, 3));
    panel->updateMailDetail(mail(9, u8"无附件"));
    frames(10);
    // The counter was not reset after the first half, so this covers both panels.
    EXPECT_EQ(CountingPanel::s_nCalls, 0);
    EXPECT_EQ(icon(panel), nullptr);
}

TEST_F(xpMailContentNodeTest, TheButtonsAskAboutTheShownMailAndNothingForTheEmptyPanel) {
    xpMailSystemContentNode* panel = showPanel();
    panel->updateMailDetail(mail(31, u8"有附件", 2));
    tap(buttons(panel)[0]);
    std::optional<peer::GameTestMessage> pick = received(38, 9);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->as<MAIL_GetMailAttachment>()->getMailId(), 31);
    // Taking an attachment leaves nothing waiting for a reply, while the deletion below raises the
    // count to 1.
    EXPECT_EQ(waiting(), 0u);
    tap(buttons(panel)[1]);
    std::optional<peer::GameTestMessage> removal = received(38, 11);
    ASSERT_TRUE(removal.has_value());
    EXPECT_EQ(removal->as<MAIL_DeleteMail>()->getMailId(), 31);
    EXPECT_EQ(waiting(), 1u);
    // The id is handed out once: the first call returns 31 and clears it, the second returns -1.
    EXPECT_EQ(panel->takeDeletingMailId(), 31);
    EXPECT_EQ(panel->takeDeletingMailId(), -1);

    panel->setContentToNull(0);
    EXPECT_TRUE(panel->isEmpty());
    EXPECT_EQ(panel->getDetail().id, -1);
    tap(buttons(panel)[1]);
    // Called directly, not through a tap, so the handler itself must refuse when no mail is shown,
    // whatever state its button is in.
    panel->onClickDown_PickUp(nullptr);
    EXPECT_TRUE(nothingSent(38, 11));
    EXPECT_TRUE(nothingSent(38, 9));
    EXPECT_EQ(panel->takeDeletingMailId(), -1);
}

TEST_F(xpMailContentNodeTest, TheWritingFormsBoxesAndTheShortReadingForm) {
    engine::JavaShell::getInstance().install();
    for (float scale : {1.0f, 2.0f}) {
        // Set before the panel is created, so that the form is built at this scale.
        director()->setContentScaleFactor(scale);
        FormPanel* panel = FormPanel::create();
        m_pFrame->addChild(panel);
        panel->setContentToNull(xpMailContentNode::kWriting);
        EXPECT_EQ(panel->getMode(), xpMailContentNode::kWriting);
        EXPECT_TRUE(shows(panel->getHeader(), u8"【收件人】"));
        engine::EditBox* box = panel->getReceiverBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMaxLength(), 12);
        EXPECT_EQ(box->getDelegate(), panel);
        Input* input = panel->getInput();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->getParent(), panel->getContentArea());
        // The font size times the scale stays at 32: 32 at scale 1 and 16 at scale 2.
        EXPECT_EQ(input->getFontSize(), scale == 2.0f ? 16 : 32);
        EXPECT_EQ(input->getPlaceHolder(), u8"输入邮件内容");
        // The hint and the typed text keep the reading text's margin of 15 inside the area,
        // clear of its frame.
        WuiTextFieldTTF* field = input->getTextField();
        ASSERT_NE(field, nullptr);
        engine::NineSliceSprite* area = panel->getContentArea();
        // Both corners go through world space into the area's space, so nodes between the field
        // and the area do not affect the result. For an area of 500 by 300 the corners would be
        // (15, 15) and (485, 285).
        const engine::Point low = area->convertToNodeSpace(field->convertToWorldSpace(engine::Point(0, 0)));
        const engine::Size fieldSize = field->getContentSize();
        const engine::Point high = area->convertToNodeSpace(
            field->convertToWorldSpace(engine::Point(fieldSize.width, fieldSize.height)));
        const engine::Size areaSize = area->getContentSize();
        EXPECT_FLOAT_EQ(low.x, 15);
        EXPECT_FLOAT_EQ(low.y, 15);
        EXPECT_FLOAT_EQ(high.x, areaSize.width - 15);
        EXPECT_FLOAT_EQ(high.y, areaSize.height - 15);
        // The frame the panel stands in is what rises above the keyboard.
        EXPECT_EQ(input->getMoveNode(), root());
        ASSERT_EQ(buttons(panel).size(), 1u);

        // The edit box's events are logged without what was typed.
        engine::LogCapture log;
        // Fourteen characters are typed and the limit of 12 drops the last two. The limit counts
        // characters, not UTF-8 bytes.
        box->typeText(u8"收信人名字特别长的一个玩家名");
        EXPECT_EQ(std::string(box->getText()), u8"收信人名字特别长的一个玩");
        EXPECT_TRUE(log.contains("TextChanged"));
        EXPECT_TRUE(log.contains("was returned"));
        EXPECT_FALSE(log.contains(u8"收信人"));

        // The reading form takes the boxes down.
        panel->setMode(xpMailContentNode::kReading);
        panel->updateMailDetail(mail(3, u8"原样\\n显示"));
        EXPECT_EQ(panel->getReceiverBox(), nullptr);
        EXPECT_EQ(panel->getInput(), nullptr);
        ASSERT_NE(text(panel), nullptr);
        // One label: unlike the system panel's form, the short form leaves the backslash and n as
        // they are and does not break the line.
        EXPECT_EQ(text(panel)->getLabels()->count(), 1u);
        panel->removeFromParent();
    }
    // The director is shared, so the scale goes back to 1 for the tests that follow.
    director()->setContentScaleFactor(1);
    engine::JavaShell::getInstance().uninstall();
}

}  // namespace
