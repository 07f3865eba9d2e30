// The better-equipment popup; so far only the queue of the items handed to it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Array;
}
namespace TOVRA {
class GameItem;
}

class xpEquipmentTipsNode : public engine::Node {
  public:
    // A new popup, autoreleased.
    static xpEquipmentTipsNode* create();
    ~xpEquipmentTipsNode() override;

    // Queues the item (retained); a null item is ignored.
    void addEquip(TOVRA::GameItem* equipment);
    // The queued items in arrival order.
    engine::Array* getQueue() const { return m_pQueue; }

  private:
    xpEquipmentTipsNode();

    engine::Array* m_pQueue;  // retained
};
