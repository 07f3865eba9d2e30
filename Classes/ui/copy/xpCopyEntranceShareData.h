// What the copy entrance shares with the rest of the game: whether the role is on
// its way into a copy, and the role's map point last reported.
#pragma once

#include "engine/scene/Geometry.h"

class xpCopyEntranceShareData {
  public:
    static xpCopyEntranceShareData* sharedxpCopyEntranceShareData();

    virtual bool getGoInCopy() const { return m_bGoInCopy; }
    virtual void setGoInCopy(bool goIn) { m_bGoInCopy = goIn; }
    virtual const engine::Point& getRolePoint() const { return m_tRolePoint; }
    virtual void setRolePoint(const engine::Point& point) { m_tRolePoint = point; }

    xpCopyEntranceShareData() = default;
    virtual ~xpCopyEntranceShareData() = default;
    xpCopyEntranceShareData(const xpCopyEntranceShareData&) = delete;
    xpCopyEntranceShareData& operator=(const xpCopyEntranceShareData&) = delete;

  private:
    bool m_bGoInCopy = false;
    engine::Point m_tRolePoint;
};
