// Feeds arbitrary bytes to the arena's record readers: as the challenger list
// of 101/19 (with a count from the first byte), as one ranking row, and as a
// batch of three battle reports into a list bounded at ten that already holds
// some. Whatever comes, the list stays within its bound, the batch count is
// the number of entries it added, every battle kept lies within its report's
// bytes, and a copy of the list matches it entry by entry without sharing one.
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>

#include "DynArray.h"
#include "engine/base/AutoreleasePool.h"
#include "ui/pvp/KPvpChallengeReport.h"
#include "ui/pvp/KPvpData.h"
#include "ui/pvp/KPvpRankRecord.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 14)) return 0;
    engine::PoolScope pool;
    DynArray<signed char> bytes(static_cast<int>(size));
    if (size > 0) std::memcpy(bytes.getPtr(), data, size);

    KPvpData* arena = KPvpData::retainData(false);
    const int count = size > 0 ? static_cast<signed char>(data[0]) : 0;
    arena->loadOtherPlayers(count, bytes);
    check(arena->getArenaInfo().getOtherPlayers().size() <= static_cast<size_t>(count < 0 ? 0 : count));

    KPvpRankRecord row;
    row.initWithData(bytes);

    KPvpChallengeReport& reports = arena->getArenaInfo().getChallengeReport();
    const int before = static_cast<int>(size % 11);
    for (int i = 0; i < before; ++i) {
        DynArray<DynArray<signed char> > one(1);
        one[0] = bytes;
        reports.addWithData(DynArray<std::string>(0), one, 1);
    }
    const int held = reports.getReportCount();
    check(held <= 10);
    DynArray<DynArray<signed char> > batch(3);
    for (int i = 0; i < 3; ++i) {
        const int from = static_cast<int>(size) * i / 3;
        batch[i] = DynArray<signed char>(bytes.getPtr() + from, static_cast<int>(size) - from);
    }
    reports.addWithData(DynArray<std::string>(1), batch, 1);
    check(reports.getLastBatchCount() >= 0 && reports.getLastBatchCount() <= 3);
    check(reports.getReportCount() <= 10);
    check(reports.getReportCount() == std::min(10, held + reports.getLastBatchCount()));
    KPvpChallengeReport copy(reports);
    check(copy.getReportCount() == reports.getReportCount());
    for (int i = 0; i < reports.getReportCount(); ++i) {
        check(copy.getReport(i) != reports.getReport(i));
        check(reports.getReport(i)->battleData.length() >= 0);
        check(reports.getReport(i)->battleData.length() <= static_cast<int>(size));
        check(copy.getReport(i)->battleData == reports.getReport(i)->battleData);
    }
    arena->release();
    return 0;
}
