// One NPC, monster, gatherable object or piece of scenery of the map or of a
// dungeon copy, read from the server's record. It shows a placeholder while
// its figure downloads, then its name plate, shadow, function icon, speech
// bubble, task marker and, on maps of type 1, its adornment animations.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Geometry.h"
#include "gameunit/BaseUnit.h"

class DataInputStream;
class NpcPlugAniMgr;

namespace TOVRA {

// A member function of an engine object taking one object.
typedef void (engine::Object::*SEL_NpcNotifyFunc)(engine::Object*);

template <typename T>
SEL_NpcNotifyFunc npcnotifyfunc_selector(void (T::*fn)(engine::Object*)) {
    return static_cast<SEL_NpcNotifyFunc>(fn);
}

class Npc : public BaseUnit {
  public:
    enum { kKeyTouch = 4, kBossGroup = 100 };

    static Npc* create();
    Npc();
    ~Npc() override;

    // The NPC being touched (retained); the map scene clears it.
    static Npc* touchingNpc;
    static void setTouchingNpc(Npc* pNpc);
    static bool showConnection;
    static DynArray<int> NPC_TASKSTATE;
    static int headerLvWidth;
    static int masterHeaderLvWidth;
    static int bossHeaderLvWidth;
    static int quateWidth;

    // A map NPC record; true when it was read whole (else the stream's
    // over-read flag is set and the caller drops the NPC).
    bool load(DataInputStream* pIn, const engine::Size& tTileSize);
    bool load(SmartPointer<DataInputStream>& pIn, const engine::Size& tTileSize);
    // A dungeon copy's NPC record, placed on 64 x 64 tiles.
    bool loadCopy(DataInputStream* pIn);
    bool loadCopy(SmartPointer<DataInputStream>& pIn);
    using BaseUnit::load;

    void cycle() override {}
    int draw(Graphics&, int, signed char) override { return 0; }
    using BaseUnit::draw;

    virtual float getCollectColdTime() const { return m_fCollectColdTime; }
    virtual void setCollectColdTime(float fTime) { m_fCollectColdTime = fTime; }
    virtual engine::Object* getNpcNotifyTarget() const { return m_pNpcNotifyTarget; }
    // Retains the new target and releases the old one.
    virtual void setNpcNotifyTarget(engine::Object* pTarget);
    virtual SEL_NpcNotifyFunc getNpcNotifyFunc() const { return m_pNpcNotifyFunc; }
    virtual void setNpcNotifyFunc(SEL_NpcNotifyFunc pFunc) { m_pNpcNotifyFunc = pFunc; }
    virtual int getGroupID() const { return m_nGroupId; }
    virtual void setGroupID(int nGroupId) { m_nGroupId = nGroupId; }
    virtual bool getIsDie() const { return m_bIsDie; }
    virtual void setIsDie(bool bIsDie) { m_bIsDie = bIsDie; }

    bool getIsCanAutoAttack() const { return m_bIsCanAutoAttack; }
    void setIsCanAutoAttack(bool bCan) { m_bIsCanAutoAttack = bCan; }
    bool isSceneObj() const { return (m_cKindFlags & kKindScenery) != 0; }
    bool isCollectObj() const { return (m_cKindFlags & kKindGather) != 0; }

    // Shows the task marker of states 1 to 3; any other state removes it.
    void setTaskState(int nState);
    int getTaskState() const { return m_cTaskState; }
    // 1 gives 1, 2 gives 2, 3 gives 0, any other -1.
    static int getWenHaoIndexByTaskState(int nState);

    // The placeholder, function icon and speech bubble shown until the figure is ready.
    void showDownloadBefore();
    // The figure is ready: the rest of the display, then the NPC notify target.
    void downloadFinishNotify();

    void plugAniInit(bool bIsBoss);
    void plugAniPlay();
    NpcPlugAniMgr* getPlugAniMgr() const { return m_pPlugAniMgr; }

    // Cancels what was requested for this NPC and lets go of its notify targets.
    void destroy();
    // Key 4 on the touched NPC: one on the role's side is touched, any other
    // turns back to where it stood.
    static void keyPressed(int nKey);
    void touch() {}
    void parseFlag();

    // The function name as a picture file name, or "" when it is not one
    // plain file-name component.
    static std::string funcIconName(const String& strFuncName);

    const engine::Point& getBirthPoint() const { return m_tBirthPoint; }
    const String& getSpeech() const { return m_strSpeech; }
    int64_t getTouchTime() const { return m_nTouchTime; }
    int getOverlayColour() const { return m_nOverlayColour; }

  private:
    // Starts the figure's download; the overlay colour and the first
    // animation index are set on the empty body player.
    void startFigure(int nFirstIndex, bool bOverlay);
    // Splits "text&function" into the name and the function name.
    void splitFuncName();
    static int variedSpeed(int nBase);

  public:
    String m_strSpeech;
    int m_nPortraitId;
    bool m_bFlagA;
    bool m_bFlagB;
    signed char m_cPackedFlags;
    signed char m_cTaskState;
    engine::Point m_tBirthPoint;
    float m_fCollectColdTime;
    int m_nValueA;
    int m_nValueB;
    short m_sValueA;
    short m_sValueB;
    int64_t m_nTouchTime;
    float m_fValueA;
    float m_fValueB;
    engine::Object* m_pNpcNotifyTarget;  // retained
    SEL_NpcNotifyFunc m_pNpcNotifyFunc;
    bool m_bIsCanAutoAttack;
    int m_nGroupId;
    NpcPlugAniMgr* m_pPlugAniMgr;  // retained
    bool m_bIsDie;
    int m_nOverlayColour;
};

}  // namespace TOVRA
