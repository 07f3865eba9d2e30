// The map scene; so far only its copy type, its map name, its main menu type,
// the automatic walk flag, the NPCs and doors it holds with their lookups by
// id, and the open scene's map-space conversions.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
}
class qorSptAnimation;

namespace TOVRA {

class Npc;
class StageDoor;

class SceneLoader : public engine::Layer {
  public:
    // A new scene, autoreleased.
    static SceneLoader* create();
    ~SceneLoader() override;

    // 0 an ordinary map, 2 a common copy.
    int getCopyType() const { return m_nCopyType; }
    void setCopyType(int type) { m_nCopyType = type; }
    const std::string& getMapName() const { return m_strMapName; }
    void setMapName(const std::string& name) { m_strMapName = name; }
    // Which main menu the heads-up layer shows (3: the level-up one).
    int getMainMenuType() const { return m_nMainMenuType; }
    void setMainMenuType(int type) { m_nMainMenuType = type; }
    // The role walks an automatic search route.
    bool roleIsSearchAutoMove() const { return m_bSearchAutoMove; }
    void setRoleSearchAutoMove(bool moving) { m_bSearchAutoMove = moving; }

    // The map's NPCs and doors (engine arrays, never null).
    engine::Array* getNpcArr() const { return m_pNpcArr; }
    engine::Array* getDoorArr() const { return m_pDoorArr; }
    // The first NPC with that id, or null.
    virtual Npc* getNpc(int id) const;
    // The first visible door with that id, or null.
    StageDoor* getDoor(int id) const;

    // The first animation of the first NPC of the open scene's map with that
    // figure id; null while no scene is open.
    static qorSptAnimation* getNpcPlotAni(int figureId);

    // Converts a layer-space point of the open scene's map into map space and
    // answers true; false, leaving the point alone, while no scene is open.
    static bool getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint);
    // The map tile of a layer-space point of the open scene's map; the point
    // unchanged while no scene is open.
    static engine::Point getMapPositionByTile(const engine::Point& layerPoint);
    // The map origin of the open scene; the zero point while no map is attached.
    static engine::Point getMapOrgPt();
    // Tells the open scene to run again (the argument is not used); counted
    // while no scene is open.
    static void backtoScene(bool unused);
    static int getBacktoSceneCount() { return s_nBacktoSceneCount; }
    // Leave the common copy or the illusion copy for the city; counted so far.
    static void commoncopy_huichengzenbei();
    static void huanxiang_huichengzenbei();
    static int getCommonCopyGoHomeCount() { return s_nCommonCopyGoHomeCount; }
    static int getHuanxiangGoHomeCount() { return s_nHuanxiangGoHomeCount; }

  private:
    SceneLoader();

    static int s_nBacktoSceneCount;
    static int s_nCommonCopyGoHomeCount;
    static int s_nHuanxiangGoHomeCount;

    int m_nCopyType = 0;
    std::string m_strMapName;
    engine::Array* m_pNpcArr;   // of Npc, retained
    engine::Array* m_pDoorArr;  // of StageDoor, retained
    int m_nMainMenuType = 0;
    bool m_bSearchAutoMove = false;
};

}  // namespace TOVRA
