// Every figure that stands on the world map or in a battle: the role, NPCs
// and monsters, other players and battle units. It keeps the unit's position
// in map pixels and tiles, its direction and facing, a way-point path with
// patrol pauses, its side, its boxes and the per-frame choice of its body
// animation; and it shows the unit: body player (built at once or after a
// download), name plate, emotes, the placeholder figure and one-shot effects.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/TintNode.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/Object.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"
#include "lib/brewlib/Vector.h"
#include "qor/sptMap/IdgAnimate.h"
#include "qor/sptMap/qorSptAniSprite.h"

class DataInputStream;

namespace engine {
class Array;
class Layer;
}  // namespace engine

namespace TOVRA {

class AnimatePlayer;
class Pet;

class BaseUnit : public engine::TintNode, public ::Object {
  public:
    // Class types.
    enum { kBattleUnit = 0, kBattleMonster = 1, kNpc = 2, kRole = 3, kOtherPlayer = 5 };
    // States.
    enum { kStand = 0, kWalk = 1, kWayPoint = 2, kGoBack = 5 };
    // Child tags.
    enum { kTagTmpMan = 1000, kTagNpcTalk = 1001, kTagNpcFunc = 1002 };
    // Kind flags.
    enum { kKindTallBox = 2, kKindScenery = 4, kKindGather = 8, kKindShowLevel = 16 };
    static constexpr int kEffectZOrder = 128000;

    BaseUnit();
    ~BaseUnit() override;

    // ---- shared tables ----
    // The items picked for selling and the sell list (engine arrays, empty at first).
    static engine::Array* getMySellBag();
    static engine::Array* getSellList();
    // Removes every sell-bag item of that make id, last entry first.
    static void deleteMySellBag(int nId);
    static DynArray<int> npcBox;
    static DynArray<DynArray<int> > EMEMY_NAME_CLR;
    // Five rows (r, g, b) of the role's task-level colours.
    static DynArray<DynArray<int> > TASK_NAME_CLR;
    // The map number of a map id (its low four bits).
    static int getMapId(int nId) { return nId & 0xF; }
    // "map/area%d.pkg" of the area number in bits 4 to 7.
    static std::string getSenceName(int nId);

    // ---- added virtual operations ----
    virtual const std::string& getIwcoFullPath() const { return m_strIwcoFullPath; }
    virtual void setIwcoFullPath(const std::string& strPath) { m_strIwcoFullPath = strPath; }
    virtual float getAniScaleClass() const { return m_fAniScaleClass; }
    virtual void setAniScaleClass(float fClass) { m_fAniScaleClass = fClass; }
    virtual bool getIsInBattle() const { return m_bIsInBattle; }
    virtual void setIsInBattle(bool bInBattle) { m_bIsInBattle = bInBattle; }
    // Ends the one-shot effect.
    virtual void playEffDone();
    virtual void cycle() {}
    // Replaces the player of the slot by one of the file (an effect-file
    // node in an empty player for a ".ccbi" name), added as a child.
    virtual void createPlayer(const std::string& strFile, AnimatePlayer*& pSlot);
    virtual engine::Object* getNotifyTarget() const { return m_pNotifyTarget; }
    // Retains the new target and releases the old one (the unit itself is
    // kept without a count).
    virtual void setNotifyTarget(engine::Object* pTarget);
    // An empty body player added at once that fetches the animation file;
    // downloadResFinish builds it and then calls pTarget's pSelector once.
    // The fetch holds a relay, not the unit: a unit freed or detached before
    // the file arrives hears nothing.
    virtual void createAnimatePlayer_byDonwloadRes(engine::Object* pTarget, SEL_SptAniCallFunc pSelector);
    // The body player built at once from the animation file, with the name plate.
    virtual void createAnimatePlayer();
    virtual int draw(Graphics& g, int nX, signed char cFlag);
    using engine::TintNode::draw;

