/*
 * Runs the login from the channel sign-in to the game scene. update polls the login state: 1
 * starts the channel login, 3 opens the server panel and 5 sends the chosen server to the dispatch
 * layer. Once connected, a channel success leads to a login request or to the create-player page.
 * The replies then go through handleNetProtocol, from login to actor list to actor login, after
 * which the loader takes this screen's place. The login data singleton carries the current server,
 * the account and the last actor between these steps, so a value must be set there before the next
 * step reads it.
 */
#include "ui/loagin/CQLoginLayer.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <ctime>

#include "ACCOUNT.h"
#include "OPERATION.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/LogSink.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "platform/qorAnalytics.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/loagin/CQAccountConnected.h"
#include "ui/loagin/CQAccountModifyPassword.h"
#include "ui/loagin/CQAccountRegister.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQCreatePlayerInfo.h"
#include "ui/loagin/CQCreatePlayerLayer.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginBackgroundLayer.h"
#include "ui/loagin/CQLoginDispatchLayer.h"
#include "ui/loagin/CQLoginDnsLayer.h"
#include "ui/loagin/CQStartPageUtil.h"
#include "ui/loagin/KAccountLoginDlg.h"
#include "ui/loagin/KServerSelectPanel.h"
#include "ui/loagin/qorUiPassport.h"

namespace {

// Main message types this screen registers for, besides the error type; of main type 20 just sub
// type 99 is handled.
constexpr int kAccountMain = 10;
constexpr int kSystemMain = 1;
constexpr int kOperationMain = 20;
constexpr int kUpdateSub = 99;
// Notice kinds for SendNotifyMsg: the floating kind goes out without a listener, the box kind can
// carry a callback for its answer.
constexpr int kFloating = 1;
constexpr int kBox = 2;
constexpr int kBoxWidth = 450;
constexpr int kBoxHeight = 300;

// Retains before it releases, so a value kept alive only through the old one survives. Null clears
// the field. An autoreleased object straight from a create call lives on through this retain.
template <typename T>
void hold(T*& field, T* value) {
    if (value == field) return;
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

// The field is nulled as well, so a second drop does nothing and the null checks elsewhere see
// that the layer is gone.
template <typename T>
void drop(T*& field) {
    if (field != nullptr) field->release();
    field = nullptr;
}

void floating(const char* gbk) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr(gbk), kFloating);
}

// The login data's channel text as a number; 0 when it is not one.
int channelNumber() {
    const std::string& text = CQDataGlobal::sharedData()->getChannel();
    char* end = nullptr;
    // strtol stops at the first character that does not belong to the number: "37x" gives 37,
    // while "x37" leaves end at the start and gives 0.
    const long value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() ? static_cast<int>(value) : 0;
}

// Shared by the login and both registration requests, so that the three send the version in the
// same form.
std::string versionForCompare() {
    return CQDataGlobal::getVersionForCompare(CQDataGlobal::sharedData()->getClientVersion());
}

// Centres the node's content box on the parent's.
void centreIn(engine::Node* node, engine::Node* parent) {
    const engine::Size outer = parent->getContentSize();
    const engine::Size inner = node->getContentSize();
    // The offset is half the difference: a 400 by 300 node in a 960 by 640 parent goes to (280,
    // 170). A node larger than its parent gets a negative offset.
    node->setPosition(engine::Point((outer.width - inner.width) / 2, (outer.height - inner.height) / 2));
}

}  // namespace

CQLoginLayer* CQLoginLayer::create() {
    return qorNewInitedLayer<CQLoginLayer>();
}

CQLoginLayer::~CQLoginLayer() {
    // A later SDK event must not reach a screen that is gone.
    ILoginSdkObj* sdkObject = dynamic_cast<ILoginSdkObj*>(m_pLoginObj);
    // Cleared only while it is still this screen, so a delegate set by a newer screen stays in
    // place.
    if (sdkObject != nullptr && sdkObject->getDelegate() == this) {
        sdkObject->SetDelegate(static_cast<ILoginObjDelegate*>(nullptr));
    }
    // The boxes opened below name this screen as their listener; cancelling keeps a late answer
    // from calling a destroyed object.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    drop(m_pTipLayer);
    drop(m_pDnsLayer);
    drop(m_pDispatchLayer);
    drop(m_pCreatePlayerLayer);
    drop(m_pAccountLoginLayer);
    drop(m_pRegisterLayer);
}

