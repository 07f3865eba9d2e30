// One chat message of the chat feature: an engine object holding its own copy
// of a chat message record.
#pragma once

#include "CHANNEL.h"
#include "engine/base/Object.h"

class CQChatMsg : public engine::Object, public CHANNEL_Chat {
  public:
    // A new autoreleased copy of the message's fields; null for no message.
    static CQChatMsg* create(const CHANNEL_Chat* message);

    explicit CQChatMsg(const CHANNEL_Chat& message) : CHANNEL_Chat(message) {}
};
