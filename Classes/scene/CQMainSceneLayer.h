// The heads-up layer over the map scene; so far only the badges of its
// function icons and its main menu layer.
#pragma once

#include <set>

#include "engine/scene/Layer.h"

class CQMainMenuLayer;

class CQMainSceneLayer : public engine::Layer {
  public:
    ~CQMainSceneLayer() override;

    // The main menu layer, or null (retained).
    CQMainMenuLayer* getMainMenuLayer() const { return m_pMainMenuLayer; }
    void setMainMenuLayer(CQMainMenuLayer* layer);

    // Lights or clears the badge of the function icon.
    virtual void setFuncNotifyFlag(int funcId, bool on);
    bool getFuncNotifyFlag(int funcId) const { return m_setNotifyFuncs.count(funcId) > 0; }

  private:
    std::set<int> m_setNotifyFuncs;
    CQMainMenuLayer* m_pMainMenuLayer = nullptr;
};
