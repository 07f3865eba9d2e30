// A task of the role, as the server sends it; so far the identifier, the state
// and the map of its first unfinished travel condition.
#pragma once

#include "engine/base/Object.h"

namespace TOVRA {

class Task : public engine::Object {
  public:
    // Autoreleased; identifier 0, state 0, no travel condition.
    static Task* create();

    // The first integer of the task record.
    int getTaskId() const { return m_nTaskId; }
    void setTaskId(int id) { m_nTaskId = id; }
    int getState() const { return m_nState; }
    void setState(int state) { m_nState = state; }
    void setUnfinishConditionMapId(int mapId) { m_nUnfinishConditionMapId = mapId; }
    // -1 for a task in state 3 or without an unfinished travel condition.
    int getUnfinishConditionMapId() const { return m_nState == 3 ? -1 : m_nUnfinishConditionMapId; }

  private:
    int m_nTaskId = 0;
    int m_nState = 0;
    int m_nUnfinishConditionMapId = -1;
};

}  // namespace TOVRA
