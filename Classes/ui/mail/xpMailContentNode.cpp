/*
 * Draws the right-hand panel of a mail tab and sends its pick-up and delete requests.
 * createContentUI builds the lasting frame once; each form is then put into its text area, header
 * and button row, and clearForm empties them before the next one. drawForm runs that cycle for a
 * record, choosing by m_nMode between reading text and a writing box. The kept record m_detail
 * feeds the button handlers and the icon callback, so it must be set before either can run. The
 * icon arrives through a download callback, which is cancelled whenever the form, the scene or the
 * node goes away.
 */
#include "ui/mail/xpMailContentNode.h"

#include <cmath>
#include <cstdio>

#include "MAIL.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/Input.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/mail/xpMailRequest.h"
#include "ui/mail/xpMailSprites.h"

namespace {

const engine::Color3 kHeaderColour(255, 153, 0);
const engine::Color3 kTextColour(212, 213, 216);
// The attachment's caption and name stand on the dark text area, so they take
// its text colour rather than black.
const engine::Color3 kAttachmentColour = kTextColour;
const char* const kSeparatorImage = "ui/mall/ui_yxiong01.png";
// How far a mail's text stands in from the text area's edges.
constexpr float kTextMargin = 15;

// Makes a label and adds it to parent, which must not be null. Most callers drop the result; the
// attachment caption keeps it to measure its height.
engine::TtfLabel* label(const char* text, float size, const engine::Color3& colour,
                        const engine::Point& anchor, const engine::Point& position, engine::Node* parent) {
    engine::TtfLabel* made = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), size);
    if (made == nullptr) return nullptr;
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(position);
    parent->addChild(made);
    return made;
}

// True for a scale factor of exactly 2; with 1 or 3, for example, the writing box takes the larger
// of its two font sizes.
bool sharpScreen() {
    return engine::Director::getInstance()->getContentScaleFactor() == 2.0f;
}

}  // namespace

xpMailContentNode* xpMailContentNode::create() {
    return xpMailNewContentNode<xpMailContentNode>();
}

xpMailContentNode::xpMailContentNode() {
    m_pIconFrame = engine::Sprite::create("ui/beibao/n_beibao02.png");
    // The frame moves in and out of the scroll area from mail to mail, so this reference keeps it
    // alive while it has no parent. The destructor gives it back.
    if (m_pIconFrame != nullptr) m_pIconFrame->retain();
}

xpMailContentNode::~xpMailContentNode() {
    // The download manager holds this node as a callback target, so it must forget the node before
    // the memory goes.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pIconFrame != nullptr) m_pIconFrame->release();
}

void xpMailContentNode::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, false);
}

void xpMailContentNode::onExit() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorUiTouchLayer::onExit();
}

bool xpMailContentNode::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}

// Called once by xpMailNewContentNode after init. The form methods test the members set here for
// null, so a picture that fails to load leaves its part of the panel empty.
void xpMailContentNode::createContentUI() {
    engine::Sprite* panel = engine::Sprite::create("ui/renwushuxing/n_tianfu6.png");
    if (panel != nullptr) {
        panel->setAnchorPoint(engine::Point(0, 0));
        panel->setPosition(engine::Point(10, 82));
        addChild(panel);
        m_pContentArea = engine::NineSliceSprite::create("ui/n_gongyong/n_jiemian25.png");
        if (m_pContentArea != nullptr) {
            m_pContentArea->setContentSize(engine::Size(520, 372));
            m_pContentArea->setAnchorPoint(engine::Point(0, 0));
            m_pContentArea->setPosition(engine::Point(0, 0));
            panel->addChild(m_pContentArea);
            const engine::Size area = m_pContentArea->getContentSize();
            m_pContentScroll = qorUiScrollLayer::create();
            m_pContentScroll->setAnchorPoint(engine::Point(0, 0));
            m_pContentScroll->setPosition(engine::Point(0, 0));
            m_pContentScroll->setContentSize(area);
            m_pContentScroll->setClipPosition(engine::Point(0, 0));
            m_pContentScroll->setClipContentSize(area);
            m_pContentScroll->setTouchEnabled(true, false);
            m_pContentScroll->setScrollType(0);
            // With this node as delegate, the scroll layer can ask getNodeBoundBox for the box of
            // a child.
            m_pContentScroll->setScrollLayerDelegate(this);
            m_pContentScroll->autoCalContentSize();
            m_pContentArea->addChild(m_pContentScroll);
        }
    }
    m_pContentBg =
        xpMailPlaceSprite(this, "ui/xingyu/n_xingyu13.png", engine::Point(0, 0), engine::Point(0, 0));
    if (m_pContentBg != nullptr) {
        const engine::Size bg = m_pContentBg->getContentSize();
        m_pHeader = engine::Node::create();
        m_pHeader->setAnchorPoint(engine::Point(0, 0));
        m_pHeader->setPosition(engine::Point(0, bg.height - 66));
        m_pContentBg->addChild(m_pHeader);
        m_pButtonNode = engine::Node::create();
        m_pButtonNode->setAnchorPoint(engine::Point(0, 0));
        m_pButtonNode->setPosition(engine::Point(0, 0));
        // The row takes the background's size because initButtons measures the right button's
        // place from this width.
        m_pButtonNode->setContentSize(bg);
        m_pContentBg->addChild(m_pButtonNode);
    }
    setPosition(engine::Point(369, 15));
}

