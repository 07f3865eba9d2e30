/*
 * Runs the seven-day reward screen: it lays out a day list and a content pane, asks the server for
 * the data on entering and passes the replies on to those two parts. A title message fills the
 * list and stores the current day, which the content pane is given later with a day's tasks.
 * Replies reach the screen only between onEnter and onExit, while the handler is registered.
 */
#include "ui/activity/xpSevenDays.h"

#include <string>

#include "REWARD.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpSevenDaysContent.h"
#include "ui/activity/xpSevenDaysList.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"

namespace {

// Both requests of this screen go out through here, so each is marked for the reply time-out check
// before it is sent.
void sendWithReply(AbstractData* request) {
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

}  // namespace

// The parts are built only after init has succeeded. Until autorelease the screen belongs to this
// method, so a failed one is deleted directly.
xpSevenDays* xpSevenDays::create() {
    xpSevenDays* screen = new xpSevenDays();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->setTouchEnabled(true, true);
    screen->initComponent();
    screen->autorelease();
    return screen;
}

bool xpSevenDays::init() {
    if (!qorUiScreenLayer::init()) return false;
    const engine::Size win = qorUtil::getWinSize();
    // The layer sits at the middle of the window, which is why initComponent places the background
    // at 0, 0.
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpSevenDays::initComponent() {
    m_pBackground = engine::Sprite::create(kBackground);
    // The title, both panes and the close button hang on the background and its size is read
    // below, so an empty sprite stands in when the image fails to load.
    if (m_pBackground == nullptr) m_pBackground = engine::Sprite::create();
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground);
    const engine::Size size = m_pBackground->getContentSize();

    m_pTitleLabel = engine::BitmapFontLabel::create("", kTitleFont);
    if (m_pTitleLabel != nullptr) {
        m_pTitleLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pTitleLabel->setPosition(570, 410);
        m_pBackground->addChild(m_pTitleLabel);
    }

    m_pDayList = xpSevenDaysList::create();
    if (m_pDayList != nullptr) {
        m_pDayList->setPosition(384, 83);
        m_pBackground->addChild(m_pDayList);
    }
    m_pDayContent = xpSevenDaysContent::create();
    if (m_pDayContent != nullptr) {
        m_pDayContent->setPosition(468, 41);
        m_pBackground->addChild(m_pDayContent);
    }

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &xpSevenDays::onClose), false, 0);
    if (close != nullptr) {
        const float w = close->getContentSize().width;
        close->setAnchorPoint(engine::Point(0, 0));
        close->setPosition(0, 0);
        // The tap area is made twice as wide as the picture, at the same height.
        qorUtil::setMenuItemClickSize(close, engine::Size(w * 2, close->getContentSize().height));
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(close);
        // The button overhangs the right edge by a quarter of its width less 2. With a background
        // 900 wide and a button 60 wide, x is 900 - 60 + 15 - 2 = 853, so the picture ends at 913.
        menu->setPosition(size.width - w + w / 4 - 2, 390);
        m_pBackground->addChild(menu);
    }
}

void xpSevenDays::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpSevenDays::handleSegmentFunc), this, kRewardMainType, 0);
    // Sent after the handler is registered, so that the reply finds it in place.
    rREWARD_GetSevenDayList(-1);
}

void xpSevenDays::onExit() {
    qorUiScreenLayer::onExit();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpSevenDays::handleSegmentFunc), this, kRewardMainType);
}

void xpSevenDays::rREWARD_GetSevenDayList(int day) {
    auto* request = new REWARD_GetSevenDayList();
    request->setDay(day);
    sendWithReply(request);
}

void xpSevenDays::rREWARD_GetPrize(int day) {
    auto* request = new REWARD_GetPrize();
    request->setDay(day);
    sendWithReply(request);
}

// True is returned only for a message used here. Another main type, an unknown sub type or an
// object of an unexpected class gives false and changes nothing.
bool xpSevenDays::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kRewardMainType) return false;
    switch (message->getSubType()) {
        case 8: {
            auto* titles = dynamic_cast<REWARD_SevenDayTitle*>(message);
            if (titles == nullptr) return false;
            // Stored for the content pane: a day's task message handled before this one is shown
            // with the value held until then.
            m_nCurrentDay = titles->getCurrentDay();
            if (m_pDayList != nullptr) m_pDayList->initScrollList(titles);
            return true;
        }
        case 6: {
            auto* day = dynamic_cast<REWARD_SendSevenDayList*>(message);
            if (day == nullptr) return false;
            // The pane and the title are checked separately, since either may have failed to be
            // created; the message counts as handled all the same.
            if (m_pDayContent != nullptr) m_pDayContent->initTaskContent(day, m_nCurrentDay);
            if (m_pTitleLabel != nullptr) {
                m_pTitleLabel->setString(qorServerText::cut(day->getDayText() + day->getDayConditonDesc()).c_str());
            }
            return true;
        }
        case 4: {
            auto* result = dynamic_cast<REWARD_RewardResult*>(message);
            if (result == nullptr) return false;
            // The result is left to the shared reward code; the list and the content pane are not
            // refreshed here.
            xpCommon::gREWARD_RewardResult(result);
            return true;
        }
        default:
            return false;
    }
}

void xpSevenDays::onClose(engine::Object* /*sender*/) {
    // The screen is popped by name, so it has to be on the manager under kName for the button to
    // close it.
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}
