// How the NPC group controller reaches the NPCs of the scene.
#pragma once

namespace TOVRA {
class Npc;
}

class IQorNpcGroupCtrl {
  public:
    virtual ~IQorNpcGroupCtrl() = default;
    // Removes the NPC with that map id from the scene.
    virtual void removeNpc(int mapNpcId) = 0;
    // The scene's NPC with that map id, or null.
    virtual TOVRA::Npc* getNpc(int mapNpcId) = 0;
};
