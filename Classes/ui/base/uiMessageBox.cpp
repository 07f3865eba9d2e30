/*
 * Builds the box from flags, with its parts placed around the box's own position as the origin. A
 * pressed button goes through its handler to onButton(), which locks the buttons, starts the
 * closing animation and then calls the target; update() removes the box some frames later. The
 * menu's priority number is lower than the box's own (-132 against -128), so the buttons get a
 * touch before the box swallows it. The check box works through a setting shared by all prompts
 * that carry one: once it is off, createMessageBox() makes no such box.
 */
#include "ui/base/uiMessageBox.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/system/qorSettingDlg.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiRadioButton.h"
#include "ui/klib/KTOVRA.h"

namespace {

const engine::Color3 kTextColor(232, 230, 211);
const char* const kButtonPicture = "ui/n_gongyong/n_jiemian23.png";
const char* const kCloseButtonPicture = "ui/n_gongyong/n_jiemian07.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kCheckNormal = "ui/zhuangbei/n_zhuangbei1.png";
const char* const kCheckSelected = "ui/zhuangbei/n_zhuangbei2.png";

engine::TtfLabel* createText(const char* text, float size, const engine::Size& area) {
    engine::TtfLabel* label = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), size, area,
                                                       engine::TextAlignment::Center);
    if (label != nullptr) label->setColor(kTextColor);
    return label;
}

}  // namespace

uiMessageBox* uiMessageBox::createMessageBox(const std::string& text, int flags, engine::Object* target,
                                             SEL_NotifyMsg selector, int width, int height) {
    // Refused before anything is allocated, and the callback is not called either. A caller that
    // passes the check box flag has to handle null and decide for itself how to go on.
    if ((flags & kFlagCheckBox) != 0 && !qorSettingDlg::getIsTsOpen()) return nullptr;
    uiMessageBox* box = new uiMessageBox();
    box->autorelease();
    box->init(text, flags, target, selector, width, height);
    engine::Size win = qorUtil::getWinSize();
    box->setPosition(win.width / 2, win.height / 2);
    return box;
}

uiMessageBox::~uiMessageBox() {
    if (m_pExitAction != nullptr) m_pExitAction->release();
}

bool uiMessageBox::init(const std::string& text, int flags, engine::Object* target, SEL_NotifyMsg selector,
                        int width, int height) {
    (void)width;
    (void)height;
    // The menu doubles as the mark of a box already built, so a second call cannot add the
    // children twice.
    if (!ENGINE_ASSERT_IN("jni/../../Classes/ui/base/uiMessageBox", m_menu == nullptr)) return false;
    m_pSelector = selector;
    m_pTarget = target;

    engine::Size backgroundSize;
    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background != nullptr) {
        backgroundSize = background->getContentSize();
        addChild(background, 0);
    }

    if ((flags & kFlagCheckBox) != 0) {
        engine::TtfLabel* prompt = createText(qorUtil::atu_rtBuf("下次不再提示此操作"), 18, engine::Size());
        m_pCheckBox = qorUiRadioButton::create(kCheckNormal, kCheckSelected, prompt,
                                               engine::ObjectCallback(this, &uiMessageBox::checkBoxCBack));
        if (m_pCheckBox != nullptr) {
            // Half its own width to the left of the middle: a check box 200 wide goes to x = -100.
            m_pCheckBox->setPosition(-m_pCheckBox->getContentSize().width / 2, -32);
            addChild(m_pCheckBox, 0);
        }
    }

    // The text area is 100 narrower than the background: a picture 500 wide gives lines of up to
    // 400.
    engine::TtfLabel* label = createText(text.c_str(), 24, engine::Size(backgroundSize.width - 100, 96));
    if (label != nullptr) {
        label->setPosition(0, 0);
        addChild(label, 0);
    }

    m_menu = engine::Menu::create();
    if (m_menu == nullptr) return true;
    m_menu->setPosition(0, 0);
    m_menu->setHandlerPriority(kMenuPriority);
    addChild(m_menu, 0);

    // The cancel flag brings the OK button with it. Flags 1 give OK alone in the middle (x = 0);
    // flags 2 and 3 both give OK at -102 and cancel at 102; flags 4 give neither.
    if ((flags & (kFlagOk | kFlagCancel)) != 0) {
        m_pOkButton = CQCommonClass::createMenuItemForButton(
            kButtonPicture, kButtonPicture, kButtonPicture, qorUtil::atu_rtBuf("确定"), kButtonFont,
            engine::ObjectCallback(this, &uiMessageBox::_onOk), false, 0, 1);
        if (m_pOkButton != nullptr) {
            m_pOkButton->setPosition((flags & kFlagCancel) != 0 ? -102 : 0, -88);
            m_menu->addChild(m_pOkButton, 0);
        }
    }
    if ((flags & kFlagCancel) != 0) {
        m_pCancelButton = CQCommonClass::createMenuItemForButton(
            kButtonPicture, kButtonPicture, kButtonPicture, qorUtil::atu_rtBuf("取消"), kButtonFont,
            engine::ObjectCallback(this, &uiMessageBox::_onCancel), true, 0, 1);
        if (m_pCancelButton != nullptr) {
            m_pCancelButton->setPosition(102, -88);
            m_menu->addChild(m_pCancelButton, 0);
        }
    }
    if ((flags & kFlagClose) != 0) {
        m_pCloseButton = CQCommonClass::createMenuItemForButton(
            kCloseButtonPicture, kCloseButtonPicture, nullptr, nullptr,
            engine::ObjectCallback(this, &uiMessageBox::_onClose), false, 0);
        if (m_pCloseButton != nullptr) {
            // Measured inwards from the upper right corner of the background: for a picture of 500
            // x 300 the button goes to (205, 122).
            m_pCloseButton->setPosition(backgroundSize.width / 2 - 45, backgroundSize.height / 2 - 28);
            KTOVRA::setMenuItemSpriteSizeScale(m_pCloseButton, 2);
            m_pCloseButton->setScale(0.6f);
            m_menu->addChild(m_pCloseButton, 0);
        }
    }
    return true;
}

