/*
 * Checks what a world map city and the shared travel state read before anything fills them, and
 * that the travel state points at its city without retaining it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "ui/worldmap/xpWorldMapManagement.h"
#include "ui/worldmap/xpWorldMapSetting.h"

TEST(xpWorldMapSettingTest, AnUnfilledCityReadsZeroEmptyAndNoMaps) {
    xpWorldMapSetting* city = xpWorldMapSetting::create();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->getCityId(), 0);
    EXPECT_EQ(city->getProgress(), 0);
    EXPECT_EQ(city->getCityIconId(), "");
    EXPECT_EQ(city->getCityName(), "");
    EXPECT_TRUE(city->getCityPosition().equals(engine::Point(0, 0)));
    EXPECT_TRUE(city->getRolePosition().equals(engine::Point(0, 0)));
    EXPECT_TRUE(city->getMapIdArr().isNull());
    EXPECT_TRUE(city->getRelationMapIdArr().isNull());

    engine::PoolManager::drainMainPool();
}

TEST(xpWorldMapSettingTest, TheTravelStateStartsEmptyAndKeepsItsCityUnowned) {
    xpWorldMapManagement* travel = xpWorldMapManagement::sharedXpWorldMapManagement();
    EXPECT_EQ(travel, xpWorldMapManagement::sharedXpWorldMapManagement());
    EXPECT_EQ(travel->getCity(), nullptr);
    EXPECT_FALSE(travel->getBautoLoad());
    EXPECT_EQ(travel->getMapId(), 0);
    EXPECT_EQ(travel->getRoleX(), 0);
    EXPECT_EQ(travel->getRoleY(), 0);
    xpWorldMapSetting* city = xpWorldMapSetting::create();
    const unsigned int counted = city->retainCount();
    travel->setCity(city);
    EXPECT_EQ(city->retainCount(), counted);
    // The travel state holds a bare pointer and outlives this test, so the city is taken out
    // before the drain can free it; the other order would leave a dangling pointer for later
    // tests.
    travel->setCity(nullptr);
    engine::PoolManager::drainMainPool();
}
