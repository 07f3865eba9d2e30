/*
 * Builds the gift-code row and sends the typed code to the server. create() runs init() first,
 * then initCommon() lays out the strip, prompt, edit box and button. The row is the box's
 * delegate, so a reported change of text switches the button on or off, and a tap on the button
 * reads the box and sends its text as a request.
 */
#include "ui/activity/xpActivityEnterCode.h"

#include "EXCHANGECODE.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/ui/EditBox.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/klib/KCocoUi.h"

namespace {

const engine::Color3 kPromptColour(100, 38, 0);
const engine::Color3 kTextColour(232, 230, 211);
constexpr float kStripLength = 574;

}  // namespace

xpActivityEnterCode* xpActivityEnterCode::create() {
    xpActivityEnterCode* row = new xpActivityEnterCode();
    if (!row->init()) {
        // Deleted directly because the row has not been autoreleased yet.
        delete row;
        return nullptr;
    }
    row->initCommon();
    row->setTouchEnabled(true, false);
    row->autorelease();
    return row;
}

xpActivityEnterCode::~xpActivityEnterCode() {
    // The box was given this row as its delegate; clearing that keeps a box that outlives the row
    // from calling into a destroyed object.
    if (m_pEditBox != nullptr) m_pEditBox->setDelegate(nullptr);
}

void xpActivityEnterCode::initCommon() {
    qorScale2Sprite* strip = qorScale2Sprite::create(kStripImage, 0);
    // Without the strip the row stays empty, with both member pointers null, and create() still
    // returns it.
    if (strip == nullptr) return;
    strip->setLength(kStripLength);
    strip->setAnchorPoint(engine::Point(0, 0));
    strip->setPosition(0, 0);
    addChild(strip);
    const float stripHeight = strip->getContentSize().height;

    qorHyperTextLayer* prompt = qorHyperTextLayer::create(qorUtil::atu_rtBuf("输入激活码并领取奖励"), 110,
                                                          qorUtil::getFontNameChinese(), 16, false);
    prompt->setTextColor(kPromptColour);
    prompt->setPosition(20, stripHeight - 20);
    strip->addChild(prompt);

    if (engine::NineSliceSprite* frame = KCocoUi::create9Sprite(kFrameImage, 274, 63, 0, 0)) {
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(prompt->getContentSize().width + 5, 7);
        strip->addChild(frame);
        m_pEditBox = engine::EditBox::create(engine::Size(274, 63), engine::NineSliceSprite::create(kEditBackground));
        if (m_pEditBox != nullptr) {
            m_pEditBox->setAnchorPoint(engine::Point(0, 0));
            m_pEditBox->setPosition(3, 0);
            m_pEditBox->setInputMode(engine::EditBox::kInputModeAny);
            m_pEditBox->setFont(qorUtil::getFontNameChinese(), 20);
            m_pEditBox->setFontColor(kTextColour);
            m_pEditBox->setPlaceHolder(qorUtil::atu_rtBuf("请输入激活码"));
            m_pEditBox->setPlaceholderFontColor(kTextColour);
            // The limit is above kLongest, so an overlong code stays visible and turns the button
            // off instead of being cut to 16.
            m_pEditBox->setMaxLength(kMaxLength);
            m_pEditBox->setReturnType(engine::EditBox::kReturnTypeDone);
            m_pEditBox->setDelegate(this);
            m_pEditBox->setTouchPriority(-128);
            frame->addChild(m_pEditBox);
        }
    }

    m_pOkButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("领取奖励"), kButtonFont,
        engine::ObjectCallback(this, &xpActivityEnterCode::onEnterCodeOk), true, 2, 2);
    if (m_pOkButton != nullptr) {
        m_pOkButton->setAnchorPoint(engine::Point(0, 0));
        m_pOkButton->setPosition(0, 0);
        // The box starts empty and has reported no change yet, so the button starts off.
        m_pOkButton->setEnabled(false);
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(m_pOkButton);
        // The button sits at the menu's origin, so this centres it: a strip 80 high and a button
        // 50 high give y = 40 - 25 = 15.
        menu->setPosition(415, stripHeight / 2 - m_pOkButton->getContentSize().height / 2);
        strip->addChild(menu);
        setContentSize(m_pOkButton->getContentSize());
    }
}

void xpActivityEnterCode::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& text) {
    // size() counts bytes, both ends included: 9 is off, 10 and 16 are on, 17 is off.
    if (m_pOkButton != nullptr) m_pOkButton->setEnabled(text.size() >= kShortest && text.size() <= kLongest);
}

void xpActivityEnterCode::editBoxReturn(engine::EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<void*>(box));
}

void xpActivityEnterCode::onEnterCodeOk(engine::Object* /*sender*/) {
    // The length is not tested again here; the button's enabled state is what holds it in range.
    if (m_pEditBox != nullptr) rOPERATION_GetCodePrize(m_pEditBox->getText());
}

void xpActivityEnterCode::rOPERATION_GetCodePrize(const std::string& code) {
    auto* request = new EXCHANGECODE_SendExchangeCode();
    request->setMessage(code);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}
