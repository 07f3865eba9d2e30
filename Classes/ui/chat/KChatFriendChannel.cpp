/*
 * Runs the private chat page: friend cards on one side, the selected partner's panel and message
 * history beside them. The role's friend list is the source for the cards; it is sorted, copied
 * into a queue and turned into cards a few per frame, while histories are laid out in the same way
 * from a second queue. Player replies and incoming messages change the role's list or the shared
 * chat data first, and the cards are then rebuilt or marked stale. The frame update ties this
 * together: it notices a changed selection or card count and reloads the panel and the history.
 * Code that removes a role entry must also remove its card or queued card, or the counts differ
 * and a full rebuild follows.
 */
#include "ui/chat/KChatFriendChannel.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "AbstractData.h"
#include "engine/base/Array.h"
#include "engine/base/Clamp.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/CQChatSend.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpOtherRenWu.h"

namespace {

const int kMainPlayer = 21;
const int kFriendChannel = 1;
const int kGap = 8;
const int kPanelHeight = 90;
const int kDetailsZ = 5;
const char* const kButtonImage = "ui/n_gongyong/n_jiemian03.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu2.fnt";
const char* const kNotOpen = "此功能暂未开放, 敬请期待!";

// Sub types under kMainPlayer that onReceiveData acts on; for other sub types the base class's
// answer is returned unchanged.
enum {
    kSubAddFriendOk = 31,
    kSubFriendState = 32,
    kSubRemoveFriendOk = 35,
    kSubOperationResult = 115,
};

engine::Array* roleFriends() {
    return TOVRA::Role::shareRole()->m_pFriends;
}

// Makes a snapshot for a card. Later changes to the role's record do not reach it, so the cards
// have to be rebuilt to show them. The guild position is not filled and keeps its default of 0.
KChatData::PlayerInfo infoOf(const TOVRA::Friend* entry) {
    KChatData::PlayerInfo info;
    info.id = entry->m_nId;
    info.name = entry->m_strName.getStlString();
    info.sex = entry->m_cSex;
    info.state = entry->m_nState;
    info.gift = entry->m_bGift;
    info.status = entry->m_cStatus;
    info.vipLevel = entry->m_cVipLevel;
    info.playerLevel = entry->m_nLevel;
    info.job = entry->m_cJob;
    info.relation = entry->m_nRelation;
    return info;
}

// Higher keys come first. Each flag outweighs everything below it as long as levels stay under
// 0x1000 (4096): status other than -2, then unread, then online, then level. An offline friend of
// level 40 with unread messages gets 0x100000 + 0x10000 + 40 = 1114152 and stands before an online
// one of level 80 without any, 0x100000 + 0x1000 + 80 = 1052752.
int sortKey(const TOVRA::Friend* entry) {
    int key = entry->m_nLevel;
    if (entry->m_cStatus != -2) key += 0x100000;
    if (KChatData::shareChatData()->hasFriendMessageUnreadByPlayerId(entry->m_nId)) key += 0x10000;
    if (entry->m_nState == 1) key += 0x1000;
    return key;
}

}  // namespace

