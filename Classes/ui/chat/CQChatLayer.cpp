/*
 * Runs the chat window: four pages behind tabs, and a queue that meters incoming chat lines.
 * Messages enter at handleNetProtocol, single lines go on to takeLine and history batches to
 * gCHANNEL_ChatSync, and both end in passLine, which pushes them to ChatManager. Up to
 * kLinesPerFrame lines pass between two calls of onUpdate, and the rest wait in m_waiting in order
 * of arrival, the oldest dropped first when too many gather. In the other direction
 * addMsgToListBox hands a finished message to the pages its routing mask names. Page index, tab
 * tag, caption and routing bit share one order and have to change together.
 */
#include "ui/chat/CQChatLayer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ByteArrayInputStream.h"
#include "CHANNEL.h"
#include "DataInputStream.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/chat/KChatData.h"
#include "ui/chat/KChatFriendChannel.h"
#include "ui/chat/KChatGuildChannel.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KTOVRABg.h"

namespace {

constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
constexpr const char* kTabNormal = "ui/renwushuxing/n_renwushuxing06.png";
constexpr const char* kTabSelected = "ui/renwushuxing/n_renwushuxing07.png";
constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";
constexpr const char* kTabCaptions[CQChatLayer::kPageCount] = {"世界频道", "好友频道", "区域频道",
                                                               "公会频道"};
// Keeps the close button above the tabs, which stand at 1, and above the pages, which are added
// without an order of their own.
constexpr int kMenuZOrder = 100;
// The tabs stand over the top edge of the pages' panels.
constexpr int kTabZOrder = 1;
constexpr float kTabPadding = 4;
// Sub types of the channel protocol that handleNetProtocol accepts: 1 carries a single chat line,
// 10 a batch of history records.
constexpr int kChatSubType = 1;
constexpr int kChatSyncSubType = 10;

// Routing bit of each page, in page order.
constexpr int kPageBits[CQChatLayer::kPageCount] = {CQChatMsg::kWorldPage, CQChatMsg::kFriendPage,
                                                    CQChatMsg::kAreaPage, CQChatMsg::kGuildPage};

// Walks down through the children because a node inside the window can have registered a handler
// of its own, and removing the window's handler would leave that one in place.
void unregisterTree(qorNetConnect* net, engine::Node* node) {
    net->unRegisterHandleSegment(node);
    for (engine::Node* child : node->getChildren()) unregisterTree(net, child);
}

// Sets the replay switch for as long as it lives, so that every way out clears it.
class ReplayScope {
  public:
    // The switch is a plain flag and not a counter, so scopes must not be nested: the inner one
    // would turn it off while the outer one still runs.
    ReplayScope() { ChatManager::shareChatManager()->setDisablePushIntoMainMenu(true); }
    ~ReplayScope() { ChatManager::shareChatManager()->setDisablePushIntoMainMenu(false); }
    // A copy would clear the switch in its own destructor while the first scope is still alive.
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;
};

}  // namespace

CQChatLayer* CQChatLayer::create() {
    CQChatLayer* layer = new CQChatLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true, true);
    layer->autorelease();
    return layer;
}

CQChatLayer::CQChatLayer() : qorUiScreenLayer(false) {}

// The connection is shared and outlives the window, so a registration left behind would send
// messages to a destroyed object.
CQChatLayer::~CQChatLayer() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

// Builds the frame, the close button, the tabs and the pages, then registers for messages. Only a
// failing base or a missing background makes the window fail; a missing page is logged and leaves
// a null slot, which getPage and addMsgToListBox allow for.
bool CQChatLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    // The window's origin goes to the middle of the screen, and the background is centred on that
    // origin.
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    m_pBackground = KTOVRA::createCommonBgForTab();
    if (m_pBackground == nullptr) return false;
    m_pBackground->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(m_pBackground);
    const engine::Size frame = m_pBackground->getContentSize();

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    m_pBackground->addChild(menu, kMenuZOrder);
    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, nullptr,
        engine::ObjectCallback(this, &CQChatLayer::onHandleMenuEvent), false, 0);
    if (close != nullptr) {
        menu->addChild(close);
        close->setPosition(engine::Point(frame.width - 56, frame.height - 40));
        close->setTag(kCloseTag);
        KTOVRA::setMenuItemSpriteSizeScale(close, 2);
    }

    m_pTabControl = CQTabControl::create();
    // Needs the tab control made just before, as the tabs are added to it.
    addTabItem();
    m_pTabControl->setAnchorPoint(engine::Point(0, 0));
    m_pTabControl->setPosition(engine::Point(20, frame.height - 66));
    m_pBackground->addChild(m_pTabControl, kTabZOrder);

    KChatBaseChannel* pages[kPageCount] = {KChatWorldChannel::create(), KChatFriendChannel::create(),
                                           KChatAreaChannel::create(), KChatGuildChannel::create()};
    for (int i = 0; i < kPageCount; ++i) {
        if (pages[i] == nullptr) {
            engine::log("chat: page %d of the chat window cannot be made", i);
            continue;
        }
        pages[i]->setPosition(engine::Point(0, 0));
        // Pages start hidden, and setSelectedChannel shows the chosen one. A hidden page still
        // receives its lines, so its list is filled by the time it is opened.
        pages[i]->setVisible(false);
        m_pBackground->addChild(pages[i]);
        m_pPages[i] = pages[i];
    }

    // Registration comes last, so a first message finds the pages in place and a failed init
    // leaves no handler behind. The sub types are sorted out in handleNetProtocol.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&CQChatLayer::handleNetProtocol), this, kChannelMainType, 0);
    return true;
}

