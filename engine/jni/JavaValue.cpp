/*
 * Builds tagged values and reads them back. Each factory sets the kind and at most one payload
 * member, leaving the others at their defaults, and the readers switch on the kind to choose the
 * member. The narrow readers go through the wide ones, so the conversion rules live in asLong and
 * asDouble.
 */
#include "engine/jni/JavaValue.h"

#include <cstdio>

namespace engine {

JavaValue JavaValue::boolean(bool value) {
    JavaValue v;
    v.kind = Kind::Boolean;
    v.integer = value ? 1 : 0;
    return v;
}

JavaValue JavaValue::int32(int32_t value) {
    JavaValue v;
    v.kind = Kind::Int;
    v.integer = value;
    return v;
}

JavaValue JavaValue::int64(int64_t value) {
    JavaValue v;
    v.kind = Kind::Long;
    v.integer = value;
    return v;
}

JavaValue JavaValue::float32(float value) {
    JavaValue v;
    v.kind = Kind::Float;
    // Widening a float to double is exact, so asFloat gives the same number back.
    v.real = value;
    return v;
}

JavaValue JavaValue::float64(double value) {
    JavaValue v;
    v.kind = Kind::Double;
    v.real = value;
    return v;
}

JavaValue JavaValue::string(const std::string& value) {
    JavaValue v;
    v.kind = Kind::String;
    v.text = value;
    return v;
}

JavaValue JavaValue::charArray(const std::string& bytes) {
    JavaValue v;
    v.kind = Kind::CharArray;
    // Going through unsigned char keeps high bytes positive: 0xE9 becomes 0x00E9, where a signed
    // char would give 0xFFE9.
    for (unsigned char b : bytes) {
        v.chars.push_back(b);
    }
    return v;
}

JavaValue JavaValue::object() {
    JavaValue v;
    v.kind = Kind::Object;
    return v;
}

bool JavaValue::asBool() const {
    return asLong() != 0;
}

int32_t JavaValue::asInt() const {
    return static_cast<int32_t>(asLong());
}

int64_t JavaValue::asLong() const {
    switch (kind) {
        case Kind::Boolean:
        case Kind::Int:
        case Kind::Long:
            return integer;
        case Kind::Float:
        case Kind::Double:
            // The fraction is cut towards zero: 2.9 reads as 2 and -2.9 as -2.
            return static_cast<int64_t>(real);
        default:
            return 0;
    }
}

float JavaValue::asFloat() const {
    return static_cast<float>(asDouble());
}

double JavaValue::asDouble() const {
    switch (kind) {
        case Kind::Boolean:
        case Kind::Int:
        case Kind::Long:
            // Whole numbers beyond 2^53 may round here, since a double has 53 bits of precision.
            return static_cast<double>(integer);
        case Kind::Float:
        case Kind::Double:
            return real;
        default:
            return 0.0;
    }
}

std::string JavaValue::describe() const {
    char number[64];
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return integer != 0 ? "true" : "false";
        case Kind::Int:
        case Kind::Long:
            return std::to_string(integer);
        case Kind::Float:
        case Kind::Double:
            // %g keeps six significant digits, so 1234567.0 is shown as 1.23457e+06.
            snprintf(number, sizeof number, "%g", real);
            return number;
        case Kind::String:
            return "\"" + text + "\"";
        case Kind::CharArray: {
            std::string narrow;
            for (jchar c : chars) {
                // Undoes charArray's widening; a char above 0xff would show only its low byte.
                narrow.push_back(static_cast<char>(c & 0xff));
            }
            return "[C:" + narrow + "]";
        }
        case Kind::Object:
            return "object";
    }
    return "";
}

}  // namespace engine