KChatFriendChannel* KChatFriendChannel::create() {
    KChatFriendChannel* page = new KChatFriendChannel();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

KChatFriendChannel::~KChatFriendChannel() {
    // A removal question still open would answer a page that is gone.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    // Balances the retain in onClickPlayerDetailButton.
    if (m_pNetPlayerInfo != nullptr) m_pNetPlayerInfo->release();
}

bool KChatFriendChannel::init() {
    if (!KChatBaseChannel::init() || !initLayout(kPanelHeight, 12, 380, 332, 86)) return false;
    m_pPlayerList->setItemType(KChatPlayerList::kFriends);
    return true;
}

void KChatFriendChannel::update(float dt) {
    KChatBaseChannel::update(dt);
    layOutHistory();
    // The cards wait while the page is not shown; the frame it shows rebuilds them once.
    engine::Array* friends = roleFriends();
    const int records = friends != nullptr ? static_cast<int>(friends->count()) : 0;
    // Cards on the list and cards still queued together must match the role's records. With 12
    // records, 9 cards shown and 3 queued nothing happens; a thirteenth record added elsewhere
    // makes it 13 against 12 and marks the cards stale. A record changed in place keeps the count,
    // so such changes need refreshFriendCards.
    const size_t carded = m_pPlayerList->getPlayers().size() + m_pendingCards.size();
    if (static_cast<size_t>(records) != carded) m_bFriendCardsStale = true;
    if (m_bFriendCardsStale && isShown()) {
        sortRoleFriend();
        loadFriendItemFromRole();
    } else if (isShown()) {
        addPendingCards();
    }
    // The selection is polled, not signalled: a tap on a card, a rebuild or a handler that set
    // m_nCurFriendId to -1 all end up here. The id is stored before the two calls because
    // initUiCurFriend reads it.
    if (m_pPlayerList->getSelectedPlayerId() != m_nCurFriendId) {
        m_nCurFriendId = m_pPlayerList->getSelectedPlayerId();
        initUiCurFriend();
        loadMsgForCacheByFriendId(m_nCurFriendId);
    }
    // The first card is the default choice, but not while cards are queued: the partner selected
    // before the rebuild may still be among them, and would lose the selection to the first card.
    if (m_nCurFriendId < 0 && m_pendingCards.empty() && m_pPlayerList->getItemCount() > 0)
        m_pPlayerList->setSelectedByIndex(0);
}

void KChatFriendChannel::onEnter() {
    KChatBaseChannel::onEnter();
    m_bRunning = true;
    // Rebuilds at once on entering, so that the page does not show outdated cards until its next
    // update.
    if (m_bFriendCardsStale && isShown()) {
        sortRoleFriend();
        loadFriendItemFromRole();
    }
    if (m_nCurFriendId < 0) m_pChatSend->setVisible(false);
}

void KChatFriendChannel::onExit() {
    // Cleared first, so that a message filed from now on counts as unread even when its sender is
    // still the selected partner. The clean-up below keeps partners with unread messages, so the
    // entry icon's mark set here stays right.
    m_bRunning = false;
    updateEnterIconNotify();
    clearFriendNotConfirmAndNoUnread();
    KChatBaseChannel::onExit();
}

// Reorders the role's own list in place, not a copy, so other users of that list see the new order
// too. The keys are computed once per record, before sorting, which saves a history lookup in each
// comparison.
void KChatFriendChannel::sortRoleFriend() {
    engine::Array* friends = roleFriends();
    if (friends == nullptr) return;
    std::vector<std::pair<int, TOVRA::Friend*>> keyed;
    for (engine::Object* object : *friends) {
        auto* entry = static_cast<TOVRA::Friend*>(object);
        keyed.emplace_back(sortKey(entry), entry);
    }
    // Equal keys keep their order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Emptying the array gives up its hold on the records. The extra retain keeps them alive until
    // the array holds them again, after which it is released.
    for (auto& entry : keyed) entry.second->retain();
    friends->removeAllObjects();
    for (auto& entry : keyed) {
        friends->addObject(entry.second);
        entry.second->release();
    }
}

void KChatFriendChannel::loadFriendItemFromRole() {
    m_bFriendCardsStale = false;
    // The card selected stays selected; while cards wait, the one that is to be.
    const int selected = m_pendingCards.empty() ? m_pPlayerList->getSelectedPlayerId() : m_nPendingSelect;
    m_pPlayerList->delAllPlayer();
    m_pendingCards.clear();
    m_nPendingSelect = -1;
    engine::Array* friends = roleFriends();
    if (friends == nullptr) return;
    for (engine::Object* object : *friends) m_pendingCards.push_back(infoOf(static_cast<TOVRA::Friend*>(object)));
    // Without an earlier selection the first record in sorted order is chosen.
    if (!m_pendingCards.empty()) m_nPendingSelect = selected >= 0 ? selected : m_pendingCards.front().id;
    addPendingCards();
}

void KChatFriendChannel::addPendingCards() {
    if (m_pendingCards.empty()) return;
    // In the list's order, each card after the last: no card already there is moved.
    while (!m_pendingCards.empty() && takeCardBudget()) {
        KChatData::PlayerInfo info = m_pendingCards.front();
        m_pendingCards.pop_front();
        m_pPlayerList->addPlayer(info, false);
        if (info.id == m_nPendingSelect) m_pPlayerList->setSelectedById(info.id);
    }
    if (m_pendingCards.empty() && m_pPlayerList->getSelectedPlayerId() < 0 && m_nPendingSelect >= 0)
        m_pPlayerList->setSelectedById(m_nPendingSelect);
    m_pPlayerList->alignItemWithPadding(-6, 0);
}

// Goes together with removing a role entry: a queued card left behind would be added later for a
// player no longer on the list.
void KChatFriendChannel::dropPendingCard(int id) {
    m_pendingCards.erase(std::remove_if(m_pendingCards.begin(), m_pendingCards.end(),
                                        [id](const KChatData::PlayerInfo& info) { return info.id == id; }),
                         m_pendingCards.end());
}

void KChatFriendChannel::addFriendItem(KChatData::PlayerInfo& info) {
    m_pPlayerList->addPlayer(info, true);
}

// Creates or updates the role's record for this player. A confirmed friend (relation above 1) is
// left untouched, so a chat partner's description cannot turn him back into a stranger, and a
// relation of 0 or less is not filed. An existing record with relation 1 is overwritten in place,
// which is how a stranger becomes a friend without a second entry.
void KChatFriendChannel::addFriendToRole(KChatData::PlayerInfo& info) {
    TOVRA::Friend* entry = KChatData::getFriendFromRole(info.id);
    if (entry != nullptr && entry->m_nRelation > 1) return;
    if (info.relation <= 0) return;
    const bool fresh = entry == nullptr;
    if (fresh) entry = TOVRA::Friend::create();
    entry->m_nId = info.id;
    entry->m_bGift = info.gift;
    entry->m_cJob = info.job;
    entry->m_nLevel = info.playerLevel;
    entry->m_strName = String(info.name);
    entry->m_nState = info.state;
    entry->m_cSex = info.sex;
    entry->m_cStatus = info.status;
    entry->m_cVipLevel = info.vipLevel;
    entry->m_nRelation = info.relation;
    if (fresh && roleFriends() != nullptr) roleFriends()->addObject(entry);
}

// Rebuilds the panel from nothing. The input line is hidden first and shown again only for
// relation above 1, so with no partner selected, or one whose card is not there yet, the result is
// an empty panel and no input.
void KChatFriendChannel::initUiCurFriend() {
    engine::Node* panel = KCocoUi::findNodeByTagBreadthFirst(this, kCurFriendPanelTag);
    if (panel == nullptr) return;
    panel->removeAllChildrenWithCleanup(true);
    m_pChatSend->setVisible(false);
    KChatData::PlayerInfo info;
    if (m_nCurFriendId < 0 || !m_pPlayerList->getPlayerInfoById(info, m_nCurFriendId)) return;
    if (info.relation > 1) m_pChatSend->setVisible(true);
    const float width = panel->getContentSize().width;

    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return;
    menu->setPosition(0, 0);
    panel->addChild(menu);
    KTOVRA::CIconButton* portrait = KTOVRA::CIconButton::create(
        -1, engine::ObjectCallback(this, &KChatFriendChannel::onClickPlayerDetailButton));
    if (portrait == nullptr) return;
    portrait->onIconDownloaded(KTOVRA::getRoleIconInChat(info.job), nullptr, 0);
    portrait->setAnchorPoint(engine::Point(0, 0.5f));
    portrait->setPosition(24, kPanelHeight / 2.0f);
    menu->addChild(portrait);
    const engine::Rect box = portrait->boundingBox();
    const float middle = box.getMidY();

    engine::TtfLabel* name = engine::TtfLabel::create(info.name.c_str(), qorUtil::getFontNameChinese(), 20);
    if (name == nullptr) return;
    name->setColor(engine::Color3(255, 153, 0));
    name->setAnchorPoint(engine::Point(0, 0.5f));
    name->setPosition(box.getMaxX() + kGap, middle);
    panel->addChild(name);

    // Taken from the card's snapshot, while isFriend below asks the role's list at this moment.
    // The two agree once the cards have been rebuilt after a change.
    const bool mate = info.relation > 1;
    engine::MenuItemSprite* gift = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(mate ? "赠礼" : "屏蔽"), kButtonFont,
        mate ? engine::ObjectCallback(this, &KChatFriendChannel::onClickGiftToButton)
             : engine::ObjectCallback(this, &KChatFriendChannel::onClickDisableButton),
        true, 0, 1);
    if (gift == nullptr) return;
    gift->setAnchorPoint(engine::Point(1, 0.5f));
    // The buttons are placed from the right edge inwards, anchored at their right side. On a panel
    // 400 wide the first ends at 400 - 24 = 376, and the second ends 8 to the left of where the
    // first begins, so it has to be placed after it.
    gift->setPosition(width - 3 * kGap, middle);
    menu->addChild(gift);

    const bool isFriend = KChatData::isFriend(info.id);
    engine::MenuItemSprite* friendButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(isFriend ? "取消好友" : "加为好友"),
        kButtonFont,
        isFriend ? engine::ObjectCallback(this, &KChatFriendChannel::onClickDelFriendButton)
                 : engine::ObjectCallback(this, &KChatFriendChannel::onClickAddFriendButton),
        true, 0, 1);
    if (friendButton == nullptr) return;
    friendButton->setAnchorPoint(engine::Point(1, 0.5f));
    friendButton->setPosition(gift->boundingBox().getMinX() - kGap, middle);
    menu->addChild(friendButton);
}

