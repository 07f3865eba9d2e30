#include "support/state/SharedState.h"

#include "engine/network/HttpClient.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorReConnect.h"
#include "qor/base/qorSharedData.h"
#include "ui/worldmap/xpWorldMapManagement.h"

namespace testsupport {

void resetSharedState() {
    qorNetResMgr::resetShared();
    engine::HttpClient::destroyInstance();
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    qorSharedData* shared = qorSharedData::sharedData();
    shared->setIsServerOnGoing(false);
    shared->getReConnect()->setIsConnectAreadySuccess(false);
    shared->getReConnect()->setIsRoleReLogin(false);
    shared->getReConnect()->setReconnectTimes(0);
    xpWorldMapManagement::resetShared();
}

}  // namespace testsupport
