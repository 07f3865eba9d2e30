// The battle screen's cartoon actions: approach and return, the skill-name
// banner with the dark mask and the spark, plain and skill attacks with
// their effect animations and hit look-ahead, flying numbers and marks, hit
// flashes and shakes, deaths, buffs and the victory pose, with the sounds.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/CallObject.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/Json.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorComAction.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "qor/speAction/qorSpePlayEffect.h"
#include "qor/speAction/qorSpeSkill.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "scene/qorAppSceneLayer.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleMp3Pool.h"
#include "ui/battle/qorBattleNum.h"
#include "ui/battle/qorBattlePositionDes.h"
#include "ui/battle/qorBattleSkill.h"
#include "ui/battle/qorBattleSkillPool.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/battle/xpBattleSkillBar.h"

namespace TOVRA {

namespace {

const char* const kSparkTexture = "battle/ui/321.png";
// The sheet holds its frames side by side, so frame i starts at i * 194 and the last one, frame 5,
// at x = 970. At 0.07 s a frame the whole spark lasts 0.42 s.
const int kSparkFrames = 6;
const float kSparkWidth = 194;
const float kSparkHeight = 206;
const float kSparkFrameDelay = 0.07f;
const float kSparkScale = 1.5f;
const float kSparkRise = 60;
// This wait must outlast the 0.42 s spark if the move or effect behind it is to start after the
// flash has gone.
const float kSparkWait = 0.7f;
const char* const kHurtAnimation = "animate/baoji/baoji.ani";
const char* const kBannerBack = "ui/skillname/00.png";
const char* const kCriticalMark = "ui/battle/ui_zdsz03.png";
const char* const kDodgeMark = "ui/battle/ui_zdsz04.png";
const char* const kBlockMark = "ui/battle/ui_zdsz005.png";
const float kBannerBelowTop = 96 + 64;
const float kPlainFrameDelay = 0.075f;
const float kPlainHurtDelay = 0.7f;
const float kSkillBarWait = 1.0f;
const int kReplayedBuffEffect = 40102;
const float kDodgeDistance = 64;
const float kDodgeTime = 0.05f;
// Flying items further apart than this in x count as separate columns and don't push each other
// down.
const float kFlyOverlapX = 8;

// A step that ends at once, where an animation is missing.
engine::FiniteTimeAction* orNothing(engine::Action* action) {
    // The cast gives null both for a null action and for one that isn't timed, so either becomes a
    // zero-length delay and the sequences built from it stay valid.
    auto* timed = dynamic_cast<engine::FiniteTimeAction*>(action);
    return timed != nullptr ? timed : engine::Delay::create(0);
}

engine::Sprite* pictureSprite(const std::string& file) {
    // When no full path is found, the bare name is tried instead. The result can still be null,
    // which AddSpark tests for.
    const char* full = WUtil::GetAllFilePath(file.c_str());
    return engine::Sprite::create(full != nullptr ? full : file);
}

float nodeHeight(engine::Node* node) {
    // The content size ignores scale, so it is applied here. A critical number at scale 2 with 30
    // units of content counts as 60, and the absolute value keeps flipped nodes positive.
    return node->getContentSize().height * std::fabs(node->getScaleY());
}

// The facing by the sign of the x scale alone; its size stays.
void faceBySign(AnimatePlayer* player, int dir) {
    // Naming the base class bypasses any setScaleX override in AnimatePlayer.
    player->engine::Sprite::setScaleX(qorAppAni::getScaleX(dir, player->getScaleX()));
}

// These are the kinds attackSkill may pull forward to play during its effect; the first cartoon of
// another kind ends that look-ahead.
bool isHitKind(int kind) {
    return kind == qorBattleCartoon::kHurt || kind == qorBattleCartoon::kFlyString ||
           kind == qorBattleCartoon::kChangeProperty || kind == qorBattleCartoon::kBuffChg ||
           kind == qorBattleCartoon::kDie;
}

}  // namespace

// ---- helpers ----

float qorBattleUI::getMoveTime(const engine::Point& from, const engine::Point& to) {
    // The divisor works as a speed: a distance of 300 with a value of 600 gives 0.5 s. It must not
    // be zero.
    return static_cast<float>(qorUtil::getDis(from, to)) / qorUtil::battleGetMoveTime();
}

int qorBattleUI::getActID_skill(qorBattleUnit* unit, int aniType) {
    // A null unit, or one without the full animation set, gets index 4 whatever the skill asks
    // for, the same index unknown types fall back on.
    if (unit == nullptr || !unit->getIsFullAni()) return 4;
    switch (aniType) {
        case 1:
            return 12;
        case 2:
            return 14;
        case 3:
            return 10;
        default:
            return 4;
    }
}

void qorBattleUI::addMaskShadow() {
    if (m_pSceneLayer == nullptr) return;
    // Taking down the old mask first means a repeated call replaces it instead of darkening the
    // scene twice.
    RemoveMaskShadow();
    const engine::Size win = qorUtil::getWinSize();
    engine::ColorLayer* mask =
        engine::ColorLayer::create(engine::Color4(0, 0, 0, 175), win.width + 128, win.height + 128);
    mask->setAnchorPoint(engine::Point(0, 0));
    // Subtracting the map offset cancels the scene layer's shift, so the mask lands on the screen.
    // The extra 128 of width leaves 64 spare on each side, while the extra height lies wholly
    // above the top edge.
    mask->setPosition(-64 - m_mapOffset.x, -m_mapOffset.y);
    m_pSceneLayer->addChild(mask, kMaskZ, kMaskTag);
}

void qorBattleUI::setSpriteStand(engine::Object* object) {
    auto* unit = dynamic_cast<qorBattleUnit*>(object);
    if (unit == nullptr) return;
    AnimatePlayer* player = unit->getBodyPlayer();
    if (player == nullptr) return;
    // Playback and running actions are both stopped before the index changes, so a leftover attack
    // or walk can't go on driving the body.
    player->stopPlay();
    player->stopAllActions();
    player->setAnimateIndexOnly(getActID_move(unit));
    player->playRepeat();
    // An approach may have turned the body towards its target; this returns it to the unit's own
    // direction. The sign argument is the reverse of getDir(): direction 0 passes 1, others pass
    // 0.
    faceBySign(player, unit->getDir() == 0 ? 1 : 0);
}

void qorBattleUI::setEffUnVisiable(engine::Object* object) {
    auto* effect = dynamic_cast<engine::Node*>(object);
    if (effect == nullptr) return;
    effect->setVisible(false);
    // attackSkill registered the effect with this same shared manager, so it has to be taken out
    // there as well as hidden.
    qorSortNodeMgr::sharedSortNodeMgr()->removeByMyselfNode(effect);
}

void qorBattleUI::resetUnitSortAdd(engine::Object* object) {
    auto* unit = dynamic_cast<qorBattleUnit*>(object);
    // Undoes the raised order that MOVETO and attackSkill give the acting unit.
    if (unit != nullptr && m_pSceneLayer != nullptr) m_pSceneLayer->setTargetSortAdd(unit, kUnitSortAdd);
}

void qorBattleUI::effect_shakeWindow() {
    // The shake runs on the scene layer, not on this node, so the banner and the flying numbers
    // added here are not shaken by it.
    if (m_pSceneLayer != nullptr)
        m_pSceneLayer->runAction(qorComAction::createShakeAction(0.05f, 12, 0.05f, 0.2f));
}

void qorBattleUI::AddSpark(engine::Object* object) {
    auto* unit = dynamic_cast<qorBattleUnit*>(object);
    if (unit == nullptr || unit->getBodyPlayer() == nullptr) return;
    AnimatePlayer* body = unit->getBodyPlayer();
    engine::Sprite* spark = pictureSprite(kSparkTexture);
    if (spark == nullptr || spark->getTexture() == nullptr) return;
    engine::Array* frames = engine::Array::createWithCapacity(kSparkFrames);
    for (int i = 0; i < kSparkFrames; ++i) {
        // Frame 2, for example, is cut from x = 388 to 582.
        frames->addObject(engine::SpriteFrame::create(
            spark->getTexture(), engine::Rect(kSparkWidth * static_cast<float>(i), 0, kSparkWidth, kSparkHeight)));
    }
    // Without this the sprite would have the size of the whole sheet, and the centred anchor would
    // sit in the middle of all the frames.
    spark->setTextureRect(engine::Rect(0, 0, kSparkWidth, kSparkHeight));
    spark->setAnchorPoint(engine::Point(0.5f, 0.5f));
    spark->setScale(kSparkScale);
    // The casts drop fractions after the rise is added: a body at y 12.7 gives 72.
    spark->setPosition(static_cast<float>(static_cast<int>(body->getPositionX())),
                       static_cast<float>(static_cast<int>(body->getPositionY() + kSparkRise)));
    // The spark removes itself after its last frame, so no caller has to keep track of it.
    spark->runAction(engine::Sequence::create(
        engine::Animate::create(engine::Animation::create(frames, kSparkFrameDelay)), engine::RemoveSelf::create()));
    body->addChild(spark);
}

// A plain attack passes a delay so the flash meets the blow, while HURT passes 0 because it
// already runs at the moment of the hit.
void qorBattleUI::playHurtEffect(qorBattleUnit* unit, float delay, bool) {
    if (unit == nullptr || unit->getBodyPlayer() == nullptr) return;
    AnimatePlayer* body = unit->getBodyPlayer();
    const char* full = WUtil::GetAllFilePath(kHurtAnimation);
    if (full == nullptr) return;
    qorSpeActionAniPlay* flash = qorSpeActionAniPlay::create();
    flash->initWithAni(full, 0, 1, delay, nullptr, nullptr);
    const engine::Rect rect = body->getOutRect();
    // The flash is a child of the unit, so the body's own position is added to the centre of its
    // rectangle. With the body at (0, 0), origin (-40, 0) and size 80 by 120, it sits at (0, 60).
    flash->setPosition(body->getPositionX() + rect.origin.x + rect.size.width / 2,
                       body->getPositionY() + rect.origin.y + rect.size.height / 2);
    unit->addChild(flash);
}

// Numbers and marks for one unit often start at the same spot. This finds the items that would
// overlap the new one and moves it below the one furthest from the wanted point, then records it
// so later items avoid it too.
void qorBattleUI::pushFlyStr(engine::Node* node, engine::Point point) {
    if (node == nullptr) return;
    if (m_pFlyStrArr != nullptr && m_pFlyStrArr->count() > 0) {
        const float space = qorUtil::battleNumSpace();
        const float height = nodeHeight(node);
        engine::Node* chosen = nullptr;
        // Starting below zero lets an item at exactly the wanted height, with a distance of 0, be
        // chosen.
        float chosenDy = -1;
        for (engine::Object* object : *m_pFlyStrArr) {
            auto* other = static_cast<engine::Node*>(object);
            const float dx = std::fabs(other->getPositionX() - point.x);
            const float dy = std::fabs(other->getPositionY() - point.y);
            // Two items clash when their centres are closer than half their summed heights plus
            // the spacing. With heights of 30 and 30 and a spacing of 4, the limit is 34.
            if (dx > kFlyOverlapX || dy > (height + nodeHeight(other)) / 2 + space) continue;
            // The strict comparison keeps the earlier item when two are equally far away.
            if (dy > chosenDy) {
                chosen = other;
                chosenDy = dy;
            }
        }
        if (chosen != nullptr)
            point.y = chosen->getPositionY() - ((height + nodeHeight(chosen) + space) / 2 + space) - 4;
    }
    node->setPosition(point);
    addChild(node);
    if (m_pFlyStrArr != nullptr) m_pFlyStrArr->addObject(node);
}

void qorBattleUI::dieEffectCallFuncO(engine::Object* object) {
    auto* unit = dynamic_cast<qorBattleUnit*>(object);
    if (unit == nullptr) return;
    // Opacity has to cascade, because the visible body is a child node and would not fade with the
    // unit otherwise.
    unit->setCascadeOpacityEnabled(true);
    // Two short blinks and a long fade take 1.2 s in all; the unit is taken down only in the
    // callback after them.
    unit->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.15f), engine::FadeIn::create(0.15f), engine::FadeOut::create(0.1f),
        engine::FadeIn::create(0.1f), engine::FadeOut::create(0.7f),
        engine::CallObject::create(this, &qorBattleUI::dieCallFuncO, unit)));
}

