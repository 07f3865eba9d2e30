// The tip-prompt manager: the one object behind the tip-prompt layer.
#pragma once

namespace engine {
class Node;
}

class xpTipToTargetManagement {
  public:
    static xpTipToTargetManagement* sharexpTipToTargetManagement();

    // The prompt node shown beside the function icons, or null; retained.
    engine::Node* getTargetTipToNode() const { return m_pTipToNode; }
    void setTargetTipToNode(engine::Node* node);

    xpTipToTargetManagement(const xpTipToTargetManagement&) = delete;
    xpTipToTargetManagement& operator=(const xpTipToTargetManagement&) = delete;

  private:
    xpTipToTargetManagement() = default;

    engine::Node* m_pTipToNode = nullptr;  // retained
};
