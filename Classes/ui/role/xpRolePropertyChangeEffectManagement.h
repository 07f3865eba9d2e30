// Collects the role's attribute changes: outside the world view they rise one
// by one as texts; after a level-up the level-up panel opens over the world
// view with the gains. The effect node (always in the root layer once the
// heads-up layer was built) shows them when nothing else has the player's
// attention.
#pragma once

#include <vector>

namespace engine {
class Node;
}
class xpRolePropertyChangeEffect;

// One attribute change: the attribute id and the new value minus the old.
struct _xpRolePropertyNodeData {
    int propertyId = 0;
    int changeValue = 0;
    bool operator==(const _xpRolePropertyNodeData& other) const {
        return propertyId == other.propertyId && changeValue == other.changeValue;
    }
};

class xpRolePropertyChangeEffectManagement {
  public:
    using ChangeList = std::vector<_xpRolePropertyNodeData>;

    static xpRolePropertyChangeEffectManagement* sharedxpRolePropertyChangeEffectManagement();

    // The rising-text name of an attribute id, and its label on the level-up
    // panel (GBK); null for an id that shows no change (or no row).
    static const char* changeName(int propertyId);
    static const char* panelLabel(int propertyId);

    // Adds the change to the id's entry of the message's changes, or appends
    // one (a change of 0 too).
    void addPropertyChangeData(int attributeId, int change);
    // The message's changes go, in order, to the level-up list (levelUp) or
    // to the rising texts; the effect node learns whether a level came.
    void sortLevelPropertyChange(bool levelUp);
    // A level-up happened: the role's level display waits for a refresh.
    void showRoleLevelUpBegin() { m_bNeedShowLevelUp = true; }
    // Refreshes the role's level display when nothing holds it back.
    void showLevelInfo();
    // Kept for the role's effect end; it does nothing.
    void showProperChange();
    // After all screens closed: a new effect node outside any scene, and no
    // change of this login left for the next.
    void initRoleLevelUpEffext();
    void resetLevelInfo() { m_bNeedShowLevelUp = false; }
    bool bShowing() const { return m_bNeedShowLevelUp; }

    virtual bool getNeedShowLevelUp() const { return m_bNeedShowLevelUp; }
    virtual void setNeedShowLevelUp(bool need) { m_bNeedShowLevelUp = need; }
    virtual engine::Node* getDisplayPropertyNode() const { return m_pDisplayPropertyNode; }
    // Retains the new node, releases the old.
    virtual void setDisplayPropertyNode(engine::Node* node);

    xpRolePropertyChangeEffect* getEffectNode() const { return m_pEffectNode; }
    const ChangeList& getQueuedChanges() const { return m_vChangeList; }
    const ChangeList& getLevelList() const { return m_vLevelList; }
    const ChangeList& getShowList() const { return m_vShowList; }
    ChangeList& showList() { return m_vShowList; }
    ChangeList& levelList() { return m_vLevelList; }
    // Whether the latest attribute message held a level change.
    bool getIsLevelUp() const;
    int getShowCount() const { return m_nShowCount; }
    int getLevelInfoShown() const { return m_nLevelInfoShown; }

    // Empties the message's changes (before an attribute element).
    void clearChangeList() { m_vChangeList.clear(); }
    // Forgets the message's changes and the count of shows.
    void clearChanges();
    // Forgets both lists and the level-up state.
    void clearSortedChanges();

    xpRolePropertyChangeEffectManagement(const xpRolePropertyChangeEffectManagement&) = delete;
    xpRolePropertyChangeEffectManagement& operator=(const xpRolePropertyChangeEffectManagement&) = delete;

  private:
    xpRolePropertyChangeEffectManagement();
    virtual ~xpRolePropertyChangeEffectManagement() = default;

    ChangeList m_vChangeList;
    ChangeList m_vShowList;
    ChangeList m_vLevelList;
    xpRolePropertyChangeEffect* m_pEffectNode = nullptr;  // retained
    bool m_bNeedShowLevelUp = false;
    engine::Node* m_pDisplayPropertyNode = nullptr;  // retained
    int m_nShowCount = 0;
    int m_nLevelInfoShown = 0;
};
