/*
 * Cuts 32-bit copy ids into byte-wide fields, puts such fields back, and works out the price of a
 * quick finish. Reads share one byte helper; each replacement first clears its field with a mask
 * and then ORs in the low 8 bits of the new value, so an oversized number cannot spill into a
 * neighbouring field. No state is kept between calls.
 */
#include "CopyRecords.h"

#include <climits>
#include <cstdint>

namespace {

// Byte n (0 = lowest) of a 32-bit value, as the signed byte the wire uses.
signed char byteAt(int value, int n) {
    // The unsigned shift brings in zeros from the top. A byte of 0xFF comes back as -1.
    return static_cast<signed char>((static_cast<uint32_t>(value) >> (8 * n)) & 0xFFu);
}

}  // namespace

signed char CopyRecords::magicChapterId(int copyId) {
    return byteAt(copyId, 3);
}

signed char CopyRecords::magicCopyIndex(int copyId) {
    return byteAt(copyId, 2);
}

signed char CopyRecords::magicGrade(int copyId) {
    return byteAt(copyId, 1);
}

int CopyRecords::withMagicCopyIndex(int copyId, int copyIndex) {
    const uint32_t kept = static_cast<uint32_t>(copyId) & ~0x00FF0000u;
    return static_cast<int>(kept | ((static_cast<uint32_t>(copyIndex) & 0xFFu) << 16));
}

int CopyRecords::withMagicChapterId(int copyId, int chapterId) {
    const uint32_t kept = static_cast<uint32_t>(copyId) & ~0xFF000000u;
    return static_cast<int>(kept | ((static_cast<uint32_t>(chapterId) & 0xFFu) << 24));
}

int CopyRecords::withMagicGrade(int copyId, int grade) {
    const uint32_t kept = static_cast<uint32_t>(copyId) & ~0x0000FF00u;
    return static_cast<int>(kept | ((static_cast<uint32_t>(grade) & 0xFFu) << 8));
}

int CopyRecords::packCopyId(int chapter, int copy) {
    const uint32_t packed =
        ((static_cast<uint32_t>(chapter) & 0xFFu) << 24) | ((static_cast<uint32_t>(copy) & 0xFFu) << 16);
    return static_cast<int>(packed);
}

int CopyRecords::packedChapter(int copyId) {
    return byteAt(copyId, 3);
}

int CopyRecords::packedCopy(int copyId) {
    // Undoes the sign byteAt gives: copy 200 is read as -56 and returned as 200.
    return static_cast<unsigned char>(byteAt(copyId, 2));
}

int CopyRecords::quickFinishFee(int secondsLeft, int clearUnit, int clearFee) {
    if (clearUnit <= 0 || secondsLeft <= 0) {
        return 0;
    }
    // Rounds up in 64 bits so the sum cannot overflow: 61 seconds at a unit of 60 give 120 / 60 =
    // 2 steps.
    const int64_t steps = (static_cast<int64_t>(secondsLeft) + clearUnit - 1) / clearUnit;
    const int64_t fee = steps * clearFee;
    if (fee > INT_MAX) {
        return INT_MAX;
    }
    // Reached only with a negative clearFee.
    if (fee < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(fee);
}
