/*
 * Sends the friend, gift and description requests of the chat, and keeps what the replies bring
 * for the pages to read. Requests go through sendPlayerRequest; replies come in through
 * onReceiveData, which picks a handler by sub type, and each handler checks the message class
 * again before it fills its own fields. A status change spans both ways: it is remembered when
 * sent and applied when the operation result reports success. Private messages are filed per
 * partner in a list ordered by latest use, with an index of iterators into it, so the two must
 * change together.
 */
#include "ui/chat/KChatData.h"

#include <cstdio>
#include <ctime>
#include <iterator>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "PLAYER.h"
#include "ProtocolCreator.h"
#include "engine/base/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KInputDlg.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"

namespace {

const int kMainPlayer = 21;
const int kMainChannel = 22;
const int kSubChat = 1;
const int kConfirmedFriend = 2;
const int kDialogZ = 5;

enum PlayerSub {
    kSubAddFriend = 30,
    kSubAddFriendOk = 31,
    kSubFriendState = 32,
    kSubAddFriendByName = 33,
    kSubRemoveFriend = 34,
    kSubRemoveFriendOk = 35,
    kSubRequestFriendState = 36,
    kSubGetFriendGiftList = 37,
    kSubSendFriendGiftList = 38,
    kSubGiveFriendGift = 39,
    kSubRequestChatPlayerDesc = 45,
    kSubRequestChatPlayerDescResult = 46,
    kSubChangeFriendStatus = 114,
    kSubOperationResult = 115,
    kSubGetGiftFriends = 116,
    kSubSendGiftFriends = 117,
};

// Makes the request, lets fill set its fields and sends it; -1 when the
// factory gives no message of that class.
template <typename Message, typename Fill>
int sendPlayerRequest(int sub, bool waitForReply, Fill fill) {
    AbstractData* created = ProtocolCreator::New(kMainPlayer, static_cast<signed char>(sub));
    Message* request = dynamic_cast<Message*>(created);
    // The cast guards against a factory result of another class, which is deleted here; when the
    // factory gave null, the delete does nothing.
    if (request == nullptr) {
        delete created;
        return -1;
    }
    fill(*request);
    // Set before the send, so that the request already carries the mark when the connection gets
    // it.
    if (waitForReply) request->setIsCheckReturnOverTime(true);
    // Callers thus see three results: 1 when the connection took the request, 0 when it refused,
    // -1 when no request was made.
    return qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
}

DynArray<int> idArray(const int* ids, int count) {
    // Null or a count of 0 or less becomes an empty array, so the pointer is not read in those
    // cases.
    if (ids == nullptr || count <= 0) return DynArray<int>(0);
    return DynArray<int>(ids, count);
}

void notify(const char* gbkText) {
    KTOVRA::popupNotify(qorUtil::atu_rtBuf(gbkText));
}

}  // namespace

namespace {

KChatData* s_pSharedData = nullptr;  // the shared object once made

}  // namespace

KChatData* KChatData::shareChatData() {
    static KChatData s_data;
    // Noted here so that resetShared can tell whether the object exists without making it.
    s_pSharedData = &s_data;
    return &s_data;
}

void KChatData::resetShared() {
    if (s_pSharedData == nullptr) return;
    s_pSharedData->reset();
    // As a new object does, it reads the expression list (when it is not read yet).
    KChatExpression::loadExpressionInfo();
}

KChatData::KChatData() {
    KChatExpression::loadExpressionInfo();
}

// The object is emptied in place, so pointers from shareChatData stay good, while pointers to
// records, gifts or descriptions taken earlier do not.
void KChatData::reset() {
    m_pBuildingList = nullptr;
    m_chatPlayerInfos.clear();
    m_nCurChannel = -1;
    m_addFriendInfo = PlayerInfo();
    m_curFriendInfo = PlayerInfo();
    m_nDeletedFriendId = -1;
    m_nPendingFriendStatus = kNoPendingStatus;
    m_nPendingFriendId = -1;
    m_friendMsgRecords.clear();
    // The index holds iterators into the list just cleared, so it has to be emptied along with it.
    m_friendMsgIndex.clear();
    m_gifts.clear();
    m_giftFriends.clear();
}

