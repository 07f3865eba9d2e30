// The three byte fields of another player's detail answer (21/44) and the
// item field of an item description (21/123), written record by record as
// the client reads them, for the K request tests and the decoder fuzz seeds.
#pragma once

#include <string>

#include "support/records/GameRecords.h"

namespace records {

struct NetPlayerDetailRecord {
    std::string name = "Rival";
    int infoByte1 = 3;
    int infoByte2 = -4;
    int job = 8;
    int power = 43210;
    int level = 57;
    int infoInt = 9090;
    std::string infoText = "guild text";
    // Attribute n is 500 + n.
    int attributeBase = 500;
    std::vector<BuffRecord> buffs;
    // Rows of (name, icon id, description, level).
    struct Skill {
        std::string name;
        int iconId;
        std::string description;
        int level;
    };
    std::vector<Skill> skills;
    std::vector<EquipmentRecord> equipment;
    std::vector<MercenaryRecord> mercenaries;

    Rows infoRows() const;
    Rows equipmentRows() const;
    Rows mercenaryRows() const;

    // Two buffs, two skills, three pieces of equipment (two in slot 0, the later
    // one with make id 203 and the three-part description, the one in slot 3
    // with the five-part description) and two mercenaries (ids 77 and 78).
    static NetPlayerDetailRecord full();
    // Equipment descriptions: name line, a part the details card leaves out, then blocks of '&' lines.
    static std::string threePartDescription();
    static std::string fivePartDescription();
    // Every count 0.
    static NetPlayerDetailRecord empty();
};

}  // namespace records
