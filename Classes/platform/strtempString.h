// A text owned by an engine object that is already handed to the current
// release pool: the text stays valid until the pool is drained (the end of
// the frame on the main thread). Callers that keep it copy it.
#pragma once

#include <string>

#include "engine/base/Object.h"

class strtempString : public engine::Object {
  public:
    // A new autoreleased object holding a copy of the text (null gives "").
    static strtempString* create(const char* pText);
    static strtempString* create(const std::string& strText);

    const char* getCString() const { return m_strText.c_str(); }

  private:
    explicit strtempString(const std::string& strText) : m_strText(strText) {}

    std::string m_strText;
};

// Decimal text of the value ("%d").
const char* itoa(int nValue);
// printf formatting, at most 1023 bytes.
const char* Format(const char* pFormat, ...) __attribute__((format(printf, 1, 2)));
// The two texts joined, at most 1023 bytes.
const char* Strcat(const char* pFirst, const char* pSecond);
