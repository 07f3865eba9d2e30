// What the copy entrance shares with the rest of the game: whether the role is on
// its way into a copy, and the role's map point last reported.
#pragma once

#include "engine/scene/Geometry.h"

class xpCopyEntranceShareData {
  public:
    static xpCopyEntranceShareData* sharedxpCopyEntranceShareData();

    virtual bool getGoInCopy() const { return m_bGoInCopy; }
    virtual void setGoInCopy(bool goIn) { m_bGoInCopy = goIn; }
    // The chapter a door led to and its kind (0 the instance chapters).
    virtual int getCurChapterId() const { return m_nCurChapterId; }
    virtual void setCurChapterId(int id) { m_nCurChapterId = id; }
    virtual int getCurChapterType() const { return m_nCurChapterType; }
    virtual void setCurChapterType(int type) { m_nCurChapterType = type; }
    virtual const engine::Point& getRolePoint() const { return m_tRolePoint; }
    virtual void setRolePoint(const engine::Point& point) { m_tRolePoint = point; }

    xpCopyEntranceShareData() = default;
    virtual ~xpCopyEntranceShareData() = default;
    xpCopyEntranceShareData(const xpCopyEntranceShareData&) = delete;
    xpCopyEntranceShareData& operator=(const xpCopyEntranceShareData&) = delete;

  private:
    bool m_bGoInCopy = false;
    int m_nCurChapterId = 0;
    int m_nCurChapterType = 0;
    engine::Point m_tRolePoint;
};
