#include "ui/copy/huanxiangLayer.h"

#include "engine/scene/Layer.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorRolePos.h"
#include "qor/base/qorSharedData.h"

int huanxiangLayer::s_nBackToEndCount = 0;
int huanxiangLayer::s_nBackToChoseCopyCount = 0;

bool huanxiangLayer::isShow() {
    engine::Layer* layer = qorGameMgr::sharedGameMgr()->getLayer("huanxiangLayer");
    return layer != nullptr && layer->isVisible();
}

void huanxiangLayer::recoverRole() {
    qorRolePos* position = qorSharedData::sharedData()->getRolePos();
    if (position == nullptr || position->getMapId() < 0) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(static_cast<short>(position->getMapId()));
    role->setPixelX(static_cast<short>(position->getMapPt().x));
    role->setPixelY(static_cast<short>(position->getMapPt().y));
}

void huanxiangLayer::backToEnd() {
    ++s_nBackToEndCount;
}

void huanxiangLayer::backToChoseCopy() {
    ++s_nBackToChoseCopyCount;
}