// ---- The role's friend list ----

TOVRA::Friend* KChatData::getFriendFromRole(int id) {
    return TOVRA::Role::shareRole()->getFriend(id);
}

bool KChatData::isFriend(int id) {
    TOVRA::Friend* record = getFriendFromRole(id);
    // Being in the role's list is not enough: a record with another relation is no friend here.
    return record != nullptr && record->m_nRelation == kConfirmedFriend;
}

int KChatData::getFriendState(int id) {
    TOVRA::Friend* record = getFriendFromRole(id);
    // An id without a record also gives 0, so 0 does not prove that the friend exists.
    return record != nullptr ? record->m_cStatus : 0;
}

// Returns the status held before, or 0 when there is no such record and nothing was changed.
int KChatData::setFriendState(int id, int status) {
    TOVRA::Friend* record = getFriendFromRole(id);
    if (record == nullptr) return 0;
    const int old = record->m_cStatus;
    // Only the low byte is kept, as a signed value: 200 is stored as -56.
    record->m_cStatus = static_cast<signed char>(static_cast<unsigned char>(status & 0xFF));
    return old;
}

bool KChatData::isShowVip() {
    // The stored flag means hidden, hence the negation; with the key never set, the VIP level is
    // shown.
    return !engine::KeyValueStore::getInstance().getBoolForKey("plomsetting_vipinfo", false);
}

std::string KChatData::getChatTime() {
    const struct tm now = engine::Clock::getInstance().localTime();
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0, so month 0 prints as 01. The zero padding keeps
    // the fields aligned and lets the texts sort by time.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1,
                  now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    return text;
}

// ---- Requests ----

int KChatData::sPLAYER_AddFriend(int id) {
    // A negative id is refused before any message is made, with the same -1 as a failed creation.
    if (id < 0) return -1;
    return sendPlayerRequest<PLAYER_AddFriend>(kSubAddFriend, true,
                                               [id](PLAYER_AddFriend& m) { m.setTargetId(id); });
}

int KChatData::sPLAYER_RemoveFriend(int id) {
    if (id < 0) return -1;
    return sendPlayerRequest<PLAYER_RemoveFriend>(kSubRemoveFriend, true,
                                                  [id](PLAYER_RemoveFriend& m) { m.setTargetId(id); });
}

int KChatData::sPLAYER_AddFriendByName(const char* name) {
    if (name == nullptr) return -1;
    return sendPlayerRequest<PLAYER_AddFriendByName>(kSubAddFriendByName, true,
                                                     [name](PLAYER_AddFriendByName& m) { m.setName(name); });
}

int KChatData::sPLAYER_RequestFriendState() {
    // Sent without the return timeout mark, unlike the friend changes; the answer is handled by
    // gPLAYER_FriendState.
    return sendPlayerRequest<PLAYER_RequestFriendState>(kSubRequestFriendState, false,
                                                        [](PLAYER_RequestFriendState&) {});
}

int KChatData::sPLAYER_GetFriendGiftList() {
    return sendPlayerRequest<PLAYER_GetFriendGiftList>(kSubGetFriendGiftList, true,
                                                       [](PLAYER_GetFriendGiftList&) {});
}

void KChatData::sPLAYER_GiveFriendGift(const int* ids, int count) {
    // Which item a gift carries is not settled: it goes out as item 0.
    sendPlayerRequest<PLAYER_GiveFriendGift>(kSubGiveFriendGift, true, [ids, count](PLAYER_GiveFriendGift& m) {
        // An empty list is still sent, as an empty array, whereas sPLAYER_RequestChatPlayerDesc
        // sends nothing for one.
        m.setPlayerIds(idArray(ids, count));
        m.setGameItemId(0);
    });
}

