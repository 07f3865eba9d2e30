/*
 * Runs the sign-in calendar, either inside the award panel or as a screen of its own. init()
 * builds the page with its buttons disabled, and onEnter() registers for SIGN messages and asks
 * for the list. The list reply fills the calendar, the total and the prize rows, a change message
 * decides which buttons show and work, and a result message marks a single cell or row. The
 * buttons only send requests or ask for confirmation, so the page changes when a reply arrives.
 * Cells and rows are also kept in retained arrays, because the replies address them by index.
 */
#include "ui/activity/xpCheckIn.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "DataInputStream.h"
#include "ProtocolCreator.h"
#include "SIGN.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JAwardCommon.h"
#include "ui/activity/xpDateItemDesc.h"
#include "ui/activity/xpDateRewardDesc.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/role/xpBeiBaoGeDes.h"

using JAwardCommon::place;

namespace {

constexpr int kListSubType = 2;
constexpr int kSignResultSubType = 6;
constexpr int kChangeSubType = 8;
constexpr int kConfirmBox = 65539;
constexpr int kConfirmed = 2;
const engine::Color3 kBrown(51, 12, 6);

engine::TtfLabel* brownLabel(const std::string& text, float size) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label != nullptr) label->setFontFillColor(kBrown);
    return label;
}

// A SIGN request marked to wait for its reply.
void sendSign(int subType) {
    AbstractData* request = ProtocolCreator::New(xpCheckIn::kMainType, static_cast<signed char>(subType));
    if (request == nullptr) return;
    // The cast picks out the one request that gets an extra field here; the others go out with
    // just their type.
    if (auto* reward = dynamic_cast<SIGN_AttendanceGetReward*>(request)) reward->setRewardMark(0);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

}  // namespace

