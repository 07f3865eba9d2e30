/*
 * Provides the factory for batch nodes: an autoreleased batch, or null when init() fails.
 */
#include "engine/scene/SpriteBatch.h"

namespace engine {

SpriteBatch* SpriteBatch::create() {
    SpriteBatch* batch = new SpriteBatch();
    if (batch->init()) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

}  // namespace engine