void KChatData::sPLAYER_RequestChatPlayerDesc(const int* ids, int count) {
    if (ids == nullptr || count <= 0) return;
    sendPlayerRequest<PLAYER_RequestChatPlayerDesc>(
        kSubRequestChatPlayerDesc, false,
        [ids, count](PLAYER_RequestChatPlayerDesc& m) { m.setPlayerIds(idArray(ids, count)); });
}

int KChatData::sPLAYER_ChangeFriendStatus(int id, int status) {
    // The friend's record is not touched here. The id and status are put aside, and
    // gPLAYER_OperationResult writes them once the server reports success.
    const int sent = sendPlayerRequest<PLAYER_ChangeFriendStatus>(
        kSubChangeFriendStatus, true, [id, status](PLAYER_ChangeFriendStatus& m) {
            m.setFriendId(id);
            m.setStatus(static_cast<signed char>(static_cast<unsigned char>(status & 0xFF)));
        });
    // When no request could be made, the pair remembered from an earlier change is left as it was.
    if (sent < 0) return sent;
    m_nPendingFriendStatus = status;
    m_nPendingFriendId = id;
    return sent;
}

int KChatData::sPLAYER_GetGiftFriends(int type) {
    return sendPlayerRequest<PLAYER_GetGiftFriends>(kSubGetGiftFriends, true, [type](PLAYER_GetGiftFriends& m) {
        m.setType(static_cast<signed char>(static_cast<unsigned char>(type & 0xFF)));
    });
}

// ---- Replies ----

bool KChatData::onReceiveData(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainPlayer) return false;
    switch (message->getSubType()) {
        case kSubAddFriendOk: gPLAYER_AddFriendOk(message); break;
        case kSubFriendState: gPLAYER_FriendState(message); break;
        case kSubRemoveFriendOk: gPLAYER_RemoveFriendOk(message); break;
        case kSubSendFriendGiftList: gPLAYER_SendFriendGiftList(message); break;
        case kSubRequestChatPlayerDescResult: gPLAYER_RequestChatPlayerDescResult(message); break;
        case kSubOperationResult: gPLAYER_OperationResult(message); break;
        case kSubSendGiftFriends: gPLAYER_SendGiftFriends(message); break;
        default: break;
    }
    // False is returned for handled messages too, so the result does not tell whether a handler
    // ran. A caller that must react to a reply has to look at its sub type itself.
    return false;
}

void KChatData::gPLAYER_AddFriendOk(AbstractData* message) {
    PLAYER_AddFriendOk* reply = dynamic_cast<PLAYER_AddFriendOk*>(message);
    if (reply == nullptr) return;
    PlayerInfo info;
    info.id = reply->getId();
    // Cut as a chat line's names are: the friend page lays it out on a card and its panel.
    info.name = ChatManager::cutReceivedText(reply->getName(), ChatManager::kMaxNameBytes, -1);
    info.sex = reply->getSex();
    info.state = reply->getState();
    info.gift = reply->getGift() != 0;
    info.status = reply->getStatus();
    info.vipLevel = reply->getVipLevel();
    info.playerLevel = reply->getPlayerLevel();
    info.job = reply->getJob();
    // Set here and not read from the reply. The role's friend list is not changed by this handler;
    // the new friend is only left in m_addFriendInfo.
    info.relation = kConfirmedFriend;
    m_addFriendInfo = info;
}

void KChatData::gPLAYER_FriendState(AbstractData* message) {
    PLAYER_FriendState* reply = dynamic_cast<PLAYER_FriendState*>(message);
    if (reply == nullptr) return;
    const DynArray<int>& ids = reply->getIds();
    const DynArray<int>& states = reply->getStates();
    // Ids and states pair up by index, so a reply with unequal lengths is dropped before any
    // record changes.
    if (ids.length() != states.length()) return;
    for (int i = 0; i < ids.length(); ++i) {
        // An id that is no friend (any more) is passed over; the others still apply.
        TOVRA::Friend* record = getFriendFromRole(ids[i]);
        // This is m_nState, a different field from the m_cStatus that getFriendState and
        // setFriendState use.
        if (record != nullptr) record->m_nState = states[i];
    }
}

