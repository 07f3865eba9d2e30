// The game's shipped world map table and the local world agree: the world's town and its field
// are the maps of the town's city, so the world map marks the role there wherever it stands,
// and the door between them is a plain door, not a journey over the world map.
#include <gtest/gtest.h>

#include <string>

#include "peer/world/WorldIds.h"
#include "support/records/PlayerDataWriter.h"
#include "ui/worldmap/xpWorldMapJsonPool.h"
#include "ui/worldmap/xpWorldMapManagement.h"
#include "ui/worldmap/xpWorldMapSetting.h"

namespace worldtest {
namespace {

namespace ids = peer::world;

TEST(WorldCityTableTest, TheTownAndTheFieldAreTheMapsOfTheOpenTownCity) {
    xpWorldMapJsonPool* pool = xpWorldMapJsonPool::sharedWorldMapSettingPool();
    pool->loadFile(std::string(PROJECT_RESOURCES_DIR) + "/" + xpWorldMapJsonPool::kFile);
    const xpWorldMapManagement* travel = xpWorldMapManagement::sharedXpWorldMapManagement();

    xpWorldMapSetting* town = travel->findCityByMapId(ids::kTownMap);
    ASSERT_NE(town, nullptr) << "the world's town belongs to no city";
    EXPECT_EQ(town->getCityName(), ids::kTownMapName);
    EXPECT_EQ(town->getCityMainMapId(), ids::kTownMap) << "a journey to the city enters the town";
    EXPECT_EQ(travel->findCityByMapId(ids::kFieldMap), town);
    EXPECT_FALSE(travel->bLoadMapByWorldMap(ids::kTownMap, ids::kFieldMap));
    // The world's role has the progress that opens the city.
    EXPECT_NE(town->getProgress(), -1);
    EXPECT_GE(records::PlayerDataBlock::full().mainTaskProgress, town->getProgress());

    pool->loadFile(xpWorldMapJsonPool::kFile);
}

}  // namespace
}  // namespace worldtest
