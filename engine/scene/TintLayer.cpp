/*
 * Provides the factory for tinted layers: an autoreleased layer, or null when init() fails.
 */
#include "engine/scene/TintLayer.h"

namespace engine {

TintLayer* TintLayer::create() {
    TintLayer* layer = new TintLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

}  // namespace engine
