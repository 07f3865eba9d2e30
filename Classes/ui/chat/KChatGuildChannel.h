// The guild page of the chat window: tab 3, channel -3. Its player list holds
// the guild's members, fetched a page at a time as the list is scrolled near
// its end; its info panel shows the guild's name, level and head count, or
// that the role has no guild. Whenever the role's guild changes the page
// starts again: players, lines and the member list are cleared.
#pragma once

#include "ui/chat/KChatBaseChannel.h"

class KGuildData;

class KChatGuildChannel : public KChatBaseChannel {
  public:
    static constexpr int kMemberScrollMargin = 10;

    static KChatGuildChannel* create();
    KChatGuildChannel() { m_nChannelFlag = -3; }
    ~KChatGuildChannel() override;

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Guild lines ask for no descriptions.
    void addToListBox(CQChatMsg* msg) override;

    void setNetProtocolCallback(bool on);
    // Hands the message to the guild data first; always false.
    bool netProtocolCallback(AbstractData* message);
    void gCOMMUNITY_EnterCommunityOk(void* message);
    void gCOMMUNITY_SendCommunityMemberList(void* message);
    void initUiGuildInfo();
    void clearGuildData();

    bool isMemberRequestPending() const { return m_bMemberRequestPending; }
    int getMemberPagesAsked() const { return m_nMemberPagesAsked; }

  private:
    KGuildData* m_pGuildData = nullptr;  // retained from onEnter to onExit
    bool m_bMemberRequestPending = false;
    int m_nMemberPagesAsked = 0;
    int m_nKnownGuildId = -1;
};
