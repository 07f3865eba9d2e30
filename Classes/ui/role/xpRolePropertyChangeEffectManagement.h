// The level-up and property-change effect manager; so far only the reset of
// its effect node and the queue of attribute changes.
#pragma once

#include <utility>
#include <vector>

namespace engine {
class Node;
}

class xpRolePropertyChangeEffectManagement {
  public:
    static xpRolePropertyChangeEffectManagement* sharedxpRolePropertyChangeEffectManagement();

    // Creates the effect node anew, taking the one shown before off its parent.
    void initRoleLevelUpEffext();
    engine::Node* getEffectNode() const { return m_pEffectNode; }

    // Queues the change of an attribute (its id and the difference).
    void addPropertyChangeData(int attributeId, int change) { m_vQueued.emplace_back(attributeId, change); }
    // Shows the queued changes: the queue is emptied.
    void showProperChange();
    const std::vector<std::pair<int, int> >& getQueuedChanges() const { return m_vQueued; }
    int getShowCount() const { return m_nShowCount; }
    // Forgets the queue and the count of shows.
    void clearChanges();

    xpRolePropertyChangeEffectManagement(const xpRolePropertyChangeEffectManagement&) = delete;
    xpRolePropertyChangeEffectManagement& operator=(const xpRolePropertyChangeEffectManagement&) = delete;

  private:
    xpRolePropertyChangeEffectManagement() = default;

    engine::Node* m_pEffectNode = nullptr;  // retained
    std::vector<std::pair<int, int> > m_vQueued;
    int m_nShowCount = 0;
};
