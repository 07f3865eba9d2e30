/*
 * Creates autoreleased strings from text, formats or raw bytes, and reads them back as numbers.
 * The factories end in the same steps of construction and autorelease, so a caller that keeps a
 * result must retain it.
 */
#include "engine/base/String.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

String* String::create(const char* text) {
    String* result = new String(text);
    result->autorelease();
    return result;
}

String* String::create(const std::string& text) {
    String* result = new String(text);
    result->autorelease();
    return result;
}

String* String::createWithFormat(const char* format, ...) {
    std::string text;
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        // The measuring call uses up args, so the writing call needs its own copy.
        va_list again;
        va_copy(again, args);
        int needed = std::vsnprintf(nullptr, 0, format, args);
        va_end(args);
        if (needed > 0) {
            // One extra byte for the terminator, cut off afterwards: "%d" with 123 needs 3, grows
            // to 4 and ends at 3. An empty result or a format error leaves the text empty.
            text.resize(static_cast<size_t>(needed) + 1);
            std::vsnprintf(&text[0], text.size(), format, again);
            text.resize(static_cast<size_t>(needed));
        }
        va_end(again);
    }
    return create(text);
}

String* String::createWithData(const unsigned char* bytes, unsigned long length) {
    std::string text;
    if (bytes != nullptr && length > 0) {
        // The length is explicit, so zero bytes inside the data are kept.
        text.assign(reinterpret_cast<const char*>(bytes), length);
    }
    return create(text);
}

// Stops at the first zero byte, whereas isEqual compares the full length. Null counts as empty.
int String::compare(const char* text) const {
    return std::strcmp(m_sText.c_str(), text ? text : "");
}

bool String::isEqual(const Object* other) const {
    const String* text = dynamic_cast<const String*>(other);
    return text != nullptr && text->m_sText == m_sText;
}

int String::intValue() const {
    // strtoll itself stops at the long long limits, so the clamping below also holds for longer
    // numbers: "9999999999" gives 2147483647.
    long long value = std::strtoll(m_sText.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

float String::floatValue() const {
    return static_cast<float>(doubleValue());
}

double String::doubleValue() const {
    return std::strtod(m_sText.c_str(), nullptr);
}

}  // namespace engine