xpCheckIn* xpCheckIn::create() {
    auto* layer = new xpCheckIn(false);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Differs from create() only in the flag: as its own screen the page centres itself, adds a close
// button and keeps touches to itself.
engine::Layer* xpCheckIn::createScreen() {
    auto* layer = new xpCheckIn(true);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

xpCheckIn::~xpCheckIn() {
    // If the base init() fails, initUi() has not run when the layer is deleted, hence the null
    // tests. Each release matches a retain() in initUi().
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
    if (m_pDateItems != nullptr) m_pDateItems->release();
    if (m_pRewardItems != nullptr) m_pRewardItems->release();
}

bool xpCheckIn::init() {
    if (!qorUiScreenLayer::init()) return false;
    initUi();
    return true;
}

void xpCheckIn::initUi() {
    setTouchEnabled(true, true);
    // The arrays and the virtual menu come autoreleased and are not children of the layer, so
    // without retain() they would be gone by the time a reply needs them.
    m_pDateItems = engine::Array::createWithCapacity(kCells);
    m_pDateItems->retain();
    m_pRewardItems = engine::Array::create();
    m_pRewardItems->retain();
    m_pVirtualMenu = qorUiVirtualMenu::create();
    m_pVirtualMenu->retain();
    setContentSize(engine::Size(kWidth, kHeight));

    engine::NineSliceSprite* back = qorUtil::create9Sprite(kBackImage);
    back->setPreferredSize(engine::Size(kWidth, kHeight));
    place(this, back, engine::Point(0, 0), 0, 0);

    engine::Sprite* left = engine::Sprite::create(kLeftPanelImage);
    place(back, left, engine::Point(0, 0), 0, 10);
    // Without the panel picture a fixed size and the back plate stand in, so the rest of the page
    // is still laid out.
    const engine::Size leftSize = left != nullptr ? left->getContentSize() : engine::Size(346, 540);
    engine::Node* leftHost = left != nullptr ? static_cast<engine::Node*>(left) : back;
    place(leftHost, engine::Sprite::create("ui/yongbing/n_yongbing36.png"), engine::Point(0.5f, 0.5f),
          leftSize.width / 2, leftSize.height / 2);
    place(leftHost, engine::Sprite::create("ui/yongbing/n_yongbing37.png"), engine::Point(0.5f, 0),
          leftSize.width / 2, 4);
    place(leftHost, engine::Sprite::create("ui/yongbing/n_yongbing03_04.png"), engine::Point(0.5f, 1),
          leftSize.width / 2, leftSize.height - 48);
    engine::Sprite* titleBar = engine::Sprite::create("ui/yongbing/n_yongbing07.png");
    place(leftHost, titleBar, engine::Point(0.5f, 1), leftSize.width / 2, leftSize.height - 4);
    if (titleBar != nullptr) {
        const engine::Size barSize = titleBar->getContentSize();
        place(titleBar,
              engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("月历表"), "ui/n_fnt_font/fubiaoti6.fnt"),
              engine::Point(0.5f, 0.5f), barSize.width / 2, barSize.height / 2);
    }

    m_pCalendarSheet = engine::Sprite::create(kSheetImage);
    place(leftHost, m_pCalendarSheet, engine::Point(0.5f, 0), leftSize.width / 2, 105);
    const engine::Size sheet =
        m_pCalendarSheet != nullptr ? m_pCalendarSheet->getContentSize() : engine::Size();
    m_pMonthLabel = engine::BitmapFontLabel::create("", "ui/n_fnt_font/fubiaoti1.fnt");
    place(m_pCalendarSheet, m_pMonthLabel, engine::Point(0.5f, 0.5f), sheet.width / 2, sheet.height - 23);
    initCalendarItem();
    if (engine::TtfLabel* caption = brownLabel(qorUtil::atu_rtStr("累计签到次数:"), 18)) {
        place(m_pCalendarSheet, caption, engine::Point(0, 1), 10, 36);
        m_pSignCountLabel = brownLabel("0", 18);
        // A child of the caption, starting 5 beyond its end: after a caption 120 wide the number
        // begins at 125. A longer number grows to the right and moves nothing.
        place(caption, m_pSignCountLabel, engine::Point(0, 0), caption->getContentSize().width + 5, 0);
    }

    auto button = [this](const char* caption, void (xpCheckIn::*selector)(engine::Object*)) {
        return CQCommonClass::createMenuItemForButton(kButtonImage, kButtonImage, kButtonImage,
                                                      qorUtil::atu_rtBuf(caption), kButtonFont,
                                                      engine::ObjectCallback(this, selector), true, 0, 1);
    };
    engine::Menu* menu = engine::Menu::create();
    m_pFillCheckButton = button("补签", &xpCheckIn::onFillCheckClicked);
    m_pCheckInButton = button("签到", &xpCheckIn::onCheckInClicked);
    m_pRewardButton = button("领奖", &xpCheckIn::onRewardClicked);
    // The second button starts 22 after the first: a first button 150 wide puts it at 172, the
    // same as the fallback.
    const float second =
        m_pFillCheckButton != nullptr ? m_pFillCheckButton->getContentSize().width + 22 : 172;
    place(menu, m_pFillCheckButton, engine::Point(0, 0), 0, 0);
    place(menu, m_pCheckInButton, engine::Point(0, 0), second, 0);
    // Shares its place with the sign-in button. Only one of the two may be visible at a time,
    // which gSIGN_ChangeSignResult() sees to.
    place(menu, m_pRewardButton, engine::Point(0, 0), second, 0);
    // Nothing can be clicked until the server's change message says what is allowed.
    for (engine::MenuItem* item : {m_pFillCheckButton, m_pCheckInButton, m_pRewardButton}) {
        if (item != nullptr) item->setEnabled(false);
    }
    if (m_pRewardButton != nullptr) m_pRewardButton->setVisible(false);
    place(leftHost, menu, engine::Point(0, 0), 22, 32);

    engine::Sprite* right = engine::Sprite::create(kRightPanelImage);
    place(back, right, engine::Point(0, 0), leftSize.width, 10);
    const engine::Size rightSize = right != nullptr ? right->getContentSize() : engine::Size(540, 540);
    engine::Node* rightHost = right != nullptr ? static_cast<engine::Node*>(right) : back;
    m_pRewardScroll = qorUiScrollLayer::create();
    m_pRewardScroll->setTouchEnabled(true, false);
    m_pRewardScroll->setClipPosition(engine::Point(0, 0));
    // Placed at y 77, the visible window reaches up to 512 and leaves the space below it to the
    // money strip.
    m_pRewardScroll->setClipContentSize(engine::Size(rightSize.width, 435));
    m_pRewardScroll->setScrollType(0);
    place(rightHost, m_pRewardScroll, engine::Point(0, 0), 0, 77);

    engine::Sprite* strip = engine::Sprite::create(kMoneyStripImage);
    place(rightHost, strip, engine::Point(0.5f, 0), rightSize.width / 2, 10);
    if (strip != nullptr) {
        // Each icon stands in the gap between its word and the amount.
        const float mid = strip->getContentSize().height / 2;
        // The order matters: index 0 becomes m_pDiamondLabel and index 1 m_pGoldLabel, the two
        // labels update() writes to.
        const char* const words[] = {"钻石", "金币"};
        const float xs[] = {15, 275};
        for (int i = 0; i < 2; ++i) {
            // The four spaces hold the icon's place. update() writes the same word and spaces
            // before the amount, so a change to one must be made in the other too.
            engine::TtfLabel* label = brownLabel(qorUtil::atu_rtStr(words[i]) + "    ", 16);
            place(strip, label, engine::Point(0, 0.5f), xs[i], mid);
            // Measures the word alone and is never added to the strip. With a word 32 wide the
            // icons stand at 15 + 33 = 48 and 275 + 33 = 308.
            engine::TtfLabel* word = brownLabel(qorUtil::atu_rtStr(words[i]), 16);
            const float gap = word != nullptr ? word->getContentSize().width + 1 : 40;
            place(strip, engine::Sprite::create(kMoneyIcon), engine::Point(0, 0.5f), xs[i] + gap, mid);
            (i == 0 ? m_pDiamondLabel : m_pGoldLabel) = label;
        }
    }

    if (m_bOwnScreen) {
        // Centred on the window as a screen, with the award panel's close button.
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // Drops the half pixel an odd remainder would give: 75 left over places the page at 37,
        // not 37.5.
        setPosition(std::trunc((win.width - kWidth) / 2), std::trunc((win.height - kHeight) / 2));
        engine::MenuItemImage* close =
            engine::MenuItemImage::create(kCloseImage, kCloseImage, std::string(),
                                          engine::ObjectCallback(this, &xpCheckIn::onCloseClicked));
        if (close != nullptr) {
            engine::Menu* closeMenu = engine::Menu::create();
            place(closeMenu, close, engine::Point(1, 1), kWidth - 4, kHeight - 4);
            place(back, closeMenu, engine::Point(0, 0), 0, 0, 5);
            m_pCloseButton = close;
        }
    }
}

// Lays the cells out seven to a row, left to right and downwards. They are made once; later lists
// only change their date and state.
void xpCheckIn::initCalendarItem() {
    if (m_pCalendarSheet == nullptr) return;
    const float top = m_pCalendarSheet->getContentSize().height - 88;
    float x = 13;
    float y = top;
    for (int i = 1; i <= kCells; ++i) {
        xpDateItemDesc* cell = xpDateItemDesc::create(i);
        cell->setDate(0);
        place(m_pCalendarSheet, cell, engine::Point(0, 1), x, y);
        // Cells are numbered from 1 but stored from 0, so getDateItem(0) returns the cell created
        // with 1. Indexes from the server count from 0 in this array.
        m_pDateItems->addObject(cell);
        x += xpDateItemDesc::kWidth + 6;
        // After cell 7 x returns to 13 and y drops by one cell height plus 7, so cell 8 opens the
        // second row.
        if (i % 7 == 0) {
            x = 13;
            y -= xpDateItemDesc::kHeight + 7;
        }
    }
}

// The last argument says whether a taken touch is swallowed. touchBegan() takes every touch, so as
// its own screen the page keeps them from handlers of lower priority.
void xpCheckIn::registerWithTouchDispatcher() {
    // Inside the award panel the tab bar and the close button must still see the touches.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority,
                                                                              m_bOwnScreen);
}

