/*
 * Drives one figure on the map or in a battle: it moves a pixel position, derives tiles and facing
 * from it, and picks the body animation that matches. Each frame doCycle runs the derived class's
 * hooks around setUnitDir, which hands the position to the body player, advances its frame and
 * switches animation when state or facing calls for another one. Paths run through goWithWayPoint,
 * which steps with moveTo, and moveTo in turn uses go and setDir. Players, name plate and pet are
 * held with a retain count, so slots are emptied through the helpers here. A body can also arrive
 * by download, where a relay object stands between the fetch and the unit, so the unit may be
 * freed first.
 */
#include "gameunit/BaseUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Pet.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "lib/brewlib/System.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/klib/KCCB.h"

namespace TOVRA {

namespace {

// Builds the rows for TASK_NAME_CLR; each inner array is made from its length, 3, followed by its
// red, green and blue values.
DynArray<DynArray<int> > taskNameColours() {
    const int kRows[5][3] = {{255, 0, 0}, {255, 165, 0}, {255, 255, 0}, {0, 255, 0}, {160, 160, 160}};
    DynArray<DynArray<int> > vRows(5);
    for (int i = 0; i < 5; ++i) vRows[i] = DynArray<int>(3, kRows[i][0], kRows[i][1], kRows[i][2]);
    return vRows;
}

// The name plate's look by kind of unit.
struct PlateLook {
    const char* image;
    engine::Color3 colour;
};
// showName picks one of these three looks, testing for the level plate first, then for a friend of
// the role, and falling back to the last.
const PlateLook kLevelPlate = {"ui/n_gongyong/n_gongneng27.png", engine::Color3(255, 217, 64)};
const PlateLook kFriendPlate = {"ui/n_gongyong/n_gongneng28.png", engine::Color3(0, 255, 255)};
const PlateLook kOtherPlate = {"ui/n_gongyong/n_gongneng29.png", engine::Color3(255, 255, 255)};

const float kEffectFrameDelay = 0.075f;
const int kPlateFontSize = 20;
const float kPlateGap = 16;
// Replaces kPlateGap while m_bIsInBattle is set, which moves the plate 25 further from the
// outline.
const float kPlateBattleGap = 41;

// What the body player's fetch calls back: it passes the completion on to
// its unit while the unit still listens.
class DownloadRelay : public engine::Object {
  public:
    // The unit is held by a bare pointer without a count, so a pending fetch does not keep it
    // alive. This works because the unit's destructor detaches the relay.
    explicit DownloadRelay(BaseUnit* pUnit) : m_pUnit(pUnit) {}
    void onDownloaded(int nTag) {
        retain();  // the unit lets go of its relay in the call
        if (m_pUnit != nullptr) m_pUnit->downloadResFinish(nTag);
        release();
    }
    // From here on a late completion finds a null unit and does nothing but balance its own retain
    // and release.
    void detach() { m_pUnit = nullptr; }

