// From the opacity at start to the given one.
#pragma once

#include "engine/actions/FadeAction.h"

namespace engine {

class FadeTo : public FadeAction {
  public:
    static FadeTo* create(float duration, unsigned char opacity);
    bool initWithDuration(float duration, unsigned char opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    unsigned char m_cEnd = 255;
    unsigned char m_cStart = 255;
};

}  // namespace engine
