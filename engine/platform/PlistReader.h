// Reads XML property lists into engine objects: dict -> Dictionary, array ->
// Array, every scalar -> String (integer and real as their text, true "1",
// false "0"). Its own small XML reader: no DTD processing, no external
// entities, only the predefined and numeric character references.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Object;

class PlistReader {
  public:
    // The root object of the file found through Files (one reference owned by
    // the caller), or null (logged) when it is missing or malformed.
    static Object* readFile(const std::string& fileName);
    // The same for bytes in memory.
    static Object* parse(const unsigned char* data, size_t length);

    // Deepest nesting of dicts and arrays accepted.
    static constexpr int kMaxDepth = 512;
};

}  // namespace engine