void CQChatLayer::addTabItem() {
    for (int i = 0; i < kPageCount; ++i) {
        engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
            kTabNormal, kTabSelected, qorUtil::atu_rtBuf(kTabCaptions[i]), kTabFont,
            engine::ObjectCallback(this, &CQChatLayer::onTabSelected), nullptr);
        if (tab == nullptr) continue;
        // The tag is the page index that onTabSelected passes to setSelectedChannel. A tab that
        // cannot be made is skipped without shifting the tags of the others.
        tab->setTag(i);
        m_pTabControl->addChild(tab);
    }
    const engine::Size image = KTOVRA::getImageSize(kTabSelected);
    // One image and one padding per tab: an image 120 wide gives (120 + 4) * 4 = 496.
    m_pTabControl->setContentSize(engine::Size((image.width + kTabPadding) * kPageCount, image.height));
    m_pTabControl->autoAlignItemsHorizontallyWithPadding(kTabPadding);
}

void CQChatLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    KChatData* data = KChatData::shareChatData();
    // Unread friend messages take precedence and open the friend page even when the window was
    // last left on another one.
    if (data->hasFriendMessageUnread()) {
        m_pTabControl->setSelected(static_cast<int>(kFriendPage));
        data->clearCurFriendMessageUnread();
    }
    // The world page is the default just for a window that has no page chosen yet; one entered
    // again keeps its page.
    if (m_nSelectedChannel == -1) m_pTabControl->setSelected(static_cast<int>(kWorldPage));
}

void CQChatLayer::onExit() {
    qorUiScreenLayer::onExit();
}

// Gives null both for an index outside the pages, such as the initial -1, and for a page that
// could not be made, so callers need a single check.
KChatBaseChannel* CQChatLayer::getPage(int index) const {
    return index >= 0 && index < kPageCount ? m_pPages[index] : nullptr;
}

void CQChatLayer::setSelectedChannel(int channel) {
    if (channel != m_nSelectedChannel) {
        // Touch is switched off along with visibility, so that the hidden page does not react to
        // touches meant for the page shown in its place.
        if (KChatBaseChannel* old = getPage(m_nSelectedChannel)) {
            old->setVisible(false);
            old->setTouchEnabled(false);
        }
        if (KChatBaseChannel* page = getPage(channel)) {
            page->setVisible(true);
            page->setTouchEnabled(true);
        }
        m_nSelectedChannel = channel;
        KChatData::shareChatData()->setCurChannel(channel);
    }
    // Stands outside the change check on purpose of order: choosing the friend page again while it
    // is already open also clears the unread mark.
    if (channel == kFriendPage) KChatData::shareChatData()->clearCurFriendMessageUnread();
}

void CQChatLayer::onTabSelected(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int tag = item->getTag();
    if (tag >= 0 && tag < kPageCount) setSelectedChannel(tag);
}

