/*
 * Flattens the running scene into a list and works out from it whether a player can see a label.
 * sceneNodes walks the tree once, noting for each node which node hides it, so whyNotSeen can
 * treat whatever follows an index as visited later. Boxes pass from a node's own space through its
 * world transform into frame pixels, where they are compared with the frame size and with each
 * other. The list holds plain node pointers, so use it before the scene changes.
 */
#include "HostScene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/menu/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/scene/Tintable.h"
#include "engine/touch/TouchDispatcher.h"

namespace hostscene {

std::string classNameOf(const engine::Node* node) {
    // Reads the type of the object itself, not of the pointer, so node must not be null: typeid
    // would throw.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void sceneNodes(engine::Node* node, engine::Node* hiddenBy, std::vector<SceneNode>& out) {
    if (node == nullptr) return;
    // Set only while still null, so the outermost invisible node is the one reported for its whole
    // subtree.
    if (hiddenBy == nullptr && !node->isVisible()) hiddenBy = node;
    out.push_back({node, hiddenBy});
    // A copy, so sorting does not reorder the node's own children.
    std::vector<engine::Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    for (engine::Node* child : children) sceneNodes(child, hiddenBy, out);
}

std::vector<SceneNode> runningScene() {
    std::vector<SceneNode> nodes;
    // With no running scene the list stays empty.
    sceneNodes(engine::Director::getInstance()->getRunningScene(), nullptr, nodes);
    return nodes;
}

engine::Rect surfaceBoxOf(const engine::Node* node) {
    const engine::Size& content = node->getContentSize();
    return surfaceBoxOf(node, engine::Rect(0, 0, content.width, content.height));
}

engine::Rect surfaceBoxOf(const engine::Node* node, const engine::Rect& box) {
    const engine::Rect world = node->nodeToWorldTransform().apply(box);
    const engine::Surface* surface = engine::Surface::getInstance();
    const float designHeight = surface->getDesignResolutionSize().height;
    // World y runs upwards from the bottom and the result downwards from the top. With a design
    // height of 640, a box at y 100 and 40 high has its top at 640 - 100 - 40 = 500, or 750 at a
    // scale of 1.5.
    return engine::Rect(world.origin.x * surface->getScaleX(),
                        (designHeight - world.origin.y - world.size.height) * surface->getScaleY(),
                        world.size.width * surface->getScaleX(), world.size.height * surface->getScaleY());
}

namespace {

engine::Point centreOf(const engine::Rect& box) {
    return engine::Point(box.getMidX(), box.getMidY());
}

}  // namespace

bool isAncestor(const engine::Node* ancestor, const engine::Node* node) {
    // Starts at the parent, so a node is not its own ancestor.
    for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (up == ancestor) return true;
    }
    return false;
}

std::string whyNotSeen(const std::vector<SceneNode>& scene, size_t at, const engine::Rect& box) {
    const SceneNode& label = scene[at];
    if (label.hiddenBy == label.node) return "it is not visible";
    if (label.hiddenBy != nullptr) return "its parent " + classNameOf(label.hiddenBy) + " is not visible";
    const engine::Tintable* tint = dynamic_cast<const engine::Tintable*>(label.node);
    if (tint != nullptr && tint->getDisplayedOpacity() == 0) return "its opacity is 0";
    const engine::Size& frame = engine::Surface::getInstance()->getFrameSize();
    const engine::Point centre = centreOf(box);
    char where[64];
    std::snprintf(where, sizeof(where), "(%.0f, %.0f)", centre.x, centre.y);
    if (box.size.width <= 0 || box.size.height <= 0) return std::string("it has no size at ") + where;
    // The far edges are outside: in a frame 960 wide, a centre at x 959.5 passes and one at 960
    // does not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= frame.width || centre.y >= frame.height) {
        return std::string("its centre ") + where + " lies outside the frame";
    }
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Only later entries can lie over the label. Its own descendants come later too, but they are
    // part of it and are skipped.
    for (size_t i = at + 1; i < scene.size(); ++i) {
        const SceneNode& over = scene[i];
        if (over.hiddenBy != nullptr || isAncestor(label.node, over.node)) continue;
        // A layer over it that takes the touches: a menu takes only those on its items, which are
        // buttons beside the label rather than something over it.
        engine::Layer* layer = dynamic_cast<engine::Layer*>(over.node);
        if (layer == nullptr || dynamic_cast<engine::Menu*>(layer) != nullptr ||
            !touches->isSwallowing(layer)) {
            continue;
        }
        // Only the centre counts, so a layer over just an edge of the label does not hide it.
        if (surfaceBoxOf(over.node).containsPoint(centre)) {
            return "it lies under " + classNameOf(over.node) + ", which covers it and swallows touches";
        }
    }
    return std::string();
}

}  // namespace hostscene
