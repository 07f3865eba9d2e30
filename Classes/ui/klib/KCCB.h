// Effect-file nodes (node graphs with timelines) read through the engine's
// effect reader; the units read theirs from the "ccb/" folder.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace KCCB {

// The node graph of the file under root (a "/" is added to root when it has
// none), its animation manager as the node's user object; null when the file
// cannot be read.
engine::Node* createNodeWithCCBIFile(const std::string& root, const std::string& file);
// Runs the node's timeline at that index (from 0) at once; nothing for a node
// without timelines or an index out of range.
void playCCBNodeTimelineByIndex(engine::Node* node, int index);
// Runs the first timeline of that exact name at once; nothing when none.
void playCCBNodeTimelineByName(engine::Node* node, const char* name);

}  // namespace KCCB