void qorBattleUI::dieCallFuncO(engine::Object* object) {
    auto* unit = dynamic_cast<qorBattleUnit*>(object);
    if (unit == nullptr) return;
    unit->setVisible(false);
    // Effects are registered with the attacking unit as their first argument, and this call clears
    // by that unit.
    qorSortNodeMgr::sharedSortNodeMgr()->removeByAttackNode(unit);
}

// ATTACK queues this as a step, so the walk stops when the attack's turn comes and not when the
// attack is being built.
void qorBattleUI::stopUnitPlay(engine::Object* object) {
    auto* unit = dynamic_cast<qorBattleUnit*>(object);
    if (unit != nullptr && unit->getBodyPlayer() != nullptr) unit->getBodyPlayer()->stopPlay();
}

void qorBattleUI::nextSkillCBack() {
    // Reached through the timer that ATTACK starts for the player's own role.
    ++m_nSkillDoneCount;
}

// ---- moves ----

void qorBattleUI::cartoonAction_MOVETO(qorBattleCartoon* cartoon) {
    qorBattleUnit* mover = cartoon->m_pActor;
    if (mover == nullptr) return;
    const engine::Point from = mover->getPosition();
    // The start point is saved before the target check, so MOVEBACK has a current point even when
    // there is no approach. Coordinates lose their fraction and must fit a short.
    mover->setMoveSavedPoint(static_cast<short>(from.x), static_cast<short>(from.y));
    if (cartoon->getTargetCount() == 0 || cartoon->getTarget(0) == nullptr) return;
    qorBattleUnit* target = cartoon->getTarget(0);
    const engine::Point aim = target->getPosition();
    const float distance = m_pSkillPool != nullptr ? m_pSkillPool->getNearAttackDis() : 96;
    // The mover stops on the side it comes from. From x 100 towards a target at 400 with a
    // distance of 96, it ends at 304; from x 700 it ends at 496. Equal x values take the left
    // side.
    const engine::Point to(from.x > aim.x ? aim.x + distance : aim.x - distance, aim.y - 2);
    engine::FiniteTimeAction* move = engine::MoveTo::create(getMoveTime(from, to), to);
    // USESKILL leaves this flag for whichever comes first, an approach or a skill effect. Clearing
    // it here keeps attackSkill from adding a second mask and spark.
    if (m_bMaskPending) {
        m_bMaskPending = false;
        addMaskShadow();
        // Spark, wait and move form a single step, so the unit sets off 0.7 s after the spark
        // starts.
        m_pActionList->addSequenceNode(
            mover, engine::Sequence::create(engine::CallObject::create(this, &qorBattleUI::AddSpark, mover),
                                            engine::Delay::create(kSparkWait), move));
        if (m_pSceneLayer != nullptr) m_pSceneLayer->setTargetSortAdd(mover, kRaisedSortAdd);
    } else {
        m_pActionList->addSequenceNode(mover, move);
    }
    // The body changes at once instead of through the list, so the walk loop is already running
    // while a spark wait holds the move back.
    if (AnimatePlayer* player = mover->getBodyPlayer()) {
        player->stopPlay();
        player->stopAllActions();
        player->setAnimateIndexOnly(getActID_move(mover));
        player->playRepeat();
        faceBySign(player, qorAppAni::getDirX(from.x, aim.x));
    }
}

