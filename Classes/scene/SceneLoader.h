// The map scene; so far only its copy type, its map name and the open scene's
// map-space conversion.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/Layer.h"

namespace TOVRA {

class SceneLoader : public engine::Layer {
  public:
    // A new scene, autoreleased.
    static SceneLoader* create();

    // 0 an ordinary map, 2 a common copy.
    int getCopyType() const { return m_nCopyType; }
    void setCopyType(int type) { m_nCopyType = type; }
    const std::string& getMapName() const { return m_strMapName; }
    void setMapName(const std::string& name) { m_strMapName = name; }

    // Converts a layer-space point of the open scene's map into map space and
    // answers true; false, leaving the point alone, while no scene is open.
    static bool getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint);

  private:
    SceneLoader() = default;

    int m_nCopyType = 0;
    std::string m_strMapName;
};

}  // namespace TOVRA
