// The world map's city table, read once from "ui/worldmap/worldMap.json":
// every city in file order. Without the file, or without "worldMap" in it,
// there are no cities.
#pragma once

#include <string>

namespace engine {
class Array;
namespace json {
struct Node;
}
}  // namespace engine

class xpWorldMapSetting;

class xpWorldMapJsonPool {
  public:
    static constexpr const char* kFile = "ui/worldmap/worldMap.json";

    // Made on first use from kFile.
    static xpWorldMapJsonPool* sharedWorldMapSettingPool();

    ~xpWorldMapJsonPool();

    // The cities (xpWorldMapSetting), or null when there are none.
    engine::Array* getWorldMapArr() const { return m_pWorldMapArr; }

    // Replaces the table by the one of the resource file at the path.
    void loadFile(const std::string& path);

    // The city of the element at the index of the "worldMap" array: absent
    // numbers read -1, absent lists stay empty.
    static xpWorldMapSetting* getWorldSetting(const engine::json::Node* worldMap, int index);

  private:
    xpWorldMapJsonPool();

    engine::Array* m_pWorldMapArr = nullptr;  // retained
};
