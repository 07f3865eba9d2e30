/*
 * Builds a small panel with a title, a multi-line text box and two buttons, and turns the typed
 * text into one of two guild requests. The type stored by initCommon picks the texts at layout and
 * the request at OK, so it has to be set before the popup is used. The text box and the OK button
 * may be missing when their images fail, and the methods that use the box test for that. Both
 * buttons end by taking the popup off its parent, which can drop its last reference.
 */
#include "ui/guild/xpGuildYiShiTingEnterNotice.h"

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "gameunit/Role.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/Input.h"
#include "ui/guild/xpGuildYiShiTing.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAUtf8.h"

namespace {

const char* const kBackground = "ui/wupinxinxi/n_wupinxinxi3.png";
const char* const kInputFrame = "ui/n_gongyong/n_jiemian34.png";
const char* const kInputBackground = "ui/common/qorblank.png";
const char* const kButton = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Size kBackgroundSize(456, 230);
const engine::Size kInputFrameSize(426, 123);
const engine::Size kInputSize(416, 113);
const engine::Color3 kTitleColour(255, 153, 0);
const engine::Color3 kTextColour(232, 230, 211);
const int kReturnKeyType = 9;
// The text size in the box: at 28 a declaration of 50 wide characters needs
// four lines and the box shows three, so the last one was cut off; at 24 it
// takes three.
const float kFieldFontSize = 24;
const float kSharpFieldFontSize = 14;

struct TypeTexts {
    const char* title;
    const char* placeholder;
};
// Indexed by type: entry 0 is the declaration, entry 1 the group mail. The strings pass through
// qorUtil::atu_rtBuf where they are shown.
const TypeTexts kTexts[] = {
    {"公会宣言", "请输入公会宣言(不能超50字)"},
    {"公会邮件", "请输入邮件内容"},
};

// An exact comparison: a scale factor of 2 gives the box constructor 18 instead of 36 and the
// field a font of 14 instead of 24. Other factors, 1 or 3 say, take the larger pair.
bool sharpScreen() {
    return engine::Director::getInstance()->getContentScaleFactor() == 2.0f;
}

}  // namespace

xpGuildYiShiTingEnterNotice* xpGuildYiShiTingEnterNotice::create(unsigned char type) {
    xpGuildYiShiTingEnterNotice* popup = new xpGuildYiShiTingEnterNotice();
    if (!popup->init()) {
        // Nothing else holds the object yet, as autorelease comes last, so a failed init has to
        // delete it directly.
        delete popup;
        return nullptr;
    }
    popup->initCommon(type);
    popup->autorelease();
    return popup;
}

xpGuildYiShiTingEnterNotice::xpGuildYiShiTingEnterNotice() : qorUiScreenLayer(false) {}

