// The heads-up layer over the map scene; so far only the badges of its
// function icons.
#pragma once

#include <set>

#include "engine/scene/Layer.h"

class CQMainSceneLayer : public engine::Layer {
  public:
    // Lights or clears the badge of the function icon.
    virtual void setFuncNotifyFlag(int funcId, bool on);
    bool getFuncNotifyFlag(int funcId) const { return m_setNotifyFuncs.count(funcId) > 0; }

  private:
    std::set<int> m_setNotifyFuncs;
};
