// Animations waiting to be attached around an NPC's figure and played: a
// magic circle behind it, a marker over its head.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Array;
class Node;
}  // namespace engine

namespace TOVRA {
class AnimatePlayer;
}

class NpcPlugAniQueue : public engine::Object {
  public:
    static NpcPlugAniQueue* create();
    NpcPlugAniQueue();
    ~NpcPlugAniQueue() override;

    // A player of the file (an effect-file node in an empty player for a
    // ".ccbi" name) at the point and z-order, queued and returned; an
    // effect file that does not load gives an empty player left unqueued.
    TOVRA::AnimatePlayer* pushAni(const engine::Point& tPoint, const std::string& strFile, int nZ);
    // Adds every queued player to the node, in queue order.
    void attachAni(engine::Node* pNode);
    // Every attached player plays animation 0 forever.
    void playAni();

    engine::Array* getAnis() const { return m_pAnis; }

  private:
    engine::Array* m_pAnis;  // retained
};
