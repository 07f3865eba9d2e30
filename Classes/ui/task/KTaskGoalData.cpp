/*
 * Holds the goal list as a tree of main types, sub types and goals in one shared object, which
 * parses it from a stream, keeps the open tab and row, and applies status changes. The goal block
 * must be loaded before the note block, because notes attach only to main types already listed. A
 * 21/121 message then finds its goal through the tree, sets the status and may light the badge.
 * Lookups hand out pointers into the vectors, so a pointer is good only until the next load, sort
 * or reset.
 */
#include "ui/task/KTaskGoalData.h"

#include <utility>

#include "DataInputStream.h"
#include "PLAYER.h"
#include "engine/base/Log.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"

namespace {

constexpr int kStatusChangeSubType = 121;
constexpr int kPrizeSubType = 122;

}  // namespace

KTaskGoalData* KTaskGoalData::shareData() {
    static KTaskGoalData s_data;
    return &s_data;
}

// The object itself and its network handler stay as they are; only the loaded data goes, so
// pointers taken from it earlier are dead afterwards.
void KTaskGoalData::resetShared() {
    KTaskGoalData* data = shareData();
    data->m_vMainTypes.clear();
    data->m_nSelectedMainType = -1;
}

KTaskGoalData::KTaskGoalData() {
    registerReceiveCallback(true);
}

void KTaskGoalData::registerReceiveCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&KTaskGoalData::onReceiveData);
    // Never twice: a second registration would apply each change twice.
    net->unRegisterHandleSegment(handler, this, kPlayerMainType);
    if (on) net->registerHandleSegment(handler, this, kPlayerMainType, 0);
}

bool KTaskGoalData::onReceiveData(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kPlayerMainType ||
        message->getSubType() != kStatusChangeSubType) {
        return false;
    }
    gPLAYER_ChangeGameTargetStatus(message);
    return true;
}

void KTaskGoalData::gPLAYER_ChangeGameTargetStatus(void* message) {
    // The void pointer must have started as an AbstractData pointer, as it does in onReceiveData;
    // casting it back to that same type first is what makes the dynamic_cast valid.
    auto* change = dynamic_cast<PLAYER_ChangeGameTargetStatus*>(static_cast<AbstractData*>(message));
    if (change == nullptr) return;
    MainTypeData* main = getMainTypeData(change->getGameTargetType());
    SubTypeData* sub = main != nullptr ? main->getSubTypeData(change->getGameSubType()) : nullptr;
    Goal* goal = sub != nullptr ? sub->getGoal(change->getGameTargetId()) : nullptr;
    if (goal == nullptr) return;
    goal->status = change->getStatus();
    NotifyManager::shareNotifyManager()->SendNotifyMsg(change->getDesc(), 1);
    // The notice above goes out for each applied change, while the badge is only for status 1: a
    // change to 2 stops here and leaves the badge as it was.
    if (goal->status != 1) return;
    auto* hud = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
    if (hud != nullptr) hud->setFuncNotifyFlag(kGoalFuncId, true);
}

// The goal's local status is left alone here; it moves when a 21/121 message reports a change or
// the list is loaded again.
void KTaskGoalData::sPLAYER_GetGameTargetPrize(int mainType, int /*subType*/, int goalId) {
    auto* request =
        dynamic_cast<PLAYER_GetGameTargetPrize*>(ProtocolCreator::New(kPlayerMainType, kPrizeSubType));
    if (request == nullptr) return;
    request->setTargetType(mainType);
    request->setTargetId(goalId);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void KTaskGoalData::sortSubTypeForTakeAward() {
    for (MainTypeData& main : m_vMainTypes) main.sortSubTypeForTakeAward();
}

void KTaskGoalData::MainTypeData::sortSubTypeForTakeAward() {
    auto ready = [](SubTypeData& sub) {
        const Goal* goal = sub.getCurGoal();
        return goal != nullptr && goal->status == 1;
    };
    for (size_t i = 0; i < subTypes.size(); ++i) {
        // Starting j at i leaves a ready row that is already in place alone. With A and B not
        // ready and C ready, i = 0 swaps A and C, giving C, B, A; the later rounds find no ready
        // row and change nothing.
        for (size_t j = i; j < subTypes.size(); ++j) {
            if (!ready(subTypes[j])) continue;
            if (j > i) std::swap(subTypes[i], subTypes[j]);
            break;
        }
    }
    for (SubTypeData& sub : subTypes) {
        if (sub.getCurGoal() != nullptr) {
            selectedSubType = sub.type;
            return;
        }
    }
}

bool KTaskGoalData::Award::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nId = in->readInt();
    m_nIconId = in->readInt();
    m_strDes = in->readString();
    m_nCount = in->readInt();
    return !in->isOverRead();
}

bool KTaskGoalData::Goal::load(DataInputStream* in) {
    if (in == nullptr) return false;
    // The reads must keep this order, as the stream is read by position; even the value kept in
    // unused has to be read, or subType and everything after it would come from the wrong place.
    mainType = in->readInt();
    mainTypeName = in->readString();
    status = in->readByte();
    id = in->readInt();
    condition = in->readString();
    unused = in->readInt();
    subType = in->readInt();
    title = in->readString();
    des = in->readString();
    const int count = in->readShort();
    awards.clear();
    for (int i = 0; i < count && !in->isOverRead(); ++i) {
        Award award;
        // A cut-off award also leaves the stream over-read, so the return below fails and
        // loadGoalWithData drops the whole goal, including awards already read.
        if (!award.load(in)) break;
        awards.push_back(award);
    }
    return !in->isOverRead();
}