void xpCheckIn::onEnter() {
    // Registered before the request below goes out, so that the reply finds its handler. The list
    // is asked for on each entry, which refreshes a page that is shown again.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpCheckIn::handleSegmentFunc), this, kMainType, 0);
    qorUiScreenLayer::onEnter();
    rSIGN_GetSignInList();
}

void xpCheckIn::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
}

void xpCheckIn::update(float /*dt*/) {
    // The amounts are read from the shared role on each update, so they follow any change without
    // a message to this page.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (m_pDiamondLabel != nullptr)
        m_pDiamondLabel->setString(
            (qorUtil::atu_rtStr("钻石    ") + std::to_string(role->m_nDiamond)).c_str());
    if (m_pGoldLabel != nullptr)
        m_pGoldLabel->setString((qorUtil::atu_rtStr("金币    ") + std::to_string(role->m_nGold)).c_str());
}

// ---- requests -------------------------------------------------------------------------

void xpCheckIn::rSIGN_GetSignInList() {
    sendSign(1);
}

void xpCheckIn::rSIGN_CheckIn() {
    sendSign(3);
}

void xpCheckIn::rSIGN_AttendanceGetReward() {
    // The result message repeats this subtype, and gSIGN_SignResult() uses it to tell a collected
    // reward from a sign-in.
    sendSign(kRewardSubType);
}

