// The adventure hall. So far only its senders of the task requests, each
// waiting for its reply, whether the hall is open or not.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpGuildMaoXian : public qorUiTouchLayer {
  public:
    // Each answers as the connection did (1 when there was none, else 0), or
    // -1 with nothing sent when the message cannot be made.
    static int rCOMMUNITY_TaskUpgrade();
    static int rCOMMUNITY_GetTaskInfo(int guildId);
    static int rCOMMUNITY_GetCommunityTaskList();
    static int rCOMMUNITY_RefreshCommunityTaskList();
    static int rCOMMUNITY_AcceptCommunityTask(int taskId);
    static int rCOMMUNITY_FinishCommunityTask(int taskId);
    static int rCOMMUNITY_AwardCommunityTask(int taskId);
};
