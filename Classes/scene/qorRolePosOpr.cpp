/*
 * Counts the runs of update() down and sends the position request when the count is used up,
 * refreshing the shared role position beforehand only while the static flag is on.
 */
#include "scene/qorRolePosOpr.h"

#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorRolePos.h"
#include "qor/base/qorSharedData.h"
#include "scene/SceneLoader.h"

namespace TOVRA {

bool qorRolePosOpr::mIsSendPosChanged = false;

qorRolePosOpr::qorRolePosOpr() { mIsSendPosChanged = false; }

qorRolePosOpr* qorRolePosOpr::create() {
    qorRolePosOpr* opr = new qorRolePosOpr();
    opr->autorelease();
    return opr;
}

void qorRolePosOpr::update() {
    // The countdown starts at 3, so the fourth run makes the first report; that run leaves 59, and
    // the next report falls on run 64.
    if (m_nCountdown <= 0) {
        report();
        m_nCountdown = 60;
    }
    // The run that reports counts as the first of the next 60.
    if (m_nCountdown > 0) {
        --m_nCountdown;
    }
}

void qorRolePosOpr::report() {
    if (mIsSendPosChanged) {
        Role* role = Role::shareRole();
        engine::Point point;
        // When SceneLoader gives no map position, the role's pixel coordinates are stored instead.
        if (!SceneLoader::getMapPosition(role->getPosition(), point)) {
            point = engine::Point(role->getPixelX(), role->getPixelY());
        }
        qorRolePos* rolePos = qorSharedData::sharedData()->getRolePos();
        rolePos->setMapId(role->getMapId());
        rolePos->setMapPt(point);
    }
    qorNetConnect::sharedNetConnect()->requestSendPosition();
}

}  // namespace TOVRA