void KChatData::gPLAYER_RemoveFriendOk(AbstractData* message) {
    PLAYER_RemoveFriendOk* reply = dynamic_cast<PLAYER_RemoveFriendOk*>(message);
    if (reply == nullptr) return;
    // Only the id is noted for readers of m_nDeletedFriendId; neither the role's friend list nor
    // the private history is changed here.
    m_nDeletedFriendId = reply->getTargetId();
    notify("成功删除好友!");
}

void KChatData::gPLAYER_SendFriendGiftList(AbstractData* message) {
    PLAYER_SendFriendGiftList* reply = dynamic_cast<PLAYER_SendFriendGiftList*>(message);
    if (reply == nullptr) return;
    const DynArray<int>& ids = reply->getGameItemIds();
    const DynArray<int>& icons = reply->getGameItemIcons();
    const DynArray<std::string>& names = reply->getGameItemNames();
    if (ids.length() != icons.length() || ids.length() != names.length()) return;
    // Cleared only after the lengths agree, so a malformed reply leaves the former gifts in place.
    // A valid empty one empties the list.
    m_gifts.clear();
    for (int i = 0; i < ids.length(); ++i) {
        Gift gift;
        gift.id = ids[i];
        gift.icon = icons[i];
        gift.name = names[i];
        m_gifts.push_back(gift);
    }
}

bool KChatData::initPlayerInfoWithData(PlayerInfo& info, DataInputStream& in) {
    // The reads follow the order of the fields in the stream: id, name, level, job, VIP level.
    // Swapping two of them would shift everything read after.
    info.id = in.readInt();
    info.name = in.readString();
    // Cut as a chat line's names are, before anything lays it out.
    if (info.name.size() > ChatManager::kMaxNameBytes)
        info.name = ChatManager::cutReceivedText(info.name, ChatManager::kMaxNameBytes, -1);
    info.playerLevel = in.readInt();
    info.job = in.readByte();
    info.vipLevel = in.readByte();
    // One check at the end covers all the reads above; on false the info may be partly filled and
    // must not be used.
    return !in.isOverRead();
}

void KChatData::gPLAYER_RequestChatPlayerDescResult(AbstractData* message) {
    PLAYER_RequestChatPlayerDescResult* reply = dynamic_cast<PLAYER_RequestChatPlayerDescResult*>(message);
    if (reply == nullptr) return;
    // Emptied before the bytes are looked at, so a reply without descriptions leaves none from the
    // previous one, unlike the gift lists, which survive a malformed reply.
    m_chatPlayerInfos.clear();
    DynArray<signed char> bytes = reply->getChatPlayerInfos();
    if (bytes.length() <= 0) return;
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    const int count = in.readInt();
    // Nothing is reserved from the count: the descriptions come one by one,
    // and the first that runs past the end ends the list.
    for (int i = 0; i < count && !in.isOverRead(); ++i) {
        PlayerInfo info;
        // A description cut short is not stored: with a count of 3 and bytes for only 2, the list
        // ends with 2. A count of 0 or less reads none.
        if (!initPlayerInfoWithData(info, in)) break;
        m_chatPlayerInfos.push_back(info);
    }
    in.close();
    source.close();
}

void KChatData::gPLAYER_OperationResult(AbstractData* message) {
    PLAYER_OperationResult* reply = dynamic_cast<PLAYER_OperationResult*>(message);
    if (reply == nullptr) return;
    // The test for a remembered status keeps a success that belongs to another operation from
    // writing one when no change is waiting.
    if (reply->getSuccess() != 0 && m_nPendingFriendStatus != kNoPendingStatus) {
        // The status goes to the friend it was sent for, whoever is selected now.
        setFriendState(m_nPendingFriendId, m_nPendingFriendStatus);
        m_nPendingFriendStatus = kNoPendingStatus;
        m_nPendingFriendId = -1;
    }
    // The server's text is shown for failures as well as successes.
    KTOVRA::popupNotify(reply->getDesc().c_str());
}

