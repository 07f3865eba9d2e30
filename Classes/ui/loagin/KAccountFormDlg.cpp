/*
 * Builds the layer, window and buttons that the account forms share and carries a form's request
 * from sending to answer. initLayer runs first and the window follows, because title, fields and
 * OK button hang on m_pWindow and m_pMenu. sendRequest starts the input lock and the answer wait;
 * netProtocolCallback or the timeout in update ends the wait. An exit or back pressed in between
 * is parked in m_pPendingLeave, and leaveWhenAnswered runs it once m_bAnswerPending is false. The
 * mail form adds one address box and its check on top of this.
 */
#include "ui/loagin/KAccountFormDlg.h"

#include <cctype>
#include <cstring>

#include "AbstractData.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/KAccountCentreDlg.h"
#include "ui/loagin/KAccountDlgWidgets.h"

bool KAccountFormDlg::initLayer() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    const engine::Size screen = KTOVRA::getScreenSize();
    // The window is added at the layer's origin, so moving the layer to the screen centre places
    // the whole form there.
    setPosition(engine::Point(screen.width / 2, screen.height / 2));
    return true;
}

KUiScrollLayer* KAccountFormDlg::initFieldForm(const char* gbkTitle, float exitInset) {
    if (!initLayer()) return nullptr;
    m_pWindow = KAccountDlgWidgets::addWindow(this, "ui/login/n_denglu01.png", &m_pMenu);
    if (m_pWindow == nullptr) return nullptr;
    const float w = m_pWindow->getContentSize().width;
    const float h = m_pWindow->getContentSize().height;
    if (KAccountDlgWidgets::addImageButton(m_pMenu, "ui/n_gongyong/n_jiemian07.png",
                                           engine::ObjectCallback(this, &KAccountFormDlg::onClickExitButton),
                                           engine::Point(w - 56, h - exitInset), 2) == nullptr ||
        KAccountDlgWidgets::addImageButton(m_pMenu, "ui/n_gongyong/n_jiemian08.png",
                                           engine::ObjectCallback(this, &KAccountFormDlg::onClickBackButton),
                                           engine::Point(56, h - 40), 2) == nullptr ||
        KAccountDlgWidgets::addTitle(m_pWindow, gbkTitle, "ui/n_fnt_font/xinxi3.fnt",
                                     engine::Point(w / 2, h - 70)) == nullptr) {
        return nullptr;
    }
    return KAccountDlgWidgets::addFieldPanel(m_pWindow);
}

// A failed row skips the box, so null stands for either failure and the caller has one check to
// make.
engine::EditBox* KAccountFormDlg::addField(KUiScrollLayer* list, int index, const char* gbkCaption,
                                           int maxLength, bool masked) {
    engine::Node* row = KAccountDlgWidgets::addRow(list, index);
    engine::EditBox* box =
        row != nullptr ? KAccountDlgWidgets::addFieldBox(row, gbkCaption, maxLength) : nullptr;
    if (box != nullptr && masked) box->setInputFlag(engine::EditBox::kInputFlagPassword);
    return box;
}

// Uses m_pWindow and m_pMenu unchecked, so the window must have been added successfully before
// this is called.
bool KAccountFormDlg::addOkButton() {
    engine::MenuItemSprite* ok = KAccountDlgWidgets::createCaptionButton(
        "确定", engine::ObjectCallback(this, &KAccountFormDlg::onClickOkButton));
    if (ok == nullptr) return false;
    ok->setPosition(engine::Point(m_pWindow->getContentSize().width / 2, 42));
    m_pMenu->addChild(ok);
    return true;
}

void KAccountFormDlg::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    setNetProtocolCallback(true);
}