// Relies on the point MOVETO saved. The time is worked out from the present position, so the
// return keeps the same speed as the approach.
void qorBattleUI::cartoonAction_MOVEBACK(qorBattleCartoon* cartoon) {
    qorBattleUnit* mover = cartoon->m_pActor;
    if (mover == nullptr) return;
    const engine::Point back = mover->getMoveSavedPoint();
    m_pActionList->addSequenceNode(mover, engine::MoveTo::create(getMoveTime(mover->getPosition(), back), back));
    if (AnimatePlayer* player = mover->getBodyPlayer()) {
        player->setAnimateIndexOnly(getActID_move(mover));
        player->playRepeat();
    }
    // Queued behind the move, so the standing pose and own facing come back on arrival.
    m_pActionList->addSequenceNode(this, engine::CallObject::create(this, &qorBattleUI::qorSetSpriteStand, mover));
}

// ---- the skill banner ----

void qorBattleUI::cartoonAction_USESKILL(qorBattleCartoon* cartoon) {
    // The cartoon's text is the key, and the entry's string is the picture's file name inside the
    // skill-name folder.
    engine::json::Node* entry = m_pSkillNameJson != nullptr
                                    ? engine::json::getObjectItem(m_pSkillNameJson, cartoon->m_strText.c_str())
                                    : nullptr;
    if (entry == nullptr || entry->valuestring == nullptr) {
        // A skill without a banner must also drop a flag left by an earlier one, or the next move
        // would darken the scene for it.
        m_bMaskPending = false;
        return;
    }
    engine::Sprite* back = pictureSprite(kBannerBack);
    engine::Sprite* name = pictureSprite(std::string("ui/skillname/") + entry->valuestring);
    qorSpeSkill* banner = qorSpeSkill::create();
    banner->initWithNode(back, name);
    const engine::Size win = qorUtil::getWinSize();
    banner->setPosition(win.width / 2, win.height - kBannerBelowTop);
    addChild(banner);
    // Nothing is darkened yet: the mask and spark appear with the next approach or, for a skill
    // used on the spot, with its first effect.
    m_bMaskPending = true;
}

