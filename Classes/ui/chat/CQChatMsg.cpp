#include "ui/chat/CQChatMsg.h"

CQChatMsg* CQChatMsg::create(const CHANNEL_Chat* message) {
    if (message == nullptr) return nullptr;
    CQChatMsg* msg = new CQChatMsg(*message);
    msg->autorelease();
    return msg;
}
