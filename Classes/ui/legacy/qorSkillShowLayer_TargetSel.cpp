/*
 * Maps a skill's target type to the grid positions it covers, through one fixed table. The table
 * is written in plain slot numbers; small helpers turn these into codes that also carry the side,
 * and the public lookup filters the codes by slot before returning them.
 */
#include "ui/legacy/qorSkillShowLayer_TargetSel.h"

#include <initializer_list>

namespace {

constexpr int kSlots = 9;

std::vector<int> left(std::initializer_list<int> slots) {
    std::vector<int> codes;
    for (int slot : slots) codes.push_back(qorSkillShowLayer_TargetSel::createLeftPos(slot));
    return codes;
}

std::vector<int> right(std::initializer_list<int> slots) {
    std::vector<int> codes;
    // The side is added above the low 16 bits: slot 5 becomes 65541, which getIndex and getSide
    // split into 5 and 1.
    for (int slot : slots) codes.push_back(qorSkillShowLayer_TargetSel::createRightPos(slot));
    return codes;
}

// One slot on each side, own side first, unlike pair, which puts both slots on the own side.
std::vector<int> both(int own, int enemy) {
    return {qorSkillShowLayer_TargetSel::createLeftPos(own), qorSkillShowLayer_TargetSel::createRightPos(enemy)};
}

std::vector<int> pair(int first, int second) {
    return {qorSkillShowLayer_TargetSel::createLeftPos(first), qorSkillShowLayer_TargetSel::createLeftPos(second)};
}

std::vector<int> byType(int targetType) {
    switch (targetType) {
        case 0: case 1: case 18: case 19: case 28: case 29: return left({5});
        case 2: return left({0, 1, 2, 3, 4, 5, 6, 7, 8});
        case 3: case 16: case 17: return right({5});
        case 4: return right({2, 5, 8});
        case 5: return right({3, 2, 1});
        case 6: return right({2, 5, 8, 4, 6});
        case 7: return right({0, 1, 2, 3, 4, 5, 6, 7, 8});
        case 8: return right({1});
        case 9: return right({1, 4, 5, 6});
        case 10: return right({1});
        case 11: return right({6});
        case 12: return right({8});
        case 13: return left({1});
        case 14: return left({6});
        case 15: return left({8});
        case 20: return both(5, 1);
        case 21: return both(5, 6);
        case 22: return both(5, 8);
        case 23: return pair(5, 1);
        case 24: return pair(5, 6);
        case 25: return pair(5, 8);
        case 26: case 27: return both(5, 5);
        // Shares the result of types 3, 16 and 17, so an unknown type still lights one slot.
        default: return right({5});
    }
}

}  // namespace

std::vector<int> qorSkillShowLayer_TargetSel::getPosByTargetType(int targetType) {
    std::vector<int> codes;
    for (int code : byType(targetType)) {
        const int index = getIndex(code);
        // Guards later table entries: a slot of 9 would be dropped here, while the slots listed
        // now, 0 to 8, all pass.
        if (index >= 0 && index < kSlots) codes.push_back(code);
    }
    return codes;
}
