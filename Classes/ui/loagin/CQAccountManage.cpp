#include "ui/loagin/CQAccountManage.h"

#include "ACCOUNT.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/xpOperLog.h"
#include "ui/loagin/CQAccountConnected.h"
#include "ui/loagin/CQAccountModifyPassword.h"
#include "ui/loagin/CQAccountPanelParts.h"
#include "ui/loagin/CQAccountRegister.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

namespace {
constexpr const char* kName = "CQAccountManage";
constexpr int kAccountMain = 10;
constexpr int kModifyPasswordOkSub = 51;
constexpr int kBindAccountOkSub = 56;
constexpr int kFloating = 1;
constexpr int kBox = 2;
}  // namespace

CQAccountManage* CQAccountManage::create() {
    return qorNewInitedLayer<CQAccountManage>();
}

bool CQAccountManage::init() {
    if (!engine::Layer::init()) return false;
    // Its panels take every touch: the town under them is dimmed, as under the account centre.
    qorUtil::addBgMask(this);
    if (CQDataGlobal::sharedData()->isDefaultAccount()) {
        enterRegisterLayer();
    } else {
        enterConnectedLayer();
    }
    return true;
}

void CQAccountManage::onEnter() {
    engine::Layer::onEnter();
    initNetProtocol();
}

void CQAccountManage::onExit() {
    engine::Layer::onExit();
    uninitNetProtocol();
}

void CQAccountManage::initNetProtocol() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&CQAccountManage::handleNetProtocol);
    net->registerHandleSegment(handler, this, kAccountMain, 0);
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
}

void CQAccountManage::uninitNetProtocol() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&CQAccountManage::handleNetProtocol);
    net->unRegisterHandleSegment(handler, this, kAccountMain);
    net->unRegisterHandleSegment(handler, this, qorErrProtocol::kMainType);
}

void CQAccountManage::close() {
    qorGameMgr::sharedGameMgr()->popLayer(kName, false);
}

// ---- panels ---------------------------------------------------------------------------------

void CQAccountManage::addPanel(engine::Node* panel, int tag) {
    const engine::Size outer = getContentSize();
    const engine::Size inner = panel->getContentSize();
    panel->setPosition(engine::Point((outer.width - inner.width) / 2, (outer.height - inner.height) / 2));
    addChild(panel, tag, tag);
}

void CQAccountManage::enterRegisterLayer() {
    CQAccountRegister* panel = CQAccountRegister::create(this, 1);
    if (panel != nullptr) addPanel(panel, kRegisterTag);
}

CQAccountConnected* CQAccountManage::enterConnectedLayer() {
    CQAccountConnected* panel = CQAccountConnected::create();
    if (panel == nullptr) return nullptr;
    panel->registerCallback(this, static_cast<SEL_AccountPanelFunc>(&CQAccountManage::onConnectedCallback));
    addPanel(panel, kConnectedTag);
    return panel;
}

void CQAccountManage::enterModifyPasswordLayer() {
    CQAccountModifyPassword* panel = CQAccountModifyPassword::create();
    if (panel == nullptr) return;
    panel->registerCallback(
        this, static_cast<SEL_AccountPanelDataFunc>(&CQAccountManage::onModifyPasswordCallback));
    addPanel(panel, kModifyPasswordTag);
}

void CQAccountManage::releaseLayerByTag(int tag) {
    engine::Node* child = getChildByTag(tag);
    if (child != nullptr) child->removeFromParentAndCleanup(true);
}

void CQAccountManage::onRegisterClose() {
    close();
}

void CQAccountManage::onRegisterOk(const std::string& account, const std::string& password) {
    requestAccountBind(account, password);
}

void CQAccountManage::onReturnLogin() {}

