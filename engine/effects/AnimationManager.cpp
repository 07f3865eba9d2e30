/*
 * Finds a timeline by name, id or position and hands it to run, which resolves its tracks to nodes
 * and starts one tagged action on the root. Names are looked up at each run, so nodes may be added
 * after the timelines.
 */
#include "engine/effects/AnimationManager.h"

#include "engine/effects/TimelineAction.h"
#include "engine/scene/Node.h"

namespace engine {

AnimationManager::~AnimationManager() {
    for (auto& entry : m_vNamed) {
        // The root was never retained, so it must not be released. This relies on the root being
        // set before it is named.
        if (entry.second != m_pRoot) entry.second->release();
    }
}

void AnimationManager::addNamedNode(const std::string& name, Node* node) {
    // The first node to take a name keeps it; later duplicates are ignored.
    if (!node || name.empty() || getNodeByName(name)) return;
    if (node != m_pRoot) node->retain();
    m_vNamed.emplace_back(name, node);
}

Node* AnimationManager::getNodeByName(const std::string& name) const {
    for (const auto& entry : m_vNamed) {
        if (entry.first == name) return entry.second;
    }
    return nullptr;
}

bool AnimationManager::runByName(const std::string& name) {
    for (const Timeline& t : m_vTimelines) {
        if (t.name == name) return run(t);
    }
    return false;
}

bool AnimationManager::runById(int id) {
    for (const Timeline& t : m_vTimelines) {
        if (t.id == id) return run(t);
    }
    return false;
}

bool AnimationManager::runByIndex(size_t index) {
    return index < m_vTimelines.size() && run(m_vTimelines[index]);
}

bool AnimationManager::run(const Timeline& timeline) {
    if (!m_pRoot) return false;
    std::vector<Node*> nodes;
    // An unknown name adds a null, keeping nodes[i] paired with tracks[i].
    for (const Track& track : timeline.tracks) nodes.push_back(getNodeByName(track.nodeName));
    m_pRoot->stopActionByTag(kTimelineActionTag);
    TimelineAction* action = TimelineAction::create(timeline, nodes);
    action->setTag(kTimelineActionTag);
    action->applyAt(0);  // the start values show at once
    m_pRoot->runAction(action);
    m_strRunning = timeline.name;
    return true;
}

}  // namespace engine
