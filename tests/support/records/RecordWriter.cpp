/*
 * Writes rows to bytes, converts between bytes and strings, and opens a stream over a private copy
 * of the bytes. A row's width alone decides how it is written, so the order and widths of the rows
 * are the whole format.
 */
#include "support/records/RecordWriter.h"

#include <cstring>

#include "ByteArrayOutputStream.h"
#include "DataOutputStream.h"

namespace records {

// The left side is taken by value, so the caller's rows stay as they are.
Rows operator+(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

DynArray<signed char> write(const Rows& rows) {
    ByteArrayOutputStream bytes;
    DataOutputStream out(&bytes);
    for (const Row& row : rows) {
        switch (row.width) {
            case 0:
                out.writeString(row.text);
                break;
            case 1:
                out.writeByte(static_cast<int>(row.value));
                break;
            case 2:
                out.writeShort(static_cast<int>(row.value));
                break;
            case 4:
                // Keeps the low 32 bits, so 4294967295 is written as -1.
                out.writeInt(static_cast<int>(static_cast<int32_t>(row.value)));
                break;
            // Width 8 lands here, and so would any width not listed above.
            default:
                out.writeLong(static_cast<long long>(row.value));
                break;
        }
    }
    return bytes.toByteArray();
}

std::string writeString(const Rows& rows) {
    DynArray<signed char> bytes = write(rows);
    return bytes.length() > 0 ? std::string(reinterpret_cast<const char*>(bytes.getPtr()),
                                            static_cast<size_t>(bytes.length()))
                              : std::string();
}

DynArray<signed char> bytesOf(const std::string& raw) {
    DynArray<signed char> bytes(static_cast<int>(raw.size()));
    if (!raw.empty()) {
        std::memcpy(bytes.getPtr(), raw.data(), raw.size());
    }
    return bytes;
}

namespace {

DynArray<signed char> prefix(const DynArray<signed char>& bytes, int length) {
    const int all = bytes.length() > 0 ? bytes.length() : 0;
    // A negative or too large length means all bytes: of 10 bytes, 4 gives 4, while -1 and 12 give
    // 10.
    const int n = length < 0 || length > all ? all : length;
    DynArray<signed char> copy(n);
    if (n > 0) {
        std::memcpy(copy.getPtr(), bytes.getPtr(), static_cast<size_t>(n));
    }
    return copy;
}

}  // namespace

// The members are built in declaration order, bytes first, as each stream is constructed from the
// member before it.
RecordStream::RecordStream(const DynArray<signed char>& bytes, int length)
    : m_arrBytes(prefix(bytes, length)), m_tIn(m_arrBytes), m_tData(&m_tIn, false) {}

}  // namespace records
