/*
 * Sets the reply timeout check before sending, and answers -1 for a null request.
 */
#include "ui/mail/xpMailRequest.h"

#include "net/socket/qorNetConnect.h"

int xpMailSendRequest(AbstractData* request, bool wait) {
    if (request == nullptr) return -1;
    request->setIsCheckReturnOverTime(wait);
    return qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
}
