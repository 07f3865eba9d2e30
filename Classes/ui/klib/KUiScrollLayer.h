// A clipped, scrollable area for nodes the screen places itself. The nodes
// are children of the map node; fixNodes moves them as one block to the start
// and sizes the content to fit. Tappable items are found through the
// registered KUiMenuItems groups.
#pragma once

#include <vector>

#include "engine/base/Array.h"
#include "ui/klib/KUiScrollBase.h"

class KUiScrollLayer : public KUiScrollBase {
  public:
    static KUiScrollLayer* create();
    KUiScrollLayer() = default;

    // The map node gets the same size, then the nodes are placed again.
    void setContentSize(const engine::Size& size) override;

    // Eased moves; the handler's state is left alone.
    virtual void scrollToBeg(float seconds);
    virtual void scrollToEnd(float seconds);
    virtual void scrollToNode(float seconds, int index);
    // A child of the map node with its own z order and tag, where it stands.
    virtual void addNode(engine::Node* node);
    // Also drops the items of the groups that are no longer inside the layer.
    virtual void removeNode(engine::Node* node);
    virtual void removeNodeByIndex(int index);
    virtual void removeNodeByTag(int tag);
    virtual void removeAllNodes();
    virtual const std::vector<engine::Node*>* getNodes();
    virtual int getNodeCount();
    virtual void addMenuItems(engine::Array* items);
    virtual void removeMenuItems(engine::Array* items);
    virtual void removeMenuItemsAtIndex(int index);
    virtual void removeAllMenuItems();
    virtual int getMenuItemsCount();
    virtual bool getAlreadyHead() { return m_bAlreadyHead; }
    virtual void setAlreadyHead(bool head) { m_bAlreadyHead = head; }
    virtual bool getAlreadyTail() { return m_bAlreadyTail; }
    virtual void setAlreadyTail(bool tail) { m_bAlreadyTail = tail; }

    // From the last registered group to the first, while the map has nodes.
    engine::MenuItem* itemForTouch(engine::Touch* touch) override;
    // On the stage and in a registered group.
    bool offersItem(engine::MenuItem* item) override;
    void updateIsHeadTail() override;
    void fixNodes();
    // Moves the nodes as one block padding from the content's start and grows
    // the content to fit, its top edge kept.
    void fixNodesWithPadding(int padding);
    // The bounds of all children of the map node, in its space.
    engine::Rect getNodesRect();

  private:
    bool m_bAlreadyHead = false;
    bool m_bAlreadyTail = false;
    int m_nPadding = 0;
    engine::Array m_tMenuItemsArr;
};
