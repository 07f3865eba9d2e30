// The heads-up layer's main menu; so far only the exclamation mark of its
// function menu.
#pragma once

#include "engine/scene/Layer.h"

class CQMainMenuLayer : public engine::Layer {
  public:
    static CQMainMenuLayer* create();

    // Shows or hides the exclamation mark item of the function menu.
    virtual void setCurrExclamationState(bool show) { m_bExclamation = show; }
    bool getCurrExclamationState() const { return m_bExclamation; }

  private:
    bool m_bExclamation = false;
};
