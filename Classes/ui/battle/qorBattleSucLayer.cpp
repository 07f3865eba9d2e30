#include "ui/battle/qorBattleSucLayer.h"

#include "engine/base/Array.h"
#include "gameunit/assignRetained.h"

int qorBattleSucLayer::s_nCreated = 0;
int qorBattleSucLayer::s_nBossCopyCreated = 0;

qorBattleSucLayer* qorBattleSucLayer::create(const qorBattlePrise& prise, engine::Object* target,
                                             SEL_BattleReplayFunc replay, bool win, engine::Array* drops) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    layer->init();
    layer->autorelease();
    layer->m_prise = prise;
    layer->m_pTarget = target;
    layer->m_pReplay = replay;
    layer->m_bWin = win;
    TOVRA::assignRetained(layer->m_pDrops, drops);
    ++s_nCreated;
    return layer;
}

qorBattleSucLayer* qorBattleSucLayer::createBossCopy(qorSendCommonCopyReward* reward) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    layer->init();
    layer->autorelease();
    layer->m_bBossCopy = true;
    layer->m_pReward = reward;
    ++s_nBossCopyCreated;
    return layer;
}

qorBattleSucLayer::~qorBattleSucLayer() {
    TOVRA::assignRetained(m_pDrops, static_cast<engine::Array*>(nullptr));
}

void qorBattleSucLayer::replay() {
    if (m_pTarget != nullptr && m_pReplay != nullptr) (m_pTarget->*m_pReplay)();
}
