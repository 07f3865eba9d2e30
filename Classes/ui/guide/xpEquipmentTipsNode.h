// The better-equipment prompt of the map screen: a small panel at the lower
// right that offers to put on an item beating what the role wears in its
// slot, one slot after another, each for 0.8 s in, 3 s held and 0.8 s out.
// It waits while a dialog, a plot, a battle, a guide other than 200, a
// level-up display or the feature prompt is showing. A touch on the panel
// opens the bag and forgets the other waiting items.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Dictionary;
}
namespace TOVRA {
class GameItem;
}
class qorUiVirtualMenu;

class xpEquipmentTipsNode : public qorUiTouchLayer {
  public:
    static constexpr int kPanelTag = 0;
    static constexpr int kPanelWidth = 202;
    static constexpr int kPanelHeight = 208;
    // The feature prompt on the shared root layer.
    static constexpr int kTipToTag = 564;

    // A new prompt, autoreleased; null when initialisation fails.
    static xpEquipmentTipsNode* create();
    ~xpEquipmentTipsNode() override;
    bool init() override;

    // Queues the item under its equipment slot, replacing one waiting there;
    // a null item is ignored.
    void addEquip(TOVRA::GameItem* equipment);
    // The button and the panel: opens the bag, forgets every waiting item and closes the panel.
    void putOn(engine::Object* sender);
    // Closes the panel (if any) and counts one item as taken.
    void nextNode();

    // The per-frame step: shows the next waiting item when nothing blocks.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Targeted at priority -128, not swallowing; a touch is claimed only while a panel shows.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // A panel is showing (the feature prompt waits on it).
    static bool getIsShowing() { return s_bIsShowing; }
    static void setIsShowing(bool showing) { s_bIsShowing = showing; }

    engine::Dictionary* getWaitDict() const { return m_pWaitDict; }
    int getWaitCount() const { return m_nWaitCount; }
    bool getPanelShown() const { return m_bPanelShown; }
    qorUiVirtualMenu* getTipsMenu() const { return m_pTipsMenu; }

  private:
    xpEquipmentTipsNode() = default;

    // Something more important is on screen.
    static bool isHeldBack();
    void showPanel(TOVRA::GameItem* item);
    void appearAction();
    void disappearAction();

    qorUiVirtualMenu* m_pTipsMenu = nullptr;  // retained
    engine::Dictionary* m_pWaitDict = nullptr;  // retained; slot -> item
    int m_nWaitCount = 0;
    bool m_bPanelShown = false;

    static bool s_bIsShowing;
};
