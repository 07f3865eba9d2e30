/*
 * Plays a timed entrance and exit on one layer. initWithNode adds the nodes and retains the
 * second, onEnter starts the rise and fade-in on that one, and after the stay callBackFunc fades
 * the layer itself and hands over to onActionEnd. The move node has to be set before onEnter,
 * which otherwise starts nothing.
 */
#include "qor/speAction/qorSpeSkill.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

using TOVRA::assignRetained;

namespace {
const float kRise = 100;
const float kRiseTime = 0.3f;
const float kFadeOutTime = 0.5f;
}  // namespace

qorSpeSkill* qorSpeSkill::create() {
    return qorNewInitedLayer<qorSpeSkill>();
}

qorSpeSkill::~qorSpeSkill() {
    setMoveNode(nullptr);
}

void qorSpeSkill::setMoveNode(engine::Node* node) {
    assignRetained(m_pMoveNode, node);
}

void qorSpeSkill::initWithNode(engine::Node* backNode, engine::Node* moveNode) {
    if (backNode != nullptr) addChild(backNode);
    if (moveNode != nullptr) addChild(moveNode);
    setMoveNode(moveNode);
}

void qorSpeSkill::onEnter() {
    qorSpeAction::onEnter();
    // onEnter may run again when the layer re-enters a scene; m_bStarted keeps the sequence from
    // starting twice.
    if (m_pMoveNode == nullptr || m_bStarted) return;
    m_bStarted = true;
    // Starts 100 below, so the relative MoveBy of +100 ends at y = 0.
    m_pMoveNode->setPosition(0, -kRise);
    if (auto* tint = dynamic_cast<engine::Tintable*>(m_pMoveNode)) {
        tint->setCascadeOpacityEnabled(true);
        tint->setOpacity(1);
    }
    m_pMoveNode->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kRiseTime, engine::Point(0, kRise)),
                              engine::FadeIn::create(kRiseTime)),
        engine::Delay::create(qorUtil::battleSkillNameStayTime()),
        engine::Call::create(this, &qorSpeSkill::callBackFunc)));
}

void qorSpeSkill::callBackFunc() {
    // Without the cascade the fade would change only the layer's own opacity and leave the
    // children visible.
    setCascadeOpacityEnabled(true);
    runAction(engine::Sequence::create(engine::FadeOut::create(kFadeOutTime),
                                       engine::Call::create(this, &qorSpeAction::onActionEnd)));
}
