/*
 * Turns the server's entry list into a scrolled column of rows and passes taps on them to the
 * activity screen. The rows share one virtual menu, which is not a child node and gets its touches
 * only from touchEnded(). initScrollList() rebuilds menu, rows and scroll layer together, and
 * status pushes then find their row through the same row array.
 */
#include "ui/activity/xpActivityList.h"

#include <algorithm>
#include <cstdint>

#include "DAILYTASK.h"
#include "engine/base/Array.h"
#include "engine/touch/Touch.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpActivity.h"
#include "ui/activity/xpActivityListDesc.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"

xpActivityList* xpActivityList::create() {
    xpActivityList* list = new xpActivityList();
    if (!list->initList()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool xpActivityList::initList() {
    // On failure the members are still null, which the destructor allows for.
    if (!init()) return false;
    setTouchEnabled(true, false);
    setContentSize(engine::Size(kWidth, kHeight));
    m_pListNode = engine::Node::create();
    m_pListNode->setContentSize(engine::Size(kWidth, kHeight));
    addChild(m_pListNode);
    m_pVirtualMenu = xpUiVirtualMenu::create();
    m_pVirtualMenu->retain();
    m_pRows = engine::Array::create();
    m_pRows->retain();
    return true;
}

xpActivityList::~xpActivityList() {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
    if (m_pRows != nullptr) m_pRows->release();
}

// The anchor is the bottom centre, so y is the row's lower edge. With rows 60 high the first sits
// at 0 and the next at -65, its top 5 below the first. The scroll layer must exist already.
void xpActivityList::placeRow(xpActivityListDesc* row, float& y) {
    row->setAnchorPoint(engine::Point(0.5f, 0));
    row->setPosition(m_pListNode->getContentSize().width / 2, y);
    y = y - (row->getContentSize().height + kRowGap);
    m_pScrollLayer->addChild(row);
    m_pRows->addObject(row);
}

void xpActivityList::initScrollList(DAILYTASK_SendDailyTaskList* list, xpActivity* activity) {
    if (list == nullptr) return;
    // A later list replaces the rows: the menu names no row that is gone.
    m_pRows->removeAllObjects();
    m_pVirtualMenu->removeAllItem(false);
    if (m_pScrollLayer != nullptr) m_pScrollLayer->removeFromParent();
    // The pointer is not retained, so it is cleared once the old layer is removed.
    m_pScrollLayer = nullptr;

    const DynArray<int> ids = list->getEntryId();
    const DynArray<std::string> names = list->getEntryName();
    const DynArray<int> isNew = list->getIsNew();
    const DynArray<int> taskNum = list->getTaskNum();

    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setPosition(0, 20);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(m_pListNode->getContentSize().width - 10, kClipHeight));
    m_pScrollLayer->setScrollType(0);
    m_pListNode->addChild(m_pScrollLayer);

    float y = 0;
    if (xpActivityListDesc* notice = xpActivityListDesc::create(m_pVirtualMenu, activity, &xpActivity::updateRightTitle)) {
        notice->initCodeAnn(xpActivityListDesc::kNotice, qorUtil::atu_rtBuf("公告"));
        placeRow(notice, y);
    }
    scheduleOnce(&xpActivityList::onDelayShowContent, kShowDelay);

    // The shortest array bounds the loop: a stated count of 5 with only 4 names gives 4 rows, and
    // a negative count gives none.
    const int count = std::max(0, std::min({list->getEntryCount(), ids.length(), names.length(), isNew.length(),
                                            taskNum.length()}));
    for (int i = 0; i < count; ++i) {
        xpActivityListDesc* row = xpActivityListDesc::create(m_pVirtualMenu, activity, &xpActivity::updateRightTitle);
        // A skipped row leaves no gap, since y moves only in placeRow().
        if (row == nullptr) continue;
        row->initData(ids[i], names[i], isNew[i], taskNum[i]);
        placeRow(row, y);
    }
    m_pScrollLayer->autoCalContentSize();
}

void xpActivityList::onDelayShowContent(float /*dt*/) {
    m_pVirtualMenu->setSelectedItem(xpActivityListDesc::kNotice);
}

xpActivityListDesc* xpActivityList::rowOfEntry(int entryId) const {
    for (engine::Object* object : *m_pRows) {
        auto* row = dynamic_cast<xpActivityListDesc*>(object);
        // The type test keeps the notice row from matching an entry's id.
        if (row != nullptr && row->getType() == xpActivityListDesc::kEntry && row->getEntryId() == entryId) return row;
    }
    return nullptr;
}

void xpActivityList::updataListReceiveState(DAILYTASK_StatusChanged* change) {
    if (change == nullptr) return;
    xpActivityListDesc* row = rowOfEntry(change->getEntryId());
    if (row == nullptr) return;
    int count = row->getIsReceiveNum();
    // The limit tests avoid signed overflow. A count of 1 becomes 2 on status 2 and 0 on status 3;
    // other statuses leave it as it is.
    if (change->getStatus() == 2) count = count < INT32_MAX ? count + 1 : count;
    if (change->getStatus() == 3) count = count > INT32_MIN ? count - 1 : count;
    row->updateReceiveTaskNum(count);
}

bool xpActivityList::touchBegan(engine::Touch* touch) {
    m_tTouchBeginPoint = touch != nullptr ? touch->getLocation() : engine::Point();
    m_bTouchMoved = false;
    return true;
}

void xpActivityList::touchMoved(engine::Touch* touch) {
    if (touch == nullptr) return;
    // Squared lengths avoid a root: a move of (20, 24) gives 976, still a tap, while (24, 24)
    // gives 1152, a drag. Moving back does not undo the flag.
    if ((touch->getLocation() - m_tTouchBeginPoint).lengthSq() > kTapDistanceSq) m_bTouchMoved = true;
}

void xpActivityList::touchEnded(engine::Touch* touch) {
    if (m_bTouchMoved || touch == nullptr || m_pScrollLayer == nullptr) return;
    // Rows scrolled out of the clip area keep their positions, so a touch outside it must not
    // reach the menu.
    if (!m_pScrollLayer->getClipRect().containsPoint(m_pScrollLayer->convertTouchToNodeSpace(touch))) return;
    // The menu sees press and release together, only once the touch has proved to be a tap.
    m_pVirtualMenu->touchBegan(touch);
    m_pVirtualMenu->touchEnded(touch);
}

// Nothing to undo: the menu has not seen the touch, and the next touchBegan() resets the state.
void xpActivityList::touchCancelled(engine::Touch* /*touch*/) {}
