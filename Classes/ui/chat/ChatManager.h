// The chat manager: owns the chat layer once it has been made.
#pragma once

class CQChatLayer;

class ChatManager {
  public:
    static ChatManager* shareChatManager();

    // The chat layer, made (and kept) on the first call.
    CQChatLayer* getChat();
    // The chat layer when it has been made, else null; never makes it.
    CQChatLayer* getChatNotCreate() const { return m_pChatLayer; }

    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

  private:
    ChatManager() = default;
    ~ChatManager();

    CQChatLayer* m_pChatLayer = nullptr;  // retained
};