void KChatData::gPLAYER_SendGiftFriends(AbstractData* message) {
    PLAYER_SendGiftFriends* reply = dynamic_cast<PLAYER_SendGiftFriends*>(message);
    if (reply == nullptr) return;
    const DynArray<int>& ids = reply->getPlayerIds();
    const DynArray<std::string>& names = reply->getPlayerNames();
    const DynArray<signed char>& jobs = reply->getPlayerJobs();
    if (ids.length() != names.length() || ids.length() != jobs.length()) return;
    m_giftFriends.clear();
    for (int i = 0; i < ids.length(); ++i) {
        // Only id, name and job come with this reply; the other fields keep the defaults of
        // PlayerInfo.
        PlayerInfo info;
        info.id = ids[i];
        info.name = ChatManager::cutReceivedText(names[i], ChatManager::kMaxNameBytes, -1);
        info.job = jobs[i];
        m_giftFriends.push_back(info);
    }
}

// ---- Private history ----

KChatData::FriendMsgRecord* KChatData::getFriendMsgRecordById(int id) {
    auto found = m_friendMsgIndex.find(id);
    // List nodes do not move, so the pointer survives reordering and new records, but not the
    // removal of this record or a reset.
    return found != m_friendMsgIndex.end() ? &*found->second : nullptr;
}

const KChatData::FriendMsgRecord* KChatData::getFriendMsgRecordById(int id) const {
    auto found = m_friendMsgIndex.find(id);
    return found != m_friendMsgIndex.end() ? &*found->second : nullptr;
}

KChatData::FriendMsgRecord* KChatData::addFriendMsgRecord(CQChatMsg* msg) {
    if (msg == nullptr) return nullptr;
    // The partner is whichever side is not the player. For role 7, a message from 7 to 12 and one
    // from 12 to 7 both go under 12.
    const int partner = msg->getSrc() == TOVRA::Role::shareRole()->getRoleId() ? msg->getDest() : msg->getSrc();
    auto found = m_friendMsgIndex.find(partner);
    bool fresh = false;
    if (found == m_friendMsgIndex.end()) {
        m_friendMsgRecords.emplace_back();
        m_friendMsgRecords.back().friendId = partner;
        // The index stores the place of the record just appended, which lets later lookups and
        // moves skip a walk through the list.
        found = m_friendMsgIndex.emplace(partner, std::prev(m_friendMsgRecords.end())).first;
        fresh = true;
    } else {
        // The newest conversation goes last; the iterator stays valid.
        m_friendMsgRecords.splice(m_friendMsgRecords.end(), m_friendMsgRecords, found->second);
    }
    FriendMsgRecord* record = &*found->second;
    // The oldest message goes before the new one is added, so a record does not grow past
    // kMaxFriendMsgs.
    if (record->msgs.size() >= size_t(kMaxFriendMsgs)) record->msgs.pop_front();
    MsgRecord filed;
    // The message is copied, so the history does not need the caller's object to stay alive.
    filed.chat = *msg;
    filed.time = getChatTime();
    record->msgs.push_back(filed);
    // The number of records grows only with a new partner, so the costlier count of strangers is
    // skipped for known ones.
    if (fresh) dropOldStrangerRecords();
    return record;
}

void KChatData::dropOldStrangerRecords() {
    // With no more records than the limit there cannot be too many strangers, and the friend
    // lookups are spared.
    if (m_friendMsgRecords.size() <= size_t(kMaxStrangerRecords)) return;
    size_t strangers = 0;
    for (const FriendMsgRecord& record : m_friendMsgRecords) strangers += isFriend(record.friendId) ? 0 : 1;
    // The front holds the conversation unused for longest, so strangers go in that order while
    // friends are passed over. With two strangers above the limit, the two nearest the front are
    // dropped.
    for (auto it = m_friendMsgRecords.begin();
         strangers > size_t(kMaxStrangerRecords) && it != m_friendMsgRecords.end();) {
        if (isFriend(it->friendId)) {
            ++it;
            continue;
        }
        // The index entry goes first because its key is read from the record that the next line
        // destroys.
        m_friendMsgIndex.erase(it->friendId);
        it = m_friendMsgRecords.erase(it);
        --strangers;
    }
}

