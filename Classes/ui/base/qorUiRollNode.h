// A marquee: one content node that scrolls endlessly through the clip
// rectangle at a constant speed, entering at one edge and leaving at the
// other, then starting again.
#pragma once

#include "engine/scene/Node.h"
#include "ui/base/qorUiCliper.h"

namespace engine {
class Action;
}

class qorUiRollNode : public engine::Node, public qorUiCliper {
  public:
    // direction 0: horizontal, moving left; any other value: vertical, moving
    // down. duration: seconds of one pass. The clip rectangle is set by the
    // owner through the clipper's operations.
    static qorUiRollNode* create(engine::Node* node, int direction, float duration);

    qorUiRollNode();
    ~qorUiRollNode() override;

    // Replaces every child by node (anchored at (0, 0), retained); node must not be null.
    virtual void setRollNode(engine::Node* node);
    engine::Node* getRollNode() const { return m_pRollNode; }

    // One pass from just outside the window (right of it, or above it) to
    // just past the other edge.
    void runRollAction();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;

  private:
    engine::Node* m_pRollNode;  // retained, the only child
    int m_nDirection;
    float m_fDuration;
    engine::Action* m_pMoveAction;  // retained; null when none
};
