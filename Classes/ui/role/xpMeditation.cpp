/*
 * Plays a banner once when the role's power exceeds the value last shown, then takes its own layer
 * away. A flight sprite's handler, or a direct call, leads to showPowerInfo, which slides the
 * banner in from the left; the number then rolls from the old power to the new. update waits for
 * the roll to finish and starts the slide out, whose last step removes the layer.
 */
#include "ui/role/xpMeditation.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "ui/base/xpBattlePowerFontNode.h"

namespace {

const char* const kBannerImage = "ui/main/ui_zhujiemian31_.png";
const char* const kPowerFont = "ui/fnt_font/shuzi11.fnt";
// Used three times: for the slide in, for the pause after the roll and for the slide out.
constexpr float kSlide = 0.3f;

}  // namespace

xpMeditation* xpMeditation::create() {
    xpMeditation* layer = new xpMeditation();
    layer->init();
    layer->initData();
    layer->autorelease();
    return layer;
}

void xpMeditation::initData() {
    setTouchEnabled(true, true);
}

void xpMeditation::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpMeditation::touchBegan(engine::Touch* /*touch*/) {
    // Claiming each touch, together with the swallowing registration, keeps input from handlers
    // further down while the layer is up.
    return true;
}

void xpMeditation::createProperChangeNode(engine::Node* node) {
    if (node == nullptr) return;
    const engine::Size win = qorUtil::getWinSize();
    qorSpeFlySprite* flight = qorSpeFlySprite::create();
    flight->initWithNode(node, engine::Point(win.width / 2, win.height / 2));
    // The banner does not start here; it waits until the flight calls this handler.
    flight->setQorSpeActionAniPlayHandler(this, speaction_selector(&xpMeditation::showPowerInfo));
    addChild(flight);
}

void xpMeditation::showPowerInfo() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Equal or lower power shows nothing, and the layer goes at once.
    if (role->m_nLastShownPower >= role->m_nPower) {
        removeDisplayLevelLayer();
        return;
    }
    if (m_pBanner != nullptr) return;  // one banner at a time
    scheduleUpdate();
    // Read before the next line overwrites it, because the number starts from the old value: with
    // 1200 last shown and 1350 now, it rolls from 1200 to 1350.
    const int shown = role->m_nLastShownPower;
    role->m_nLastShownPower = role->m_nPower;
    const engine::Size win = qorUtil::getWinSize();
    m_pBanner = engine::Sprite::create(kBannerImage);
    if (m_pBanner == nullptr) {
        removeDisplayLevelLayer();
        return;
    }
    m_pBanner->setAnchorPoint(engine::Point(0.5f, 0));
    // Centred on x 0, so the banner begins with its left half off the screen.
    m_pBanner->setPosition(0, win.height / 2);
    addChild(m_pBanner);
    const engine::Size banner = m_pBanner->getContentSize();
    m_pHolder = engine::Node::create();
    m_pHolder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pHolder->setPosition(banner.width / 2, banner.height / 2 - 10);
    m_pBanner->addChild(m_pHolder);
    m_pLabel = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("总战力： "), kPowerFont);
    if (m_pLabel != nullptr) {
        m_pLabel->setPosition(-10, 0);
        m_pHolder->addChild(m_pLabel);
    }
    m_pNumber = xpBattlePowerFontNode::create(shown, kPowerFont);
    if (m_pNumber != nullptr) {
        m_pNumber->setScale(1.3f);
        // The label is centred on -10, so its right edge is half its width further on: a width of
        // 100 gives 40, and the number starts at 42.
        const float labelRight = m_pLabel != nullptr ? -10 + m_pLabel->getContentSize().width / 2 : 0;
        m_pNumber->setAnchorPoint(engine::Point(0, 0.5f));
        m_pNumber->setPosition(labelRight + 2, 0);
        m_pHolder->addChild(m_pNumber);
    }
    // The call comes after the move in the sequence, so the roll begins only when the banner is at
    // rest in the middle.
    m_pBanner->runAction(engine::Sequence::create(
        engine::EaseExponentialIn::create(engine::MoveTo::create(kSlide, engine::Point(win.width / 2, win.height / 2))),
        engine::Call::create(this, &xpMeditation::setBMFontNumAction)));
}

void xpMeditation::setBMFontNumAction() {
    // Takes the power as it is at this moment, so a change during the slide is included in the
    // number.
    if (m_pNumber != nullptr) m_pNumber->setNum(TOVRA::Role::shareRole()->m_nPower);
}

void xpMeditation::update(float /*dt*/) {
    if (m_pHolder == nullptr || m_pBanner == nullptr || m_pLabel == nullptr || m_pNumber == nullptr) return;
    if (!m_pNumber->getMoveDone() || m_bLeaving) return;
    // The roll has not started before the banner arrived.
    if (m_pBanner->numberOfRunningActions() > 0) return;
    // update runs every frame; without this flag each frame after the roll would start another
    // slide out.
    m_bLeaving = true;
    const engine::Size win = qorUtil::getWinSize();
    const engine::Size banner = m_pBanner->getContentSize();
    // The target puts the banner fully past the right edge: on a screen 960 wide, a banner of 400
    // ends centred at 1360 with its left edge at 1160.
    m_pBanner->runAction(engine::Sequence::create(
        engine::Delay::create(kSlide),
        engine::EaseExponentialOut::create(
            engine::MoveTo::create(kSlide, engine::Point(win.width + banner.width, win.height / 2))),
        engine::Call::create(this, &xpMeditation::removeDisplayLevelLayer)));
}

void xpMeditation::removeDisplayLevelLayer() {
    unscheduleUpdate();
    m_bLeaving = false;
    // Comes last because it may free the layer, which is also why showPowerInfo returns right
    // after calling this method.
    removeFromParentAndCleanup(true);
}
