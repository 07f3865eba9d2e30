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
    // Empties the queue of changes not shown yet (before an attribute element).
    void clearChangeList() { m_vQueued.clear(); }
    // The level-up display is due.
    void showRoleLevelUpBegin() { m_bNeedShowLevelUp = true; }
    // The pending level-up panel: there is no panel yet, so a pending level-up
    // is only taken (the flag cleared) and counted.
    void showLevelInfo() {
        if (!m_bNeedShowLevelUp) return;
        m_bNeedShowLevelUp = false;
        ++m_nLevelInfoShown;
    }
    int getLevelInfoShown() const { return m_nLevelInfoShown; }
    bool getNeedShowLevelUp() const { return m_bNeedShowLevelUp; }
    void setNeedShowLevelUp(bool need) { m_bNeedShowLevelUp = need; }
    // Hands the queued changes, in order, to the level-up list (levelUp) or to
    // the list of plain changes; the queue itself stays.
    void sortLevelPropertyChange(bool levelUp);
    bool getIsLevelUp() const { return m_bIsLevelUp; }
    const std::vector<std::pair<int, int> >& getLevelList() const { return m_vLevelList; }
    const std::vector<std::pair<int, int> >& getShowList() const { return m_vShowList; }
    // Forgets both lists and the level-up state.
    void clearSortedChanges();

    xpRolePropertyChangeEffectManagement(const xpRolePropertyChangeEffectManagement&) = delete;
    xpRolePropertyChangeEffectManagement& operator=(const xpRolePropertyChangeEffectManagement&) = delete;

  private:
    xpRolePropertyChangeEffectManagement() = default;

    engine::Node* m_pEffectNode = nullptr;  // retained
    std::vector<std::pair<int, int> > m_vQueued;
    int m_nShowCount = 0;
    int m_nLevelInfoShown = 0;
    bool m_bNeedShowLevelUp = false;
    bool m_bIsLevelUp = false;
    std::vector<std::pair<int, int> > m_vLevelList;
    std::vector<std::pair<int, int> > m_vShowList;
};
