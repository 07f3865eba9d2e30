#include "ui/role/xpBeiBao.h"

#include "PLAYER.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "ui/activity/xpShareData.h"

xpBeiBao* xpBeiBao::create() {
    return qorNewInitedLayer<xpBeiBao>();
}

void xpBeiBao::openXingYu() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayerAtOnce("xpBeiBao", 0, false);
    if (auto* bag = dynamic_cast<xpBeiBao*>(manager->getLayer("xpBeiBao"))) bag->selectTab(kXingYuTab);
}

void xpBeiBao::openPeiYang() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayerAtOnce("xpBeiBao", 0, false);
    if (auto* bag = dynamic_cast<xpBeiBao*>(manager->getLayer("xpBeiBao"))) bag->slideInPeiYang();
    xpShareData::shareXpShareData()->setBeiBaoState(1);
}

void xpBeiBao::requesArrange(int bankMode) {
    auto* request = new PLAYER_ItemArrange();
    request->setBankMode(bankMode);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpBeiBao::onClickDownEx(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    ++m_nExpandPresses;
    m_nExpandKind = button->getTag();
}