void xpCheckIn::rSIGN_FillCheck() {
    // Its result is handled like an ordinary sign-in: anything but the reward subtype marks a
    // calendar cell.
    sendSign(7);
}

// ---- replies --------------------------------------------------------------------------

bool xpCheckIn::handleSegmentFunc(AbstractData* message) {
    // Messages of other main types are passed on; a SIGN message is consumed even when its subtype
    // is not handled here.
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case kListSubType:
            gSIGN_SendSignInList(message);
            break;
        case kSignResultSubType:
            gSIGN_SignResult(message);
            break;
        case kChangeSubType:
            gSIGN_ChangeSignResult(message);
            break;
        default:
            break;
    }
    // No other screen reads SIGN.
    return true;
}

void xpCheckIn::gSIGN_SendSignInList(AbstractData* message) {
    auto* list = dynamic_cast<SIGN_SendSignInList*>(message);
    if (list == nullptr) return;
    m_nTotalSign = list->getTotalSign();
    m_nFillPrize = list->getFillPrize();
    // Rebuilds the prize rows, so it must come before the loop below, which sets their state.
    getPrizeDesc(list->getPrizeDesc());
    setCalendarData(list->getYearMonth(), list->getSignDays(), list->getSignBefore());
    if (m_pSignCountLabel != nullptr) m_pSignCountLabel->setString(std::to_string(m_nTotalSign).c_str());
    const DynArray<unsigned char>& prize = list->getPrize();
    for (int i = 0; i < getRewardCount(); ++i) {
        xpDateRewardDesc* row = getRewardItem(i);
        row->checkFulfill(m_nTotalSign);
        // The flags match the rows by index. If there are fewer flags than rows, say 3 for 5, the
        // last two are checked against the total but not marked as received.
        if (i < prize.length() && prize[i] != 0) row->setReceive(true);
    }
}

