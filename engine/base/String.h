// An engine string object: a byte string passed through unchanged (GBK or
// UTF-8), with the numeric readings the game uses.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace engine {

class String : public Object {
  public:
    // Null text gives an empty string.
    static String* create(const char* text);
    static String* create(const std::string& text);
    // printf-style, with no limit on the length of the result.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static String* createWithData(const unsigned char* bytes, unsigned long length);

    String() = default;
    explicit String(const char* text) : m_sText(text ? text : "") {}
    explicit String(std::string text) : m_sText(std::move(text)) {}

    const char* getCString() const { return m_sText.c_str(); }
    const std::string& getString() const { return m_sText; }
    // Length in bytes.
    unsigned int length() const { return static_cast<unsigned int>(m_sText.size()); }
    // Byte-wise, like strcmp: < 0, 0 or > 0.
    int compare(const char* text) const;
    // True for another String with the same bytes.
    bool isEqual(const Object* other) const;
    // The leading integer (optional sign, then digits, after leading blanks),
    // clamped to the int range; 0 when the text does not start with one.
    int intValue() const;
    // The leading decimal number, 0 when there is none.
    float floatValue() const;
    double doubleValue() const;

  private:
    std::string m_sText;
};

}  // namespace engine
