// The timelines of an effect read by EffectReader, kept as the root node's
// user object: ordered {name, id}; running one starts it at once on the root
// and stops the one that ran before.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/effects/Timeline.h"

namespace engine {

class Action;
class Node;

class AnimationManager : public Object {
  public:
    static constexpr int kTimelineActionTag = 0x7E1E;

    AnimationManager() = default;
    ~AnimationManager() override;

    // The root is not retained (it owns this manager); named nodes are.
    void setRootNode(Node* root) { m_pRoot = root; }
    Node* getRootNode() const { return m_pRoot; }
    void addNamedNode(const std::string& name, Node* node);
    Node* getNodeByName(const std::string& name) const;
    void addTimeline(const Timeline& timeline) { m_vTimelines.push_back(timeline); }
    const std::vector<Timeline>& getTimelines() const { return m_vTimelines; }

    // False when there is no such timeline.
    bool runByName(const std::string& name);
    bool runById(int id);
    // The timeline at that place in the file's order.
    bool runByIndex(size_t index);
    const std::string& getRunningTimelineName() const { return m_strRunning; }

  private:
    bool run(const Timeline& timeline);

    Node* m_pRoot = nullptr;
    std::vector<std::pair<std::string, Node*>> m_vNamed;
    std::vector<Timeline> m_vTimelines;
    std::string m_strRunning;
};

}  // namespace engine
