/*
 * Provides the factory for tinted nodes: autoreleased, or null when init() fails.
 */
#include "engine/scene/TintNode.h"

namespace engine {

TintNode* TintNode::create() {
    TintNode* node = new TintNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

}  // namespace engine
