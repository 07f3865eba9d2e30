// A chat page of the older design: the senders on the left, each with a job
// portrait, name, level and VIP level, and the messages on the right, each a
// title line (channel, sender, receiver of a private line, time) above its
// text. Every player's line asks the server for the sender's description,
// which whoever receives the answer hands in through onGetSenderInfo.
// Picking a sender opens a small bar with "详细资料" (the other player's
// screen) and a disabled "加为好友".
#pragma once

#include "ui/base/qorUiTouchLayer.h"
#include "ui/chat/KChatData.h"

namespace engine {
class MenuItem;
class Object;
}  // namespace engine

class CQChatMsg;
class KListPopMenu;
class KNetPlayerInfo;
class qorUiListBox;

class CQChatChannel : public qorUiTouchLayer {
  public:
    static constexpr int kSelectFrameTag = 33554432;
    static constexpr int kIconTagBase = 50331648;
    static constexpr int kFunctionBarTag = 67108864;
    static constexpr int kBarButtonTagBase = 83886080;
    // Entries each list keeps before it drops its oldest.
    static constexpr int kMaxSenders = 100;
    static constexpr int kMaxMessages = 100;

    // Touch on without claiming; null when the page cannot be built.
    static CQChatChannel* create();
    CQChatChannel() = default;
    ~CQChatChannel() override;
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Shows the message and asks for a player sender's description.
    void addToListBox(CQChatMsg* msg);
    engine::MenuItem* createChatTitle(CQChatMsg* msg);
    engine::MenuItem* createMenuItem(CQChatMsg* msg);
    // One entry per player, the oldest dropped past kMaxSenders.
    void addPlayerListItem(KChatData::PlayerInfo& info);
    // The last description the chat data holds, as a sender entry; true.
    bool onGetSenderInfo(void* data);
    void initShowListBox();

    void onClickPlayerListItem(engine::Object* sender);
    void initPlayerFunctionBar();
    void closePlayerFunctionBar();
    void onClickPlayerDetailButton(engine::Object* sender);
    void onClickAddFriendButton(engine::Object* sender);
    void onReceiveNetPlayerInfo(engine::Object* object);
    // Loads the picture at path into the sender list's node of that tag.
    void onIconDownloaded(const char* path, const char* fullPath, int tag);
    void onMenuHandle(engine::Object* sender);

    // The portrait of a job; a job outside the table shows the first.
    static const char* getRoleIcon(int job);

    qorUiListBox* getMessageList() const { return m_pMessageList; }
    qorUiListBox* getSenderList() const { return m_pSenderList; }
    KListPopMenu* getFunctionBar() const { return m_pFunctionBar; }
    int getSelectedEntry() const { return m_nSelected; }

  private:
    static void addEntry(qorUiListBox* list, engine::Node* entry, int tag);
    // The selected entry of the sender list, or null.
    engine::Node* selectedEntry() const;

    int m_nSelected = -1;
    KListPopMenu* m_pFunctionBar = nullptr;  // retained while open
    KNetPlayerInfo* m_pDetails = nullptr;    // retained while the details are on their way
    qorUiListBox* m_pMessageList = nullptr;  // a child of the message frame
    qorUiListBox* m_pSenderList = nullptr;   // a child of the left frame
};
