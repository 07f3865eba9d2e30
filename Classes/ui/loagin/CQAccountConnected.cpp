#include "ui/loagin/CQAccountConnected.h"

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQAccountPanelParts.h"
#include "ui/loagin/CQDataGlobal.h"

namespace parts = CQAccountPanelParts;

namespace {
const int kWelcomeFontSize = 24;
}  // namespace

CQAccountConnected* CQAccountConnected::create() {
    CQAccountConnected* panel = new CQAccountConnected();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->setCascadeOpacityEnabled(true);
    panel->autorelease();
    return panel;
}

bool CQAccountConnected::init() {
    if (!qorUiScreenLayer::init()) return false;
    engine::Node* background = parts::createBackground(this);
    if (background == nullptr) return false;
    if (!parts::addTitle(background, "账号中心")) return false;
    const std::string welcome =
        qorUtil::atu_rtStr("欢迎您回来，") + CQDataGlobal::sharedData()->getAccountName();
    m_pWelcome = engine::TtfLabel::create(welcome.c_str(), qorUtil::getFontNameChinese(), kWelcomeFontSize);
    if (m_pWelcome == nullptr) return false;
    m_pWelcome->setColor(engine::Color3(0, 0, 0));
    m_pWelcome->setAnchorPoint(engine::Point(0.5f, 0));
    m_pWelcome->setPosition(engine::Point(parts::kWidth / 2.0f, parts::kHeight - 128));
    background->addChild(m_pWelcome);

    engine::Menu* menu = parts::addMenu(background);
    if (menu == nullptr) return false;
    const engine::ObjectCallback click(this, &CQAccountConnected::onMenuItemClick);
    engine::MenuItemSprite* change = parts::addTextButton(
        menu, "修改密码", engine::Point(parts::kWidth / 2.0f, parts::kHeight / 2.0f), parts::kTagOk, click);
    if (change == nullptr) return false;
    change->setAnchorPoint(engine::Point(0.5f, 0));
    if (parts::addTextButton(menu, "注销账号",
                             engine::Point(parts::kWidth / 2.0f, parts::kHeight / 2.0f - 80), parts::kTagBack,
                             click) == nullptr) {
        return false;
    }
    if (parts::addCloseButton(menu, click) == nullptr) return false;
    if (!parts::addTip(background)) return false;
    addChild(background);
    return true;
}

void CQAccountConnected::onMenuItemClick(engine::Object* item) {
    engine::Node* node = dynamic_cast<engine::Node*>(item);
    if (node == nullptr) return;
    switch (node->getTag()) {
        case parts::kTagClose:
            qorGameMgr::sharedGameMgr()->fadeOut(this);
            callBack(node);
            break;
        case parts::kTagOk:
        case parts::kTagBack:
            callBack(node);
            break;
        default:
            break;
    }
}

void CQAccountConnected::callBack(engine::Node* item) {
    if (m_pCallbackTarget != nullptr && m_pfnCallback != nullptr) {
        (m_pCallbackTarget->*m_pfnCallback)(item);
    }
}