// Returns true when the message was taken here and false when it is not this window's concern.
// Error messages have a main type of their own, so they are sorted out before the channel check,
// and getErrMainType tells whether the failed request was a chat one.
bool CQChatLayer::handleNetProtocol(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == qorErrProtocol::kMainType) {
        // A chat line that could not go out: the player hears why.
        auto* error = dynamic_cast<qorErrProtocol*>(message);
        if (error == nullptr || error->getErrMainType() != kChannelMainType) return false;
        // An error without a cause shows nothing but still counts as handled.
        if (!error->getCause().empty()) KTOVRA::popupNotify(error->getCause().c_str());
        return true;
    }
    if (message->isProcotalError() || message->getMainType() != kChannelMainType) return false;
    switch (message->getSubType()) {
        case kChatSubType:
            // The cast checks the object's real type besides its sub type number, and a mismatch
            // is reported as not handled.
            if (auto* chat = dynamic_cast<CHANNEL_Chat*>(message)) {
                takeLine(*chat);
                return true;
            }
            return false;
        case kChatSyncSubType:
            if (auto* sync = dynamic_cast<CHANNEL_ChatSync*>(message)) {
                gCHANNEL_ChatSync(sync);
                return true;
            }
            return false;
        default:
            return false;
    }
}

CQChatLayer::HistoryBatch::HistoryBatch(const DynArray<signed char>& data, int records)
    : bytes(data), count(std::clamp(records, 0, std::max(0, data.length()) / kMinRecordBytes)) {
    // Reads from the member and not from the parameter, as the batch is read over several frames.
    // The data stream gets a bare pointer to source, so source has to live as long as it does.
    source = std::make_unique<ByteArrayInputStream>(bytes);
    in = std::make_unique<DataInputStream>(source.get(), false);
}

CQChatLayer::HistoryBatch::~HistoryBatch() {
    in->close();
}

// Reads one record into chat and returns false at the end of the batch. The order of the reads is
// the layout of the record, so no read may be moved, added or left out on its own.
bool CQChatLayer::HistoryBatch::next(CHANNEL_Chat& chat) {
    // Every record reads at least its ints, so the bytes end the batch long
    // before a count from outside could.
    if (read >= count || in->isOverRead()) return false;
    chat.setSrc(in->readInt());
    chat.setSrcName(in->readString());
    chat.setDest(in->readInt());
    chat.setDestName(in->readString());
    chat.setMsg(in->readString());
    chat.setGameitemId(in->readInt());
    chat.setGameitemType(in->readInt());
    chat.setTaskId(in->readInt());
    chat.setSpeedType(in->readInt());
    // Checked after the reads, because the strings have no fixed length and a cut record shows
    // itself only once it has been read. The fields filled so far are not to be used when the
    // result is false.
    if (in->isOverRead()) {
        engine::log("chat: history record %d of %d runs past the end of its bytes", read, count);
        read = count;
        return false;
    }
    ++read;
    return true;
}

// A replayed line is pushed while the main menu switch is set, and the scope ends with the block,
// so a live line that follows is pushed with the switch clear again.
void CQChatLayer::passLine(const CHANNEL_Chat& chat, bool replayed) {
    if (replayed) {
        ReplayScope replay;
        ChatManager::shareChatManager()->pushChatMessage(&chat);
    } else {
        ChatManager::shareChatManager()->pushChatMessage(&chat);
    }
}

void CQChatLayer::takeLine(const CHANNEL_Chat& chat) {
    // A line passes straight on only when nothing waits; otherwise it would overtake older lines.
    // It also counts against the frame's limit, so a burst of single lines ends up in the queue.
    if (m_waiting.empty() && m_nPassedThisFrame < kLinesPerFrame) {
        ++m_nPassedThisFrame;
        passLine(chat, false);
        return;
    }
    m_waiting.push_back(Waiting{chat, nullptr});
    ++m_nWaitingRecords;
    dropOldestPastBound();
}

// A single line counts as one, and a batch counts as the records not yet read: 10 records with 4
// read give 6.
size_t CQChatLayer::recordsOf(const Waiting& waiting) {
    if (waiting.batch == nullptr) return 1;
    return static_cast<size_t>(std::max(0, waiting.batch->count - waiting.batch->read));
}

// Trims from the front, the oldest end. With a surplus of 5 and an oldest batch of 3 records, that
// batch goes whole; the surplus is then 2, and a following batch of 8 loses its first two records
// and keeps 6.
void CQChatLayer::dropOldestPastBound() {
    if (m_nWaitingRecords <= kWaitingMax) return;
    const size_t before = m_nWaitingRecords;
    while (m_nWaitingRecords > kWaitingMax && !m_waiting.empty()) {
        Waiting& first = m_waiting.front();
        const size_t surplus = m_nWaitingRecords - kWaitingMax;
        const size_t records = recordsOf(first);
        if (records <= surplus) {
            m_nWaitingRecords -= records;
            m_waiting.pop_front();
            continue;
        }
        // Part of the oldest batch: its first records are read past.
        CHANNEL_Chat skipped;
        // The entry holds more records than the surplus, and the surplus is at least 1, so this is
        // a batch and never a single line. Records vary in length, so skipping one means reading
        // it.
        for (size_t n = 0; n < surplus && first.batch->next(skipped); ++n) --m_nWaitingRecords;
        if (first.batch->read >= first.batch->count || first.batch->in->isOverRead()) {
            m_nWaitingRecords -= recordsOf(first);
            m_waiting.pop_front();
        }
    }
    // Logged once a batch or a frame, not once a line.
    m_nDroppedUnlogged += before - m_nWaitingRecords;
}