// Switches the message list to another partner; a negative id just empties it. The lines of the
// former partner are dropped from both queues first, since any left waiting would appear in the
// new history.
void KChatFriendChannel::loadMsgForCacheByFriendId(int id) {
    // The history holds the lines that waited too.
    dropWaitingLines();
    m_historyWaiting.clear();
    m_pMessageList->delAllMessage();
    m_pMessageList->alignItem();
    if (id < 0) return;
    KChatData* data = KChatData::shareChatData();
    if (KChatData::FriendMsgRecord* record = data->getFriendMsgRecordById(id)) {
        // Only the lines the list keeps are laid out, over the frames to come.
        const size_t kept = static_cast<size_t>(std::max(0, m_pMessageList->getItemCountMax()));
        const size_t from = record->msgs.size() > kept ? record->msgs.size() - kept : 0;
        m_historyWaiting.assign(record->msgs.begin() + static_cast<std::ptrdiff_t>(from), record->msgs.end());
        // Selecting a partner can happen while another channel is in front, for example by the
        // default choice in update. The messages count as read only when the friend page is the
        // current one.
        if (data->getCurChannel() == kFriendChannel) {
            data->setFriendMessageUnreadByPlayerId(id, false);
            m_pPlayerList->setPlayerUnreadFlag(id, false);
        }
    }
    layOutHistory();
}

