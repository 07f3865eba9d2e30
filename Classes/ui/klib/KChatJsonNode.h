// The rich-text node built from a JSON element list; so far only the builders
// of its elements (sprite, label, line break).
#pragma once

#include "ui/klib/KSpineJson.h"

namespace engine {
struct Point;
}

class KChatJsonNode {
  public:
    // {"type": "sprite", "string": path, "offsetX": x, "offsetY": y}; 0 and 0
    // for a null point; an empty value for a null path.
    static KSpineJson createSpriteJson(const char* path, const engine::Point* offset);
    // {"type": "label", "string": text}, the first length bytes when length
    // is 0 or more; an empty value for a null text.
    static KSpineJson createLabelJson(const char* text, int length);
    // {"type": "lineBreak"}.
    static KSpineJson createLineBreakJson();
};
