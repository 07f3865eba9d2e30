// Helpers over the widget objects of widget-tree layout files: the options
// every widget shares, file names and colours of the options, and finding a
// built node by the name the file gave it.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}
class KSpineJson;

class KCCLayout {
  public:
    virtual ~KCCLayout() = default;

    // Position, anchor, size (unless "ignoreSize"), scale, rotation, tag, z
    // order, visibility and the name as a string user object (when the node
    // has none); -1 for a null node or empty options.
    static int initNodeWithJson(engine::Node* node, const KSpineJson& options);
    // "fileNameData"."path", or null.
    static const char* getFileNameFromOption(const KSpineJson& options);
    // "colorR", "colorG", "colorB" / "textColorR", "textColorG", "textColorB" (0 each).
    static void getColorFromOption(const KSpineJson& options, engine::Color3& colour);
    static void getTextColorFromOption(const KSpineJson& options, engine::Color3& colour);
    // Breadth first from root (included): the first node whose user object is
    // a string equal to name; null when none.
    static engine::Node* findNodeByName(engine::Node* root, const char* name);
};
