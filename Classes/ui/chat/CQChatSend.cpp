/*
 * Builds the typing row of a chat page and turns its text into an outgoing CHANNEL_Chat. init
 * makes the two buttons, which stay with the bar, while onEnter and onExit make and remove the
 * edit box; m_pEditBox is therefore null off the stage, and the methods that use it check for
 * that. The picker's cells append their codes to the same box, and SendMessage reads the text from
 * there. The channel flag, not the channel, decides where a message goes, so the owner has to set
 * it to match the page.
 */
#include "ui/chat/CQChatSend.h"

#include <string>

#include "CHANNEL.h"
#include "ProtocolCreator.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/KChatData.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KListPopMenu.h"
#include "ui/klib/KTOVRA.h"

namespace {

const engine::Size kBarSize(500, 50);
const char* const kExpressionButton = "ui/chat/n_duihua15.png";
const char* const kPickerBackground = "ui/chat/n_duihua16.png";
const char* const kInputBackground = "ui/n_gongyong/n_jiemian34.png";
const char* const kSendFont = "ui/n_fnt_font/anniu1.fnt";
const int kMainChannel = 22;
const int kSubChat = 1;
const int kCellSize = 60;
// A cell of 60 plus a gap of 2.
const int kCellStep = 62;
const int kCellsPerRow = 5;

// One picker cell's look: the expression's key frame centred in 60 x 60, at a scale.
engine::Node* cellNode(const char* code, float scale) {
    KChatExpression* expression = KChatExpression::create(code);
    engine::Sprite* frame = expression != nullptr ? expression->createSpriteByKeyFrame() : nullptr;
    if (frame == nullptr) return nullptr;
    engine::Node* holder = engine::Node::create();
    // The holder measures 60 x 60 at either scale, so the normal and the enlarged look share one
    // centre.
    holder->setContentSize(engine::Size(kCellSize, kCellSize));
    frame->setPosition(kCellSize / 2.0f, kCellSize / 2.0f);
    frame->setScale(scale);
    holder->addChild(frame);
    return holder;
}

}  // namespace

CQChatSend* CQChatSend::create() {
    CQChatSend* bar = new CQChatSend();
    // A bar that fails init is not autoreleased yet and is deleted directly. One that succeeds
    // must be added to a parent or retained to outlive the frame.
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool CQChatSend::init() {
    if (!qorUiTouchLayer::init()) return false;
    setContentSize(kBarSize);
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return false;
    // With the menu's origin on the bar's, the item positions below are bar coordinates.
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(0, 0);
    addChild(menu);

    // A button that cannot be made does not fail init; it is left out and its pointer stays null,
    // so callers of the getters must allow for null.
    m_pExpressionButton = CQCommonClass::createMenuItemForButton(
        kExpressionButton, kExpressionButton, nullptr, nullptr,
        engine::ObjectCallback(this, &CQChatSend::onClickAddExpressionButton), false, 0);
    if (m_pExpressionButton != nullptr) {
        m_pExpressionButton->setPosition(314, 25);
        menu->addChild(m_pExpressionButton);
        KTOVRA::setMenuItemSpriteSizeScale(m_pExpressionButton, 1, 1.5f);
    }

    m_pSendButton = CQCommonClass::createMenuItemForButton(
        KTOVRA::getResSmallButton(), KTOVRA::getResSmallButton(), nullptr, qorUtil::atu_rtBuf("发送"), kSendFont,
        engine::ObjectCallback(this, &CQChatSend::onHandleMenuEvent), false, 0, 1);
    if (m_pSendButton != nullptr) {
        const float w = m_pSendButton->getContentSize().width;
        // A button 100 wide lands at 500 - 50 - 6 = 444, which leaves 6 free on the right when its
        // anchor is the centre.
        m_pSendButton->setPosition(kBarSize.width - w / 2 - 6, 25);
        menu->addChild(m_pSendButton, 0, kSendButtonTag);
        KTOVRA::setMenuItemSpriteSizeScale(m_pSendButton, 1, 2);
    }
    return true;
}

void CQChatSend::update(float dt) {
    (void)dt;
}

void CQChatSend::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    createInput();
}

