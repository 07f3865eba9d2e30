#include "platform/strtempString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
const size_t kMaxTempText = 1024;  // including the terminating zero
}

strtempString* strtempString::create(const char* pText) {
    return create(std::string(pText != nullptr ? pText : ""));
}

strtempString* strtempString::create(const std::string& strText) {
    strtempString* pText = new strtempString(strText);
    pText->autorelease();
    return pText;
}

const char* itoa(int nValue) {
    char szBuffer[16];
    std::snprintf(szBuffer, sizeof(szBuffer), "%d", nValue);
    return strtempString::create(szBuffer)->getCString();
}

const char* Format(const char* pFormat, ...) {
    if (pFormat == nullptr) {
        return strtempString::create("")->getCString();
    }
    char szBuffer[kMaxTempText];
    va_list args;
    va_start(args, pFormat);
    std::vsnprintf(szBuffer, sizeof(szBuffer), pFormat, args);
    va_end(args);
    return strtempString::create(szBuffer)->getCString();
}

const char* Strcat(const char* pFirst, const char* pSecond) {
    std::string strJoined = pFirst != nullptr ? pFirst : "";
    strJoined += pSecond != nullptr ? pSecond : "";
    if (strJoined.size() > kMaxTempText - 1) {
        strJoined.resize(kMaxTempText - 1);
    }
    return strtempString::create(strJoined)->getCString();
}
