/*
 * Runs a timed bar for an NPC and reports the gather once the bar is full. initWithNpc starts the
 * bar, which calls timeEnd on completion. A touch outside the bar, or leaving the scene earlier,
 * ends the gather without a report, because onExit shuts the bar down.
 */
#include "qor/speAction/qorSpeCollectLayer.h"

#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "engine/touch/Touch.h"
#include "gameunit/Npc.h"
#include "gameunit/assignRetained.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/guide/xpGuideManagement.h"

using TOVRA::assignRetained;

namespace {
const signed char kMainOperation = 20;
const signed char kSubTouchNpc = 65;
const char* const kBackImage = "ui/battle/ui_zhujiemian29_04.png";
const float kBackLength = 237;
const char* const kBarImage = "ui/battle/ui_zhujiemian29_02.png";
const float kBarLength = 212;
}  // namespace

qorSpeCollectLayer* qorSpeCollectLayer::create() {
    return qorNewInitedLayer<qorSpeCollectLayer>();
}

qorSpeCollectLayer::~qorSpeCollectLayer() {
    assignRetained(m_pNpc, static_cast<TOVRA::Npc*>(nullptr));
}

void qorSpeCollectLayer::initWithNpc(TOVRA::Npc* npc) {
    assignRetained(m_pNpc, npc);
    qorUiProgessBar* bar = qorUiProgessBar::create();
    if (bar != nullptr) {
        bar->initWith(kBackImage, kBackLength, kBarImage, kBarLength, engine::Point(12, 0));
        bar->setPercent(0);
        // The NPC's own time is the duration; without an NPC it is 0, and timeEnd then reports
        // nothing.
        bar->setIsDurationRun(npc != nullptr ? npc->getCollectColdTime() : 0, this,
                              progressbar_selector(&qorSpeCollectLayer::timeEnd));
        bar->setPosition(0, 0);
        addChild(bar, 0, kBarTag);
    }
    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
}

void qorSpeCollectLayer::timeEnd() {
    // Keeps the layer alive through its own removal, as the parent may hold the last other
    // reference; the release at the end balances it.
    retain();
    if (m_pNpc != nullptr) {
        const int npcId = m_pNpc->getID();
        xpGuideManagement::sharedXpGuideManagement()->checkNpcGuide(npcId);
        AbstractData* created = ProtocolCreator::New(kMainOperation, kSubTouchNpc);
        // The creator returns the base type for the two operation numbers, so the cast checks that
        // it is the expected request. Anything else is deleted below, being never sent; deleting
        // null does nothing.
        OPERATION_TouchNpc* request = dynamic_cast<OPERATION_TouchNpc*>(created);
        if (request != nullptr) {
            request->setIsCheckReturnOverTime(true);
            request->setNpcId(npcId);
            request->setType(0);
            request->setTypeParam(0);
            qorNetConnect::sharedNetConnect()->sendRequest(request);
        } else {
            delete created;
        }
        qorAudio::sharedEngine()->playEffect(kGatherSound, false);
    }
    removeAllChildrenWithCleanup(true);
    // Done: an emptied layer would only sit on the root layer taking touches.
    removeFromParentAndCleanup(true);
    release();
}

void qorSpeCollectLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, false);
}

void qorSpeCollectLayer::onExit() {
    // The bar can be gone already: timeEnd removes the children before the layer, and the lookup
    // then yields null.
    if (auto* bar = dynamic_cast<qorUiProgessBar*>(getChildByTag(kBarTag))) bar->destroy();
    qorUiTouchLayer::onExit();
}

bool qorSpeCollectLayer::touchBegan(engine::Touch* touch) {
    auto* bar = dynamic_cast<qorUiProgessBar*>(getChildByTag(kBarTag));
    if (bar != nullptr && touch != nullptr) {
        // Converted to the bar's own space, so the centred position of the layer needs no
        // correction.
        const engine::Point point = bar->convertTouchToNodeSpace(touch);
        if (!bar->getBarBoundingBox().containsPoint(point)) {
            // This may destroy the layer, so no member may be used after it.
            removeFromParentAndCleanup(true);
        }
    }
    return false;
}
