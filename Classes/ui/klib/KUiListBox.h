// A clipped list of menu items laid out along one axis and scrolled by touch.
// The items are children of the map node; a tap of at most 16 points
// activates the item under the finger, a longer move scrolls. The screen lays
// the items out with alignItem after changing them.
#pragma once

#include <vector>

#include "ui/klib/KUiScrollBase.h"

class KUiListBox : public KUiScrollBase {
  public:
    static KUiListBox* create();
    KUiListBox() = default;

    // The map node gets the same size, then the items are laid out again.
    void setContentSize(const engine::Size& size) override;

    // Eased moves that bring the start, the end or one item into view; each
    // first puts the handler at rest.
    virtual void scrollToBeg(float seconds);
    virtual void scrollToEnd(float seconds);
    virtual void scrollToItem(float seconds, int index);
    // A child of the map node with the child count as its z order.
    virtual void addItem(engine::MenuItem* item);
    // Out of range adds the item with its own z order.
    virtual void insertItem(engine::MenuItem* item, int index);
    virtual void removeItem(engine::Node* item);
    virtual void removeItemByIndex(int index);
    virtual void removeItemByTag(int tag);
    // Leaves an empty map node of the list's size at (0, 0), at rest.
    virtual void removeAllItems();
    // The map node's children; null without a map node.
    virtual const std::vector<engine::Node*>* getItems();
    virtual int getItemCount();
    virtual void alignItem();
    // Items one after another: edgePadding before the first and after the
    // last, itemPadding between; the map node grows to fit, its top edge kept.
    virtual void alignItemWithPadding(int itemPadding, int edgePadding);
    virtual unsigned char getAlreadyHead() { return m_cAlreadyHead; }
    virtual void setAlreadyHead(unsigned char head) { m_cAlreadyHead = head; }
    virtual unsigned char getAlreadyTail() { return m_cAlreadyTail; }
    virtual void setAlreadyTail(unsigned char tail) { m_cAlreadyTail = tail; }

    // The topmost enabled, visible item of the map node under the touch.
    engine::MenuItem* itemForTouch(engine::Touch* touch) override;
    // While it is still one of the list's rows (a child of the map node).
    bool offersItem(engine::MenuItem* item) override;
    void updateIsHeadTail() override;
    // Indexes of the first and last item reaching into the visible area, or
    // -1 and -1 when none does.
    void getVisibleItemRange(int& first, int& last);
    engine::Size getMapSize();

  private:
    unsigned char m_cAlreadyHead = 0;
    unsigned char m_cAlreadyTail = 0;
    int m_nItemPadding = 0;
    int m_nEdgePadding = 0;
};
