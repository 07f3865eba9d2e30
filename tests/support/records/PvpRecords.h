// Rows of the arena records packed into the arena replies' byte arrays: a
// challenger, a ranking row and a battle report, every field named with a
// default value.
#pragma once

#include <string>

#include "support/records/RecordWriter.h"

namespace records {

struct ArenaChallengerRecord {
    int id = 7001;
    std::string name = u8"铁壁";
    int level = 30;
    int job = 4;
    int power = 5200;
    int ranking = 12;
    int gold = 800;
    int faith = 40;

    // Id, name, level, job byte, power, ranking, gold, faith.
    Rows rows() const;
};

struct ArenaRankRow {
    int playerId = 7001;
    int flag = 0;
    int ranking = 3;
    int trend = 1;
    std::string name = u8"铁壁";
    int level = 30;
    std::string guild = u8"风暴";
    int power = 5200;
    int last = 0;

    Rows rows() const;
};

struct ArenaReportRecord {
    int flag = 0;
    int srcId = 1;
    int srcJob = 0;
    std::string srcName = u8"勇者";
    int srcValue = 0;
    int dstId = 7001;
    int dstJob = 4;
    std::string dstName = u8"铁壁";
    int dstValue = 0;
    int result = 1;
    std::string battle;  // the stored battle's bytes
    // The length field when it is not the battle's own length.
    bool lengthGiven = false;
    int64_t length = 0;

    // Fields in wire order, the battle length before its bytes.
    Rows rows() const;
};

}  // namespace records
