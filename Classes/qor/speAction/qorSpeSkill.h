// The skill name shown in battle: the name slides up and fades in over a
// fixed background, stays, and then the whole fades out and goes.
#pragma once

#include "qor/speAction/qorSpeAction.h"

class qorSpeSkill : public qorSpeAction {
  public:
    static qorSpeSkill* create();
    ~qorSpeSkill() override;

    // Both become children, the background first; the second is the one that
    // moves (a colour-capable node).
    void initWithNode(engine::Node* backNode, engine::Node* moveNode);
    // Without a move node nothing runs and the node stays.
    void onEnter() override;
    // The end of the stay: fades the whole out, then ends.
    void callBackFunc();

    virtual engine::Node* getMoveNode() const { return m_pMoveNode; }
    // Retained.
    virtual void setMoveNode(engine::Node* node);

  private:
    engine::Node* m_pMoveNode = nullptr;
    bool m_bStarted = false;
};
