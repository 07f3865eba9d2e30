// The skill preview's panel, figure and run loop.
#include "ui/legacy/qorSkillShowLayer.h"

#include "engine/actions/CallObject.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/battle/qorBattlePositionDes.h"
#include "ui/battle/qorBattleSkill.h"
#include "ui/battle/qorBattleSkillPool.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorNetPlayer.h"
#include "ui/legacy/qorSkillShowLayer_TargetSel.h"

using TOVRA::AnimatePlayer;
using TOVRA::assignRetained;
using TOVRA::qorBattleUI;
using TOVRA::qorNetPlayer;

namespace {

// Marks the delayed start of the next run, so that onExit and playAnimate can cancel it.
const int kNextRunTag = 0x5350;

// A null action, or one without a duration, becomes a delay of zero length, so the sequences below
// always get a usable step.
engine::FiniteTimeAction* orNothing(engine::Action* action) {
    auto* timed = dynamic_cast<engine::FiniteTimeAction*>(action);
    return timed != nullptr ? timed : engine::Delay::create(0);
}

// Falls back to an empty player when the name is null, the path is not found or the file gives no
// player, so callers can use the result without a test.
AnimatePlayer* playerOf(const char* file) {
    const char* full = file != nullptr ? WUtil::GetAllFilePath(file) : nullptr;
    AnimatePlayer* player = full != nullptr ? AnimatePlayer::create(full) : nullptr;
    return player != nullptr ? player : AnimatePlayer::create();
}

}  // namespace

qorSkillShowLayer* qorSkillShowLayer::create() {
    auto* layer = new qorSkillShowLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

qorSkillShowLayer::qorSkillShowLayer() {
    m_pPositionDes = qorBattlePositionDes::create();
    // The layer needs its own reference: initWithData already asks the grid for positions, while
    // the grid becomes a child only in onEnter.
    m_pPositionDes->retain();
    m_pPositionDes->setIsShowDebugInfo(true);
    m_pSkillPool = qorBattleSkillPool::sharedSkillPool();
}

qorSkillShowLayer::~qorSkillShowLayer() {
    if (m_pActionList != nullptr) {
        m_pActionList->stopRun();
        // The callback is cleared before the release, so a list that something else still holds
        // cannot call into a destroyed layer.
        m_pActionList->setEndCBack(nullptr, nullptr);
        m_pActionList->release();
    }
    for (AnimatePlayer* slot : m_effSlots) {
        // Slots can be null, because playAnimate grows the vector with null entries before it
        // fills them.
        if (slot != nullptr) slot->release();
    }
    if (m_pFigure != nullptr) m_pFigure->release();
    if (m_pSkill != nullptr) m_pSkill->release();
    if (m_pEffArr != nullptr) m_pEffArr->release();
    m_pPositionDes->release();
}

void qorSkillShowLayer::initWithData(int job, const std::string& skillName, float width, float height,
                                     int targetType) {
    initWithData(job, skillName, width, height, targetType, TOVRA::Role::getJobName(job));
}

// Call this before the layer enters the stage: onEnter builds the panel and the figure once from
// the values stored here and does not rebuild them later.
void qorSkillShowLayer::initWithData(int job, const std::string& skillName, float width, float height,
                                     int targetType, const std::string& entryName) {
    m_nJob = job;
    m_fWidth = width;
    m_fHeight = height;
    // Job and size are already stored at this point, so the panel gets its proper size even when
    // the pool or the skill is absent.
    if (m_pSkillPool == nullptr) return;
    m_fNearAttackDis = m_pSkillPool->getNearAttackDis();
    qorBattleSkill* skill = m_pSkillPool->getImageSet(entryName, skillName);
    if (skill == nullptr) return;
    assignRetained(m_pSkill, skill);
    engine::Array* lights = engine::Array::create();
    for (int code : qorSkillShowLayer_TargetSel::getPosByTargetType(targetType)) {
        AnimatePlayer* light = playerOf(kHighlightFile);
        // Each code is split back into slot and side: 65541 is slot 5 on side 1.
        light->setPosition(m_pPositionDes->getPos(qorSkillShowLayer_TargetSel::getIndex(code),
                                                  qorSkillShowLayer_TargetSel::getSide(code)));
        // The lights are only prepared here; onEnter attaches them and makes them visible.
        light->setVisible(false);
        lights->addObject(light);
    }
    assignRetained(m_pEffArr, lights);
}

// Each part is created only if it does not exist yet, so a second entry reuses panel, grid, lights
// and figure. The action list is the exception: onExit drops it, so it is made anew each time.
void qorSkillShowLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, true);
    const engine::Size win = qorUtil::getWinSize();
    if (m_pPanel == nullptr) {
        m_pPanel = engine::ColorLayer::create(engine::Color4(0, 0, 0, 255), m_fWidth, m_fHeight);
        m_pPanel->setPosition((win.width - m_fWidth) / 2, (win.height - m_fHeight) / 2);
        addChild(m_pPanel);
        addChild(m_pPositionDes);
        if (engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
                kClosePicture, kClosePicture, nullptr, nullptr,
                engine::ObjectCallback(this, &qorSkillShowLayer::onClose), false, 0)) {
            close->setAnchorPoint(engine::Point(0, 0));
            qorUtil::setMenuItemClickSize(
                close, engine::Size(close->getContentSize().width * 2, close->getContentSize().height));
            const engine::Size size = close->getContentSize();
            engine::Menu* menu = engine::Menu::createWithItem(close);
            // The offsets count from the panel's upper right corner. For a panel of 600 by 400 and
            // a button size of 40 by 40, the menu lands at x 600 - 40 + 10 - 13 = 557 and y 400 -
            // 40 - 6 = 354.
            menu->setPosition(engine::Point(m_fWidth - size.width + size.width / 4 - 13, m_fHeight - size.height - 6));
            m_pPanel->addChild(menu);
        }
    }
    if (m_pEffArr != nullptr) {
        for (engine::Object* object : *m_pEffArr) {
            auto* light = static_cast<AnimatePlayer*>(object);
            // On a later entry the lights are children already, and adding a node that has a
            // parent is not allowed.
            if (light->getParent() == nullptr) addChild(light);
            light->setVisible(true);
        }
    }
    if (m_pActionList == nullptr) {
        m_pActionList = qorActionList::create();
        m_pActionList->retain();
        // This closes the loop: the end of the list calls playEnd, which schedules the next
        // playAnimate.
        m_pActionList->setEndCBack(this, actionlist_selector(&qorSkillShowLayer::playEnd));
    }
    if (m_pFigure == nullptr) {
        m_pFigure = qorNetPlayer::create();
        m_pFigure->retain();
        m_pFigure->setPosition(m_pPositionDes->getPos(1, 0));
        m_pFigure->setDir(0);
        m_pFigure->setJob(static_cast<signed char>(m_nJob));
        m_pFigure->setNetPlayerJob(static_cast<signed char>(m_nJob));
        m_pFigure->createAnimatePlayerByRole();
        qorBattleUI::setBattleUnitIsFullAni(m_pFigure);
        addChild(m_pFigure);
    }
    playAnimate(nullptr);
}

