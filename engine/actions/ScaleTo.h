// Scales the target from its scale at start to the given x and y scale.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ScaleTo : public IntervalAction {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float m_fEndX = 1, m_fEndY = 1;
    float m_fStartX = 1, m_fStartY = 1;
};

}  // namespace engine