bool CQLoginLayer::init() {
    srand48(static_cast<long>(std::time(nullptr)));
    if (!qorUiTouchLayer::init()) {
        return false;
    }
    CQStartPage::addStartImage(this);
    hold(m_pTipLayer, CQLoginBackgroundLayer::create());
    if (m_pTipLayer != nullptr) {
        const engine::Size size = getContentSize();
        m_pTipLayer->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
    hold(m_pDnsLayer, CQLoginDnsLayer::create(this, logincallfunc_selector(&CQLoginLayer::onDnsCallback)));
    if (m_pDnsLayer != nullptr) addChild(m_pDnsLayer, kDnsLayerZOrder, kDnsLayerTag);
    // The helper layers become children, so the dispatch layer is on stage together with this
    // screen and its delayed actions can run.
    hold(m_pDispatchLayer,
         CQLoginDispatchLayer::create(this, logincallfunc_selector(&CQLoginLayer::onDispatchServerSuccess),
                                      logincallfunc_selector(&CQLoginLayer::onDispatchServerFail)));
    if (m_pDispatchLayer != nullptr) addChild(m_pDispatchLayer, kDispatchLayerZOrder, kDispatchLayerTag);
    // Created last, when the helper layers that its events can lead to are in place.
    m_pLoginObj = qorUiPassport::createLoginObj(this);
    return true;
}

void CQLoginLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    // A screen that was gone while the road stood at the server list or the
    // connection left its state behind: this one shows the server list again.
    CQDataGlobal* login = CQDataGlobal::sharedData();
    if (login->getLoginState() == 4 || login->getLoginState() == 6) {
        login->setLoginState(3);
    }
    // Messages and updates are bound to the time on stage; onExit undoes the two steps in reverse
    // order.
    initNetProtocol();
    scheduleUpdate();
}

void CQLoginLayer::onExit() {
    unscheduleUpdate();
    uninitNetProtocol();
    qorUiTouchLayer::onExit();
}

// One handler takes the four main types. The sub type is registered as 0, and handleNetProtocol
// sorts the real sub types itself.
void CQLoginLayer::initNetProtocol() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&CQLoginLayer::handleNetProtocol);
    net->registerHandleSegment(handler, this, kAccountMain, 0);
    net->registerHandleSegment(handler, this, kSystemMain, 0);
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
    net->registerHandleSegment(handler, this, kOperationMain, 0);
}

void CQLoginLayer::uninitNetProtocol() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

// States 2, 4 and 6 mean that the step begun from the odd state before them is under way. The
// state moves on before the call, so the next frame does not repeat the step and a state set
// inside the call is not overwritten.
void CQLoginLayer::update(float /*dt*/) {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    switch (login->getLoginState()) {
        case 1:
            login->setLoginState(2);
            if (m_pLoginObj != nullptr) m_pLoginObj->Login();
            break;
        case 3:
            login->setLoginState(4);
            // The previous choice is forgotten before the panel opens, so it cannot be taken for
            // the new one.
            login->setSwitchDstServer(nullptr);
            openServerPanel();
            break;
        case 5: {
            CQDataServerList* chosen = login->getSwitchDstServer();
            // State 5 promises a chosen server. With asserts compiled out, a null one makes
            // selectServerCB open the create-player page.
            assert(chosen != nullptr);
            login->setLoginState(6);
            // Path 0 lifts the block that a logout puts on the stored-account login in
            // OnSDKLogonSuccess.
            login->setCurrLoginPath(0);
            selectServerCB(chosen);
            break;
        }
        default:
            break;
    }
}

// The panel hangs on the shared layer rather than on this screen, so removing this screen does not
// by itself remove the panel. Without a shared layer no panel is shown.
void CQLoginLayer::openServerPanel() {
    KServerSelectPanel* panel = KServerSelectPanel::create();
    qorSysGameLayer* shared = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (panel != nullptr && shared != nullptr) {
        shared->addChild(panel);
    }
}

// ---- server choice and dispatch ------------------------------------------------------

void CQLoginLayer::selectServerCB(engine::Object* object) {
    // Without a server there is nothing to connect to, so the player gets the create-player page;
    // an object of another type is ignored below.
    if (object == nullptr) {
        enterCreatePlayerLayer();
        return;
    }
    CQDataServerList* server = dynamic_cast<CQDataServerList*>(object);
    if (server == nullptr) {
        return;
    }
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // Set before connect, because the dispatch callbacks find their server through the login data.
    login->setCurrentServerList(server);
    login->setLastGroupName(server->getGroupName());
    // Server states as used here: 0 chosen, 2 connected, 3 ready for a login, 4 logged in, 5 actor
    // in the game, -1 dispatch failed. Other methods compare by order: above 1 means connected,
    // above 3 logged in.
    server->setServerState(0);
    if (m_pDispatchLayer != nullptr) m_pDispatchLayer->connect(server);
}

