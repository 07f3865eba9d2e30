// A Java value as the bridge passes it to and from the host's answers:
// nothing (void or null), a primitive, a string, or a char array.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct JavaValue {
    enum class Kind { Null, Boolean, Int, Long, Float, Double, String, CharArray, Object };

    Kind kind = Kind::Null;
    int64_t integer = 0;  // Boolean, Int, Long
    double real = 0.0;    // Float, Double
    std::string text;     // String (bytes as given, UTF-8 by convention)
    std::vector<jchar> chars;

    static JavaValue null() { return JavaValue(); }
    static JavaValue boolean(bool value);
    static JavaValue int32(int32_t value);
    static JavaValue int64(int64_t value);
    static JavaValue float32(float value);
    static JavaValue float64(double value);
    static JavaValue string(const std::string& value);
    // A char array holding each byte of the text as one char.
    static JavaValue charArray(const std::string& bytes);
    static JavaValue object();

    bool isNull() const { return kind == Kind::Null; }
    // Numeric kinds convert to each other; others give 0.
    bool asBool() const;
    int32_t asInt() const;
    int64_t asLong() const;
    float asFloat() const;
    double asDouble() const;
    // The log's form: "null", "true", "42", "1.5", "\"text\"", "[C:abc]", "object".
    std::string describe() const;
};

}  // namespace engine
