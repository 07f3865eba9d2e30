#include "ui/loagin/CQCreatePlayerLayer.h"

#include "ACCOUNT.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQCreatePlayerInfo.h"
#include "ui/loagin/CQLoginLayer.h"

CQCreatePlayerLayer* CQCreatePlayerLayer::create(CQLoginLayer* owner) {
    CQCreatePlayerLayer* page = new CQCreatePlayerLayer(owner);
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    const engine::Size window = qorUtil::getWinSize();
    page->setPosition(engine::Point(window.width / 2, window.height / 2));
    page->setTouchEnabled(true, false);
    page->autorelease();
    return page;
}

CQCreatePlayerLayer::~CQCreatePlayerLayer() {
    setCreatePlayerInfo(nullptr);
}

void CQCreatePlayerLayer::setCreatePlayerInfo(CQCreatePlayerInfo* info) {
    if (info == m_pCreatePlayerInfo) return;
    if (info != nullptr) info->retain();
    if (m_pCreatePlayerInfo != nullptr) m_pCreatePlayerInfo->release();
    m_pCreatePlayerInfo = info;
}

void CQCreatePlayerLayer::handleRandomPlayerName() {
    if (m_pLoginLayer != nullptr) {
        m_pLoginLayer->requestRandomPlayerName(m_nSelectRole);
    }
}

void CQCreatePlayerLayer::requestCreateActor(const std::string& name, signed char sex, signed char alignment,
                                             signed char job) {
    ACCOUNT_CreateRoleActor* request = new ACCOUNT_CreateRoleActor();
    request->setName(name);
    request->setSex(sex);
    request->setAlignment(alignment);
    request->setJob(job);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}
