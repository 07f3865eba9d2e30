// Feeds arbitrary bytes to the JSON reader and walks what it returns the way
// the game's wrapper does: members by name (case folded), items by index.
#include <cstddef>
#include <cstdint>

#include "engine/platform/Json.h"

namespace {

size_t walk(const engine::json::Node* node, int depth) {
    size_t total = 0;
    for (; node != nullptr; node = node->next) {
        ++total;
        if (node->name != nullptr) {
            total += engine::json::getObjectItem(node, node->name) != nullptr;
        }
        if (node->type == engine::json::TypeObject && node->child != nullptr &&
            node->child->name != nullptr) {
            total += engine::json::getObjectItem(node, node->child->name) != nullptr;
        }
        if (node->type == engine::json::TypeArray) {
            total += engine::json::getArrayItem(node, engine::json::getArraySize(node) - 1) != nullptr;
        }
        total += walk(node->child, depth + 1);
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::json::Node* root = engine::json::parse(reinterpret_cast<const char*>(data), size);
    if (root != nullptr) {
        volatile size_t seen = walk(root, 0);
        (void)seen;
        engine::json::free(root);
    }
    return 0;
}
