// The map scene: the screen the player walks on, one per entered map. It has
// the map file and its tiles fetched behind the loading layer, builds the map
// layer, places the role, the NPCs, the doors and the other players on it,
// opens the heads-up layer and shows itself in game state 3 with the map's
// music. Its per-frame cycle reports the position, lets the NPC groups come
// and go, plays the task banners, opens the task dialogs and story plots and
// the help screen after a lost battle; its three object lists answer the
// lookups and hit tests of touches and messages.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/Geometry.h"
#include "lib/brewlib/DynArray.h"
#include "scene/IQorNpcGroupCtrl.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Menu;
class Touch;
}  // namespace engine
class AbstractData;
class DataInputStream;
class KLoadingLayer;
class KWorldBossData;
class qorActionList;
class qorAppSceneLayer;
class qorLineMove;
class qorBattleSucLayer;
class qorNpcGroupCtrl;
class qorSptAnimation;

namespace TOVRA {

class AnimatePlayer;
class Npc;
class qorNetPlayer;
class qorRolePosOpr;
class StageDoor;

class SceneLoader : public qorUiTouchLayer, public IQorNpcGroupCtrl {
  public:
    // The registered creator: asks for a position report, builds the scene
    // and starts entering the role's map; autoreleased.
    static SceneLoader* create();
    ~SceneLoader() override;

    // 0 map not loaded, 1 map layer built, 2 loading bar running, 3 playing.
    virtual int getGameState() const { return m_nGameState; }
    virtual void setGameState(int state) { m_nGameState = state; }
    virtual bool getIsSearchAutoMove() const { return m_bSearchAutoMove; }
    virtual void setIsSearchAutoMove(bool moving) { m_bSearchAutoMove = moving; }
    // The walk's targets; the setters retain the new one and release the old.
    virtual StageDoor* getCurTouchDoor() const { return m_pCurTouchDoor; }
    virtual void setCurTouchDoor(StageDoor* door);
    virtual Npc* getCurTouchNpc() const { return m_pCurTouchNpc; }
    virtual void setCurTouchNpc(Npc* npc);
    virtual Npc* getBeforPlotNpc() const { return m_pBeforPlotNpc; }
    virtual void setBeforPlotNpc(Npc* npc);
    // The first NPC with that id, or null.
    Npc* getNpc(int id) override;
    virtual Npc* getNpc(int id) const;
    // Takes the NPC with that id out of the list and off the map; null when
    // there is none. The NPC lives on while the caller keeps it.
    void removeNpc(int id) override;
    // 3 on an ordinary map, 1 on a copy-like map, -1 until told.
    virtual int getMainMenuType() const { return m_nMainMenuType; }
    virtual void setMainMenuType(int type) { m_nMainMenuType = type; }
    // 0 an ordinary map, 1 a magic copy, 2 a common copy.
    virtual int getCopyType() const { return m_nCopyType; }
    virtual void setCopyType(int type) { m_nCopyType = type; }
    // The map's music is known.
    virtual bool getIsMapSoundReady() const { return m_bMapSoundReady; }
    virtual void setIsMapSoundReady(bool ready) { m_bMapSoundReady = ready; }
    virtual const std::string& getMapName() const { return m_strMapName; }
    virtual void setMapName(const std::string& name) { m_strMapName = name; }
    virtual bool getIsJustReflashNpc() const { return m_bJustReflashNpc; }
    virtual void setIsJustReflashNpc(bool done) { m_bJustReflashNpc = done; }
    // The buttons of copies; retained.
    virtual engine::Menu* getCopyMenu() const { return m_pCopyMenu; }
    virtual void setCopyMenu(engine::Menu* menu);

    // The role walks an automatic route: the scene is visible, its walker
    // has not finished and the automatic-walk flag is set.
    bool roleIsSearchAutoMove() const;
    void setRoleSearchAutoMove(bool moving) { setIsSearchAutoMove(moving); }

    // ---- entering a map ----
    // Map id, x and y are 16-bit (x and y the map-space entry point); the
    // two last arguments are not used.
    void gotoMap(int mapId, int x, int y, int mirrorId, int loadUi);
    void addMap(int mapId);
    void beforeEnterScene();
    void reallyEnterScene();
    void downloadRes_mapFile_CB(const char* fullPath, const char* path, int userData);
    void downloadRes_mapPngFile_CB(int groupId);

