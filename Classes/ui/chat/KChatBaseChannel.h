// The base of the chat window's pages: a menu node owning a player list, a
// message list and an input bar for one channel. It handles the player
// messages (main type 21) from its creation to its destruction, hands each to
// the chat data first, and lists a described sender at the front of its
// player list when it asked for him (the pending senders); while the page is
// not shown his card waits for it to show. The world and area pages ask for a
// sender's description only when he is neither listed, waiting nor pending
// there.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "ui/chat/KChatData.h"
#include "ui/klib/KTOVRATouch.h"

class AbstractData;
class CQChatMsg;
class CQChatSend;
class KChatMessageList;
class KChatPlayerList;
namespace engine {
class MenuItem;
class Node;
class Sprite;
}  // namespace engine

class KChatBaseChannel : public engine::Menu {
  public:
    static constexpr int kInfoPanelTag = 0x1000000;
    static constexpr int kPendingMax = 100;
    static constexpr int kInfoHeight = 60;
    // Bytes of chat text one page lays out in one frame of the engine (what
    // arrives in the frame and the frame's update share them); past them (and
    // always while the page is not shown) lines wait for the next frames.
    // The first line of a frame is laid out whatever its size.
    static constexpr int kLayoutBytesPerFrame = 1024;
    // Player cards one page makes in one frame of the engine; the rest follow in the next frames.
    static constexpr int kCardsPerFrame = 32;

    KChatBaseChannel() = default;
    ~KChatBaseChannel() override;

    // The pictures the channel's window is made of (its button font's page too), for a road
    // that opens the chat to decode ahead.
    static std::vector<std::string> pictures();

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    virtual void addToListBox(CQChatMsg* msg);
    virtual bool gPLAYER_RequestChatPlayerDescResult(void* message);
    virtual void registerReceiveCallback(bool on);
    virtual bool onReceiveData(AbstractData* message);
    virtual int getChannelFlag() const { return m_nChannelFlag; }
    virtual void setChannelFlag(int flag) { m_nChannelFlag = flag; }

    void onClickAddFriendByNameButton(engine::Object* sender);

    engine::MenuItem* getRootItem() const { return m_pRootItem; }
    KChatPlayerList* getPlayerList() const { return m_pPlayerList; }
    KChatMessageList* getMessageList() const { return m_pMessageList; }
    CQChatSend* getInputBar() const { return m_pChatSend; }
    const std::deque<int>& getPendingSenders() const { return m_pendingSenders; }
    // Lines received and not laid out yet (the newest the list holds are kept).
    size_t getWaitingLineCount() const { return m_waitingLines.size(); }
    // Described senders whose cards wait for the page to show (the newest the list holds).
    size_t getWaitingCardCount() const { return m_waitingCards.size(); }
    // On the stage and not hidden: what the player may see.
    bool isShown() const;
    KTOVRA::DisableTouch& getTouchLock() { return m_disableTouch; }

  protected:
    // Remembers the id as asked for (the newest 100 kept) and sends a one-id 21/45.
    void requestSenderDesc(int id);
    // Removes the first pending occurrence of the id; false when none.
    bool takePending(int id);
    // The layout shared by the pages: left panel with the player list and the
    // add-friend button, right panel with an info panel of that height (none
    // for 0) that far below its top edge, the message frame of that height
    // under it, the message list (of that height, at that y) and the input
    // bar. False when a node cannot be made.
    bool initLayout(int infoHeight, int infoTopGap, int frameHeight, int listHeight, int listY);
    engine::Sprite* getRightPanel() const { return m_pRightPanel; }
    // Lays the line out now when the page is shown and the frame's budget
    // allows, else keeps it for a later frame.
    void showLine(CQChatMsg* msg);
    // A new frame's budget, and the waiting lines that fit it (the frame update's).
    void beginLayoutFrame();
    // The waiting lines that fit the frame's budget, while the page is shown.
    void layOutWaitingLines();
    // Forgets the waiting lines.
    void dropWaitingLines();
    // Whether a line of that many bytes may be laid out in this frame, by the
    // rule of showLine (shown, nothing waiting before it, the frame's budget);
    // true takes the bytes from the budget.
    bool takeLayoutBudget(int bytes);
    // Adds the line to the message list, aligned and scrolled to its end.
    virtual void layOutLine(CQChatMsg* msg);
    // Whether one more card may be made in this frame: the page shown and the
    // frame's cards not all made; true counts it.
    bool takeCardBudget();

    engine::MenuItem* m_pRootItem = nullptr;
    KChatPlayerList* m_pPlayerList = nullptr;
    KChatMessageList* m_pMessageList = nullptr;
    CQChatSend* m_pChatSend = nullptr;
    int m_nChannelFlag = -1;
    std::deque<int> m_pendingSenders;
    KTOVRA::DisableTouch m_disableTouch;

  private:
    // The described senders' cards the frame allows, oldest first, each at the list's front.
    void addWaitingCards();
    // The budgets start again when the engine's frame is a new one.
    void startBudgetFrame();

    engine::Sprite* m_pRightPanel = nullptr;
    std::deque<CQChatMsg*> m_waitingLines;  // retained, oldest first
    std::deque<KChatData::PlayerInfo> m_waitingCards;  // oldest first
    int m_nCardsLeft = kCardsPerFrame;
    unsigned int m_uBudgetFrame = 0;  // the engine's frame the budgets are of
    bool m_bBudgetFrameSet = false;
    int m_nLayoutBytesLeft = kLayoutBytesPerFrame;
    bool m_bLaidOutThisFrame = false;
};

// The world page: tab 0, channel -1.
class KChatWorldChannel : public KChatBaseChannel {
  public:
    static KChatWorldChannel* create();
    KChatWorldChannel() { m_nChannelFlag = -1; }
    bool init() override;
};

// The area page: tab 2, channel -2; shows the current map's name at each entry.
class KChatAreaChannel : public KChatBaseChannel {
  public:
    static KChatAreaChannel* create();
    KChatAreaChannel() { m_nChannelFlag = -2; }
    bool init() override;
    void onEnter() override;
    void initUiAreaInfo();
};
