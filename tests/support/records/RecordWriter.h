// Builds big-endian records for the record readers' tests, benches and fuzz
// corpora: rows of (width, value) in the order a reader takes them, written
// through DataOutputStream, and a stream that reads them back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "DynArray.h"

namespace records {

// One field: width 1, 2, 4 or 8 bytes of value, or a text (16-bit length
// and its bytes) when width is 0.
struct Row {
    int width;
    int64_t value;
    std::string text;
};

inline Row i8(int64_t v) {
    return Row{1, v, std::string()};
}
inline Row i16(int64_t v) {
    return Row{2, v, std::string()};
}
inline Row i32(int64_t v) {
    return Row{4, v, std::string()};
}
inline Row i64(int64_t v) {
    return Row{8, v, std::string()};
}
inline Row text(const std::string& s) {
    return Row{0, 0, s};
}

using Rows = std::vector<Row>;

// Appends b's rows after a's.
Rows operator+(Rows a, const Rows& b);

// The rows of records (each with a rows() of its own) one after another.
template <typename Record>
Rows rowsOf(const std::vector<Record>& records) {
    Rows all;
    for (const Record& record : records) all = all + record.rows();
    return all;
}

// The bytes of the rows, in order.
DynArray<signed char> write(const Rows& rows);
// The same bytes as a string (for literal comparisons and corpus files).
std::string writeString(const Rows& rows);
// Bytes from a string of raw bytes.
DynArray<signed char> bytesOf(const std::string& raw);
// An array field of a message from values in their order.
template <typename T>
DynArray<T> arrayOf(const std::vector<T>& values) {
    DynArray<T> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// A data stream over its own copy of bytes (the first length bytes when
// length is not -1): what a reader under test takes.
class RecordStream {
  public:
    explicit RecordStream(const DynArray<signed char>& bytes, int length = -1);
    explicit RecordStream(const Rows& rows) : RecordStream(write(rows)) {}

    DataInputStream* get() { return &m_tData; }
    DataInputStream* operator->() { return &m_tData; }
    // Bytes not read yet.
    int left() { return m_tData.available(); }
    bool overRead() const { return m_tData.isOverRead(); }

    RecordStream(const RecordStream&) = delete;
    RecordStream& operator=(const RecordStream&) = delete;

  private:
    DynArray<signed char> m_arrBytes;
    ByteArrayInputStream m_tIn;
    DataInputStream m_tData;
};

}  // namespace records