// ---- hits ----

void qorBattleUI::cartoonAction_CHANGEPROPERTY(qorBattleCartoon* cartoon) {
    qorBattleUnit* unit = cartoon->m_pActor;
    if (unit == nullptr) return;
    // Ids and values pair up by index, and the shorter list decides: three ids with two values
    // change two attributes.
    const size_t n = std::min(cartoon->m_propertyIds.size(), cartoon->m_propertyValues.size());
    for (size_t i = 0; i < n; ++i) unit->changeAttr(cartoon->m_propertyIds[i], cartoon->m_propertyValues[i]);
}

void qorBattleUI::cartoonAction_FLYSTRING(qorBattleCartoon* cartoon) {
    qorBattleUnit* unit = cartoon->m_pActor;
    if (unit == nullptr) return;
    const engine::Rect rect = unit->getOutRect();
    const float ux = unit->getPositionX();
    const float uy = unit->getPositionY();
    auto flyMark = [this](const char* file, const engine::Point& at) {
        engine::Sprite* mark = pictureSprite(file);
        qorSpeFlySprite* fly = qorSpeFlySprite::create();
        fly->initWithNode(mark, engine::Point(0, 0));
        // pushFlyStr measures the wrapper, not the picture inside, so the wrapper needs the
        // picture's size to be spaced properly.
        if (mark != nullptr) fly->setContentSize(mark->getContentSize());
        pushFlyStr(fly, at);
    };
    // Type 0 flies a number, 1 a dodge mark and 8 a block mark; other types show nothing.
    if (cartoon->m_nFlyType == 0) {
        // Style 0 becomes 1, 2 becomes 3, and anything else becomes 2.
        const int style = cartoon->m_nFlyStyle == 0 ? 1 : cartoon->m_nFlyStyle == 2 ? 3 : 2;
        qorBattleNum* number = qorBattleNum::create(cartoon->m_nFlyValue, style);
        if (number == nullptr) return;
        if (cartoon->m_bCritical) {
            // The scale must be set before pushFlyStr, which uses the scaled height. The mark goes
            // in first, so the number is the one that gives way if they overlap.
            number->setScale(2);
            flyMark(kCriticalMark, engine::Point(m_mapOffset.x + ux + rect.origin.x + rect.size.width / 2,
                                                 uy + rect.origin.y + rect.size.height / 2));
        }
        // Unit positions belong to the shifted map, so the offset turns them into this node's
        // coordinates. A unit at (300, 200) with offset (-50, 0) and a rectangle from 0 to 120
        // high puts the number at (250, 320).
        pushFlyStr(number, engine::Point(ux + m_mapOffset.x, uy + rect.origin.y + rect.size.height + m_mapOffset.y));
        if (style == 1) {
            // Removing the effect before adding it makes it start afresh on each such number.
            unit->removeBuffEff(kReplayedBuffEffect);
            unit->addBuffEffects(kReplayedBuffEffect);
        }
    } else if (cartoon->m_nFlyType == 1 || cartoon->m_nFlyType == 8) {
        flyMark(cartoon->m_nFlyType == 1 ? kDodgeMark : kBlockMark,
                engine::Point(m_mapOffset.x + ux + rect.origin.x + rect.size.width / 2,
                              uy + rect.origin.y + rect.size.height));
        unit->runAction(qorComAction::createEvasionAction(kDodgeDistance, unit->getDir(), kDodgeTime));
    }
}

