// The battle screen's life: creation from the start message or a stored
// report, the message handlers, the per-frame cycle with its states, the
// stored rounds and their playback, the end, the replay and the revive.
#include <algorithm>
#include <set>
#include <string>

#include "BATTLE.h"
#include "DataInputStream.h"
#include "OPERATION.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/sprite/SpriteFrames.h"
#include "gameunit/GameItem.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "gameunit/assignRetained.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorBattleReport.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSortNode.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "scene/qorAppSceneLayer.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/base/xpCommonProperty.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleGuaiLayer.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/battle/qorBattleMp3Pool.h"
#include "ui/battle/qorBattlePositionDes.h"
#include "ui/battle/qorBattleSkill.h"
#include "ui/battle/qorBattleSkillPool.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/battle/xpBattleSkillBar.h"
#include "ui/pvp/KPvpVsAni.h"

namespace TOVRA {

namespace {

// The sheet is shared by the live screens: the first constructor loads it and the last destructor
// removes it, both through s_nLiveScreens.
const char* const kBuffFrames = "battle/buff.plist";
const char* const kSkillNameTable = "ui/skillname/skillname.json";
// These three main types are used twice, in the registration in create() and in the switch of
// handleAbstractDataFunc(). A new type has to be added in both places, or its messages are not
// delivered or are answered with false.
const int kMainTask = 19;
const int kMainOperation = 20;
const int kMainBattle = 24;
// The result layer of an ordinary battle sits above everything of the screen.
const int kResultLayerZ = 10000;
// Wait before the first cartoon of a stored round.
const float kRoundStartDelay = 0.1f;

std::vector<int> toVector(const DynArray<int>& values) {
    std::vector<int> out;
    for (int i = 0; i < values.length(); ++i) out.push_back(values[i]);
    return out;
}

}  // namespace

// Builds an autoreleased screen, or returns null when init() fails. The order matters: the
// handlers are registered first, then the start record and the stored report are read, and only
// then is the map requested, since the record may set m_nMapId.
qorBattleUI* qorBattleUI::create() {
    qorBattleUI* ui = new qorBattleUI();
    if (!ui->init()) {
        delete ui;
        return nullptr;
    }
    ui->autorelease();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int mainType : {kMainBattle, kMainOperation, kMainTask}) {
        net->registerHandleSegment(handlesegment_selector(&qorBattleUI::handleAbstractDataFunc), ui, mainType,
                                   0);
    }
    qorSharedData* shared = qorSharedData::sharedData();
    ui->handleBattleInitProtocol(shared->getBattleInitProtocol());
    // A stored report goes through the same two handlers as a battle from the network, so it also
    // ends with m_nLoadState at 1. The loading bar does not exist yet at this point, and
    // pushLoadingBar() picks that state up later. The report is cleared once both its messages are
    // read, so that the next screen does not play it again.
    if (qorBattleReport* report = shared->getBattleReport()) {
        ui->handleBattleInitProtocol(report->getBattleInit());
        ui->handleBattleProtocol(report->getBattleEnd());
        shared->setBattleReport(nullptr);
    }
    // A negative id means that no map was set by the records above, so the role's present map is
    // used. This has to stand before requestMapFile().
    if (ui->m_nMapId < 0) ui->m_nMapId = Role::shareRole()->getMapId();
    ui->requestMapFile();
    engine::Action* timer = ui->runAction(engine::Sequence::create(
        engine::Delay::create(kOvertimeSeconds), engine::Call::create(ui, &qorBattleUI::overtimeCallBack)));
    timer->setTag(kOvertimeTag);
    return ui;
}

qorBattleUI::qorBattleUI() : m_pSkillPool(qorBattleSkillPool::sharedSkillPool()) {
    // A holder that is not on the stage (made but never shown) gives way.
    if (s_pStateOwner == nullptr || !s_pStateOwner->isRunning()) s_pStateOwner = this;
    // With two screens alive at once the count goes 0, 1, 2: the first loads the frames and the
    // second finds them loaded. On the way down 2, 1, 0 the frames go with the last one, so a
    // screen that dies late does not take them from its successor.
    if (s_nLiveScreens++ == 0) engine::SpriteFrames::getInstance().addSpriteFramesWithFile(kBuffFrames);
    qorNetConnect::sharedNetConnect()->requestSendPosition();
    assignRetained(m_pActionList, qorActionList::create());
    assignRetained(m_pRounds, engine::Array::createWithCapacity(10));
    assignRetained(m_pFlyStrArr, engine::Array::createWithCapacity(32));
    assignRetained(m_pPreloadedEffects, engine::Array::createWithCapacity(32));
    assignRetained(m_pHeldRounds, engine::Array::create());
    if (const char* path = WUtil::GetAllFilePath(kSkillNameTable))
        m_pSkillNameJson = qorUtil::createJson(path);
    assignRetained(m_pPositionDes, qorBattlePositionDes::create());
    // Loaded before the first battle plays a sound.
    qorBattleMp3Pool::sharedBattleMp3Pool();
    // The cast gives null when the stored master is absent or is not an Npc.
    setBattleMaster(dynamic_cast<Npc*>(qorSharedData::sharedData()->getBattleMaster()));
}

