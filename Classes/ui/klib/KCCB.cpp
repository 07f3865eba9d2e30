/*
 * Reads effect files into node graphs and starts their timelines. The reader's root path is global
 * state, so it is switched only around one read. The play functions reach the timelines through
 * the AnimationManager kept as the node's user object, and do nothing when that object is missing
 * or of another class.
 */
#include "ui/klib/KCCB.h"

#include "engine/effects/AnimationManager.h"
#include "engine/effects/EffectReader.h"
#include "engine/scene/Node.h"
#include "ui/klib/KSpineJson.h"

namespace KCCB {

namespace {

engine::AnimationManager* managerOf(engine::Node* node) {
    return node != nullptr ? dynamic_cast<engine::AnimationManager*>(node->getUserObject()) : nullptr;
}

}  // namespace

engine::Node* createNodeWithCCBIFile(const std::string& root, const std::string& file) {
    std::string folder = root;
    // The emptiness test must come first, since back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '/') folder += '/';
    // The reader resolves the file and the pictures it names under its root;
    // the root of other readers is given back afterwards.
    const std::string previous = engine::EffectReader::getRootPath();
    engine::EffectReader::setRootPath(folder);
    engine::Node* node = file.empty() ? nullptr : engine::EffectReader::readNodeGraph(file);
    engine::EffectReader::setRootPath(previous);
    if (node == nullptr) k_gt_InsertBreakpoint(-1);
    return node;
}

void playCCBNodeTimelineByIndex(engine::Node* node, int index) {
    engine::AnimationManager* manager = managerOf(node);
    // A negative index has to stop here: cast to size_t it would become a huge one.
    if (manager == nullptr || index < 0) return;
    manager->runByIndex(static_cast<size_t>(index));
}

void playCCBNodeTimelineByName(engine::Node* node, const char* name) {
    engine::AnimationManager* manager = managerOf(node);
    if (manager == nullptr || name == nullptr) return;
    manager->runByName(name);
}

}  // namespace KCCB
