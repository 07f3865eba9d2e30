#include "ui/klib/KCCLayout.h"

#include <cstring>
#include <deque>

#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "ui/klib/KSpineJson.h"

namespace {

unsigned char channel(const KSpineJson& options, const char* key) {
    return static_cast<unsigned char>(options.getItemInt(key, 0));
}

}  // namespace

int KCCLayout::initNodeWithJson(engine::Node* node, const KSpineJson& options) {
    if (node == nullptr || options.empty()) return k_gt_InsertBreakpoint(-1);
    node->setPosition(options.getItemFloat("x", 0), options.getItemFloat("y", 0));
    node->setAnchorPoint(engine::Point(options.getItemFloat("anchorPointX", 0), options.getItemFloat("anchorPointY", 0)));
    if (!options.getItemBoolean("ignoreSize", false)) {
        node->setContentSize(engine::Size(options.getItemFloat("width", 0), options.getItemFloat("height", 0)));
    }
    node->setScaleX(options.getItemFloat("scaleX", 1));
    node->setScaleY(options.getItemFloat("scaleY", 1));
    node->setRotation(options.getItemFloat("rotation", 0));
    node->setTag(options.getItemInt("tag", 0));
    node->setZOrder(options.getItemInt("ZOrder", 0));
    node->setVisible(options.getItemBoolean("visible", true));
    const KSpineJson name = options.getItem("name");
    if (name.getType() == 4 && node->getUserObject() == nullptr) {
        node->setUserObject(engine::String::create(name.getString("")));
    }
    return 0;
}

const char* KCCLayout::getFileNameFromOption(const KSpineJson& options) {
    return options.getItem("fileNameData").getItemString("path", nullptr);
}

void KCCLayout::getColorFromOption(const KSpineJson& options, engine::Color3& colour) {
    colour = engine::Color3(channel(options, "colorR"), channel(options, "colorG"), channel(options, "colorB"));
}

void KCCLayout::getTextColorFromOption(const KSpineJson& options, engine::Color3& colour) {
    colour = engine::Color3(channel(options, "textColorR"), channel(options, "textColorG"),
                            channel(options, "textColorB"));
}

engine::Node* KCCLayout::findNodeByName(engine::Node* root, const char* name) {
    if (root == nullptr || name == nullptr) return nullptr;
    std::deque<engine::Node*> queue{root};
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        auto* text = dynamic_cast<engine::String*>(node->getUserObject());
        if (text != nullptr && text->getString() == name) return node;
        for (engine::Node* child : node->getChildren()) queue.push_back(child);
    }
    return nullptr;
}
