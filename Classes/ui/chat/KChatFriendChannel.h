// The friend page of the chat window: tab 1, private chat (-8). The role's
// friends and chat partners on the left, in the role's friend list order
// (active first, then unread, online and level); on the right the selected
// player's panel (portrait for details, name, gift or block and friend
// buttons), the private history with him and, for a friend, the input bar.
// A stranger who writes is described and listed as a chat partner (the
// newest kMaxStrangers are kept); leaving the page drops such partners unless
// their conversation is unread. While the page is not shown (off the stage,
// or hidden behind another tab) the cards wait for it to show before they
// are rebuilt, kCardsPerFrame a frame; a partner's history is laid out over
// frames within the pages' per-frame budget. Unread conversations light the
// chat entry of the main screen.
#pragma once

#include <deque>

#include "ui/chat/KChatBaseChannel.h"

class KNetPlayerInfo;

class KChatFriendChannel : public KChatBaseChannel {
  public:
    static constexpr int kCurFriendPanelTag = 0x1000000;
    static constexpr int kChatEntryTag = 313;
    static constexpr float kLockSeconds = 5;
    // Chat partners who are no friends kept on the role's list: the newest.
    static constexpr int kMaxStrangers = 100;

    static KChatFriendChannel* create();
    KChatFriendChannel() { m_nChannelFlag = -8; }
    ~KChatFriendChannel() override;

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void addToListBox(CQChatMsg* msg) override;
    bool gPLAYER_RequestChatPlayerDescResult(void* message) override;
    bool onReceiveData(AbstractData* message) override;
    virtual void onReceiveNetPlayerInfo(engine::Object* sender);

    void onClickPlayerDetailButton(engine::Object* sender);
    void onClickGiftToButton(engine::Object* sender);
    void onClickDisableButton(engine::Object* sender);
    void onClickDelFriendButton(engine::Object* sender);
    void onClickAddFriendButton(engine::Object* sender);
    void onResumeFromConfirmDelFriend(int answer);

    void loadFriendItemFromRole();
    void addFriendItem(KChatData::PlayerInfo& info);
    void addFriendToRole(KChatData::PlayerInfo& info);
    static void sortRoleFriend();
    void initUiCurFriend();
    void loadMsgForCacheByFriendId(int id);
    void updateEnterIconNotify();
    void clearFriendNotConfirmAndNoUnread();

    int getCurFriendId() const { return m_nCurFriendId; }
    // History lines of the selected partner still to be laid out.
    size_t getHistoryWaiting() const { return m_historyWaiting.size(); }

  private:
    // Sorts the role's list and rebuilds the cards from it, or, while the
    // page is not shown, leaves both for when it shows.
    void refreshFriendCards();
    // The history lines the frame's budget still allows, oldest first.
    void layOutHistory();
    // The next kCardsPerFrame waiting cards, the one to select selected once made.
    void addPendingCards();
    // A partner gone from the role's list gets no card.
    void dropPendingCard(int id);
    // Drops the oldest chat partners who are no friends past kMaxStrangers.
    void dropOldStrangers();

    int m_nCurFriendId = -1;
    // Chat partners this page put on the role's list, oldest first (some may
    // have gone or become friends since).
    std::deque<int> m_strangerOrder;
    KNetPlayerInfo* m_pNetPlayerInfo = nullptr;  // retained
    bool m_bRunning = false;
    // The friend cards wait for a rebuild from the role's sorted list.
    bool m_bFriendCardsStale = false;
    // The selected partner's history not laid out yet, oldest first (a line
    // that comes meanwhile joins it, so the order holds).
    std::deque<KChatData::MsgRecord> m_historyWaiting;
    // The cards still to be made, in the list's order, and the one to select among them.
    std::deque<KChatData::PlayerInfo> m_pendingCards;
    int m_nPendingSelect = -1;
};
