#include "ui/zhuangbei/xpJingLian.h"

xpJingLian* xpJingLian::create() {
    xpJingLian* page = new xpJingLian();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

int xpJingLian::rEQUIPMENT_GetEquipRefineDetail(int makeId, int ownerId) {
    m_tCalls.noteSelection(makeId, ownerId);
    return 0;
}

void xpJingLian::setInfoToNull() {
    ++m_tCalls.cleans;
}
