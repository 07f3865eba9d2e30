// The conventions every user of animate players shares: the sixteen standard
// animation names and their indices (even indices face left, odd right), the
// packaged animation file of a job, the facing of a movement, and the sizing
// of figures to a height.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "lib/brewlib/qorRange.h"

namespace TOVRA {
class AnimatePlayer;
}

class qorAppAni {
  public:
    static const int kStandardCount = 16;

    // The index of the standard name, -1 for any other.
    static int getAniIndex(const std::string& strName);
    // The standard name of the index; null outside 0 to 15.
    static const char* getAniName(int nIndex);
    // The full path of the job's animation file.
    static std::string getRoleAni(int nJob);
    // -1 without movement; 0 left, 1 right, 2 up, 3 down (y upward); a
    // diagonal at 45 degrees counts as horizontal.
    static int getDir(const engine::Point& tFrom, const engine::Point& tTo);
    // -1 when equal, 0 when toX is to the left, 1 to the right.
    static int getDirX(float fFromX, float fToX);
    // -|x| when facing left (0), else |x|.
    static float getScaleX(int nFacing, float fX);
    // Scales the player to its job's height (110 for job 8, 150 for job 0).
    static void setRoleScale(TOVRA::AnimatePlayer* pPlayer, int nJob);
    // Scales the player to the height of the scale level (nothing for level 0).
    static void setPlayerScaleByScaleLevel(TOVRA::AnimatePlayer* pPlayer, int nLevel);
    static qorRange<float> getPlayerScaleLevelRange();
    static float getPlayerHeightByScaleLevel(int nLevel);

  private:
    static void scaleToHeight(TOVRA::AnimatePlayer* pPlayer, float fHeight);
};
