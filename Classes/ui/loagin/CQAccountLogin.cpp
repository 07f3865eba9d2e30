#include "ui/loagin/CQAccountLogin.h"

#include "engine/actions/Action.h"
#include "engine/menu/Menu.h"
#include "engine/ui/EditBox.h"
#include "ui/loagin/CQAccountPanelParts.h"
#include "ui/loagin/CQLoginListener.h"

namespace parts = CQAccountPanelParts;

namespace {
const size_t kMinLength = 6;
}  // namespace

CQAccountLogin* CQAccountLogin::create(CLoginListener* listener) {
    CQAccountLogin* panel = new CQAccountLogin(listener);
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->setCascadeOpacityEnabled(true);
    panel->autorelease();
    return panel;
}

CQAccountLogin::~CQAccountLogin() {
    if (m_pMoveAction != nullptr) m_pMoveAction->release();
}

bool CQAccountLogin::init() {
    if (!qorUiScreenLayer::init()) return false;
    engine::Node* background = parts::createBackground(this);
    if (background == nullptr) return false;
    m_pUserNameBox = parts::addFieldRow(background, "用户名", parts::kRowY[0], false, this);
    m_pPasswordBox = parts::addFieldRow(background, "密码", parts::kRowY[1], true, this);
    if (m_pUserNameBox == nullptr || m_pPasswordBox == nullptr) return false;
    if (!parts::addTitle(background, "登录")) return false;
    engine::Menu* menu = parts::addMenu(background);
    if (menu == nullptr) return false;
    const engine::ObjectCallback click(this, &CQAccountLogin::onMenuItemClick);
    if (parts::addCloseButton(menu, click) == nullptr) return false;
    if (parts::addTextButton(menu, "确定", engine::Point(parts::kWidth / 2.0f, parts::kHeight / 2.0f - 32),
                             parts::kTagOk, click) == nullptr) {
        return false;
    }
    if (!parts::addTip(background)) return false;
    addChild(background);
    return true;
}

void CQAccountLogin::update(float /*dt*/) {
    if (!parts::slideEnded(m_pMoveAction)) return;
    if (m_pListener != nullptr) m_pListener->onRegister();
}

void CQAccountLogin::setUserName(const std::string& text) {
    if (m_pUserNameBox != nullptr) m_pUserNameBox->setText(text.c_str());
}

void CQAccountLogin::setPassword(const std::string& text) {
    if (m_pPasswordBox != nullptr) m_pPasswordBox->setText(text.c_str());
}

void CQAccountLogin::onMenuItemClick(engine::Object* item) {
    engine::Node* node = dynamic_cast<engine::Node*>(item);
    if (node == nullptr) return;
    switch (node->getTag()) {
        case parts::kTagClose:
            if (m_pListener != nullptr) m_pListener->onLoginClose();
            break;
        case parts::kTagOk:
            handleLoginOk();
            break;
        case parts::kTagBack:
            if (m_pListener != nullptr) m_pListener->onRegister();
            break;
        default:
            break;
    }
}

void CQAccountLogin::handleLoginOk() {
    const std::string account = parts::readLower(m_pUserNameBox);
    const std::string password = parts::readLower(m_pPasswordBox);
    if (account.size() < kMinLength) {
        parts::refuse("用户名至少为6个字母或数字");
        return;
    }
    if (password.size() < kMinLength) {
        parts::refuse("密码至少为6个字母或数字");
        return;
    }
    if (m_pListener != nullptr) m_pListener->onLoginOk(account, password);
}

void CQAccountLogin::moveOpen() {
    parts::slideIn(this);
}

void CQAccountLogin::moveClose() {
    parts::slideOut(this, m_pMoveAction);
}

void CQAccountLogin::editingDidBegin(engine::EditBox* box) {
    parts::logBegan(box);
}

void CQAccountLogin::editingDidEnd(engine::EditBox* box) {
    parts::logEnded(box);
}

void CQAccountLogin::textChanged(engine::EditBox* box, const std::string& /*text*/) {
    parts::logChanged(box);
}

void CQAccountLogin::returned(engine::EditBox* box) {
    parts::logReturned(box);
}
