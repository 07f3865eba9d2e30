/*
 * Builds the registration form, checks what was typed and reports the outcome to a listener. init
 * hangs the fields and buttons on one background, and the buttons come back through
 * onMenuItemClick, which tells them apart by tag. Leaving has two routes: the back button reports
 * at once, while handleReturnLogin starts a slide-out whose end update notices before it reports.
 * The listener may be null, and the reports are then dropped.
 */
#include "ui/loagin/CQAccountRegister.h"

#include "engine/actions/Action.h"
#include "engine/menu/Menu.h"
#include "engine/ui/EditBox.h"
#include "ui/base/CQCommonClass.h"
#include "ui/loagin/CQAccountPanelParts.h"
#include "ui/loagin/CQLoginListener.h"

namespace parts = CQAccountPanelParts;

namespace {
// Counted in bytes of the lower-cased text, for the account and the password alike.
const size_t kMinLength = 6;
}  // namespace

CQAccountRegister* CQAccountRegister::create(CRegisterListener* listener, int hideBack) {
    CQAccountRegister* panel = new CQAccountRegister(listener, hideBack);
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->setCascadeOpacityEnabled(true);
    panel->autorelease();
    return panel;
}

// slideOut leaves its action retained in m_pMoveAction, so a panel destroyed in mid-slide has to
// drop that reference here.
CQAccountRegister::~CQAccountRegister() {
    if (m_pMoveAction != nullptr) m_pMoveAction->release();
}

// A missing part fails the whole init, and create then deletes the panel. The background joins the
// panel only after everything on it has been made.
bool CQAccountRegister::init() {
    if (!qorUiScreenLayer::init()) return false;
    engine::Node* background = parts::createBackground(this);
    if (background == nullptr) return false;
    m_pUserNameBox = parts::addFieldRow(background, "用户名", parts::kRowY[0], false, this);
    m_pPasswordBox = parts::addFieldRow(background, "密码", parts::kRowY[1], true, this);
    m_pConfirmBox = parts::addFieldRow(background, "重复密码", parts::kRowY[2], true, this);
    if (m_pUserNameBox == nullptr || m_pPasswordBox == nullptr || m_pConfirmBox == nullptr) return false;
    if (!parts::addTitle(background, "注册")) return false;
    engine::Menu* menu = parts::addMenu(background);
    if (menu == nullptr) return false;
    const engine::ObjectCallback click(this, &CQAccountRegister::onMenuItemClick);
    if (m_bHideBack == 0 && parts::addBackButton(menu, click) == nullptr) return false;
    if (parts::addCloseButton(menu, click) == nullptr) return false;
    if (parts::addTextButton(menu, "确定", engine::Point(parts::kWidth / 2.0f, parts::kHeight / 2.0f - 96),
                             parts::kTagOk, click) == nullptr) {
        return false;
    }
    if (!parts::addTip(background)) return false;
    addChild(background);
    return true;
}

// slideEnded clears m_pMoveAction when it answers true, so one finished slide-out gives one
// onReturnLogin, however many frames follow.
void CQAccountRegister::update(float /*dt*/) {
    if (!parts::slideEnded(m_pMoveAction)) return;
    if (m_pListener != nullptr) m_pListener->onReturnLogin();
}

void CQAccountRegister::onMenuItemClick(engine::Object* item) {
    engine::Node* node = dynamic_cast<engine::Node*>(item);
    if (node == nullptr) return;
    switch (node->getTag()) {
        case parts::kTagClose:
            if (m_pListener != nullptr) m_pListener->onRegisterClose();
            break;
        case parts::kTagOk:
            handleRegister();
            break;
        case parts::kTagBack:
            if (m_pListener != nullptr) m_pListener->onReturnLogin();
            break;
        default:
            break;
    }
}

// The checks run in order, and the first failure shows its notice and ends the attempt. Comparing
// the two passwords first means the later tests need only one of them. All three texts are
// lower-cased, so "Abc123" and "abc123" match and the listener gets "abc123", while "abc12" has 5
// bytes and is refused.
void CQAccountRegister::handleRegister() {
    const std::string account = parts::readLower(m_pUserNameBox);
    const std::string password = parts::readLower(m_pPasswordBox);
    const std::string confirm = parts::readLower(m_pConfirmBox);
    if (password != confirm) {
        parts::refuse("重复密码必须与密码一致");
        return;
    }
    if (account.size() < kMinLength) {
        parts::refuse("用户名至少为6个字母或数字");
        return;
    }
    if (!CQCommonClass::isLetterNumber(account)) {
        parts::refuse("用户名必须为字母或数字");
        return;
    }
    if (password.size() < kMinLength) {
        parts::refuse("密码至少为6个字母或数字");
        return;
    }
    if (!CQCommonClass::isLetterNumber(password)) {
        parts::refuse("密码必须为字母或数字");
        return;
    }
    if (m_pListener != nullptr) m_pListener->onRegisterOk(account, password);
}

void CQAccountRegister::handleReturnLogin() {
    moveClose();
}

void CQAccountRegister::moveOpen() {
    parts::slideIn(this);
}

void CQAccountRegister::moveClose() {
    parts::slideOut(this, m_pMoveAction);
}

void CQAccountRegister::editingDidBegin(engine::EditBox* box) {
    parts::logBegan(box);
}

void CQAccountRegister::editingDidEnd(engine::EditBox* box) {
    parts::logEnded(box);
}

void CQAccountRegister::textChanged(engine::EditBox* box, const std::string& /*text*/) {
    parts::logChanged(box);
}

void CQAccountRegister::returned(engine::EditBox* box) {
    parts::logReturned(box);
}
