// The chat data object: what the chat pages share and what outlives them.
// The player descriptions the pages ask for, the friend selected on the
// friend page, the last friend added and removed, a friend status change
// waiting for its result, the gift lists, and the private message history per
// chat partner with an unread mark each. It sends the friend requests of the
// player module and applies their replies to the role's friend list; it
// registers no handler itself: the chat pages hand it every player message
// first (onReceiveData). Applying a reply twice leaves the same state.
#pragma once

#include <deque>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

class AbstractData;
class CQChatMsg;
class DataInputStream;
class KChatMessageList;
namespace TOVRA {
class Friend;
}

class KChatData : public engine::Object {
  public:
    // A player as the chat pages and lists pass it around.
    struct PlayerInfo {
        int id = -1;
        std::string name;  // UTF-8
        signed char sex = 0;
        int state = 0;  // 1: online
        bool gift = false;
        signed char status = 0;  // friend status; -2 puts the friend last
        signed char vipLevel = 0;
        int playerLevel = 0;
        signed char job = 0;
        int position = 0;  // guild position 0-4
        int relation = 0;  // 0 no friend entry, 1 chat partner, 2 friend
    };
    struct Gift {
        int id = -1;
        int icon = 0;
        std::string name;
    };
    // One private message: the whole chat record and when it was filed.
    struct MsgRecord {
        CHANNEL_Chat chat;
        std::string time;
    };
    // The private history with one partner, oldest first.
    struct FriendMsgRecord {
        int friendId = -1;
        bool unread = false;
        std::deque<MsgRecord> msgs;
    };

    static constexpr int kNoPendingStatus = 32767;
    static constexpr int kMaxFriendMsgs = 100;
    // Partners who are no friends whose history is kept: the newest, by their last message.
    static constexpr int kMaxStrangerRecords = 100;
    static constexpr const char* kAddFriendLayout = "ui/chat/KInputPlayerNameForAddFriendDlg.ui.json";

    // Made on the first call; loads the chat expression list then.
    static KChatData* shareChatData();
    // Back to the state of a new object.
    void reset();
    // Tests: the shared object, when it has been made, back to a new object's state (the
    // expression list read, when it is empty).
    static void resetShared();

    // The page selected in the chat window (1 the friend page); -1 at first.
    virtual int getCurChannel() const { return m_nCurChannel; }
    virtual void setCurChannel(int channel) { m_nCurChannel = channel; }

    // ---- The role's friend list ----
    // The first friend record with the id; null when none.
    static TOVRA::Friend* getFriendFromRole(int id);
    // True when the role's friend list holds the id with relation 2 (a confirmed friend).
    static bool isFriend(int id);
    // The record's friend status; 0 without a record.
    static int getFriendState(int id);
    // Stores the status's low byte and returns the old status; 0 and nothing
    // changed without a record.
    static int setFriendState(int id, int status);
    // False when the player hides the own VIP level ("plomsetting_vipinfo").
    static bool isShowVip();
    // The engine clock's local time as "YYYY/MM/DD HH:MM:SS": the time of the chat lines.
    static std::string getChatTime();

    // ---- Requests: what sendRequest gives, -1 when refused or the message cannot be made ----
    // 21/30 and 21/34 for the id, marked for a reply; refused for a negative id.
    int sPLAYER_AddFriend(int id);
    int sPLAYER_RemoveFriend(int id);
    // 21/33, marked for a reply; refused for a null name.
    int sPLAYER_AddFriendByName(const char* name);
    // 21/36, no reply wait.
    int sPLAYER_RequestFriendState();
    // 21/37, marked for a reply.
    int sPLAYER_GetFriendGiftList();
    // 21/39 for the ids with item 0, marked for a reply.
    void sPLAYER_GiveFriendGift(const int* ids, int count);
    // 21/45 for the ids, no reply wait; nothing for a count of 0 or less.
    void sPLAYER_RequestChatPlayerDesc(const int* ids, int count);
    // 21/114, marked for a reply; the status then waits for its result,
    // remembered with the friend it was sent for.
    int sPLAYER_ChangeFriendStatus(int id, int status);
    // 21/116, marked for a reply.
    int sPLAYER_GetGiftFriends(int type);

