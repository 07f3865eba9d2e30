// What the host's script steps and its layout check read in the running scene:
// its nodes in drawing order, their boxes on the surface, and whether a player
// sees a label.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

namespace hostscene {

// One node of the running scene, and the node that hides it: itself or the first of its parents
// that is not visible (null when it is shown).
struct SceneNode {
    engine::Node* node;
    engine::Node* hiddenBy;
};

// The class name of the node without its namespaces.
std::string classNameOf(const engine::Node* node);
// Every node under the node in visiting order (children by z, then arrival), parents first.
void sceneNodes(engine::Node* node, engine::Node* hiddenBy, std::vector<SceneNode>& out);
std::vector<SceneNode> runningScene();
// The node's box on the surface, in frame pixels with the origin top left.
engine::Rect surfaceBoxOf(const engine::Node* node);
// A box in the node's own space on the surface, as surfaceBoxOf.
engine::Rect surfaceBoxOf(const engine::Node* node, const engine::Rect& box);
bool isAncestor(const engine::Node* ancestor, const engine::Node* node);
// Why a player does not see the label at index at of the scene's nodes, whose box on the surface
// is box, or empty when one does: a player sees a label that is visible with all its parents, whose
// displayed opacity is above 0, whose centre lies inside the frame and that no layer drawn over it
// covers while swallowing touches.
std::string whyNotSeen(const std::vector<SceneNode>& scene, size_t at, const engine::Rect& box);

}  // namespace hostscene
