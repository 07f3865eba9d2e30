/*
 * Lets NPCs appear group by group and takes them away with an effect and a fade. pushNpc hides and
 * files them by group id, pushNpcFinish fixes the order, and repeated calls of nextGroupAppear
 * bring in the next group once the current one is empty. Ids queued by setNpcDisappear are worked
 * off by currentGroupDisAppear; after effect and fade, npcDisapperaCB takes the NPC out of its
 * group, and that is what lets the next group come.
 */
#include "scene/qorNpcGroupCtrl.h"

#include <algorithm>

#include "engine/actions/CallObject.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorSpeActionAniPlay.h"

namespace {
const char* const kAppearAni = "animate/npcEffect/chuxian/chuxian.ani";
const char* const kDisappearAni = "animate/npcEffect/xiaoshi/xiaoshi.ani";
const float kFadeSeconds = 0.5f;
}  // namespace

qorNpcGroupCtrl::qorNpcGroupCtrl() {
    m_pGroups = engine::Dictionary::create();
    m_pGroups->retain();
    m_vGroupOrder.reserve(8);
}

qorNpcGroupCtrl::~qorNpcGroupCtrl() { m_pGroups->release(); }

qorNpcGroupCtrl* qorNpcGroupCtrl::create() {
    qorNpcGroupCtrl* ctrl = new qorNpcGroupCtrl();
    ctrl->autorelease();
    return ctrl;
}

engine::Array* qorNpcGroupCtrl::getGroup(int groupId) const {
    return static_cast<engine::Array*>(m_pGroups->objectForKey(groupId));
}

void qorNpcGroupCtrl::pushNpc(TOVRA::Npc* npc) {
    // NPCs friendly to the role are neither hidden nor grouped, so no group waits for them.
    if (npc == nullptr || npc->isFriend(TOVRA::Role::shareRole())) return;
    npc->setVisible(false);
    engine::Array* group = getGroup(npc->getGroupID());
    if (group == nullptr) {
        group = engine::Array::createWithCapacity(8);
        m_pGroups->setObject(group, npc->getGroupID());
    }
    group->addObject(npc);
}

void qorNpcGroupCtrl::pushNpcFinish() {
    // Only the first call counts. All NPCs must be pushed before it, as a group id that first
    // turns up later is not in m_vGroupOrder and its group would stay hidden.
    if (m_bListClosed) return;
    m_bListClosed = true;
    m_nCurGroupIndex = -1;
    for (const engine::Dictionary::Element& element : *m_pGroups) m_vGroupOrder.push_back(element.intKey);
    // Groups appear in ascending id, whatever the order of pushing: ids 7, 2, 5 come as 2, 5, 7.
    std::sort(m_vGroupOrder.begin(), m_vGroupOrder.end());
}

void qorNpcGroupCtrl::nextGroupAppear() {
    const int groups = static_cast<int>(m_vGroupOrder.size());
    // The index is -1 before the first group and equals the group count once all are done; both
    // ends must be ruled out before it is used on the order list.
    if (groups == 0 || m_nCurGroupIndex >= groups || !m_bListClosed) return;
    if (m_nCurGroupIndex >= 0) {
        engine::Array* current = getGroup(m_vGroupOrder[static_cast<size_t>(m_nCurGroupIndex)]);
        if (current != nullptr && current->count() > 0) return;
    }
    // Counts calls, not time, and only those made while no group is left to beat. The call that
    // reaches kAppearWait moves on, so a wait of 3 would mean two idle calls and a step on the
    // third.
    ++m_nWait;
    if (m_nWait < kAppearWait) return;
    m_nWait = 0;
    ++m_nCurGroupIndex;
    // Reached after the last group has emptied; the index now equals the group count, which
    // checkIsOver reports as over.
    if (m_nCurGroupIndex >= groups) return;
    engine::Array* next = getGroup(m_vGroupOrder[static_cast<size_t>(m_nCurGroupIndex)]);
    if (next == nullptr) return;
    // A copy: appearing effects must not change the array being walked.
    const std::vector<engine::Object*> npcs = next->objects();
    for (engine::Object* npc : npcs) setNpcAppear(static_cast<TOVRA::Npc*>(npc));
}

void qorNpcGroupCtrl::setNpcAppear(TOVRA::Npc* npc) {
    if (npc == nullptr) return;
    npc->setVisible(true);
    qorSpeActionAniPlay* effect = qorSpeActionAniPlay::create();
    if (effect->initWithAniByObj(WUtil::GetAllFilePath(kAppearAni), 0, 1, 0, this,
                                 speaction_objselector(&qorNpcGroupCtrl::npcAppearCB), npc) == nullptr) {
        // Without the effect the NPC simply comes in.
        npcAppearCB(npc);
        return;
    }
    effect->setScale(0.85f);
    effect->setPosition(0, 0);
    npc->addChild(effect);
    // The NPC itself is visible so that its child effect can show, while its other children stay
    // hidden until npcAppearCB.
    setAllChildVisibleButOne(npc, effect, false);
}

