/*
 * Makes oversized texts to feed a screen, and measures by recursive walks what the screen built
 * from them. A null node counts as nothing in both walks.
 */
#include "support/scene/HostileTexts.h"

#include "engine/label/TtfLabel.h"
#include "engine/scene/Node.h"

namespace scenesupport {

std::vector<HostileText> hostileTexts() {
    std::string runs;
    // Each run holds its own number, so no two neighbouring runs are the same text.
    for (int i = 0; i < 3000; ++i) runs += "<cFF0000>" + std::to_string(i) + "</c>";
    return {{"3000 colour runs", runs},
            {"40000 bytes", std::string(40000, 'x')},
            {"4000 line breaks", "a" + std::string(4000, '\n') + "b"}};
}

int countNodes(engine::Node* node) {
    if (node == nullptr) return 0;
    int count = 1;
    for (engine::Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

double labelArea(engine::Node* node) {
    if (node == nullptr) return 0;
    double area = 0;
    if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) {
        const engine::Size size = label->getContentSize();
        // Widened before the product, so that the area is summed in double.
        area += static_cast<double>(size.width) * size.height;
    }
    for (engine::Node* child : node->getChildren()) area += labelArea(child);
    return area;
}

}  // namespace scenesupport
