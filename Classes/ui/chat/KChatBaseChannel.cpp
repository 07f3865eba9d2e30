/*
 * Builds a chat page with a sender list on the left and messages with a send box on the right, and
 * limits how much of it is laid out in one frame. addToListBox passes a message to showLine, which
 * lays it out at once or queues it, and asks for the sender's details when they are not known. The
 * reply comes back through onReceiveData and becomes a card, again at once or queued. Both queues
 * are drained by update under one per-frame allowance that startBudgetFrame renews. The world and
 * area pages add their measurements, and the area page also a map name.
 */
#include "ui/chat/KChatBaseChannel.h"

#include <algorithm>

#include "AbstractData.h"
#include "engine/base/Clamp.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/CQChatSend.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kLeftPanel = "ui/beibao/n_beibao05.png";
const char* const kCorner = "ui/n_gongyong/n_jiemian04.png";
const char* const kEmblem = "ui/yongbing/n_yongbing36.png";
const char* const kRightPanel = "ui/xingyu/n_xingyu13.png";
const char* const kWindowMeasure = "ui/renwushuxing/n_renwushuxing13.png";
const char* const kHeaderOrnament = "ui/renwushuxing/n_tianfu6.png";
const char* const kMessageFrame = "ui/n_gongyong/n_jiemian25.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kButtonFontPage = "ui/n_fnt_font/anniu1.png";
const int kPlayerListWidth = 342;
const int kPlayerListHeight = 436;
const int kMessageWidth = 498;
const int kFrameWidth = 520;
// The main type the page registers for; onReceiveData tests it again together with the sub type
// below.
const int kMainPlayer = 21;
const int kSubChatPlayerDescResult = 46;

// Four corner ornaments at the points, behind the panel's content.
bool addCorners(engine::Node* panel, const engine::Point (&at)[4]) {
    // Stops at the first corner that cannot be made. Those already added stay on the panel, and
    // initLayout then fails as a whole.
    for (const engine::Point& point : at) {
        engine::Sprite* corner = engine::Sprite::create(kCorner);
        if (corner == nullptr) return false;
        corner->setPosition(point);
        panel->addChild(corner, -10);
    }
    return true;
}

}  // namespace

// Lists the picture files named above; of the button font only the page picture is here, not the
// .fnt file.
std::vector<std::string> KChatBaseChannel::pictures() {
    return {kLeftPanel,     kCorner,         kEmblem,       kRightPanel,
            kWindowMeasure, kHeaderOrnament, kMessageFrame, kButtonFontPage};
}

KChatBaseChannel::~KChatBaseChannel() {
    // The registration made in init names this object as receiver, so it has to end before the
    // object does. A page whose init failed comes through here too.
    registerReceiveCallback(false);
    dropWaitingLines();
}

// Makes the parts but puts only the root item in place. The lists and the send box get their
// parents in initLayout, which therefore has to follow directly.
bool KChatBaseChannel::init() {
    if (!engine::Menu::init()) return false;
    setPosition(0, 0);
    m_pRootItem = engine::MenuItem::create();
    m_pPlayerList = KChatPlayerList::create();
    m_pMessageList = KChatMessageList::create();
    m_pChatSend = CQChatSend::create();
    if (m_pRootItem == nullptr || m_pPlayerList == nullptr || m_pMessageList == nullptr ||
        m_pChatSend == nullptr) {
        return false;
    }
    addChild(m_pRootItem);
    // Done here and not in onEnter, so replies reach the page while it is off the stage as well.
    registerReceiveCallback(true);
    return true;
}

