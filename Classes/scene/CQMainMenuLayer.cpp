#include "scene/CQMainMenuLayer.h"

CQMainMenuLayer* CQMainMenuLayer::create() {
    CQMainMenuLayer* layer = new CQMainMenuLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