void qorBattleUI::cartoonAction_HURT(qorBattleCartoon* cartoon) {
    qorBattleUnit* unit = cartoon->m_pActor;
    // A nonzero flag suppresses both the flash and the shake.
    if (unit == nullptr || cartoon->m_nHurtFlag != 0) return;
    playHurtEffect(unit, 0);
    unit->runAction(qorComAction::createShakeAction(0, 24, 0.05f, 0.4f));
}

void qorBattleUI::cartoonAction_DIE(qorBattleCartoon* cartoon) {
    qorBattleUnit* unit = cartoon->m_pActor;
    if (unit == nullptr) return;
    // This runs on the node itself and not in the action list, so the queue isn't held up while
    // the unit waits and fades.
    runAction(engine::Sequence::create(engine::Delay::create(qorUtil::battleDieDisappearTime()),
                                       engine::CallObject::create(this, &qorBattleUI::dieEffectCallFuncO, unit)));
}

void qorBattleUI::cartoonAction_BATTLERESULT(qorBattleCartoon* cartoon) {
    engine::Array* winners = cartoon->m_bWin ? m_pFriendArr : m_pEnemyArr;
    if (winners == nullptr) return;
    for (engine::Object* object : *winners) {
        AnimatePlayer* player = static_cast<qorBattleUnit*>(object)->getBodyPlayer();
        if (player == nullptr) continue;
        // Index 10 is also the pose getActID_skill picks for type 3; here it loops.
        player->setAnimateIndexOnly(10);
        player->playRepeat();
    }
}

