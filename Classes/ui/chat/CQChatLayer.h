// The chat layer; its per-frame tick comes from the error display layer.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

class CHANNEL_Chat;

class CQChatLayer : public engine::Layer {
  public:
    static CQChatLayer* create();

    // The chat's frame step.
    virtual void onUpdate(float dt);
    // Frame steps received so far.
    unsigned int getUpdateCount() const { return m_uUpdates; }
    // A chat message handed over as if received (the developer screens);
    // so far counted, its text kept. Null does nothing.
    void addChat4Test(const CHANNEL_Chat* chat);
    unsigned int getTestChatCount() const { return m_uTestChats; }
    const std::string& getLastTestChatText() const { return m_strLastTestChat; }

  private:
    unsigned int m_uUpdates = 0;
    unsigned int m_uTestChats = 0;
    std::string m_strLastTestChat;
};
