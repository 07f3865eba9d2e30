// The map scene; so far only its copy type and map name.
#pragma once

#include <string>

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

  private:
    SceneLoader() = default;

    int m_nCopyType = 0;
    std::string m_strMapName;
};

}  // namespace TOVRA
