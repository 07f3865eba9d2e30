// The activity screen: the list of the server's activity entries under the
// notice row on the left, and on the right the chosen row's title over the
// page area (the notice, an entry's daily tasks or the gift-code page).
// Everything shown comes from DAILYTASK (13) and EXCHANGECODE (14) replies.
#pragma once

#include <string>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Node;
class Object;
class TtfLabel;
}  // namespace engine
class AbstractData;
class DAILYTASK_CommitDailyTaskOk;
class xpActivityContent;
class xpActivityList;
class xpActivityTaskDesc;

class xpActivity : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpActivity";
    static constexpr int kDailyTaskMainType = 13;
    static constexpr int kExchangeCodeMainType = 14;
    static constexpr const char* kBackdropImage = "ui/activity/nui_xiaozhushou6.png";
    static constexpr const char* kDecorationImage = "ui/activity/nui_xiaozhushou3.png";
    static constexpr const char* kBannerImage = "ui/activity/nui_xiaozhushou2.jpg";
    static constexpr const char* kFigureImage = "ui/activity/nui_xiaozhushou1.png";
    static constexpr const char* kFrameImage = "ui/n_gongyong/n_jiemian01.png";
    static constexpr const char* kTitleBarImage = "ui/activity/nui_huodong2.png";
    static constexpr const char* kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
    static constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
    static constexpr const char* kClaimSound = "sound/yinxiao5.mp3";

    // Autoreleased; null when the screen cannot be made.
    static xpActivity* create();
    ~xpActivity() override;

    // Registers for 13 and 14, asks for the list and holds one busy count
    // until the first notice page.
    void onEnter() override;
    // Unregisters; a busy count still held is given back.
    void onExit() override;

    // The requests, each waiting for its reply.
    static void rDAILYTASK_GetDailyTaskList();
    static void rDAILYTASK_GetDailyTaskInfo(int entryId);
    static void rDAILYTASK_GetPublicNoticeUrl();
    // Claims the task with its reward items, with the claim sound.
    static void rDAILYTASK_CommitDailyTask(xpActivityTaskDesc* record);

    // Takes 13/1, 13/3, 13/5, 13/7, 13/11 and 14/2; leaves every other message to the next handler.
    bool handleSegmentFunc(AbstractData* message);
    // The claim's outcome: the server's text.
    void gDAILYTASK_CommitDailyTaskOk(DAILYTASK_CommitDailyTaskOk* result);
    void updateRightTitle(std::string name);
    void updateCodeContent();
    void onClose(engine::Object* sender);

    xpActivityList* getActivityList() const { return m_pActivityList; }
    xpActivityContent* getActivityContent() const { return m_pActivityContent; }
    engine::TtfLabel* getRightTitleLabel() const { return m_pRightTitleLabel; }
    engine::Node* getPanel() const { return m_pPanel; }
    // Whether the busy count taken on entering is still held.
    bool holdsEnterBusy() const { return m_bHoldsEnterBusy; }

  private:
    xpActivity() : qorUiScreenLayer(false) {}
    void initLayout();
    void releaseEnterBusy();

    xpActivityList* m_pActivityList = nullptr;        // a child of the frame
    xpActivityContent* m_pActivityContent = nullptr;  // a child of the backdrop
    engine::TtfLabel* m_pRightTitleLabel = nullptr;
    engine::Node* m_pPanel = nullptr;  // a child
    bool m_bHoldsEnterBusy = false;
};
