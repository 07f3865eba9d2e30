// Byte string of the library: names, texts, keys and paths pass through it
// unchanged, whatever their encoding. Null and empty are one state. Its 16-bit
// view widens each byte to one unit; units narrow back to their low byte.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "Nullable.h"

class String final : public Nullable {
  public:
    String() {}
    String(NullObjectType n) { DUMMYVAR(n); }
    String(const std::string& s) : m_str(s) {}
    // The bytes of a C string; a null pointer gives the empty string.
    String(const char* p);
    // count bytes at p + offset; a null p or a negative offset or count gives the empty string.
    String(const char* p, int offset, int count);
    // One byte; 0 gives the empty string.
    String(char c);
    // Decimal text.
    String(int value);
    String(unsigned int value);
    String(long long value);
    String(unsigned long long value);
    // From 16-bit units: zero-terminated, a range of count units at offset, or one unit (0 gives empty).
    String(const short* units);
    String(const short* units, int offset, int count);
    String(short unit);
    String(const String& other) : Nullable(other), m_str(other.m_str) {}
    virtual ~String() {}

    String& operator=(const String& other);
    String& operator=(const char* p);
    String& operator=(char c);
    String& operator=(const short* units);

    template <typename V>
    static String valueOf(V v) {
        return String(v);
    }

    // Access; indices are not checked, callers keep them within 0 to length() - 1.
    int length() const { return static_cast<int>(m_str.size()); }
    int charAt(int i) const { return static_cast<unsigned char>(m_str[i]); }
    int operator[](int i) const { return charAt(i); }
    char& operator[](int i) { return m_str[i]; }
    const char* cstr() const { return m_str.c_str(); }
    operator const char*() const { return m_str.c_str(); }
    std::string getStlString() const { return m_str; }
    // The 16-bit view, zero-terminated; valid until the string next changes or is asked again.
    operator const short*() const;
    // Copies the units of bytes [srcBegin, srcEnd) to dst + dstBegin; nothing for a bad range.
    void getChars(int srcBegin, int srcEnd, short* dst, int dstBegin) const;
    // length() units, one per byte.
    DynArray<short> toCharArray() const;

    // Comparison: bytes compare as unsigned values, a proper prefix sorts first.
    bool operator==(const String& s) const { return m_str == s.m_str; }
    bool operator==(const char* p) const { return compareTo(String(p)) == 0; }
    bool operator==(const short* units) const { return *this == String(units); }
    bool operator==(const NullObjectType& n) const override { return Nullable::operator==(n); }
    bool operator!=(const String& s) const { return !(*this == s); }
    bool operator!=(const char* p) const { return !(*this == p); }
    bool operator!=(const short* units) const { return !(*this == units); }
    bool operator!=(const NullObjectType& n) const override { return Nullable::operator!=(n); }
    bool operator<(const String& s) const { return compareTo(s) < 0; }
    bool operator<(const char* p) const { return compareTo(String(p)) < 0; }
    bool operator<(const short* units) const { return compareTo(String(units)) < 0; }
    bool operator<=(const String& s) const { return compareTo(s) <= 0; }
    bool operator<=(const char* p) const { return compareTo(String(p)) <= 0; }
    bool operator<=(const short* units) const { return compareTo(String(units)) <= 0; }
    bool operator>(const String& s) const { return !(*this <= s); }
    bool operator>(const char* p) const { return !(*this <= p); }
    bool operator>(const short* units) const { return !(*this <= units); }
    bool operator>=(const String& s) const { return !(*this < s); }
    bool operator>=(const char* p) const { return !(*this < p); }
    bool operator>=(const short* units) const { return !(*this < units); }
    bool equals(const String& s) const { return *this == s; }
    int compareTo(const String& s) const;
    int compareToIgnoreCase(const String& s) const;
    bool equalsIgnoreCase(const String& s) const { return compareToIgnoreCase(s) == 0; }
    // h = 31 * h + byte over the unsigned bytes, wrapping at 32 bits.
    int hashCode() const;

    // Search: byte positions, -1 when not found.
    int indexOf(const String& s, int from = 0) const;
    int indexOf(char c, int from = 0) const;
    int lastIndexOf(char c) const;
    int lastIndexOf(char c, int from) const;
    bool startsWith(const String& s, int offset = 0) const;
    bool endsWith(const String& s) const;

    // Derived strings; the receiver is not changed except by operator+=.
    String substring(int begin, int end) const;
    String substring(int begin) const { return substring(begin, length()); }
    String trim() const;
    // The receiver followed by s, up to the first zero byte.
    String concat(const String& s) const;
    String& operator+=(const String& s);
    String replace(char oldChar, char newChar) const;
    String toLowerCase() const;
    String toUpperCase() const;
    // A copy when the receiver, target or repl is empty.
    String replaceFirst(const String& target, const String& repl) const;
    String replaceAll(const String& target, const String& repl) const;
    String replace(const String& target, const String& repl) const { return replaceAll(target, repl); }
    // The pieces between separators (an empty one gives the whole text as one
    // piece), trimmed when asked; a null array for the empty string.
    DynArray<String> split(String sep, bool trimPieces = false) const;
    // The bytes; the charset name is not used.
    DynArray<signed char> getBytes(const String& charsetName = String()) const;
    String translateHanZi() const { return *this; }
    static String translateHanZi(const String& s) { return s; }

    bool isNull() const override { return m_str.empty(); }
    // Runs only on strings that are still empty.
    void createNull() override {}

  private:
    std::string m_str;
    mutable std::vector<short> m_vView;
};

String operator+(const String& a, const String& b);
String operator+(const String& a, const char* p);
String operator+(const String& a, int value);
