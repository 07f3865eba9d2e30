#include "ui/copy/xpCopyEntrance.h"

#include "INSTANCE.h"
#include "net/socket/qorNetConnect.h"

xpCopyEntrance* xpCopyEntrance::create() {
    xpCopyEntrance* screen = new xpCopyEntrance();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->setTouchEnabled(true, false);
    screen->autorelease();
    return screen;
}

void xpCopyEntrance::rINSTANCE_OverCurInstance() {
    qorNetConnect::sharedNetConnect()->sendRequest(new INSTANCE_OverCurInstance());
}

void xpCopyEntrance::rINSTANCE_GetChapterCopies(int chapterId, int type) {
    INSTANCE_GetChapterCopies* request = new INSTANCE_GetChapterCopies();
    request->setChapterId(chapterId);
    request->setChapterType(static_cast<signed char>(type));
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpCopyEntrance::gINSTANCE_SendChapterCopies(AbstractData* message) {
    if (auto* chapter = dynamic_cast<INSTANCE_SendChapterCopies*>(message))
        m_aChapterBytes = chapter->getDataBytes();
}
