// Static helpers of the K widgets and screens: hit tests of touches against
// nodes and menu items, a millisecond clock for the scroll physics, the window
// size, node searches by tag, a stable sort of object arrays, and string
// splitting and blank stripping.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {
class Array;
class MenuItem;
class Node;
class Object;
class Touch;
}  // namespace engine

class KUi {
  public:
    // The node exists, is visible itself, runs on the stage and holds the
    // point (its content rectangle, edges included).
    static bool isWorldPointInNode(const engine::Point& worldPoint, engine::Node* node);
    // From the last element to the first: the first enabled menu item, visible
    // up to a scene, whose content rectangle holds the touch; null when none.
    static engine::MenuItem* getItemForTouch(engine::Array* items, engine::Touch* touch);
    // The node and every ancestor are visible and the chain reaches a scene.
    static bool isVisible(engine::Node* node);
    // The parent is the node itself or one of its ancestors.
    static bool isParent(engine::Node* parent, engine::Node* node);
    // Time of day in milliseconds from the engine clock, wrapping in 32 bits;
    // for differences only.
    static int getTickMs();
    // The engine's window size in points.
    static engine::Size getScreenSize();
    // Nodes of the tree, the root included; 0 for null.
    static int getNodeCountInTree(engine::Node* root);
    // A font size read from a file or a message, held within the sizes the
    // font draws (NaN gives the smallest); a size it moves is logged with
    // where it came from.
    static float boundFontSize(float size, const char* from);

    // The searches of KCocoUi.
    static engine::Node* findNodeByTag(engine::Node* root, int tag, bool depthFirst);
    static engine::Node* findNodeByTagBreadthFirst(engine::Node* root, int tag);
    static engine::Node* findNodeByTagDepthFirst(engine::Node* root, int tag);
    static void findNodesByType(engine::Node* root, int type, std::vector<engine::Node*>& nodes);

    // Stable insertion sort in place; compare > 0 means the first goes after.
    static void sortArray(engine::Array* array, int (*compare)(engine::Object*, engine::Object*));

    // Cuts at the first (or, fromEnd, last) byte found in delimiters; without
    // one, before is the whole text.
    static void splitString(const std::string& text, const std::string& delimiters, std::string& before,
                            std::string& after, bool fromEndFlag);
    // Every non-empty piece between delimiter bytes, in order.
    static void splitString(const std::string& text, const std::string& delimiters,
                            std::vector<std::string>& parts);
    // The text without ASCII spaces and tabs; multi-byte characters kept whole.
    static void stripBlankChar(const std::string& text, std::string& out);
    static void splitPathAndFileName(const std::string& path, std::string& folder, std::string& file);
    static void splitFileName(const std::string& name, std::string& base, std::string& extension);
};
