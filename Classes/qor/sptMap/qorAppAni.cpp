/*
 * Job numbers and scale levels are turned into a target height, which scaleToHeight converts to a
 * player scale from the player's current out rectangle. The name table and the direction helpers
 * share one convention, 0 for left and 1 for right, and nothing here keeps state between calls.
 */
#include "qor/sptMap/qorAppAni.h"

#include <cmath>
#include <cstring>

#include "platform/WUtil.h"
#include "qor/sptMap/AnimatePlayer.h"

namespace {

// The position in this table is the index callers use, so the order must stay. Left comes first in
// each pair: hurt_left is 8 and hurt_right is 9.
const char* const kStandardNames[qorAppAni::kStandardCount] = {
    "stand_left",   "stand_right",   "move_left",    "move_right",   "attack_left", "attack_right",
    "fight_left",   "fight_right",   "hurt_left",    "hurt_right",   "win_left",    "win_right",
    "skill01_left", "skill01_right", "skill02_left", "skill02_right"};

}  // namespace

int qorAppAni::getAniIndex(const std::string& strName) {
    for (int i = 0; i < kStandardCount; ++i) {
        if (strName == kStandardNames[i]) return i;
    }
    return -1;
}

const char* qorAppAni::getAniName(int nIndex) {
    return nIndex >= 0 && nIndex < kStandardCount ? kStandardNames[nIndex] : nullptr;
}

std::string qorAppAni::getRoleAni(int nJob) {
    const char* pFile = nJob == 8 ? "animate/fashi/fashi.ani"
                                  : (nJob == 12 ? "animate/youxia/youxia.ani" : "animate/sword/sword.ani");
    const char* pFull = WUtil::GetAllFilePath(pFile);
    // The relative path is the fallback when no full path comes back, so the result is never built
    // from a null pointer.
    return pFull != nullptr ? pFull : pFile;
}

int qorAppAni::getDir(const engine::Point& tFrom, const engine::Point& tTo) {
    const float fDx = tTo.x - tFrom.x;
    const float fDy = tTo.y - tFrom.y;
    if (fDx == 0 && fDy == 0) return -1;
    if (std::fabs(fDx) >= std::fabs(fDy)) return fDx < 0 ? 0 : 1;
    return fDy < 0 ? 3 : 2;
}

int qorAppAni::getDirX(float fFromX, float fToX) {
    if (fFromX == fToX) return -1;
    return fToX < fFromX ? 0 : 1;
}

float qorAppAni::getScaleX(int nFacing, float fX) {
    return nFacing == 0 ? -std::fabs(fX) : std::fabs(fX);
}

void qorAppAni::scaleToHeight(TOVRA::AnimatePlayer* pPlayer, float fHeight) {
    const engine::Rect tRect = pPlayer->getOutRect();
    // A player without height keeps its scale, since the division below would have no finite
    // result.
    if (tRect.size.height == 0) return;
    pPlayer->setScale(fHeight / tRect.size.height);
}

void qorAppAni::setRoleScale(TOVRA::AnimatePlayer* pPlayer, int nJob) {
    if (pPlayer == nullptr) return;
    if (nJob == 8) {
        scaleToHeight(pPlayer, 110);
    } else if (nJob == 0) {
        scaleToHeight(pPlayer, 150);
    }
}

void qorAppAni::setPlayerScaleByScaleLevel(TOVRA::AnimatePlayer* pPlayer, int nLevel) {
    if (pPlayer == nullptr || nLevel == 0) return;
    scaleToHeight(pPlayer, getPlayerHeightByScaleLevel(nLevel));
}

qorRange<float> qorAppAni::getPlayerScaleLevelRange() {
    return qorRange<float>(-9, 2);
}

float qorAppAni::getPlayerHeightByScaleLevel(int nLevel) {
    // Level -9 gives 70 and level -1 gives 150; levels outside -9 to 2 fall through to 160.
    if (nLevel >= -9 && nLevel <= -1) return float(160 + 10 * nLevel);
    switch (nLevel) {
        case 0:
            return 0;
        case 1:
            return 170;
        case 2:
            return 180;
        default:
            return 160;
    }
}
