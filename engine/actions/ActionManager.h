// Runs the actions of every node: targets in the order they first got an
// action, actions in run order. Retains running actions and their targets;
// removal during a step is safe.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();

    // Starts the action on the target at once; it first steps in the next frame.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // First running action with the tag, or null.
    Action* getActionByTag(int tag, Node* target) const;
    unsigned int numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // The frame step, given the scaled dt; actions added in frame N first step in N+1.
    void update(float dt, uint64_t frame);

  private:
    struct Entry {
        Action* action;  // retained; null once removed
        uint64_t startFrame;
    };
    struct Target {
        Node* node;  // retained; null once the target has no actions left
        bool paused;
        bool dirty = false;  // an entry was removed since the last sweep
        std::vector<Entry> actions;
    };

    Target* find(Node* target) const;
    // Detaches and releases the entry's action.
    void drop(Target* target, Entry& entry);
    // Compacts the targets that lost actions; the cost follows those, not every target.
    void sweep();
    // Fetches the memory of the targets a few places after index i.
    void prefetchAhead(size_t i) const;

    std::vector<std::unique_ptr<Target>> m_vTargets;  // in the order they first got an action
    std::unordered_map<Node*, Target*> m_mIndex;
    std::vector<Target*> m_vDirty;  // the targets that lost an entry since the last sweep
    size_t m_nGone = 0;             // targets of m_vTargets left without a node
    int m_nUpdating = 0;
};

}  // namespace engine