bool KChatData::hasFriendMessageUnread() const {
    for (const FriendMsgRecord& record : m_friendMsgRecords) {
        if (record.unread) return true;
    }
    return false;
}

bool KChatData::hasFriendMessageUnreadByPlayerId(int id) const {
    if (id < 0) return false;
    const FriendMsgRecord* record = getFriendMsgRecordById(id);
    return record != nullptr && record->unread;
}

void KChatData::setFriendMessageUnreadByPlayerId(int id, bool unread) {
    if (id < 0) return;
    // A player without a record is passed over; marking does not start a history for him.
    if (FriendMsgRecord* record = getFriendMsgRecordById(id)) record->unread = unread;
}

void KChatData::clearCurFriendMessageUnread() {
    // A negative id means no friend is selected, as after a reset.
    if (m_curFriendInfo.id < 0) return;
    FriendMsgRecord* record = getFriendMsgRecordById(m_curFriendInfo.id);
    if (record != nullptr) record->unread = false;
}

// ---- Add friend by name ----

int KChatData::popupAddFriendDlg() {
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root == nullptr) return -1;
    KInputDlg* dialog = KInputDlg::create();
    if (dialog == nullptr) return -1;
    // The dialog calls back with the typed name, so the 0 returned below only means that it was
    // put on the layer, not that a request went out.
    dialog->setParam(kAddFriendLayout, this, &KChatData::onResumeFromInputFriendName);
    const engine::Size& size = root->getContentSize();
    dialog->setPosition(size.width / 2, size.height / 2);
    root->addChild(dialog, kDialogZ);
    return 0;
}

void KChatData::onResumeFromInputFriendName(std::string name) {
    if (name.empty()) {
        // An empty name gets a notice and no request.
        notify("请输入玩家名称！");
        return;
    }
    sPLAYER_AddFriendByName(name.c_str());
}

// ---- Item show ----

bool KChatData::sendItemShowToWorld(int itemId, int itemType, const char* itemName, const engine::Color3& color) {
    if (itemId < 0 || itemType < 0 || itemName == nullptr) return false;
    // Built directly because sendPlayerRequest only makes messages of main type 21, and this is a
    // channel message.
    AbstractData* created = ProtocolCreator::New(kMainChannel, kSubChat);
    CHANNEL_Chat* chat = dynamic_cast<CHANNEL_Chat*>(created);
    if (chat == nullptr) {
        delete created;
        return false;
    }
    TOVRA::Role* role = TOVRA::Role::shareRole();
    chat->setSrc(role->getRoleId());
    chat->setSrcName(role->m_strName.getStlString());
    chat->setDest(CQChatMsg::kWorld);
    // The task id carries the VIP level of the sender. The broadcast bar draws a badge only for
    // values above 0, so -1 and level 0 both show none.
    chat->setTaskId(isShowVip() ? int(role->m_nVipLevel) : -1);
    chat->setGameitemId(itemId);
    chat->setGameitemType(itemType);
    // The name as a JSON string, so that a quote or a backslash in it stays part of the name.
    std::string quotedName;
    KSpineJson name = KSpineJson::createValue(itemName);
    name.toString(quotedName);
    // Disposed of only after its text has been written to quotedName, which the message below
    // uses.
    name.dispose();
    char colour[48];
    std::snprintf(colour, sizeof colour, "{%d,%d,%d}", int(color.r), int(color.g), int(color.b));
    // The body is itself JSON: an item Sword in pure red gives {"itemName":"Sword",
    // "color3BStr":"{255,0,0}"}. The colour is a string, not a nested object.
    chat->setMsg("{\"itemName\":" + quotedName + ", \"color3BStr\":\"" + colour + "\"}");
    qorNetConnect::sharedNetConnect()->sendRequest(chat);
    // True says that the message was built and handed to the connection; the result of the send is
    // not looked at.
    return true;
}
