// The hub of incoming chat: every chat message passes through
// pushChatMessage, which gives it to the chat window's pages and queues it
// for the broadcast bar (when flagged) and for the pop strips of the
// heads-up layer; the per-frame update drains both queues at their own
// pace. It also owns the one chat window, which lives from a role's login
// to the next, on screen or not.
#pragma once

#include <cstddef>
#include <string>

#include "ui/base/qorServerText.h"

class CHANNEL_Chat;
class CQChatLayer;
class CQChatMsg;
class KChatBroadcastBar;
namespace engine {
class Array;
}

class ChatManager {
  public:
    // Each queue keeps the newest messages, the oldest dropped first.
    static constexpr unsigned int kQueueMax = 100;
    // A received text is cut past this many bytes or line breaks, a name
    // past its bytes, between characters and marked with "…": the one bound
    // for server text that is laid out (qorServerText).
    static constexpr size_t kMaxTextBytes = qorServerText::kMaxBytes;
    static constexpr int kMaxTextLines = qorServerText::kMaxLines;
    static constexpr size_t kMaxNameBytes = qorServerText::kMaxNameBytes;
    // Seconds between two pops on the heads-up layer (a pop comes once more has gathered).
    static constexpr float kPopSeconds = 1.0f;
    // Where the bar and the scrolling strip stand: this far below the window's top.
    static constexpr float kTopOffset = 160;
    static constexpr int kBarZOrder = 100;
    // Where a pop strip stands in the heads-up layer's chat strip node, and the slide-up time.
    static constexpr float kStripX = 42;
    static constexpr float kStripY = 8;
    static constexpr float kStripSlideSeconds = 0.2f;

    static ChatManager* shareChatManager();

    virtual ~ChatManager();
    // Messages waiting for the broadcast bar, and those waiting to pop.
    virtual engine::Array* getWorldMessageList() const { return m_pWorldMessageList; }
    virtual engine::Array* getCurMessageList() const { return m_pCurMessageList; }
    // True while a scrolling world strip is on screen.
    virtual bool getShowWorldChat() const { return m_bShowWorldChat; }
    virtual void setShowWorldChat(bool show) { m_bShowWorldChat = show; }
    // While set, update does nothing at all (the pop timer stands too).
    virtual bool getDisablePopMessage() const { return m_bDisablePopMessage; }
    virtual void setDisablePopMessage(bool disable) { m_bDisablePopMessage = disable; }
    // While set (a history replay), messages reach the pages only.
    virtual bool getDisablePushIntoMainMenu() const { return m_bDisablePushIntoMainMenu; }
    virtual void setDisablePushIntoMainMenu(bool disable) { m_bDisablePushIntoMainMenu = disable; }

    // The chat window, made (touch on and claiming) and kept on the first call
    // after construction or releaseChat; null, with a log line, when it cannot be made.
    CQChatLayer* getChat();
    // The chat window when it has been made, else null; never makes it.
    CQChatLayer* getChatNotCreate() const { return m_pChatLayer; }
    // The chat window exists and stands on the stage.
    bool isChatLayerShow() const;
    // Drops the chat window: off the screen, its handlers and those of the
    // nodes under it removed and their notices cancelled, so nothing reaches
    // it any more; the next getChat makes a new one.
    void releaseChat();

    // The message, its text and names cut to their bounds, to the window's
    // pages, then (unless replaying) queued for the bar when its speedType is
    // 1 and for the pop strips always. Null does nothing.
    void pushChatMessage(const CHANNEL_Chat* chat);
    // The text up to maxBytes bytes, maxLines line breaks (no bound when
    // negative) and qorServerText::kMaxRuns colour runs, cut by qorServerText.
    static std::string cutReceivedText(const std::string& text, size_t maxBytes, int maxLines);
    // One frame: the first bar message to the bar (made when there is none),
    // and a pop once more than a second has gathered.
    void update(float dt);
    // Pops the message in a new strip of the heads-up layer's chat strip
    // node, pushing the older strips' messages up.
    void showMsgOnScreen(CQChatMsg* msg);
    // Runs the message across the screen in a scrolling world strip.
    void scrollShowMsgOnScreen(CQChatMsg* msg);
    // The bar on screen, or null; the new one retained, the old one released.
    void setBroadcastBar(KChatBroadcastBar* bar);
    KChatBroadcastBar* getBroadcastBar() const { return m_pBroadcastBar; }
    float getPopTimer() const { return m_fPopTimer; }

    // Tests: the window dropped (as releaseChat), the queues emptied, the
    // bar forgotten and every switch and the timer back to their start.
    static void resetShared();

    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

  private:
    ChatManager();
    // Appends the message, dropping the oldest of a full queue.
    static void enqueue(engine::Array* list, CQChatMsg* msg);

    engine::Array* m_pWorldMessageList = nullptr;  // retained
    engine::Array* m_pCurMessageList = nullptr;    // retained
    bool m_bShowWorldChat = false;
    bool m_bDisablePopMessage = false;
    bool m_bDisablePushIntoMainMenu = false;
    CQChatLayer* m_pChatLayer = nullptr;           // retained
    KChatBroadcastBar* m_pBroadcastBar = nullptr;  // retained
    float m_fPopTimer = 0;
};
