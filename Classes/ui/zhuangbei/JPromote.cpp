#include "ui/zhuangbei/JPromote.h"

JPromote* JPromote::create() {
    JPromote* page = new JPromote();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

int JPromote::requestEQUIPMENT_GetEquipUpdateQualityDetail(int makeId, int ownerId) {
    m_tCalls.noteSelection(makeId, ownerId);
    return 0;
}

void JPromote::setInfoToNull() {
    ++m_tCalls.cleans;
}
