// Parses arbitrary bytes with the JSON value handle, prints the tree, and
// checks that the text reads back as the same shape with the same names and
// strings (the printer's escaping keeps player text inside its value), and
// that a deep copy has the same shape. (A copy rebuilds numbers from their
// float value, so a large integer may print differently.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/Json.h"
#include "ui/klib/KSpineJson.h"

namespace {

bool sameText(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) {
        return (a == nullptr || *a == '\0') && (b == nullptr || *b == '\0');
    }
    return std::strcmp(a, b) == 0;
}

bool sameShape(const engine::json::Node* a, const engine::json::Node* b) {
    for (; a != nullptr && b != nullptr; a = a->next, b = b->next) {
        if (a->type != b->type || !sameText(a->name, b->name) || !sameText(a->valuestring, b->valuestring) ||
            !sameShape(a->child, b->child)) {
            return false;
        }
    }
    return a == nullptr && b == nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    KSpineJson json;
    if (!json.initWithString(text.c_str())) {
        return 0;
    }
    std::string printed;
    json.toString(printed);
    KSpineJson back;
    if (!back.initWithString(printed.c_str()) || !sameShape(json.getJson(), back.getJson())) {
        std::abort();
    }
    KSpineJson copy = json.clone();
    if (!sameShape(json.getJson(), copy.getJson())) {
        std::abort();
    }
    copy.dispose();
    back.dispose();
    json.dispose();
    return 0;
}