void uiMessageBox::onEnter() {
    // Each entry registers the box anew and plays the pop-in again; onExit() takes the
    // registration back.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
    engine::Sprite::onEnter();
    setScale(0);
    setOpacity(40);
    // The scale overshoots to 1.1 after 0.1 s and settles at 1.0 after 0.3 s, while the fade runs
    // beside it until 0.4 s.
    runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)),
        engine::FadeIn::create(0.4f)));
    qorUtil::addBgMask(this);
}

void uiMessageBox::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Sprite::onExit();
}

bool uiMessageBox::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}

// Runs only after exitAction() has scheduled it, then checks each frame whether the closing scale
// has finished.
void uiMessageBox::update(float dt) {
    (void)dt;
    if (m_pExitAction == nullptr || m_pExitAction->isDone()) removeFromParentAndCleanup(true);
}

void uiMessageBox::disableAllBtn() {
    for (engine::MenuItemSprite* button : {m_pOkButton, m_pCancelButton, m_pCloseButton}) {
        // A button that the flags left out is null.
        if (button != nullptr) button->setEnabled(false);
    }
}

void uiMessageBox::exitAction() {
    // A repeated call gives back the reference to the earlier action before the pointer is
    // overwritten.
    if (m_pExitAction != nullptr) m_pExitAction->release();
    m_pExitAction = engine::ScaleTo::create(0.2f, 1.2f);
    // Held by the box because the engine may drop a finished action before update() asks it for
    // isDone(). The destructor releases it.
    m_pExitAction->retain();
    runAction(m_pExitAction);
    // As long as the scale, so both end together and update() needs to watch only one of them.
    runAction(engine::FadeOut::create(0.2f));
    scheduleUpdate();
}

// The buttons are disabled first, so a second press during the 0.2 s of closing cannot report
// again. The callback runs while the box is still on screen. The target must stay alive as long as
// the box can be answered.
void uiMessageBox::onButton(int value) {
    disableAllBtn();
    exitAction();
    if (m_pTarget != nullptr && m_pSelector != nullptr) (m_pTarget->*m_pSelector)(value);
}

void uiMessageBox::_onOk(engine::Object* sender) {
    (void)sender;
    bool answered = m_pTarget != nullptr && m_pSelector != nullptr;
    onButton(kButtonOk);
    // Written after the callback has run, and only when there was one to call. A ticked box stores
    // false, which makes createMessageBox() return null for later boxes with a check box; an
    // unticked one stores true. Cancel and close leave the setting as it was.
    if (answered && m_pCheckBox != nullptr) qorSettingDlg::setIsTsOpen(!m_pCheckBox->isSelect());
}

void uiMessageBox::_onCancel(engine::Object* sender) {
    (void)sender;
    onButton(kButtonCancel);
}

void uiMessageBox::_onClose(engine::Object* sender) {
    (void)sender;
    onButton(kButtonClose);
}

void uiMessageBox::_onLeftButtunClick(engine::Object* sender) {
    (void)sender;
    onButton(kButtonLeft);
}

void uiMessageBox::_onRightButtunClick(engine::Object* sender) {
    (void)sender;
    onButton(kButtonRight);
}

void uiMessageBox::packageBG(int a, int b) {
    (void)a;
    (void)b;
    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background != nullptr) addChild(background);
}

void uiMessageBox::updateMenuHandlerPriority(float dt) {
    (void)dt;
}

// Nothing is stored at the tick itself: _onOk() reads the state from the check box when the player
// confirms.
void uiMessageBox::checkBoxCBack(engine::Object* sender) {
    (void)sender;
}
