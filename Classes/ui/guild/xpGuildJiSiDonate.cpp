/*
 * Asks for a number of diamonds and sends it as a guild donation. After the layer is made,
 * initCommon builds the controls on the background; a control that cannot be made leaves its
 * pointer null, and the later steps check for that. The amount has one writer, editBoxTextChanged,
 * and is read by the frame update, which colours the balance line, and by the OK handler, which
 * sends it. Sending and cancelling both end by taking the dialog off its parent.
 */
#include "ui/guild/xpGuildJiSiDonate.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/guild/xpGuildYiShiTing.h"
#include "ui/klib/KTOVRA.h"

const engine::Color3 xpGuildJiSiDonate::kTextColour(232, 230, 211);
const engine::Color3 xpGuildJiSiDonate::kShortColour(232, 42, 42);

namespace {

const char* const kBackground = "ui/login/n_denglu06.png";
const char* const kInputFrame = "ui/n_gongyong/n_jiemian34.png";
const char* const kEditBackground = "ui/common/qorblank.png";
const char* const kDivider = "ui/guild/n_gonghui21.png";
const char* const kButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
const engine::Color3 kRateColour(145, 192, 240);

int32_t diamonds() {
    return TOVRA::Role::shareRole()->m_nDiamond;
}

// The leading decimal digits, held at the largest int32 rather than wrapping.
int32_t leadingAmount(const std::string& text) {
    // The check after each digit keeps value at or below 2147483647 before the next
    // multiplication, so 64 bits cannot overflow however long the text is. "12a3" gives 12, an
    // empty text or "-5" gives 0, and "2147483648" gives 2147483647.
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

// The anchor is the lower left corner, so callers place the text by that corner. Null when the
// label cannot be made; callers check before using it.
engine::TtfLabel* label(const char* gbk, float size, const engine::Color3& colour) {
    engine::TtfLabel* text = engine::TtfLabel::create(qorUtil::atu_rtBuf(gbk), qorUtil::getFontNameChinese(), size);
    if (text == nullptr) return nullptr;
    text->setColor(colour);
    text->setAnchorPoint(engine::Point(0, 0));
    return text;
}

}  // namespace

xpGuildJiSiDonate* xpGuildJiSiDonate::create() {
    xpGuildJiSiDonate* dialog = qorNewInitedLayer<xpGuildJiSiDonate>();
    if (dialog != nullptr) dialog->initCommon();
    return dialog;
}

void xpGuildJiSiDonate::initCommon() {
    setTouchEnabled(true, true);
    engine::Sprite* background = engine::Sprite::create(kBackground);
    // Without a background nothing further is built, and the edit box, OK item and balance line
    // stay null.
    if (background == nullptr) return;
    background->setPosition(0, 0);
    addChild(background);
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;

    if (engine::TtfLabel* title = label("捐献", 20, kTextColour)) {
        title->setPosition(27, h - 95);
        background->addChild(title);
    }
    if (engine::NineSliceSprite* frame = qorUtil::create9Sprite(kInputFrame)) {
        frame->setContentSize(engine::Size(209, 46));
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(80, h - 105);
        background->addChild(frame);
        // The box of 200 by 37 at (5, 5) leaves 4 units free at the right and top of the 209 by 46
        // frame.
        m_pEditBox = engine::EditBox::create(engine::Size(200, 37), engine::NineSliceSprite::create(kEditBackground));
        if (m_pEditBox != nullptr) {
            m_pEditBox->setAnchorPoint(engine::Point(0, 0));
            m_pEditBox->setPosition(5, 5);
            m_pEditBox->setInputMode(engine::EditBox::kInputModeNumeric);
            m_pEditBox->setFont(qorUtil::getFontNameChinese(), 18);
            m_pEditBox->setFontColor(kTextColour);
            m_pEditBox->setPlaceholderFontColor(kTextColour);
            m_pEditBox->setReturnType(engine::EditBox::kReturnTypeDone);
            // Makes the dialog the receiver of the box's textChanged and returned calls; without
            // it the amount would stay at 0.
            m_pEditBox->setDelegate(this);
            m_pEditBox->setTouchPriority(kTouchPriority);
            frame->addChild(m_pEditBox);
        }
    }
    if (engine::Sprite* divider = engine::Sprite::create(kDivider)) {
        divider->setAnchorPoint(engine::Point(0.5f, 1));
        divider->setPosition(w / 2, h - 115);
        background->addChild(divider);
    }
    m_pDiamondLabel = label("拥有钻石: ", 18, kTextColour);
    float balanceHeight = 0;
    if (m_pDiamondLabel != nullptr) {
        m_pDiamondLabel->setPosition(27, h - 145);
        background->addChild(m_pDiamondLabel);
        balanceHeight = m_pDiamondLabel->getContentSize().height;
    }
    if (engine::TtfLabel* rate = label("每捐1钻石,可获得10点公会贡献、20点公会资金", 18, kRateColour)) {
        // Moves down with the height of the balance line: a height of 20 puts it at h - 180, 35
        // under that line's h - 145.
        rate->setPosition(27, h - 155 - balanceHeight - 5);
        background->addChild(rate);
    }

    m_pOkItem = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("确定"), kButtonFont,
        engine::ObjectCallback(this, &xpGuildJiSiDonate::onEnterCodeOk), true, 1, 1);
    engine::MenuItemSprite* cancel = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("取消"), kButtonFont,
        engine::ObjectCallback(this, &xpGuildJiSiDonate::onClickCancel), true, 1, 1);
    engine::Menu* buttons = engine::Menu::create();
    if (m_pOkItem != nullptr) {
        m_pOkItem->setAnchorPoint(engine::Point(0.5f, 0));
        m_pOkItem->setPosition(w / 2 - 90, 0);
        // The amount is still 0 at this point; editBoxTextChanged turns the item on once a valid
        // number is typed.
        m_pOkItem->setEnabled(false);
        buttons->addChild(m_pOkItem);
    }
    if (cancel != nullptr) {
        cancel->setAnchorPoint(engine::Point(0.5f, 0));
        cancel->setPosition(w / 2 + 90, 0);
        buttons->addChild(cancel);
    }
    buttons->setPosition(0, 20);
    background->addChild(buttons);

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseButton, kCloseButton, nullptr, nullptr,
        engine::ObjectCallback(this, &xpGuildJiSiDonate::onClickCancel), false, 0);
    if (close != nullptr) {
        close->setPosition(w - 45, h - 28);
        KTOVRA::setMenuItemSpriteSizeScale(close, 2);
        close->setScale(0.6f);
        engine::Menu* closeMenu = engine::Menu::create(close, nullptr);
        closeMenu->setPosition(0, 0);
        background->addChild(closeMenu);
    }

    const engine::Size window = qorUtil::getWinSize();
    setPosition(window.width / 2, window.height / 2);
}

