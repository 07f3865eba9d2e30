#include "support/state/SharedState.h"

#include <vector>

#include "engine/network/HttpClient.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorReConnect.h"
#include "qor/base/qorSharedData.h"
#include "ui/base/uiMessageBox.h"
#include "ui/worldmap/xpWorldMapManagement.h"

namespace testsupport {

void closeShownMessageBox() {
    ErrShowLayer* boxes = NotifyManager::shareNotifyManager()->getErrShowLayer();
    if (boxes == nullptr) return;
    const std::vector<engine::Node*> children = boxes->getChildren();
    for (engine::Node* child : children) {
        if (dynamic_cast<uiMessageBox*>(child) != nullptr) child->removeFromParent();
    }
    boxes->setNotifyMsgBox(nullptr);
    boxes->setMessageBoxDoneMsg(true);
}

void resetSharedState() {
    qorNetResMgr::resetShared();
    engine::HttpClient::destroyInstance();
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    closeShownMessageBox();
    qorSharedData* shared = qorSharedData::sharedData();
    shared->setIsServerOnGoing(false);
    shared->getReConnect()->setIsConnectAreadySuccess(false);
    shared->getReConnect()->setIsRoleReLogin(false);
    shared->getReConnect()->setReconnectTimes(0);
    xpWorldMapManagement::resetShared();
}

}  // namespace testsupport
