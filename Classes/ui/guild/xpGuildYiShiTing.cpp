#include "ui/guild/xpGuildYiShiTing.h"

#include "COMMUNITY.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/xpGuildShareData.h"

int xpGuildYiShiTing::rCOMMUNITY_EnterCommunity(int guildId) {
    return GuildRequest::send<COMMUNITY_EnterCommunity>(
        8, true, [&](COMMUNITY_EnterCommunity& request) { request.setCommunityId(guildId); });
}

int xpGuildYiShiTing::rCOMMUNITY_ModifyDeclaration(int guildId, std::string text) {
    return GuildRequest::send<COMMUNITY_ModifyDeclaration>(20, true, [&](COMMUNITY_ModifyDeclaration& request) {
        request.setCommunityId(guildId);
        request.setDeclaration(text);
    });
}

int xpGuildYiShiTing::rCOMMUNITY_ExitCommunity() {
    return GuildRequest::send<COMMUNITY_ExitCommunity>(26, true);
}

int xpGuildYiShiTing::rCOMMUNITY_SendGroupMail(std::string text) {
    return GuildRequest::send<COMMUNITY_SendGroupMail>(
        37, true, [&](COMMUNITY_SendGroupMail& request) { request.setMailContent(text); });
}

int xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(int guildId, int pageNo) {
    return GuildRequest::send<COMMUNITY_GetCommunityMemberListNew>(
        56, true, [&](COMMUNITY_GetCommunityMemberListNew& request) {
            request.setCommunityId(guildId);
            request.setPageNumber(pageNo);
        });
}

int xpGuildYiShiTing::rCOMMUNITY_GetApprovingMemberList(int guildId) {
    return GuildRequest::send<COMMUNITY_GetApprovingMemberList>(
        12, true, [&](COMMUNITY_GetApprovingMemberList& request) { request.setCommunityId(guildId); });
}

int xpGuildYiShiTing::rCOMMUNITY_ApproveMember(int guildId, int playerId, unsigned char approve) {
    return GuildRequest::send<COMMUNITY_ApproveMember>(14, true, [&](COMMUNITY_ApproveMember& request) {
        request.setCommunityId(guildId);
        DynArray<int> players(1);
        players[0] = playerId;
        request.setPlayerId(players);
        request.setIsApproved(approve);
    });
}

int xpGuildYiShiTing::rCOMMUNITY_ChangePosition(int playerId, unsigned char up) {
    return GuildRequest::send<COMMUNITY_ChangePosition>(33, true, [&](COMMUNITY_ChangePosition& request) {
        request.setPlayerId(playerId);
        request.setIsUp(up);
    });
}

int xpGuildYiShiTing::rCOMMUNITY_FiredMemberNew(int playerId) {
    return GuildRequest::send<COMMUNITY_FiredMemberNew>(
        57, true, [&](COMMUNITY_FiredMemberNew& request) { request.setPlayerId(playerId); });
}

int xpGuildYiShiTing::rCOMMUNITY_ChangePresident(int oldId, int newId) {
    return GuildRequest::send<COMMUNITY_ChangePresident>(24, true, [&](COMMUNITY_ChangePresident& request) {
        request.setOldPresidentId(oldId);
        request.setNewPresidentId(newId);
    });
}

int xpGuildYiShiTing::rCOMMUNITY_Contribute(int amount) {
    xpGuildShareData::shareXpGuildShareData()->m_nContributeNum = amount;
    return GuildRequest::send<COMMUNITY_Contribute>(
        72, true, [&](COMMUNITY_Contribute& request) { request.setToken(amount); });
}
