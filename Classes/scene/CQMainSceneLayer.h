// The heads-up layer over the map scene; so far only its main menu and the
// badges of its function icons.
#pragma once

#include <set>

#include "engine/scene/Layer.h"

class CQMainMenuLayer;

class CQMainSceneLayer : public engine::Layer {
  public:
    // A new layer holding its main menu, autoreleased.
    static CQMainSceneLayer* create();
    bool init() override;

    // The main menu, or null.
    CQMainMenuLayer* getMainMenuLayer() const { return m_pMainMenu; }

    // Lights or clears the badge of the function icon.
    virtual void setFuncNotifyFlag(int funcId, bool on);
    bool getFuncNotifyFlag(int funcId) const { return m_setNotifyFuncs.count(funcId) > 0; }

  private:
    std::set<int> m_setNotifyFuncs;
    CQMainMenuLayer* m_pMainMenu = nullptr;  // a child
};