  private:
    BaseUnit* m_pUnit;
};

// Gives up the count and clears the slot but leaves the player under its parent. Use
// safeDeleteAnimatePlayer when the player must also vanish from the scene.
void releasePlayer(AnimatePlayer*& pPlayer) {
    if (pPlayer == nullptr) return;
    pPlayer->release();
    pPlayer = nullptr;
}

}  // namespace

DynArray<int> BaseUnit::npcBox(4);
DynArray<DynArray<int> > BaseUnit::EMEMY_NAME_CLR;
// Filled during static initialisation, so static initialisers in other source files must not read
// it: their order relative to this one is not fixed.
DynArray<DynArray<int> > BaseUnit::TASK_NAME_CLR = taskNameColours();

// ---- shared tables ----

engine::Array* BaseUnit::getMySellBag() {
    // Created on the first call and shared by all units; callers get the same array each time and
    // must not release it.
    static engine::Array* s_pBag = new engine::Array();
    return s_pBag;
}

engine::Array* BaseUnit::getSellList() {
    static engine::Array* s_pList = new engine::Array();
    return s_pList;
}

void BaseUnit::deleteMySellBag(int nId) {
    engine::Array* pBag = getMySellBag();
    // Runs from the end because a removal shifts the later entries down; going forwards would skip
    // the entry after each removed one. Entries that are not a GameItem stay.
    for (int i = int(pBag->count()) - 1; i >= 0; --i) {
        auto* pItem = dynamic_cast<GameItem*>(pBag->objectAtIndex(unsigned(i)));
        if (pItem != nullptr && pItem->m_nMakeId == nId) pBag->removeObjectAtIndex(unsigned(i));
    }
}

std::string BaseUnit::getSenceName(int nId) {
    char szName[32];
    // Takes bits 4 to 7 of the id: 0x35 gives area 3 and so "map/area3.pkg". The mask keeps the
    // number between 0 and 15, so the text fits the buffer easily.
    std::snprintf(szName, sizeof(szName), "map/area%d.pkg", (nId >> 4) & 0xF);
    return szName;
}

// ---- life ----

BaseUnit::BaseUnit()
    : m_fAniScaleClass(0),
      m_cClassType(kBattleUnit),
      m_bIsInBattle(false),
      m_nId(0),
      m_sPixelX(0),
      m_sPixelY(0),
      m_nFigureId(0),
      m_nPrePixelX(0),
      m_nPrePixelY(0),
      m_nFlags(0),
      m_nMoveSpeed(6),
      m_nBaseMoveSpeed(6),
      m_nLevel(0),
      m_nWayPointIndex(0),
      m_nPauseLength(-1),
      m_nPauseChance(50),
      m_sSavedPixelX(0),
      m_sSavedPixelY(0),
      m_cTileX(0),
      m_cTileY(0),
      m_cCamp(0),
      m_cSubKind(0),
      m_cKindFlags(0),
      m_cRecordByte(0),
      m_cWayPointStep(0),
      m_cWayPointMode(0),
      m_sValues{},
      m_bActive(false),
      m_bIconLoaded(false),
      m_bBattleDisplay(false),
      m_nPauseStart(-1),
      m_nCreatedAt(System::currentTimeMillis()),
      m_pHeld{},
      m_pCartoonPlayer(nullptr),
      m_pEffectPlayer(nullptr),
      m_pEmotePlayer(nullptr),
      m_pSparePlayer1(nullptr),
      m_pSparePlayer2(nullptr),
      m_pRideBackPlayer(nullptr),
      m_pRideFrontPlayer(nullptr),
      m_pEmoteQueue(new engine::Array()),
      m_nIconId(0),
      m_nImgId(0),
      m_nPalette(0),
      m_cActionState(0),
      m_pUsedPet(nullptr),
      m_cState(kStand),
      m_cDir(0),
      m_cFaceto(0),
      m_bAniChanged(false),
      m_pNotifyTarget(nullptr),
      m_pNotifySelector(nullptr),
      m_pNamePlate(nullptr),
      m_sMapId(-1),
      m_nMirrorId(0),
      m_pDownloadRelay(nullptr) {
    m_pLinkedUnit = nullptr;
    // The array starts zeroed, and 0 is a valid ride type; without this -1 isRiding would report a
    // new unit as mounted.
    m_sValues[kRideSlot] = -1;
    // Replaces the starting 50 with a chance drawn for this unit, which goWithWayPoint compares
    // with a random number at its stops.
    m_nPauseChance = qorUtil::random(50, 80);
}

BaseUnit::~BaseUnit() {
    // Cuts the link to a running fetch before anything is torn down; the fetch may outlive the
    // unit and would otherwise call into freed memory.
    detachDownload();
    if (m_pNamePlate != nullptr) m_pNamePlate->release();
    for (engine::Object*& pHeld : m_pHeld) {
        if (pHeld != nullptr) pHeld->release();
        pHeld = nullptr;
    }
    // Goes through the setter because it knows the special case of a unit that is its own target
    // and holds no count for it.
    setNotifyTarget(nullptr);
    m_pEmoteQueue->release();
    releasePlayer(m_pCartoonPlayer);
    releasePlayer(m_pEffectPlayer);
    releasePlayer(m_pEmotePlayer);
    releasePlayer(m_pSparePlayer1);
    releasePlayer(m_pSparePlayer2);
    releasePlayer(m_pRideBackPlayer);
    releasePlayer(m_pRideFrontPlayer);
    if (m_pUsedPet != nullptr) m_pUsedPet->release();
    if (m_pLinkedUnit != nullptr) m_pLinkedUnit->release();
}

int BaseUnit::draw(Graphics&, int, signed char) {
    return 0;
}

// ---- position and tiles ----

void BaseUnit::setPosition(short x, short y, const engine::Size& tTileSize) {
    m_nPrePixelX = m_sPixelX;
    m_nPrePixelY = m_sPixelY;
    m_sPixelX = x;
    m_sPixelY = y;
    // Division drops the fraction, so x = 100 with tiles 16 wide is tile 6. A tile size of zero or
    // less gives tile 0 instead of a division by zero.
    m_cTileX = tTileSize.width > 0 ? static_cast<signed char>(int(x / tTileSize.width)) : 0;
    m_cTileY = tTileSize.height > 0 ? static_cast<signed char>(int(y / tTileSize.height)) : 0;
    // Moves the scene node as well, which go does not do; the children, such as body and name
    // plate, follow the node.
    engine::TintNode::setPosition(engine::Point(x, y));
}

// Remembers the old position, then shifts the pixel position and recomputes the tiles. The scene
// node stays put; the body catches up when setUnitDir passes it the new pixel position.
void BaseUnit::go(short dx, short dy) {
    m_nPrePixelX = m_sPixelX;
    m_nPrePixelY = m_sPixelY;
    m_sPixelX = static_cast<short>(m_sPixelX + dx);
    m_sPixelY = static_cast<short>(m_sPixelY + dy);
    m_cTileX = static_cast<signed char>(m_sPixelX / 16);
    m_cTileY = static_cast<signed char>(m_sPixelY / 16);
}

// Stores the spot that cycleGoBack later walks to.
void BaseUnit::savePosition() {
    m_sSavedPixelX = m_sPixelX;
    m_sSavedPixelY = m_sPixelY;
}

// Tile column of the point half a width to the right of the pixel position: x = 100 and width 20
// give 110 / 16 = 6.
int BaseUnit::getXPoint() {
    return (m_sPixelX + getWidth() / 2) / 16;
}

// A changed id marks the icon as not loaded; setting the same id again keeps the loaded state.
// setImgID shares that flag, so a change of either id clears it.
void BaseUnit::setIconID(int nId) {
    if (nId != m_nIconId) m_bIconLoaded = false;
    m_nIconId = nId;
}

void BaseUnit::setImgID(int nId) {
    if (nId != m_nImgId) m_bIconLoaded = false;
    m_nImgId = nId;
}

// ---- sizes and boxes ----

int BaseUnit::getRideHeight(int nType) {
    switch (nType) {
        case 0:
            return 87;
        case 1:
            return 80;
        case 2:
        case 3:
            return 90;
        case 4:
            return 70;
        default:
            return 73;
    }
}

// Player figures use fixed widths so that their boxes do not depend on the animation; other units
// take the first frame of animation 0, or 0 without a body. The battle display flag is read from
// the shared role, not from this unit, so it applies to other players too.
int BaseUnit::getWidth() {
    if (isPlayerFigure()) {
        if (!isRiding() || Role::shareRole()->m_bBattleDisplay) return 20;
        return getRideWidth(getRideType());
    }
    return m_pCartoonPlayer != nullptr ? m_pCartoonPlayer->getWidth(0, 0) : 0;
}

// Follows the same cases as getWidth. A mounted player figure is 5 lower than its ride's height:
// ride type 0 gives 87 - 5 = 82.
int BaseUnit::getHeight() {
    if (isPlayerFigure()) {
        if (!isRiding() || Role::shareRole()->m_bBattleDisplay) return 50;
        return getRideHeight(getRideType()) - 5;
    }
    return m_pCartoonPlayer != nullptr ? m_pCartoonPlayer->getHeight(0, 0) : 0;
}

// Ignores any ride, so a mounted player figure keeps the width of 18 that it has on foot.
int BaseUnit::getFootWidth() {
    if (isPlayerFigure()) return 18;
    return m_pCartoonPlayer != nullptr ? m_pCartoonPlayer->getWidth(0, 0) : 0;
}

DynArray<int> BaseUnit::getCollisionBox() {
    const int nWidth = getWidth();
    const int nHeight = getHeight();
    DynArray<int> vBox(4);
    // For this kind the pixel position is the lower left corner, and the box rises from it by the
    // full height.
    if ((m_cKindFlags & kKindTallBox) != 0) {
        vBox[0] = m_sPixelX;
        vBox[1] = m_sPixelY - nHeight;
        vBox[2] = nWidth;
        vBox[3] = nHeight;
        return vBox;
    }
    const int p = isPlayerFigure() ? 1 : 0;
    // Centres the box on the 16 pixels that start at x: a width of 20 runs from x - 2 to x + 18.
    // Vertically a player figure covers y - 8 to y + 8, any other unit y - 16 to y + 16.
    vBox[0] = m_sPixelX - (nWidth - 16) / 2;
    vBox[1] = m_sPixelY + 8 * p - 16;
    vBox[2] = nWidth;
    vBox[3] = p != 0 ? 16 : 32;
    return vBox;
}

DynArray<int> BaseUnit::getTouchUnitBox() {
    DynArray<int> vBox = getCollisionBox();
    // The margin comes from the role's speed, not this unit's, so it changes as the role gets
    // faster or slower.
    const int s = Role::shareRole()->getMoveSpeed();
    vBox[0] -= 2 * s;
    vBox[1] -= 2 * s;
    vBox[2] += 2 * s;
    vBox[3] += 2 * s;
    return vBox;
}

engine::Point BaseUnit::getFacePoint() {
    const int nWidth = getWidth();
    if (m_cFaceto != 0) return engine::Point(m_sPixelX + nWidth / 2 + 8, m_sPixelY);
    return engine::Point(m_sPixelX - nWidth / 2 + 8, m_sPixelY);
}

// Gives a point on the side the unit faces away from. Facings 0 and 8 look left, so the point lies
// to the right: width 20 and gap 10 give x + 10 + 5 + 8 = x + 23.
engine::Point BaseUnit::getFollowPoint(int nGap) {
    const int nWidth = getWidth();
    if (m_cFaceto == 0 || m_cFaceto == 8)
        return engine::Point(m_sPixelX + nWidth / 2 + nGap / 2 + 8, m_sPixelY);
    return engine::Point(m_sPixelX - nWidth / 2 - nGap / 2 - 8, m_sPixelY);
}

engine::Rect BaseUnit::getOutRect() {
    return m_pCartoonPlayer != nullptr ? m_pCartoonPlayer->getOutRect() : engine::Rect(0, 0, 0, 0);
}

// Measures the frame being shown now, unlike getWidth, which sticks to the first frame and so
// stays steady while the animation runs.
int BaseUnit::getCurrFrameWidth() {
    if (m_pCartoonPlayer == nullptr) return 0;
    return m_pCartoonPlayer->getWidth(m_pCartoonPlayer->getAnimateIndex(), m_pCartoonPlayer->getFrameIndex());
}

int BaseUnit::getCurrFrameHeight() {
    if (m_pCartoonPlayer == nullptr) return 0;
    return m_pCartoonPlayer->getHeight(m_pCartoonPlayer->getAnimateIndex(),
                                       m_pCartoonPlayer->getFrameIndex());
}

int BaseUnit::getCurrFrameBegPosX() {
    if (m_pCartoonPlayer == nullptr) return 0;
    return m_pCartoonPlayer->getBegPosX(m_pCartoonPlayer->getAnimateIndex(),
                                        m_pCartoonPlayer->getFrameIndex());
}

int BaseUnit::getCurrFrameBegPosY() {
    if (m_pCartoonPlayer == nullptr) return 0;
    return m_pCartoonPlayer->getBegPosY(m_pCartoonPlayer->getAnimateIndex(),
                                        m_pCartoonPlayer->getFrameIndex());
}

// Without a body it returns 0 and leaves vRects as the caller passed it.
int BaseUnit::getCurrFrameBoundRect(DynArray<DynArray<int> >& vRects) {
    if (m_pCartoonPlayer == nullptr) return 0;
    return m_pCartoonPlayer->getBoundRect(m_pCartoonPlayer->getAnimateIndex(),
                                          m_pCartoonPlayer->getFrameIndex(), vRects);
}

// ---- side ----

bool BaseUnit::isFriend(BaseUnit* pOther) {
    if (pOther == nullptr) return false;
    // A shared camp outweighs the hostile flag, so two hostile units of camp 1 are friends. Camp 3
    // is excepted: its members are judged by the flags alone, and then both must be non-hostile.
    if (m_cCamp != 3 && m_cCamp == pOther->m_cCamp) return true;
    if (isHostile()) return false;
    return !pOther->isHostile();
}

// ---- movement ----

bool BaseUnit::moveTo(short tx, short ty) {
    const int dx = std::abs(tx - m_sPixelX);
    const int dy = std::abs(ty - m_sPixelY);
    // A speed below 1 moves as the slowest one, never away from the target.
    const int nSpeed = std::max(m_nMoveSpeed, 1);
    int sx = nSpeed;
    int sy = nSpeed;
    // The longer axis moves at full speed and the shorter one in proportion, which keeps the line
    // straight: speed 6 with dx 30 and dy 10 gives a step of 6 and 2. The 64-bit product keeps a
    // large speed from overflowing.
    if (dx >= dy && dx != 0) {
        sy = static_cast<int>(int64_t(nSpeed) * dy / dx);
    } else if (dx < dy && dy != 0) {
        sx = static_cast<int>(int64_t(dx) * nSpeed / dy);
    }
    // Caps the step at the remaining distance, so the unit lands on the target instead of swinging
    // back and forth around it.
    sx = std::min(sx, dx);
    sy = std::min(sy, dy);
    if (tx < m_sPixelX) sx = -sx;
    if (ty < m_sPixelY) sy = -sy;
    // A purely vertical step keeps the old direction. Mounted units use 8 and 9 for left and right
    // where those on foot use 0 and 1.
    signed char cDir = m_cDir;
    if (tx > m_sPixelX) {
        cDir = isRiding() ? 9 : 1;
    } else if (tx < m_sPixelX) {
        cDir = isRiding() ? 8 : 0;
    }
    go(static_cast<short>(sx), static_cast<short>(sy));
    if (cDir != m_cDir && !m_bFixedFacing) setDir(cDir);
    // The step that lands on the target still returns false; true comes with the next call. Short
    // of the target the longer axis moves at least 1 pixel, so true cannot come early.
    return sx == 0 && sy == 0;
}

int BaseUnit::packWayPoint(short x, short y) {
    // Each half passes through an unsigned 16-bit value, because a negative y would otherwise
    // spread its sign bits over x. For x = 100 and y = -1 the result is 0x0064FFFF.
    const uint32_t uPacked = (uint32_t(uint16_t(x)) << 16) | uint32_t(uint16_t(y));
    return static_cast<int>(uPacked);
}

// The extra 16 puts the point on the tile's lower edge: tile (3, 4) becomes pixel (48, 80).
void BaseUnit::addWayPoint(signed char cTileX, signed char cTileY) {
    addWayPoint(static_cast<short>(16 * cTileX), static_cast<short>(16 * cTileY + 16));
}

// A new path gets the current position as point 0 and sets the unit walking; adding to an existing
// path leaves the state alone.
void BaseUnit::addWayPoint(short x, short y) {
    if (m_pWayPoints.isNull()) initWayPoint(true);
    addWayPointDirectly(x, y);
}

// Drops the point silently when there is no path, so initWayPoint must have run before.
void BaseUnit::addWayPointDirectly(short x, short y) {
    if (m_pWayPoints.isNull()) return;
    m_pWayPoints->addElement(packWayPoint(x, y));
}

void BaseUnit::initWayPoint(bool bStart) {
    m_pWayPoints = new Vector<int>();
    m_pWayPoints->addElement(packWayPoint(m_sPixelX, m_sPixelY));
    // Point 0 is where the unit already stands, so the walk begins with point 1. Any earlier path
    // has been replaced by now.
    m_nWayPointIndex = 1;
    m_cWayPointStep = 1;
    if (bStart) m_cState = kWayPoint;
}

signed char BaseUnit::goWithWayPoint() {
    // While a pause runs the unit stays where it is; once its time is up both pause fields go back
    // to -1 and the walk goes on in the same call.
    if (m_nPauseStart != -1) {
        if (System::currentTimeMillis() - m_nPauseStart < m_nPauseLength) return 0;
        m_nPauseStart = -1;
        m_nPauseLength = -1;
    }
    if (m_pWayPoints.isNull()) return 0;
    signed char cResult = 2;
    // Mode 1 gets here after walking back past point 0. It turns round and heads for point 1,
    // since it has just stood on point 0.
    if (m_nWayPointIndex < 0) {
        m_nWayPointIndex = m_cWayPointMode == 1 ? 1 : 0;
        m_cWayPointStep = 1;
        cResult = 0;
    }
    const int nCount = m_pWayPoints->size();
    if (m_nWayPointIndex < nCount) {
        const int nPoint = m_pWayPoints->elementAt(m_nWayPointIndex);
        // The signed shift brings back x with its sign, and half the unit's width is added: a
        // stored x of 100 is reached at 110 by a unit 20 wide. The y value is used as stored.
        const short tx = static_cast<short>((nPoint >> 16) + getWidth() / 2);
        const short ty = static_cast<short>(uint16_t(uint32_t(nPoint) & 0xFFFF));
        if (m_sPixelX != tx || m_sPixelY != ty) {
            moveTo(tx, ty);
            return cResult;
        }
        // Reaching a point takes a call of its own, which advances the index without moving. The
        // step is 1 forwards and -1 on the way back in mode 1.
        m_nWayPointIndex += m_cWayPointStep;
    }
    // Past the last point, or a path of only its start point: the end of the list.
    if (m_nWayPointIndex >= nCount) {
        // Mode 1 walks back and forth: with three points the index is 3 here, becomes 1, then
        // falls to 0 and -1. Mode 2 ends the path and stands. Mode 0 loops from point 1, without
        // returning to the start point.
        if (m_cWayPointMode == 1) {
            m_nWayPointIndex -= 2;
            m_cWayPointStep = -1;
        } else if (m_cWayPointMode == 2) {
            m_pWayPoints = SmartPointer<Vector<int> >();
            m_cState = kStand;
        } else if (m_cWayPointMode == 0) {
            m_nWayPointIndex = 1;
        }
        cResult = 1;
    }
    // Runs when an NPC has reached a point or the list's end. A lucky draw starts a pause of a
    // whole number of seconds, stored in milliseconds; the stop animation is set whether or not it
    // pauses.
    if (m_cClassType == kNpc && m_nPauseStart == -1) {
        const int r = qorUtil::random(1, 100);
        if (r < m_nPauseChance) {
            m_nPauseStart = System::currentTimeMillis();
            m_nPauseLength = qorUtil::random(3, 12) * 1000;
        }
        switchBody(m_cFaceto + 2);
    }
    return cResult;
}

void BaseUnit::cycleGoBack() {
    // Called once per step; on arrival the unit resumes its path if it still has one, and
    // otherwise stands.
    if (moveTo(m_sSavedPixelX, m_sSavedPixelY)) m_cState = m_pWayPoints.isNull() ? kStand : kWayPoint;
}

void BaseUnit::doCycle() {
    if (!m_bActive || m_pCartoonPlayer == nullptr) return;
    // The hook comes first because it may move the unit or end its path. The state is then
    // corrected for a missing path, so setUnitDir chooses the animation from this frame's outcome.
    cycle();
    if (m_pWayPoints.isNull() && m_cState == kWayPoint) m_cState = kStand;
    unitAction();
    setUnitDir();
    // setUnitDir raises the flag on a switch; it survives the frame only for a unit standing
    // outside the battle display.
    if (m_cState != kStand || m_bBattleDisplay) m_bAniChanged = false;
    handlePlayerTag();
}

void BaseUnit::switchBody(int nIndex) {
    if (m_pCartoonPlayer == nullptr) return;
    // The frame goes back to 0 before the switch, so an old frame number is not carried into an
    // animation that may be shorter.
    m_pCartoonPlayer->setFrameIndex(0);
    m_pCartoonPlayer->setAnimateIndex(nIndex);
}

void BaseUnit::setUnitDir() {
    if (m_pCartoonPlayer == nullptr) return;
    m_pCartoonPlayer->setDrawPostion(m_sPixelX, m_sPixelY);
    m_pCartoonPlayer->nextFrame();
    // In the battle display position and frame are still updated, but the choice of animation is
    // left alone.
    if (m_bBattleDisplay) return;
    int c = m_cFaceto;
    const bool bMoving = m_cClassType != kNpc || isHostile();
    const bool bRiding = isRiding();
    // Standing uses the facing plus 2: 0 becomes 2 on foot, 8 becomes 10 when mounted. A facing
    // left over from before mounting or dismounting is converted on the way, so a mounted 0 also
    // gives 10 and an 8 on foot gives 2.
    if (m_cState == kStand && bMoving) {
        if (!bRiding && (c == 8 || c == 9)) {
            c -= 6;
        } else if (bRiding && (c == 2 || c == 3)) {
            c += 6;
        } else if (bRiding && (c == 0 || c == 1)) {
            c += 10;
        } else {
            c += 2;
        }
    } else if (m_cState == kWalk && bMoving) {
        // Walking uses the facing itself, again converted when it belongs to the other set: 8 on
        // foot becomes 0, a mounted 0 becomes 8.
        if (!bRiding && (m_cFaceto == 8 || m_cFaceto == 9)) {
            c -= 8;
        } else if (bRiding && (m_cFaceto == 0 || m_cFaceto == 1)) {
            c += 8;
        }
    } else if (m_cState == kWayPoint && isPausing()) {
        c += 2;
    }
    // Switching without this test would restart the animation each frame, and it would stay on its
    // first frame.
    if (c != m_pCartoonPlayer->getAnimateIndex()) {
        switchBody(c);
        m_bAniChanged = true;
    }
}

void BaseUnit::setDir(signed char cDir) {
    m_cDir = cDir;
    // Other values are stored as the direction but leave the facing as it was, so the animation
    // choice keeps working with a left or right facing.
    if (cDir == 0 || cDir == 1 || cDir == 8 || cDir == 9) m_cFaceto = cDir;
    if (m_pCartoonPlayer == nullptr) return;
    // The sprite's own setter would scale by the pool's factor once more.
    const float fScale = std::fabs(m_pCartoonPlayer->getScaleX());
    // On foot, right is the mirrored picture of left, so the sign of the horizontal scale decides
    // and its size is kept. Directions 8 and 9 leave the scale untouched.
    if (cDir == 0) {
        m_pCartoonPlayer->engine::Sprite::setScaleX(fScale);
    } else if (cDir == 1) {
        m_pCartoonPlayer->engine::Sprite::setScaleX(-fScale);
    }
}

// ---- pet ----

void BaseUnit::setUsedPet(Pet* pPet) {
    // The new pet is marked as used; a previous pet's mark is not changed here. Passing null
    // empties the slot, and the position hook still runs.
    assignRetained(m_pUsedPet, pPet);
    if (pPet != nullptr) pPet->setIsUsed(true);
    resetUsedPetPos();
}

// ---- appearance ----

void BaseUnit::setNotifyTarget(engine::Object* pTarget) {
    if (pTarget == m_pNotifyTarget) return;
    // A unit that is its own target takes no count, since that count would keep it alive for good.
    // The new target is retained before the old is released, in case the old one held its last
    // count.
    if (pTarget != nullptr && pTarget != this) pTarget->retain();
    if (m_pNotifyTarget != nullptr && m_pNotifyTarget != this) m_pNotifyTarget->release();
    m_pNotifyTarget = pTarget;
}

void BaseUnit::detachDownload() {
    if (m_pDownloadRelay == nullptr) return;
    static_cast<DownloadRelay*>(m_pDownloadRelay)->detach();
    // Gives up only this unit's count; a fetch that still holds the relay keeps it alive, now
    // without a unit behind it.
    m_pDownloadRelay->release();
    m_pDownloadRelay = nullptr;
}

void BaseUnit::safeDeleteAnimatePlayer(AnimatePlayer*& pPlayer) {
    if (pPlayer == nullptr) return;
    // The slot's own count keeps the player alive while its parent lets go of it, so the release
    // has to come second.
    pPlayer->removeFromParentAndCleanup(true);
    releasePlayer(pPlayer);
}

void BaseUnit::createPlayer(const std::string& strFile, AnimatePlayer*& pSlot) {
    // The slot is emptied before the new player is made, so a failed creation leaves it null. A
    // ".ccbi" node that cannot be built still leaves an empty player in the slot.
    safeDeleteAnimatePlayer(pSlot);
    AnimatePlayer* pPlayer = nullptr;
    if (strFile.find(".ccbi") != std::string::npos) {
        pPlayer = AnimatePlayer::create();
        engine::Node* pNode = KCCB::createNodeWithCCBIFile("ccb/", strFile);
        if (pPlayer != nullptr && pNode != nullptr) pPlayer->addChild(pNode);
    } else {
        pPlayer = AnimatePlayer::create(strFile);
    }
    if (pPlayer == nullptr) return;
    pPlayer->retain();
    pSlot = pPlayer;
    addChild(pPlayer);
}

void BaseUnit::createAnimatePlayer() {
    AnimatePlayer* pPlayer = AnimatePlayer::create(m_strIwcoFullPath);
    if (pPlayer == nullptr) return;
    // The old body goes only once the new one exists, so a failed creation keeps the unit visible.
    safeDeleteAnimatePlayer(m_pCartoonPlayer);
    pPlayer->retain();
    m_pCartoonPlayer = pPlayer;
    pPlayer->setLoop(1);
    pPlayer->setAnimateIndex(0);
    addChild(pPlayer, kZFigure);
    // A new player starts unmirrored, so the current direction is applied again. The name plate
    // follows last because its height is taken from the new body's outline.
    setDir(m_cDir);
    showName();
}

void BaseUnit::createAnimatePlayer_byDonwloadRes(engine::Object* pTarget, SEL_SptAniCallFunc pSelector) {
    AnimatePlayer* pPlayer = AnimatePlayer::create();
    if (pPlayer == nullptr) return;
    safeDeleteAnimatePlayer(m_pCartoonPlayer);
    pPlayer->retain();
    m_pCartoonPlayer = pPlayer;
    setNotifyTarget(pTarget);
    m_pNotifySelector = pSelector;
    addChild(pPlayer, kZFigure);
    // An earlier fetch is cut off first, or its completion would be taken for that of the new
    // file.
    detachDownload();
    auto* pRelay = new DownloadRelay(this);
    // Stored before the fetch starts, so a completion that arrives during the call already finds
    // the relay. The count from new belongs to this field.
    m_pDownloadRelay = pRelay;
    pPlayer->downloadRes_iwcoFile(m_strIwcoFullPath, pRelay,
                                  sptanidownloadfunc_selector(&DownloadRelay::onDownloaded), 0);
}

void BaseUnit::downloadResFinish(int) {
    detachDownload();
    if (m_pCartoonPlayer != nullptr) {
        m_pCartoonPlayer->buildIwcoAni(m_pCartoonPlayer->getPath());
        m_pCartoonPlayer->setLoop(1);
        int nIndex = m_pCartoonPlayer->getAnimateIndex();
        // An index flagged as a tool index can be translated only after the animation is built.
        // Clearing the flag keeps the result from being translated a second time.
        if (m_pCartoonPlayer->getIsToolIndex()) {
            nIndex = m_pCartoonPlayer->getAnimateIndexByToolIndex(nIndex);
            m_pCartoonPlayer->setIsToolIndex(false);
        }
        m_pCartoonPlayer->setAnimateIndex(nIndex);
    }
    // The local copy makes the retain and release below hit the same object, even if the callback
    // changes the member.
    engine::Object* pTarget = m_pNotifyTarget;
    if (pTarget != nullptr && m_pNotifySelector != nullptr) {
        // Kept through the call, which may let go of this unit too.
        retain();
        pTarget->retain();
        (pTarget->*m_pNotifySelector)();
        setNotifyTarget(nullptr);
        pTarget->release();
        release();
    }
}

// Builds the plate afresh on each call, so call it again after a change of name, level, side or
// battle state. With an empty name the old plate is removed and none replaces it.
void BaseUnit::showName() {
    if (m_pNamePlate != nullptr) {
        m_pNamePlate->removeFromParentAndCleanup(true);
        m_pNamePlate->release();
        m_pNamePlate = nullptr;
    }
    if (m_strName.length() == 0) return;
    engine::Layer* pPlate = engine::Layer::create();
    if (pPlate == nullptr) return;
    pPlate->retain();
    m_pNamePlate = pPlate;

    const PlateLook* pLook = &kOtherPlate;
    std::string strText = m_strName.getStlString();
    // Tested before friendship, so such a unit keeps the level look even when it is friendly.
    // Level 12 puts "Lv.12 " before the name.
    if (m_cKindFlags == kKindShowLevel) {
        pLook = &kLevelPlate;
        strText = "Lv." + std::to_string(m_nLevel) + " " + strText;
    } else if (isFriend(Role::shareRole())) {
        pLook = &kFriendPlate;
    }
    qorScale2Sprite* pBack = qorScale2Sprite::create(pLook->image, qorScale2Sprite::kHorizontal);
    if (pBack != nullptr) {
        pBack->setPosition(engine::Point(0, -4));
        pBack->setScaleY(1.2f);
        pPlate->addChild(pBack);
    }
    engine::TtfLabel* pLabel =
        engine::TtfLabel::create(strText.c_str(), qorUtil::getFontNameChinese(), kPlateFontSize);
    if (pLabel != nullptr) {
        pLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        pLabel->setColor(pLook->colour);
        pLabel->setPosition(engine::Point(0, -2));
        pPlate->addChild(pLabel);
        // Stretches the background once the label's width is known: a label 80 wide gets a
        // background of 112.
        if (pBack != nullptr) pBack->setLength(pLabel->getContentSize().width + 32);
    }
    const float fGap = m_bIsInBattle ? kPlateBattleGap : kPlateGap;
    // Measured from the top of the body's outline: an origin y of -60 puts the plate at -76, or at
    // -101 in battle. Without a body the outline is empty and the gap alone counts.
    pPlate->setPosition(engine::Point(0, getOutRect().origin.y - fGap));
    addChild(pPlate);
}

int BaseUnit::getBriefHeight() {
    if (m_pCartoonPlayer == nullptr) return 0;
    const engine::Rect tRect = m_pCartoonPlayer->getOutRect();
    // Only the outline's height is scaled, not its origin: origin 0, height 80 and scale 1.5 give
    // 152.
    return int(tRect.origin.y + tRect.size.height * m_pCartoonPlayer->getScaleY() + 32);
}

int BaseUnit::getTaskStateHeight() {
    return getBriefHeight();
}

void BaseUnit::createEmote(const std::string& strName, int nIndex, bool bLoop) {
    if (m_pEmotePlayer != nullptr && m_pEmotePlayer->getEmoteName().getStlString() != strName) {
        // An emote of another name waits in the queue, while one of the same name is simply
        // replaced. Queueing comes before the delete, so the array's hold keeps the player alive.
        m_pEmoteQueue->addObject(m_pEmotePlayer);
    }
    safeDeleteAnimatePlayer(m_pEmotePlayer);
    AnimatePlayer* pEmote = AnimatePlayer::playCartoon("", nIndex, 0, 0, bLoop);
    if (pEmote == nullptr) return;
    pEmote->retain();
    pEmote->setEmoteName(String(strName));
    m_pEmotePlayer = pEmote;
    addChild(pEmote, kZEmote);
}

void BaseUnit::clearEmote(const std::string& strName) {
    if (m_pEmotePlayer != nullptr && m_pEmotePlayer->getEmoteName().getStlString() == strName) {
        safeDeleteAnimatePlayer(m_pEmotePlayer);
        if (m_pEmoteQueue->count() > 0) {
            auto* pNext = static_cast<AnimatePlayer*>(m_pEmoteQueue->objectAtIndex(0));
            // Retained for the slot before the queue drops it, since the queue's count may be the
            // last. The emote that has waited longest comes back first.
            pNext->retain();
            m_pEmotePlayer = pNext;
            m_pEmoteQueue->removeObjectAtIndex(0);
            addChild(pNext, kZEmote);
            setEmotePosition("", 0, 0);
        }
        return;
    }
    // The name is not on show, so its first entry in the queue is dropped. The loop ends there,
    // which makes removing during the walk harmless; later entries of the same name stay.
    for (unsigned int i = 0; i < m_pEmoteQueue->count(); ++i) {
        auto* pQueued = static_cast<AnimatePlayer*>(m_pEmoteQueue->objectAtIndex(i));
        if (pQueued->getEmoteName().getStlString() == strName) {
            m_pEmoteQueue->removeObjectAtIndex(i);
            break;
        }
    }
}

// Unlike the version with a name, this empties the queue too, so no waiting emote takes the place
// of the one removed.
void BaseUnit::clearEmote() {
    if (m_pEmotePlayer != nullptr) m_pEmotePlayer->setAnimate(SmartPointer<IdgAnimate>());
    safeDeleteAnimatePlayer(m_pEmotePlayer);
    m_pEmoteQueue->removeAllObjects();
}

void BaseUnit::setEmotePosition(const std::string& strName, int x, int y) {
    if (m_pEmotePlayer == nullptr) return;
    // An empty name stands for whichever emote is on show; any other name must match, so a queued
    // emote is not moved.
    if (strName.empty() || m_pEmotePlayer->getEmoteName().getStlString() == strName) {
        m_pEmotePlayer->setDrawPostion(x, y);
    }
}

// The body player keeps its slot and place in the scene and loses only its animation; the emotes
// go entirely.
void BaseUnit::clear() {
    if (m_pCartoonPlayer != nullptr) m_pCartoonPlayer->setAnimate(SmartPointer<IdgAnimate>());
    clearEmote();
}

void BaseUnit::playEff(const std::string& strFile) {
    // One effect at a time: a request made while another is playing is dropped, not queued.
    if (m_pEffectPlayer != nullptr) return;
    const char* pPath = WUtil::GetAllFilePath(strFile.c_str());
    if (pPath == nullptr) return;
    qorSysGameLayer* pRoot = qorGameMgr::sharedGameMgr()->getSharedLayer();
    AnimatePlayer* pPlayer = AnimatePlayer::create(pPath);
    if (pPlayer == nullptr || pRoot == nullptr) return;
    auto* pPlay =
        static_cast<engine::FiniteTimeAction*>(pPlayer->createRepeatTimesAction(0, 1, kEffectFrameDelay));
    // Leaves before the slot is taken. A player with no action would never reach playEffDone, and
    // its slot would block later effects.
    if (pPlay == nullptr) {
        engine::log("BaseUnit: the effect %s has nothing to play", strFile.c_str());
        return;
    }
    pPlayer->retain();
    m_pEffectPlayer = pPlayer;
    // The closing call empties the slot through playEffDone, which lets the next effect start.
    pPlayer->runAction(engine::Sequence::create(pPlay, engine::Call::create(this, &BaseUnit::playEffDone)));
    const engine::Size tWin = qorUtil::getWinSize();
    pPlayer->setPosition(engine::Point(tWin.width / 2, tWin.height / 2 + 50));
    // The effect belongs to the shared layer, not to this unit, so it stays at its screen position
    // when the unit moves.
    pRoot->addChild(pPlayer, kEffectZOrder);
}

void BaseUnit::playEff_upGrade() {
    playEff("animate/rwsj/rwsj.ani");
}

void BaseUnit::playEffDone() {
    removeEff();
}

void BaseUnit::removeEff() {
    safeDeleteAnimatePlayer(m_pEffectPlayer);
}

int BaseUnit::addTmpMan() {
    engine::Sprite* pMan = engine::Sprite::create("ui/common/tmpman.png");
    if (pMan == nullptr) return 0;
    const engine::Size tSize = pMan->getContentSize();
    if (tSize.width > 0 && tSize.height > 0) {
        // Anchors are fractions of the image size, hence the test for zero. For an image 200 high
        // the vertical anchor is (200 - 124) / 200 = 0.38.
        pMan->setAnchorPoint(engine::Point(22 / tSize.width, (tSize.height - 124) / tSize.height));
    }
    addChild(pMan, kZFigure, kTagTmpMan);
    return int(tSize.height) - 22;
}

void BaseUnit::removeTmpMan() {
    removeChildByTag(kTagTmpMan, true);
}

void BaseUnit::adjustAniScale() {
    if (m_pCartoonPlayer == nullptr || m_fAniScaleClass == 0) return;
    const float fHeight = qorAppAni::getPlayerHeightByScaleLevel(int(m_fAniScaleClass));
    const float fOutline = m_pCartoonPlayer->getOutRect().size.height;
    // A body whose animation has not arrived may have an empty outline, which would make the
    // division fail. Otherwise a wanted height of 90 over an outline of 60 gives scale 1.5.
    if (fOutline <= 0) return;
    m_pCartoonPlayer->setScale(fHeight / fOutline);
}

void BaseUnit::setRideEffectAnimate(int nKind) {
    // Each kind from 0 to 4 owns two neighbouring animations, the even one behind and the odd one
    // in front: kind 2 uses 4 and 5. Any other kind sets both to -1.
    const int nBack = nKind >= 0 && nKind <= 4 ? 2 * nKind : -1;
    const int nFront = nBack >= 0 ? nBack + 1 : -1;
    if (m_pRideBackPlayer != nullptr) m_pRideBackPlayer->setAnimateIndex(nBack);
    if (m_pRideFrontPlayer != nullptr) m_pRideFrontPlayer->setAnimateIndex(nFront);
}

// Reaches only the body player present now; nothing here repeats the setting for one created
// later, so call it again after the body is rebuilt.
void BaseUnit::setCartoonPlayerForcePalette(int nPalette) {
    if (m_pCartoonPlayer != nullptr) m_pCartoonPlayer->setForcePalette(nPalette);
}

void BaseUnit::setEmotePlayerForcePalette(int nPalette) {
    if (m_pEmotePlayer != nullptr) m_pEmotePlayer->setForcePalette(nPalette);
}

}  // namespace TOVRA