void qorBattleUI::cartoonAction_BUFFCHG(qorBattleCartoon* cartoon) {
    // A negative icon id discards the whole change, removals included.
    if (cartoon->m_nBuffIconId < 0 || cartoon->m_pActor == nullptr) return;
    switch (cartoon->m_pActor->getClassType()) {
        case 1:
            // The second side is searched only if the first has no match, so when an id occurs on
            // both, the order decides: enemies first for class 1, friends first for class 5.
            if (!cartoonAction_BUFFCHGArr(cartoon, m_pEnemyMonsterArr))
                cartoonAction_BUFFCHGArr(cartoon, m_pFriendMonsterArr);
            break;
        case 5:
            if (!cartoonAction_BUFFCHGArr(cartoon, m_pFriendArr)) cartoonAction_BUFFCHGArr(cartoon, m_pEnemyArr);
            break;
        default:
            break;
    }
}

bool qorBattleUI::cartoonAction_BUFFCHGArr(qorBattleCartoon* cartoon, engine::Array* units) {
    if (units == nullptr) return false;
    const int id = cartoon->m_pActor->getID();
    for (engine::Object* object : *units) {
        auto* unit = static_cast<qorBattleUnit*>(object);
        // Units are matched by id, not by pointer, and the first match ends the search.
        if (unit->getID() != id) continue;
        if (cartoon->m_bBuffAdd) {
            unit->addBuffer(cartoon->m_bBuffAdd, cartoon->m_bBuffFlag2, cartoon->m_nBuffId, cartoon->m_strBuffText,
                            cartoon->m_nBuffIconId);
            unit->addBuffEffects(cartoon->m_nBuffId);
        } else {
            unit->removeBuffer(cartoon->m_nBuffId);
        }
        return true;
    }
    return false;
}

// ---- attacks ----

void qorBattleUI::cartoonAction_ATTACK(qorBattleCartoon* cartoon) {
    qorBattleUnit* attacker = cartoon->m_pActor;
    if (attacker == nullptr || cartoon->getTargetCount() == 0) return;
    AnimatePlayer* body = attacker->getBodyPlayer();
    if (body != nullptr)
        m_pActionList->addSequenceNode(body, engine::CallObject::create(this, &qorBattleUI::stopUnitPlay, attacker));
    // For the player's own role the skill counter goes up after a fixed 1 s, on a timer separate
    // from the action list and whether the attack is plain or a skill.
    if (attacker->getID() == Role::shareRole()->getID() && m_pSkillBar != nullptr) {
        runAction(engine::Sequence::create(engine::Delay::create(kSkillBarWait),
                                           engine::Call::create(this, &qorBattleUI::nextSkillCBack)));
    }
    qorBattleSkill* skill = getBattleSkill(cartoon);
    if (skill == nullptr)
        attackPlain(cartoon);
    else
        attackSkill(cartoon, skill);
}

void qorBattleUI::attackPlain(qorBattleCartoon* cartoon) {
    qorBattleUnit* attacker = cartoon->m_pActor;
    if (AnimatePlayer* body = attacker->getBodyPlayer()) {
        m_pActionList->addSequenceNode(
            body, orNothing(body->createRepeatTimesAction(getActID_norAttack(attacker), 1, kPlainFrameDelay)));
    }
    // The flashes are created now and count down their own 0.7 s; they are not steps of the list.
    // Null targets are skipped inside playHurtEffect.
    for (int i = 0; i < cartoon->getTargetCount(); ++i) playHurtEffect(cartoon->getTarget(i), kPlainHurtDelay);
    m_pActionList->addSequenceNode(this,
                                   engine::CallObject::create(this, &qorBattleUI::qorSetSpriteStand, attacker));
    if (!qorBattleSucLayer::getIsShowing()) playNorAttackMp3(cartoon);
}