engine::Rect xpMailContentNode::getNodeBoundBox(engine::Node* child) {
    engine::Rect box = child->boundingBox();
    // A rich text draws downward from its position, while boundingBox reaches upward from it. For
    // a text at y 357 and 100 high the box is moved from 357–457 to 257–357, where the lines
    // really are.
    if (dynamic_cast<qorHyperTextLayer*>(child) != nullptr) box.origin.y -= box.size.height;
    return box;
}

void xpMailContentNode::updateMailDetail(const _xpMailDetailDesc& desc) {
    // A derived override that draws must still get the record stored here, as the buttons and the
    // icon callback read m_detail and not the argument.
    m_detail = desc;
    m_bEmpty = false;
}

void xpMailContentNode::setContentToNull(int mode) {
    // The mode goes first, because updateMailDetail is virtual and a derived panel picks its form
    // by m_nMode while drawing.
    m_nMode = mode;
    _xpMailDetailDesc empty;
    // An attachment type of -1 means no attachment: it hides the pick-up button and ends the full
    // text after the post time.
    empty.attachmentType = -1;
    updateMailDetail(empty);
    // Set last, since updateMailDetail has just cleared the flag.
    m_bEmpty = true;
}

int xpMailContentNode::takeDeletingMailId() {
    const int id = m_nDeletingMailId;
    m_nDeletingMailId = -1;
    return id;
}

void xpMailContentNode::onClickDown_PickUp(engine::Object* sender) {
    (void)sender;
    if (m_detail.id < 0) return;
    MAIL_GetMailAttachment* request = xpMailNewRequest<MAIL_GetMailAttachment>(9);
    if (request == nullptr) return;
    request->setMailId(m_detail.id);
    xpMailSendRequest(request, false);
}

void xpMailContentNode::onClickDown_Delete(engine::Object* sender) {
    (void)sender;
    if (m_detail.id < 0) return;
    MAIL_DeleteMail* request = xpMailNewRequest<MAIL_DeleteMail>(11);
    if (request == nullptr) return;
    request->setMailId(m_detail.id);
    // Remembered apart from m_detail, which may hold another mail by the time takeDeletingMailId
    // is called. Only one id is kept, so a further delete replaces one not yet taken.
    m_nDeletingMailId = m_detail.id;
    xpMailSendRequest(request, true);
}

void xpMailContentNode::editBoxEditingDidBegin(engine::EditBox* box) {
    engine::log("editBox %p DidBegin !", static_cast<void*>(box));
}

void xpMailContentNode::editBoxEditingDidEnd(engine::EditBox* box) {
    engine::log("editBox %p DidEnd !", static_cast<void*>(box));
}

void xpMailContentNode::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    (void)text;
    engine::log("editBox %p TextChanged", static_cast<void*>(box));
}

void xpMailContentNode::editBoxReturn(engine::EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<void*>(box));
}

// ---- forms ----

void xpMailContentNode::clearHeader() {
    if (m_pHeader != nullptr) m_pHeader->removeAllChildrenWithCleanup(true);
    // The receiver box was a child of the header and went with it, so the pointer must not outlive
    // this call.
    m_pReceiverBox = nullptr;
}