// Raises the state to 3 from the 2 that the dispatch layer set, then hands over to the channel
// object. The login request for a stored account is made in OnSDKLogonSuccess.
void CQLoginLayer::onDispatchServerSuccess() {
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    if (server != nullptr) server->setServerState(3);
    if (m_pLoginObj != nullptr) m_pLoginObj->loginArea();
}

void CQLoginLayer::onDispatchServerFail() {
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    if (server == nullptr) {
        k_gt_InsertBreakpoint(-1);
        return;
    }
    server->setServerState(-1);
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    // An empty version outside maintenance means that the detail did not arrive, and the answer to
    // this box restarts the login. Maintenance, an unusable address and used-up tries share the
    // other box, which leads to the server list.
    if (server->getServerVersion().empty() && !server->getMaintain()) {
        notices->SendNotifyMsg(qorUtil::atu_rtStr("未能获取服务器信息, 确认后重试"), kBox, this,
                               notifymsg_selector(&CQLoginLayer::onResumeFromBadNetNote), kBoxWidth, kBoxHeight);
    } else {
        notices->SendNotifyMsg(qorUtil::atu_rtStr("上次登录的服务器正在维护中, 按【确定】选择其它服务器"), kBox, this,
                               notifymsg_selector(&CQLoginLayer::onResumeFromMaintainNote), kBoxWidth,
                               kBoxHeight);
    }
}

void CQLoginLayer::onDnsCallback() {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    if (login->getDnsState() == 1) {
        // A server picked by the player comes before the default one.
        CQDataServerList* server = login->getSwitchDstServer();
        if (server == nullptr) server = login->getDefaultServerList();
        if (server != nullptr) {
            login->setCurrentServerList(server);
            server->setServerState(0);
            if (m_pDispatchLayer != nullptr) m_pDispatchLayer->connect(server);
        } else {
            // State 0 must come before the retry: retryConnectDns sets state 1 and calls this
            // method again before it returns, so a later reset would wipe out its result.
            login->setDnsState(0);
            if (m_pDnsLayer != nullptr) m_pDnsLayer->retryConnectDns();
        }
        return;
    }
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("服务器维护中，按【确定】重新连接"), kBox, this,
                                                       notifymsg_selector(&CQLoginLayer::onRetryDns));
}

void CQLoginLayer::onRetryDns(int /*button*/) {
    if (m_pDnsLayer != nullptr) m_pDnsLayer->retryConnectDns();
}

void CQLoginLayer::onResumeFromMaintainNote(int /*button*/) {
    // The page is built first because it reads the group name from the current server, which
    // enterServerListLayer then clears.
    enterCreatePlayerLayer();
    enterServerListLayer();
}

void CQLoginLayer::onResumeFromBadNetNote(int /*button*/) {
    retain();  // the restart may close this screen
    // Leaving the parent can give up the last other reference; the retain above keeps the object
    // valid up to the release.
    removeFromParent();
    CQDataGlobal::sharedData()->restart();
    release();
}

// Button 2 tries the fallback record again; other answers lead to the server list.
void CQLoginLayer::onChoiceOtherServer(int button) {
    if (button != 2) {
        enterCreatePlayerLayer();
        enterServerListLayer();
    } else if (m_pDnsLayer != nullptr) {
        m_pDnsLayer->retryConnectDns();
    }
}

// ---- channel SDK -------------------------------------------------------------------------

void CQLoginLayer::OnSDKLogonSuccess(engine::Object* /*data*/) {
    qorAnalytics::logEvent("channellogin");
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // A stored account logs in without asking only when both name and password are there. Path 2,
    // set by a logout, suppresses this so that the player is not signed in again at once.
    if (login->getCurrLoginPath() != 2 && !login->getAccountName().empty() && !login->getPassword().empty()) {
        requestLogin(login->getAccountName(), login->getPassword(), login->getUDID());
    } else {
        enterCreatePlayerLayer();
    }
}

void CQLoginLayer::OnSDKLogoneFail(engine::Object* /*data*/) {
    // After one second a box tells of the failure; its answer sets login state 1, and the next
    // update calls Login again.
    runAction(engine::Sequence::create(engine::Delay::create(1.0f),
                                       engine::Call::create(this, &CQLoginLayer::loginFailCallBack)));
}

void CQLoginLayer::loginFailCallBack() {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("尚未完成登录!"), kBox, this,
                                                       notifymsg_selector(&CQLoginLayer::onEndLoginFailNote),
                                                       kBoxWidth, kBoxHeight);
}