// Works out where target-related effects play. Mode 0 gives a point per target, modes 1 to 3 a
// single point on the first target's side, and any other mode none. Slot positions are
// screen-based, so the map offset is subtracted to match unit positions.
std::vector<engine::Point> qorBattleUI::skillTargetPoints(qorBattleCartoon* cartoon, int mode) const {
    std::vector<engine::Point> points;
    if (mode == 0) {
        for (int i = 0; i < cartoon->getTargetCount(); ++i) {
            qorBattleUnit* target = cartoon->getTarget(i);
            // A null target still adds a point, so the count stays equal to the number of targets.
            points.push_back(target != nullptr ? target->getPosition() : engine::Point(0, 0));
        }
        return points;
    }
    if (mode < 1 || mode > 3 || m_pPositionDes == nullptr) return points;
    qorBattleUnit* first = nullptr;
    for (int i = 0; i < cartoon->getTargetCount() && first == nullptr; ++i) first = cartoon->getTarget(i);
    if (first == nullptr) return points;
    const int side = first->getDir() == 0 ? 0 : 1;
    const int p = qorBattlePositionDes::validSlot(first->getBattlePos());
    if (mode == 1) {
        const engine::Point slot = m_pPositionDes->getPos(4, side);
        points.emplace_back(slot.x - m_mapOffset.x, slot.y - m_mapOffset.y);
    } else if (mode == 2) {
        const int row = p / 3;
        // The row comes from the slot: slot 7 is in row 2, so slot 8 supplies the y while x stays
        // with the target.
        const engine::Point slot = m_pPositionDes->getPos(row == 0 ? 2 : row == 1 ? 5 : 8, side);
        points.emplace_back(first->getPositionX(), slot.y - m_mapOffset.y);
    } else {
        // Here the column counts instead: slot 7 gives 7 % 3 = 1, so slot 1 supplies the x and the
        // target its own y.
        const engine::Point slot = m_pPositionDes->getPos(p % 3, side);
        points.emplace_back(slot.x - m_mapOffset.x, first->getPositionY());
    }
    return points;
}