// Called before a frame's lines are passed and after a batch is queued; resetting the count makes
// each report cover just the drops since the last one.
void CQChatLayer::logDropped() {
    if (m_nDroppedUnlogged == 0) return;
    engine::log("chat: lines wait; the oldest past %zu are dropped (%zu dropped)", kWaitingMax,
                m_nDroppedUnlogged);
    m_nDroppedUnlogged = 0;
}

void CQChatLayer::passWaitingLines() {
    while (!m_waiting.empty() && m_nPassedThisFrame < kLinesPerFrame) {
        Waiting& first = m_waiting.front();
        if (first.batch == nullptr) {
            // Copied and taken off the queue before it is passed on, because popping ends the life
            // of first and passLine leaves this class. The counters are brought up to date before
            // that call as well.
            const CHANNEL_Chat chat = first.chat;
            m_waiting.pop_front();
            --m_nWaitingRecords;
            ++m_nPassedThisFrame;
            passLine(chat, false);
            continue;
        }
        CHANNEL_Chat chat;
        // A batch leaves the queue when next finds no further record, which is one round after its
        // last one. When the frame's limit is reached in between, the spent batch stays in front
        // until the next frame.
        if (!first.batch->next(chat)) {
            m_nWaitingRecords -= recordsOf(first);
            m_waiting.pop_front();
            continue;
        }
        --m_nWaitingRecords;
        ++m_nPassedThisFrame;
        passLine(chat, true);
    }
}

size_t CQChatLayer::getWaitingLineCount() const {
    return m_nWaitingRecords;
}

void CQChatLayer::gCHANNEL_ChatSync(CHANNEL_ChatSync* message) {
    if (message == nullptr) return;
    // Read a record at a time as the frames allow, after what waits already.
    auto batch = std::make_shared<HistoryBatch>(message->getChatSync(), message->getCount());
    if (batch->count == 0) return;
    m_waiting.push_back(Waiting{CHANNEL_Chat(), batch});
    m_nWaitingRecords += recordsOf(m_waiting.back());
    dropOldestPastBound();
    logDropped();
    // Uses what is left of the current frame's limit. When that is spent already, the batch waits
    // for onUpdate.
    passWaitingLines();
}

// One message can go to several pages: a mask with the world and guild bits reaches pages 0 and 3.
// The whole mask is returned, including bits whose page is missing, and 0 for a null message.
int CQChatLayer::addMsgToListBox(CQChatMsg* msg) {
    if (msg == nullptr) return 0;
    const int mask = msg->getDispatchChannel();
    for (int i = 0; i < kPageCount; ++i) {
        if ((mask & kPageBits[i]) != 0 && m_pPages[i] != nullptr) m_pPages[i]->addToListBox(msg);
    }
    return mask;
}

void CQChatLayer::addChat4Test(CHANNEL_Chat* chat) {
    if (chat == nullptr) return;
    // Takes the same way as a message from the network, so the chat object needs the main and sub
    // type that handleNetProtocol looks for.
    handleNetProtocol(chat);
}

int CQChatLayer::getSeetChannelFromChatChannel(int channel) {
    (void)channel;
    return 0;
}

void CQChatLayer::onUpdate(float dt) {
    logDropped();
    // The limit is reset before waiting lines are passed, so older lines have first claim on the
    // new frame and lines arriving later share the remainder. ChatManager is updated last, after
    // this frame's lines have been pushed.
    m_nPassedThisFrame = 0;
    passWaitingLines();
    ChatManager::shareChatManager()->update(dt);
}

void CQChatLayer::onHandleMenuEvent(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr || item->getTag() != kCloseTag) return;
    KTOVRA::RunActOfDlgOut(this, true);
    // The main scene's layer is made visible again as the window goes; the lookup can come back
    // empty, hence the check.
    if (engine::Layer* hud = qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer")) hud->setVisible(true);
}

// Covers the whole tree, while the destructor removes just the window's own registration.
void CQChatLayer::unregisterAllHandlers() {
    unregisterTree(qorNetConnect::sharedNetConnect(), this);
}