void xpGuildYiShiTingEnterNotice::initCommon(unsigned char type) {
    m_nType = type;
    setTouchEnabled(true, true);
    // A type other than kGroupMail falls back to entry 0, so the index stays inside the two-entry
    // table. onEnterCodeOk splits the types the same way.
    const TypeTexts& texts = kTexts[type == kGroupMail ? 1 : 0];

    engine::NineSliceSprite* background = qorUtil::create9Sprite(kBackground);
    // Leaving here keeps m_pInput and m_pOkItem null.
    if (background == nullptr) return;
    background->setContentSize(kBackgroundSize);
    background->setPosition(0, 0);
    addChild(background);
    const float w = kBackgroundSize.width;
    const float h = kBackgroundSize.height;

    if (engine::TtfLabel* title =
            engine::TtfLabel::create(qorUtil::atu_rtBuf(texts.title), qorUtil::getFontNameChinese(), 18)) {
        title->setColor(kTitleColour);
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(w / 2, h - 10);
        background->addChild(title);
    }

    if (engine::NineSliceSprite* frame = qorUtil::create9Sprite(kInputFrame)) {
        frame->setContentSize(kInputFrameSize);
        frame->setAnchorPoint(engine::Point(0.5f, 1));
        // The frame hangs by its top edge: 230 - 45 puts the top at 185 and, being 123 high, its
        // bottom at 62, above the button row that starts at 15.
        frame->setPosition(w / 2, h - 45);
        background->addChild(frame);

        m_pInput = new Input(sharpScreen() ? 18 : 36);
        m_pInput->autorelease();
        if (engine::NineSliceSprite* field = qorUtil::create9Sprite(kInputBackground)) {
            field->setContentSize(kInputSize);
            m_pInput->setBackGround(field, engine::TextAlignment::Left,
                                    sharpScreen() ? kSharpFieldFontSize : kFieldFontSize, true);
        }
        m_pInput->setReturnType(kReturnKeyType);
        m_pInput->setTextColor(kTextColour);
        m_pInput->setPlaceholder(qorUtil::atu_rtBuf(texts.placeholder));
        m_pInput->setMultLine(true);
        m_pInput->setAnchorPoint(engine::Point(0, 0));
        // The 416 by 113 field in the 426 by 123 frame leaves a margin of 5 on each side.
        m_pInput->setPosition(engine::Point(5, 5));
        frame->addChild(m_pInput);
    }

    m_pOkItem = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("确定"), kButtonFont,
        engine::ObjectCallback(this, &xpGuildYiShiTingEnterNotice::onEnterCodeOk), true, 1, 1);
    engine::MenuItemSprite* cancel = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("取消"), kButtonFont,
        engine::ObjectCallback(this, &xpGuildYiShiTingEnterNotice::onClickCancel), true, 1, 1);
    engine::Menu* menu = engine::Menu::create();
    if (m_pOkItem != nullptr) {
        m_pOkItem->setAnchorPoint(engine::Point(0.5f, 0));
        m_pOkItem->setPosition(w / 2 - 150, 0);
        menu->addChild(m_pOkItem);
    }
    if (cancel != nullptr) {
        cancel->setAnchorPoint(engine::Point(0.5f, 0));
        cancel->setPosition(w / 2 + 150, 0);
        menu->addChild(cancel);
    }
    menu->setPosition(0, 15);
    background->addChild(menu);

    const engine::Size window = qorUtil::getWinSize();
    setPosition(window.width / 2, window.height / 2);
}

void xpGuildYiShiTingEnterNotice::onEnter() {
    qorUiScreenLayer::onEnter();
    // The box keeps its move node: set only while on the stage, so the two never hold each other for good.
    if (m_pInput != nullptr) m_pInput->setMoveNode(this);
}

void xpGuildYiShiTingEnterNotice::onExit() {
    qorUiScreenLayer::onExit();
    if (m_pInput != nullptr) m_pInput->setMoveNode(nullptr);
}

void xpGuildYiShiTingEnterNotice::onEnterCodeOk(engine::Object* sender) {
    (void)sender;
    // A missing box reads as an empty text and is refused below, so past that check m_pInput is
    // known to be set.
    m_sText = m_pInput != nullptr ? m_pInput->getString() : std::string();
    if (m_sText.empty()) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("内容不能为空"), 1);
        return;
    }
    if (m_nType == kGroupMail) {
        // A mail goes out at its full length; the width limit applies to the declaration alone.
        xpGuildYiShiTing::rCOMMUNITY_SendGroupMail(m_sText);
    } else {
        const std::string cut =
            KTOVRA::getSubStrForUTF8_twoAscll_oneChinese(m_sText.c_str(), 0, kDeclarationUnits);
        // Sizes are in bytes, but a shorter result still means something was dropped: 51 Chinese
        // characters are 153 bytes in UTF-8 and 102 units, and the cut leaves 50 characters, 150
        // bytes.
        if (cut.size() < m_sText.size()) {
            m_pInput->setString(cut.c_str());
            KTOVRA::popupNotify(qorUtil::atu_rtBuf("不能超过50字"));
        }
        m_sText = cut;
        // The shortened text is sent in the same press as the notice; the player isn't asked to
        // confirm it.
        xpGuildYiShiTing::rCOMMUNITY_ModifyDeclaration(TOVRA::Role::shareRole()->m_nGuildId, m_sText);
    }
    // The menu that called is ours: the popup lives to the end of the frame.
    retain();
    autorelease();
    removeFromParent();
}

void xpGuildYiShiTingEnterNotice::onClickCancel(engine::Object* sender) {
    (void)sender;
    // Same hold as in onEnterCodeOk: the pool's reference keeps the popup, and the button whose
    // callback is running, alive after the removal.
    retain();
    autorelease();
    removeFromParent();
}
