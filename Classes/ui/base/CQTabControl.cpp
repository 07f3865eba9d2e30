#include "ui/base/CQTabControl.h"

#include <cmath>

#include "engine/menu/MenuItem.h"
#include "ui/base/qorMenuCreate.h"

CQTabControl* CQTabControl::create() {
    return createWithItems(std::vector<engine::MenuItem*>());
}

CQTabControl* CQTabControl::createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest) {
    return createWithItems(qorMenuItemsUpToNull(first, rest));
}

CQTabControl* CQTabControl::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return qorCreateMenu<CQTabControl>(items);
}

CQTabControl* CQTabControl::createWithArray(engine::Array* items) {
    return createWithItems(qorMenuItemsOfArray(items));
}

CQTabControl::~CQTabControl() {
    if (m_pCurrentTab != nullptr) m_pCurrentTab->release();
}

void CQTabControl::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_eState == State::TrackingTouch && pressStillValid() && m_pSelectedItem != nullptr) {
        retain();  // the tab's callback may close the screen
        setSelected(m_pSelectedItem);
        m_eState = State::Waiting;
        release();
        return;
    }
    m_eState = State::Waiting;
}

void CQTabControl::setSelected(engine::MenuItem* item) {
    if (item == m_pCurrentTab) return;
    engine::MenuItem* old = m_pCurrentTab;
    m_pCurrentTab = item;
    if (item != nullptr) item->retain();
    if (old != nullptr) {
        old->unselected();
        old->release();
    }
    if (item == nullptr) return;
    item->retain();  // its callback may take it out of the control
    item->selected();
    item->activate();
    item->release();
}

void CQTabControl::setSelected(int index) {
    const std::vector<engine::Node*>& children = getChildren();
    if (children.empty() || static_cast<unsigned int>(index) > children.size() - 1) return;
    // The order added: children of equal z keep it, and the tabs are added at rising z.
    setSelected(dynamic_cast<engine::MenuItem*>(children[static_cast<size_t>(index)]));
}

void CQTabControl::autoAlignItemsHorizontallyWithPadding(float gap) {
    float x = 0;
    for (engine::Node* child : getChildren()) {
        child->setAnchorPoint(engine::Point(0, 0));
        child->setPosition(x, 0);
        x = std::trunc(x + child->getContentSize().width * child->getScaleX() + gap);
    }
}
