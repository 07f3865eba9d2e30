/*
 * Turns one player's details into three separate row lists: info, equipment and mercenaries. Each
 * variable list is written as its count followed by that many records, so the count always comes
 * from the vector itself. The two factories supply the extremes, one with filled lists and one
 * with bare counts.
 */
#include "support/records/NetPlayerRecords.h"

namespace records {

Rows NetPlayerDetailRecord::infoRows() const {
    Rows rows = {text(name), i8(infoByte1), i8(infoByte2), i8(job), i32(power), i16(level), i32(infoInt),
                 text(infoText)};
    // Exactly 36 attributes with no count before them; with the default base they run from 500 to
    // 535.
    for (int n = 0; n < 36; ++n) rows.push_back(i32(attributeBase + n));
    rows.push_back(i8(static_cast<int>(buffs.size())));
    for (const BuffRecord& buff : buffs) rows = rows + buff.rows();
    // The skill count takes two bytes, unlike the one-byte counts of buffs, equipment and
    // mercenaries.
    rows.push_back(i16(static_cast<int>(skills.size())));
    for (const Skill& skill : skills) {
        rows = rows + Rows{text(skill.name), i32(skill.iconId), text(skill.description), i32(skill.level)};
    }
    return rows;
}

Rows NetPlayerDetailRecord::equipmentRows() const {
    Rows rows = {i8(static_cast<int>(equipment.size()))};
    for (const EquipmentRecord& piece : equipment) rows = rows + piece.rows();
    return rows;
}

Rows NetPlayerDetailRecord::mercenaryRows() const {
    Rows rows = {i8(static_cast<int>(mercenaries.size()))};
    for (const MercenaryRecord& mercenary : mercenaries) rows = rows + mercenary.rows();
    return rows;
}

NetPlayerDetailRecord NetPlayerDetailRecord::full() {
    NetPlayerDetailRecord record;
    BuffRecord haste;
    BuffRecord shield;
    shield.kind = 2;
    shield.name = "Shield";
    record.buffs = {haste, shield};
    record.skills = {{"Fire", 1000, "<cFF0000>burns</c>", 4}, {"Frost", 1000, "slows", 2}};
    EquipmentRecord helm;
    EquipmentRecord ring;
    ring.makeId = 202;
    ring.name = "Ring";
    ring.slot = 3;
    ring.desc = fivePartDescription();
    // Like helm, crown keeps the default slot, so the two compete for it and their order in the
    // list matters.
    EquipmentRecord crown;
    crown.makeId = 203;
    crown.name = "Crown";
    crown.desc = threePartDescription();
    record.equipment = {helm, ring, crown};
    MercenaryRecord ranger;
    MercenaryRecord knight;
    knight.id = 78;
    knight.name = "Knight";
    record.mercenaries = {ranger, knight};
    return record;
}

std::string NetPlayerDetailRecord::threePartDescription() {
    return "<cFFD940>Crown</c>#worn on the head#Guard +5&Ward +3";
}

std::string NetPlayerDetailRecord::fivePartDescription() {
    return "<c00FF00>Ring</c>#not shown#Set of two&Two pieces: +10 speed#Bound#Sells for 5 gold";
}

NetPlayerDetailRecord NetPlayerDetailRecord::empty() {
    // The lists start out empty, so infoRows still writes the fixed fields and all 36 attributes,
    // with 0 for both counts.
    NetPlayerDetailRecord record;
    record.name = "Nobody";
    return record;
}

}  // namespace records
