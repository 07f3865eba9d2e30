// The battle screen: the four unit lists built from the start record, the
// side orders, unit lookups, unit statuses and the queue of cartoons parsed
// from the movie records; the ready report, the stored rounds and their
// playback with pauses, the backdrop map with the round counter and the
// bottom panel, the loading layer or versus animation, entering, the end,
// the replay, the load time-out and the revive. Server bytes reach the
// battle only through these readers.
//
// The class-wide state of the battle shown (battleID, the role's fixed
// facing, the time scale, the depth-sorted effect records, the battle master,
// the versus animation's stop, mIsRunning and the battle's sound) belongs to
// the screen that took it: a screen made while no screen on the stage holds
// it. Only that screen changes or resets it, and it lets go when it leaves
// the scene, so that a second screen never disturbs the battle shown.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/battle/qorBattleSucLayer.h"

class AbstractData;
class BATTLE_Init;
class KPvpVsAni;
class qorActionList;
class qorAppSceneLayer;
class qorBATTLE_InitData;
class qorBattleGuaiLayer;
class qorBattlePositionDes;
class qorBattleSkill;
class qorBattleSkillPool;
class xpBattleSkillBar;

namespace engine {
class Array;
class BitmapFontLabel;
class MenuItemSprite;
class Node;
class Touch;
namespace json {
struct Node;
}
}  // namespace engine

namespace TOVRA {

class GameItem;
class Npc;
class qorBattleCartoon;
class qorBattleLoading;
class qorBattleMapRequest;
class qorBattleRound;
class qorBattleUnit;
class qorNetPlayer;
class Role;

class qorBattleUI : public qorUiTouchLayer {
  public:
    // Sides of getUnit.
    enum { kSideFriend = 10, kSideEnemy = 11 };

    // The screen: built from the stored start message (or the stored battle
    // report), its handlers registered, the ready report sent, the map file
    // asked for and the 8 s load timer running.
    static qorBattleUI* create();
    qorBattleUI();
    ~qorBattleUI() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Never claims a touch: a touch on a unit only shows its panel.
    bool touchBegan(engine::Touch* touch) override;

    virtual qorBattleUnit* getRecentAttackUnit() const { return m_pRecentAttackUnit; }
    virtual void setRecentAttackUnit(qorBattleUnit* unit);
    virtual bool getBattleWin() const { return m_bBattleWin; }
    virtual void setBattleWin(bool win) { m_bBattleWin = win; }
    virtual int getMapState() const { return m_nMapState; }
    virtual void setMapState(int state) { m_nMapState = state; }
    virtual bool getIsEnterBattle() const { return m_bIsEnterBattle; }
    virtual void setIsEnterBattle(bool entered) { m_bIsEnterBattle = entered; }
    // Lets go of the loading layer, the versus animation, the action list,
    // the touch panel and the units (when the screen leaves the scene).
    virtual void destroy();
    virtual engine::MenuItemSprite* getAccelerateBn() const { return m_pAccelerateBn; }
    virtual void setAccelerateBn(engine::MenuItemSprite* item);
    virtual engine::MenuItemSprite* getUnaccelerateBn() const { return m_pUnaccelerateBn; }
    virtual void setUnaccelerateBn(engine::MenuItemSprite* item);

    // ---- messages ----
    // Main types 24, 20 and 19 at priority 0; true when consumed. A battle
    // start (24/3) while the screen is open is consumed and logged; a stored
    // battle (24/13) is taken once, before playback starts; live rounds
    // (24/12) that come before playback starts are held until it does.
    bool handleAbstractDataFunc(AbstractData* message);
    void handleBattleInitProtocol(AbstractData* init);
    bool handleBattleProtocol(AbstractData* message);
    bool handleOperationProtocol(AbstractData* message);
    bool handleTaskProtocol(AbstractData* message);
    void sendBattleReady();