// Fills the root item made by init, with children placed in their panel's own coordinates. An
// infoHeight of 0 leaves out the info panel and ignores infoTopGap; the message frame then hangs
// 10 below the right panel's top. False at the first piece that cannot be made, with the pieces
// before it left in place for the caller to discard with the page.
bool KChatBaseChannel::initLayout(int infoHeight, int infoTopGap, int frameHeight, int listHeight,
                                  int listY) {
    engine::Sprite* left = engine::Sprite::create(kLeftPanel);
    if (left == nullptr) return false;
    left->setAnchorPoint(engine::Point(0, 0));
    left->setPosition(16, 18);
    m_pRootItem->addChild(left, 1);
    const engine::Size L = left->getContentSize();
    const engine::Point leftCorners[4] = {engine::Point(50, L.height - 15),
                                          engine::Point(L.width - 50, L.height - 15), engine::Point(50, 18),
                                          engine::Point(L.width - 50, 18)};
    if (!addCorners(left, leftCorners)) return false;
    engine::Sprite* emblem = engine::Sprite::create(kEmblem);
    if (emblem == nullptr) return false;
    emblem->setPosition(L.width / 2, L.height / 2);
    left->addChild(emblem);

    m_pPlayerList->setContentSize(engine::Size(kPlayerListWidth, kPlayerListHeight));
    m_pPlayerList->setClipMode(1);
    m_pPlayerList->setPosition((L.width - kPlayerListWidth) / 2, 70);
    left->addChild(m_pPlayerList);

    engine::MenuItemSprite* addFriend = CQCommonClass::createMenuItemForButton(
        KTOVRA::getResSmallButton(), KTOVRA::getResSmallButton(), KTOVRA::getResSmallButton(),
        qorUtil::atu_rtBuf("添加好友"), kButtonFont,
        engine::ObjectCallback(this, &KChatBaseChannel::onClickAddFriendByNameButton), false, 0, 1);
    engine::Menu* menu = engine::Menu::create();
    if (addFriend == nullptr || menu == nullptr) return false;
    addFriend->setPosition(180, 46);
    menu->addChild(addFriend);
    menu->setPosition(0, 0);
    left->addChild(menu);

    engine::Sprite* right = engine::Sprite::create(kRightPanel);
    if (right == nullptr) return false;
    // This picture is only measured, not shown: its width tells where the window's right edge is,
    // and the panel ends 16 short of it.
    const engine::Size window = KTOVRA::getImageSize(kWindowMeasure);
    right->setAnchorPoint(engine::Point(1, 0));
    right->setPosition(window.width - 16, 18);
    m_pRootItem->addChild(right, 0);
    m_pRightPanel = right;
    const engine::Size R = right->getContentSize();
    const engine::Point rightCorners[4] = {engine::Point(100, R.height - 18),
                                           engine::Point(R.width - 100, R.height - 18),
                                           engine::Point(100, 18), engine::Point(R.width - 100, 18)};
    if (!addCorners(right, rightCorners)) return false;
    engine::Sprite* header = engine::Sprite::create(kHeaderOrnament);
    if (header == nullptr) return false;
    // Flipped about its bottom anchor, the ornament hangs down from the point 12 below the panel's
    // top.
    header->setScaleY(-1);
    header->setAnchorPoint(engine::Point(0.5f, 0));
    header->setPosition(R.width / 2, R.height - 12);
    right->addChild(header, -2);

    float frameTop = R.height - 10;
    if (infoHeight > 0) {
        engine::Node* info = engine::Node::create();
        if (info == nullptr) return false;
        info->setContentSize(engine::Size(R.width, infoHeight));
        info->setAnchorPoint(engine::Point(0.5f, 1));
        info->setPosition(R.width / 2, R.height - infoTopGap);
        info->setTag(kInfoPanelTag);
        right->addChild(info, 0);
        // The frame starts where the info panel ends: with a panel 500 high, a gap of 10 and an
        // info height of 50, at 440.
        frameTop = info->boundingBox().getMinY();
    }
    engine::NineSliceSprite* frame = KCocoUi::create9Sprite(kMessageFrame, kFrameWidth, frameHeight, 0, 0);
    if (frame == nullptr) return false;
    frame->setAnchorPoint(engine::Point(0.5f, 1));
    frame->setPosition(R.width / 2, frameTop);
    right->addChild(frame, -2);

    m_pMessageList->setContentSize(engine::Size(kMessageWidth, listHeight));
    m_pMessageList->setPosition(22, listY);
    m_pMessageList->alignItemWithPadding(6, 6);
    right->addChild(m_pMessageList, 0);

    m_pChatSend->setPosition(20, 24);
    m_pChatSend->setChannelFlag(m_nChannelFlag);
    right->addChild(m_pChatSend, 0);
    return true;
}

void KChatBaseChannel::update(float dt) {
    m_disableTouch.runtime(dt);
    beginLayoutFrame();
}

// Renews the allowances at the first call in a frame and does nothing at later ones, so work
// arriving before update and update itself draw on the same amounts. What is left over is not
// carried to the next frame. The flag covers the very first call, when no frame number has been
// stored yet.
void KChatBaseChannel::startBudgetFrame() {
    const unsigned int frame = engine::Director::getInstance()->getTotalFrames();
    if (m_bBudgetFrameSet && frame == m_uBudgetFrame) return;
    m_bBudgetFrameSet = true;
    m_uBudgetFrame = frame;
    m_nLayoutBytesLeft = kLayoutBytesPerFrame;
    m_bLaidOutThisFrame = false;
    m_nCardsLeft = kCardsPerFrame;
}

void KChatBaseChannel::beginLayoutFrame() {
    startBudgetFrame();
    layOutWaitingLines();
    addWaitingCards();
}

// A hidden page takes nothing from the allowance; its cards wait until it is shown.
bool KChatBaseChannel::takeCardBudget() {
    startBudgetFrame();
    if (!isShown() || m_nCardsLeft <= 0) return false;
    --m_nCardsLeft;
    return true;
}