void xpGuildJiSiDonate::update(float dt) {
    (void)dt;
    if (m_pDiamondLabel == nullptr) return;
    const int32_t balance = diamonds();
    m_pDiamondLabel->setString((qorUtil::atu_rtStr("拥有钻石:") + qorUtil::intTostring(balance)).c_str());
    // An amount equal to the balance still counts as covered: with 50 diamonds, 50 keeps the
    // normal colour and 51 turns the line red.
    m_pDiamondLabel->setColor(balance >= m_nDonateNum ? kTextColour : kShortColour);
}

void xpGuildJiSiDonate::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    (void)box;
    // Stored even when it is more than the balance, because update needs it to colour the line.
    m_nDonateNum = leadingAmount(text);
    // A donation of nothing is no donation: the amount must be at least 1.
    if (m_pOkItem != nullptr) m_pOkItem->setEnabled(m_nDonateNum >= 1 && diamonds() >= m_nDonateNum);
}

void xpGuildJiSiDonate::editBoxReturn(engine::EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<void*>(box));
}

void xpGuildJiSiDonate::onEnterCodeOk(engine::Object* sender) {
    (void)sender;
    if (m_nDonateNum < 1) return;
    xpGuildYiShiTing::rCOMMUNITY_Contribute(m_nDonateNum);
    // Leaving the parent may drop the last reference while this handler is still running; the
    // extra reference, given to the autorelease pool, keeps the dialog alive until the call has
    // returned.
    retain();
    autorelease();
    removeFromParent();
}

void xpGuildJiSiDonate::onClickCancel(engine::Object* sender) {
    (void)sender;
    // Serves both the cancel button and the corner button; the extra reference is needed for the
    // same reason as in onEnterCodeOk.
    retain();
    autorelease();
    removeFromParent();
}
