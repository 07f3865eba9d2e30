/*
 * Works out the time left afresh on each update and writes it under a button whose tap pushes the
 * award panel. The message registration lasts from constructor to destructor, while the count-down
 * runs only between onEnter and onExit. The message handler changes nothing here, so the duration
 * and start time have to come in through their setters.
 */
#include "ui/activity/xpOnlineReward.h"

#include "AbstractData.h"
#include "engine/base/Clamp.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

namespace {

constexpr int kRewardMainType = 12;

}  // namespace

xpOnlineReward* xpOnlineReward::create() {
    xpOnlineReward* node = new xpOnlineReward();
    if (!node->init() || !node->initCommon()) {
        // The constructor has already registered the handler, and deleting the node runs the
        // destructor that removes it again.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

xpOnlineReward::xpOnlineReward() {
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpOnlineReward::handleSegmentFunc), this, kRewardMainType, 0);
}

xpOnlineReward::~xpOnlineReward() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpOnlineReward::handleSegmentFunc), this, kRewardMainType);
}

bool xpOnlineReward::initCommon() {
    m_pButton = engine::MenuItemSprite::create(engine::Sprite::create(kButtonImage),
                                               engine::Sprite::create(kButtonImage), nullptr, this,
                                               &xpOnlineReward::rREWARD_GetOnlineReward);
    m_pButton->setAnchorPoint(engine::Point(0, 0));
    m_pButton->setPosition(0, 0);
    const engine::Size size = m_pButton->getContentSize();
    m_pLabel = engine::BitmapFontLabel::create("", kFont);
    // The count-down works without its label, so a font that fails to load leaves a usable button;
    // update makes the same check.
    if (m_pLabel != nullptr) {
        m_pLabel->setAnchorPoint(engine::Point(0.5f, 0));
        m_pLabel->setPosition(size.width / 2, 2);
        m_pButton->addChild(m_pLabel);
    }
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(m_pButton);
    menu->setPosition(0, 0);
    addChild(menu);
    setContentSize(size);
    return true;
}

void xpOnlineReward::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void xpOnlineReward::onExit() {
    engine::Node::onExit();
    unscheduleUpdate();
}

void xpOnlineReward::update(float /*dt*/) {
    // The duration is in seconds and the clock in milliseconds: 300 seconds started 120000 ms ago
    // leave 180. Using the clock instead of the frame time means that time spent off the stage
    // still counts.
    const double left =
        static_cast<double>(m_nDuration) - (qorUtil::getCurrentTime() - m_dStartTime) / 1000.0;
    m_nRemaining = engine::clampToInt(left);
    std::string shown;
    if (m_nRemaining > 0) {
        m_cFinished = 0;
        shown = qorUtil::formatTimeByFnt(m_nRemaining);
    } else {
        // Once the time is up the difference goes on falling below zero, so it is pinned to 0
        // before formatTime and getRemaining use it.
        m_nRemaining = 0;
        m_cFinished = 1;
        shown = "可领取";
    }
    m_strTimeText = qorUtil::formatTime(m_nRemaining);
    if (m_pLabel != nullptr) m_pLabel->setString(qorUtil::atu_rtBuf(shown.c_str()));
}

void xpOnlineReward::rREWARD_GetOnlineReward(engine::Object* /*sender*/) {
    // A screen of the manager: its close button pops it by name, and a second
    // tap while it is open opens no second panel.
    qorGameMgr::sharedGameMgr()->pushLayer("JAwardPanel", 0, true);
}

bool xpOnlineReward::handleSegmentFunc(AbstractData* message) {
    if (message != nullptr) (void)message->getMainType();
    return false;
}