// Repeats much of destroy(), because a screen that was made but not shown never went through
// onExit(). After a normal exit the unit lists and the nodes are already null here.
qorBattleUI::~qorBattleUI() {
    releaseMapRequest();
    // The parsed json is not reference counted like the other members, so it is freed by hand, and
    // only here.
    if (m_pSkillNameJson != nullptr) engine::json::free(m_pSkillNameJson);
    if (--s_nLiveScreens == 0) engine::SpriteFrames::getInstance().removeSpriteFramesFromFile(kBuffFrames);
    clearNodes();
    destroyUnitArr(m_pFriendArr);
    destroyUnitArr(m_pEnemyArr);
    destroyUnitArr(m_pFriendMonsterArr);
    destroyUnitArr(m_pEnemyMonsterArr);
    setAccelerateBn(nullptr);
    setUnaccelerateBn(nullptr);
    setRecentAttackUnit(nullptr);
    assignRetained(m_pDropItems, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pSceneLayer, static_cast<qorAppSceneLayer*>(nullptr));
    assignRetained(m_pRounds, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pPreloadedEffects, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pPositionDes, static_cast<qorBattlePositionDes*>(nullptr));
    assignRetained(m_pHeldRounds, static_cast<engine::Array*>(nullptr));
    clearBattle();
    if (m_pCartoonQueue != nullptr) m_pCartoonQueue->release();
    setBattleMaster(nullptr);
    // A screen that never entered the scene still holds the state it took.
    releaseSharedState();
}

// Sets the state a new battle starts from: state 0, no flags raised and an empty cartoon queue. A
// revive map of -1 means that none was named. battleID is shared between screens, so it is reset
// only by the screen that owns the shared state.
bool qorBattleUI::init() {
    if (!qorUiTouchLayer::init()) return false;
    m_pSkillPool = qorBattleSkillPool::sharedSkillPool();
    m_bBattleOver = false;
    m_bBattleFinished = false;
    m_bRoundOver = false;
    m_bRevivePending = false;
    m_nState = 0;
    assignRetained(m_pCartoonQueue, engine::Array::create());
    m_nReviveMapId = -1;
    if (ownsSharedState()) battleID = -1;
    return true;
}

// This setter and the two below hold a reference to what they are given. Passing null drops it,
// which is how the destructor lets go of the unit and the buttons.
void qorBattleUI::setRecentAttackUnit(qorBattleUnit* unit) {
    assignRetained(m_pRecentAttackUnit, unit);
}

void qorBattleUI::setAccelerateBn(engine::MenuItemSprite* item) {
    assignRetained(m_pAccelerateBn, item);
}

void qorBattleUI::setUnaccelerateBn(engine::MenuItemSprite* item) {
    assignRetained(m_pUnaccelerateBn, item);
}

Role* qorBattleUI::getBattleRole() {
    return Role::shareRole();
}

// ---- entering and leaving the scene ----

void qorBattleUI::onEnter() {
    if (ownsSharedState()) qorAudio::sharedEngine()->stopBackgroundMusic(false);
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, false);
    // The screen starts hidden; the versus animation or the loading bar, both placed on the shared
    // layer, is what the player sees first.
    setVisible(false);
    schedule(engine::FloatCallback(this, &qorBattleUI::cycle));
    // The list calls back only while the screen is in the scene, so that the
    // two do not hold each other once it has left.
    if (m_pActionList != nullptr)
        m_pActionList->setEndCBack(this, actionlist_selector(&qorBattleUI::qorSequenceEnd));
    // Battle type 1 opens with the versus animation, which hands control back through pvpCallBack.
    // The other types go straight to the loading bar. The animation is kept in a member because it
    // is not a child of this screen and clearNodes() has to take it off the shared layer.
    if (battleType == 1) {
        KPvpVsAni* ani = KPvpVsAni::create();
        assignRetained(m_pVsAni, ani);
        ani->setPosition(engine::Point(0, 0));
        qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(ani);
        ani->initWithCallBack(engine::VoidCallback(this, &qorBattleUI::pvpCallBack));
    } else {
        pushLoadingBar();
    }
    if (ownsSharedState()) mIsRunning = true;
}

// The order of the steps counts. ownsSharedState() is asked by several of them, destroy()
// included, so releaseSharedState(), which gives up the ownership, has to come last.
void qorBattleUI::onExit() {
    // A screen that has left takes no more messages, even while a pending
    // download still holds it: the next battle's rounds are not its own.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    if (ownsSharedState()) qorAudio::sharedEngine()->stopBackgroundMusic(true);
    qorUiTouchLayer::onExit();
    unschedule(engine::FloatCallback(this, &qorBattleUI::cycle));
    destroy();
    if (ownsSharedState()) qorAudio::sharedEngine()->stopAllEffects();
    releaseSharedState();
}

// Puts back what a battle changes outside its own screen. It is called from onExit() and again
// from the destructor; the second call returns at once because s_pStateOwner is no longer this
// screen. A screen that does not own the state must not touch it, as that would reset the battle
// of another.
void qorBattleUI::releaseSharedState() {
    if (!ownsSharedState()) return;
    mIsRunning = false;
    battleID = -1;
    Role* role = Role::shareRole();
    role->setSceneValue(Role::kStartSceneValue);
    role->setFixedFacing(false);
    qorSortNodeMgr::sharedSortNodeMgr()->destroy();
    KPvpVsAni::setStop();
    qorSharedData::sharedData()->setBattleMaster(nullptr);
    // The time scale belongs to the director's scheduler and not to this screen, so a changed
    // battle speed would otherwise carry on into the next scene.
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    s_pStateOwner = nullptr;
}