// Builds one list for the attacker's body and one for each effect at each point, then starts them
// all together. A target-related effect on three targets plus an unrelated one makes 1 + 3 + 1 = 5
// lists.
void qorBattleUI::attackSkill(qorBattleCartoon* cartoon, qorBattleSkill* skill) {
    qorBattleUnit* attacker = cartoon->m_pActor;
    const bool rage = skill->getIsAngrySkill();
    const std::vector<engine::Point> points = skillTargetPoints(cartoon, skill->getIsSingleEff());
    engine::Array* lists = engine::Array::createWithCapacity(32);

    qorActionList* own = qorActionList::create();
    if (AnimatePlayer* body = attacker->getBodyPlayer()) {
        body->stopAllActions();
        own->addSequenceNode(body, orNothing(body->createRepeatTimesAction(
                                       getActID_skill(attacker, skill->getAniType()), 1, skill->getAniDelayPerUnit())));
    }
    if (rage && m_pSceneLayer != nullptr) m_pSceneLayer->setTargetSortAdd(attacker, kRaisedSortAdd);
    lists->addObject(own);

    engine::Array* effects = skill->getEffArr();
    const int effectCount = effects != nullptr ? static_cast<int>(effects->count()) : 0;
    const bool facesRight = attacker->getDir() == 1;
    unsigned int cursor = 0;
    for (int i = 0; i < effectCount; ++i) {
        auto* effect = static_cast<qorBattleEffect*>(effects->objectAtIndex(static_cast<unsigned int>(i)));
        // An unrelated effect gets one dummy point so the loop runs once; its value isn't used. A
        // related effect with no points is not created at all.
        const std::vector<engine::Point> at =
            effect->getIsRelateEnemy() ? points : std::vector<engine::Point>{engine::Point(0, 0)};
        for (const engine::Point& point : at) {
            qorActionList* list = qorActionList::create();
            // Still set only if no approach has used it. The first list built takes it, so the
            // mask and spark come once however many effects follow.
            if (m_bMaskPending) {
                m_bMaskPending = false;
                addMaskShadow();
                list->addSequenceNode(attacker,
                                      engine::Sequence::create(
                                          engine::CallObject::create(this, &qorBattleUI::AddSpark, attacker),
                                          engine::Delay::create(kSparkWait)));
            }
            const char* full = effect->getAniPath() != nullptr
                                   ? WUtil::GetAllFilePath(effect->getAniPath()->getCString())
                                   : nullptr;
            AnimatePlayer* player = AnimatePlayer::create(full != nullptr ? full : "");
            // A missing file still yields a player, and orNothing covers a missing animation, so
            // the clean-up steps further down run regardless.
            if (player == nullptr) player = AnimatePlayer::create();
            player->setScale(effect->getScale());
            if (facesRight) faceBySign(player, 0);
            engine::Point offset = effect->getOffset();
            // Mirroring the picture alone would leave it on the wrong side, so the offset flips
            // too: 30 becomes -30.
            if (facesRight) offset.x = -offset.x;
            if (effect->getIsRelateEnemy()) {
                // The effect is attached to the attacker, so the target point is made relative to
                // it. With the attacker at x 304, the point at 400 and an offset of -10, the
                // effect sits at 86.
                player->setPosition(point.x - attacker->getPositionX() + offset.x,
                                    point.y - attacker->getPositionY() + offset.y);
            } else {
                player->setPosition(offset);
            }
            qorSortNodeMgr::sharedSortNodeMgr()->addNode(attacker, player, rage ? kRageEffectSortAdd : 0);
            list->addSequenceNode(player, engine::Delay::create(effect->getDelay()));
            engine::FiniteTimeAction* animation = orNothing(player->createRepeatTimesAction(
                effect->getAniName() != nullptr ? effect->getAniName()->getCString() : "", 1,
                effect->getAniDelayPerUnit()));
            // The middle effect lets the hits behind the attack play as it strikes.
            const unsigned int queued = m_pCartoonQueue != nullptr ? m_pCartoonQueue->count() : 0;
            auto kindAt = [this](unsigned int index) {
                return static_cast<qorBattleCartoon*>(m_pCartoonQueue->objectAtIndex(index))->m_nKind;
            };
            // The middle index is effectCount / 2: 0 for one effect, 1 for two or three. The
            // cursor is not reset between points, so a further point of that effect goes on from
            // where the last one stopped.
            if (cursor < queued && kindAt(cursor) == qorBattleCartoon::kHurt && i == effectCount / 2) {
                std::vector<engine::FiniteTimeAction*> together{animation};
                // Nothing is taken from the queue here; each hit adds a call that advances it when
                // the effect starts. For hurt, fly string, property change and move back, three
                // calls and one shake are added, and the move back is left for normal play.
                while (true) {
                    const int kind = kindAt(cursor);
                    if (!isHitKind(kind)) break;
                    if (kind == qorBattleCartoon::kHurt)
                        together.push_back(engine::Call::create(this, &qorBattleUI::effect_shakeWindow));
                    together.push_back(engine::Call::create(this, &qorBattleUI::qorNextCartoon));
                    ++cursor;
                    if (cursor + 1 >= queued) break;
                }
                // Animation and calls start together, so the step lasts as long as the animation
                // and the hits land at its start.
                list->addSequenceNode(player, engine::Spawn::createWithArray(together));
            } else {
                list->addSequenceNode(player, animation);
            }
            list->addSequenceNode(this, engine::CallObject::create(this, &qorBattleUI::qorSetEffUnVisiable, player));
            // Each list of a rage skill ends with these steps, so the mask and raised order go as
            // soon as the first of them finishes.
            if (rage) {
                list->addSequenceNode(this, engine::Call::create(this, &qorBattleUI::RemoveMaskShadow));
                list->addSequenceNode(attacker,
                                      engine::CallObject::create(this, &qorBattleUI::resetUnitSortAdd, attacker));
            }
            lists->addObject(list);
        }
    }
    // All lists enter as one spawn entry, so the standing pose queued next waits for the longest
    // of them.
    m_pActionList->addSpawnNode(this, lists);
    m_pActionList->addSequenceNode(this,
                                   engine::CallObject::create(this, &qorBattleUI::qorSetSpriteStand, attacker));
    // While the result layer is showing, the attack still plays but without its sound.
    if (!qorBattleSucLayer::getIsShowing()) playSkillAttackMp3(cartoon);
}

// ---- sounds ----

void qorBattleUI::playNorAttackMp3(qorBattleCartoon* cartoon) {
    qorBattleUnit* attacker = cartoon->m_pActor;
    if (attacker == nullptr) return;
    // Roles share sounds by job, other units look theirs up by name. With no entry in the pool the
    // attack is silent.
    const std::string key = attacker->getIsRole()
                                ? Role::getJobName(attacker->getAttribute(qorBattleUnit::kAttrJob))
                                : attacker->m_strName.getStlString();
    if (qorBattleMp3Info* sound = qorBattleMp3Pool::sharedBattleMp3Pool()->getMp3ByNor(key))
        qorSpePlayEffect::playEffect(sound->getMp3Path().c_str(), sound->getDelayTime(), 1);
}

void qorBattleUI::playSkillAttackMp3(qorBattleCartoon* cartoon) {
    // Looked up by skill name alone, so the sound is the same whoever uses the skill.
    if (qorBattleMp3Info* sound = qorBattleMp3Pool::sharedBattleMp3Pool()->getMp3BySkill(cartoon->getSkillName()))
        qorSpePlayEffect::playEffect(sound->getMp3Path().c_str(), sound->getDelayTime(), 2);
}

}  // namespace TOVRA
