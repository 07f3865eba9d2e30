// Feeds arbitrary bytes to the plist reader; anything it returns must be a
// well-formed object tree that releases cleanly.
#include <cstddef>
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/PlistReader.h"

namespace {

// Visits the tree recursively, so every nested object, key and string length is read. Each object
// counts 1, plus its text or key lengths: a dictionary holding "xyz" under the key "ab" gives 1 +
// (1 + 3) + 2 = 7.
size_t walk(engine::Object* object) {
    size_t total = 1;
    if (auto* array = dynamic_cast<engine::Array*>(object)) {
        for (engine::Object* item : *array) {
            total += walk(item);
        }
    } else if (auto* dictionary = dynamic_cast<engine::Dictionary*>(object)) {
        for (const auto& element : *dictionary) {
            total += walk(element.object) + element.strKey.size();
        }
    } else if (auto* text = dynamic_cast<engine::String*>(object)) {
        total += text->length();
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Object* root = engine::PlistReader::parse(data, size);
    if (root != nullptr) {
        // The volatile store keeps the walk's result in use, so the compiler can't discard it.
        volatile size_t seen = walk(root);
        (void)seen;
        // The caller owns the returned root; null means there is nothing to release.
        root->release();
    }
    return 0;
}