// The bar and the stored rounds can arrive in either order. If the bar is first, sub type 13 in
// handleBattleProtocol() starts its run to 100; if the rounds are first, the check below does. The
// null test keeps a second call from adding a second bar.
void qorBattleUI::pushLoadingBar() {
    if (m_pLoadingLayer != nullptr) return;
    qorBattleLoading* loading = qorBattleLoading::create();
    assignRetained(m_pLoadingLayer, loading);
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(loading);
    // Rounds that came with a stored report are here before the bar is.
    if (m_nLoadState == 1)
        loading->setAutoRunTo100(this, progressbar_selector(&qorBattleUI::loadingbarCallBack));
}

// The lists are set to null as well as emptied, so the per-frame helpers that test for a null list
// find nothing left to work on.
void qorBattleUI::destroy() {
    if (ownsSharedState()) qorSortNodeMgr::sharedSortNodeMgr()->destroy();
    clearNodes();
    destroyUnitArr(m_pFriendArr);
    destroyUnitArr(m_pEnemyArr);
    destroyUnitArr(m_pFriendMonsterArr);
    destroyUnitArr(m_pEnemyMonsterArr);
    assignRetained(m_pFriendArr, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pEnemyArr, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pFriendMonsterArr, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pEnemyMonsterArr, static_cast<engine::Array*>(nullptr));
}

// Runs from both destroy() and the destructor, so each step accepts members that are already null.
// The loading bar and the animation hang on the shared layer and would stay visible after the
// battle if they were merely released.
void qorBattleUI::clearNodes() {
    assignRetained(m_pFlyStrArr, static_cast<engine::Array*>(nullptr));
    if (m_pLoadingLayer != nullptr) m_pLoadingLayer->removeFromParent();
    assignRetained(m_pLoadingLayer, static_cast<qorBattleLoading*>(nullptr));
    if (m_pVsAni != nullptr) m_pVsAni->removeFromParent();
    assignRetained(m_pVsAni, static_cast<KPvpVsAni*>(nullptr));
    // The run is stopped and the callback cleared before the list is released, so the end of the
    // list cannot call into a screen that is going away. A null m_pActionList is also what makes
    // qorNextCartoon() stop.
    if (m_pActionList != nullptr) {
        m_pActionList->stopRun();
        m_pActionList->setEndCBack(nullptr, nullptr);
    }
    assignRetained(m_pActionList, static_cast<qorActionList*>(nullptr));
    closeTouchUnitInfo();
}

// ---- messages ----

void qorBattleUI::handleBattleInitProtocol(AbstractData* init) {
    // Null is a normal case: create() passes on whatever the shared data holds, with or without a
    // start message.
    if (init == nullptr) return;
    // A refused record builds nothing and is answered as no record at all.
    if (!readInitPacket(dynamic_cast<BATTLE_Init*>(init))) return;
    // State 4 waits: cycle() does nothing in it that leads to another state. The first round
    // played moves it on to 9.
    m_nState = 4;
    sendBattleReady();
}

void qorBattleUI::sendBattleReady() {
    qorNetConnect::sharedNetConnect()->sendRequest(new BATTLE_RoundReady());
}

// Returning true means that the message is dealt with here, false leaves it to the other handlers.
// A null message is answered with true, while the three functions below answer null with false.
bool qorBattleUI::handleAbstractDataFunc(AbstractData* message) {
    if (message == nullptr) return true;
    switch (message->getMainType()) {
        case kMainTask:
            return handleTaskProtocol(message);
        case kMainOperation:
            return handleOperationProtocol(message);
        case kMainBattle:
            return handleBattleProtocol(message);
        default:
            return false;
    }
}

// Called for network messages and, from create(), for the end message of a stored report. Each
// case casts to the class its sub type promises and returns false when the object is of another
// class.
bool qorBattleUI::handleBattleProtocol(AbstractData* message) {
    if (message == nullptr) return false;
    switch (message->getSubType()) {
        case 2: {
            auto* result = dynamic_cast<BATTLE_Result*>(message);
            if (result == nullptr) return false;
            engine::log("battleResult = %s", result->getResult().c_str());
            // Only flags are set here. The clean-up is left to cycle(), which calls clearBattle()
            // once the battle is entered; state -1 matches none of its cases.
            m_bBattleFinished = true;
            m_nState = -1;
            return true;
        }
        case 3:
            // The battle shown goes on; the second start opens nothing.
            engine::log("qorBattleUI: a battle start came while battle %d is shown; ignored", battleID);
            return true;
        case 12: {
            auto* live = dynamic_cast<BATTLE_RoundEnd*>(message);
            if (live == nullptr) return false;
            // The autorelease leaves the round to whoever keeps it: m_pHeldRounds retains it when
            // playback has not begun, and otherwise playLiveRound() reads it before this call
            // returns.
            qorBattleRound* round = new qorBattleRound();
            round->autorelease();
            round->m_nBattleId = live->getBattleId();
            round->m_nRound = live->getRound();
            round->m_ids = toVector(live->getIds());
            round->m_statuses = toVector(live->getBattleStatus());
            round->m_movies = live->getMovies();
            if (!m_bPlaybackStarted) {
                // Played from the start of playback on, in the order they came.
                m_pHeldRounds->addObject(round);
                return true;
            }
            playLiveRound(round);
            return true;
        }
        case 13: {
            auto* end = dynamic_cast<BATTLE_BattleEnd*>(message);
            if (end == nullptr) return false;
            // One stored battle is accepted per screen. After the first, m_nLoadState is no longer
            // 0, and a second one would replace m_pRounds under a playback that counts through it
            // with m_nRoundIndex.
            if (m_nLoadState != 0 || m_bPlaybackStarted) {
                engine::log("qorBattleUI: the stored battle has come already; a second one is ignored");
                return true;
            }
            m_nRoundIndex = 0;
            m_nRoundCount = end->getCount();
            m_pRounds->removeAllObjects();
            // The rounds have to be decoded before the next two calls, which both read m_pRounds.
            // Both also use m_pCartoonQueue as working space and leave it empty. The load state is
            // raised last, when rounds, effects and outcome are ready.
            qorBattleRound::readStoredBattle(end->getBattleBytes(), m_nRoundCount, m_pRounds);
            skillEffForeload();
            checkWin();
            m_nLoadState = 1;
            if (m_pLoadingLayer != nullptr)
                m_pLoadingLayer->setAutoRunTo100(this,
                                                 progressbar_selector(&qorBattleUI::loadingbarCallBack));
            qorSharedData* shared = qorSharedData::sharedData();
            if (shared->isCopyTypeWorldBoss() && !m_bBattleWin) shared->setWorldBossDefeated(true);
            return true;
        }
        case 35: {
            auto* drops = dynamic_cast<BATTLE_BonusDrops*>(message);
            if (drops == nullptr) return false;
            readBonusDrops(drops->getDropItems());
            return true;
        }
        default:
            return false;
    }
}

