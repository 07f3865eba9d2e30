/*
 * Asks to enter the world boss event as soon as it goes on stage, then takes itself off at its
 * first update. While it is registered, it copies incoming boss messages into the shared boss
 * data, which it holds for its whole life.
 */
#include "ui/copy/KWorldBossCheckLayer.h"

#include "AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "ui/copy/KWorldBossData.h"

namespace {

const int kBossMainType = 109;
const int kFailureMainType = -127;
// The server picks the boss map itself.
const int kAnyBossMap = -1;

}  // namespace

KWorldBossCheckLayer* KWorldBossCheckLayer::create() {
    return qorNewInitedLayer<KWorldBossCheckLayer>();
}

KWorldBossCheckLayer::KWorldBossCheckLayer() : m_pBossData(KWorldBossData::retainData()) {}

KWorldBossCheckLayer::~KWorldBossCheckLayer() {
    // Repeats what onExit does, so no registration outlives the object.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    if (m_pBossData != nullptr) m_pBossData->release();
}

bool KWorldBossCheckLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    return true;
}

void KWorldBossCheckLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Registered before the request goes out, so that the callback is in place for the answer.
    for (int mainType : {kBossMainType, kFailureMainType}) {
        net->registerHandleSegment(handlesegment_selector(&KWorldBossCheckLayer::netProtocolCallback), this,
                                   mainType, 0);
    }
    KWorldBossData::sBOSS_Enter(kAnyBossMap);
}

void KWorldBossCheckLayer::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
}

void KWorldBossCheckLayer::update(float /*dt*/) {
    // Leaving is started once, even if another update comes before the layer is gone.
    if (m_bLeaving) return;
    m_bLeaving = true;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The manager can only pop the layer it knows under this name; otherwise the layer is detached
    // from its parent directly.
    if (manager->getLayer(kName) == this) {
        manager->popLayer(kName, false);
    } else {
        removeFromParentAndCleanup(true);
    }
}

bool KWorldBossCheckLayer::netProtocolCallback(AbstractData* message) {
    // Failure messages are handed over too, but the data ignores every main type except 109.
    if (m_pBossData != nullptr) m_pBossData->netProtocolCallback(message);
    return false;
}