void KChatBaseChannel::addWaitingCards() {
    bool added = false;
    while (!m_waitingCards.empty() && takeCardBudget()) {
        // Copied, since pop_front destroys the element.
        KChatData::PlayerInfo info = m_waitingCards.front();
        m_waitingCards.pop_front();
        m_pPlayerList->addPlayer(info, true);
        added = true;
    }
    // Aligned once after the loop rather than for each card.
    if (added) m_pPlayerList->alignItemWithPadding(-6, 0);
}

bool KChatBaseChannel::isShown() const {
    return isRunning() && isVisible();
}

namespace {

// The cost of a line in bytes: a text of 120 with names of 12 and 9 costs 141. The sum is clamped
// to the int range.
int layoutBytesOf(CQChatMsg* msg) {
    return engine::clampToInt(
        static_cast<double>(msg->getMsg().size() + msg->getSrcName().size() + msg->getDestName().size()));
}

}  // namespace

// Lays the line out now only if none is waiting, which keeps the order of arrival. The first line
// of a frame goes through whatever its size, or one larger than the whole allowance would wait for
// ever. With 1000 bytes allowed, a first line of 1500 leaves -500, and the next line waits for
// another frame.
void KChatBaseChannel::showLine(CQChatMsg* msg) {
    if (msg == nullptr) return;
    startBudgetFrame();
    if (m_waitingLines.empty() && isShown() &&
        (!m_bLaidOutThisFrame || layoutBytesOf(msg) <= m_nLayoutBytesLeft)) {
        m_nLayoutBytesLeft -= layoutBytesOf(msg);
        m_bLaidOutThisFrame = true;
        layOutLine(msg);
        return;
    }
    // The waiting queue holds its own reference, given back when the line is laid out, pushed out
    // below or dropped.
    msg->retain();
    m_waitingLines.push_back(msg);
    // The list keeps no more than its most lines: older waiting ones would be dropped on arrival.
    while (static_cast<int>(m_waitingLines.size()) > m_pMessageList->getItemCountMax()) {
        m_waitingLines.front()->release();
        m_waitingLines.pop_front();
    }
}

void KChatBaseChannel::layOutWaitingLines() {
    if (!isShown()) return;
    startBudgetFrame();
    while (!m_waitingLines.empty()) {
        CQChatMsg* msg = m_waitingLines.front();
        // Stops instead of looking for a smaller line further back, so lines keep their order.
        if (m_bLaidOutThisFrame && layoutBytesOf(msg) > m_nLayoutBytesLeft) break;
        m_waitingLines.pop_front();
        m_nLayoutBytesLeft -= layoutBytesOf(msg);
        m_bLaidOutThisFrame = true;
        layOutLine(msg);
        // Released only after the layout, as this may be the last reference.
        msg->release();
    }
}

// Charges other layout work to the same allowance. It is refused while lines wait, so those go
// first, and as in showLine the first piece of a frame passes at any size.
bool KChatBaseChannel::takeLayoutBudget(int bytes) {
    startBudgetFrame();
    if (!isShown() || !m_waitingLines.empty()) return false;
    if (m_bLaidOutThisFrame && bytes > m_nLayoutBytesLeft) return false;
    m_nLayoutBytesLeft -= bytes;
    m_bLaidOutThisFrame = true;
    return true;
}

void KChatBaseChannel::dropWaitingLines() {
    for (CQChatMsg* msg : m_waitingLines) msg->release();
    m_waitingLines.clear();
}

void KChatBaseChannel::layOutLine(CQChatMsg* msg) {
    m_pMessageList->addMessage(msg, m_nChannelFlag);
    m_pMessageList->alignItem();
    m_pMessageList->scrollToEnd(1.0f);
}

void KChatBaseChannel::onEnter() {
    engine::Menu::onEnter();
    scheduleUpdate();
}

// Leaving the stage ends the updates and the resource callbacks, but keeps the message
// registration and the waiting lines; the destructor ends those.
void KChatBaseChannel::onExit() {
    unscheduleUpdate();
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Menu::onExit();
}

void KChatBaseChannel::registerReceiveCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        net->registerHandleSegment(handlesegment_selector(&KChatBaseChannel::onReceiveData), this,
                                   kMainPlayer, 0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

bool KChatBaseChannel::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    // The shared store takes the message first, because the handler below ignores its argument and
    // reads the result from there.
    KChatData::shareChatData()->onReceiveData(message);
    if (message->getMainType() == kMainPlayer && message->getSubType() == kSubChatPlayerDescResult) {
        return gPLAYER_RequestChatPlayerDescResult(message);
    }
    return false;
}

bool KChatBaseChannel::takePending(int id) {
    auto found = std::find(m_pendingSenders.begin(), m_pendingSenders.end(), id);
    if (found == m_pendingSenders.end()) return false;
    m_pendingSenders.erase(found);
    return true;
}