    // ---- server messages ----
    // The scene's handler of main types 20, 19, 21, -127, 105, 107, 108, 109,
    // 24 and 10; true for what it consumes.
    bool handleSegment(AbstractData* message);
    // The NPC becomes active and visible 2 s later; a null NPC is ignored.
    void showNpcOperator(Npc* npc);
    // Takes a sound name of the server and makes "sound/<name>" the map's
    // music when it is one plain file name that exists; the music is known
    // afterwards in any case.
    void applyMapSound(const std::string& soundName);
    static bool isPlainSoundName(const std::string& name);

    // ---- walking ----
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // Chooses the target of a walk to a layer-space point.
    void roleMoveInit(const engine::Point& layerPoint, bool automatic);
    void schedule_roleMoveInit(float dt);
    void moveToTouchNpc(Npc* npc);
    void moveToTouchDoor(StageDoor* door);
    // Starts a walk along the map's path to a layer-space point.
    void roleMoveTo(const engine::Point& layerPoint);
    void roleMoveAction(const engine::Point& mapPoint);
    // One step of the walk.
    void roleMoveRun();
    // Walks to the centre of a map tile.
    void autoSearch(const engine::Point& tile);
    void touchEffectStart(const engine::Point& mapPoint);
    void touchEffectFinish();
    // Ends the walk and acts on its target.
    void roleActionSequenceEnd(engine::Object* unused);
    // What touching an NPC does: a battle, gathering, or talking.
    void onTouchNpc(Npc* npc);
    void pointerPressed(int x, int y);
    void pointerReleased(int x, int y);
    engine::Point convertToGL(int x, int y) const;
    void setRoleMoveAction(engine::Object* object, void* data) {
        (void)object;
        (void)data;
    }
    int getTouchMode() const { return m_nTouchMode; }
    // On the world boss map while its data is held and the role is frozen.
    bool isRoleCold() const;
    KWorldBossData* getWorldBossData() const { return m_pWorldBossData; }
    int getWalkingSoundId() const { return m_nWalkingSoundId; }

    // ---- copies and the world boss ----
    // Builds the copy menu once and lets the heads-up layer hide its copy-hidden items.
    void addCopyMenu();
    void onClickDownCopyMenu(engine::Object* sender);
    // Leave a magic or a common copy for the map the role came from.
    static void huanxiang_huichengzenbei();
    static void commoncopy_huichengzenbei();
    // The world boss step of the cycle: back to the revive point after a lost battle.
    void runtimeOfWorldBoss();
    // A copy or boss result: shown at once in state 3 while no battle is
    // open when the message allows it, else held until the fight is over
    // (a newer result replaces the one held).
    void holdCopySucLayer(qorBattleSucLayer* layer, bool mayShowAtOnce);
    // The end of every playing cycle: the held result goes on the scene once
    // the battle has closed and the NPC groups report the fight over; it
    // starts its rating stars but on the world boss map.
    void showCopySucLayer();
    qorBattleSucLayer* getPendingSucLayer() const { return m_pPendingSucLayer; }

    static constexpr int kCopyExitTag = 0;
    static constexpr int kCopyOverTag = 2;
    static constexpr int kCopyInspireTag = 3;
    static constexpr int kSucLayerZOrder = 1000;

    // ---- the per-frame cycle ----
    void cycle(float dt);
    // From game state 1 on: puts the NPCs, players and doors not yet placed on the map.
    void downloadRun();

    // ---- music ----
    // The path is not empty and names a file.
    static bool isMp3Effect(const std::string& path);
    // Loops the map's music when it is known and present.
    bool playBackGroundMusic();
    const std::string& getBackGroundMusicPath() const { return m_strBgMusicPath; }
    void setBackGroundMusicPath(const std::string& path) { m_strBgMusicPath = path; }
    // Visible plays the map's music, hidden stops it.
    void setVisible(bool visible) override;

    // ---- screens around the scene ----
    // Opens the help screen a lost battle left (1 to 5) and resets the value.
    void popFailHelp();
    // "xpBeiBao" or "xpCommonCopy" is open and visible.
    bool isXpLayerShow() const;
    void closeMainMenu();
    void setMenuItemVisibleForCopy(bool inCopy);