// Despite its name this returns nothing: it replaces the prize rows with those read from the
// bytes. Scroll layer, row array and virtual menu are emptied together, since a row left in one of
// them would outlast the others.
void xpCheckIn::getPrizeDesc(const DynArray<signed char>& bytes) {
    m_pRewardScroll->removeAllChildrenWithCleanup(true);
    m_pRewardItems->removeAllObjects();
    // The cells of the last rows go with them.
    m_pVirtualMenu->removeAllItem(false);
    JAwardCommon::readStream(bytes, "xpCheckIn", [this](DataInputStream& in) {
        const int count = in.readShort();
        const float x = m_pRewardScroll->getClipRect().size.width / 2;
        float y = 0;
        // The count comes from the stream and is not relied on alone: the loop also ends once
        // reading has passed the end. A count of 0 or less gives an empty list.
        for (int i = 0; i < count && !in.isOverRead(); ++i) {
            xpDateRewardDesc* row = xpDateRewardDesc::create(m_pVirtualMenu);
            // Rows follow one another in the stream, so each load() must consume exactly its own
            // bytes. After a row that fails, the start of the next is unknown; the rows already
            // added stay.
            if (!row->load(&in)) {
                engine::log("xpCheckIn: prize row %d of %d runs past the end; the list ends there", i, count);
                break;
            }
            place(m_pRewardScroll, row, engine::Point(0.5f, 1), x, y);
            m_pRewardItems->addObject(row);
            // Rows hang from their top edge and go down from 0: with rows 100 high they start at
            // 0, -103 and -206.
            y -= row->getContentSize().height + 3;
        }
    });
    // Comes after the loop, because the scroll range depends on the rows just added, or on there
    // being none.
    m_pRewardScroll->autoCalContentSize();
}

void xpCheckIn::setCalendarData(const std::string& yearMonth, const DynArray<int>& dates,
                                const DynArray<unsigned char>& states) {
    if (m_pMonthLabel != nullptr) m_pMonthLabel->setString(qorServerText::cutName(yearMonth).c_str());
    // Stops at the shortest of the three: 31 dates with 30 states touch at most 30 cells. Cells
    // past the end keep the date and state they had.
    for (int i = 0; i < kCells && i < dates.length() && i < states.length(); ++i) {
        xpDateItemDesc* cell = getDateItem(i);
        cell->setDate(dates[i]);
        cell->checkInState(states[i]);
    }
}

void xpCheckIn::gSIGN_SignResult(AbstractData* message) {
    auto* result = dynamic_cast<SIGN_SignResult*>(message);
    if (result == nullptr) return;
    // Shown before the success test, so the player also reads why a request was refused.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), 1);
    if (result->getSuccess() == 0) return;
    // One field with two meanings: a prize row's index after a reward request, a calendar cell's
    // index otherwise.
    const int index = result->getCode();
    if (result->getSignSubType() == kRewardSubType) {
        if (xpDateRewardDesc* row = getRewardItem(index)) {
            row->checkFulfill(m_nTotalSign);
            row->setReceive(true);
        }
        return;
    }
    xpDateItemDesc* cell = getDateItem(index);
    // An index outside the calendar changes nothing, not even the total.
    if (cell == nullptr) return;
    cell->checkInState(1);
    // The total is counted up here instead of asking for the list again; the test keeps the int
    // from overflowing.
    if (m_nTotalSign < INT32_MAX) ++m_nTotalSign;
    if (m_pSignCountLabel != nullptr) m_pSignCountLabel->setString(std::to_string(m_nTotalSign).c_str());
    // The new total may complete further prizes, so every row is checked again.
    for (int i = 0; i < getRewardCount(); ++i) getRewardItem(i)->checkFulfill(m_nTotalSign);
}

void xpCheckIn::gSIGN_ChangeSignResult(AbstractData* message) {
    auto* change = dynamic_cast<SIGN_ChangeSignResult*>(message);
    if (change == nullptr) return;
    // Everything is switched off first, so no button keeps a state from the previous message.
    m_pCheckInButton->setVisible(false);
    m_pCheckInButton->setEnabled(false);
    m_pRewardButton->setVisible(false);
    m_pRewardButton->setEnabled(false);
    m_pFillCheckButton->setEnabled(false);
    // Collecting comes before signing in: if both are allowed, only the reward button shows. If
    // neither is, the sign-in button shows disabled. The fill button follows its own flag in
    // either case.
    if (change->getCanPrize() != 0) {
        m_pRewardButton->setVisible(true);
        m_pRewardButton->setEnabled(true);
    } else {
        m_pCheckInButton->setVisible(true);
        m_pCheckInButton->setEnabled(change->getCanCheckIn() != 0);
    }
    m_pFillCheckButton->setEnabled(change->getCanFillCheck() != 0);
}

