#include "support/state/SharedState.h"

#include "engine/network/HttpClient.h"
#include "engine/ui/ImeDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorReConnect.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/xpDialogBox.h"
#include "ui/base/xpMarkNotifyJsonPool.h"
#include "ui/base/xpOperLog.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatData.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guide/xpTipTo.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/task/KRoutineData.h"
#include "ui/task/KTaskGoalData.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"
#include "ui/worldmap/xpWorldMapManagement.h"

namespace testsupport {

void closeShownMessageBox() {
    ErrShowLayer* boxes = NotifyManager::shareNotifyManager()->getErrShowLayer();
    if (boxes != nullptr) boxes->takeDownMessageBox();
}

void resetSharedState() {
    qorNetResMgr::resetShared();
    engine::HttpClient::destroyInstance();
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    closeShownMessageBox();
    // A request an earlier test left waiting for its reply keeps the busy spinner, which
    // swallows every touch.
    if (ErrShowLayer* boxes = NotifyManager::shareNotifyManager()->getErrShowLayer())
        boxes->closeAllCircleLoading();
    qorSharedData* shared = qorSharedData::sharedData();
    shared->setIsServerOnGoing(false);
    shared->getReConnect()->setIsConnectAreadySuccess(false);
    shared->getReConnect()->setIsRoleReLogin(false);
    shared->getReConnect()->setReconnectTimes(0);
    shared->m_nCopyType = 0;
    // Special notices an earlier test queued or left showing hold back the next one's.
    shared->clearNotifyMsgs();
    qorSpeNotify::setIsShowing(false);
    xpWorldMapManagement::resetShared();
    xpGuideManagement::resetShared();
    // What a screen left marked as on show holds back the prompts and popups of the next test.
    qorNpcTaskDialog::setIsShowing(false);
    qorPlotManager::setIsPlotShowing(false);
    TOVRA::qorBattleLoading::setIsShowing(false);
    xpTipTo::m_bShowing = false;
    xpEquipmentTipsNode::setIsShowing(false);
    // The role makes its better-equipment prompt at the login; tests that set one of their own
    // would otherwise drop the one an earlier test's login left.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (role->m_pEquipTipsNode != nullptr) role->m_pEquipTipsNode->release();
    role->m_pEquipTipsNode = nullptr;
    xpShareData* flags = xpShareData::shareXpShareData();
    flags->setLevelShow(false);
    flags->setGetNewMerShow(false);
    flags->setRoleEquipGuide(false);
    KRoutineData::shareData()->getItemDatas().clear();
    KRoutineData::shareData()->setNotifyFlag(false);
    KTaskGoalData::resetShared();
    // What was read from the search paths of an earlier test is read again from this one's.
    ChatManager::resetShared();
    KChatExpression::resetExpressionInfo();
    KChatData::resetShared();
    xpMarkNotifyJsonPool::resetShared();
    xpDialogBox::resetShared();
    // The server can switch the operation log off; a test that did so would silence the next.
    xpOperLog::sharedXpOperLog()->setClose(0);
    KTOVRA::resetCharSizeQuick();
    // A text field a test left attached to the keyboard would take the next one's typing.
    engine::ImeDispatcher* keyboard = engine::ImeDispatcher::getInstance();
    if (engine::ImeDelegate* attached = keyboard->getAttachedDelegate())
        keyboard->detachDelegateWithIME(attached);
    keyboard->setKeyboardOpen(false);
}

}  // namespace testsupport
