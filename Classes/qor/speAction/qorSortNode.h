// One depth record of a battle effect: the effect node ("myself"), the unit
// it follows ("attack"), its place in the unit's own space and its depth
// offset; marked unused when it is to go.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

class qorSortNode : public engine::Object {
  public:
    static qorSortNode* create();
    ~qorSortNode() override;

    // Both nodes retained.
    virtual engine::Node* getAttackNode() const { return m_pAttackNode; }
    virtual void setAttackNode(engine::Node* node);
    virtual engine::Node* getMyselfNode() const { return m_pMyselfNode; }
    virtual void setMyselfNode(engine::Node* node);
    virtual const engine::Point& getMySelPt() const { return m_tMySelPt; }
    virtual void setMySelPt(const engine::Point& point) { m_tMySelPt = point; }
    // The map layer gets sort add + 5000 as the node's depth offset.
    virtual int getSortAdd() const { return m_nSortAdd; }
    virtual void setSortAdd(int sortAdd) { m_nSortAdd = sortAdd; }
    virtual bool getIsUnuse() const { return m_bIsUnuse; }
    virtual void setIsUnuse(bool unuse) { m_bIsUnuse = unuse; }

    static constexpr int kDepthBase = 5000;

  private:
    engine::Node* m_pAttackNode = nullptr;
    engine::Node* m_pMyselfNode = nullptr;
    engine::Point m_tMySelPt;
    int32_t m_nSortAdd = 0;
    bool m_bIsUnuse = false;
};