// Reads a short with the count, then the items one after another. If the count says 3 and the
// bytes end inside the second item, the list holds one item.
void qorBattleUI::readBonusDrops(const DynArray<signed char>& bytes) {
    engine::Array* items = engine::Array::create();
    // Two bytes are the least that can hold the count. Shorter or null input gives an empty list.
    if (!bytes.isNull() && bytes.length() >= 2) {
        SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(bytes.getPtr(), 0, bytes.length());
        if (!in.isNull()) {
            const int count = in->readShort();
            for (int i = 0; i < count && in->available() > 0; ++i) {
                GameItem* item = GameItem::create();
                // An item cut by the end of the bytes is dropped with the rest.
                if (!item->load(in.Ptr())) break;
                items->addObject(item);
            }
        }
    }
    // The list is replaced and not extended, so a later drop message overrides an earlier one.
    assignRetained(m_pDropItems, items);
}

bool qorBattleUI::handleOperationProtocol(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getSubType() == 52) {
        auto* got = dynamic_cast<OPERATION_GetItem*>(message);
        if (got == nullptr || got->getFromBattle() == 0) return false;
        const DynArray<DynArray<signed char> >& elements = got->getItems();
        for (int i = 0; i < elements.length(); ++i) {
            const DynArray<signed char>& element = elements[i];
            // The first byte tells the kind of element, and only kind 1 is read as common
            // properties. The length test comes before it so that an empty element is not indexed.
            if (element.isNull() || element.length() < 1 || element[0] != 1) continue;
            xpCommonProperty* property = xpCommonProperty::create();
            property->initWithData(element);
            // Property 65 goes to the money and 70 to the experience shown on the result layer.
            // The values are assigned, not added: two elements with 100 and 50 under 65 leave 50.
            // A property that is missing gives a null cast and keeps the former value.
            if (auto* money = dynamic_cast<engine::Integer*>(property->getValue(65)))
                m_prise.money = money->getValue();
            if (auto* exp = dynamic_cast<engine::Integer*>(property->getValue(70)))
                m_prise.exp = exp->getValue();
        }
        // The bag and the other handlers take the items as well.
        return false;
    }
    if (message->getSubType() == 80) {
        auto* revive = dynamic_cast<OPERATION_Revive*>(message);
        if (revive == nullptr) return false;
        // The revive is only noted here. It waits until cycle() finds the cartoon queue empty in
        // state 9, so that the round being shown is not cut short.
        m_bRevivePending = true;
        m_nReviveMapId = revive->getMapID();
        return true;
    }
    return false;
}

// Only sub type 12 is taken here; it is passed on to Task, which does the work. Other task
// messages are left to the other handlers.
bool qorBattleUI::handleTaskProtocol(AbstractData* message) {
    if (message == nullptr || message->getSubType() != 12) return false;
    Task::handleCommonProtocol(message);
    return true;
}

// ---- the cycle ----

