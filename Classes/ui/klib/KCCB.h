// Loading of effect-file nodes from the "ccb/" folder; so far only whether
// the file loads.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace KCCB {

// The node of the effect file root + file (a "/" is added to root when it
// has none); null when the file does not load. So far the node is empty.
engine::Node* createNodeWithCCBIFile(const std::string& root, const std::string& file);

}  // namespace KCCB