void KChatFriendChannel::layOutHistory() {
    bool added = false;
    while (!m_historyWaiting.empty()) {
        const CHANNEL_Chat& chat = m_historyWaiting.front().chat;
        // The cost of a line is the byte length of its text and both names. When the budget
        // refuses it, the line stays at the front of the queue and is tried again in the next
        // update, so the order is kept.
        const int bytes = engine::clampToInt(
            static_cast<double>(chat.getMsg().size() + chat.getSrcName().size() + chat.getDestName().size()));
        if (!takeLayoutBudget(bytes)) break;
        m_pMessageList->addFriendRecord(m_historyWaiting.front());
        m_historyWaiting.pop_front();
        added = true;
    }
    // Frames that add nothing leave the scroll position alone; otherwise the player could not
    // scroll back through the history.
    if (!added) return;
    m_pMessageList->alignItem();
    m_pMessageList->scrollToEnd(1.0f);
}

void KChatFriendChannel::addToListBox(CQChatMsg* msg) {
    if (msg == nullptr) return;
    KChatData* data = KChatData::shareChatData();
    // Filing comes first, whether or not the line is shown: the unread mark is set on the record
    // returned, and the queue below takes its copy from there.
    KChatData::FriendMsgRecord* record = data->addFriendMsgRecord(msg);
    int src = msg->getSrc();
    const int dest = msg->getDest();
    if (record != nullptr && src > 0 && src != TOVRA::Role::shareRole()->getRoleId()) {
        // Read means that the page is running, this sender is selected and the friend page is the
        // current channel. With partner 7 open, a message from 9 is marked unread; so is one from
        // 7 while another channel is in front.
        const bool read = m_bRunning && m_nCurFriendId == src && data->getCurChannel() == kFriendChannel;
        record->unread = !read;
        m_pPlayerList->setPlayerUnreadFlag(record->friendId, record->unread);
        if (record->unread) updateEnterIconNotify();
        if (KChatData::getFriendFromRole(src) == nullptr) {
            // A stranger: asked once while his description is on its way.
            if (std::find(m_pendingSenders.begin(), m_pendingSenders.end(), src) == m_pendingSenders.end()) {
                requestSenderDesc(src);
            }
        } else if (record->unread) {
            // An unread mark raises the sender's sort key, so his card has to move up.
            refreshFriendCards();
        }
    }
    // The role's own messages match by dest, the partner's by src. Lines of other partners stay in
    // their records until those are opened.
    if (m_nCurFriendId < 0 || (src != m_nCurFriendId && dest != m_nCurFriendId)) return;
    if (!m_historyWaiting.empty() && record != nullptr && !record->msgs.empty()) {
        // Behind the history still to be laid out.
        m_historyWaiting.push_back(record->msgs.back());
        // Applies the same limit as loadMsgForCacheByFriendId: with room for 30 and 30 lines
        // waiting, the new one makes 31 and the oldest is dropped.
        const size_t kept = static_cast<size_t>(std::max(0, m_pMessageList->getItemCountMax()));
        while (m_historyWaiting.size() > kept) m_historyWaiting.pop_front();
        return;
    }
    showLine(msg);
}

