// The list of players beside the lines of a chat page: recent senders (world
// and area pages), friends and chat partners (friend page) or guild members
// (guild page). One record per card, in the cards' order; each card shows a
// portrait, the name and the level (and the position on a guild list). It
// keeps one selected player, an unread mark per friend, and opens the player
// action menu on a click. A card's index in the list is its z order, so the
// record of a clicked card is read by that index.
#pragma once

#include <vector>

#include "ui/chat/KChatData.h"
#include "ui/klib/KUiListBox.h"

namespace engine {
class MenuItem;
class Object;
}  // namespace engine

class KChatPlayerList : public KUiListBox {
  public:
    static constexpr int kItemTag = 0x1000000;
    static constexpr int kSelectedMarkTag = 0x2000000;
    static constexpr int kUnreadMarkTag = 0x4000000;
    static constexpr int kItemWidth = 322;
    static constexpr int kItemHeight = 92;
    static constexpr int kSenderCountMax = 100;
    // Kinds of list.
    static constexpr int kSenders = 1;
    static constexpr int kFriends = 2;
    static constexpr int kGuildMembers = 3;

    // Null when the list box cannot be made.
    static KChatPlayerList* create();
    KChatPlayerList() = default;
    ~KChatPlayerList() override;

    bool init() override;

    // 0 when added, already listed or the role itself; -1 for a negative id,
    // a card that cannot be made or records and cards out of step. A full
    // sender list first drops its last player.
    int addPlayer(KChatData::PlayerInfo& info, bool atFront);
    // One card, not added; null when its background cannot be made.
    engine::MenuItem* createItem(KChatData::PlayerInfo& info);
    void onClickItem(engine::Object* item);

    int getSelectedPlayerId() const { return m_nSelectedPlayerId; }
    // On a friend list: marks the card, copies its record into the chat
    // data's current friend and hides its unread mark; -1 when the id is not
    // listed there (it stays selected).
    int setSelectedById(int id);
    // -1, nothing changed, for an index outside the list or a negative id.
    int setSelectedByIndex(int index);
    bool getPlayerInfoById(KChatData::PlayerInfo& out, int id) const;
    int getItemIndexById(int id) const;
    // Removing the selected player selects the one now at his place (the
    // last one when he was last).
    int delPlayerById(int id);
    void delAllPlayer();
    // Friend lists only: -1 on other lists or without the card's mark, 0 when
    // the id is not listed.
    int setPlayerUnreadFlag(int id, bool unread);
    const std::vector<KChatData::PlayerInfo>& getPlayers() const { return m_players; }

    virtual int getSenderCountMax() const { return m_nSenderCountMax; }
    virtual void setSenderCountMax(int count) { m_nSenderCountMax = count; }
    virtual int getItemType() const { return m_nItemType; }
    virtual void setItemType(int type) { m_nItemType = type; }

  private:
    bool inStep() { return static_cast<int>(m_players.size()) == getItemCount(); }
    engine::Node* itemAt(int index);
    void setSelectedMark(int id, bool visible);

    std::vector<KChatData::PlayerInfo> m_players;
    int m_nSenderCountMax = kSenderCountMax;
    int m_nSelectedPlayerId = -1;
    int m_nItemType = kSenders;
};
