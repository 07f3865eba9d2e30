// Writes the battle streams for the battle tests, benches and fuzz corpora:
// the start record by section, every movie record kind, movie lists and
// stored rounds, and their gzip packing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DynArray.h"
#include "support/records/RecordWriter.h"

namespace battlerec {

struct Player {
    int id = 0;
    std::string name;
    int hp = 100, hpMax = 100, mp = 0, mpMax = 100;
    int level = 1;
    int icon = 0;
    int sex = 1, alignment = 0, job = 0;
    int helmet = -1, clothes = -1, weapon = -1, shield = -1, horses = -1;
    int palettes[5] = {0, 0, 0, 0, 0};
    int grade = 0;
    int pos = 1;
};

struct Pet {
    int id = 0;
    std::string name;
    bool canCatch = false;
    int hp = 100, hpMax = 100, mp = 0, mpMax = 100;
    int level = 1;
    int icon = 0;
    int palette = 0;
    int owner = -1;
    int grade = 0;
    int pos = 1;
    int zoom = 0;
};

struct StartRecord {
    int battleType = 0, battleId = 0, round = 1, autoBattle = 0, battleFlg = 0, battleMapId = 0;
    std::vector<Player> enemies;
    std::vector<Pet> enemyPets;
    std::vector<Player> players;
    std::vector<Pet> playerPets;
    int medicalCureRound = 0;
    // Added to a section's amount byte, so that its arrays are shorter (or
    // longer) than the amount says.
    int enemyAmountDelta = 0, enemyPetAmountDelta = 0, playerAmountDelta = 0, playerPetAmountDelta = 0;
};

records::Rows startRows(const StartRecord& record);
// The record's bytes before packing.
std::string startBytes(const StartRecord& record);
// A gzip member of the bytes.
std::string gzip(const std::string& bytes);
DynArray<signed char> toArray(const std::string& bytes);

// ---- movie records (the kind byte, then its body) ----
std::string moveTo(int actor, const std::vector<int>& targets);
std::string attack(int actor, const std::vector<int>& targets, int skillId, int skillJob, const std::string& skill);
std::string moveBack(int actor);
std::string useSkill(int actor, const std::string& key);
std::string useItem(int actor, const std::vector<int>& targets, const std::string& text);
std::string changeProperty(int actor, const std::vector<std::pair<int, int> >& changes);
std::string flyString(int actor, int value, int type, bool critical, int style);
std::string hurt(int actor, int flag);
std::string die(int actor);
std::string battleResult(bool win);
std::string runaway(int actor, bool win);
std::string buffChg(int actor, bool add, bool flag2, int buffId, const std::string& text, int iconId);
std::string revive(int actor);
std::string showInfo(const std::string& text);
std::string summonBu(int actor);
std::string statusReport(const std::vector<int>& ids, const std::vector<int>& statuses);
// A kind byte with a head and nothing else.
std::string bare(int kind, int actor);

// An int32 count, then an int16 length before each record.
std::string movieList(const std::vector<std::string>& movies);

struct StoredRound {
    int battleId = 0;
    int round = 1;
    std::vector<int> ids;
    std::vector<int> statuses;
    std::vector<int> steals;
    std::string movies;  // a movie list
    bool over = false;
    int medicalCureWait = 0;
};
std::string storedRound(const StoredRound& round);

}  // namespace battlerec
