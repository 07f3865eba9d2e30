// Walks over the fields of one generated message class through its setters and getters:
// fill gives every field a value that differs from its start value, same compares two
// objects field by field. The walks are generated from the message tables.
#pragma once

#include <sstream>
#include <string>

#include "AbstractData.h"
#include "DynArray.h"

namespace message_test {

struct MessageFieldAccess {
    const char* className;
    int accessorCount;  // fields with a getter and setter
    void (*fill)(AbstractData* message);
    bool (*same)(const AbstractData* left, const AbstractData* right, std::string* diff);
};

// The walks of a class, or null when the class has none.
const MessageFieldAccess* findFieldAccess(const char* className);

inline DynArray<signed char> testBytes(int seed) {
    DynArray<signed char> bytes(seed % 4 + 1);
    for (int i = 0; i < bytes.length(); ++i) {
        bytes[i] = static_cast<signed char>(seed * 31 + i * 7 - 100);
    }
    return bytes;
}

inline DynArray<DynArray<signed char> > testListBytes(int seed) {
    DynArray<DynArray<signed char> > list(seed % 3 + 2);
    for (int i = 0; i < list.length(); ++i) {
        list[i] = i == 1 ? DynArray<signed char>(0) : testBytes(seed + i);
    }
    return list;
}

template <typename T>
T testElement(int seed, int i) {
    return static_cast<T>(seed * 1000 + i * 3 + 1);
}

template <>
inline unsigned char testElement<unsigned char>(int seed, int i) {
    return static_cast<unsigned char>((seed + i) % 2);
}

template <>
inline std::string testElement<std::string>(int seed, int i) {
    return "e" + std::to_string(seed) + "." + std::to_string(i);
}

template <typename T>
DynArray<T> testArray(int seed) {
    DynArray<T> array(seed % 3 + 2);
    for (int i = 0; i < array.length(); ++i) {
        array[i] = testElement<T>(seed, i);
    }
    return array;
}

template <typename T>
std::string describe(const T& value) {
    std::ostringstream out;
    out << +value;
    return out.str();
}

inline std::string describe(const std::string& value) {
    return "\"" + value + "\"";
}

template <typename T>
std::string describe(const DynArray<T>& value) {
    if (value.isNull()) {
        return "null";
    }
    std::string out = "[";
    for (int i = 0; i < value.length(); ++i) {
        out += (i ? ", " : "") + describe(value.getPtr()[i]);
    }
    return out + "]";
}

template <typename T>
bool equalValue(const T& a, const T& b) {
    return a == b;
}

template <typename T>
bool equalValue(const DynArray<T>& a, const DynArray<T>& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() && b.isNull();
    }
    if (a.length() != b.length()) {
        return false;
    }
    for (int i = 0; i < a.length(); ++i) {
        if (!equalValue(a.getPtr()[i], b.getPtr()[i])) {
            return false;
        }
    }
    return true;
}

template <typename T>
bool sameValue(const T& a, const T& b, const char* stem, std::string* diff) {
    if (equalValue(a, b)) {
        return true;
    }
    if (diff != nullptr) {
        *diff += std::string(stem) + ": " + describe(a) + " vs " + describe(b) + "; ";
    }
    return false;
}

}  // namespace message_test
