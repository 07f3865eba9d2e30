/*
 * Keeps state that outlives a single screen in one process-wide object. The object setters defined
 * here go through assignRetained, and the destructor gives those references back through
 * releaseRetained. Special notices wait in an array: pushNotifyMsg appends, and popNotifyMsg takes
 * the first one that may be shown, asking qorGameMgr whether the "SceneLoader" layer is visible.
 */
#include "qor/base/qorSharedData.h"

#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/base/Integer.h"
#include "engine/scene/Layer.h"
#include "gameunit/Task.h"
#include "gameunit/qorAutoTransData.h"
#include "qor/base/qorBattleReport.h"
#include "qor/base/qorGameMgr.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/copy/qorSendCommonCopyReward.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/qorSendGoInCopyDetail.h"

namespace {

// Retains the new object and releases the old one; the same object again changes nothing.
template <typename T>
void assignRetained(T*& field, T* value) {
    if (field == value) return;
    // Retaining before releasing matters when the old object holds the last reference to the new
    // one: the new object then survives the old one's release.
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

template <typename T>
void releaseRetained(T*& field) {
    if (field != nullptr) field->release();
    field = nullptr;
}

}  // namespace

// Lives as long as the process, like the engine's caches: what it holds at exit
// (queued notices with their sprites and labels) is never let go after the
// engine's own singletons are gone.
qorSharedData* qorSharedData::sharedData() {
    static qorSharedData* s_pSharedData = new qorSharedData();
    return s_pSharedData;
}

qorSharedData::qorSharedData() : m_pRolePos(new qorRolePos()) {
    m_pTaskMapIdArr = new engine::Array();
    engine::Integer* none = new engine::Integer(-1);
    m_pTaskMapIdArr->addObject(none);
    // The array holds its own reference, so the one from new is given back here.
    none->release();
    m_pNotifyArr = new engine::Array();
}

qorSharedData::~qorSharedData() {
    releaseRetained(m_pCopyDetail);
    releaseRetained(m_pCommonCopy);
    releaseRetained(m_pBattleReport);
    releaseRetained(m_pXpMapData);
    releaseRetained(m_pAutoTransData);
    releaseRetained(m_pNewAcceptTask);
    releaseRetained(m_pFinishTask);
    releaseRetained(m_pBattleMaster);
    releaseRetained(m_pCommonReward);
    releaseRetained(m_pGotoTask);
    releaseRetained(m_pTaskMapIdArr);
    releaseRetained(m_pNotifyArr);
    delete m_pRolePos;
    m_pRolePos = nullptr;
}

void qorSharedData::setCopyDetail(qorSendGoInCopyDetail* v) {
    assignRetained(m_pCopyDetail, v);
}
void qorSharedData::setCommonCopy(qorSendGoInCommonCopy* v) {
    assignRetained(m_pCommonCopy, v);
}
void qorSharedData::setBattleReport(qorBattleReport* v) {
    assignRetained(m_pBattleReport, v);
}
void qorSharedData::setXpMapData(qorAutoTransData* v) {
    assignRetained(m_pXpMapData, v);
}
void qorSharedData::setAutoTransData(qorAutoTransData* v) {
    assignRetained(m_pAutoTransData, v);
}
void qorSharedData::setNewAcceptTask(engine::Object* v) {
    assignRetained(m_pNewAcceptTask, v);
}
void qorSharedData::setFinishTask(engine::Object* v) {
    assignRetained(m_pFinishTask, v);
}
void qorSharedData::setBattleMaster(engine::Object* v) {
    assignRetained(m_pBattleMaster, v);
}
void qorSharedData::setGotoTask(TOVRA::Task* v) {
    assignRetained(m_pGotoTask, v);
}
void qorSharedData::setTaskMapIdArr(engine::Array* v) {
    assignRetained(m_pTaskMapIdArr, v);
}
void qorSharedData::setCommonReward(qorSendCommonCopyReward* v) {
    assignRetained(m_pCommonReward, v);
}

void qorSharedData::pushNotifyMsg(qorSpeNotify* notify) {
    // Null is refused here, which lets popNotifyMsg use the entries unchecked.
    if (!ENGINE_ASSERT(notify != nullptr)) return;
    m_pNotifyArr->addObject(notify);
}

qorSpeNotify* qorSharedData::popNotifyMsg() {
    engine::Layer* world = qorGameMgr::sharedGameMgr()->getLayer("SceneLoader");
    bool worldShown = world != nullptr && world->isVisible();
    // With a type 1 notice ahead of a type 0 notice and the world scene hidden, the first is
    // passed over and the second returned. The type 1 notice keeps its place at the front for a
    // later call.
    for (unsigned int i = 0; i < m_pNotifyArr->count(); ++i) {
        qorSpeNotify* notify = static_cast<qorSpeNotify*>(m_pNotifyArr->objectAtIndex(i));
        short showType = notify->getShowType();
        if (showType == 0 || (showType == 1 && worldShown)) {
            // Removal drops the queue's reference, which may be the last. This pair keeps the
            // notice alive for the caller until the autorelease pool drains, so a caller that
            // needs it longer must retain it.
            notify->retain();
            notify->autorelease();
            m_pNotifyArr->removeObjectAtIndex(i);
            return notify;
        }
    }
    return nullptr;
}

unsigned int qorSharedData::getNotifyMsgCount() const {
    return m_pNotifyArr->count();
}

void qorSharedData::clearNotifyMsgs() {
    m_pNotifyArr->removeAllObjects();
}

int qorSharedData::getGotoTaskMapId() const {
    if (m_pGotoTask == nullptr) return -1;
    return m_pGotoTask->getUnfinishConditionMapId();
}

void qorSharedData::clean() {
    // Releases only this record; the one held by setXpMapData has the same type but stays.
    setAutoTransData(nullptr);
}
