// A screen base with a hidden full-window background and a menu of global
// buttons built on demand, driven by set-up hooks that a derived screen fills
// in: its data and global buttons once, at the first initialisation; its
// network handlers at every entry.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Menu;
class MenuItem;
class Object;
}
class UI_BackgroundLayer;

class uiBaseLayer : public qorUiTouchLayer {
  public:
    // Anchor (0, 0), window size, and the common background centred and hidden.
    uiBaseLayer();
    ~uiBaseLayer() override = default;

    // The layer's initialisation; the first time only, InitData() then InitGlobalButton().
    bool init() override;
    // InitProtocol(), then the layer's entry.
    void onEnter() override;
    // Lowers the busy spinner's count by one, then the layer's exit.
    void onExit() override;

    virtual void InitData() {}
    virtual void InitProtocol() {}
    virtual void onClickGlobalMenu(engine::MenuItem* item) { (void)item; }
    // Adds the item to the global menu (made on first use) with the tag, at (x, y).
    virtual void addGlobalItem(engine::MenuItem* item, int tag, float x, float y);
    virtual void addGlobalItem(engine::MenuItem* item, int tag, const engine::Point& point);
    // Builds the global buttons first when there is no menu yet; null when no item has the tag.
    virtual engine::MenuItem* getGlobalMenuItemByTag(int tag);
    virtual void InitGlobalButton() {}

    // The callback of every global item.
    void _onClickGlobalMenu(engine::Object* sender);

    engine::Menu* getGlobalMenu() const { return m_pGlobalMenu; }
    UI_BackgroundLayer* getBackground() const { return m_pBackground; }
    bool isSetUp() const { return m_bSetUp; }

  private:
    engine::Menu* m_pGlobalMenu = nullptr;         // a child of the layer
    bool m_bSetUp = false;
    UI_BackgroundLayer* m_pBackground = nullptr;   // a child of the layer
};
