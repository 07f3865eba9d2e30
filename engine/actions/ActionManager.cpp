/*
 * Holds the running actions grouped by target node and steps them once a frame. A node is retained
 * from its first action until a sweep finds its list empty, and each action is retained while its
 * entry holds it. Removal has two stages: drop clears the entry and marks the target dirty, and
 * sweep later erases cleared entries and lets emptied nodes go. Sweeping waits while update runs,
 * so the indices of its walk stay valid when a step adds or removes actions. Every walk over the
 * entries must therefore expect null actions.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Assert.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Target* ActionManager::find(Node* target) const {
    auto it = m_mIndex.find(target);
    return it == m_mIndex.end() ? nullptr : it->second;
}

// The paused argument counts only for a node that has no record yet; a known node keeps its
// present state. Adding an action the node already holds is refused.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!ENGINE_ASSERT(action != nullptr) || !ENGINE_ASSERT(target != nullptr)) return;
    Target* t = find(target);
    if (!t) {
        auto created = std::make_unique<Target>();
        created->node = target;
        created->paused = paused;
        target->retain();
        t = created.get();
        m_mIndex[target] = t;
        m_vTargets.push_back(std::move(created));
    }
    for (const Entry& e : t->actions) {
        if (!ENGINE_ASSERT(e.action != action)) return;
    }
    action->retain();
    // The start frame is the next one, so an action added during frame 10 is first stepped in
    // frame 11, even if the walk has yet to reach its target.
    t->actions.push_back(Entry{action, Director::getInstance()->getFrameSerial() + 1});
    action->startWithTarget(target);
}

// Clears the entry before calling stop, so that code run by stop no longer finds the action here.
// The entry must not be used after that call, since stop may add actions and move the vector;
// hence the local pointer.
void ActionManager::drop(Target* target, Entry& entry) {
    Action* action = entry.action;
    if (!action) return;
    entry.action = nullptr;
    if (!target->dirty) {
        target->dirty = true;
        m_vDirty.push_back(target);
    }
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The target it was started on is the one that holds it; any other is searched only when
    // that one does not.
    if (Target* t = find(action->getOriginalTarget())) {
        for (Entry& e : t->actions) {
            if (e.action == action) {
                drop(t, e);
                sweep();
                return;
            }
        }
    }
    for (auto& t : m_vTargets) {
        for (Entry& e : t->actions) {
            if (e.action == action) {
                drop(t.get(), e);
                sweep();
                return;
            }
        }
    }
}

// Removes only the first action with the tag; others that share it keep running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (Entry& e : t->actions) {
        if (e.action && e.action->getTag() == tag) {
            drop(t, e);
            break;
        }
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Target* t = find(target);
    if (!t) return;
    // Index walk: stopping an action may run code that adds actions.
    for (size_t i = 0; i < t->actions.size(); ++i) drop(t, t->actions[i]);
    sweep();
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < m_vTargets.size(); ++i) {
        Target* t = m_vTargets[i].get();
        for (size_t j = 0; j < t->actions.size(); ++j) drop(t, t->actions[j]);
    }
    sweep();
}

// The pointer is borrowed: the caller must retain the action to keep it beyond its removal.
Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Target* t = find(target);
    if (!t) return nullptr;
    for (const Entry& e : t->actions) {
        if (e.action && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

// Counts the actions of a paused target too, but not entries cleared and waiting for the sweep.
unsigned int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Target* t = find(target);
    if (!t) return 0;
    unsigned int n = 0;
    for (const Entry& e : t->actions) {
        if (e.action) ++n;
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Target* t = find(target)) t->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Target* t = find(target)) t->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Target* t = find(target);
    return t && t->paused;
}

void ActionManager::sweep() {
    if (m_nUpdating > 0 || m_vDirty.empty()) return;
    std::vector<Target*> dirty;
    // Works on a private copy of the list, so targets marked from here on gather in m_vDirty for
    // the next sweep.
    dirty.swap(m_vDirty);
    std::vector<Node*> released;
    for (Target* t : dirty) {
        t->dirty = false;
        auto& a = t->actions;
        a.erase(std::remove_if(a.begin(), a.end(), [](const Entry& e) { return e.action == nullptr; }),
                a.end());
        // A target emptied during update may have been given a new action since; it is then not
        // empty and keeps its record.
        if (a.empty() && t->node) {
            released.push_back(t->node);
            m_mIndex.erase(t->node);
            t->node = nullptr;
            ++m_nGone;
        }
    }
    // The emptied targets leave the list once they are half of it: linear over many removals.
    if (m_nGone > 0 && m_nGone * 2 >= m_vTargets.size()) {
        m_vTargets.erase(std::remove_if(m_vTargets.begin(), m_vTargets.end(),
                                        [](const std::unique_ptr<Target>& t) { return t->node == nullptr; }),
                         m_vTargets.end());
        m_nGone = 0;
    }
    // Released last: a node's destructor may come back here.
    for (Node* n : released) n->release();
}

void ActionManager::prefetchAhead(size_t i) const {
    // Many targets: each one's memory is fetched a few places ahead, one pointer deeper for each
    // nearer place (the entry, its node and actions, the first action, what that one points to),
    // while one steps. Each fetch reads only what the one a place further fetched.
    const size_t count = m_vTargets.size();
    constexpr size_t kEntry = 6, kNode = 5, kAction = 4;
    if (i + kEntry < count) __builtin_prefetch(m_vTargets[i + kEntry].get());
    if (i + kNode < count) {
        const Target* t = m_vTargets[i + kNode].get();
        __builtin_prefetch(t->node);
        __builtin_prefetch(t->actions.data());
    }
    for (size_t ahead = kAction; ahead > 0; --ahead) {
        if (i + ahead >= count) continue;
        const Target* t = m_vTargets[i + ahead].get();
        if (t->actions.empty() || t->actions.front().action == nullptr) continue;
        const Action* action = t->actions.front().action;
        if (ahead == kAction) {
            __builtin_prefetch(action);
        } else {
            // Places 3, 2 and 1 ahead ask for depths 0, 1 and 2, so the nearest target has been
            // fetched deepest.
            action->prefetchStep(static_cast<int>(kAction - 1 - ahead));
        }
    }
}

void ActionManager::update(float dt, uint64_t frame) {
    ++m_nUpdating;
    // The size is read anew each round, since a step may append targets. The records are held by
    // pointer, so t stays valid when the list grows.
    for (size_t i = 0; i < m_vTargets.size(); ++i) {
        prefetchAhead(i);
        Target* t = m_vTargets[i].get();
        if (!t->node) continue;
        Node* node = t->node;
        node->retain();
        // The pause flag is tested before each action: one that pauses its own node keeps the rest
        // of the list from stepping in this frame.
        for (size_t j = 0; j < t->actions.size() && !t->paused; ++j) {
            Action* action = t->actions[j].action;
            if (!action || t->actions[j].startFrame > frame) continue;
            // A step may remove its own action, and drop would release it; this reference keeps it
            // alive for the isDone check.
            action->retain();
            action->step(dt);
            // The entry may have been removed (and the vector grown) during the step.
            if (action->isDone() && j < t->actions.size() && t->actions[j].action == action) {
                drop(t, t->actions[j]);
            }
            action->release();
        }
        node->release();
    }
    // A count rather than a flag, so that an update run inside another does not sweep under the
    // outer walk.
    --m_nUpdating;
    sweep();
}

}  // namespace engine
