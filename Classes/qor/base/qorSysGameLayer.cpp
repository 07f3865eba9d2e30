/*
 * Builds the root layer and runs the client's work once per frame. The error layer and the
 * protocol processor are attached as protected children, and entering the scene schedules tick,
 * which updates the game, network and downloads in a fixed order, shows at most one queued notice
 * and ends with reLogin. That step reads a flag in the shared reconnect record and then goes to
 * the login screen, connects again or, after repeated tries, puts up a notice whose answer comes
 * back to onServerOngoingClose.
 */
#include "qor/base/qorSysGameLayer.h"

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/CQProtocolProcessor.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/debugNetMsg.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

namespace {

// The server state under which a lost role may log in again.
constexpr int kServerStateReLogin = 5;
// Re-logins tried before the player is asked.
constexpr int kMaxReconnectTimes = 3;

}  // namespace

qorSysGameLayer* qorSysGameLayer::create() {
    qorSysGameLayer* layer = new qorSysGameLayer();
    if (!layer->init()) {
        // Deleted directly because autorelease has not been called yet; the destructor then gives
        // back both members made in the constructor.
        delete layer;
        return nullptr;
    }
    layer->setContentSize(qorUtil::getWinSize());
    layer->qorUiTouchLayer::setTouchEnabled(true, false);
    layer->autorelease();
    return layer;
}

qorSysGameLayer::qorSysGameLayer()
    : m_pProtectChildren(engine::Array::createWithCapacity(16)), m_pDebugNetMsg(new debugNetMsg()) {
    // Balanced by the release in the destructor. The debug object needs no retain, since new
    // already gave this layer its reference.
    m_pProtectChildren->retain();
}

qorSysGameLayer::~qorSysGameLayer() {
    m_pProtectChildren->release();
    m_pDebugNetMsg->release();
}

bool qorSysGameLayer::init() {
    // The result is only kept here and returned at the end, so the children below are added even
    // when the base class reports failure.
    bool result = qorUiTouchLayer::init();
    ErrShowLayer* errShow = ErrShowLayer::create();
    if (errShow != nullptr) {
        addChild(errShow, kErrShowZOrder);
        pushProtectChild(errShow);
    }
    CQProtocolProcessor* processor = CQProtocolProcessor::create();
    if (processor != nullptr) {
        addChild(processor, kProtocolProcessorZOrder);
        pushProtectChild(processor);
    }
    m_pDebugNetMsg->initWithParentNode(this);
    return result;
}

void qorSysGameLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    schedule(&qorSysGameLayer::tick);
}

void qorSysGameLayer::onExit() {
    unschedule(&qorSysGameLayer::tick);
    qorUiTouchLayer::onExit();
}

void qorSysGameLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

bool qorSysGameLayer::touchBegan(engine::Touch* touch) {
    touchInfo(touch);
    return qorUiTouchLayer::touchBegan(touch);
}

void qorSysGameLayer::touchInfo(engine::Touch* touch) {
    (void)touch;
}

void qorSysGameLayer::pushProtectChild(engine::Object* child) {
    if (child != nullptr) {
        m_pProtectChildren->addObject(child);
    }
}

void qorSysGameLayer::popProtectChild(engine::Object* child) {
    m_pProtectChildren->removeObject(child);
}

bool qorSysGameLayer::isProtectChild(engine::Object* child) const {
    return m_pProtectChildren->containsObject(child);
}

void qorSysGameLayer::popAllNoProtectChildren() {
    if (getChildrenCount() == 0) {
        return;
    }
    // The children are copied first because removeChild changes the list that would otherwise be
    // walked.
    engine::Array* children = engine::Array::create();
    for (engine::Node* child : getChildren()) {
        children->addObject(child);
    }
    for (engine::Object* object : *children) {
        if (!m_pProtectChildren->containsObject(object)) {
            removeChild(static_cast<engine::Node*>(object), true);
        }
    }
    // The debug object is not registered as protected in init, so whatever it had attached
    // directly to this layer went in the loop above and has to be attached again.
    m_pDebugNetMsg->initWithParentNode(this);
}

void qorSysGameLayer::onServerOngoingShow(const std::string& text) {
    qorSharedData::sharedData()->setIsServerOnGoing(true);
    // Back to 0, so that a later connection loss starts with a full set of tries.
    qorSharedData::sharedData()->getReConnect()->setReconnectTimes(0);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        text, 2, this, notifymsg_selector(&qorSysGameLayer::onServerOngoingClose), 0, 0);
}

void qorSysGameLayer::onServerOngoingClose(int answer) {
    (void)answer;
    // The answer is ignored: whichever way the box is closed, the flag set when it opened is
    // cleared and the login screen follows.
    qorSharedData::sharedData()->setIsServerOnGoing(false);
    CQDataGlobal::sharedData()->gotoLoginLayer();
}

void qorSysGameLayer::tick(float dt) {
    (void)dt;
    m_pDebugNetMsg->upDate();
    qorGameMgr::sharedGameMgr()->tick();
    ++m_nTickTimes;
    qorNetConnect::sharedNetConnect()->handleSegment();
    qorNetResMgr::sharedResMgr()->tick();
    // A notice is taken from the queue only when none is showing; otherwise it stays queued for a
    // later frame.
    if (!qorSpeNotify::getIsShowing()) {
        qorSpeNotify* notify = qorSharedData::sharedData()->popNotifyMsg();
        if (notify != nullptr) {
            addChild(notify, kNotifyZOrder);
        }
    }
    reLogin();
}

void qorSysGameLayer::reLogin() {
    qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
    if (!reConnect->getIsRoleReLogin()) {
        return;
    }
    reConnect->setIsConnectAreadySuccess(false);
    // Cleared before anything else is decided, so one request leads to one pass; left set, the
    // next tick would start over.
    reConnect->setIsRoleReLogin(false);
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    if (server == nullptr || server->getServerState() != kServerStateReLogin) {
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        CQDataGlobal::sharedData()->gotoLoginLayer();
        return;
    }
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    int times = reConnect->getReconnectTimes();
    // Tested before the increment at the end: counts 0 to 3 go on to connect, and a count of 4
    // brings up the box.
    if (times > kMaxReconnectTimes) {
        onServerOngoingShow(qorUtil::atu_rtBuf("与服务器断开连接，点击确定重新连接"));
        return;
    }
    qorNetConnect* connect = qorNetConnect::sharedNetConnect();
    // The old connection is closed and its delegate detached before the new one starts with the
    // stored address and codes.
    connect->closeConnection();
    connect->setSocketDelegate(nullptr);
    connect->startConnection(reConnect->getConnectUrl(), reConnect->getConnectPort(),
                             reConnect->getConnectCompanyCode(), reConnect->getConnectMachineCode());
    CQDataGlobal::sharedData()->requestActorRelogin();
    // Counted whether or not the connection comes up, as the outcome of startConnection is not
    // looked at here.
    reConnect->setReconnectTimes(times + 1);
}
