// Rows of the game model's records (item, equipment, price, reputation,
// friend, skill, buff) with every field named and a default value, so that a
// test sets only the fields it is about.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

struct ItemRecord {
    int makeId = 101;
    int count = 3;
    int valueA = 1;
    int valueB = 2;
    int valueD = 4;
    std::string name = "Sword";
    int kind = 1;
    int useFlags = 0x41;
    int valueE = 5;
    int requiredLevel = 10;
    int battlePower = 900;
    int jobMask = 4369;
    int valueF = 6;
    int quality = 2;
    int stallPrice = 70;
    int sellPrice = 35;
    int valueC = 7;
    int tradeFlags = 1;
    std::string extraText = "extra";
    std::string desc = "a#b";
    // The package's default icon: found at once, never downloaded.
    int iconId = 1000;
    int itemId = 5001;
    int slot = 6;
    int lookType = 12;
    // The price marker and what follows it (see withPrices).
    Rows prices = {i32(0)};
    int valueG = 8;
    int palette = 3;
    int flagH = 1;
    std::string extraString = "xs";
    int matingInfoId = 11;
    int matingNeedMoney = 12;
    int strengthenLevel = 4;

    // Marker -1, the skipped byte, the count and the price records.
    ItemRecord& withPrices(int count, const Rows& priceRows);
    Rows rows() const;
};

// Price records by kind.
Rows goldPrice(int amount, const std::string& currency);                      // kind 0
Rows currencyPrice(int amount, const std::string& currency);                  // kind 5
Rows itemPrice(int itemId, int iconId, const std::string& name, int amount);  // kind 1
Rows diamondPrice(int amount);                                                // kind 4
Rows plainPrice(int kind);  // 2, 3 or others: the kind alone

struct EquipmentRecord {
    int makeId = 201;
    int itemId = 6001;
    std::string name = "Helm";
    int battlePower = 1200;
    int valueG = 1;
    int valueA = 2;
    int valueB = 3;
    int equipValueA = 40;
    int sellPrice = 50;
    int quality = 4;
    int kind = 0;
    int iconId = 1000;
    int lookType = 13;
    int equipByteA = 5;
    int equipByteB = 6;
    int valueF = -2;
    int jobMask = 17;
    int slot = 0;
    int requiredLevel = 20;
    int equipByteC = 7;
    std::string desc = "plain#helm";
    int strengthenWord = 3;
    int valueWords[7] = {11, 12, 13, 14, 15, 16, 17};
    int extraWords[4] = {21, 22, 23, 24};
    // The pair count and the pairs (see withPairs).
    Rows pairs = {i16(0)};

    EquipmentRecord& withPairs(int count, const Rows& pairRows);
    Rows rows() const;
};

Rows equipmentSample(int makeId, int value, const std::string& name, int slot, int iconId,
                     const std::string& text);
Rows reputationRecord(int id, int value, const std::string& name, bool flag);
Rows friendRecord(int id, const std::string& name, int sex, int state, bool gift, int status, int level,
                  int job, int vip);

struct SkillRecord {
    int id = 301;
    int iconId = 1000;
    std::string name = "Fire";
    int kind = 2;
    int curLevel = 3;
    std::string curEffect = "{\"e\":1}";
    int needLevel = 12;
    int upgradeCost = 500;
    std::string nextEffect = "{\"e\":2}";
    std::string desc = "burns";
    std::string extraText = "x";
    // The dependency count and rows (see withDepends).
    Rows depends = {i8(0)};
    int byteE = 9;
    int valueF = 10;
    int learnItemId = 7001;
    int learnItemIconId = 16;
    std::string learnItemName = "Book";
    int slot = 2;

    // Rows of (skill id, value B, value C, name).
    SkillRecord& withDepends(int count, const Rows& dependRows);
    // Without the id: the update form.
    Rows rows(bool withId = true) const;
};

Rows skillShort(int skillId, int byteA, int level, int count, int byteB, int iconId, const std::string& label,
                int lastByte);

struct BuffRecord {
    int kind = 1;
    std::string name = "Haste";
    int valueA = 3;
    int64_t firstValue = 250;
    int64_t secondValue = 5;
    int64_t remainingMs = 90500;
    int attrId = 42;

    Rows rows() const;
};

// A requirement record: the head and the kind's fields.
Rows requirementRecord(int id, int kind, int state, const Rows& body);
// A reward record: the kind and its fields.
Rows rewardRecord(int kind, const Rows& body);

// Plot blocks: a spoken line, a section read as played, a section to play
// with its lines and condition (kind and body), and the block of sections.
Rows plotLine(int mode, const std::string& dialogue, int imageId, const std::string& speaker);
Rows playedSection(int plotId);
Rows plotSection(int plotId, const std::vector<Rows>& lines, int conditionKind, const Rows& conditionBody);
Rows plotBlock(const std::vector<Rows>& sections);

struct TaskRecord {
    int id = 1001;
    int sortOrder = 5;
    int spare = 7;
    int finishNeedNpc = 1;
    int acceptNpcPicId = 31;
    int finishNpcPicId = 32;
    int searchStartDrawId = 33;
    int searchEndDrawId = 34;
    int startNpcMapId = 41;
    int endNpcMapId = 42;
    int style = 0;
    int type = 2;
    int state = 1;
    std::string name = "Into the hills";
    std::string acceptText = "Go";
    std::string thirdText = "Third";
    std::string finishText = "Done";
    std::vector<Rows> requirements;
    std::vector<Rows> rewards;
    int selectPrize = 1;
    std::vector<Rows> optionalRewards;
    Rows plot = {i8(0)};

    Rows rows() const;
};

// A role property element of OPERATION_GetItem (kind 1): the count, then
// each property id with its int32 value.
Rows propertyElement(const std::vector<std::pair<int, int> >& values);
// The bytes of one element of OPERATION_GetItem: the kind byte, then the body.
DynArray<signed char> itemElement(int kind, const Rows& body);

// A mercenary record: the fixed fields numbered in reading order (attribute
// n of the 26 ints from power to wisdom is 1000 + n), then the equipment,
// skill-slot and buff lists as given (each with its count) and the tail.
struct MercenaryRecord {
    int id = 77;
    std::string name = "Ranger";
    int iconId = 5;
    int aniId = 6;
    int aniScaleLevel = 2;
    std::string description = "bold";
    int job = 12;
    int attr47 = 1;
    int level = 30;
    // The 26 ints in wire order (battle power first); place n is 1000 + n
    // unless the list gives it.
    std::vector<int> values;
    int stars = 3;
    int exp = 400;
    int nextExp = 900;
    Rows equipments = {i8(0)};
    Rows skills = {i8(0)};
    Rows buffs = {i8(0)};
    int tailValue = 4242;

    Rows rows() const;
};

}  // namespace records
