// The texts a hostile server fills a field with to make a screen's layout build
// without bound (thousands of colour runs, tens of thousands of bytes, thousands
// of line breaks), and what a layout built of them: its nodes and its labels' area.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace scenesupport {

struct HostileText {
    const char* name;
    std::string text;
};

// The three kinds, each far past any bound a screen may give a text.
std::vector<HostileText> hostileTexts();

// The nodes of the tree, the node included.
int countNodes(engine::Node* node);
// The pixels the TTF labels of the tree render, in square points: a label of a
// huge text is one node, but its rendering is as large as the text.
double labelArea(engine::Node* node);

}  // namespace scenesupport
