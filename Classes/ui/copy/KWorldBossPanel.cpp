#include "ui/copy/KWorldBossPanel.h"

#include "AbstractData.h"
#include "BOSS.h"
#include "engine/menu/Menu.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/copy/KWorldBossData.h"

namespace {

const int kBossMainType = 109;
const float kGreyBrightness = 1.0f;

TOVRA::AnimatePlayer* roleFigure() {
    return TOVRA::Role::shareRole()->getBodyPlayer();
}

}  // namespace

KWorldBossPanel::KWorldBossPanel() : m_pBossData(KWorldBossData::retainData()) {}

KWorldBossPanel::~KWorldBossPanel() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    if (m_pBossData != nullptr) m_pBossData->release();
}

KWorldBossPanel* KWorldBossPanel::create() {
    KWorldBossPanel* panel = new KWorldBossPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool KWorldBossPanel::init() {
    if (!engine::TintNode::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return false;
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void KWorldBossPanel::onEnter() {
    engine::TintNode::onEnter();
    scheduleUpdate();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&KWorldBossPanel::netProtocolCallback), this, kBossMainType, 0);
    KWorldBossData::sBOSS_Request();
    setVisible(false);
    m_nStage = kEntered;
}

void KWorldBossPanel::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    unscheduleUpdate();
    engine::TintNode::onExit();
}

bool KWorldBossPanel::netProtocolCallback(AbstractData* message) {
    if (message == nullptr || m_pBossData == nullptr) return false;
    m_pBossData->netProtocolCallback(message);
    if (message->getMainType() != kBossMainType) return false;
    switch (message->getSubType()) {
        case 2:
            gBOSS_NotifyStatus();
            return true;
        case 3:
            gBOSS_NotifyPlayerStatus();
            return false;
        case 7:
            gBOSS_UpdateHp();
            return true;
        case 8:
            return true;
        default:
            return false;
    }
}

void KWorldBossPanel::gBOSS_NotifyStatus() {
    setVisible(true);
    if (m_nStage == kEntered && m_pBossData->getBossStatus().getState() == 0) m_nStage = kEndDue;
}

void KWorldBossPanel::gBOSS_NotifyPlayerStatus() {
    if (m_pBossData->getPlayerStatus().getState() != 0) return;
    if (TOVRA::AnimatePlayer* figure = roleFigure()) figure->gray(kGreyBrightness);
}

void KWorldBossPanel::gBOSS_UpdateHp() {
    m_pBossData->setBossHp(m_pBossData->getHp().getHp());
}

void KWorldBossPanel::update(float dt) {
    if (m_pBossData == nullptr || TOVRA::qorBattleUI::mIsRunning) return;
    const float left = m_pBossData->getFreezeCountdown();
    if (left > 0) {
        m_pBossData->setFreezeCountdown(left - dt);
    } else if (m_pBossData->getPlayerStatus().getState() == 0) {
        m_pBossData->setPlayerState(1);
        if (TOVRA::AnimatePlayer* figure = roleFigure()) figure->clearShader();
    }
}
