#include "ui/loagin/CQFPLoadResource.h"

#include "engine/label/TtfLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprite/Sprite.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQStartPageUtil.h"

CQFPLoadResource* CQFPLoadResource::create() {
    CQFPLoadResource* page = qorNewInitedLayer<CQFPLoadResource>();
    if (page != nullptr) page->setTouchEnabled(true, true);
    return page;
}

bool CQFPLoadResource::init() {
    if (!qorUiTouchLayer::init()) {
        return false;
    }
    const engine::Size size = getContentSize();
    addChild(engine::ColorLayer::create(engine::Color4(255, 255, 255, 255), size.width, size.height));
    engine::Sprite* logo = engine::Sprite::create("ui/login/FP_loadresource.png");
    if (logo != nullptr) {
        logo->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(logo);
    }
    const CQStartPage::FramedBar pieces = CQStartPage::addFramedBar(this, engine::Point(size.width / 2, size.height / 4));
    qorScale2Sprite* frame = pieces.frame;
    m_pProgressBar = pieces.bar;
    if (frame != nullptr) {
        m_pCaption = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 12);
        if (m_pCaption != nullptr) {
            m_pCaption->setColor(engine::Color3(255, 255, 255));
            const engine::Size frameSize = frame->getContentSize();
            m_pCaption->setPosition(engine::Point(frameSize.width / 2, frameSize.height / 2));
            frame->addChild(m_pCaption);
        }
    }
    const char* animation = WUtil::GetAllFilePath("animate/logo/logo.ani");
    TOVRA::AnimatePlayer* player = animation != nullptr ? TOVRA::AnimatePlayer::create(animation) : nullptr;
    if (player != nullptr) {
        player->setLoop(1);
        player->setAnimateIndex(0);
        player->setPosition(engine::Point(size.width / 2, size.height - 224));
        addChild(player);
    }
    return true;
}

void CQFPLoadResource::onEnter() {
    qorUiTouchLayer::onEnter();
    qorNetResMgr::sharedResMgr()->startConnectDns(CQDataGlobal::sharedData()->getGameDns().c_str());
    scheduleUpdate();
}

void CQFPLoadResource::onExit() {
    unscheduleUpdate();
    // The running bar holds this page as its target: closed before the bar is
    // full, the page lets it go and arms it again when it comes back.
    if (m_pProgressBar != nullptr && m_pProgressBar->getTarget() == this) {
        m_pProgressBar->destroy();
        m_bStarted = false;
    }
    qorUiTouchLayer::onExit();
}

bool CQFPLoadResource::touchBegan(engine::Touch* touch) {
    m_bTouched = true;
    return qorUiTouchLayer::touchBegan(touch);
}

void CQFPLoadResource::update(float /*dt*/) {
    if (m_bStarted || !qorNetResMgr::sharedResMgr()->getIsReady()) {
        return;
    }
    m_bStarted = true;
    if (m_pProgressBar != nullptr) {
        m_pProgressBar->setAutoRunTo100(this, progressbar_selector(&CQFPLoadResource::callBackFunc));
    } else {
        callBackFunc();
    }
}

void CQFPLoadResource::callBackFunc() {
    CQStartPage::takeAreaServerFromDns();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer("CQFPLoadResource", false);
    CQDataGlobal::sharedData()->setCurrLoginPath(0);
    manager->pushLayer("CQLoginLayer", 0, false);
}
