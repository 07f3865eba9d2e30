// A counted list of records read out of a server's byte array, one after
// another, as the divination and prayer replies carry them: a negative or
// zero count reads nothing, a count beyond the bytes reads the records the
// bytes hold, and a record cut short ends the list without being kept.
#pragma once

#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "DynArray.h"
#include "engine/base/Log.h"

namespace KRecordList {

// Empties out, then reads up to count records with readOne(record, stream),
// which answers false for a record that ran past the end. owner and what
// name the list in the log line of a cut record.
template <typename Record, typename Read>
void read(const char* owner, const char* what, int count, const DynArray<signed char>& bytes,
          std::vector<Record>& out, Read readOne) {
    out.clear();
    if (count <= 0 || bytes.length() <= 0) return;
    DynArray<signed char> copy = bytes;
    ByteArrayInputStream source(copy);
    DataInputStream in(&source, false);
    for (int i = 0; i < count; ++i) {
        Record record;
        if (!readOne(record, &in)) {
            engine::log("%s: %s record %d of %d runs past the end; the list ends there", owner, what, i, count);
            return;
        }
        out.push_back(record);
    }
}

}  // namespace KRecordList
