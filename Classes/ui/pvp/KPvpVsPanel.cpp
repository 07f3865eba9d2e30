/*
 * Shows the versus entrance for the sides it was given, then does the one thing it was opened for
 * and closes. Entering copies the sides into the animation's statics before creating it, and the
 * animation calls endEnterAction when it is over. All setters must have been called before the
 * panel enters.
 */
#include "ui/pvp/KPvpVsPanel.h"

#include "LADDER.h"
#include "gameunit/Role.h"
#include "qor/base/qorBattleReport.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "ui/divine/KRequest.h"
#include "ui/pvp/KPvpData.h"
#include "ui/pvp/KPvpVsAni.h"

KPvpVsPanel* KPvpVsPanel::create() { return qorNewInitedLayer<KPvpVsPanel>(); }

KPvpVsPanel::KPvpVsPanel() : m_arrReviewData(0) {}

bool KPvpVsPanel::init() {
    if (!engine::Menu::init()) return false;
    // The entrance is laid out in window points from the origin.
    setPosition(engine::Point(0, 0));
    return true;
}

void KPvpVsPanel::onEnter() {
    engine::Menu::onEnter();
    KPvpVsAni::setSrcJob(m_nSrcJob);
    KPvpVsAni::setDstJob(m_nDstJob);
    KPvpVsAni::setSrcName(m_strSrcName);
    KPvpVsAni::setDstName(m_strDstName);
    KPvpVsAni* ani = KPvpVsAni::create();
    if (ani == nullptr) return;
    ani->initWithCallBack(engine::VoidCallback(this, &KPvpVsPanel::endEnterAction));
    ani->setPosition(engine::Point(0, 0));
    addChild(ani);
}

void KPvpVsPanel::endEnterAction() {
    // A review wins over the ladder flag when both are set. If its bytes cannot be read no battle
    // is pushed, but the panel still closes.
    if (m_bIsReview) {
        qorBattleReport* report = qorBattleReport::create();
        if (report->initWithData(m_arrReviewData)) {
            qorSharedData::sharedData()->setBattleReport(report);
            qorGameMgr::sharedGameMgr()->pushLayer("qorBattleUI", 0, false);
        }
    } else if (m_bIsLadder) {
        requestLadderChallenge();
    } else {
        KPvpData::sARENA_ArenaChallenge(m_nDstPlayerVal);
    }
    // Closed by name, since a battle layer may just have been pushed.
    qorGameMgr::sharedGameMgr()->popLayer(kName, false);
}

void KPvpVsPanel::requestLadderChallenge() {
    // The ladder takes this value as a ranking, so the default of -1 sends nothing.
    if (m_nDstPlayerVal < 1) return;
    auto* request = KRequest::make<LADDER_LadderChallenge>(102, 5);
    if (request == nullptr) return;
    request->setPlayerId(TOVRA::Role::shareRole()->getRoleId());
    request->setRankingNo(m_nDstPlayerVal);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}
