// Growable text of 16-bit units. Whatever is appended through a String
// arrives as its 16-bit view (one unit per byte); toString() narrows back.
#pragma once

#include <cstdint>

#include "Nullable.h"
#include "String.h"

class StringBuffer : public Nullable {
  public:
    // capacity units, zero-filled, none in use.
    explicit StringBuffer(int capacity = 16);
    StringBuffer(const StringBuffer& other);
    // The text of a C string, of zero-terminated units or of a String, with 16 units to spare.
    explicit StringBuffer(const char* p);
    explicit StringBuffer(const short* units);
    explicit StringBuffer(const String& s);
    ~StringBuffer();

    StringBuffer& operator=(const StringBuffer& other);

    int length() const { return m_nCount; }
    int capacity() const { return m_nCapacity; }
    // Units are not checked: callers keep i within 0 to length() - 1.
    short charAt(int i) const { return m_pData[i]; }
    void setCharAt(int i, short unit) { m_pData[i] = unit; }
    void ensureCapacity(int n);

    // Appends n units at p + offset; nothing for a null p, negative offset or n <= 0.
    StringBuffer& append(const short* p, int offset, int n);
    StringBuffer& append(const String& s);
    StringBuffer& append(const char* p) { return append(String(p)); }
    StringBuffer& operator+=(const String& s) { return append(s); }
    // Each appends to the receiver, through a String, and returns it.
    StringBuffer& operator+(const String& s) { return append(s); }
    StringBuffer& operator+(const char* p) { return append(String(p)); }
    StringBuffer& operator+(char c) { return append(String(c)); }
    StringBuffer& operator+(short unit) { return append(String(unit)); }
    StringBuffer& operator+(const short* units) { return append(String(units)); }
    StringBuffer& operator+(int value) { return append(String(value)); }
    StringBuffer& operator+(const StringBuffer& other) { return append(other.toString()); }
    // Inserts at offset (0 to length()); nothing for any other offset.
    StringBuffer& insert(int offset, const String& s);
    StringBuffer& insert(int offset, short unit);

    // Removes [start, end) with end cut to length(); nothing when start < 0 or end <= start.
    StringBuffer& Delete(int start, int end);
    StringBuffer& deleteCharAt(int i);
    // Copies [begin, end) to dst + dstBegin; nothing for a bad range.
    void getChars(int begin, int end, short* dst, int dstBegin) const;
    StringBuffer& reverse();
    // Nothing for negative n; new units are 0.
    void setLength(int n);
    void moveBuffer(int from, int to);

    String toString() const;
    operator const String() const { return toString(); }

    bool isNull() const override { return m_pData == nullptr; }
    void createNull() override {
        m_pData = nullptr;
        m_nCount = 0;
        m_nCapacity = 0;
    }

  private:
    void allocate(int capacity);
    void insertUnits(int offset, const short* units, int n);

    short* m_pData;
    int32_t m_nCount;
    int32_t m_nCapacity;
};