void qorNpcGroupCtrl::npcAppearCB(engine::Object* object) {
    auto* npc = dynamic_cast<TOVRA::Npc*>(object);
    if (npc == nullptr) return;
    // With no child excepted, every child is shown again, undoing the hiding in setNpcAppear.
    setAllChildVisibleButOne(npc, nullptr, true);
    npc->plugAniPlay();
    // Opacity has to reach the children as well, and starts at 0 so that the fade-in begins from
    // nothing.
    npc->setCascadeOpacityEnabled(true);
    npc->setOpacity(0);
    npc->runAction(engine::FadeIn::create(kFadeSeconds));
}

void qorNpcGroupCtrl::setNpcDisappear(int mapNpcId) { m_qDisappear.push_back(mapNpcId); }

void qorNpcGroupCtrl::currentGroupDisAppear() {
    // Without a delegate the ids stay queued for a later call.
    if (m_pDelegate == nullptr) return;
    while (!m_qDisappear.empty()) {
        const int id = m_qDisappear.front();
        m_qDisappear.pop_front();
        TOVRA::Npc* npc = m_pDelegate->getNpc(id);
        // An id the delegate does not know is dropped, and the rest of the queue goes on.
        if (npc == nullptr) continue;
        npc->setIsDie(true);
        qorSpeActionAniPlay* effect = qorSpeActionAniPlay::create();
        if (effect->initWithAniByObj(WUtil::GetAllFilePath(kDisappearAni), 0, 1, 0, this,
                                     speaction_objselector(&qorNpcGroupCtrl::npcDisappearFadeOutCB),
                                     npc) == nullptr) {
            // Without the effect the NPC goes straight to the fade, so it still leaves its group.
            npcDisappearFadeOutCB(npc);
            continue;
        }
        effect->setPosition(0, npc->getOutRect().size.height / 2);
        npc->addChild(effect);
    }
}

void qorNpcGroupCtrl::npcDisappearFadeOutCB(engine::Object* object) {
    auto* npc = dynamic_cast<TOVRA::Npc*>(object);
    if (npc == nullptr) return;
    // The removal is the sequence's second step, so the NPC stays in its group until the fade has
    // ended.
    npc->runAction(engine::Sequence::create(
        engine::FadeOut::create(kFadeSeconds),
        engine::CallObject::create(this, speaction_objselector(&qorNpcGroupCtrl::npcDisapperaCB), npc)));
}

void qorNpcGroupCtrl::npcDisapperaCB(engine::Object* object) {
    auto* npc = dynamic_cast<TOVRA::Npc*>(object);
    if (npc == nullptr) return;
    // Keeps the NPC while it leaves its groups and the scene.
    npc->retain();
    // Only the arrays change during this walk, not the dictionary. An emptied group stays in it
    // with count 0, which nextGroupAppear takes as finished.
    for (const engine::Dictionary::Element& element : *m_pGroups) {
        auto* group = static_cast<engine::Array*>(element.object);
        const int index = group->indexOfObject(npc);
        if (index >= 0) group->removeObjectAtIndex(static_cast<unsigned int>(index));
    }
    if (m_pDelegate != nullptr) m_pDelegate->removeNpc(npc->getID());
    npc->release();
}

bool qorNpcGroupCtrl::isLastGroupAppeared() const {
    // With three groups this holds from index 2 on; with none it holds as soon as the list is
    // closed, since -1 >= -1.
    return m_bListClosed && m_nCurGroupIndex >= static_cast<int>(m_vGroupOrder.size()) - 1;
}

bool qorNpcGroupCtrl::checkIsOver() const {
    const int groups = static_cast<int>(m_vGroupOrder.size());
    // Over when the index has passed the last group, when the list was closed without groups, or
    // whenever the copy type is world boss, whatever the groups' state.
    return m_nCurGroupIndex >= groups || (m_bListClosed && groups == 0) ||
           qorSharedData::sharedData()->isCopyTypeWorldBoss();
}

// Moves the index past the last group, so nextGroupAppear brings in no more. A first pushNpcFinish
// after this would set it back to -1.
void qorNpcGroupCtrl::setIsOver() { m_nCurGroupIndex = static_cast<int>(m_vGroupOrder.size()); }

void qorNpcGroupCtrl::setAllChildVisibleButOne(engine::Node* node, engine::Node* child, bool visible) {
    if (node == nullptr) return;
    // The excepted child gets the opposite value: false hides all but that child and shows it. A
    // null child excepts none.
    for (engine::Node* each : node->getChildren()) each->setVisible(each == child ? !visible : visible);
}