    // ---- the cycle and playback ----
    void cycle(float dt);
    void pushLoadingBar();
    // Plays queued cartoons until one schedules a step; an empty queue moves
    // on to the next stored round.
    void qorNextCartoon();
    void qorSequenceEnd(engine::Object* sender);
    void qorNextRoundByStream();
    // Queues a live round and plays it from the next frame on.
    void playLiveRound(qorBattleRound* round);
    // Plays the oldest live round held back before playback started; false
    // when none is held.
    bool playHeldRound();
    // Puts the pauses into the queue (kinds met are carried over rounds).
    void insertPauses();
    void qorSetRoundCur(int n);
    void qorSetBattleOver(bool delayed);
    void qorCBackBattleOver();
    void setRepeatPlayer();
    void checkWin();
    void skillEffForeload();
    bool isRoundOver() const;
    // Plays one cartoon by its kind; true when it put steps on the list.
    bool playCartoon(qorBattleCartoon* cartoon);
    void onClickDown_MenuItem(engine::Object* sender);
    // Each unit's HP bar follows its hit points.
    void qorAdjustAttribute(engine::Array* units);
    // Units back to full hit points, their initial magic, visible, at their depth.
    void qorRetSetAttribute(engine::Array* units);
    void RemoveMaskShadow();
    static Role* getBattleRole();
    void qorUpDateSkillBar();
    void upDataFlyStr();
    std::vector<int> qorGetFriendUnitID() const;

    // ---- the cartoon actions ----
    // Each appends its timed steps to the action list, or runs its effects
    // directly on the nodes, and returns.
    void cartoonAction_MOVETO(qorBattleCartoon* cartoon);
    void cartoonAction_ATTACK(qorBattleCartoon* cartoon);
    void cartoonAction_MOVEBACK(qorBattleCartoon* cartoon);
    void cartoonAction_USESKILL(qorBattleCartoon* cartoon);
    void cartoonAction_CHANGEPROPERTY(qorBattleCartoon* cartoon);
    void cartoonAction_FLYSTRING(qorBattleCartoon* cartoon);
    void cartoonAction_HURT(qorBattleCartoon* cartoon);
    void cartoonAction_DIE(qorBattleCartoon* cartoon);
    void cartoonAction_BATTLERESULT(qorBattleCartoon* cartoon);
    void cartoonAction_BUFFCHG(qorBattleCartoon* cartoon);
    // True when the subject was found in the list and took the change.
    bool cartoonAction_BUFFCHGArr(qorBattleCartoon* cartoon, engine::Array* units);
    // Seconds of a move at 2100 pixels a second.
    static float getMoveTime(const engine::Point& from, const engine::Point& to);
    static int getActID_move(qorBattleUnit* unit) { return getActID_normal(unit); }
    static int getActID_norAttack(qorBattleUnit*) { return 4; }
    static int getActID_skill(qorBattleUnit* unit, int aniType);
    // The hit flash on the unit after the delay.
    void playHurtEffect(qorBattleUnit* unit, float delay, bool unused = false);
    // Places a flying text or number, below an overlapping one, on the screen.
    void pushFlyStr(engine::Node* node, engine::Point point);
    engine::Array* getFlyStrArr() const { return m_pFlyStrArr; }
    bool getIsMaskPending() const { return m_bMaskPending; }
    // Callbacks of the scheduled steps.
    void qorSetSpriteStand(engine::Object* unit) { setSpriteStand(unit); }
    void qorSetEffUnVisiable(engine::Object* effect) { setEffUnVisiable(effect); }
    // The same for screens that play battle figures without a battle.
    static void setSpriteStand(engine::Object* unit);
    static void setEffUnVisiable(engine::Object* effect);
    void AddSpark(engine::Object* unit);
    void resetUnitSortAdd(engine::Object* unit);
    void effect_shakeWindow();
    void dieEffectCallFuncO(engine::Object* unit);
    void dieCallFuncO(engine::Object* unit);
    void nextSkillCBack();
    int getSkillDoneCount() const { return m_nSkillDoneCount; }
    void playNorAttackMp3(qorBattleCartoon* cartoon);
    void playSkillAttackMp3(qorBattleCartoon* cartoon);
    // The skill's effect points over the targets by its single-effect mode.
    std::vector<engine::Point> skillTargetPoints(qorBattleCartoon* cartoon, int mode) const;

    // ---- the scene ----
    void initUnitPosition();
    static void setBattleUnitIsFullAni(qorBattleUnit* unit);
    void qorAddObjToBattleUI();
    static int getActID_normal(qorBattleUnit* unit);
    // Asks the resource manager for the map file of the backdrop.
    void requestMapFile();
    void releaseMapRequest();
    void downloadRes_mapFile_CB(const char* fullPath, const char* path, int userData);
    void downloadRes_mapPngFile_CB(int group);
    void downloadRun();
    void pvpCallBack();
    void loadingbarCallBack();
    void shineCallBack();
    void overtimeCallBack();
    void onClickAccelerateBn(engine::Object* sender);
    void closeTouchUnitInfo();

