// A boxed 32-bit integer with the text conversions of the library.
#pragma once

#include <cstdint>

#include "String.h"

class Integer {
  public:
    explicit Integer(int value) : m_nValue(value) {}

    int intValue() const { return m_nValue; }
    signed char byteValue() const { return static_cast<signed char>(m_nValue); }
    short shortValue() const { return static_cast<short>(m_nValue); }
    int64_t longValue() const { return m_nValue; }
    String toString() const { return String::valueOf<int>(m_nValue); }

    // Digits of s in radix: -1 for an empty s or a radix outside 2-36; 0 for
    // any other malformed text or a value out of the 32-bit range.
    static int parseInt(const String& s, int radix = 10);
    static Integer valueOf(const String& s, int radix = 10) { return Integer(parseInt(s, radix)); }

    // Signed digits in radix (10 when radix is outside 2-36), lower-case letters.
    static String toString(int value, int radix = 10);
    // Unsigned digits of the 32-bit pattern in radix 2^shift.
    static String toUnsignedString(int value, int shift);
    static String toHexString(int value) { return toUnsignedString(value, 4); }
    static String toOctalString(int value) { return toUnsignedString(value, 3); }
    static String toBinaryString(int value) { return toUnsignedString(value, 1); }

  private:
    int32_t m_nValue;
};
