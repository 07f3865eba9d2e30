#include "ui/loagin/CQAccountModifyPassword.h"

#include "ACCOUNT.h"
#include "engine/menu/Menu.h"
#include "engine/ui/EditBox.h"
#include "net/protocol/ProtocolCreator.h"
#include "qor/base/qorGameMgr.h"
#include "ui/base/CQCommonClass.h"
#include "ui/loagin/CQAccountPanelParts.h"

namespace parts = CQAccountPanelParts;

namespace {
const size_t kMinLength = 6;
}  // namespace

CQAccountModifyPassword* CQAccountModifyPassword::create() {
    CQAccountModifyPassword* panel = new CQAccountModifyPassword();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->setCascadeOpacityEnabled(true);
    panel->autorelease();
    return panel;
}

bool CQAccountModifyPassword::init() {
    if (!qorUiScreenLayer::init()) return false;
    engine::Node* background = parts::createBackground(this);
    if (background == nullptr) return false;
    m_pOldPasswordBox = parts::addFieldRow(background, "原密码", parts::kRowY[0], true, this);
    m_pNewPasswordBox = parts::addFieldRow(background, "新密码", parts::kRowY[1], true, this);
    m_pConfirmBox = parts::addFieldRow(background, "重复密码", parts::kRowY[2], true, this);
    if (m_pOldPasswordBox == nullptr || m_pNewPasswordBox == nullptr || m_pConfirmBox == nullptr)
        return false;
    if (!parts::addTitle(background, "修改密码")) return false;
    engine::Menu* menu = parts::addMenu(background);
    if (menu == nullptr) return false;
    const engine::ObjectCallback click(this, &CQAccountModifyPassword::onMenuItemClick);
    if (parts::addBackButton(menu, click) == nullptr || parts::addCloseButton(menu, click) == nullptr)
        return false;
    if (parts::addTextButton(menu, "确定", engine::Point(parts::kWidth / 2.0f, parts::kHeight / 2.0f - 96),
                             parts::kTagOk, click) == nullptr) {
        return false;
    }
    if (!parts::addTip(background)) return false;
    addChild(background);
    return true;
}

void CQAccountModifyPassword::onMenuItemClick(engine::Object* item) {
    engine::Node* node = dynamic_cast<engine::Node*>(item);
    if (node == nullptr) return;
    switch (node->getTag()) {
        case parts::kTagClose:
            qorGameMgr::sharedGameMgr()->fadeOut(this);
            callBack(node, nullptr);
            break;
        case parts::kTagOk:
            callBack(node, handleOkEvent());
            break;
        case parts::kTagBack:
            callBack(node, nullptr);
            break;
        default:
            break;
    }
}

bool CQAccountModifyPassword::verifyPassword() {
    const std::string password = parts::readLower(m_pNewPasswordBox);
    const std::string confirm = parts::readLower(m_pConfirmBox);
    if (password != confirm) {
        parts::refuse("重复密码必须与密码一致");
        return false;
    }
    if (password.size() < kMinLength) {
        parts::refuse("密码至少为6个字母或数字");
        return false;
    }
    if (!CQCommonClass::isLetterNumber(password)) {
        parts::refuse("密码必须为字母或数字");
        return false;
    }
    return true;
}

ACCOUNT_ModifyPassword* CQAccountModifyPassword::handleOkEvent() {
    if (!verifyPassword()) return nullptr;
    ACCOUNT_ModifyPassword* request = static_cast<ACCOUNT_ModifyPassword*>(ProtocolCreator::New(10, 50));
    if (request == nullptr) return nullptr;
    request->setOldPassword(parts::readLower(m_pOldPasswordBox));
    request->setPassword(parts::readLower(m_pNewPasswordBox));
    return request;
}

void CQAccountModifyPassword::returned(engine::EditBox* /*box*/) {}

void CQAccountModifyPassword::callBack(engine::Node* item, void* data) {
    if (m_pCallbackTarget != nullptr && m_pfnCallback != nullptr) {
        (m_pCallbackTarget->*m_pfnCallback)(item, data);
    } else {
        delete static_cast<ACCOUNT_ModifyPassword*>(data);
    }
}