// Undoes onEnter in reverse: the handler goes first, so no account message is delivered to a
// dialog that is leaving the scene.
void KAccountFormDlg::onExit() {
    setNetProtocolCallback(false);
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KAccountFormDlg::update(float dt) {
    // The lock counts down on every frame, with or without a request out; only the wait below
    // depends on the pending flag.
    m_disableTouch.runtime(dt);
    if (!m_bAnswerPending) return;
    // The connection reports a lost answer well before this; a request it
    // dropped without a word must not hold the exit for ever.
    m_fPendingSeconds -= dt;
    if (m_fPendingSeconds > 0) return;
    // Cleared before leaving, or the parked handler would see a pending answer and park itself
    // again. An answer that comes later is still handled while the dialog is registered, since
    // netProtocolCallback does not test this flag.
    m_bAnswerPending = false;
    retain();
    leaveWhenAnswered();
    release();
}

void KAccountFormDlg::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void KAccountFormDlg::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        net->registerHandleSegment(handlesegment_selector(&KAccountFormDlg::netProtocolCallback), this,
                                   kMainType, 0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

bool KAccountFormDlg::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kMainType && message->getSubType() == getAnswerSubType()) {
        // Closing may let the last reference go before the handler returns.
        retain();
        // Must precede onAnswer: an answer handler that closes the form through onClickExitButton
        // would otherwise only queue the exit. The input lock is left to run out by itself here,
        // unlike in the error branch.
        m_bAnswerPending = false;
        onAnswer(message);
        leaveWhenAnswered();
        release();
        return true;
    }
    if (KTOVRA::isProtocolError(message)) {
        // No answer will follow, so OK is usable again at once. The message is still passed on
        // with false, because other handlers may need the error too.
        m_disableTouch.setDisable(0);
        retain();
        m_bAnswerPending = false;
        leaveWhenAnswered();
        release();
    }
    return false;
}

// Callers clear m_bAnswerPending first. Without a parked exit or back this does nothing, so it can
// follow any answer.
void KAccountFormDlg::leaveWhenAnswered() {
    if (m_pPendingLeave == nullptr) return;
    // Copied and emptied before the call, so one press is carried out once and the member is free
    // if the handler parks a new one.
    void (KAccountFormDlg::*leave)(engine::Object*) = m_pPendingLeave;
    m_pPendingLeave = nullptr;
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    // The parent is gone if the answer handler has already taken the dialog out of the scene; the
    // parked leave is then dropped.
    if (getParent() != nullptr) (this->*leave)(nullptr);
}

void KAccountFormDlg::onClickExitButton(engine::Object* /*sender*/) {
    if (m_bAnswerPending) {
        // The busy circle opens for the first press only, which matches the single close in
        // leaveWhenAnswered. A later press just replaces the target: exit followed by back ends in
        // the account centre.
        if (m_pPendingLeave == nullptr) NotifyManager::shareNotifyManager()->showCircleLoading();
        m_pPendingLeave = &KAccountFormDlg::onClickExitButton;
        return;
    }
    KTOVRA::RunActOfDlgOut(this, true);
    KTOVRA::setMainMenuVisible(true);
}

void KAccountFormDlg::onClickBackButton(engine::Object* /*sender*/) {
    if (m_bAnswerPending) {
        if (m_pPendingLeave == nullptr) NotifyManager::shareNotifyManager()->showCircleLoading();
        m_pPendingLeave = &KAccountFormDlg::onClickBackButton;
        return;
    }
    KAccountCentreDlg* centre = KAccountCentreDlg::create();
    // Without the centre the form stays open, so the player is not left with no dialog at all.
    if (centre == nullptr) return;
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(centre);
    KTOVRA::RunActOfDlgSwap(centre, this, true);
}

// The request must not be null. Lock, flag and timer are set before sending because a failure can
// be reported at once; set afterwards, they would overwrite its release and hold the form until
// the timeout. Each call sets the wait back to the full 20 s.
void KAccountFormDlg::sendRequest(AbstractData* request) {
    request->setIsCheckReturnOverTime(true);
    m_disableTouch.setDisable(kLockSeconds);
    m_bAnswerPending = true;
    m_fPendingSeconds = kAnswerWaitSeconds;
    // A request that cannot go out is answered at once with an error, which ends the wait.
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void KAccountFormDlg::notify(const char* gbkText) {
    KTOVRA::popupNotify(qorUtil::atu_rtBuf(gbkText));
}

std::string KAccountFormDlg::textOf(const engine::EditBox* box) {
    return box != nullptr ? box->getText() : "";
}

// Letter case is lost here: "Abc123" and "abc123" give the same text, so comparisons made on the
// result ignore case.
std::string KAccountFormDlg::lowerText(const engine::EditBox* box) {
    return qorUtil::toLowerCase(textOf(box).c_str());
}

KAccountMailFormDlg::~KAccountMailFormDlg() {
    setMailBox(nullptr);
}

// hold retains before it releases, so setting the box that is already held does not destroy it;
// null just lets go of the old one.
void KAccountMailFormDlg::setMailBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pMailBox, box);
}

