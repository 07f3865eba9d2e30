#include "ui/chat/KChatData.h"

#include "PLAYER.h"
#include "ProtocolCreator.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"

namespace {
const int kMainPlayer = 21;
const int kSubAddFriend = 30;
const int kSubRemoveFriend = 34;
const int kConfirmedFriend = 2;

template <typename Message>
int sendFriendRequest(int sub, int id) {
    if (id < 0) return -1;
    AbstractData* created = ProtocolCreator::New(kMainPlayer, sub);
    Message* request = dynamic_cast<Message*>(created);
    if (request == nullptr) {
        delete created;
        return -1;
    }
    request->setTargetId(id);
    request->setIsCheckReturnOverTime(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
}
}  // namespace

KChatData* KChatData::shareChatData() {
    static KChatData s_data;
    return &s_data;
}

bool KChatData::isFriend(int id) {
    TOVRA::Friend* record = TOVRA::Role::shareRole()->getFriend(id);
    return record != nullptr && record->m_nRelation == kConfirmedFriend;
}

int KChatData::sPLAYER_AddFriend(int id) {
    return sendFriendRequest<PLAYER_AddFriend>(kSubAddFriend, id);
}

int KChatData::sPLAYER_RemoveFriend(int id) {
    return sendFriendRequest<PLAYER_RemoveFriend>(kSubRemoveFriend, id);
}