    // ---- position and tiles ----
    using engine::TintNode::setPosition;
    // Pixel position and node position (x, y); tiles of the tile size.
    void setPosition(short x, short y, const engine::Size& tTileSize);
    // Moves the pixel position only; tiles of 16 pixels.
    void go(short dx, short dy);
    void savePosition();
    int getXPoint();
    int getYPoint() const { return m_sPixelY / 16; }
    short getPixelX() const { return m_sPixelX; }
    short getPixelY() const { return m_sPixelY; }
    void setPixelX(short x) { m_sPixelX = x; }
    void setPixelY(short y) { m_sPixelY = y; }
    short getOriginX() const { return m_sPixelX; }
    short getOriginY() const { return m_sPixelY; }
    int getPrePixelX() const { return m_nPrePixelX; }
    int getPrePixelY() const { return m_nPrePixelY; }
    short getSavedPixelX() const { return m_sSavedPixelX; }
    short getSavedPixelY() const { return m_sSavedPixelY; }
    signed char getTileX() const { return m_cTileX; }
    signed char getTileY() const { return m_cTileY; }
    signed char getDir() const { return m_cDir; }
    signed char getFaceto() const { return m_cFaceto; }
    signed char getState() const { return m_cState; }
    void setState(signed char cState) { m_cState = cState; }
    signed char getActionState() const { return m_cActionState; }
    void setActionState(signed char cState) { m_cActionState = cState; }
    signed char getClassType() const { return m_cClassType; }
    int getMoveSpeed() const { return m_nMoveSpeed; }
    void setMoveSpeed(int nSpeed) { m_nMoveSpeed = nSpeed; }
    int getIconID() const { return m_nIconId; }
    void setIconID(int nId);
    int getImgID() const { return m_nImgId; }
    void setImgID(int nId);
    int getPalette() const { return m_nPalette; }
    void setPalette(int nPalette) { m_nPalette = nPalette; }
    int getID() const { return m_nId; }
    void setID(int nId) { m_nId = nId; }
    short getRideType() const { return m_sValues[kRideSlot]; }
    void setRideType(short sType) { m_sValues[kRideSlot] = sType; }
    bool isRiding() const { return getRideType() != -1; }
    // While set, movement does not turn the unit (battles fix every facing).
    bool getFixedFacing() const { return m_bFixedFacing; }
    void setFixedFacing(bool bFixed) { m_bFixedFacing = bFixed; }
    int getGrade() const { return m_nGrade; }
    void setGrade(int nGrade) { m_nGrade = nGrade; }

    // ---- sizes and boxes ----
    static int getRideHeight(int nType);
    static int getRideWidth(int) { return 50; }
    // A player figure is the role or another player.
    bool isPlayerFigure() const { return m_cClassType == kRole || m_cClassType == kOtherPlayer; }
    int getWidth();
    int getHeight();
    int getFootWidth();
    // (x, y, width, height) in map pixels.
    DynArray<int> getCollisionBox();
    DynArray<int> getTouchUnitBox();
    engine::Point getFacePoint();
    engine::Point getFollowPoint(int nGap);
    // The body player's outline, or an empty rectangle without one.
    engine::Rect getOutRect();
    int getCurrFrameWidth();
    int getCurrFrameHeight();
    int getCurrFrameBegPosX();
    int getCurrFrameBegPosY();
    int getCurrFrameBoundRect(DynArray<DynArray<int> >& vRects);

    // ---- side ----
    bool isHostile() const { return (m_nFlags & 1) != 0; }
    bool isFriend(BaseUnit* pOther);

    // ---- movement ----
    // One step towards the point; true when the unit was there already.
    bool moveTo(short tx, short ty);
    // The point (16 x tile x, 16 x tile y + 16).
    void addWayPoint(signed char cTileX, signed char cTileY);
    // A pixel point; starts a path first when there is none.
    void addWayPoint(short x, short y);
    void addWayPointDirectly(short x, short y);
    // A path holding the current position; state 2 when bStart.
    void initWayPoint(bool bStart);
    // 2 while walking, 1 at the end of the list, 0 when restarting or pausing.
    signed char goWithWayPoint();
    void cycleGoBack();
    void doCycle();
    void setUnitDir();
    void setDir(signed char cDir);
    // Packing of a way point: x in the high half, y in the low half.
    static int packWayPoint(short x, short y);
    int getWayPointCount() const { return m_pWayPoints.isNull() ? 0 : m_pWayPoints->size(); }
    bool hasWayPoints() const { return !m_pWayPoints.isNull(); }
    int getWayPointIndex() const { return m_nWayPointIndex; }
    void setWayPointMode(signed char cMode) { m_cWayPointMode = cMode; }
    bool isPausing() const { return m_nPauseStart != -1; }
    int getPauseLength() const { return m_nPauseLength; }

    // ---- pet ----
    void setUsedPet(Pet* pPet);
    virtual Pet* getUsedPet() { return nullptr; }

    // ---- hooks ----
    virtual void cycleAttack() {}
    virtual void cycleMoving() {}
    virtual void unitAction() {}
    virtual void handlePlayerTag() {}
    virtual void resetUsedPetPos() {}
    virtual void setBattleUnitStatusPlayer() {}
    virtual void load(SmartPointer<DataInputStream>&) {}
    virtual void drawHead(Graphics&, int) {}
    virtual void drawShadow(Graphics&, int) {}
    virtual void drawUnitTag(Graphics&, int) {}
    virtual void drawLevelUpBack(Graphics&, int) {}
    virtual void drawLevelUpBottom(Graphics&, int) {}
    virtual void drawRideBack(Graphics&, int) {}
    virtual void drawRideBottom(Graphics&, int) {}
    virtual int getRedrawTiles() { return 0; }
    virtual int getMoveTo() { return 0; }
    virtual bool updateImage() { return true; }
    virtual int getNameClrIdx() { return 4; }
    virtual void createRideRingPlayer() {}

