#include "ui/loagin/CQFPLayer.h"

#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/base/qorVideoPlayer.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQStartPageUtil.h"

CQFPLayer* CQFPLayer::create() {
    return qorNewInitedLayer<CQFPLayer>();
}

bool CQFPLayer::init() {
    if (!qorUiTouchLayer::init()) {
        return false;
    }
    const engine::Size window = qorUtil::getWinSize();
    CQStartPage::addStartImage(this);
    m_pProgressBar = CQStartPage::createBar(640, 638);
    if (m_pProgressBar == nullptr) {
        return false;
    }
    m_pProgressBar->setPosition(engine::Point(window.width / 2, 100));
    addChild(m_pProgressBar);
    return true;
}

void CQFPLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, true);
    qorNetResMgr::sharedResMgr()->startConnectDns(CQDataGlobal::sharedData()->getGameDns().c_str());
    scheduleUpdate();
}

void CQFPLayer::onExit() {
    unscheduleUpdate();
    // The running bar holds this page as its target: closed before the bar is
    // full, the page lets it go (or both are never freed) and arms it again
    // when it comes back.
    if (m_pProgressBar != nullptr && m_pProgressBar->getTarget() == this) {
        m_pProgressBar->destroy();
        m_nStep = kWaitResource;
    }
    qorUiTouchLayer::onExit();
}

void CQFPLayer::update(float /*dt*/) {
    if (m_nStep == kWaitResource) {
        if (qorNetResMgr::sharedResMgr()->getIsReady()) {
            m_nStep = kBarRunning;
            m_pProgressBar->setAutoRunTo100(this, progressbar_selector(&CQFPLayer::callBackFunc));
        }
    } else if (m_nStep == kWaitVideo) {
        if (!qorVideoPlayer::isPlaying()) {
            m_nStep = kLoginOpened;
            enterLogin();
        }
    }
}

void CQFPLayer::callBackFunc() {
    m_nStep = kWaitVideo;
    m_pProgressBar->setVisible(false);
}

void CQFPLayer::enterLogin() {
    CQStartPage::takeAreaServerFromDns();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    retain();  // closing at once may drop the last reference
    manager->popLayerAtOnce("CQFPLayer", false);
    manager->pushLayerAtOnce("CQLoginLayer", 0, false);
    release();
}