void qorBattleUI::cycle(float) {
    // Map state 1 waits for the image decoding; it becomes 2 in the first frame in which the
    // decode queue is empty.
    if (m_nMapState == 1 && qorAsyncDecodePng::getDecodeQueueCount() < 1) m_nMapState = 2;
    downloadRun();
    upDataFlyStr();
    qorUpDateSkillBar();
    // The depth-sorted effect records are the shown battle's.
    if (m_pSceneLayer != nullptr && ownsSharedState()) {
        qorSortNodeMgr* sorter = qorSortNodeMgr::sharedSortNodeMgr();
        // The nodes of unused records are taken off the layer before removeAllUnused() drops the
        // records. The other way round, nothing would lead to those nodes any more and they would
        // stay on the layer. The array is fetched again afterwards because the manager has changed
        // its records.
        engine::Array* records = sorter->getSortNodeArr();
        if (records != nullptr) {
            for (engine::Object* object : *records) {
                auto* record = static_cast<qorSortNode*>(object);
                if (record->getIsUnuse() && record->getMyselfNode() != nullptr)
                    m_pSceneLayer->removeNode(record->getMyselfNode());
            }
        }
        sorter->removeAllUnused();
        records = sorter->getSortNodeArr();
        if (records != nullptr) {
            for (engine::Object* object : *records) {
                auto* record = static_cast<qorSortNode*>(object);
                engine::Node* own = record->getMyselfNode();
                engine::Node* attacker = record->getAttackNode();
                if (own == nullptr || attacker == nullptr) continue;
                // The record keeps its point in the attacker's own space. It is taken to world
                // space and then into the layer's space in each frame, so the effect follows an
                // attacker that moves.
                const engine::Point world = attacker->convertToWorldSpace(record->getMySelPt());
                const engine::Point local = m_pSceneLayer->convertToNodeSpace(world);
                // A node without a parent is new: it is added once with its depth, sort offset
                // plus base. In later frames it is only moved.
                if (own->getParent() == nullptr) {
                    m_pSceneLayer->addNodeByCC(
                        own, local.x, local.y,
                        static_cast<float>(record->getSortAdd() + qorSortNode::kDepthBase));
                } else {
                    own->setPosition(local);
                }
            }
        }
        m_pSceneLayer->update(0);
    }
    // Everything above also runs while the battle is still loading, which the downloads and the
    // decoding need. The frame count, the states and the hp bars start once the battle is entered.
    if (!getIsEnterBattle()) return;
    ++m_uFrameCount;
    if (m_bBattleFinished) clearBattle();
    // State 0 leads on to 17, 4 waits for rounds, 9 plays them and 11 handles the revive. A change
    // made here takes effect in the next frame, so the revive request goes out one frame after the
    // switch from 9 to 11.
    switch (m_nState) {
        case 0:
            m_nState = 17;
            break;
        case 4:
            engine::log("show = %u", m_uFrameCount);
            break;
        case 9:
            m_bRoundOver = isRoundOver();
            if (m_bRoundOver && m_bRevivePending) {
                m_nState = 11;
                // A replay in state 11 does not ask again.
                m_bRevivePending = false;
            }
            break;
        case 11:
            // A revive message naming map -1 ends the battle. With any other map, say 12, the
            // request is sent once; m_bReviveSent keeps the following frames, which are still in
            // state 11, from sending it again.
            if (m_nReviveMapId == -1) {
                m_bBattleFinished = true;
            } else if (!m_bReviveSent) {
                sendRevive();
            }
            break;
        default:
            break;
    }
    for (engine::Array* list : {m_pFriendArr, m_pEnemyArr, m_pFriendMonsterArr, m_pEnemyMonsterArr})
        qorAdjustAttribute(list);
}

// Makes the bars follow the attributes, so code that changes a unit's hp need not touch its bar. A
// null list and units without a bar are skipped.
void qorBattleUI::qorAdjustAttribute(engine::Array* units) {
    if (units == nullptr) return;
    for (engine::Object* object : *units) {
        auto* unit = static_cast<qorBattleUnit*>(object);
        qorUiProgessBar* bar = unit->getHpBar();
        if (bar == nullptr) continue;
        const float percent = qorBattleGuaiLayer::barPercent(unit->getAttribute(qorBattleUnit::kAttrHp),
                                                             unit->getAttribute(qorBattleUnit::kAttrMaxHp));
        // Setting the bar only on a change spares an update per unit and frame while nothing
        // happens.
        if (bar->getPercent() != percent) bar->setPercent(percent);
    }
}

// Makes units ready for a replay. Hp goes back to the maximum and mp to the initial value, not to
// its maximum: a fallen unit with a maximum of 800 stands there again with 800 and a full bar.
void qorBattleUI::qorRetSetAttribute(engine::Array* units) {
    if (units == nullptr) return;
    for (engine::Object* object : *units) {
        auto* unit = static_cast<qorBattleUnit*>(object);
        // Has to come before the values below are set, since a fade that is still running would
        // change the opacity again.
        unit->stopAllActions();
        unit->setVisible(true);
        unit->setOpacity(255);
        if (m_pSceneLayer != nullptr) m_pSceneLayer->setTargetSortAdd(unit, kUnitSortAdd);
        unit->setAttribute(qorBattleUnit::kAttrHp, unit->getAttribute(qorBattleUnit::kAttrMaxHp));
        if (qorUiProgessBar* bar = unit->getHpBar()) bar->setPercent(100);
        unit->setAttribute(qorBattleUnit::kAttrMp, unit->getInitMp());
    }
}

// The mask is found by its tag and not through a member, so there is no pointer to reset after it
// is removed. Without a mask nothing happens.
void qorBattleUI::RemoveMaskShadow() {
    if (m_pSceneLayer == nullptr) return;
    if (engine::Node* mask = m_pSceneLayer->getChildByTag(kMaskTag)) mask->removeFromParent();
}

// Called from state 11 of cycle(). The flag is set first, so one request is sent however long that
// state lasts.
void qorBattleUI::sendRevive() {
    m_bReviveSent = true;
    Role* role = Role::shareRole();
    auto* request = new OPERATION_ReviveInSitu();
    // The request carries the role's own map and position, not m_nReviveMapId.
    request->setMapID(role->getMapId());
    request->setX(role->getPixelX());
    request->setY(role->getPixelY());
    qorNetConnect::sharedNetConnect()->sendRequest(request);
    m_nReviveSendResult = kNoSerial;
    engine::log("Change to Break!!");
}