bool KChatFriendChannel::gPLAYER_RequestChatPlayerDescResult(void* message) {
    (void)message;
    const std::vector<KChatData::PlayerInfo>& infos = KChatData::shareChatData()->getLastPlayerInfo();
    if (infos.empty()) return false;
    KChatData::PlayerInfo info = infos.back();
    // Descriptions this page did not wait for are left to others: false lets the message go on.
    if (!takePending(info.id)) return false;
    // A description carries neither relation nor online state. Relation 1 files the sender as a
    // chat partner, since addFriendToRole refuses 0, and he is shown as online.
    info.relation = 1;
    info.state = 1;
    // Looked up before filing, so an id enters m_strangerOrder only when its record is new. The
    // second lookup covers the case where there is no friend list to add to.
    const bool fresh = KChatData::getFriendFromRole(info.id) == nullptr;
    addFriendToRole(info);
    if (fresh && KChatData::getFriendFromRole(info.id) != nullptr) {
        m_strangerOrder.push_back(info.id);
        dropOldStrangers();
    }
    refreshFriendCards();
    return true;
}

void KChatFriendChannel::refreshFriendCards() {
    // While the page is not shown (the window closed, or another tab in front) the cards
    // are sorted and rebuilt once, when it shows.
    if (isShown()) {
        sortRoleFriend();
        loadFriendItemFromRole();
    } else {
        m_bFriendCardsStale = true;
    }
}

