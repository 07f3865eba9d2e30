// Lets the hostile NPCs of a map appear in waves: each hostile NPC belongs to
// the group of its group id and starts hidden; the groups appear in
// ascending id, each 15 cycles after the previous one was cleared (every
// NPC of it defeated and faded out). Friendly NPCs are left alone.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/Object.h"
#include "scene/IQorNpcGroupCtrl.h"

namespace engine {
class Array;
class Dictionary;
class Node;
}  // namespace engine

class qorNpcGroupCtrl : public engine::Object {
  public:
    static qorNpcGroupCtrl* create();
    ~qorNpcGroupCtrl() override;

    // The scene's side, not retained.
    virtual IQorNpcGroupCtrl* getIQorNpcGroupCtrl() const { return m_pDelegate; }
    virtual void setIQorNpcGroupCtrl(IQorNpcGroupCtrl* delegate) { m_pDelegate = delegate; }

    // Hides a hostile NPC and files it under its group id; null and friendly NPCs are ignored.
    void pushNpc(TOVRA::Npc* npc);
    // Closes the list of groups; only the first call counts.
    void pushNpcFinish();
    // The per-cycle steps, in this order.
    void currentGroupDisAppear();
    void nextGroupAppear();
    // Queues a defeated NPC for its vanishing effect.
    void setNpcDisappear(int mapNpcId);

    bool isLastGroupAppeared() const;
    bool checkIsOver() const;
    // No further group appears.
    void setIsOver();

    // Every child of the node gets the visibility, but the given child the opposite.
    static void setAllChildVisibleButOne(engine::Node* node, engine::Node* child, bool visible);

    // Effect callbacks.
    void setNpcAppear(TOVRA::Npc* npc);
    void npcAppearCB(engine::Object* npc);
    void npcDisappearFadeOutCB(engine::Object* npc);
    void npcDisapperaCB(engine::Object* npc);

    int getCurGroupIndex() const { return m_nCurGroupIndex; }
    const std::vector<int>& getGroupOrder() const { return m_vGroupOrder; }
    engine::Array* getGroup(int groupId) const;

    static constexpr int kAppearWait = 15;

  private:
    qorNpcGroupCtrl();

    IQorNpcGroupCtrl* m_pDelegate = nullptr;
    std::deque<int> m_qDisappear;
    engine::Dictionary* m_pGroups;
    std::vector<int> m_vGroupOrder;
    int m_nCurGroupIndex = -1;
    bool m_bListClosed = false;
    int m_nWait = 0;
};
