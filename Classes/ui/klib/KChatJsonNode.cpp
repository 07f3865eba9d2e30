#include "ui/klib/KChatJsonNode.h"

#include <cstring>
#include <string>

#include "engine/scene/Geometry.h"

KSpineJson KChatJsonNode::createSpriteJson(const char* path, const engine::Point* offset) {
    if (path == nullptr) return KSpineJson();
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("sprite", "type"));
    element.addItem(KSpineJson::createValue(path, "string"));
    element.addItem(KSpineJson::createValue(offset != nullptr ? offset->x : 0.0f, "offsetX"));
    element.addItem(KSpineJson::createValue(offset != nullptr ? offset->y : 0.0f, "offsetY"));
    return element;
}

KSpineJson KChatJsonNode::createLabelJson(const char* text, int length) {
    if (text == nullptr) return KSpineJson();
    std::string shown = text;
    if (length >= 0 && static_cast<size_t>(length) < shown.size()) shown.resize(static_cast<size_t>(length));
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("label", "type"));
    element.addItem(KSpineJson::createValue(shown.c_str(), "string"));
    return element;
}

KSpineJson KChatJsonNode::createLineBreakJson() {
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("lineBreak", "type"));
    return element;
}