// Keeps at most kMaxStrangers partners who are no friends, as far as m_strangerOrder knows them;
// those filed earliest go first. An id that has become a friend or has already left the list is
// skipped without lowering the count.
void KChatFriendChannel::dropOldStrangers() {
    engine::Array* friends = roleFriends();
    if (friends == nullptr) return;
    auto isStranger = [](int id) {
        TOVRA::Friend* entry = KChatData::getFriendFromRole(id);
        return entry != nullptr && entry->m_nRelation <= 1;
    };
    int strangers = 0;
    for (engine::Object* object : *friends)
        strangers += static_cast<TOVRA::Friend*>(object)->m_nRelation <= 1 ? 1 : 0;
    while (strangers > kMaxStrangers && !m_strangerOrder.empty()) {
        const int id = m_strangerOrder.front();
        m_strangerOrder.pop_front();
        if (!isStranger(id)) continue;
        m_pPlayerList->delPlayerById(id);
        dropPendingCard(id);
        TOVRA::Role::shareRole()->removeFriend(id);
        --strangers;
    }
    // Ids that left by other roads are let go once they outnumber the partners kept.
    if (m_strangerOrder.size() > size_t(2 * kMaxStrangers)) {
        std::deque<int> kept;
        for (int id : m_strangerOrder) {
            if (isStranger(id)) kept.push_back(id);
        }
        m_strangerOrder.swap(kept);
    }
}

bool KChatFriendChannel::onReceiveData(AbstractData* message) {
    // The base class goes first because the cases below read what the reply left in the shared
    // data, such as the added friend or the deleted id.
    const bool taken = KChatBaseChannel::onReceiveData(message);
    if (message == nullptr || message->getMainType() != kMainPlayer) return taken;
    KChatData* data = KChatData::shareChatData();
    switch (message->getSubType()) {
        case kSubAddFriendOk: {
            m_disableTouch.setDisable(0);
            KChatData::PlayerInfo info = data->getAddFriendInfo();
            // The page files the friend on the role's list itself (once, whoever asked),
            // so the message stops here.
            addFriendToRole(info);
            refreshFriendCards();
            KTOVRA::popupNotify(qorUtil::atu_rtBuf("成功添加好友"));
            // Makes the next update see a changed selection, so the panel is rebuilt with the
            // buttons and input line of a friend.
            m_nCurFriendId = -1;
            return true;
        }
        case kSubFriendState:
            // Only watched: the message processor applies the statuses to the role after this.
            m_disableTouch.setDisable(0);
            refreshFriendCards();
            return false;
        case kSubRemoveFriendOk: {
            m_disableTouch.setDisable(0);
            const int id = data->getDeletedFriendId();
            m_pPlayerList->delPlayerById(id);
            dropPendingCard(id);
            m_pPlayerList->alignItemWithPadding(-6, 0);
            TOVRA::Role::shareRole()->removeFriend(id);
            // Set before initUiCurFriend, which then clears the panel and hides the input line.
            // The waiting history has to go as well, or layOutHistory would put the removed
            // friend's lines back on the emptied list.
            m_nCurFriendId = -1;
            initUiCurFriend();
            m_pMessageList->delAllMessage();
            dropWaitingLines();
            m_historyWaiting.clear();
            return true;
        }
        case kSubOperationResult:
            initUiCurFriend();
            m_disableTouch.setDisable(0);
            return true;
        default:
            return taken;
    }
}

void KChatFriendChannel::onClickPlayerDetailButton(engine::Object* sender) {
    (void)sender;
    if (m_disableTouch.isDisable() || m_nCurFriendId < 0) return;
    if (m_pNetPlayerInfo != nullptr) {
        m_pNetPlayerInfo->release();
        m_pNetPlayerInfo = nullptr;
    }
    m_pNetPlayerInfo = KNetPlayerInfo::create();
    if (m_pNetPlayerInfo == nullptr) return;
    m_pNetPlayerInfo->retain();
    m_pNetPlayerInfo->setReceiveEndCB(this, &KChatFriendChannel::onReceiveNetPlayerInfo);
    m_pNetPlayerInfo->requestNetPlayerInfo(m_nCurFriendId);
    // Locks the page's buttons until the answer arrives, and for kLockSeconds at the longest if
    // none does. The requests to add and remove a friend use the same lock.
    m_disableTouch.setDisable(kLockSeconds);
}