void qorSkillShowLayer::onExit() {
    // The pending run goes first, then the list with its callback, so nothing can start a new run
    // after the layer has left. The null pointer left behind also makes playAnimate return at once
    // and onEnter build a fresh list.
    stopActionByTag(kNextRunTag);
    if (m_pActionList != nullptr) {
        m_pActionList->stopRun();
        m_pActionList->setEndCBack(nullptr, nullptr);
        m_pActionList->release();
        m_pActionList = nullptr;
    }
    qorUiTouchLayer::onExit();
}

void qorSkillShowLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

engine::Point qorSkillShowLayer::targetPoint() const {
    return m_pPositionDes->getPos(1, 1);
}

// Queues one complete run. For a near attack it is: walk up to the target, play body and effects
// together, walk back, stand; a far attack leaves out both walks. The sender is not used, so the
// method serves as a direct call and as an action callback alike.
void qorSkillShowLayer::playAnimate(engine::Object*) {
    if (m_pFigure == nullptr || m_pSkill == nullptr || m_pActionList == nullptr) return;
    // A direct call may come while the delayed run is still waiting; without this the waiting one
    // would cut into the new run.
    stopActionByTag(kNextRunTag);
    m_pActionList->stopRun();
    AnimatePlayer* body = m_pFigure->getBodyPlayer();
    if (body != nullptr) body->stopAllActions();
    // The walk back ends at this point, so it has to be read before the run moves the figure.
    const engine::Point from = m_pFigure->getPosition();
    const engine::Point aim = targetPoint();
    const bool far = m_pSkill->getIsFarAttack();
    if (!far) {
        // The figure stops short of the target on the same height: with the target at x 700 and a
        // distance of 80 it stops at x 620.
        const engine::Point near(aim.x - m_fNearAttackDis, aim.y);
        m_pActionList->addSequenceNode(m_pFigure, engine::MoveTo::create(qorBattleUI::getMoveTime(from, near), near));
    }

    // Collects the lists that play side by side: one for the body and one for each effect. Without
    // a body player its list is added empty.
    engine::Array* lists = engine::Array::create();
    qorActionList* own = qorActionList::create();
    if (body != nullptr) {
        own->addSequenceNode(body, orNothing(body->createRepeatTimesAction(
                                       qorBattleUI::getActID_skill(m_pFigure, m_pSkill->getAniType()), 1,
                                       m_pSkill->getAniDelayPerUnit())));
    }
    lists->addObject(own);
    engine::Array* effects = m_pSkill->getEffArr();
    const unsigned int count = effects != nullptr ? effects->count() : 0;
    // The vector only grows. Slots beyond the present count keep their old players until the
    // destructor releases them.
    if (m_effSlots.size() < count) m_effSlots.resize(count, nullptr);
    // The figure stands at the near point when the effects play.
    const engine::Point standing = far ? from : engine::Point(aim.x - m_fNearAttackDis, aim.y);
    for (unsigned int i = 0; i < count; ++i) {
        auto* effect = static_cast<qorBattleEffect*>(effects->objectAtIndex(i));
        // A reference to the pointer, so the assignment below replaces the entry in the vector
        // itself.
        AnimatePlayer*& slot = m_effSlots[i];
        if (slot != nullptr) {
            // The slot's own reference keeps the old player valid while it is taken off the
            // figure; only then is it released.
            slot->removeFromParent();
            slot->release();
        }
        slot = playerOf(effect->getAniPath() != nullptr ? effect->getAniPath()->getCString() : nullptr);
        slot->retain();
        m_pFigure->addChild(slot);
        slot->setScale(effect->getScale());
        const engine::Point offset = effect->getOffset();
        // The player is a child of the figure, so its position is relative to where the figure
        // stands. An effect tied to the enemy needs the way to the target added: after a near
        // attack's walk with a distance of 80 that is 80 + offset.x, for a far attack the full
        // distance between the two places.
        if (effect->getIsRelateEnemy()) {
            slot->setPosition(aim.x - standing.x + offset.x, aim.y - standing.y + offset.y);
        } else {
            slot->setPosition(offset);
        }
        qorActionList* list = qorActionList::create();
        // Every effect waits out its own delay, plays once and is then hidden, independently of
        // the other lists.
        list->addSequenceNode(slot, engine::Delay::create(effect->getDelay()));
        list->addSequenceNode(slot, orNothing(slot->createRepeatTimesAction(
                                        effect->getAniName() != nullptr ? effect->getAniName()->getCString() : "",
                                        1, effect->getAniDelayPerUnit())));
        list->addSequenceNode(slot, engine::CallObject::create(this, &qorSkillShowLayer::hideSkillEff, slot));
        lists->addObject(list);
    }
    m_pActionList->addSpawnNode(this, lists);
    if (!far) m_pActionList->addSequenceNode(m_pFigure, engine::MoveTo::create(qorBattleUI::getMoveTime(standing, from), from));
    // Standing comes last for both kinds of attack, after the walk back if there was one.
    m_pActionList->addSequenceNode(this, engine::CallObject::create(this, &qorSkillShowLayer::standFigure, m_pFigure));
    m_pActionList->startRun();
}

