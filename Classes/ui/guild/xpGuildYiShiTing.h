// The guild hall. So far only its senders: every COMMUNITY request of the
// hall and of its popups goes out through them, each waiting for its reply,
// whether the hall is open or not.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

class xpGuildYiShiTing : public qorUiTouchLayer {
  public:
    // Each answers as the connection did (1 when there was none, else 0), or
    // -1 with nothing sent when the message cannot be made.
    static int rCOMMUNITY_EnterCommunity(int guildId);
    static int rCOMMUNITY_ModifyDeclaration(int guildId, std::string text);
    static int rCOMMUNITY_ExitCommunity();
    static int rCOMMUNITY_SendGroupMail(std::string text);
    static int rCOMMUNITY_GetCommunityMemberListNew(int guildId, int pageNo);
    static int rCOMMUNITY_GetApprovingMemberList(int guildId);
    // The player id goes as a list of one.
    static int rCOMMUNITY_ApproveMember(int guildId, int playerId, unsigned char approve);
    // up 1 raises, 0 lowers.
    static int rCOMMUNITY_ChangePosition(int playerId, unsigned char up);
    // The page number keeps the message's own 1.
    static int rCOMMUNITY_FiredMemberNew(int playerId);
    static int rCOMMUNITY_ChangePresident(int oldId, int newId);
    // Keeps the amount in the hall's shared state first, for the reply's booking.
    static int rCOMMUNITY_Contribute(int amount);
};