void KChatFriendChannel::onReceiveNetPlayerInfo(engine::Object* sender) {
    (void)sender;
    if (m_pNetPlayerInfo == nullptr) return;
    m_disableTouch.setDisable(0);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root == nullptr) return;
    if (xpOtherRenWu* screen = xpOtherRenWu::create(m_pNetPlayerInfo)) root->addChild(screen, kDetailsZ);
}

void KChatFriendChannel::onClickGiftToButton(engine::Object* sender) {
    (void)sender;
    if (m_disableTouch.isDisable()) return;
    KTOVRA::popupNotify(qorUtil::atu_rtBuf(kNotOpen));
}

void KChatFriendChannel::onClickDisableButton(engine::Object* sender) {
    (void)sender;
    if (m_disableTouch.isDisable()) return;
    KTOVRA::popupNotify(qorUtil::atu_rtBuf(kNotOpen));
}

void KChatFriendChannel::onClickDelFriendButton(engine::Object* sender) {
    (void)sender;
    if (m_disableTouch.isDisable() || m_nCurFriendId < 0) return;
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtBuf("确定要取消好友吗？"), 3, this,
        notifymsg_selector(&KChatFriendChannel::onResumeFromConfirmDelFriend), 450, 300);
    m_disableTouch.setDisable(kLockSeconds);
}

// Any answer lifts the lock set when the question was opened; 2 is the confirmation, and sending
// the request locks again until its reply. The id is tested once more because the friend may have
// been removed while the question was open.
void KChatFriendChannel::onResumeFromConfirmDelFriend(int answer) {
    m_disableTouch.setDisable(0);
    if (answer != 2 || m_nCurFriendId < 0) return;
    KChatData::shareChatData()->sPLAYER_RemoveFriend(m_nCurFriendId);
    m_disableTouch.setDisable(kLockSeconds);
}

void KChatFriendChannel::onClickAddFriendButton(engine::Object* sender) {
    (void)sender;
    if (m_disableTouch.isDisable() || m_nCurFriendId < 0) return;
    KChatData::shareChatData()->sPLAYER_AddFriend(m_nCurFriendId);
    m_disableTouch.setDisable(kLockSeconds);
}

// The mark covers all partners: reading one history does not clear it while another still has
// unread messages. Without a main scene there is no icon to mark.
void KChatFriendChannel::updateEnterIconNotify() {
    auto* main = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
    if (main == nullptr) return;
    main->setFuncNotifyFlag(kChatEntryTag, KChatData::shareChatData()->hasFriendMessageUnread());
}

// Takes the chat partners who are no friends off the role's list once their messages are read.
// Their history is kept in the shared data, and a new message from one of them requests his
// description again.
void KChatFriendChannel::clearFriendNotConfirmAndNoUnread() {
    engine::Array* friends = roleFriends();
    if (friends == nullptr) return;
    const unsigned int before = friends->count();
    KChatData* data = KChatData::shareChatData();
    // Runs from the end, so that removing an entry does not shift those still to be visited. The
    // card goes before the record because the id is read from the entry, which the array may hold
    // last.
    for (int i = static_cast<int>(friends->count()) - 1; i >= 0; --i) {
        auto* entry = static_cast<TOVRA::Friend*>(friends->objectAtIndex(static_cast<unsigned int>(i)));
        if (entry->m_nRelation <= 1 && !data->hasFriendMessageUnreadByPlayerId(entry->m_nId)) {
            m_pPlayerList->delPlayerById(entry->m_nId);
            dropPendingCard(entry->m_nId);
            friends->removeObjectAtIndex(static_cast<unsigned int>(i));
        }
    }
    if (friends->count() != before) m_pPlayerList->alignItem();
}
