// A touch router for menu items placed anywhere in a screen's node tree: the
// owner adds the items and forwards its touches; the menu hit-tests them (the
// first added wins), highlights while the finger is down and activates on
// release. In radio mode it keeps one item selected and reports the choice to
// its delegate. During a tutorial step that allows no dragging the highlight
// does not follow the finger.
#pragma once

#include "engine/base/Object.h"

namespace engine {
class Array;
class MenuItem;
class Node;
class Touch;
}  // namespace engine

class IQorUiVirtualMenuDelegate;

class qorUiVirtualMenu : public engine::Object {
  public:
    static qorUiVirtualMenu* create();
    ~qorUiVirtualMenu() override;

    // Appended; no duplicate check, the item's parent untouched.
    virtual void addItem(engine::MenuItem* item);
    // Every visible, enabled item with the tag; the selected pointer is
    // cleared when it has the tag (the index stays).
    virtual void removeItemByTag(int tag);
    // That item, whatever its state; the selection goes with it.
    void removeItem(engine::MenuItem* item);

    // True when an item was hit (in radio mode also the selected one again).
    virtual bool touchBegan(engine::Touch* touch);
    virtual void touchMoved(engine::Touch* touch);
    virtual void touchEnded(engine::Touch* touch);
    virtual void touchCancelled(engine::Touch* touch);

    virtual bool getIsRadioBT() const { return m_bIsRadioBT; }
    virtual void setIsRadioBT(bool radio) { m_bIsRadioBT = radio; }
    virtual IQorUiVirtualMenuDelegate* getMenuDelegate() const { return m_pMenuDelegate; }
    virtual void setMenuDelegate(IQorUiVirtualMenuDelegate* delegate) { m_pMenuDelegate = delegate; }
    virtual engine::Array* getItemArray() const { return m_pItemArray; }
    virtual engine::MenuItem* getSelectedItem() const { return m_pSelectedItem; }
    virtual int getSelectIndex() const { return m_nSelectIndex; }
    virtual bool getTouchInGuide() const { return m_bTouchInGuide; }
    virtual void setTouchInGuide(bool inGuide) { m_bTouchInGuide = inGuide; }

    // Selection from code; an index outside the array only clears it.
    void setCurSelectItemByIndex(int index);
    // The first enabled item, visible up to a scene, whose content box holds
    // the touch in its own space; outIndex gets its index or -1.
    engine::MenuItem* itemForTouch(engine::Touch* touch, int* outIndex) const;
    // The first item with the tag, whatever its state; null when none.
    engine::MenuItem* getMenuItemByTag(int tag) const;
    // With removeFromParent the items first leave their parents (no clean-up).
    void removeAllItem(bool removeFromParent);

    // The node and every ancestor visible, up to a scene.
    static bool isVisible(engine::Node* node);

  protected:
    qorUiVirtualMenu();
    // Sets the touch-in-guide flag when a tutorial step allows no dragging.
    void applyGuideFreeze();
    // The highlight moves to the item under the finger (or to none).
    void followTouch(engine::Touch* touch);

    bool m_bIsRadioBT = false;
    IQorUiVirtualMenuDelegate* m_pMenuDelegate = nullptr;  // not owned
    engine::Array* m_pItemArray = nullptr;                  // retained
    engine::MenuItem* m_pSelectedItem = nullptr;            // one of the items
    int m_nSelectIndex = -1;
    bool m_bTouchInGuide = false;
};
