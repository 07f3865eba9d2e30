/*
 * Serves bytes from an array through a position that moves forward with each read or skip and
 * stops at a count fixed by the constructor. The constructors limit that count to the bytes at
 * hand, and the reads rely on it instead of checking the array again. Mark and reset share one
 * saved position, which starts where reading starts, so a reset without a mark goes back to the
 * beginning.
 */
#include "ByteArrayInputStream.h"

#include <cstdint>
#include <cstring>

#include "engine/base/Assert.h"

namespace {
const char* const kSource = "jni/../../Classes/io/io_base/ByteArrayInputStream";
}

ByteArrayInputStream::ByteArrayInputStream(DynArray<signed char>& a)
    : m_arrBuf(a), m_nPos(0), m_nMark(0), m_nCount(a.length()) {}

ByteArrayInputStream::ByteArrayInputStream(DynArray<signed char>& a, int off, int len)
    : m_arrBuf(a), m_nPos(off), m_nMark(off), m_nCount(0) {
    // A range that starts outside the array leaves nothing to read.
    if (!ENGINE_ASSERT_IN(kSource, off >= 0 && len >= 0)) {
        m_nPos = 0;
        m_nMark = 0;
        return;
    }
    const int64_t end = static_cast<int64_t>(off) + len;
    // The sum is made in 64 bits so that a large off plus len cannot wrap. For an array of 10 with
    // off 4 and len 20 the end is 24, and the count becomes 10.
    m_nCount = end < a.length() ? static_cast<int32_t>(end) : a.length();
}

ByteArrayInputStream::ByteArrayInputStream(signed char* p, int off, int len)
    : m_nPos(0), m_nMark(0), m_nCount(0) {
    if (!ENGINE_ASSERT_IN(kSource, p != NULL && off >= 0 && len >= 0)) {
        m_arrBuf = DynArray<signed char>(0);
        return;
    }
    // The offset is used up by the copy, so position and mark stay 0 here.
    m_arrBuf = DynArray<signed char>(p + off, len);
    m_nCount = len;
}

int ByteArrayInputStream::available() {
    return m_nCount - m_nPos;
}

void ByteArrayInputStream::close() {}

void ByteArrayInputStream::mark(int readlimit) {
    DUMMYVAR(readlimit);
    m_nMark = m_nPos;
}

bool ByteArrayInputStream::markSupported() {
    return true;
}

int ByteArrayInputStream::read() {
    if (m_nPos >= m_nCount) {
        return -1;
    }
    // The mask turns the signed byte -1 into 255, which keeps -1 free as the sign of the end.
    return m_arrBuf.getPtr()[m_nPos++] & 0xFF;
}

int ByteArrayInputStream::read(DynArray<signed char>& b, int off, int len) {
    if (off < 0 || off > b.length() || len < 0 || static_cast<int64_t>(off) + len > b.length()) {
        return -1;
    }
    // The end is tested before the length, so at the end even a len of 0 gives -1; the pointer
    // overload below answers 0 in that case.
    if (m_nPos >= m_nCount) {
        return -1;
    }
    const int n = len < m_nCount - m_nPos ? len : m_nCount - m_nPos;
    if (n <= 0) {
        return 0;
    }
    std::memcpy(b.getPtr() + off, m_arrBuf.getPtr() + m_nPos, static_cast<size_t>(n));
    m_nPos += n;
    return n;
}

int ByteArrayInputStream::read(signed char* b, int off, int len) {
    if (b == nullptr || off < 0 || len < 0 || static_cast<int64_t>(off) + len > INT32_MAX) {
        // The stream's own checks report what was wrong with the call.
        return InputStream::read(b, off, len);
    }
    if (len == 0) {
        return 0;
    }
    if (m_nPos >= m_nCount) {
        return -1;
    }
    const int n = len < m_nCount - m_nPos ? len : m_nCount - m_nPos;
    std::memcpy(b + off, m_arrBuf.getPtr() + m_nPos, static_cast<size_t>(n));
    m_nPos += n;
    return n;
}

void ByteArrayInputStream::reset() {
    m_nPos = m_nMark;
}

long long ByteArrayInputStream::skip(long long n) {
    const long long left = m_nCount - m_nPos;
    if (n > left) {
        n = left;
    }
    // Tested after the cap, so a negative request and an exhausted stream both give 0 and the
    // position never moves back. Skipping 10 with 3 left moves by 3 and returns 3.
    if (n < 0) {
        return 0;
    }
    m_nPos += static_cast<int32_t>(n);
    return n;
}
