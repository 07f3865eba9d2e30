/*
 * Finds nodes and measures their boxes in world points, so that a test can take a button from
 * buttonShowing and check its worldBox with boxInside.
 */
#include "support/scene/NodeBoxes.h"

#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"

namespace scenesupport {

// Only two opposite corners are converted, so the box fits a node that is moved or scaled up or
// down, not one that is turned.
engine::Rect worldBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Point low = node->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

bool boxInside(const engine::Rect& inner, const engine::Rect& outer) {
    // Touching edges count as inside.
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

engine::MenuItemSprite* buttonShowing(engine::Node* node, const char* picture) {
    if (node == nullptr) return nullptr;
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
        auto* image = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        // Compares the texture objects, not file names; an item with another picture is still
        // searched through its children below.
        if (image != nullptr && image->getTexture() == engine::Textures::getInstance().addImage(picture)) return item;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::MenuItemSprite* found = buttonShowing(child, picture)) return found;
    }
    return nullptr;
}

}  // namespace scenesupport
