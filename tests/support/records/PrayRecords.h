// Rows of the temple prayer records packed into the prayer replies' byte
// arrays: a rite of the day and a row of the weekly contribution ranking,
// every field named with a default value.
#pragma once

#include <string>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

struct RiteRecord {
    int id = 1;
    std::string name = u8"修士仪式";
    int gold = 1000;
    int itemId = 7001;
    int resourceId = 1;
    std::string resourceName = u8"圣水";
    int faithPoint = 30;
    int contribution = 5;
    int vipLimit = 0;

    // Byte id, name, gold, item id, resource id, resource name, faith,
    // contribution, VIP level.
    Rows rows() const;
};

struct PrayRankRecord {
    int roleId = 9001;
    int lastWeekRanking = 2;
    int weekRanking = 1;
    std::string name = u8"流云";
    int level = 30;
    std::string guildName = u8"晨曦";
    int power = 12345;
    int weekContribution = 880;

    // Role id, last and this week's rank, name, level, guild name, power,
    // contribution.
    Rows rows() const;
};

}  // namespace records
