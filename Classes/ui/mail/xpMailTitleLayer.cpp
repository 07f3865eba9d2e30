/*
 * Lays out one page of titles as a column and keeps the shared menu in step with it. Building and
 * refilling both go through the same layout pass, which adds each title to the layer and to the
 * menu. Removing one title closes the gap and moves the selection to the first one left. The mail
 * id, used as tag, links layer, menu and record.
 */
#include "ui/mail/xpMailTitleLayer.h"

#include <cmath>

#include "ui/base/xpUiVirtualMenu.h"
#include "ui/mail/xpMailTitleItem.h"

namespace {

// The next title's top: one title lower, less the overlap, in whole points.
float nextY(float y, float itemHeight) {
    // For a title 75 high, 500 is followed by 500 - 75 + 9 = 434, then 368.
    return std::trunc(y - itemHeight + xpMailTitleLayer::kOverlap);
}

}  // namespace

xpMailTitleLayer* xpMailTitleLayer::create(const engine::ObjectCallback& callback, xpUiVirtualMenu* menu,
                                           const std::vector<_xpMailTitleDesc>& titles) {
    xpMailTitleLayer* layer = new xpMailTitleLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->initItems(callback, menu, titles);
    layer->autorelease();
    return layer;
}

void xpMailTitleLayer::initItems(const engine::ObjectCallback& callback, xpUiVirtualMenu* menu,
                                 const std::vector<_xpMailTitleDesc>& titles) {
    m_fnSelector = callback;
    m_pMenu = menu;
    layOut(titles);
    setContentSize(titles.empty() ? engine::Size(0, 0) : engine::Size(331, 400));
}

void xpMailTitleLayer::layOut(const std::vector<_xpMailTitleDesc>& titles) {
    m_nItemCount = static_cast<int>(titles.size());
    float y = kTopY;
    for (size_t i = 0; i < titles.size(); ++i) {
        xpMailTitleItem* item = xpMailTitleItem::create(m_fnSelector);
        item->setAnchorPoint(engine::Point(0, 1));
        item->setPosition(engine::Point(4, y));
        item->setMallTitleDesc(titles[i]);
        item->setTag(titles[i].mailId);
        addChild(item);
        if (m_pMenu != nullptr) {
            m_pMenu->addItem(item);
            // Only a menu without a selection gets one here, so building another page does not
            // take the selection from the page in use. The item is added first so that its tag can
            // be found.
            if (i == 0 && m_pMenu->getSelectedItem() == nullptr) m_pMenu->setSelectedItem(titles[0].mailId);
        }
        y = nextY(y, item->getContentSize().height);
    }
}

void xpMailTitleLayer::updateItems(const std::vector<_xpMailTitleDesc>& titles) {
    removeAllItems();
    layOut(titles);
}

void xpMailTitleLayer::removeAllItems() {
    if (m_pMenu != nullptr) {
        // Clearing the selection lets the layout that follows in updateItems select the first new
        // title.
        m_pMenu->setAllItemToUnSelect();
        m_pMenu->removeAllItem(false);
    }
    removeAllChildrenWithCleanup(true);
}

bool xpMailTitleLayer::removeItemsByMailId(int mailId, bool relayout) {
    // The menu lets go of the item before the layer removes it. This happens even when the title
    // is not on this page and the result is false.
    if (m_pMenu != nullptr) m_pMenu->removeItemByTag(mailId);
    engine::Node* title = getChildByTag(mailId);
    if (title == nullptr) return false;
    removeChild(title, true);
    --m_nItemCount;
    if (!relayout || getChildrenCount() == 0) return true;
    float y = kTopY;
    // A copy of the child list, so that anything selection sets off cannot disturb the loop.
    const std::vector<engine::Node*> rest = getChildren();
    for (engine::Node* child : rest) {
        // True only on the first pass, since y has dropped below kTopY by the second; the exact
        // comparison works because y was set from that same constant.
        if (y == kTopY && m_pMenu != nullptr) m_pMenu->setSelectedItem(child->getTag());
        child->setPositionY(y);
        y = nextY(y, child->getContentSize().height);
    }
    return true;
}