void qorSkillShowLayer::playEnd(engine::Object*) {
    playEff();
    engine::Action* next = engine::Sequence::create(
        engine::Delay::create(kNextRunDelay), engine::CallObject::create(this, &qorSkillShowLayer::playAnimate, nullptr));
    // The tag has to be on the outer sequence, since that is the action the layer runs and
    // stopActionByTag looks for.
    next->setTag(kNextRunTag);
    runAction(next);
}

void qorSkillShowLayer::playEff() {
    if (m_pEffArr == nullptr) return;
    for (engine::Object* object : *m_pEffArr) {
        auto* light = static_cast<AnimatePlayer*>(object);
        // Ends an earlier blink first; otherwise its hideEff could hide the light in the middle of
        // the new one.
        light->stopAllActions();
        light->setVisible(true);
        light->runAction(engine::Sequence::create(
            orNothing(light->createRepeatTimesAction(0, 1, kHighlightFrameDelay)),
            engine::CallObject::create(this, &qorSkillShowLayer::hideEff, light)));
    }
}

void qorSkillShowLayer::hideEff(engine::Object* node) {
    if (auto* light = dynamic_cast<engine::Node*>(node)) light->setVisible(false);
}

void qorSkillShowLayer::onClose(engine::Object*) {
    // If the parent held the last reference, this destroys the layer, so no member may be touched
    // after it.
    removeFromParent();
}

void qorSkillShowLayer::standFigure(engine::Object* figure) {
    qorBattleUI::setSpriteStand(figure);
}

void qorSkillShowLayer::hideSkillEff(engine::Object* effect) {
    qorBattleUI::setEffUnVisiable(effect);
}