    // ---- Replies: applies the player messages it knows; false for every message ----
    bool onReceiveData(AbstractData* message);
    void gPLAYER_AddFriendOk(AbstractData* message);
    void gPLAYER_FriendState(AbstractData* message);
    void gPLAYER_RemoveFriendOk(AbstractData* message);
    void gPLAYER_SendFriendGiftList(AbstractData* message);
    void gPLAYER_RequestChatPlayerDescResult(AbstractData* message);
    void gPLAYER_OperationResult(AbstractData* message);
    void gPLAYER_SendGiftFriends(AbstractData* message);
    // One player description: id, name, level, job and VIP level; false when
    // the stream ran past its end.
    static bool initPlayerInfoWithData(PlayerInfo& info, DataInputStream& in);

    // ---- What the replies left ----
    // The descriptions of the last 21/46.
    const std::vector<PlayerInfo>& getLastPlayerInfo() const { return m_chatPlayerInfos; }
    PlayerInfo& getAddFriendInfo() { return m_addFriendInfo; }
    // The player selected on the friend page; the player list writes it.
    PlayerInfo& getCurFriendInfo() { return m_curFriendInfo; }
    int getDeletedFriendId() const { return m_nDeletedFriendId; }
    int getPendingFriendStatus() const { return m_nPendingFriendStatus; }
    int getPendingFriendId() const { return m_nPendingFriendId; }
    const std::vector<Gift>& getGifts() const { return m_gifts; }
    const std::vector<PlayerInfo>& getGiftFriends() const { return m_giftFriends; }

    // ---- Private history ----
    // The record of that partner, found by id; null when none (valid until
    // reset or until the record gives way to newer partners).
    FriendMsgRecord* getFriendMsgRecordById(int id);
    const FriendMsgRecord* getFriendMsgRecordById(int id) const;
    // Files the message under its partner (the dest of the role's own
    // message, else the src), dropping the oldest past 100; returns the
    // partner's record. The unread mark is the caller's. Friends' records
    // stay; of the partners who are no friends the kMaxStrangerRecords whose
    // last message is newest stay, the others' records go.
    FriendMsgRecord* addFriendMsgRecord(CQChatMsg* msg);
    // Least recently written to first.
    const std::list<FriendMsgRecord>& getFriendMsgRecords() const { return m_friendMsgRecords; }
    bool hasFriendMessageUnread() const;
    // False for a negative id or no record.
    bool hasFriendMessageUnreadByPlayerId(int id) const;
    // For an id of 0 or more, on every record of that id.
    void setFriendMessageUnreadByPlayerId(int id, bool unread);
    void clearCurFriendMessageUnread();

    // ---- Add friend by name ----
    // The name dialog on the shared root layer (centred, z 5); -1 when it
    // cannot be made or there is no root layer.
    int popupAddFriendDlg();
    void onResumeFromInputFriendName(std::string name);

    // ---- Item show ----
    // An item show to the world channel: the name (escaped as a JSON string)
    // and colour in the message text; false for a negative id or type, no
    // name or no message.
    bool sendItemShowToWorld(int itemId, int itemType, const char* itemName, const engine::Color3& color);

    // The message list building a world line now; null outside such a build.
    KChatMessageList* getBuildingList() const { return m_pBuildingList; }
    void setBuildingList(KChatMessageList* list) { m_pBuildingList = list; }

    KChatData(const KChatData&) = delete;
    KChatData& operator=(const KChatData&) = delete;

  private:
    KChatData();

    KChatMessageList* m_pBuildingList = nullptr;  // not retained; set only during a build
    std::vector<PlayerInfo> m_chatPlayerInfos;
    int m_nCurChannel = -1;
    PlayerInfo m_addFriendInfo;
    PlayerInfo m_curFriendInfo;
    int m_nDeletedFriendId = -1;
    int m_nPendingFriendStatus = kNoPendingStatus;
    int m_nPendingFriendId = -1;
    // Drops the records of the partners who are no friends past kMaxStrangerRecords, oldest first.
    void dropOldStrangerRecords();

    std::list<FriendMsgRecord> m_friendMsgRecords;
    std::unordered_map<int, std::list<FriendMsgRecord>::iterator> m_friendMsgIndex;
    std::vector<Gift> m_gifts;
    std::vector<PlayerInfo> m_giftFriends;
};
