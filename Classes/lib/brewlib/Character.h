// A boxed 16-bit text unit and the letter and digit tests of the library
// (Latin-1 letters 192-255 count as letters).
#pragma once

#include "String.h"

class Character {
  public:
    explicit Character(short unit) : m_nValue(unit) {}

    short charValue() const { return m_nValue; }
    // The one-unit string of the value.
    String toString() const { return String::valueOf<short>(m_nValue); }

    static bool isLowerCase(short c) { return (c >= 97 && c <= 122) || (c >= 223 && c <= 255); }
    static bool isUpperCase(short c) { return (c >= 65 && c <= 90) || (c >= 192 && c <= 222); }
    static bool isDigit(short c) { return c >= 48 && c <= 57; }
    static short toLowerCase(short c) { return isUpperCase(c) ? static_cast<short>(c + 32) : c; }
    static short toUpperCase(short c) { return isLowerCase(c) ? static_cast<short>(c - 32) : c; }
    // The value of c as a digit of radix, or -1.
    static int digit(short c, int radix);

  private:
    short m_nValue;
};
