// The chat manager: owns the chat layer once it has been made.
#pragma once

class CQChatLayer;
class KChatBroadcastBar;

class ChatManager {
  public:
    static ChatManager* shareChatManager();

    // The chat layer, made (and kept) on the first call.
    CQChatLayer* getChat();
    // The chat layer when it has been made, else null; never makes it.
    CQChatLayer* getChatNotCreate() const { return m_pChatLayer; }
    // The chat layer has been made and shows on the stage.
    bool isChatLayerShow() const;
    // Drops the chat layer (taking it off the screen when it is shown), so
    // the next getChat makes a new one.
    void releaseChat();
    // Tests: the chat layer dropped (as releaseChat) and world messages popping again.
    static void resetShared();

    // While set, world messages wait in their queue and no chat pops on screen.
    static void setDisablePopMessage(bool disable) { s_bDisablePopMessage = disable; }
    static bool getDisablePopMessage() { return s_bDisablePopMessage; }

    // The broadcast bar on screen, retained; null clears it.
    void setBroadcastBar(KChatBroadcastBar* bar);
    KChatBroadcastBar* getBroadcastBar() const { return m_pBroadcastBar; }
    // Set while a world scroll strip is on screen.
    bool getShowWorldChat() const { return m_bShowWorldChat; }
    void setShowWorldChat(bool show) { m_bShowWorldChat = show; }

    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

  private:
    ChatManager() = default;
    ~ChatManager();

    CQChatLayer* m_pChatLayer = nullptr;  // retained
    KChatBroadcastBar* m_pBroadcastBar = nullptr;  // retained
    bool m_bShowWorldChat = false;
    static bool s_bDisablePopMessage;
};
