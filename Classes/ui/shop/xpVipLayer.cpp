#include "ui/shop/xpVipLayer.h"

#include "PLAYER.h"
#include "net/socket/qorNetConnect.h"

bool xpVipLayer::rPLAYER_ReqVipContent() {
    PLAYER_ReqVipContent* request = new PLAYER_ReqVipContent();
    request->setIsCheckReturnOverTime(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(request);
}
