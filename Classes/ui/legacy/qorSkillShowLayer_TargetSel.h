// The positions a skill's target type covers, for the skill preview. A
// position code holds the slot 0 to 8 in its low 16 bits and the side in the
// high ones: 0 own side (left), 1 enemy side (right).
#pragma once

#include <vector>

class qorSkillShowLayer_TargetSel {
  public:
    static int createLeftPos(int index) { return index; }
    static int createRightPos(int index) { return index + 65536; }
    static int getIndex(int code) { return code & 0xFFFF; }
    static int getSide(int code) { return code >> 16; }

    // The codes in table order; a slot outside the grid is left out. Unknown
    // types, negative ones included, light the enemy's slot 5.
    static std::vector<int> getPosByTargetType(int targetType);
};
