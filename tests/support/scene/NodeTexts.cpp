/*
 * Collects label strings by a recursive walk, adding a node's own text before those of its
 * children.
 */
#include "support/scene/NodeTexts.h"

#include "engine/label/LabelProtocol.h"
#include "engine/scene/Node.h"

namespace scenesupport {

std::vector<std::string> visibleTexts(engine::Node* node) {
    std::vector<std::string> texts;
    // Stops before the children are visited, so a visible label under a hidden parent is not
    // reported.
    if (node == nullptr || !node->isVisible()) return texts;
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) {
        if (label->getString() != nullptr) texts.push_back(label->getString());
    }
    for (engine::Node* child : node->getChildren()) {
        std::vector<std::string> more = visibleTexts(child);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    return texts;
}

}  // namespace scenesupport
