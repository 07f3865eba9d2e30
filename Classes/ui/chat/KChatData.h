// The chat data object. So far only the friend check and the two friend
// requests that the player action menu calls.
#pragma once

class KChatData {
  public:
    static KChatData* shareChatData();

    // True when the role's friend list holds the id with relation 2 (a confirmed friend).
    static bool isFriend(int id);
    // 21/30 and 21/34 for the id, marked for a reply; -1 for a negative id or no message.
    int sPLAYER_AddFriend(int id);
    int sPLAYER_RemoveFriend(int id);
};
