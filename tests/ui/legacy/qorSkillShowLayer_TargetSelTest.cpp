// The positions each target type lights in the skill preview.
#include <gtest/gtest.h>

#include <vector>

#include "ui/legacy/qorSkillShowLayer_TargetSel.h"

namespace {

using Sel = qorSkillShowLayer_TargetSel;

// Takes its list by value and rewrites each slot in place as a left-side code, so the caller's
// list stays untouched.
std::vector<int> L(std::vector<int> slots) {
    for (int& s : slots) s = Sel::createLeftPos(s);
    return slots;
}

std::vector<int> R(std::vector<int> slots) {
    for (int& s : slots) s = Sel::createRightPos(s);
    return slots;
}

// Keeps the codes of the first list ahead of the second; the vectors are compared element by
// element, so a swapped order would fail.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(SkillShowTargetSel, EachTargetTypeLightsItsPositionsInOrder) {
    const struct {
        int type;
        std::vector<int> codes;
    } cases[] = {
        {0, L({5})},
        {2, L({0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {4, R({2, 5, 8})},
        {5, R({3, 2, 1})},
        {7, R({0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {8, R({1})},  // the second position of this type is off the grid
        {9, R({1, 4, 5, 6})},
        {23, L({5, 1})},
        {26, join(L({5}), R({5}))},
        {-1, R({5})},
        {99, R({5})},
    };
    // The type is streamed so that a failure names its row. The last two rows pin the fallback: -1
    // and 99 both give right slot 5.
    for (const auto& c : cases) EXPECT_EQ(Sel::getPosByTargetType(c.type), c.codes) << c.type;
}

TEST(SkillShowTargetSel, CodesHoldTheSideAboveTheSlot) {
    // The side sits above the low 16 bits: 1 * 65536 + 3 = 65539.
    EXPECT_EQ(Sel::createRightPos(3), 65539);
    EXPECT_EQ(Sel::getSide(Sel::createRightPos(3)), 1);
    EXPECT_EQ(Sel::getIndex(Sel::createRightPos(3)), 3);
    EXPECT_EQ(Sel::getSide(Sel::createLeftPos(8)), 0);
    // The range runs past both ends of the types listed above, so unknown types must also yield
    // slots 0 to 8.
    for (int type = -2; type < 32; ++type) {
        for (int code : Sel::getPosByTargetType(type)) {
            EXPECT_GE(Sel::getIndex(code), 0);
            EXPECT_LT(Sel::getIndex(code), 9);
        }
    }
}
