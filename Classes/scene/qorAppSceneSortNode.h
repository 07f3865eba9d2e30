// One entry of the scene layer's depth list: a node of the layer (retained)
// and the offset added to its map y to give its depth.
#pragma once

#include "engine/base/Object.h"

namespace engine {
class Node;
}

class qorAppSceneSortNode : public engine::Object {
  public:
    static qorAppSceneSortNode* create();
    ~qorAppSceneSortNode() override;

    bool initWithNode(engine::Node* node, float ySortAdd);

    virtual engine::Node* getAttachNode() const { return m_pAttachNode; }
    // Retains the new node and releases the old one.
    virtual void setAttachNode(engine::Node* node);
    virtual float getYSortAdd() const { return m_fYSortAdd; }
    virtual void setYSortAdd(float ySortAdd) { m_fYSortAdd = ySortAdd; }

  private:
    qorAppSceneSortNode() = default;

    engine::Node* m_pAttachNode = nullptr;
    float m_fYSortAdd = 0;
};