    // ---- building the battle ----
    // Inflates and reads the start record and builds both sides. False, with
    // no unit built, when the bytes do not inflate or the record is cut or
    // has a bad count: the screen then goes on as without a start message.
    bool readInitPacket(BATTLE_Init* init);
    // The same from the record's inflated bytes.
    bool readInitRecord(const DynArray<signed char>& inflated);
    void initBattle(int battleId);
    void initBattleEnemy(int count, qorBATTLE_InitData* record);
    void initBattleEnemyMonster(int count, qorBATTLE_InitData* record);
    void initBattleFriend(int count, qorBATTLE_InitData* record);
    void initBattleFriendMonster(int count, qorBATTLE_InitData* record);
    float getNpcScaleClassByGrade(float grade);
    void RerangeBattleUnit();
    qorBattleUnit* findBattleFriend(int id) const;
    qorBattleUnit* findBattleEnemy(int id) const;
    qorBattleUnit* findBattleUnit(int id) const;
    // Side 10 the own side, 11 the enemy side; null for any other side.
    qorBattleUnit* getUnit(int id, int side) const;
    void readRoundEnd(int battleId, short round);
    // Forgets the battle: the lists, and for the screen that holds it the
    // class-wide id and the role's values.
    void clearBattle();
    // The unit with that id, if any, takes the status.
    void SetPetStatus(int id, int status);
    // Statuses of a round: ids and statuses paired up to the shorter list.
    void applyStatuses(const std::vector<int>& ids, const std::vector<int>& statuses);
    static void destroyUnitArr(engine::Array* units);

    // ---- the cartoon queue ----
    // Parses one record and appends its cartoon, if any.
    void parseBattleInfo(const DynArray<signed char>& record);
    // Empties the queue, then parses every record of the movie list into it.
    void readMovieList(const DynArray<signed char>& movies);
    engine::Array* getCartoonQueue() const { return m_pCartoonQueue; }

    // ---- requests (the map scene's, on touching a monster) ----
    // Sends the battle request of the kind (1: illusion copy 105/35, 2: common
    // copy 107/19, any other: 24/1) with the NPC's unit id, watched for its
    // answer, and makes the NPC the battle master. True only when the request
    // was queued: a null NPC sends nothing, with no connection the request's
    // handlers get the failure instead, and a connection whose link was lost
    // drops it.
    static bool requestBattleBase(Npc* npc, int type);
    static bool requestBattle(Npc* npc) { return requestBattleBase(npc, 0); }
    static bool requestBattleByHuanxiangCopy(Npc* npc) { return requestBattleBase(npc, 1); }
    static bool requestBattleByCommonCopy(Npc* npc) { return requestBattleBase(npc, 2); }

    // ---- skills ----
    // The skill an ATTACK cartoon plays, new and autoreleased, or null for a
    // plain attack: looked up under the job of the cartoon's skill (a player
    // attacker) or the attacker's own name (a monster), then under jobs 0, 4,
    // 8 and 12, then by skill name alone. A skill that the ordinary entry
    // does not hold is a rage skill.
    qorBattleSkill* getBattleSkill(qorBattleCartoon* cartoon) const;
    // The pool skills come from (the shared one unless set).
    qorBattleSkillPool* getSkillPool() const { return m_pSkillPool; }
    void setSkillPool(qorBattleSkillPool* pool) { m_pSkillPool = pool; }

