/*
 * Rebuilds a scrolling column of day rows from the server's titles and decides which touches count
 * as taps. Each accepted row is stacked in the scroll layer and puts its item in the pane's
 * virtual menu, so choosing an item there leads to the row's own request. The touch handlers share
 * m_bTouchMoved, and the menu hears of a touch only at its end.
 */
#include "ui/activity/xpSevenDaysList.h"

#include <cmath>

#include "REWARD.h"
#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "ui/activity/xpSevenDaysListDesc.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"

xpSevenDaysList* xpSevenDaysList::create() {
    xpSevenDaysList* list = new xpSevenDaysList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->initPane(kWidth, kHeight);
    list->autorelease();
    return list;
}

void xpSevenDaysList::initScrollList(REWARD_SevenDayTitle* titles) {
    if (titles == nullptr) return;
    // The rows of the last column go with it: the menu names no row that is gone.
    m_pVirtualMenu->removeAllItem(false);
    m_pHolder->removeAllChildrenWithCleanup(true);
    m_pScrollLayer = nullptr;
    const DynArray<int> days = titles->getDay();
    const int currentDay = titles->getCurrentDay();
    m_nCurDay = currentDay;

    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setPosition(0, 5);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(m_pHolder->getContentSize().width, kClipHeight));
    m_pScrollLayer->setScrollType(0);
    m_pHolder->addChild(m_pScrollLayer);

    bool remembered = false;
    engine::Point target;
    float y = 0;
    for (int i = 0; i < days.length(); ++i) {
        xpSevenDaysListDesc* row = xpSevenDaysListDesc::create(m_pVirtualMenu);
        if (row == nullptr) continue;
        if (!row->initData(days[i], currentDay)) {
            engine::log("xpSevenDaysList: day %d of row %d is not one of the seven; no row", days[i], i);
            continue;
        }
        row->setAnchorPoint(engine::Point(0.5f, 0));
        row->setPosition(m_pHolder->getContentSize().width / 2, y);
        // Rows run downwards and overlap by 20: rows 60 high stand at 0, -40 and -80. A refused
        // day never gets here and so leaves no gap.
        y = std::floor(y - row->getContentSize().height + kRowOverlap);
        m_pScrollLayer->addChild(row);
        // Goes by the row's index, not its day: with current day 5, row 3 is remembered, and its y
        // of -120 is handed on below as 120. With current day 3 or less the target stays at the
        // origin.
        if (currentDay > kScrolledRow && i == kScrolledRow) {
            target = row->getPosition();
            remembered = true;
        }
    }

    // Must follow the loop, since the rows' items join the menu there.
    m_pVirtualMenu->setSelectedItem(currentDay);
    m_pScrollLayer->autoCalContentSize();
    m_pScrollLayer->moveToTargetPosition(remembered ? engine::Point(target.x, -target.y)
                                                    : engine::Point(0, 0));
}

bool xpSevenDaysList::touchBegan(engine::Touch* /*touch*/) {
    m_bTouchMoved = false;
    return true;
}

void xpSevenDaysList::touchMoved(engine::Touch* /*touch*/) {
    m_bTouchMoved = true;
}

void xpSevenDaysList::touchEnded(engine::Touch* touch) {
    if (m_bTouchMoved || touch == nullptr) return;
    // Only on the rows the clip shows: a row scrolled out of it is not there to be tapped.
    if (m_pScrollLayer == nullptr ||
        !m_pScrollLayer->getClipRect().containsPoint(m_pScrollLayer->convertTouchToNodeSpace(touch))) {
        return;
    }
    // The menu gets both halves of the tap together, only now that the touch is known to have
    // stayed still, so a drag never reaches it.
    m_pVirtualMenu->touchBegan(touch);
    m_pVirtualMenu->touchEnded(touch);
}
