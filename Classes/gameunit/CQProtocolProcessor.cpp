#include "gameunit/CQProtocolProcessor.h"

#include "AbstractData.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/MessageNotify.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"

namespace {
const int kMainAccount = 10;
const int kSubRoleReLoginError = 26;
const int kMainBattle = 24;
const int kSubBattleInit = 3;
const int kRefusedReLoginText = 2;
const int kMessageBoxShowType = 2;
}  // namespace

const int CQProtocolProcessor::kMainTypes[] = {kMainAccount, kMainBattle};
const int CQProtocolProcessor::kMainTypeCount = sizeof(kMainTypes) / sizeof(kMainTypes[0]);

CQProtocolProcessor* CQProtocolProcessor::create() {
    CQProtocolProcessor* layer = new CQProtocolProcessor();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CQProtocolProcessor::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int i = 0; i < kMainTypeCount; ++i) {
        net->registerHandleSegment(handlesegment_selector(&CQProtocolProcessor::handleProtocol), this,
                                   kMainTypes[i], kPriority);
    }
    return true;
}

CQProtocolProcessor::~CQProtocolProcessor() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool CQProtocolProcessor::handleProtocol(AbstractData* message) {
    if (message == nullptr) {
        return false;
    }
    if (message->getMainType() == kMainAccount && message->getSubType() == kSubRoleReLoginError) {
        NetSocketConnection* connection = qorNetConnect::sharedNetConnect()->getNetSocketConnection();
        if (connection != nullptr) {
            NotifyManager::shareNotifyManager()->SendNotifyMsg(
                MessageNotify::GetNotifyString(kRefusedReLoginText), kMessageBoxShowType, connection,
                notifymsg_selector(&NetSocketConnection::reconnectCallback));
        }
        return true;
    }
    if (message->getMainType() == kMainBattle && message->getSubType() == kSubBattleInit) {
        qorSharedData::sharedData()->setBattleInitProtocol(message);
        qorGameMgr::sharedGameMgr()->pushLayerAtOnce("qorBattleUI", 0, false);
        qorSharedData::sharedData()->setBattleInitProtocol(nullptr);
        return true;
    }
    return false;
}
