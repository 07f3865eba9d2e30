#include "ui/guild/xpGuildMaoXian.h"

#include "COMMUNITY.h"
#include "ui/guild/GuildRequest.h"

int xpGuildMaoXian::rCOMMUNITY_TaskUpgrade() {
    return GuildRequest::send<COMMUNITY_TaskUpgrade>(47, true);
}

int xpGuildMaoXian::rCOMMUNITY_GetTaskInfo(int guildId) {
    return GuildRequest::send<COMMUNITY_GetTaskInfo>(
        49, true, [&](COMMUNITY_GetTaskInfo& request) { request.setCommunityId(guildId); });
}

int xpGuildMaoXian::rCOMMUNITY_GetCommunityTaskList() {
    return GuildRequest::send<COMMUNITY_GetCommunityTaskList>(51, true);
}

int xpGuildMaoXian::rCOMMUNITY_RefreshCommunityTaskList() {
    return GuildRequest::send<COMMUNITY_RefreshCommunityTaskList>(53, true);
}

int xpGuildMaoXian::rCOMMUNITY_AcceptCommunityTask(int taskId) {
    return GuildRequest::send<COMMUNITY_AcceptCommunityTask>(
        58, true, [&](COMMUNITY_AcceptCommunityTask& request) { request.setTaskId(taskId); });
}

int xpGuildMaoXian::rCOMMUNITY_FinishCommunityTask(int taskId) {
    return GuildRequest::send<COMMUNITY_FinishCommunityTask>(
        59, true, [&](COMMUNITY_FinishCommunityTask& request) { request.setTaskId(taskId); });
}

int xpGuildMaoXian::rCOMMUNITY_AwardCommunityTask(int taskId) {
    return GuildRequest::send<COMMUNITY_AwardCommunityTask>(
        60, true, [&](COMMUNITY_AwardCommunityTask& request) { request.setTaskId(taskId); });
}
