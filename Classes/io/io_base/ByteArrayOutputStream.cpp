/*
 * Collects written bytes in an array that grows on demand. Every write passes through
 * ensureCapacity before it touches the buffer, so the count never exceeds the capacity. Growing
 * moves the bytes to a new array, which makes a buffer pointer fetched earlier outdated.
 */
#include "ByteArrayOutputStream.h"

#include <cstring>

#include "engine/base/Assert.h"

namespace {
const char* const kSource = "jni/../../Classes/io/io_base/ByteArrayOutputStream";
}

ByteArrayOutputStream::ByteArrayOutputStream() : m_arrBuf(32), m_nCount(0), m_bClosed(false) {}

ByteArrayOutputStream::ByteArrayOutputStream(int size) : m_nCount(0), m_bClosed(false) {
    // A negative size falls back to 0; the first write then grows the buffer.
    m_arrBuf = DynArray<signed char>(ENGINE_ASSERT_IN(kSource, size >= 0) ? size : 0);
}

void ByteArrayOutputStream::close() {
    m_bClosed = true;
}

int ByteArrayOutputStream::write(DynArray<signed char>& b, int off, int len) {
    if (!isRangeInside(b.length(), off, len) || len == 0) {
        return 0;
    }
    append(b.getPtr() + off, len);
    return len;
}

int ByteArrayOutputStream::write(signed char* b, int off, int len) {
    if (b == nullptr || off < 0 || len < 0 || static_cast<int64_t>(off) + len > INT32_MAX) {
        return 0;
    }
    if (len > 0) {
        append(b + off, len);
    }
    return len;
}

void ByteArrayOutputStream::write(int b) {
    if (!ensureCapacity(static_cast<int64_t>(m_nCount) + 1)) {
        return;
    }
    // Only the low byte is kept: 0x1FF is stored as -1.
    m_arrBuf.getPtr()[m_nCount++] = static_cast<signed char>(b);
}

void ByteArrayOutputStream::reset() {
    m_nCount = 0;
}

int ByteArrayOutputStream::size() const {
    return m_nCount;
}

DynArray<signed char> ByteArrayOutputStream::toByteArray() {
    // Without the length test a half-filled buffer would hand out its unused tail as well.
    if (m_bClosed && m_arrBuf.length() == m_nCount) {
        return m_arrBuf;
    }
    DynArray<signed char> copy(m_nCount);
    if (m_nCount > 0) {
        std::memcpy(copy.getPtr(), m_arrBuf.getPtr(), static_cast<size_t>(m_nCount));
    }
    return copy;
}

std::string ByteArrayOutputStream::toString() const {
    const signed char* data = m_arrBuf.getPtr();
    int32_t end = 0;
    while (end < m_nCount && data[end] != 0) {
        ++end;
    }
    // With nothing written, or a zero byte in front, the buffer is not used to build the string.
    if (end == 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(end));
}

bool ByteArrayOutputStream::ensureCapacity(int64_t needed) {
    const int32_t capacity = m_arrBuf.length();
    if (needed <= capacity) {
        return true;
    }
    if (needed > INT32_MAX) {
        return false;  // an array cannot hold more
    }
    // Doubling keeps many small writes from copying each time. From 32, a need of 33 gives 64,
    // while a need of 100 gives 100 because 64 is too small. In 64 bits the doubling cannot wrap
    // before it is capped.
    int64_t grown = static_cast<int64_t>(capacity) * 2;
    if (grown < needed) {
        grown = needed;
    }
    if (grown > INT32_MAX) {
        grown = INT32_MAX;
    }
    DynArray<signed char> bigger(static_cast<int>(grown));
    if (m_nCount > 0) {
        std::memcpy(bigger.getPtr(), m_arrBuf.getPtr(), static_cast<size_t>(m_nCount));
    }
    // The old bytes must be copied before this assignment replaces their array.
    m_arrBuf = bigger;
    return true;
}

void ByteArrayOutputStream::append(const signed char* bytes, int len) {
    if (!ensureCapacity(static_cast<int64_t>(m_nCount) + len)) {
        return;
    }
    // The pointer is fetched after ensureCapacity, which may have replaced the array.
    std::memmove(m_arrBuf.getPtr() + m_nCount, bytes, static_cast<size_t>(len));
    m_nCount += len;
}