void CQAccountManage::onConnectedCallback(engine::Node* item) {
    if (item == nullptr) return;
    switch (item->getTag()) {
        case CQAccountPanelParts::kTagBack: {
            requestLogout();
            CQDataGlobal* login = CQDataGlobal::sharedData();
            login->logoutAccountClear();
            CQDataServerList* server = login->getCurrentServerList();
            if (server != nullptr) {
                server->setCurrentActor(nullptr);
                server->setServerState(2);
            }
            releaseLayerByTag(kConnectedTag);
            // The logout goes out first; the login screen opens its own link.
            CQDataGlobal::closeGameLink();
            qorGameMgr* manager = qorGameMgr::sharedGameMgr();
            manager->popAllLayer();
            login->setCurrLoginPath(2);
            manager->pushLayer("CQLoginLayer", 0, false);
            break;
        }
        case CQAccountPanelParts::kTagOk:
            releaseLayerByTag(kConnectedTag);
            enterModifyPasswordLayer();
            xpOperLog::sharedXpOperLog()->clientOperLog(1, 3, 8, 0);
            break;
        case CQAccountPanelParts::kTagClose:
            close();
            xpOperLog::sharedXpOperLog()->clientOperLog(1, 3, 9, 0);
            break;
        default:
            break;
    }
}

void CQAccountManage::onModifyPasswordCallback(engine::Node* item, void* data) {
    ACCOUNT_ModifyPassword* prepared = static_cast<ACCOUNT_ModifyPassword*>(data);
    if (item != nullptr) {
        switch (item->getTag()) {
            case CQAccountPanelParts::kTagOk:
                if (prepared != nullptr) {
                    releaseLayerByTag(kModifyPasswordTag);
                    requestModifyPassword(prepared->getOldPassword(), prepared->getPassword());
                }
                break;
            case CQAccountPanelParts::kTagBack:
                releaseLayerByTag(kModifyPasswordTag);
                enterConnectedLayer();
                break;
            case CQAccountPanelParts::kTagClose:
                close();
                break;
            default:
                break;
        }
    }
    delete prepared;
}

// ---- requests -------------------------------------------------------------------------------

void CQAccountManage::requestAccountBind(const std::string& name, const std::string& password) {
    ACCOUNT_BindAccount* request = static_cast<ACCOUNT_BindAccount*>(ProtocolCreator::New(10, 55));
    if (request == nullptr) return;
    request->setAccountName(name);
    request->setPassword(password);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void CQAccountManage::requestModifyPassword(const std::string& oldPassword, const std::string& newPassword) {
    CQDataGlobal::sharedData()->setNewPassword(newPassword);
    ACCOUNT_ModifyPassword* request = static_cast<ACCOUNT_ModifyPassword*>(ProtocolCreator::New(10, 50));
    if (request == nullptr) return;
    request->setOldPassword(oldPassword);
    request->setPassword(newPassword);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void CQAccountManage::requestLogout() {
    ACCOUNT_Logout* request = static_cast<ACCOUNT_Logout*>(ProtocolCreator::New(10, 27));
    if (request == nullptr) return;
    request->setAccountId(0);
    request->setKey("");
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// ---- answers --------------------------------------------------------------------------------

bool CQAccountManage::handleNetProtocol(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == qorErrProtocol::kMainType) {
        qorErrProtocol* error = dynamic_cast<qorErrProtocol*>(message);
        NotifyManager* notices = NotifyManager::shareNotifyManager();
        if (error != nullptr) notices->SendNotifyMsg(error->getCause(), kFloating);
        notices->closeCircleLoading();
        return true;
    }
    if (message->getMainType() != kAccountMain) return false;
    switch (message->getSubType()) {
        case kModifyPasswordOkSub:
            handleModifyPasswordOk(message);
            return true;
        case kBindAccountOkSub:
            handleBindAccountOk(message);
            return true;
        default:
            return false;
    }
}

void CQAccountManage::handleBindAccountOk(AbstractData* answer) {
    ACCOUNT_BindAccountOk* ok = dynamic_cast<ACCOUNT_BindAccountOk*>(answer);
    if (ok == nullptr) return;
    const std::string text =
        qorUtil::atu_rtStr("账号：") + ok->getAccountName() + qorUtil::atu_rtStr("注册成功，请妥善保管！");
    CQDataGlobal* login = CQDataGlobal::sharedData();
    login->setAccountName(ok->getAccountName());
    login->setPassword(ok->getPassword());
    login->save();
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kBox);
    close();
}

void CQAccountManage::handleModifyPasswordOk(AbstractData* /*answer*/) {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    login->setPassword(login->getNewPassword());
    login->save();
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr("密码修改成功，请妥善保管您的新密码！"), kBox);
    close();
}
