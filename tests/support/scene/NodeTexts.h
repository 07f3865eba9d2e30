// What a tree of nodes shows as text: the strings of its visible labels.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace scenesupport {

// The texts of the labels under the node (the node included), depth first in
// drawing order; a hidden node hides its whole subtree.
std::vector<std::string> visibleTexts(engine::Node* node);

}  // namespace scenesupport
