/*
 * Implements creation and the reference-counted fields of skill and effect definitions. Objects
 * come back autoreleased, so a caller that keeps one must retain it.
 */
#include "ui/battle/qorBattleSkill.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "gameunit/assignRetained.h"

using TOVRA::assignRetained;

qorBattleEffect* qorBattleEffect::create() {
    qorBattleEffect* effect = new qorBattleEffect();
    effect->autorelease();
    return effect;
}

qorBattleEffect::~qorBattleEffect() {
    // Gives back the references the setters took through assignRetained; a field that was not set
    // is null and is skipped.
    if (m_pAniPath != nullptr) m_pAniPath->release();
    if (m_pAniName != nullptr) m_pAniName->release();
}

void qorBattleEffect::setAniPath(engine::String* value) {
    assignRetained(m_pAniPath, value);
}

void qorBattleEffect::setAniName(engine::String* value) {
    assignRetained(m_pAniName, value);
}

qorBattleSkill* qorBattleSkill::create() {
    qorBattleSkill* skill = new qorBattleSkill();
    skill->autorelease();
    return skill;
}

qorBattleSkill::~qorBattleSkill() {
    if (m_pEffArr != nullptr) m_pEffArr->release();
}

void qorBattleSkill::setEffArr(engine::Array* value) {
    assignRetained(m_pEffArr, value);
}
