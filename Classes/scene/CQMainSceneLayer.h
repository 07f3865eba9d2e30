// The heads-up layer over the map scene; so far only its main menu, the
// badges of its function icons and the chat button's request state.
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

    // The chat button's request state: 0 idle, 1 show, 2 shown, 3 hide.
    static int mChatShowState;

  private:
    std::set<int> m_setNotifyFuncs;
    CQMainMenuLayer* m_pMainMenu = nullptr;  // a child
};
