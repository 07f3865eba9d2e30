#include "ui/role/xpBeiBao.h"

#include "qor/base/qorGameMgr.h"

xpBeiBao* xpBeiBao::create() {
    return qorNewInitedLayer<xpBeiBao>();
}

void xpBeiBao::openXingYu() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayerAtOnce("xpBeiBao", 0, false);
    if (auto* bag = dynamic_cast<xpBeiBao*>(manager->getLayer("xpBeiBao"))) bag->selectTab(kXingYuTab);
}