bool KAccountMailFormDlg::initMailForm(const char* gbkTitle, float exitSizeScale, bool whiteCaption) {
    if (!initLayer()) return false;
    m_pWindow = KAccountDlgWidgets::addWindow(this, "ui/login/n_denglu06.png", &m_pMenu);
    if (m_pWindow == nullptr) return false;
    const float w = m_pWindow->getContentSize().width;
    const float h = m_pWindow->getContentSize().height;
    engine::MenuItemSprite* exit =
        KAccountDlgWidgets::addImageButton(m_pMenu, "ui/n_gongyong/n_jiemian07.png",
                                           engine::ObjectCallback(this, &KAccountFormDlg::onClickExitButton),
                                           engine::Point(w - 45, h - 28), exitSizeScale);
    if (exit == nullptr || KAccountDlgWidgets::addTitle(m_pWindow, gbkTitle, "ui/n_fnt_font/fubiaoti2.fnt",
                                                        engine::Point(w / 2, h - 30)) == nullptr) {
        return false;
    }
    exit->setScale(0.6f);

    // Caption, background and box share this height and are anchored at half their own, which
    // lines them up. Across, the caption ends at 106, the background spans 110 to 400, and the box
    // starts at 118 and is 290 - 16 = 274 wide, ending at 392: 8 free on each side.
    const float rowY = h / 2 + 20;
    engine::NineSliceSprite* background =
        KCocoUi::create9Sprite("ui/n_gongyong/n_jiemian34.png", 290, 46, 0, 0);
    if (background == nullptr) return false;
    background->setAnchorPoint(engine::Point(0, 0.5f));
    background->setPosition(engine::Point(110, rowY));
    m_pWindow->addChild(background);
    engine::EditBox* box = KAccountDlgWidgets::createEditBox(engine::Size(290 - 16, 46), kMailLength);
    if (box == nullptr) return false;
    box->setAnchorPoint(engine::Point(0, 0.5f));
    box->setPosition(engine::Point(118, rowY));
    box->setInputMode(engine::EditBox::kInputModeEmailAddress);
    m_pWindow->addChild(box);
    setMailBox(box);
    const qorFontSetting font = KAccountDlgWidgets::fieldFont();
    engine::TtfLabel* caption =
        engine::TtfLabel::create(qorUtil::atu_rtBuf("邮箱账号"), font.getFontType(), 18);
    if (caption == nullptr) return false;
    if (whiteCaption) caption->setColor(engine::Color3(255, 255, 255));
    caption->setAnchorPoint(engine::Point(1, 0.5f));
    caption->setPosition(engine::Point(106, rowY));
    m_pWindow->addChild(caption);
    return addOkButton();
}

void KAccountMailFormDlg::onClickOkButton(engine::Object* /*sender*/) {
    if (m_disableTouch.isDisable()) return;
    // The text is checked as typed, without trimming, so an address with a trailing blank gets the
    // invalid notice.
    const std::string mail = textOf(m_pMailBox);
    if (mail.empty()) {
        notify("请输入绑定的邮箱账号");
        return;
    }
    if (!isValidMail(mail.c_str())) {
        notify(getInvalidMailText());
        return;
    }
    sendMail(mail);
}

void KAccountMailFormDlg::sendMailRequest(AbstractData* request, const std::string& mail) {
    // Stored before the answer is known, so the login data keeps this address even when the
    // request fails.
    CQDataGlobal::sharedData()->setMail(mail);
    sendRequest(request);
}

void KAccountMailFormDlg::showAnswer(const std::string& text) {
    KTOVRA::popupNotify(text.c_str());
    // Closes at once when called from onAnswer, since the pending flag is already down by then.
    onClickExitButton(nullptr);
}

bool KAccountMailFormDlg::isValidMail(const char* text) {
    if (text == nullptr) return false;
    const size_t n = std::strlen(text);
    size_t atSigns = 0;
    size_t lastAt = 0;
    size_t lastDot = 0;
    for (size_t i = 0; i < n; ++i) {
        // The cast matters: isprint and isspace are undefined for negative values, which a plain
        // char holding a GBK or UTF-8 byte can have.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isprint(c) || std::isspace(c)) return false;
        if (c == '@') {
            ++atSigns;
            lastAt = i;
        } else if (c == '.') {
            lastDot = i;
        }
    }
    return n <= 64 && lastAt > 0 && lastDot >= lastAt + 2 && n - lastDot > 2 && n - lastDot <= 5 &&
           atSigns == 1;
}
