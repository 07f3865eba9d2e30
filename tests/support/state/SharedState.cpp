#include "support/state/SharedState.h"

#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/ui/ImeDispatcher.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorReConnect.h"
#include "qor/base/qorSharedData.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/uiMessageBox.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guide/xpTipTo.h"
#include "ui/task/KRoutineData.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"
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
    shared->m_nCopyType = 0;
    xpWorldMapManagement::resetShared();
    xpGuideManagement::resetShared();
    // What a screen left marked as on show holds back the prompts and popups of the next test.
    qorNpcTaskDialog::setIsShowing(false);
    qorPlotManager::setIsPlotShowing(false);
    TOVRA::qorBattleLoading::setIsShowing(false);
    xpTipTo::m_bShowing = false;
    xpEquipmentTipsNode::setIsShowing(false);
    xpShareData* flags = xpShareData::shareXpShareData();
    flags->setLevelShow(false);
    flags->setGetNewMerShow(false);
    flags->setRoleEquipGuide(false);
    KRoutineData::shareData()->getItemDatas().clear();
    KRoutineData::shareData()->setNotifyFlag(false);
    // A text field a test left attached to the keyboard would take the next one's typing.
    engine::ImeDispatcher* keyboard = engine::ImeDispatcher::getInstance();
    if (engine::ImeDelegate* attached = keyboard->getAttachedDelegate())
        keyboard->detachDelegateWithIME(attached);
    keyboard->setKeyboardOpen(false);
}

}  // namespace testsupport
