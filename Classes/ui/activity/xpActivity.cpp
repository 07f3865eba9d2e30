/*
 * Builds the two-sided activity screen and serves as its message hub: requests go out through
 * static senders, and the replies come back through one handler that passes them to the list, the
 * content page or the notifier. Entering registers that handler before the first request is sent,
 * and leaving removes it again. A busy indicator is opened on entry, and one flag records that
 * this screen still owes its closing. The list and the content page may be null when they cannot
 * be made, so every use of them here is checked first.
 */
#include "ui/activity/xpActivity.h"

#include "DAILYTASK.h"
#include "EXCHANGECODE.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpActivityContent.h"
#include "ui/activity/xpActivityList.h"
#include "ui/activity/xpActivityTaskDesc.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"

namespace {

// The timeout flag has to be set before the request is handed over, because nothing here touches
// the request after sendRequest. Callers pass a freshly created object and keep no pointer to it.
void sendWithReply(AbstractData* request) {
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// An image that cannot be loaded yields an empty sprite instead of null, so initLayout can read
// sizes and add children without checking each picture. Places derived from that picture then
// follow the empty sprite's size.
engine::Sprite* sprite(const char* file) {
    engine::Sprite* picture = engine::Sprite::create(file);
    return picture != nullptr ? picture : engine::Sprite::create();
}

}  // namespace

// Plain delete is right only on the failure path, before autorelease has been called; afterwards
// the pool holds the reference. The layout is built after init has succeeded, so initLayout may
// rely on a working base layer.
xpActivity* xpActivity::create() {
    xpActivity* screen = new xpActivity();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->setTouchEnabled(true, true);
    screen->initLayout();
    screen->autorelease();
    return screen;
}

xpActivity::~xpActivity() = default;

// The screen's origin goes to the middle of the window and the panel is centred on that origin.
// Everything inside the panel is then placed from the panel's lower left corner, whatever the
// window size.
void xpActivity::initLayout() {
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    const char* font = qorUtil::getFontNameChinese();

    // The frame is created first because its size sets the panel's, but it is added after the
    // backdrop so that it is drawn in front of it.
    engine::Sprite* frame = sprite(kFrameImage);
    const engine::Size frameSize = frame->getContentSize();
    m_pPanel = engine::Node::create();
    m_pPanel->setContentSize(frameSize);
    m_pPanel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pPanel->setPosition(0, 0);
    addChild(m_pPanel);

    // The fallback node has the same 903 by 571 size as the stretched image, since the banner and
    // its text are placed from the backdrop's size.
    engine::Node* backdrop = KCocoUi::create9Sprite(kBackdropImage, 903, 571, 0, 0);
    if (backdrop == nullptr) {
        backdrop = engine::Node::create();
        backdrop->setContentSize(engine::Size(903, 571));
    }
    backdrop->setAnchorPoint(engine::Point(0, 0));
    backdrop->setPosition(0, 0);
    m_pPanel->addChild(backdrop);
    const engine::Size back = backdrop->getContentSize();

    engine::Sprite* decoration = sprite(kDecorationImage);
    decoration->setAnchorPoint(engine::Point(0, 0));
    decoration->setPosition(287, 2);
    // The explicit orders 10 and 11 keep the decoration and the banner in front of the content
    // page, which joins the same backdrop further down with the default order.
    backdrop->addChild(decoration, 10);

    engine::Sprite* banner = sprite(kBannerImage);
    banner->setAnchorPoint(engine::Point(0.5f, 1));
    banner->setPosition(back.width / 2 + 4, back.height - 25);
    backdrop->addChild(banner, 11);
    const engine::Size bannerSize = banner->getContentSize();
    KTOVRA::addLabel(banner, qorUtil::atu_rtBuf("总有一个活动是你称心如意的,祝你游戏快乐!"), font, 18,
                     engine::Color3(2, 242, 2), engine::Point(0.5f, 0.5f),
                     engine::Point(bannerSize.width / 2, bannerSize.height / 2));
    engine::Sprite* figure = sprite(kFigureImage);
    figure->setAnchorPoint(engine::Point(0.5f, 1));
    figure->setPosition(figure->getContentSize().width / 2, 8);
    banner->addChild(figure);

    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(-3, -2);
    m_pPanel->addChild(frame);

    engine::Sprite* titleBar = sprite(kTitleBarImage);
    titleBar->setAnchorPoint(engine::Point(0.5f, 1));
    titleBar->setPosition(600, frameSize.height - 150);
    // The high order keeps the chosen row's title above the frame's other children, such as the
    // list, although those are added later.
    frame->addChild(titleBar, 10000);
    const engine::Size barSize = titleBar->getContentSize();
    // The label starts empty and is filled by updateRightTitle once a row's name is known.
    m_pRightTitleLabel = KTOVRA::addLabel(titleBar, "", font, 24, engine::Color3(255, 153, 0),
                                          engine::Point(0.5f, 0.5f),
                                          engine::Point(barSize.width / 2, barSize.height / 2));

    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("活动"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(frameSize.width / 2, frameSize.height - 57);
        frame->addChild(title);
    }

    // The two halves have different parents: the list is placed in the frame's coordinates, the
    // content page in the backdrop's. Moving one parent does not move the other half.
    m_pActivityList = xpActivityList::create();
    if (m_pActivityList != nullptr) {
        m_pActivityList->setPosition(15, 2);
        frame->addChild(m_pActivityList);
    }
    m_pActivityContent = xpActivityContent::create();
    if (m_pActivityContent != nullptr) {
        m_pActivityContent->setPosition(-59, 12);
        backdrop->addChild(m_pActivityContent);
    }

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &xpActivity::onClose), false, 0);
    if (close != nullptr) {
        close->setPosition(0, 0);
        // Only the touch area is widened, to twice the picture's width; the drawn button keeps its
        // size.
        qorUtil::setMenuItemClickSize(close,
                                      engine::Size(close->getContentSize().width * 2, close->getContentSize().height));
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(close);
        // The button sits at the menu's origin, so the menu's position alone decides where it
        // appears.
        menu->setPosition(frameSize.width - 56, frameSize.height - 50);
        frame->addChild(menu);
    }
}