    // ---- values ----
    engine::Array* getFriendArr() const { return m_pFriendArr; }
    engine::Array* getEnemyArr() const { return m_pEnemyArr; }
    engine::Array* getFriendMonsterArr() const { return m_pFriendMonsterArr; }
    engine::Array* getEnemyMonsterArr() const { return m_pEnemyMonsterArr; }
    const std::vector<int>& GetBattleFriendIds() const { return m_friendIds; }
    const std::vector<int>& GetBattleEnemyIds() const { return m_enemyIds; }
    const std::vector<int>& GetBattleFriendMonsterIds() const { return m_friendMonsterIds; }
    const std::vector<int>& GetBattleEnemyMonsterIds() const { return m_enemyMonsterIds; }
    short getRound() const { return m_nRound; }
    int getState() const { return m_nState; }
    int getLoadState() const { return m_nLoadState; }
    int getRoundIndex() const { return m_nRoundIndex; }
    int getRoundCount() const { return m_nRoundCount; }
    int getLastCartoonKind() const { return m_nLastCartoonKind; }
    // Playback has started (the start animation has ended).
    bool getIsPlaybackStarted() const { return m_bPlaybackStarted; }
    // Live rounds held until playback starts, oldest first.
    engine::Array* getHeldRounds() const { return m_pHeldRounds; }
    // The serial of the revive request, or kNoSerial.
    int getReviveSendResult() const { return m_nReviveSendResult; }
    static constexpr int kNoSerial = -1;
    // This screen holds the class-wide state of the battle shown.
    bool ownsSharedState() const { return s_pStateOwner == this; }
    bool getIsBattleOver() const { return m_bBattleOver; }
    bool getIsBattleFinished() const { return m_bBattleFinished; }
    bool getIsRevivePending() const { return m_bRevivePending; }
    engine::Array* getRounds() const { return m_pRounds; }
    engine::Array* getDropItems() const { return m_pDropItems; }
    engine::Array* getPreloadedEffects() const { return m_pPreloadedEffects; }
    const qorBattlePrise& getPrise() const { return m_prise; }
    qorActionList* getActionList() const { return m_pActionList; }
    qorAppSceneLayer* getSceneLayer() const { return m_pSceneLayer; }
    const engine::Point& getMapOffset() const { return m_mapOffset; }
    engine::BitmapFontLabel* getRoundLabel() const { return m_pRoundLabel; }
    engine::MenuItemSprite* getEndNowBn() const { return m_pEndNowBn; }
    engine::Node* getBottomPanel() const { return m_pBottomPanel; }
    xpBattleSkillBar* getSkillBar() const { return m_pSkillBar; }
    qorBattleGuaiLayer* getTouchInfo() const { return m_pTouchInfo; }
    qorBattleLoading* getLoadingLayer() const { return m_pLoadingLayer; }
    KPvpVsAni* getVsAni() const { return m_pVsAni; }
    qorBattlePositionDes* getPositionDes() const { return m_pPositionDes; }

    // The action of the load timer.
    static constexpr int kOvertimeTag = 1911;
    static constexpr float kOvertimeSeconds = 8.0f;
    // Depth offset of units on the scene layer; tag of the dark skill mask.
    static constexpr float kUnitSortAdd = 4000;
    static constexpr int kMaskTag = 65519;
    static constexpr int kMaskZ = 20000;
    static constexpr float kRaisedSortAdd = 20001;
    static constexpr int kRageEffectSortAdd = 20002;
    int getMapId() const { return m_nMapId; }
    Npc* getBattleMaster() const { return m_pBattleMaster; }
    void setBattleMaster(Npc* npc);

    static int battleID;
    static signed char battleType;
    static bool autoFight;
    static short battleFlg;
    static bool mIsRunning;
    static bool mIsAccelerated;

    qorBattleUI(const qorBattleUI&) = delete;
    qorBattleUI& operator=(const qorBattleUI&) = delete;

  private:
    // The lists of one side's players in the start record.
    struct PlayerLists {
        const DynArray<int>& id;
        const DynArray<std::string>& name;
        const DynArray<int>&hp, &hpMax, &mp, &mpMax;
        const DynArray<signed char>& level;
        const DynArray<int>& icon;
        const DynArray<signed char>&sex, &alignment, &job;
        const DynArray<short>&helmet, &clothes, &weapon, &shield, &horses;
        const DynArray<signed char>&helmetPalette, &clothPalette, &weaponPalette, &shieldPalette,
            &horsesPalette;
        const DynArray<signed char>&grade, &pos;
    };
    qorNetPlayer* buildPlayer(const PlayerLists& lists, int i, bool enemy);
    void buildFromRecord(qorBATTLE_InitData* record);
    static void orderSide(engine::Array* players, engine::Array* pets, std::vector<int>& out);
    static engine::Array* newList(engine::Array*& list, int count);