void xpMailContentNode::clearForm(bool header) {
    // The writing box hangs on the text area itself and not on the scroll layer, so clearing the
    // scroll layer below would leave it standing.
    if (m_pInput != nullptr) {
        m_pInput->removeFromParentAndCleanup(true);
        m_pInput = nullptr;
    }
    // A late icon of the previous mail would otherwise land in the frame of the next one.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pContentScroll != nullptr) m_pContentScroll->removeAllChildrenWithCleanup(true);
    if (m_pButtonNode != nullptr) m_pButtonNode->removeAllChildrenWithCleanup(true);
    // Taking the frame out of the scroll layer leaves the frame's own children in place. The old
    // icon and name are removed here, or they would show under those of the next mail.
    if (m_pIconFrame != nullptr) m_pIconFrame->removeAllChildrenWithCleanup(true);
    if (header) clearHeader();
}

void xpMailContentNode::initSenderHeader(const _xpMailDetailDesc& desc) {
    if (m_pHeader == nullptr) return;
    engine::Sprite* plate =
        xpMailPlaceSprite(m_pHeader, "ui/mail/n_youxiang4.png", engine::Point(0, 0), engine::Point(125, -5));
    if (plate == nullptr) return;
    const engine::Size size = plate->getContentSize();
    // Anchored at its right edge and placed at -3, the caption stands just left of the plate, and
    // the name is centred on it.
    label(qorUtil::atu_rtBuf("【发件人】"), 20, kHeaderColour, engine::Point(1, 0.5f),
          engine::Point(-3, size.height / 2), plate);
    label(qorServerText::cutName(desc.sourceName).c_str(), 20, kHeaderColour, engine::Point(0.5f, 0.5f),
          engine::Point(size.width / 2, size.height / 2), plate);
}

void xpMailContentNode::initReceiverHeader() {
    if (m_pHeader == nullptr) return;
    engine::Sprite* plate =
        xpMailPlaceSprite(m_pHeader, "ui/mail/n_youxiang4.png", engine::Point(0, 0), engine::Point(125, -5));
    if (plate == nullptr) return;
    const engine::Size size = plate->getContentSize();
    label(qorUtil::atu_rtBuf("【收件人】"), 20, kHeaderColour, engine::Point(1, 0.5f),
          engine::Point(-3, size.height / 2), plate);
    engine::EditBox* box =
        engine::EditBox::create(size, engine::NineSliceSprite::create("ui/common/qorblank.png"));
    if (box == nullptr) return;
    box->setAnchorPoint(engine::Point(0, 0));
    box->setPosition(engine::Point(5, 2));
    box->setInputMode(engine::EditBox::kInputModeAny);
    box->setFont(qorUtil::getFontNameChinese(), 20);
    box->setFontColor(kHeaderColour);
    box->setPlaceHolder("");
    box->setPlaceholderFontColor(kHeaderColour);
    box->setMaxLength(12);
    box->setReturnType(engine::EditBox::kReturnTypeDone);
    box->setDelegate(this);
    box->setTouchPriority(kTouchPriority);
    plate->addChild(box);
    m_pReceiverBox = box;
}