void KChatBaseChannel::requestSenderDesc(int id) {
    // Noted before sending, so the reply finds its id. An id pushed out by the bound is forgotten:
    // takePending refuses its reply, and a later message from that sender asks again.
    m_pendingSenders.push_back(id);
    while (static_cast<int>(m_pendingSenders.size()) > kPendingMax) m_pendingSenders.pop_front();
    KChatData::shareChatData()->sPLAYER_RequestChatPlayerDesc(&id, 1);
}

// Looks at the newest entry of the store only, matching requests that ask for one id each. True
// only when this page had asked for that id, so a reply to someone else's request makes no card
// here. A card also waits when others are waiting already, to keep their order.
bool KChatBaseChannel::gPLAYER_RequestChatPlayerDescResult(void* message) {
    (void)message;
    const std::vector<KChatData::PlayerInfo>& infos = KChatData::shareChatData()->getLastPlayerInfo();
    if (infos.empty()) return false;
    KChatData::PlayerInfo info = infos.back();
    if (!takePending(info.id)) return false;
    if (m_waitingCards.empty() && takeCardBudget()) {
        m_pPlayerList->addPlayer(info, true);
        m_pPlayerList->alignItemWithPadding(-6, 0);
        return true;
    }
    // Not shown, or the frame's cards made: the card waits, once, as the list would hold it.
    const int id = info.id;
    // An older waiting card of the same id gives way to the new one at the back: with 5, 7, 9
    // waiting, a new 7 gives 5, 9, 7.
    m_waitingCards.erase(std::remove_if(m_waitingCards.begin(), m_waitingCards.end(),
                                        [id](const KChatData::PlayerInfo& waiting) { return waiting.id == id; }),
                         m_waitingCards.end());
    m_waitingCards.push_back(info);
    // At least one is kept; a maximum of 0 would otherwise throw out the card just added.
    while (static_cast<int>(m_waitingCards.size()) > std::max(1, m_pPlayerList->getSenderCountMax()))
        m_waitingCards.pop_front();
    return true;
}

void KChatBaseChannel::addToListBox(CQChatMsg* msg) {
    if (msg == nullptr) return;
    const int src = msg->getSrc();
    // Known means carded, asked for or waiting as a card, so three quick messages from one sender
    // cause a single request.
    const bool known =
        m_pPlayerList->getItemIndexById(src) >= 0 ||
        std::find(m_pendingSenders.begin(), m_pendingSenders.end(), src) != m_pendingSenders.end() ||
        std::any_of(m_waitingCards.begin(), m_waitingCards.end(),
                    [src](const KChatData::PlayerInfo& waiting) { return waiting.id == src; });
    // Ids below 1 and the player's own role are not asked for; their lines are shown all the same.
    if (src >= 1 && src != TOVRA::Role::shareRole()->getRoleId() && !known) requestSenderDesc(src);
    showLine(msg);
}

void KChatBaseChannel::onClickAddFriendByNameButton(engine::Object* sender) {
    (void)sender;
    KChatData::shareChatData()->popupAddFriendDlg();
}

// ---- World page ----

KChatWorldChannel* KChatWorldChannel::create() {
    KChatWorldChannel* page = new KChatWorldChannel();
    if (!page->init()) {
        // Deleted directly, as the page is not yet in the autorelease pool.
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool KChatWorldChannel::init() {
    // No info panel, so the frame takes 436 of the height and the list in it 424.
    return KChatBaseChannel::init() && initLayout(0, 0, 436, 424, 86);
}

// ---- Area page ----

KChatAreaChannel* KChatAreaChannel::create() {
    KChatAreaChannel* page = new KChatAreaChannel();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool KChatAreaChannel::init() {
    // The info panel takes room at the top, so frame and list are lower than on the world page:
    // 380 and 356.
    return KChatBaseChannel::init() && initLayout(kInfoHeight, 10, 380, 356, 92);
}

void KChatAreaChannel::onEnter() {
    KChatBaseChannel::onEnter();
    // Read again at each entry, so the label shows the map of that moment; it does not follow a
    // change while the page stays open.
    initUiAreaInfo();
}

void KChatAreaChannel::initUiAreaInfo() {
    engine::Node* info = KCocoUi::findNodeByTagBreadthFirst(this, kInfoPanelTag);
    if (info == nullptr) return;
    // Emptied first, or each entry would put another label on top of the last.
    info->removeAllChildrenWithCleanup(true);
    const std::string name = TOVRA::Role::getMapName();
    engine::TtfLabel* label = engine::TtfLabel::create(name.c_str(), qorUtil::getFontNameChinese(), 24);
    if (label == nullptr) return;
    label->setColor(engine::Color3(255, 153, 0));
    const engine::Size size = info->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    info->addChild(label);
}
