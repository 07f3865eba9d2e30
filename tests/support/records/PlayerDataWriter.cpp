/*
 * Builds the player-data block and, in the same pass, the byte offset where each list record ends.
 * Both public methods go through build, so the rows and the offsets come from one layout and stay
 * in step. Inside it, a running size is advanced beside the rows: list does so for counted lists,
 * while the fixed head and the flag block are added by hand. A field inserted before the last list
 * must therefore advance the size too, or every later offset is wrong.
 */
#include "support/records/PlayerDataWriter.h"

namespace records {

Rows goalRecord(int mainType, int subType, int id, int status, const Rows& awards) {
    return Rows{i32(mainType), text("tab" + std::to_string(mainType)),
                i8(status),    i32(id),
                text("cond"),  i32(77),
                i32(subType),  text("title"),
                text("des")} +
           awards;
}

Rows noteRecord(int mainType, const std::string& note) {
    return {i32(mainType), text(note)};
}

Rows routineRecord(int id, const std::string& name, int level, const std::string& time, const std::string& item,
                   const std::string& award) {
    // The icon id is derived from the id, so routine 4 gets icon 504, and the id itself comes last
    // as a single byte.
    return {i32(99), text(name), i32(500 + id), i32(level), text(time), text(item), text(award), i8(id)};
}

// Both blocks are written without a count, so their lengths, 32 flags and 36 attributes, are part
// of the layout; a test that resizes either shifts everything after it.
PlayerDataBlock::PlayerDataBlock() : flags(32, 0) {
    for (int n = 0; n < 36; ++n) attributes.push_back(2000 + n);
}

PlayerDataBlock PlayerDataBlock::full() {
    PlayerDataBlock block;
    SkillRecord skill;
    block.skills.push_back(skill.rows());
    // The same record object is changed and appended again; rows() has already taken a snapshot,
    // so earlier entries keep their values, and fields not set here carry over.
    skill.id = 302;
    block.skills.push_back(skill.rows());

    TaskRecord task;
    task.id = 1001;
    task.style = 1;
    block.tasks.push_back(task.rows());
    task.id = 1002;
    task.style = 5;
    block.tasks.push_back(task.rows());
    task.id = 1003;
    task.style = 0;
    block.tasks.push_back(task.rows());

    ItemRecord item;
    for (int makeId : {101, 102, 103}) {
        item.makeId = makeId;
        block.bagItems.push_back(item.rows());
    }
    for (int makeId : {201, 202}) {
        item.makeId = makeId;
        block.bankItems.push_back(item.rows());
    }

    EquipmentRecord worn;
    const int slots[] = {0, 4, 6, 7, 10};
    for (int i = 0; i < 5; ++i) {
        // Make ids follow the slot and look types follow the position: slot 6 at index 2 gives
        // make id 306 and look type 4.
        worn.makeId = 300 + slots[i];
        worn.slot = slots[i];
        worn.lookType = 2 + i;
        worn.valueA = 1;
        block.equipments.push_back(worn.rows());
    }

    block.friends.push_back(friendRecord(41, "Ann", 0, 1, true, 1, 30, 4, 2));
    block.friends.push_back(friendRecord(42, "Bo", 1, 0, false, 0, 12, 8, 0));
    block.droppedPairs = {{9, "drop"}, {10, "me"}};
    block.titles.push_back(reputationRecord(61, 500, "Brave", true));
    block.titles.push_back(reputationRecord(62, 700, "Wise", false));
    BuffRecord buff;
    block.buffs.push_back(buff.rows());
    buff.kind = 2;
    buff.name = "Guard";
    block.buffs.push_back(buff.rows());

    MercenaryRecord mercenary;
    block.mercenaries.push_back({true, mercenary.rows()});
    mercenary.id = 78;
    block.mercenaries.push_back({false, mercenary.rows()});

    // Main type 5 appears on both sides of type 3, so a reader can't rely on goals of one type
    // being adjacent.
    block.goals = {goalRecord(5, 2, 10, 0), goalRecord(3, 1, 20, 1), goalRecord(5, 4, 11, 0)};
    block.notes = {noteRecord(3, "three"), noteRecord(5, "five")};
    block.routines = {routineRecord(4, "boss", 20), routineRecord(2, "arena", 30)};
    return block;
}

namespace {

// Appends the counted list, noting where each record ends.
void list(Rows& all, int& size, std::vector<PlayerDataBlock::RecordEnd>& ends, const std::string& name,
          const Row& count, const std::vector<Rows>& records) {
    all.push_back(count);
    // The width doubles as the byte size, which holds for number rows only; a text row has width 0
    // and would add nothing.
    size += count.width;
    for (const Rows& record : records) {
        all = all + record;
        // Texts make the record length vary, so the record is written on its own just to measure
        // it.
        size += write(record).length();
        ends.push_back({name, size});
    }
}

Rows build(const PlayerDataBlock& b, std::vector<PlayerDataBlock::RecordEnd>& ends) {
    Rows all = {i32(b.mainTaskProgress),
                i8(b.sex),
                i8(b.camp),
                i8(b.job),
                i32(b.power),
                i16(b.level),
                i16(b.unusedShort),
                i32(b.gold),
                i16(b.bagCells),
                i16(b.bankCells),
                text(b.unusedText)};
    for (int value : b.attributes) all.push_back(i32(value));
    // Measured by writing, since the text's length varies. With the defaults the head is 23 bytes
    // of numbers, 7 for "spare" and 144 for the attributes, 174 in all, so the first skill starts
    // at 175, after the one-byte count.
    int size = write(all).length();
    auto n8 = [](const auto& v) { return i8(static_cast<int>(v.size())); };
    auto n16 = [](const auto& v) { return i16(static_cast<int>(v.size())); };
    list(all, size, ends, "skills", n8(b.skills), b.skills);
    list(all, size, ends, "tasks", n8(b.tasks), b.tasks);
    list(all, size, ends, "bag", n16(b.bagItems), b.bagItems);
    list(all, size, ends, "bank", n16(b.bankItems), b.bankItems);
    list(all, size, ends, "equipments", n8(b.equipments), b.equipments);
    list(all, size, ends, "friends", n8(b.friends), b.friends);
    std::vector<Rows> pairs;
    for (const auto& pair : b.droppedPairs) pairs.push_back({i32(pair.first), text(pair.second)});
    list(all, size, ends, "dropped", n8(pairs), pairs);
    list(all, size, ends, "titles", n8(b.titles), b.titles);
    list(all, size, ends, "buffs", n8(b.buffs), b.buffs);
    for (int flag : b.flags) all.push_back(i8(flag));
    // One byte per flag, added here because the flags bypass list; otherwise the ends from the
    // mercenaries on would be too small.
    size += static_cast<int>(b.flags.size());
    std::vector<Rows> mercenaries;
    // The line-up flag is joined to its record first, so the recorded end covers both.
    for (const auto& entry : b.mercenaries)
        mercenaries.push_back(Rows{i8(entry.first ? 1 : 0)} + entry.second);
    list(all, size, ends, "mercenaries", n8(mercenaries), mercenaries);
    list(all, size, ends, "goals", n16(b.goals), b.goals);
    list(all, size, ends, "notes", n16(b.notes), b.notes);
    list(all, size, ends, "routines", n16(b.routines), b.routines);
    // Follows the last list, so no record end depends on it and the size is left alone.
    all.push_back(i8(b.firstGuideDone));
    return all;
}

}  // namespace

Rows PlayerDataBlock::rows() const {
    std::vector<RecordEnd> ends;
    return build(*this, ends);
}

std::vector<PlayerDataBlock::RecordEnd> PlayerDataBlock::recordEnds() const {
    std::vector<RecordEnd> ends;
    build(*this, ends);
    return ends;
}

}  // namespace records