// Drops the flying texts that have left the stage; until then the array keeps them alive.
void qorBattleUI::upDataFlyStr() {
    if (m_pFlyStrArr == nullptr) return;
    // Goes from the back, since removing an entry moves only those behind it, which have been seen
    // already. The index is unsigned, so i stays one above the entry looked at: with 3 entries the
    // indexes are 2, 1 and 0, and an empty array gives no pass at all.
    for (unsigned int i = m_pFlyStrArr->count(); i > 0; --i) {
        auto* node = static_cast<engine::Node*>(m_pFlyStrArr->objectAtIndex(i - 1));
        if (!node->isRunning()) m_pFlyStrArr->removeObjectAtIndex(i - 1);
    }
}

// The bar is fed from the ids and not from the unit list; an id whose unit is gone is passed over
// and keeps its last values on the bar.
void qorBattleUI::qorUpDateSkillBar() {
    if (m_pSkillBar == nullptr) return;
    for (int id : m_friendIds) {
        qorBattleUnit* unit = getUnit(id, kSideFriend);
        if (unit == nullptr) continue;
        m_pSkillBar->updateHp(id, unit->getAttribute(qorBattleUnit::kAttrHp),
                              unit->getAttribute(qorBattleUnit::kAttrMaxHp));
        m_pSkillBar->updateMp(id, unit->getAttribute(qorBattleUnit::kAttrMp),
                              unit->getAttribute(qorBattleUnit::kAttrMaxMp));
    }
}

// Returns the ids that still have a unit, in the order of m_friendIds.
std::vector<int> qorBattleUI::qorGetFriendUnitID() const {
    std::vector<int> ids;
    for (int id : m_friendIds) {
        if (getUnit(id, kSideFriend) != nullptr) ids.push_back(id);
    }
    return ids;
}

// Tells that no cartoon is waiting, not that the last one has finished: qorNextCartoon() takes a
// cartoon out of the queue before it plays it.
bool qorBattleUI::isRoundOver() const {
    return m_pCartoonQueue == nullptr || m_pCartoonQueue->count() == 0;
}

// ---- playback ----

void qorBattleUI::qorSequenceEnd(engine::Object*) {
    // The action list calls this when its steps are done, which closes the circle: a cartoon puts
    // steps on the list, their end fetches the next cartoon.
    qorNextCartoon();
}

void qorBattleUI::qorNextCartoon() {
    // A cartoon that puts no step on the list would end the list at once and
    // its end would take the next one: the loop does the same without
    // calling itself once per cartoon.
    while (m_pActionList != nullptr) {
        // Rounds that were held back go before the stored ones. Either call only schedules the
        // next qorNextCartoon(), so the loop has to be left here.
        if (isRoundOver()) {
            if (!playHeldRound()) qorNextRoundByStream();
            return;
        }
        auto* cartoon = static_cast<qorBattleCartoon*>(m_pCartoonQueue->objectAtIndex(0));
        // The queue may hold the last reference, so the cartoon is retained before it is removed
        // and released after it has been played.
        cartoon->retain();
        m_pCartoonQueue->removeObjectAtIndex(0);
        if (cartoon->getTargetCount() > 0) setRecentAttackUnit(cartoon->getTarget(0));
        playCartoon(cartoon);
        cartoon->release();
        // Tested again because clearNodes() sets the list to null, and the calls below would then
        // go through a null pointer.
        if (m_pActionList == nullptr) return;
        // With steps on the list its end callback will continue the chain, so the loop stops. With
        // none there would be no callback to wait for, and the loop takes the next cartoon itself.
        if (m_pActionList->isStartRun() || m_pActionList->getWaitingStepCount() > 0) {
            m_pActionList->startRun();
            return;
        }
    }
}

// Turns one cartoon into steps on the action list. The result tells whether there is something to
// wait for, but qorNextCartoon() asks the list itself and does not use it.
bool qorBattleUI::playCartoon(qorBattleCartoon* cartoon) {
    switch (cartoon->m_nKind) {
        case qorBattleCartoon::kPause:
            // A pause is an ordinary step that only waits, so its end brings the next cartoon like
            // any other.
            m_pActionList->addSequenceNode(this, engine::Delay::create(qorUtil::battleRoundDuration()));
            return true;
        case qorBattleCartoon::kUseItem:
        case qorBattleCartoon::kRunaway:
        case qorBattleCartoon::kRevive:
        case qorBattleCartoon::kShowInfo:
        case qorBattleCartoon::kSummonBu:
        case qorBattleCartoon::kStatusReport:
            // Nothing is shown; the next cartoon starts at once.
            return false;
        case qorBattleCartoon::kMoveTo:
            cartoonAction_MOVETO(cartoon);
            break;
        case qorBattleCartoon::kAttack:
            cartoonAction_ATTACK(cartoon);
            break;
        case qorBattleCartoon::kMoveBack:
            cartoonAction_MOVEBACK(cartoon);
            break;
        case qorBattleCartoon::kUseSkill:
            cartoonAction_USESKILL(cartoon);
            break;
        case qorBattleCartoon::kChangeProperty:
            cartoonAction_CHANGEPROPERTY(cartoon);
            break;
        case qorBattleCartoon::kFlyString:
            cartoonAction_FLYSTRING(cartoon);
            break;
        case qorBattleCartoon::kHurt:
            cartoonAction_HURT(cartoon);
            break;
        case qorBattleCartoon::kDie:
            cartoonAction_DIE(cartoon);
            break;
        case qorBattleCartoon::kBattleResult:
            cartoonAction_BATTLERESULT(cartoon);
            break;
        case qorBattleCartoon::kBuffChg:
            cartoonAction_BUFFCHG(cartoon);
            break;
        // An unknown kind is skipped in the same way as the silent ones, and playback goes on.
        default:
            return false;
    }
    return m_pActionList != nullptr && m_pActionList->getWaitingStepCount() > 0;
}

