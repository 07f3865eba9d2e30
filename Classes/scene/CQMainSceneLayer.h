// The heads-up layer over the map scene; so far only its main menu, the
// badges of its function icons, the chat button's request state and what
// the tutorial asks of its menus.
#pragma once

#include <set>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Layer.h"

class CQMainMenuLayer;
namespace engine {
class MenuItem;
}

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

    // The first menu item with the tag anywhere in the layer's tree, or null.
    engine::MenuItem* getMenuItemByTag(int tag) const;
    // The world position of that item's centre; (0, 0) when there is none.
    engine::Point getMenuItemPositionByTag(int tag) const;
    // Slides the main menu open or shut.
    void openMainMenu() { m_bMainMenuOpen = true; }
    void closeMeinMenu() { m_bMainMenuOpen = false; }
    bool isMainMenuOpen() const { return m_bMainMenuOpen; }
    // Unlocks the function menu item with the tag; the tags in call order.
    void addMainMenuItem(int tag) { m_vAddedMenuItems.push_back(tag); }
    const std::vector<int>& getAddedMenuItems() const { return m_vAddedMenuItems; }
    // The chat button's request state: 0 idle, 1 show, 2 shown, 3 hide.
    static int mChatShowState;

  private:
    std::set<int> m_setNotifyFuncs;
    CQMainMenuLayer* m_pMainMenu = nullptr;  // a child
    std::vector<int> m_vAddedMenuItems;
    bool m_bMainMenuOpen = false;
};
