// One finger on the surface: its id and its current and previous places,
// in view points (y down) and scene points (y up).
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Touch : public Object {
  public:
    Touch() = default;

    int getID() const { return m_nId; }
    // Scene points, y up.
    Point getLocation() const;
    Point getPreviousLocation() const;
    // View points, y down.
    Point getLocationInView() const { return m_tPoint; }
    Point getPreviousLocationInView() const { return m_tPrevPoint; }
    // Scene-space movement since the previous place.
    Point getDelta() const { return getLocation() - getPreviousLocation(); }

    // First place: previous = current. Later places keep the last one as previous.
    void setTouchInfo(int id, float viewX, float viewY);

  private:
    int m_nId = 0;
    bool m_bStarted = false;
    Point m_tPoint;
    Point m_tPrevPoint;
};

}  // namespace engine
