/*
 * Stores the world point of a touch's begin, move and end before the base list box handles the
 * event, so code that the base runs meanwhile already reads the current point.
 */
#include "ui/klib/KqorUiListBox.h"

#include "engine/touch/Touch.h"
#include "ui/base/qorMenuCreate.h"

KqorUiListBox* KqorUiListBox::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return qorCreateMenu<KqorUiListBox>(items);
}

bool KqorUiListBox::touchBegan(engine::Touch* touch) {
    setTouchPt(touch->getLocation());
    return qorUiListBox::touchBegan(touch);
}

void KqorUiListBox::touchMoved(engine::Touch* touch) {
    setTouchPt(touch->getLocation());
    qorUiListBox::touchMoved(touch);
}

void KqorUiListBox::touchEnded(engine::Touch* touch) {
    setTouchPt(touch->getLocation());
    qorUiListBox::touchEnded(touch);
}