void xpActivity::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Both registrations come before the request below, so the handler is already in place when
    // the list arrives.
    net->registerHandleSegment(handlesegment_selector(&xpActivity::handleSegmentFunc), this, kDailyTaskMainType, 0);
    net->registerHandleSegment(handlesegment_selector(&xpActivity::handleSegmentFunc), this, kExchangeCodeMainType,
                               0);
    rDAILYTASK_GetDailyTaskList();
    // The flag prevents a second indicator when the screen is entered while it still holds one;
    // the single release could not balance two.
    if (!m_bHoldsEnterBusy) {
        NotifyManager::shareNotifyManager()->showCircleLoading();
        m_bHoldsEnterBusy = true;
    }
}

// The handler, the target and the main types must match those registered in onEnter, or messages
// would still be sent to a screen that has left. The release covers a player who leaves before any
// notice page has come.
void xpActivity::onExit() {
    qorUiScreenLayer::onExit();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->unRegisterHandleSegment(handlesegment_selector(&xpActivity::handleSegmentFunc), this, kDailyTaskMainType);
    net->unRegisterHandleSegment(handlesegment_selector(&xpActivity::handleSegmentFunc), this, kExchangeCodeMainType);
    releaseEnterBusy();
}

// Only the first call after an opening closes the indicator. If the notice arrives and the player
// then leaves, the call from onExit finds the flag false and does nothing, so a busy count taken
// by someone else is not given back by mistake.
void xpActivity::releaseEnterBusy() {
    if (!m_bHoldsEnterBusy) return;
    m_bHoldsEnterBusy = false;
    NotifyManager::shareNotifyManager()->closeCircleLoading();
}

void xpActivity::rDAILYTASK_GetDailyTaskList() {
    sendWithReply(new DAILYTASK_GetDailyTaskList());
}