    // ---- the objects on the map ----
    engine::Array* getNpcArr() const { return m_pNpcArr; }
    engine::Array* getDoorArr() const { return m_pDoorArr; }
    engine::Array* getNetPlayerArr() const { return m_pNetPlayerArr; }
    // Appends the NPC or door of a record (read with 64 x 64 tiles) and
    // returns it; a record that runs past its bytes is dropped (null).
    Npc* loadMapNpc(const DynArray<signed char>& bytes);
    StageDoor* loadMapDoor(const DynArray<signed char>& bytes);
    // A signed count, then that many copy monster records.
    void loadCopyNpc(const DynArray<signed char>& bytes);
    // A full record of another player: a known id loads it again into its
    // figure; a new id makes, shows and appends one. Null when the record
    // was not whole (nothing changes then).
    qorNetPlayer* loadNetPlayer(int playerId, DataInputStream* stream);
    void addNpcToMap();
    void addDoorToMap();
    void addNetPlayerToMap();
    // The first NPC with that id, and its index.
    Npc* findNpcByID(int id, int* index) const;
    // The first visible door with that id, or null.
    StageDoor* getDoor(int id) const;
    StageDoor* findTouchDoor(int id) const { return getDoor(id); }
    // The first player of that id in the array, found through an index of its places, made
    // again when the array changed under it; an id the index does not place is looked for in the
    // array as it stands.
    qorNetPlayer* getNetPlayerByID(int id) const;
    // Hit tests in layer space, in list order.
    Npc* findTouchNpc(const engine::Point& point) const;
    StageDoor* findTouchDoor(const engine::Point& point) const;
    // The role stands near enough to the NPC to talk.
    bool qorIsInTouchNpcRange(Npc* npc) const;
    // A new array of the NPCs that are no friends of the role.
    engine::Array* getEnemyArr() const;
    bool getIsNpcBriefVisable() const { return m_bNpcBriefVisible; }
    void setIsNpcBriefVisable(bool visible);
    void clearNpcTaskState();
    void removeAllNpc();
    void removeAllDoor();
    // The NPC's outline in world space; the zero rectangle for an unknown id.
    engine::Rect getNpcRect(int id) const;
    // Among the visible NPCs of the array (only those of that name when one
    // is given), the nearest hostile one that attacks by itself.
    static Npc* findNearestNpc(engine::Array* npcs, const std::string& name);
    void checkEnterEnemyRange() {}

    // ---- lifetime ----
    // Releases what the scene holds and cancels its downloads; a second
    // call does nothing more.
    void destroy();
    void onEnter() override;
    void onExit() override;
    // Targeted at priority 256, not swallowing.
    void registerWithTouchDispatcher() override;
    // In state 3, asks the channel to end the game.
    void keyBackClicked() override;

    qorAppSceneLayer* getMapLayer() const { return m_pMapLayer; }
    KLoadingLayer* getLoadingLayer() const { return m_pLoadingLayer; }
    qorNpcGroupCtrl* getNpcGroupCtrl() const { return m_pNpcGroupCtrl; }
    AnimatePlayer* getTouchEffect() const { return m_pTouchEffect; }
    qorLineMove* getRoleWalker() const { return m_pRoleWalker; }
    qorActionList* getRoleActionList() const { return m_pRoleActionList; }
    const engine::Point& getDefaultPosition() const { return m_tDefaultPos; }
    void setDefaultPosition(const engine::Point& point) { m_tDefaultPos = point; }

    // ---- the open scene ----
    // The open scene while it has its map layer and is past state 0; else null.
    static SceneLoader* getReadyScene();
    static engine::Point getMapOrgPt();
    // Converts a layer-space point of the open scene's map into map space
    // and answers true; false, leaving the point alone, while none is open.
    static bool getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint);
    // The map tile of a layer-space point; the point unchanged while none is open.
    static engine::Point getMapPositionByTile(const engine::Point& layerPoint);
    // The first animation of the first NPC of that figure on the open
    // scene's map; null while none is open or no NPC has it.
    static qorSptAnimation* getNpcPlotAni(int figureId);
    // The open scene, if any, plays again (the flag is not used).
    static void backtoScene(bool unused);