// Plays the stored round at m_nRoundIndex, which counts from 0. With 3 rounds the calls play 0, 1
// and 2; the fourth finds 3 and ends the battle. An empty or null list ends it at once.
void qorBattleUI::qorNextRoundByStream() {
    if (m_pRounds == nullptr || m_nRoundIndex >= static_cast<int>(m_pRounds->count())) {
        qorSetBattleOver(true);
        return;
    }
    auto* round =
        static_cast<qorBattleRound*>(m_pRounds->objectAtIndex(static_cast<unsigned int>(m_nRoundIndex)));
    m_nBattleId = round->m_nBattleId;
    m_nRound = round->m_nRound;
    applyStatuses(round->m_ids, round->m_statuses);
    readRoundEnd(m_nBattleId, m_nRound);
    readMovieList(round->m_movies);
    // Only stored rounds get pauses; playLiveRound() plays its cartoons as they come.
    insertPauses();
    m_nState = 9;
    ++m_nRoundIndex;
    // The index has been raised already, so the label counts from 1: the round at index 0 is shown
    // as 1. The call stores the same number back into m_nRoundIndex.
    qorSetRoundCur(m_nRoundIndex);
    runAction(engine::Sequence::create(engine::Delay::create(kRoundStartDelay),
                                       engine::Call::create(this, &qorBattleUI::qorNextCartoon)));
}

// Plays a round from the network. Unlike a stored one it leaves m_nRoundIndex and the round label
// alone. The first cartoon is started through an action and not by a direct call, so that
// qorNextCartoon(), which can lead here through playHeldRound(), does not nest.
void qorBattleUI::playLiveRound(qorBattleRound* round) {
    m_nBattleId = round->m_nBattleId;
    m_nRound = round->m_nRound;
    applyStatuses(round->m_ids, round->m_statuses);
    readRoundEnd(m_nBattleId, m_nRound);
    readMovieList(round->m_movies);
    m_nSkillDoneCount = 0;
    runAction(engine::Call::create(this, &qorBattleUI::qorNextCartoon));
    m_nState = 9;
}

// Takes the oldest held round, one per call; the rest follow each time the queue runs empty. True
// tells the caller that a round was started and no stored one should be.
bool qorBattleUI::playHeldRound() {
    if (m_pHeldRounds == nullptr || m_pHeldRounds->count() == 0) return false;
    engine::Object* round = m_pHeldRounds->objectAtIndex(0);
    // Keeps the round alive while it is read, as removing it from the array may drop the last
    // reference.
    round->retain();
    m_pHeldRounds->removeObjectAtIndex(0);
    playLiveRound(static_cast<qorBattleRound*>(round));
    round->release();
    return true;
}

// Puts a pause before each skill and between one unit's turn and the next. The row move, attack,
// move back, move, attack, skill gets two: before the second move, because a move back came before
// it, and before the skill. The first move gets none when the last kind is still -1.
void qorBattleUI::insertPauses() {
    int last = m_nLastCartoonKind;
    for (unsigned int i = 0; i < m_pCartoonQueue->count(); ++i) {
        const int kind = static_cast<qorBattleCartoon*>(m_pCartoonQueue->objectAtIndex(i))->m_nKind;
        const bool pause = kind == qorBattleCartoon::kUseSkill ||
                           (last == qorBattleCartoon::kAttack &&
                            (kind == qorBattleCartoon::kAttack || kind == qorBattleCartoon::kMoveTo)) ||
                           (last == qorBattleCartoon::kMoveBack &&
                            (kind == qorBattleCartoon::kMoveTo || kind == qorBattleCartoon::kAttack));
        if (pause) {
            qorBattleCartoon* wait = qorBattleCartoon::create(this);
            wait->m_nKind = qorBattleCartoon::kPause;
            // The pause takes place i and pushes the cartoon just examined to i + 1. The extra
            // step below jumps over it; without it a skill would be met again in the next pass and
            // get pauses without end.
            m_pCartoonQueue->insertObject(wait, i);
            ++i;
        }
        // Other kinds, such as flying texts, do not count as the last action, so an attack
        // followed by them and another attack still gets its pause. This rests on the order of the
        // enumerators: kAttack and kMoveBack have to lie between kMoveTo and kUseSkill.
        if (kind >= qorBattleCartoon::kMoveTo && kind <= qorBattleCartoon::kUseSkill) last = kind;
    }
    // Kept across rounds, so that a round opening with an attack is set apart from one that ended
    // with an attack.
    m_nLastCartoonKind = last;
}

// Zero is ignored. Any other number is stored even when there is no label to show it.
void qorBattleUI::qorSetRoundCur(int n) {
    if (n == 0) return;
    m_nRoundIndex = n;
    if (m_pRoundLabel == nullptr) return;
    m_pRoundLabel->setString(std::to_string(n).c_str());
    // Stops a pulse that is still running. The new one grows for 0.3 s, holds for 0.2 s and
    // shrinks for 0.1 s, ending at scale 1 whatever size it began with.
    m_pRoundLabel->stopAllActions();
    m_pRoundLabel->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.5f),
                                                      engine::Delay::create(0.2f),
                                                      engine::ScaleTo::create(0.1f, 1.0f)));
}

