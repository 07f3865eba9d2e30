// The role position last reported to the server: map id (-1 = not yet
// known) and map pixel position.
#pragma once

#include "engine/scene/Geometry.h"

class qorRolePos {
  public:
    qorRolePos() = default;
    virtual ~qorRolePos() = default;

    virtual int getMapId() const { return m_nMapId; }
    virtual void setMapId(int mapId) { m_nMapId = mapId; }
    virtual const engine::Point& getMapPt() const { return m_tMapPt; }
    virtual void setMapPt(const engine::Point& pt) { m_tMapPt = pt; }

  private:
    int m_nMapId = -1;
    engine::Point m_tMapPt;
};