    static constexpr int kMapLayerTag = 100;
    static constexpr int kLoadingZOrder = 128000;
    static constexpr int kHudZOrder = 1000;
    static constexpr int kTouchPriority = 256;

  private:
    SceneLoader();
    bool initScene();
    void gotoMapPreprocess_huanxiancopy(int& mapId, int& x, int& y);
    void gotoMapPreprocess_commoncopy(int& mapId, int& x, int& y);
    void showMapName();
    void playTaskBanner();
    bool checkPlot();
    bool openTaskDialog();
    void checkWalkStops();
    void worldBossBattle();
    void addCopyMenuOfNormal();
    void addCopyMenuOfWorldBoss();
    void addCopyMenuRow(const int* tags, const char* const* pictures, int count);
    bool handleMAGICCOPY(AbstractData* message);
    bool handle_COMMONCOPY(AbstractData* message);
    bool handle_Instance(AbstractData* message);
    bool handle_Boss(AbstractData* message);
    void autoTravel();
    void stopMusicOnHide();
    bool handleAccountMsg(AbstractData* message);
    bool handleTask(AbstractData* message);
    bool handleMainOperation(AbstractData* message);
    bool handlePlayer(AbstractData* message);
    bool gMAIN_BATTLE(AbstractData* message);
    bool handleErrProtocol(AbstractData* message);
    void changeMap(AbstractData* message);
    void removeNpcByServer(int id);
    void refreshNpc(AbstractData* message);
    void cBackShowNpc(engine::Object* npc);
    void looseEffect(engine::Object* unused);

    int m_nGameState = 0;
    bool m_bSearchAutoMove = false;
    qorRolePosOpr* m_pRolePosOpr = nullptr;  // retained
    qorAppSceneLayer* m_pMapLayer = nullptr;  // a child
    KLoadingLayer* m_pLoadingLayer = nullptr;  // retained
    // The town layers' pictures, to be asked for once the director has drawn a frame past
    // m_uTownPicturesAfterFrame (the loading page's first).
    bool m_bTownPicturesToAsk = false;
    unsigned int m_uTownPicturesAfterFrame = 0;
    engine::Point m_tLastTouch;
    int m_nTouchMode = 0;
    qorActionList* m_pRoleActionList = nullptr;  // retained
    engine::Array* m_pNpcArr = nullptr;           // of Npc, retained
    engine::Array* m_pDoorArr = nullptr;          // of StageDoor, retained
    qorLineMove* m_pRoleWalker = nullptr;         // retained
    int m_nPointerReleasedX = -1;
    int m_nPointerReleasedY = -1;
    int m_nPointerPressedX = -1;
    int m_nPointerPressedY = -1;
    AnimatePlayer* m_pTouchEffect = nullptr;  // retained
    StageDoor* m_pCurTouchDoor = nullptr;     // retained
    Npc* m_pCurTouchNpc = nullptr;            // retained
    Npc* m_pBeforPlotNpc = nullptr;           // retained
    int m_nMainMenuType = -1;
    engine::Array* m_pNetPlayerArr = nullptr;  // of qorNetPlayer, retained
    // id → place in m_pNetPlayerArr, as the array stood with m_nIndexedCount players, the last
    // m_pIndexedLast (not retained: only compared).
    mutable std::unordered_map<int, unsigned int> m_mNetPlayerPlaces;
    mutable unsigned int m_nIndexedCount = 0;
    mutable const engine::Object* m_pIndexedLast = nullptr;
    bool m_bNpcBriefVisible = true;
    engine::Point m_tDefaultPos;
    int m_nCopyType = 0;
    bool m_bMapSoundReady = false;
    std::string m_strBgMusicPath;
    int m_nWalkingSoundId = -1;
    std::string m_strMapName;
    bool m_bJustReflashNpc = false;
    qorNpcGroupCtrl* m_pNpcGroupCtrl = nullptr;  // retained
    engine::Menu* m_pCopyMenu = nullptr;         // retained
    bool m_bHudInited = false;
    KWorldBossData* m_pWorldBossData = nullptr;  // retained
    qorBattleSucLayer* m_pPendingSucLayer = nullptr;  // retained
};

}  // namespace TOVRA