void xpMailContentNode::initFullReadingText(const _xpMailDetailDesc& desc) {
    if (m_pContentScroll == nullptr || m_pContentArea == nullptr) return;
    const engine::Size area = m_pContentArea->getContentSize();
    // y runs down the area as a cursor. With an area 372 high and a text 100 high it starts at
    // 357, and the post time and the separator stand at 357 - 100 - 50 = 207.
    float y = std::trunc(area.height - kTextMargin);
    std::string content = desc.content;
    // The text may carry a line break as two characters, a backslash and an n; each pair becomes
    // one real newline before the text is laid out.
    qorUtil::replace_all(content, "\\n", "\n");
    // A mail's body scrolls: it has the long bounds.
    content = qorServerText::cutLong(content);
    qorHyperTextLayer* text = qorHyperTextLayer::create(content.c_str(), static_cast<int>(area.width - 30),
                                                        qorUtil::getFontNameChinese(), 20, false);
    text->setTextColor(kTextColour);
    text->setAnchorPoint(engine::Point(0, 0));
    text->setPosition(engine::Point(kTextMargin, y));
    m_pContentScroll->addChild(text);
    y = std::trunc(y - text->getContentSize().height - 50);
    // Anchored at its bottom edge, the time rises from y into the 50 points left free under the
    // text.
    label(qorServerText::cutName(desc.postTime).c_str(), 18, kTextColour, engine::Point(1, 0), engine::Point(area.width - 30, y),
          m_pContentScroll);
    if (desc.attachmentType == -1) return;

    if (engine::Sprite* separator = engine::Sprite::create(kSeparatorImage)) {
        engine::TtfLabel* caption = label(qorUtil::atu_rtBuf("【附件】"), 18, kAttachmentColour,
                                          engine::Point(0, 1), engine::Point(-5, -8), separator);
        separator->setAnchorPoint(engine::Point(0.5f, 1));
        separator->setPosition(engine::Point(area.width / 2, y));
        m_pContentScroll->addChild(separator);
        const float captionHeight = caption != nullptr ? caption->getContentSize().height : 0;
        // The caption hangs 8 below the separator, so both heights and two gaps of 8 come off.
        // With a separator 4 high and a caption 20 high, 207 becomes 167, the top of the icon
        // frame.
        y = std::trunc(y - separator->getContentSize().height - 8 - captionHeight - 8);
    }
    const char* icon = qorNetResMgr::getIconPathById(desc.attachIconId);
    // The callback fills m_pIconFrame, which exists since the constructor, so the icon has a place
    // to go even if it comes before the frame is added below.
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        icon, this, rescallfunc_selector(&xpMailContentNode::downloadRes_itemIcon_CB), desc.attachIconId, 0);
    if (m_pIconFrame != nullptr) {
        m_pIconFrame->setAnchorPoint(engine::Point(0, 1));
        m_pIconFrame->setPosition(engine::Point(20, y));
        m_pContentScroll->addChild(m_pIconFrame);
        const engine::Size frame = m_pIconFrame->getContentSize();
        label(qorServerText::cutName(desc.attachmentName).c_str(), 18, kAttachmentColour, engine::Point(0, 0),
              engine::Point(frame.width + 8, 0), m_pIconFrame);
        y = std::trunc(y - frame.height - 8);
    }
    xpMailPlaceSprite(m_pContentScroll, kSeparatorImage, engine::Point(0.5f, 1),
                      engine::Point(area.width / 2, y));
}

// Draws neither post time nor attachment, and a backslash followed by n stays as it is. The length
// bound of cutLong still applies.
void xpMailContentNode::initShortReadingText(const _xpMailDetailDesc& desc) {
    if (m_pContentScroll == nullptr || m_pContentArea == nullptr) return;
    const engine::Size area = m_pContentArea->getContentSize();
    qorHyperTextLayer* text =
        qorHyperTextLayer::create(qorServerText::cutLong(desc.content).c_str(), static_cast<int>(area.width - 30),
                                  qorUtil::getFontNameChinese(), 20, false);
    text->setTextColor(kTextColour);
    text->setAnchorPoint(engine::Point(0, 0));
    text->setPosition(engine::Point(kTextMargin, area.height - kTextMargin));
    m_pContentScroll->addChild(text);
}

// Expects clearForm to have run: m_pInput is simply overwritten, and an earlier box would stay in
// the text area. The area owns the box once it is added; m_pInput is a plain pointer that
// clearForm resets.
void xpMailContentNode::initWritingBox() {
    if (m_pContentArea == nullptr) return;
    const bool sharp = sharpScreen();
    m_pInput = new Input(sharp ? 18 : 36);
    m_pInput->autorelease();
    // The box keeps the reading text's margin inside the area's frame: its hint and what is
    // typed start where a mail's text starts, not on the frame's border.
    const engine::Size area = m_pContentArea->getContentSize();
    engine::NineSliceSprite* background = engine::NineSliceSprite::create("ui/common/qorblank.png");
    if (background != nullptr) {
        // The margin comes off on both sides: an area of 520 by 372 gives a box of 490 by 342.
        background->setContentSize(
            engine::Size(area.width - 2 * kTextMargin, area.height - 2 * kTextMargin));
    }
    m_pInput->setBackGround(background, engine::TextAlignment::Left, sharp ? 16 : 32, true);
    m_pInput->setReturnType(9);
    m_pInput->setTextColor(kTextColour);
    m_pInput->setPlaceholder(qorUtil::atu_rtBuf("输入邮件内容"));
    m_pInput->setPosition(engine::Point(kTextMargin, kTextMargin));
    // The mail box frame is what rises above the soft keyboard.
    if (getParent() != nullptr && getParent()->getParent() != nullptr)
        m_pInput->setMoveNode(getParent()->getParent());
    m_pInput->setMultLine(true);
    m_pContentArea->addChild(m_pInput);
}

