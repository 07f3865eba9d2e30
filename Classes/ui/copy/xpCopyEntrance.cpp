#include "ui/copy/xpCopyEntrance.h"

#include "INSTANCE.h"
#include "net/socket/qorNetConnect.h"

void xpCopyEntrance::rINSTANCE_OverCurInstance() {
    qorNetConnect::sharedNetConnect()->sendRequest(new INSTANCE_OverCurInstance());
}

void xpCopyEntrance::rINSTANCE_GetChapterCopies(int chapterId, int type) {
    INSTANCE_GetChapterCopies* request = new INSTANCE_GetChapterCopies();
    request->setChapterId(chapterId);
    request->setChapterType(static_cast<signed char>(type));
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}
