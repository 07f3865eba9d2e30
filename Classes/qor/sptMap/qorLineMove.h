// Moves a point along a path of map pixels, one call per frame, by a distance
// that follows the time since the previous call (6 pixels per 16 ms, at least
// 6 and at most 12 a call).
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"
#include "qor/sptMap/qorAStar.h"
#include "qor/sptMap/qorLineInfo.h"

class qorLineMove : public engine::Object {
  public:
    // An autoreleased walker with no path.
    static qorLineMove* create();
    qorLineMove();

    // Walks path from its first point; fewer than two points change nothing
    // else (the walker reports finished).
    void setPath(const qorPath& path);
    bool getIsFinish() const;
    void setIsFinish();
    // One call's distance along the path; the point reached goes to out.
    void move(engine::Point* out);

    float getCarry() const { return m_fCarry; }
    const qorPath& getPath() const { return m_vPath; }

  private:
    qorPath m_vPath;
    int m_nSegment;
    float m_fSpeed;
    float m_fCarry;
    qorLineInfo m_tLine;
    double m_dLastTime;
};
