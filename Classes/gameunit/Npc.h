// An NPC of the map. So far only what gathering needs: its id, its gather
// time and whether it can be gathered from.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace TOVRA {

class Npc : public engine::Node {
  public:
    enum { kKindGatherable = 8 };

    static Npc* create();

    int getID() const { return m_nId; }
    void setID(int id) { m_nId = id; }
    // Seconds a gather takes.
    virtual float getCollectColdTime() const { return m_fCollectColdTime; }
    virtual void setCollectColdTime(float seconds) { m_fCollectColdTime = seconds; }
    signed char getKindFlags() const { return m_cKindFlags; }
    void setKindFlags(signed char flags) { m_cKindFlags = flags; }
    bool isCollectObj() const { return (m_cKindFlags & kKindGatherable) != 0; }

  private:
    int32_t m_nId = 0;
    float m_fCollectColdTime = 0;
    signed char m_cKindFlags = 0;
};

}  // namespace TOVRA