    // ---- appearance ----
    // The body player's file is ready: build, play, tell the notify target.
    void downloadResFinish(int nTag);
    // Removes the held player from its parent, releases it, clears the slot.
    void safeDeleteAnimatePlayer(AnimatePlayer*& pPlayer);
    void showName();
    engine::Layer* getNamePlate() const { return m_pNamePlate; }
    int getBriefHeight();
    int getTaskStateHeight();
    void createEmote(const std::string& strName, int nIndex, bool bLoop);
    void clearEmote(const std::string& strName);
    void clearEmote();
    void setEmotePosition(const std::string& strName, int x, int y);
    void clear();
    void playEff(const std::string& strFile);
    void playEff_upGrade();
    void removeEff();
    // The placeholder figure (tag 1000); its head height.
    int addTmpMan();
    void removeTmpMan();
    void adjustAniScale();
    void setRideEffectAnimate(int nKind);
    void setCartoonPlayerForcePalette(int nPalette);
    void setEmotePlayerForcePalette(int nPalette);

    AnimatePlayer* getBodyPlayer() const { return m_pCartoonPlayer; }
    AnimatePlayer* getEffectPlayer() const { return m_pEffectPlayer; }
    AnimatePlayer* getEmotePlayer() const { return m_pEmotePlayer; }
    AnimatePlayer* getRideBackPlayer() const { return m_pRideBackPlayer; }
    AnimatePlayer* getRideFrontPlayer() const { return m_pRideFrontPlayer; }
    engine::Array* getEmoteQueue() const { return m_pEmoteQueue; }
    SEL_SptAniCallFunc getNotifySelector() const { return m_pNotifySelector; }

    BaseUnit(const BaseUnit&) = delete;
    BaseUnit& operator=(const BaseUnit&) = delete;

  protected:
    // Stops the body's pending fetch from reaching this unit.
    void detachDownload();

    static const int kRideSlot = 4;
    static const int kHeldCount = 18;
    static const int kZFigure = 0;
    static const int kZEmote = 1;
    // Switches the body player to the animation from its first frame.
    void switchBody(int nIndex);

  public:
    std::string m_strIwcoFullPath;
    float m_fAniScaleClass;
    signed char m_cClassType;
    bool m_bIsInBattle;
    int m_nId;
    String m_strName;
    short m_sPixelX;
    short m_sPixelY;
    int m_nFigureId;
    int m_nPrePixelX;
    int m_nPrePixelY;
    int m_nFlags;
    int m_nMoveSpeed;
    int m_nBaseMoveSpeed;
    int m_nLevel;
    int m_nWayPointIndex;
    int m_nPauseLength;
    int m_nPauseChance;
    short m_sSavedPixelX;
    short m_sSavedPixelY;
    signed char m_cTileX;
    signed char m_cTileY;
    signed char m_cCamp;
    signed char m_cSubKind;
    signed char m_cKindFlags;
    signed char m_cRecordByte;
    signed char m_cWayPointStep;
    signed char m_cWayPointMode;
    short m_sValues[11];
    bool m_bActive;
    bool m_bIconLoaded;
    bool m_bBattleDisplay;
    int64_t m_nPauseStart;
    int64_t m_nCreatedAt;
    String m_strFuncName;
    String m_strSecondText;
    SmartPointer< ::Object> m_pImage;
    BaseUnit* m_pLinkedUnit;  // retained; null
    engine::Object* m_pHeld[kHeldCount];
    AnimatePlayer* m_pCartoonPlayer;  // retained; the body
    AnimatePlayer* m_pEffectPlayer;   // retained while the effect plays
    AnimatePlayer* m_pEmotePlayer;    // retained; emote or task marker
    AnimatePlayer* m_pSparePlayer1;
    AnimatePlayer* m_pSparePlayer2;
    AnimatePlayer* m_pRideBackPlayer;
    AnimatePlayer* m_pRideFrontPlayer;
    SmartPointer<Vector<int> > m_pWayPoints;
    engine::Array* m_pEmoteQueue;  // retained
    int m_nIconId;
    int m_nImgId;
    int m_nPalette;
    signed char m_cActionState;
    Pet* m_pUsedPet;  // retained
    signed char m_cState;
    signed char m_cDir;
    signed char m_cFaceto;
    bool m_bAniChanged;
    String m_strThirdText;
    engine::Object* m_pNotifyTarget;  // retained until the download finished
    SEL_SptAniCallFunc m_pNotifySelector;
    engine::Layer* m_pNamePlate;  // retained
    short m_sMapId;
    int m_nMirrorId;
    bool m_bFixedFacing = false;
    int m_nGrade = 0;

  private:
    engine::Object* m_pDownloadRelay;  // retained while the body's file is fetched
};

}  // namespace TOVRA