xpDateItemDesc* xpCheckIn::getDateItem(int index) const {
    // Null for an index out of range lets callers pass a server's index straight in; the count is
    // cast to int so that the comparison stays signed.
    if (index < 0 || index >= static_cast<int>(m_pDateItems->count())) return nullptr;
    return dynamic_cast<xpDateItemDesc*>(m_pDateItems->objectAtIndex(static_cast<unsigned int>(index)));
}

xpDateRewardDesc* xpCheckIn::getRewardItem(int index) const {
    if (index < 0 || index >= getRewardCount()) return nullptr;
    return dynamic_cast<xpDateRewardDesc*>(m_pRewardItems->objectAtIndex(static_cast<unsigned int>(index)));
}

int xpCheckIn::getRewardCount() const {
    return static_cast<int>(m_pRewardItems->count());
}

// ---- buttons --------------------------------------------------------------------------

void xpCheckIn::onFillCheckClicked(engine::Object* /*sender*/) {
    // The price comes from the last list reply: 20 gives "是否花费20钻石进行补签?".
    const std::string text =
        qorUtil::atu_rtStr("是否花费") + std::to_string(m_nFillPrize) + qorUtil::atu_rtStr("钻石进行补签?");
    // Sends nothing to the server yet; the box calls tipsWhetherReCheckIn() with the button
    // pressed, and only kConfirmed leads to the request.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kConfirmBox, this,
                                                       notifymsg_selector(&xpCheckIn::tipsWhetherReCheckIn));
}

void xpCheckIn::tipsWhetherReCheckIn(int button) {
    if (button == kConfirmed) rSIGN_FillCheck();
}

void xpCheckIn::onCheckInClicked(engine::Object* /*sender*/) {
    rSIGN_CheckIn();
}

void xpCheckIn::onRewardClicked(engine::Object* /*sender*/) {
    rSIGN_AttendanceGetReward();
}

void xpCheckIn::onCloseClicked(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

void xpCheckIn::touchRewardItem(int itemId) {
    m_tItemShowPtl.setItemId(itemId);
    m_tItemShowPtl.setItemType(1);
    m_tItemShowPtl.request();
}

// ---- touches --------------------------------------------------------------------------

bool xpCheckIn::touchBegan(engine::Touch* touch) {
    m_bTouchMoved = false;
    m_tTouchBeginPoint = touch->getLocation();
    // The menu notes which reward cell lies under the finger; touchEnded() asks for it later.
    m_pVirtualMenu->touchBegan(touch);
    return true;
}

void xpCheckIn::touchMoved(engine::Touch* touch) {
    // Only vertical movement counts, the direction in which the rows are stacked, so a sideways
    // slide can still end as a tap. Once set, the flag holds until the next touch begins, even if
    // the finger returns to its start.
    if (std::fabs(touch->getLocation().y - m_tTouchBeginPoint.y) > kTapSlop) m_bTouchMoved = true;
}

void xpCheckIn::touchEnded(engine::Touch* touch) {
    if (!m_bTouchMoved) {
        // Read before the menu's own touchEnded() below, while the selection made in touchBegan()
        // still stands.
        if (engine::MenuItem* item = m_pVirtualMenu->getSelectedItem()) {
            xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(item);
            // An item that belongs to no cell, or a cell without a game item, is passed over.
            if (cell != nullptr && cell->getGameItem() != nullptr)
                touchRewardItem(cell->getGameItem()->getItemId());
        }
    }
    // Runs after a drag as well, so that the menu sees the end of every touch it saw begin here.
    m_pVirtualMenu->touchEnded(touch);
}