void xpMailContentNode::initButtons(const char* leftCaption, const engine::ObjectCallback& leftCallback,
                                    const char* rightCaption, const engine::ObjectCallback& rightCallback,
                                    engine::MenuItemSprite** left, engine::MenuItemSprite** right) {
    // Cleared before any early return, so a caller can test its pointer even when no button was
    // made.
    if (left != nullptr) *left = nullptr;
    if (right != nullptr) *right = nullptr;
    if (m_pButtonNode == nullptr) return;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 20));
    m_pButtonNode->addChild(menu);
    auto make = [](const char* caption, const engine::ObjectCallback& callback) {
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(caption), kButtonFont, callback,
            true, 0, 1);
        if (button != nullptr) button->setAnchorPoint(engine::Point(0, 0));
        return button;
    };
    if (leftCaption != nullptr) {
        if (engine::MenuItemSprite* button = make(leftCaption, leftCallback)) {
            button->setPosition(engine::Point(30, 0));
            menu->addChild(button);
            if (left != nullptr) *left = button;
        }
    }
    if (rightCaption != nullptr) {
        if (engine::MenuItemSprite* button = make(rightCaption, rightCallback)) {
            const float width = m_pButtonNode->getContentSize().width;
            // Places the right button by its left edge, 32 short of the row's end: a row 540 wide
            // and a button 130 wide give x 378.
            button->setPosition(engine::Point(width - 32 - button->getContentSize().width, 0));
            menu->addChild(button);
            if (right != nullptr) *right = button;
        }
    }
}

void xpMailContentNode::initPickUpAndDeleteButtons(const _xpMailDetailDesc& desc) {
    engine::MenuItemSprite* pickUp = nullptr;
    initButtons("提取", engine::ObjectCallback(this, &xpMailContentNode::onClickDown_PickUp), "删除",
                engine::ObjectCallback(this, &xpMailContentNode::onClickDown_Delete), &pickUp);
    // pickUp is null when the button could not be made. Delete stays usable with or without an
    // attachment.
    if (pickUp != nullptr && desc.attachmentType == -1) {
        pickUp->setVisible(false);
        pickUp->setEnabled(false);
    }
}

void xpMailContentNode::initSendButton() {
    // The handler is virtual, so the press reaches the derived panel's onClickDown_Send; the one
    // in this class does nothing.
    initButtons(nullptr, engine::ObjectCallback(), "发送",
                engine::ObjectCallback(this, &xpMailContentNode::onClickDown_Send));
}

void xpMailContentNode::drawForm(const _xpMailDetailDesc& desc, bool fullReadingText) {
    clearForm(true);
    // Called with the class name on purpose: a derived updateMailDetail draws through drawForm,
    // and a virtual call here would come back to it without end. It also has to precede the
    // reading text, whose icon callback reads the count from m_detail.
    xpMailContentNode::updateMailDetail(desc);
    initContentTop(desc);
    initContentButton(desc);
    // Any mode other than kReading gives the writing box, and fullReadingText then has no effect.
    if (m_nMode != kReading) {
        initWritingBox();
    } else if (fullReadingText) {
        initFullReadingText(desc);
    } else {
        initShortReadingText(desc);
    }
}

void xpMailContentNode::downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData) {
    (void)path;
    (void)userData;
    // A null path means the icon could not be had; the frame then stays empty beside the
    // attachment's name.
    if (fullPath == nullptr || m_pIconFrame == nullptr) return;
    engine::Sprite* icon = engine::Sprite::create(fullPath);
    if (icon == nullptr) return;
    icon->setAnchorPoint(engine::Point(0, 1));
    // Anchored at its top left corner, the icon sits 4 points in from the frame's left and top
    // edges.
    icon->setPosition(engine::Point(4, m_pIconFrame->getContentSize().height - 4));
    m_pIconFrame->addChild(icon);
    // The number is drawn only for two or more: a count of 5 shows "5" in the icon's lower right
    // corner, a count of 1 shows the bare icon.
    if (m_detail.attachCount < 2) return;
    char count[16];
    std::snprintf(count, sizeof(count), "%d", m_detail.attachCount);
    engine::BitmapFontLabel* number = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(count), kCountFont);
    if (number == nullptr) return;
    number->setAnchorPoint(engine::Point(1, 0));
    number->setPosition(engine::Point(icon->getContentSize().width - 1, 2));
    icon->addChild(number);
}