    void buildBackdrop();
    void buildBottomPanel();
    void enterBattle();
    bool unitsReady(engine::Array* units) const;
    void placeSide(const std::vector<int>& ids, int side);
    bool touchUnit(const engine::Point& point, const std::vector<int>& ids, int side);
    void readBonusDrops(const DynArray<signed char>& bytes);
    void sendRevive();
    void clearNodes();
    // Resets the class-wide state and lets go of it, when this screen holds it.
    void releaseSharedState();
    void addMaskShadow();
    void attackPlain(qorBattleCartoon* cartoon);
    void stopUnitPlay(engine::Object* unit);
    void attackSkill(qorBattleCartoon* cartoon, qorBattleSkill* skill);

    // Takes the backdrop's download callbacks, so that a download under way
    // does not hold the screen; the screen lets go of it when it goes.
    qorBattleMapRequest* m_pMapRequest = nullptr;  // retained
    qorBattleUnit* m_pRecentAttackUnit = nullptr;  // retained
    bool m_bBattleWin = false;
    engine::Array* m_pDropItems = nullptr;  // of GameItem, retained
    int m_nMapState = 0;
    int m_nLoadState = 0;
    bool m_bIsEnterBattle = false;
    qorBattleGuaiLayer* m_pTouchInfo = nullptr;  // retained
    qorAppSceneLayer* m_pSceneLayer = nullptr;   // retained
    engine::Point m_mapOffset{-64, 0};
    qorActionList* m_pActionList = nullptr;  // retained
    bool m_bBattleOver = false;
    int m_nBattleId = 0;
    bool m_bBattleFinished = false;
    bool m_bRoundOver = false;
    bool m_bRevivePending = false;
    bool m_bReviveSent = false;
    short m_nReviveMapId = -1;
    // A request's serial is given by the sending thread when it writes the
    // packet, so the screen keeps none: never a send status.
    int m_nReviveSendResult = kNoSerial;
    bool m_bPlaybackStarted = false;
    engine::Array* m_pHeldRounds = nullptr;  // of qorBattleRound, retained
    int m_nRoundCount = 0;
    int m_nRoundIndex = 0;
    engine::Array* m_pRounds = nullptr;  // of qorBattleRound, retained
    engine::BitmapFontLabel* m_pRoundLabel = nullptr;
    qorBattlePrise m_prise;
    qorBattleLoading* m_pLoadingLayer = nullptr;     // retained
    KPvpVsAni* m_pVsAni = nullptr;                   // retained
    engine::Array* m_pFlyStrArr = nullptr;           // retained
    engine::json::Node* m_pSkillNameJson = nullptr;  // owned
    qorBattlePositionDes* m_pPositionDes = nullptr;  // retained
    xpBattleSkillBar* m_pSkillBar = nullptr;
    int m_nSkillDoneCount = 0;
    int m_nLastCartoonKind = -1;
    engine::Array* m_pPreloadedEffects = nullptr;  // retained
    bool m_bMaskPending = false;
    engine::MenuItemSprite* m_pAccelerateBn = nullptr;    // retained
    engine::MenuItemSprite* m_pUnaccelerateBn = nullptr;  // retained
    engine::MenuItemSprite* m_pEndNowBn = nullptr;
    engine::Node* m_pBottomPanel = nullptr;
    unsigned int m_uFrameCount = 0;

    Npc* m_pBattleMaster = nullptr;  // retained
    qorBattleSkillPool* m_pSkillPool = nullptr;
    short m_nRound = 0;
    int m_nMapId = -1;
    int m_nState = 0;
    std::vector<int> m_friendIds;
    std::vector<int> m_friendMonsterIds;
    std::vector<int> m_enemyIds;
    std::vector<int> m_enemyMonsterIds;
    engine::Array* m_pCartoonQueue = nullptr;      // retained
    engine::Array* m_pFriendArr = nullptr;         // retained
    engine::Array* m_pEnemyArr = nullptr;          // retained
    engine::Array* m_pFriendMonsterArr = nullptr;  // retained
    engine::Array* m_pEnemyMonsterArr = nullptr;   // retained

    static qorBattleUI* s_pStateOwner;
    // Screens alive; the buff frames are loaded while there is one.
    static int s_nLiveScreens;
};

}  // namespace TOVRA