// Both the end of the last stored round and a click can lead here. The flag lets the first one
// through, so a single result layer is added; setRepeatPlayer() clears it for the next run.
void qorBattleUI::qorSetBattleOver(bool delayed) {
    if (m_bBattleOver) return;
    m_bBattleOver = true;
    runAction(
        engine::Sequence::create(engine::Delay::create(delayed ? qorUtil::battleSucLayerDelayShowTime() : 0),
                                 engine::Call::create(this, &qorBattleUI::qorCBackBattleOver)));
}

// The boss copy gets a layer built from the common reward, without a replay. The ordinary layer
// gets the prize, the drops and the outcome collected from the messages, and setRepeatPlayer() as
// its replay callback.
void qorBattleUI::qorCBackBattleOver() {
    qorSharedData* shared = qorSharedData::sharedData();
    if (shared->isCopyTypeWorldBoss()) {
        addChild(qorBattleSucLayer::createBossCopy(shared->getCommonReward()));
        return;
    }
    addChild(qorBattleSucLayer::create(m_prise, this,
                                       static_cast<SEL_BattleReplayFunc>(&qorBattleUI::setRepeatPlayer),
                                       m_bBattleWin, m_pDropItems),
             kResultLayerZ);
}

// Ends the show without the delay. Before the battle is entered the click does nothing.
void qorBattleUI::onClickDown_MenuItem(engine::Object*) {
    if (getIsEnterBattle()) qorSetBattleOver(false);
}

// Plays the stored rounds again from the first one. The rounds stay in m_pRounds after playback,
// so nothing has to be requested or decoded again.
void qorBattleUI::setRepeatPlayer() {
    // The next cartoon and the result layer are started by actions on this node. One still waiting
    // from the last run would otherwise go off in the middle of the replay.
    stopAllActions();
    m_nLastCartoonKind = -1;
    if (m_pActionList != nullptr) m_pActionList->stopRun();
    m_nRoundIndex = 0;
    m_nSkillDoneCount = 0;
    initUnitPosition();
    // Cleared before the first round is started: with no stored rounds that call ends the battle
    // at once, and the flag would swallow that end.
    m_bBattleOver = false;
    closeTouchUnitInfo();
    // The first cartoon comes only after kRoundStartDelay, so the units are reset by the loop
    // below before it plays.
    qorNextRoundByStream();
    RemoveMaskShadow();
    for (engine::Array* list : {m_pFriendArr, m_pEnemyArr, m_pFriendMonsterArr, m_pEnemyMonsterArr})
        qorRetSetAttribute(list);
}

// Takes the outcome from the last cartoon of the last record of the last stored round. With 3
// rounds of 5 records only the fifth record of the third is parsed. Wherever the data runs out the
// battle counts as not won.
void qorBattleUI::checkWin() {
    m_bBattleWin = false;
    if (m_pRounds == nullptr || m_pRounds->count() == 0) {
        engine::log("qorBattleUI: no stored round to decide the battle; not won");
        return;
    }
    auto* last = static_cast<qorBattleRound*>(m_pRounds->lastObject());
    std::vector<DynArray<signed char> > records = qorBattleCartoon::splitMovieList(last->m_movies);
    // Emptied first, so that a cartoon found in the queue afterwards can only come from the record
    // parsed here.
    m_pCartoonQueue->removeAllObjects();
    if (!records.empty()) parseBattleInfo(records.back());
    if (m_pCartoonQueue->count() == 0) {
        engine::log("qorBattleUI: the last record gives no cartoon; not won");
        return;
    }
    m_bBattleWin = static_cast<qorBattleCartoon*>(m_pCartoonQueue->lastObject())->m_bWin;
    // Playback starts with a queue of its own.
    m_pCartoonQueue->removeAllObjects();
}

// Reads the movies of the stored rounds ahead of playback and creates players for the effects of
// their attack cartoons. The players stay in m_pPreloadedEffects until the destructor.
void qorBattleUI::skillEffForeload() {
    if (m_pRounds == nullptr) return;
    // One player per file: a battle of many attacks loads each file once.
    std::set<std::string> loaded;
    for (engine::Object* object : *m_pRounds) {
        readMovieList(static_cast<qorBattleRound*>(object)->m_movies);
        for (engine::Object* queued : *m_pCartoonQueue) {
            auto* cartoon = static_cast<qorBattleCartoon*>(queued);
            if (cartoon->m_nKind != qorBattleCartoon::kAttack) continue;
            qorBattleSkill* skill = getBattleSkill(cartoon);
            if (skill == nullptr || skill->getEffArr() == nullptr) continue;
            for (engine::Object* entry : *skill->getEffArr()) {
                engine::String* path = static_cast<qorBattleEffect*>(entry)->getAniPath();
                if (path == nullptr) continue;
                const char* full = WUtil::GetAllFilePath(path->getCString());
                // The insert reports false for a path seen before: 40 attacks that share two files
                // create two players. The path is entered before the player is made, so a file
                // that gives none is not tried again.
                if (full == nullptr || !loaded.insert(full).second) continue;
                if (AnimatePlayer* player = AnimatePlayer::create(full))
                    m_pPreloadedEffects->addObject(player);
            }
        }
    }
    // The cartoons were read only to find their effects. Left in the queue, they would be played
    // ahead of the first round.
    m_pCartoonQueue->removeAllObjects();
}

}  // namespace TOVRA
