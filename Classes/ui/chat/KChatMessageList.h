// The scrolling list of chat lines of a channel page: one menu item per chat
// message or stored private message, oldest first, at most a fixed number
// (the oldest goes first). Two layouts: the world layout (world, area and
// guild pages: channel badge, VIP badge, sender and text) and the friend
// layout (VIP badge, sender and text over a time line at the right). The page
// aligns the items and scrolls to the end after adding.
#pragma once

#include <string>

#include "qor/sptMap/qorFontSetting.h"
#include "ui/chat/KChatData.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KUiListBox.h"

namespace engine {
class MenuItem;
}
class CQChatMsg;

class KChatMessageList : public KUiListBox {
  public:
    static constexpr int kDefaultItemCountMax = 100;

    // Null when the list box cannot be made.
    static KChatMessageList* create();
    KChatMessageList() = default;
    ~KChatMessageList() override = default;

    bool init() override;
    void onEnter() override;

    virtual int getItemCountMax() const { return m_nItemCountMax; }
    virtual void setItemCountMax(int count) { m_nItemCountMax = count; }

    // Drops the oldest item when the list is full, then adds the message as the
    // last item: channel flag -1, -2 or -3 in the world layout, -8 in the
    // friend layout; any other flag adds nothing.
    void addMessage(CQChatMsg* msg, int channelFlag);
    // A stored private message in the friend layout, under the same limit.
    void addFriendRecord(const KChatData::MsgRecord& record);
    void delAllMessage();

    // One item of each layout, not added; null for no message or a part
    // that cannot be made.
    engine::MenuItem* createItemForWorldWithJson(CQChatMsg* msg);
    engine::MenuItem* createItemForFriendWithJson(CQChatMsg* msg);
    engine::MenuItem* createItemForFriendWithRecord(const KChatData::MsgRecord& record);
    // The colour-tagged plain-text forms of the two layouts.
    engine::MenuItem* createItemForWorld(CQChatMsg* msg);
    engine::MenuItem* createItemForFriend(CQChatMsg* msg);

    const qorFontSetting& getFontSetting() const { return m_fontSetting; }

  private:
    // Removes item 0 when the list holds its most items.
    void dropOldestWhenFull();
    // The friend layout of a message with the time text of its line.
    engine::MenuItem* createFriendItem(CQChatMsg* msg, const std::string& time);
    // The rich-text node of the elements, which it frees.
    engine::Node* createLineNode(KSpineJson elements);
    // The VIP badge and level digits at the top left of an item.
    void addVipBadge(engine::Node* item, int level);
    int listWidth() const;

    qorFontSetting m_fontSetting;
    int m_nItemCountMax = kDefaultItemCountMax;
};