void CQLoginLayer::onEndLoginFailNote(int /*button*/) {
    CQDataGlobal::sharedData()->setLoginState(1);
}

// ---- requests ------------------------------------------------------------------------------

void CQLoginLayer::setProcessTip(const char* text) {
    // Tips go out only while the background is on stage; enterCreatePlayerLayer drops a running
    // one, after which the field is null.
    if (m_pTipLayer != nullptr && m_pTipLayer->isRunning()) {
        m_pTipLayer->tipMsg(qorUtil::atu_rtStr(text));
    }
}

void CQLoginLayer::requestLogin(const std::string& account, const std::string& password, const std::string& udid) {
    setProcessTip("请求登录");
    m_strAccountName = account;
    m_strPassword = password;
    // The cast is unchecked: the pair 10, 20 must be the one for which ProtocolCreator makes an
    // ACCOUNT_Login. The same bond between pair and class holds for the other casts of this kind
    // below.
    ACCOUNT_Login* request = static_cast<ACCOUNT_Login*>(ProtocolCreator::New(10, 20));
    request->setUdid(udid);
    request->setAccountName(account);
    request->setPassword(password);
    request->setVersion(versionForCompare());
    request->setChannel(channelNumber());
    // A flag, not the id: a nonzero channel id is sent as 1.
    request->setIsChannelLogon(WUtil::GetChannelId() != 0 ? 1 : 0);
    request->setOldUdid("");
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// Sent after a login that has no new actor pending; sub type 13 brings the list.
void CQLoginLayer::requestActorList() {
    setProcessTip("请求角色列表");
    AbstractData* request = ProtocolCreator::New(10, 12);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void CQLoginLayer::clearLastPlayGameState() {
    xpGuideManagement::sharedXpGuideManagement()->reset();
}

void CQLoginLayer::requestActorLogin() {
    // The guide singleton outlives this screen, so it is reset before another actor enters the
    // game.
    clearLastPlayGameState();
    setProcessTip("请求角色登录");
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    CQActor* actor = server != nullptr ? server->getCurrentActor() : nullptr;
    ACCOUNT_RoleActorLogin* request = static_cast<ACCOUNT_RoleActorLogin*>(ProtocolCreator::New(10, 22));
    // Without a server or a current actor the name goes out empty; handleSendRoleActorList sets
    // the actor before it calls this method.
    request->setPlayerName(actor != nullptr ? actor->getName() : std::string());
    request->setMapTopoVersion(0);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// Needs no name or password from the player; the device type and identifier go out instead.
void CQLoginLayer::requestQuickRegister() {
    setProcessTip("快速注册账号");
    CQDataGlobal* login = CQDataGlobal::sharedData();
    ACCOUNT_QuickRegister* request = static_cast<ACCOUNT_QuickRegister*>(ProtocolCreator::New(10, 3));
    request->setUnuse(false);
    request->setSex(0);
    request->setModel(login->getDeviceType());
    request->setVersion(versionForCompare());
    request->setSubChannel(channelNumber());
    request->setImei(login->getUDID());
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void CQLoginLayer::requestRegister(const std::string& name, const std::string& password) {
    setProcessTip("注册账号");
    ACCOUNT_Register* request = static_cast<ACCOUNT_Register*>(ProtocolCreator::New(10, 1));
    request->setName(name);
    request->setPassword(password);
    request->setPhone("");
    const char* model = qorSetting::sharedQorSetting()->getValue("model");
    // The setting may be null, and a std::string must not be built from a null pointer.
    request->setModel(model != nullptr ? model : "");
    request->setVersionString(versionForCompare());
    request->setNeedReturn(true);
    request->setSubChannel(channelNumber());
    request->setImei(CQDataGlobal::sharedData()->getUDID());
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The name comes back as sub type 5 and is put into the create-player page.
void CQLoginLayer::requestRandomPlayerName(int job) {
    ACCOUNT_GetRandomPlayerName* request =
        static_cast<ACCOUNT_GetRandomPlayerName*>(ProtocolCreator::New(10, 4));
    request->setJob(job);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void CQLoginLayer::requestModifyPassword(const std::string& oldPassword, const std::string& newPassword) {
    // Parked until sub type 51 confirms the change, because that reply's handler gets no message
    // to read the password from.
    CQDataGlobal::sharedData()->setNewPassword(newPassword);
    ACCOUNT_ModifyPassword* request = static_cast<ACCOUNT_ModifyPassword*>(ProtocolCreator::New(10, 50));
    request->setOldPassword(oldPassword);
    request->setPassword(newPassword);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void CQLoginLayer::requestLogout() {
    ACCOUNT_Logout* request = static_cast<ACCOUNT_Logout*>(ProtocolCreator::New(10, 27));
    request->setAccountId(0);
    request->setKey("");
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// ---- messages ------------------------------------------------------------------------------

bool CQLoginLayer::handleNetProtocol(AbstractData* message) {
    // True is returned for a message passed to a handler, even if that handler finds another class
    // than it expects and ignores it.
    if (message == nullptr) {
        return false;
    }
    const int main = message->getMainType();
    if (main == qorErrProtocol::kMainType) {
        handleError(message);
        return true;
    }
    if (main == kOperationMain) {
        if (message->getSubType() != kUpdateSub) return false;
        handleUpdate(message);
        return true;
    }
    // Messages of main type 1 also end here and are returned as not handled.
    if (main != kAccountMain) {
        return false;
    }
    switch (message->getSubType()) {
        case 2: handleRegisterOk(message); return true;
        case 5: handleRandomPlayerName(message); return true;
        case 13: handleSendRoleActorList(message); return true;
        case 21: handleLoginOk(message); return true;
        case 23: handleRoleActorLoginOk(message); return true;
        case 28: handleLoginFail(message); return true;
        case 51: handleModifyPasswordOk(); return true;
        default: return false;
    }
}

void CQLoginLayer::handleError(AbstractData* message) {
    qorErrProtocol* error = dynamic_cast<qorErrProtocol*>(message);
    // The page opens and the loading circle closes even when the cast fails; just the log line and
    // the notice need the cause text.
    enterCreatePlayerLayer();
    if (error != nullptr) {
        // Why the login did not go on, for whoever reads the log rather than the screen.
        engine::logWarning("CQLoginLayer: the login stopped: %s", error->getCause().c_str());
        NotifyManager::shareNotifyManager()->SendNotifyMsg(error->getCause(), kFloating);
    }
    NotifyManager::shareNotifyManager()->closeCircleLoading();
}

void CQLoginLayer::handleUpdate(AbstractData* message) {
    OPERATION_Update* update = dynamic_cast<OPERATION_Update*>(message);
    if (update == nullptr) return;
    // Kept in a member because the box is answered later and its callback receives just the button
    // number.
    m_strUpdateAppUrl = update->getUrl();
    NotifyManager::shareNotifyManager()->SendNotifyMsg(update->getMessage(), kBox, this,
                                                       notifymsg_selector(&CQLoginLayer::updateAppVersion));
}

// The button is ignored: whichever answer comes, the address opens if it passes the check.
void CQLoginLayer::updateAppVersion(int /*button*/) {
    // Only a web address goes to the browser: the server's text names what is opened.
    if (CQLoginDispatchLayer::isOpenableUpdateUrl(m_strUpdateAppUrl)) {
        WUtil::openURL(m_strUpdateAppUrl.c_str());
    }
}

void CQLoginLayer::handleLoginFail(AbstractData* message) {
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    // The page comes back before the reason is shown; a message of another class still brings the
    // page, but no notice.
    enterCreatePlayerLayer();
    ACCOUNT_LoginFail* fail = dynamic_cast<ACCOUNT_LoginFail*>(message);
    if (fail != nullptr) {
        engine::logWarning("CQLoginLayer: the server refused the login: %s", fail->getErrorMessage().c_str());
        NotifyManager::shareNotifyManager()->SendNotifyMsg(fail->getErrorMessage(), kFloating);
    }
}

void CQLoginLayer::handleLoginOk(AbstractData* message) {
    ACCOUNT_LoginOk* ok = dynamic_cast<ACCOUNT_LoginOk*>(message);
    if (ok == nullptr) return;
    qorSharedData::sharedData()->setIsJustAccountLogin(true);
    CQDataGlobal* login = CQDataGlobal::sharedData();
    login->setMail(ok->getEmail());
    CQDataServerList* server = login->getCurrentServerList();
    if (server != nullptr) server->setServerState(4);
    // Pending info holds a name and job chosen before the login. The actor can then be created at
    // once, without asking for the actor list.
    CQCreatePlayerInfo* pending =
        m_pCreatePlayerLayer != nullptr ? m_pCreatePlayerLayer->getCreatePlayerInfo() : nullptr;
    if (pending != nullptr) {
        m_pCreatePlayerLayer->requestCreateActor(pending->getName(), 0, 0, pending->getJob());
        // Cleared after its fields have been read, so that the next login asks for the actor list
        // instead of creating the same actor again.
        m_pCreatePlayerLayer->setCreatePlayerInfo(nullptr);
    } else {
        requestActorList();
    }
}

void CQLoginLayer::handleSendRoleActorList(AbstractData* message) {
    ACCOUNT_SendRoleActorList* list = dynamic_cast<ACCOUNT_SendRoleActorList*>(message);
    if (list == nullptr) return;
    CQDataGlobal* login = CQDataGlobal::sharedData();
    CQDataServerList* server = login->getCurrentServerList();
    // With no actors or no current server the method goes on to the create-player page at its end.
    if (list->getActorCount() > 0 && server != nullptr) {
        server->getActorList()->removeAllObjects();
        // The current actor belonged to the list just emptied, so it is forgotten too.
        server->setCurrentActor(nullptr);
        // The server's arrays may differ in length: an actor needs all three.
        const DynArray<std::string>& names = list->getActorName();
        const DynArray<signed char>& jobs = list->getActorJob();
        const DynArray<signed char>& levels = list->getLevel();
        // Three names, three jobs and two levels give two actors; the third name is left out
        // rather than read past the end of the levels.
        const int count = std::min(names.length(), std::min(jobs.length(), levels.length()));
        for (int i = 0; i < count; ++i) {
            server->getActorList()->addObject(CQActor::create(names[i], jobs[i], levels[i]));
        }
        // The actor played last is preferred; if this account has none of that name, the first in
        // the list is taken.
        CQActor* actor = server->getActorByPlayerName(login->getLastPlayerName());
        if (actor == nullptr) actor = server->getActorByIndex(0);
        server->setCurrentActor(actor);
        if (actor != nullptr) {
            login->setLastPlayerName(actor->getName());
            requestActorLogin();
            return;
        }
    }
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    // Cleared before the page opens: with no last name and a server state above 1, the page asks
    // for a random name if its own field is empty.
    login->setLastPlayerName("");
    enterCreatePlayerLayer();
    floating("恭喜您，登录成功");
}

void CQLoginLayer::handleRoleActorLoginOk(AbstractData* message) {
    ACCOUNT_RoleActorLoginOk* ok = dynamic_cast<ACCOUNT_RoleActorLoginOk*>(message);
    if (ok == nullptr) return;
    CQDataGlobal* login = CQDataGlobal::sharedData();
    CQDataServerList* server = login->getCurrentServerList();
    if (server != nullptr) {
        // Remembers where and as whom the player got in; save comes after the last of these values
        // so that it covers them together.
        login->setLastLoginServiceId(server->getServiceId());
        login->addLastLoginServiceId(server->getServiceId());
        login->setLastGroupName(server->getGroupName());
        login->setLastServerId(server->getServerId());
        login->setLastServerAreaId(server->getAreaId());
    }
    login->setLastPlayerName(ok->getPlayerName());
    login->save();
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The role is filled from the reply before its data is submitted to the channel.
    role->initPlayerData(ok);
    role->submitInfoToChannel("login");
    role->m_nGuildId = ok->getGuildId();
    if (server != nullptr) server->setServerState(5);
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The pop may end this screen's life, so from here on just locals and singletons are used. The
    // loader is pushed after it to take the free place.
    manager->popLayer("CQLoginLayer", false);
    qorSharedData::sharedData()->setIsNeedReflashNpc(true);
    manager->pushLayer("SceneLoader", 0, false);
}

void CQLoginLayer::handleRegisterOk(AbstractData* message) {
    ACCOUNT_RegisterOk* ok = dynamic_cast<ACCOUNT_RegisterOk*>(message);
    if (ok == nullptr) return;
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // The reply's name and password replace the stored ones, which the login below and
    // OnSDKLogonSuccess read.
    login->setAccountName(ok->getName());
    login->setPassword(ok->getPassword());
    floating("恭喜您，注册成功");
    // The last actor belonged to an earlier account, so its name must not be offered for the new
    // one.
    login->setLastPlayerName("");
    login->save();
    CQDataServerList* server = login->getCurrentServerList();
    // State 3 is connected but not logged in; the login reply raises it to 4.
    if (server != nullptr) server->setServerState(3);
    if (m_pRegisterLayer != nullptr && m_pRegisterLayer->isRunning()) {
        // Taken off the stage but still held, so the dialog can be closed properly or shown again
        // later.
        m_pRegisterLayer->removeFromParent();
    }
    requestLogin(login->getAccountName(), login->getPassword(), login->getUDID());
}

void CQLoginLayer::handleRandomPlayerName(AbstractData* message) {
    ACCOUNT_SendRandomPlayerName* name = dynamic_cast<ACCOUNT_SendRandomPlayerName*>(message);
    // A name that arrives when there is no page to show it is dropped.
    if (name != nullptr && m_pCreatePlayerLayer != nullptr) {
        m_pCreatePlayerLayer->setPlayerName(name->getName());
    }
}

void CQLoginLayer::handleModifyPasswordOk() {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // Makes the password parked by requestModifyPassword the stored one. Doing so only on this
    // reply keeps the old password if the change is refused.
    login->setPassword(login->getNewPassword());
    login->save();
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("密码修改成功"), kBox, nullptr, nullptr,
                                                       kBoxWidth, kBoxHeight);
}

// ---- pages and dialogs -------------------------------------------------------------------

void CQLoginLayer::enterServerListLayer() {
    // With the current server cleared, later steps do not act on the old one while the player
    // chooses.
    CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
    openServerPanel();
}

// The common fallback page, which can be entered repeatedly: dialogs are closed only if present,
// and the page is built once and added only while it has no parent.
void CQLoginLayer::enterCreatePlayerLayer() {
    if (m_pTipLayer != nullptr && m_pTipLayer->isRunning()) {
        m_pTipLayer->removeFromParent();
        drop(m_pTipLayer);
    }
    if (m_pAccountLoginLayer != nullptr) {
        KTOVRA::RunActOfDlgOut(m_pAccountLoginLayer, true);
        // Giving up the reference makes the next opening build a new dialog, while the closing
        // animation runs on the old one.
        drop(m_pAccountLoginLayer);
    }
    if (m_pRegisterLayer != nullptr) {
        KTOVRA::RunActOfDlgOut(m_pRegisterLayer, true);
        drop(m_pRegisterLayer);
    }
    if (m_pCreatePlayerLayer == nullptr) {
        hold(m_pCreatePlayerLayer, CQCreatePlayerLayer::create(this));
        if (m_pCreatePlayerLayer == nullptr) return;
    }
    if (m_pCreatePlayerLayer->getParent() == nullptr) {
        addChild(m_pCreatePlayerLayer);
    }
    CQDataGlobal* login = CQDataGlobal::sharedData();
    CQDataServerList* server = login->getCurrentServerList();
    // The page stays up without a server, but the names below are not filled in.
    if (server == nullptr) return;
    m_pCreatePlayerLayer->setServerIdName(server->getGroupName());
    // A name already in the field is kept. Otherwise the last actor's name is used and, failing
    // that, a random one, which comes from the server and so needs a state above 1.
    if (m_pCreatePlayerLayer->isPlayerNameEmpty()) {
        if (!login->getLastPlayerName().empty()) {
            m_pCreatePlayerLayer->setPlayerName(login->getLastPlayerName());
        } else if (server->getServerState() > 1) {
            m_pCreatePlayerLayer->handleRandomPlayerName();
        }
    }
}

void CQLoginLayer::setAccountLoginLayer(KAccountLoginDlg* dialog) {
    hold(m_pAccountLoginLayer, dialog);
}

void CQLoginLayer::enterAccounLoginLayer() {
    // While the field is set a dialog is open or held, so a second call does nothing.
    if (m_pAccountLoginLayer != nullptr) return;
    KAccountLoginDlg* dialog = KAccountLoginDlg::create(this);
    if (dialog == nullptr) return;
    setAccountLoginLayer(dialog);
    CQDataGlobal* login = CQDataGlobal::sharedData();
    CQDataServerList* server = login->getCurrentServerList();
    const std::string& account = login->getAccountName();
    // The fields are filled only after a login, state above 3, and for an account without the
    // prefix: "user7" is filled in, "JX1204" is not. An empty or one-letter account is compared
    // without an error and counts as having no prefix.
    if (server != nullptr && server->getServerState() > 3 && account.compare(0, 2, "JX") != 0) {
        dialog->setUserName(account);
        dialog->setPassword(login->getPassword());
    }
    addChild(dialog);
    centreIn(dialog, this);
    KTOVRA::RunActOfDlgIn(dialog);
}

// Clears the field as well as closing the dialog; otherwise enterAccounLoginLayer would refuse to
// open another.
void CQLoginLayer::onLoginClose() {
    if (m_pAccountLoginLayer == nullptr) return;
    KTOVRA::RunActOfDlgOut(m_pAccountLoginLayer, true);
    setAccountLoginLayer(nullptr);
}

void CQLoginLayer::onLoginOk(const std::string& account, const std::string& password) {
    requestLogin(account, password, CQDataGlobal::sharedData()->getUDID());
}

void CQLoginLayer::onRegister() {
    // The login dialog closes first, so the two dialogs do not stand over each other.
    onLoginClose();
    enterAccountRegisterLayer();
}

void CQLoginLayer::enterAccountRegisterLayer() {
    if (m_pRegisterLayer == nullptr) {
        hold(m_pRegisterLayer, CQAccountRegister::create(this, 0));
        if (m_pRegisterLayer == nullptr) return;
    }
    // A dialog held since onReturnLogin may be shown again, so opacity and scale are set back to
    // full in case an animation changed them.
    m_pRegisterLayer->setOpacity(255);
    m_pRegisterLayer->setScale(1);
    centreIn(m_pRegisterLayer, this);
    if (m_pRegisterLayer->getParent() == nullptr) addChild(m_pRegisterLayer);
}

void CQLoginLayer::onRegisterClose() {
    if (m_pRegisterLayer == nullptr) return;
    KTOVRA::RunActOfDlgOut(m_pRegisterLayer, true);
    // Unlike onReturnLogin, this gives up the dialog, so the next registration starts with a new
    // one.
    drop(m_pRegisterLayer);
}

void CQLoginLayer::onRegisterOk(const std::string& account, const std::string& password) {
    requestRegister(account, password);
}

void CQLoginLayer::onReturnLogin() {
    // Takes the dialog off at once but keeps holding it, so enterAccountRegisterLayer can add the
    // same one again.
    if (m_pRegisterLayer != nullptr) {
        m_pRegisterLayer->removeFromParent();
    }
    enterAccounLoginLayer();
}

void CQLoginLayer::enterConnectedLayer() {
    CQAccountConnected* panel = CQAccountConnected::create();
    if (panel == nullptr) return;
    panel->registerCallback(this, static_cast<SEL_AccountPanelFunc>(&CQLoginLayer::onConnectedCallback));
    centreIn(panel, this);
    // No field holds the panel; releaseLayerByTag finds it by this tag.
    addChild(panel, kConnectedZOrder, kConnectedTag);
}

void CQLoginLayer::enterModifyPasswordLayer() {
    CQAccountModifyPassword* panel = CQAccountModifyPassword::create();
    if (panel == nullptr) return;
    // This callback also carries a data pointer, the password request that
    // onModifyPasswordCallback takes over and deletes.
    panel->registerCallback(this,
                            static_cast<SEL_AccountPanelDataFunc>(&CQLoginLayer::onModifyPasswordCallback));
    centreIn(panel, this);
    addChild(panel, kModifyPasswordZOrder, kModifyPasswordTag);
}

void CQLoginLayer::releaseLayerByTag(int tag) {
    engine::Node* child = getChildByTag(tag);
    // A panel that is already gone is no error.
    if (child != nullptr) child->removeFromParent();
}

void CQLoginLayer::onConnectedCallback(engine::Node* node) {
    if (node == nullptr) return;
    if (node->getTag() == kItemLogout) {
        requestLogout();
        CQDataGlobal* login = CQDataGlobal::sharedData();
        login->logoutAccountClear();
        CQDataServerList* server = login->getCurrentServerList();
        // The state falls back to connected without an account: 2 still allows random names but
        // keeps the login dialog from being filled in.
        if (server != nullptr) server->setServerState(2);
        releaseLayerByTag(kConnectedTag);
        // Holds off the stored-account login until another server choice sets the path to 0.
        login->setCurrLoginPath(2);
        floating("恭喜您，注销成功");
    } else if (node->getTag() == kItemChangePassword) {
        releaseLayerByTag(kConnectedTag);
        enterModifyPasswordLayer();
    }
}

// Owns the request behind data and deletes it on each way out; deleting null does nothing.
void CQLoginLayer::onModifyPasswordCallback(engine::Node* node, void* data) {
    ACCOUNT_ModifyPassword* request = static_cast<ACCOUNT_ModifyPassword*>(data);
    if (node == nullptr) {
        delete request;
        return;
    }
    if (node->getTag() == kItemChangePassword && request != nullptr) {
        // The panel can go first, since the request is a separate object that lives until the
        // delete at the end.
        releaseLayerByTag(kModifyPasswordTag);
        requestModifyPassword(request->getOldPassword(), request->getPassword());
    } else if (node->getTag() == kItemLogout) {
        // On this panel the logout tag serves as the way back to the account panel.
        releaseLayerByTag(kModifyPasswordTag);
        enterConnectedLayer();
    }
    delete request;
}
