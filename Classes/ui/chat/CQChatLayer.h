// The chat layer; its per-frame tick comes from the error display layer.
#pragma once

#include "engine/scene/Layer.h"

class CQChatLayer : public engine::Layer {
  public:
    static CQChatLayer* create();

    // The chat's frame step.
    virtual void onUpdate(float dt);
    // Frame steps received so far.
    unsigned int getUpdateCount() const { return m_uUpdates; }

  private:
    unsigned int m_uUpdates = 0;
};