KTaskGoalData::Goal* KTaskGoalData::SubTypeData::getGoal(int goalId) {
    for (Goal& goal : goals) {
        if (goal.id == goalId) return &goal;
    }
    return nullptr;
}

KTaskGoalData::Goal* KTaskGoalData::SubTypeData::getCurGoal() {
    // Goals form a chain in stored order: with statuses 2, 2, 1, 0 the third goal is current, and
    // when all are 2 the chain has none.
    for (Goal& goal : goals) {
        if (goal.id >= 0 && (goal.status == 0 || goal.status == 1)) return &goal;
    }
    return nullptr;
}

std::vector<int> KTaskGoalData::MainTypeData::getSubTypes() const {
    std::vector<int> out;
    for (const SubTypeData& sub : subTypes) out.push_back(sub.type);
    return out;
}

KTaskGoalData::SubTypeData* KTaskGoalData::MainTypeData::getSubTypeData(int subType) {
    for (SubTypeData& sub : subTypes) {
        if (sub.type == subType) return &sub;
    }
    return nullptr;
}

void KTaskGoalData::MainTypeData::setSelectedSubType(int subType) {
    if (getSubTypeData(subType) != nullptr) selectedSubType = subType;
}

int KTaskGoalData::MainTypeData::getSelectedSubTypeIndex() const {
    for (size_t i = 0; i < subTypes.size(); ++i) {
        if (subTypes[i].type == selectedSubType) return static_cast<int>(i);
    }
    return -1;
}

void KTaskGoalData::loadGoalWithData(DataInputStream* in) {
    if (in == nullptr) return;
    const int count = in->readShort();
    // Clearing also drops the notes and each main type's selected row, so loadNoteWithData has to
    // run again after this.
    m_vMainTypes.clear();
    for (int i = 0; i < count && !in->isOverRead(); ++i) {
        Goal goal;
        if (!goal.load(in)) {
            engine::log("KTaskGoalData: goal %d of %d ran past the end", i, count);
            break;
        }
        // The lookup is repeated for each record because push_back can move the elements and leave
        // older pointers dangling. Records with (main, sub) of (1, 10), (2, 20), (1, 11) give main
        // type 1 with rows 10 and 11, row 10 selected, and main type 2 with row 20.
        MainTypeData* main = getMainTypeData(goal.mainType);
        if (main == nullptr) {
            MainTypeData added;
            added.type = goal.mainType;
            added.name = goal.mainTypeName;
            added.selectedSubType = goal.subType;
            m_vMainTypes.push_back(added);
            main = &m_vMainTypes.back();
        }
        SubTypeData* sub = main->getSubTypeData(goal.subType);
        if (sub == nullptr) {
            SubTypeData added;
            added.type = goal.subType;
            main->subTypes.push_back(added);
            sub = &main->subTypes.back();
        }
        sub->goals.push_back(goal);
    }
    // A selection the new list does not hold would show no tab.
    if (getMainTypeData(m_nSelectedMainType) == nullptr && !m_vMainTypes.empty()) {
        m_nSelectedMainType = m_vMainTypes.front().type;
    }
}

void KTaskGoalData::loadNoteWithData(DataInputStream* in) {
    if (in == nullptr) return;
    const int count = in->readShort();
    for (int i = 0; i < count && !in->isOverRead(); ++i) {
        const int mainType = in->readInt();
        std::string note = in->readString();
        if (in->isOverRead()) {
            engine::log("KTaskGoalData: note %d of %d ran past the end", i, count);
            break;
        }
        MainTypeData* main = getMainTypeData(mainType);
        if (main != nullptr) main->note = note;
    }
}

std::vector<int> KTaskGoalData::getMainTypes() const {
    std::vector<int> out;
    for (const MainTypeData& main : m_vMainTypes) out.push_back(main.type);
    return out;
}

KTaskGoalData::MainTypeData* KTaskGoalData::getMainTypeData(int mainType) {
    for (MainTypeData& main : m_vMainTypes) {
        if (main.type == mainType) return &main;
    }
    return nullptr;
}

void KTaskGoalData::setSelectedMainType(int mainType) {
    if (getMainTypeData(mainType) != nullptr) m_nSelectedMainType = mainType;
}

// Gives -1 when nothing is selected or the selected type is gone, as after loading an empty list,
// where the old selection value is kept.
int KTaskGoalData::getSelectedMainTypeIndex() const {
    for (size_t i = 0; i < m_vMainTypes.size(); ++i) {
        if (m_vMainTypes[i].type == m_nSelectedMainType) return static_cast<int>(i);
    }
    return -1;
}

KTaskGoalData::Goal* KTaskGoalData::getSelectedGoal() {
    MainTypeData* main = getSelectedMainTypeData();
    if (main == nullptr) return nullptr;
    SubTypeData* sub = main->getSelectedSubTypeData();
    return sub != nullptr ? sub->getCurGoal() : nullptr;
}

bool KTaskGoalData::hasAward() const {
    for (const MainTypeData& main : m_vMainTypes) {
        for (const SubTypeData& sub : main.subTypes) {
            for (const Goal& goal : sub.goals) {
                if (goal.status == 1) return true;
            }
        }
    }
    return false;
}