void CQChatSend::onExit() {
    // Undoes onEnter in reverse, so the box goes before the base class takes the bar off the
    // stage.
    removeInput();
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void CQChatSend::createInput() {
    // A repeated call keeps the existing box and its text.
    if (m_pEditBox != nullptr) return;
    engine::NineSliceSprite* background = KCocoUi::create9Sprite(kInputBackground, 280, 54, 0, 0);
    if (background == nullptr) return;
    background->setAnchorPoint(engine::Point(0, 0.5f));
    background->setPosition(4, 27);
    engine::EditBox* box = engine::EditBox::create(engine::Size(272, 54), engine::NineSliceSprite::create());
    if (box == nullptr) return;
    // Nothing is added until both parts exist, so a failure leaves no background without a box.
    // The background goes in first to lie beneath the box; it spans x 4 to 284 and the box 12 to
    // 284.
    addChild(background);
    box->setAnchorPoint(engine::Point(0, 0.5f));
    box->setPosition(12, 27);
    box->setFont(qorUtil::getFontNameChinese(), 20);
    box->setFontColor(engine::Color3(212, 214, 216));
    box->setPlaceHolder(qorUtil::atu_rtBuf("点击输入，最多80个字"));
    box->setPlaceholderFontColor(engine::Color3(128, 128, 128));
    box->setMaxLength(kMaxLength);
    // The return key only closes the keyboard; the send button sends.
    box->setReturnType(engine::EditBox::kReturnTypeDone);
    box->setTouchPriority(kTouchPriority);
    addChild(box);
    m_pInputBg = background;
    m_pEditBox = box;
}

// The parent may hold the last reference, so the pointers are cleared right after removal. The
// null box is also what lets createInput build a new one at the next onEnter.
void CQChatSend::removeInput() {
    if (m_pEditBox != nullptr) {
        m_pEditBox->removeFromParent();
        m_pEditBox = nullptr;
    }
    if (m_pInputBg != nullptr) {
        m_pInputBg->removeFromParent();
        m_pInputBg = nullptr;
    }
}

void CQChatSend::SendMessage() {
    if (m_pEditBox == nullptr) return;
    const std::string text = m_pEditBox->getText();
    // Text made only of spaces is not empty and is sent.
    if (text.empty()) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请输入聊天内容"));
        return;
    }
    // Flags -1, -2 and -3 go out unchanged as the dest, while -8 is replaced by the friend's id,
    // say 1001. CQChatMsg::translate reads it the same way: negative is a channel, anything else
    // private.
    int dest = m_nChannelFlag;
    std::string destName;
    if (m_nChannelFlag == CQChatMsg::kPrivate) {
        // Without a selected friend nothing goes and the text stays.
        const KChatData::PlayerInfo& chosen = KChatData::shareChatData()->getCurFriendInfo();
        if (chosen.id <= 0) return;
        dest = chosen.id;
        destName = chosen.name;
    }
    AbstractData* created = ProtocolCreator::New(kMainChannel, kSubChat);
    CHANNEL_Chat* chat = dynamic_cast<CHANNEL_Chat*>(created);
    // A null result or a message of another type ends the send here; deleting null does nothing.
    if (chat == nullptr) {
        delete created;
        return;
    }
    TOVRA::Role* role = TOVRA::Role::shareRole();
    chat->setSrc(role->getRoleId());
    chat->setSrcName(role->m_strName.getStlString());
    chat->setDest(dest);
    chat->setDestName(destName);
    chat->setMsg(text);
    chat->setGameitemId(-1);
    chat->setGameitemType(0);
    // getHyperText leaves room for the badge when this value is above 0, so -1 keeps the level
    // hidden.
    chat->setTaskId(KChatData::isShowVip() ? int(role->m_nVipLevel) : -1);
    chat->setSpeedType(0);
    qorNetConnect::sharedNetConnect()->sendRequest(chat);
    // Reached only after the request has been handed over, so the early returns above leave the
    // box as it was.
    m_pEditBox->setText("");
}

void CQChatSend::_SendMessageCB(void* bar) {
    // The pointer must have been a CQChatSend* when it became void*; one passed as a base class
    // pointer could be cast to a wrong address.
    if (bar != nullptr) static_cast<CQChatSend*>(bar)->SendMessage();
}

void CQChatSend::onHandleMenuEvent(engine::Object* sender) {
    engine::Node* item = dynamic_cast<engine::Node*>(sender);
    if (item != nullptr && item->getTag() == kSendButtonTag) SendMessage();
}

void CQChatSend::onClickAddExpressionButton(engine::Object* sender) {
    popupExpressionInputMenu(dynamic_cast<engine::Node*>(sender));
}

void CQChatSend::popupExpressionInputMenu(engine::Node* node) {
    if (node == nullptr) return;
    KListPopMenu* picker = KListPopMenu::create();
    if (picker == nullptr) return;
    engine::Sprite* background = engine::Sprite::create(kPickerBackground);
    if (background == nullptr) return;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    picker->getLayoutNode()->addChild(background);
    const engine::Size size = background->getContentSize();
    picker->setContentSize(size);
    picker->setTag(kPickerTag);
    // The picker is to stay open after a click, so several expressions can be added in a row.
    picker->setIsExitOnClickItem(false);

    // Five columns 62 apart lie at -124, -62, 0, 62 and 124 from the middle, and rows run down
    // from 62 above it. Cell 7 is in the second row, third column, which is the centre of the
    // background.
    const int firstX = int(size.width / 2 - 124);
    int x = firstX;
    int y = int(size.height / 2 + 62);
    const int count = KChatExpression::getExpressionCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % kCellsPerRow == 0) {
            x = firstX;
            y -= kCellStep;
        }
        const char* code = KChatExpression::getExpressionCodeByIndex(i);
        engine::Node* normal = code != nullptr ? cellNode(code, 1) : nullptr;
        engine::Node* selected = code != nullptr ? cellNode(code, 1.5f) : nullptr;
        engine::MenuItemSprite* cell =
            (normal != nullptr && selected != nullptr)
                ? engine::MenuItemSprite::create(normal, selected, nullptr, this, &CQChatSend::onClickExpressionButton)
                : nullptr;
        // One cell that cannot be made drops the whole picker.
        if (cell == nullptr) return;
        // onClickExpressionButton turns this tag back into the expression's code, so it must stay
        // the expression index.
        cell->setTag(i);
        cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
        cell->setPosition(float(x), float(y));
        picker->addChild(cell);
        x += kCellStep;
    }
    picker->setPosition(-size.width / 2 - 30, node->getContentSize().height);
    // Attached last, so the returns above leave the node unchanged. The position is in the node's
    // coordinates, with y at its top edge.
    node->addChild(picker);
}

void CQChatSend::onClickExpressionButton(engine::Object* sender) {
    engine::Node* cell = dynamic_cast<engine::Node*>(sender);
    if (cell == nullptr) return;
    const char* code = KChatExpression::getExpressionCodeByIndex(cell->getTag());
    if (code == nullptr || m_pEditBox == nullptr) return;
    // The code goes at the end of the text, wherever the cursor is: with hi typed, a code of 05
    // gives hi#05.
    const std::string text = std::string(m_pEditBox->getText()) + "#" + code;
    m_pEditBox->setText(text.c_str());
}
