#include "ui/zhuangbei/JInlay.h"

#include "AbstractData.h"
#include "net/socket/qorNetConnect.h"

namespace {

constexpr int kMainOperation = 20;
constexpr int kSubGetItem = 52;

}  // namespace

JInlay* JInlay::create() {
    JInlay* page = new JInlay();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

void JInlay::onEnter() {
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&JInlay::SegmentHandler), this,
                                                             kMainOperation, 0);
    qorUiTouchLayer::onEnter();
}

void JInlay::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    setInfoToNull();
    qorUiTouchLayer::onExit();
}

int JInlay::refreshHolePanel(int makeId, int ownerId) {
    m_tCalls.noteSelection(makeId, ownerId);
    return 0;
}

void JInlay::setInfoToNull() {
    ++m_tCalls.cleans;
}

bool JInlay::SegmentHandler(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainOperation || message->getSubType() != kSubGetItem) {
        return false;
    }
    ++m_nItemMessages;
    return true;
}