// Returns at once without touching the page; the answer comes later to handleSegmentFunc as sub
// type 7 and is drawn by the content page.
void xpActivity::rDAILYTASK_GetDailyTaskInfo(int entryId) {
    auto* request = new DAILYTASK_GetDailyTaskInfo();
    request->setEntryId(entryId);
    sendWithReply(request);
}

void xpActivity::rDAILYTASK_GetPublicNoticeUrl() {
    sendWithReply(new DAILYTASK_GetPublicNoticeUrl());
}

// The claim repeats the item ids and counts that the page's reply put into the record. The null
// check stands before the sound, so no claim sound is heard without a request.
void xpActivity::rDAILYTASK_CommitDailyTask(xpActivityTaskDesc* record) {
    if (record == nullptr) return;
    qorAudio::sharedEngine()->playEffect(kClaimSound, false);
    auto* request = new DAILYTASK_CommitDailyTask();
    request->setEntryId(record->getEntryId());
    request->setTaskId(record->getPlayerTaskId());
    request->setItemId(record->getItemId());
    request->setCount(record->getCount());
    request->setExp(0);
    request->setGold(0);
    request->setTicket(0);
    sendWithReply(request);
}

// True means the message was consumed. Each branch checks the class as well as the number, so a
// message with a known sub type but an unexpected class is left alone instead of being cast
// blindly.
bool xpActivity::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kExchangeCodeMainType) {
        auto* answer = dynamic_cast<EXCHANGECODE_SendExchangeCodeOk*>(message);
        if (answer == nullptr) return false;
        // An answer with empty text is still consumed; it just shows nothing.
        if (!answer->getCode().empty()) NotifyManager::shareNotifyManager()->SendNotifyMsg(answer->getCode(), 1);
        return true;
    }
    if (message->getMainType() != kDailyTaskMainType) return false;
    switch (message->getSubType()) {
        case 1: {
            auto* change = dynamic_cast<DAILYTASK_StatusChanged*>(message);
            if (change == nullptr) return false;
            // One status push updates two places: the button on the open page and the receive
            // state in the list.
            if (m_pActivityContent != nullptr) m_pActivityContent->gDAILYTASK_StatusChanged(change);
            if (m_pActivityList != nullptr) m_pActivityList->updataListReceiveState(change);
            return true;
        }
        case 3: {
            auto* result = dynamic_cast<DAILYTASK_CommitDailyTaskOk*>(message);
            if (result == nullptr) return false;
            gDAILYTASK_CommitDailyTaskOk(result);
            return true;
        }
        case 5: {
            auto* list = dynamic_cast<DAILYTASK_SendDailyTaskList*>(message);
            if (list == nullptr) return false;
            if (m_pActivityList != nullptr) m_pActivityList->initScrollList(list, this);
            return true;
        }
        case 7: {
            auto* info = dynamic_cast<DAILYTASK_SendDailyTaskInfo*>(message);
            if (info == nullptr) return false;
            if (m_pActivityContent != nullptr) m_pActivityContent->initTaskContent(info);
            return true;
        }
        case 11: {
            auto* notice = dynamic_cast<DAILYTASK_SendPublicNoticeUrl*>(message);
            if (notice == nullptr) return false;
            if (m_pActivityContent != nullptr) m_pActivityContent->gDAILYTASK_SendPublicNoticeUrl(notice);
            // Only the first notice page gives back the count taken on entering.
            releaseEnterBusy();
            return true;
        }
        default:
            return false;
    }
}

// Shows text only. The button does not change here; that happens when a status push with sub type
// 1 arrives.
void xpActivity::gDAILYTASK_CommitDailyTaskOk(DAILYTASK_CommitDailyTaskOk* result) {
    if (result == nullptr || result->getMessage().empty()) return;
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMessage(), 1);
}

void xpActivity::updateRightTitle(std::string name) {
    if (m_pRightTitleLabel != nullptr) m_pRightTitleLabel->setString(qorServerText::cutName(name).c_str());
}

// Sends no request, since the gift-code page is built from fixed texts.
void xpActivity::updateCodeContent() {
    if (m_pActivityContent != nullptr) m_pActivityContent->initCodeContent();
}

void xpActivity::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}
