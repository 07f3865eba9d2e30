/*
 * Edits a run of 16-bit units in one heap array that the object owns. Text given as a String is
 * widened through its 16-bit view, then append and insert both end in insertUnits, which grows the
 * array, shifts the tail and copies the new units in. Units below the count are the text; those
 * beyond it may hold leftovers. A null buffer has count and capacity 0, so the first units added
 * simply allocate an array.
 */
#include "StringBuffer.h"

#include <climits>
#include <cstring>

StringBuffer::StringBuffer(int capacity) : m_pData(nullptr), m_nCount(0), m_nCapacity(0) {
    allocate(capacity);
}

StringBuffer::StringBuffer(const StringBuffer& other)
    : Nullable(other), m_pData(nullptr), m_nCount(0), m_nCapacity(0) {
    *this = other;
}

StringBuffer::StringBuffer(const char* p) : StringBuffer(String(p)) {}

StringBuffer::StringBuffer(const short* units) : StringBuffer(String(units)) {}

StringBuffer::StringBuffer(const String& s) : m_pData(nullptr), m_nCount(0), m_nCapacity(0) {
    allocate(s.length() + 16);
    append(s);
}

StringBuffer::~StringBuffer() {
    delete[] m_pData;
    createNull();
}

// Keeps the other's capacity as well as its text, so its spare room carries over. A null other
// leaves this one null, without an array.
StringBuffer& StringBuffer::operator=(const StringBuffer& other) {
    if (&other == this) {
        return *this;
    }
    delete[] m_pData;
    createNull();
    if (!other.isNull()) {
        allocate(other.m_nCapacity);
        std::memcpy(m_pData, other.m_pData, sizeof(short) * static_cast<size_t>(other.m_nCapacity));
        m_nCount = other.m_nCount;
    }
    return *this;
}

void StringBuffer::allocate(int capacity) {
    m_nCapacity = capacity < 0 ? 0 : capacity;
    m_pData = new short[m_nCapacity]();
    m_nCount = 0;
}

void StringBuffer::ensureCapacity(int n) {
    if (m_nCapacity >= n) {
        return;
    }
    // Roughly doubles, so that repeated appends seldom reallocate: 16 gives 34, and a request for
    // 40 then raises that to 40. The sum is done in 64 bits because doubling a large capacity
    // would overflow an int.
    int64_t grown = (static_cast<int64_t>(m_nCapacity) + 1) * 2;
    if (grown > INT_MAX) {
        grown = INT_MAX;
    }
    if (grown < n) {
        grown = n;
    }
    short* data = new short[grown];  // units past the count are not cleared
    if (m_nCount > 0) {
        std::memcpy(data, m_pData, sizeof(short) * static_cast<size_t>(m_nCount));
    }
    delete[] m_pData;
    m_pData = data;
    m_nCapacity = static_cast<int32_t>(grown);
}

// The callers pass an offset from 0 to the count. units must not point into this buffer, as growth
// frees the old array before they are copied. With 4 units in use, inserting 2 at offset 1 first
// moves 3 units from 1 to 3.
void StringBuffer::insertUnits(int offset, const short* units, int n) {
    if (n <= 0 || static_cast<int64_t>(m_nCount) + n > INT_MAX) {
        return;
    }
    ensureCapacity(m_nCount + n);
    std::memmove(m_pData + offset + n, m_pData + offset,
                 sizeof(short) * static_cast<size_t>(m_nCount - offset));
    std::memcpy(m_pData + offset, units, sizeof(short) * static_cast<size_t>(n));
    m_nCount += n;
}

StringBuffer& StringBuffer::append(const short* p, int offset, int n) {
    if (p != nullptr && offset >= 0 && n > 0) {
        insertUnits(m_nCount, p + offset, n);
    }
    return *this;
}

StringBuffer& StringBuffer::append(const String& s) {
    const short* units = s;
    return append(units, 0, s.length());
}

StringBuffer& StringBuffer::insert(int offset, const String& s) {
    if (offset >= 0 && offset <= m_nCount) {
        const short* units = s;
        insertUnits(offset, units, s.length());
    }
    return *this;
}

StringBuffer& StringBuffer::insert(int offset, short unit) {
    if (offset >= 0 && offset <= m_nCount) {
        insertUnits(offset, &unit, 1);
    }
    return *this;
}

StringBuffer& StringBuffer::Delete(int start, int end) {
    if (start < 0) {
        return *this;
    }
    if (end > m_nCount) {
        end = m_nCount;
    }
    if (end > start) {
        std::memmove(m_pData + start, m_pData + end, sizeof(short) * static_cast<size_t>(m_nCount - end));
        m_nCount -= end - start;
    }
    return *this;
}

StringBuffer& StringBuffer::deleteCharAt(int i) {
    if (i >= 0 && i < m_nCount) {
        Delete(i, i + 1);
    }
    return *this;
}

void StringBuffer::getChars(int begin, int end, short* dst, int dstBegin) const {
    if (dst == nullptr || begin < 0 || end > m_nCount || end < begin) {
        return;
    }
    std::memcpy(dst + dstBegin, m_pData + begin, sizeof(short) * static_cast<size_t>(end - begin));
}

StringBuffer& StringBuffer::reverse() {
    for (int i = 0, j = m_nCount - 1; i < j; ++i, --j) {
        const short unit = m_pData[i];
        m_pData[i] = m_pData[j];
        m_pData[j] = unit;
    }
    return *this;
}

void StringBuffer::setLength(int n) {
    if (n < 0) {
        return;
    }
    ensureCapacity(n);
    // Zeroes are written here because neither growth nor an earlier shortening clears the units
    // beyond the count.
    for (int i = m_nCount; i < n; ++i) {
        m_pData[i] = 0;
    }
    m_nCount = n;
}

void StringBuffer::moveBuffer(int from, int to) {
    DUMMYVAR(from);
    DUMMYVAR(to);
}

String StringBuffer::toString() const {
    return String(m_pData, 0, m_nCount);
}
