/*
 * Builds the login form, checks what was typed and reports to a listener; it sends no login
 * request itself. create runs init, which fills the two box members that the accessors and
 * onClickOkButton read. OK passes the cleaned account and password to onLoginOk, and the close
 * button calls onLoginClose. The listener is a plain pointer, so it must outlive the dialog or at
 * least its last button press.
 */
#include "ui/loagin/KAccountLoginDlg.h"

#include <cstdio>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginListener.h"
#include "ui/loagin/KAccountCentreDlg.h"
#include "ui/loagin/KAccountDlgWidgets.h"

namespace {
const char* const kWindow = "ui/login/n_denglu01.png";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
}  // namespace

KAccountLoginDlg* KAccountLoginDlg::create(CLoginListener* listener) {
    KAccountLoginDlg* dialog = new KAccountLoginDlg(listener);
    // A half-built dialog is deleted directly, as it is not yet in the autorelease pool; its
    // destructor releases whichever boxes init had stored. A finished one is autoreleased, so the
    // caller must add it to a parent or retain it to keep it.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

KAccountLoginDlg::~KAccountLoginDlg() {
    setUserNameBox(nullptr);
    setPasswordBox(nullptr);
}

// The extra reference keeps the box valid for the accessors even if its row is removed from the
// list.
void KAccountLoginDlg::setUserNameBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pUserNameBox, box);
}

void KAccountLoginDlg::setPasswordBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pPasswordBox, box);
}

void KAccountLoginDlg::setUserName(const std::string& name) {
    if (m_pUserNameBox != nullptr) m_pUserNameBox->setText(name.c_str());
}

// Returns the text as typed; lower-casing and the removal of blanks happen only in
// onClickOkButton.
std::string KAccountLoginDlg::getUserName() const {
    return m_pUserNameBox != nullptr ? m_pUserNameBox->getText() : "";
}

void KAccountLoginDlg::setPassword(const std::string& password) {
    if (m_pPasswordBox != nullptr) m_pPasswordBox->setText(password.c_str());
}

bool KAccountLoginDlg::hasPassword() const {
    // An empty C string starts with its terminator, so one byte decides this without copying the
    // password.
    return m_pPasswordBox != nullptr && *m_pPasswordBox->getText() != '\0';
}

bool KAccountLoginDlg::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    engine::Sprite* window = KAccountDlgWidgets::addWindow(this, kWindow, &m_pMenu);
    if (window == nullptr) return false;
    const float w = window->getContentSize().width;
    const float h = window->getContentSize().height;
    if (KAccountDlgWidgets::addImageButton(m_pMenu, kCloseButton,
                                           engine::ObjectCallback(this, &KAccountLoginDlg::onClickExitButton),
                                           engine::Point(w - 56, h - 50), 2) == nullptr ||
        KAccountDlgWidgets::addTitle(window, "登陆", kTitleFont, engine::Point(w / 2, h - 70)) == nullptr) {
        return false;
    }
    KUiScrollLayer* list = KAccountDlgWidgets::addFieldPanel(window);
    if (list == nullptr) return false;
    // Row 0 takes the name and row 1 the password, at y = 0 and y = -88. Any failure ends init,
    // and create then discards the dialog.
    for (int i = 0; i < 2; ++i) {
        engine::Node* row = KAccountDlgWidgets::addRow(list, i);
        engine::EditBox* box =
            row != nullptr ? KAccountDlgWidgets::addFieldBox(row, i == 0 ? "用户名" : "密码", kMaxLength)
                           : nullptr;
        if (box == nullptr) return false;
        if (i == 0) {
            setUserNameBox(box);
        } else {
            // Set before the box is stored, so a password filled in through setPassword is masked
            // from the start.
            box->setInputFlag(engine::EditBox::kInputFlagPassword);
            setPasswordBox(box);
        }
    }
    list->fixNodes();

    engine::MenuItemSprite* ok = KAccountDlgWidgets::createCaptionButton(
        "确定", engine::ObjectCallback(this, &KAccountLoginDlg::onClickOkButton));
    if (ok == nullptr) return false;
    ok->setPosition(engine::Point(w / 2, 42));
    m_pMenu->addChild(ok);
    return true;
}

void KAccountLoginDlg::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void KAccountLoginDlg::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KAccountLoginDlg::update(float dt) {
    (void)dt;
}

void KAccountLoginDlg::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void KAccountLoginDlg::onClickOkButton(engine::Object* sender) {
    (void)sender;
    // Only the case is changed here. Blanks stay in the password and count towards its length,
    // while the account below loses them.
    const std::string password =
        qorUtil::toLowerCase(m_pPasswordBox != nullptr ? m_pPasswordBox->getText() : "");
    std::string account;
    KUi::stripBlankChar(qorUtil::toLowerCase(m_pUserNameBox != nullptr ? m_pUserNameBox->getText() : ""),
                        account);
    char text[128];
    // Length is measured after the blanks are gone: "Ab C12 3" becomes "abc123", exactly six
    // bytes, and passes, while "ab 123" shrinks to five and is refused. The account is tested
    // first, so one press shows one notice at most.
    if (account.size() < static_cast<size_t>(kMinLength)) {
        std::snprintf(text, sizeof text, "用户名至少为%d个字母或数字", kMinLength);
        KTOVRA::popupNotify(qorUtil::atu_rtBuf(text));
        return;
    }
    if (password.size() < static_cast<size_t>(kMinLength)) {
        std::snprintf(text, sizeof text, "密码至少为%d个字母或数字", kMinLength);
        KTOVRA::popupNotify(qorUtil::atu_rtBuf(text));
        return;
    }
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    // Logging out comes before onLoginOk, so the listener starts from the logged-out state when
    // the chosen server's state is above 3. With no current server the step is skipped.
    if (server != nullptr && server->getServerState() > 3) KAccountCentreDlg::logout();
    // The last step on purpose of order: no member is read after it, so the listener may close the
    // dialog from inside the call. Both strings are locals and last until it returns.
    if (m_pListener != nullptr) m_pListener->onLoginOk(account, password);
}

void KAccountLoginDlg::onClickExitButton(engine::Object* sender) {
    (void)sender;
    if (m_pListener != nullptr) m_pListener->onLoginClose();
}
