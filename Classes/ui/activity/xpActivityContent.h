// The activity screen's page area: a scrolled page that shows the notice
// (its text and links), an entry's daily tasks (targets, reward cells with
// their tips, claim buttons that follow the server's status pushes, then the
// entry's dates, description and tip) or the gift-code page. Each page
// replaces the last; a tap is a touch that moved 32 points or less.
#pragma once

#include <string>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class Array;
class MenuItemSprite;
class Object;
class Touch;
}  // namespace engine
class DAILYTASK_SendDailyTaskInfo;
class DAILYTASK_SendPublicNoticeUrl;
class DAILYTASK_StatusChanged;
class qorUiScrollLayer;
class xpUiVirtualMenu;

class xpActivityContent : public qorUiTouchLayer {
  public:
    static constexpr float kClipWidth = 600;
    static constexpr float kClipHeight = 410;
    static constexpr float kTapDistanceSq = 1024;
    static constexpr float kRowWidth = 574;
    static constexpr float kCellScale = 0.7f;
    // Child tags of the marks on a claim button.
    static constexpr int kCollectedTag = -10;
    static constexpr int kMissedTag = -11;
    static constexpr const char* kHeadImage = "ui/activity/nui_huodong1.png";
    static constexpr const char* kDividerImage = "ui/activity/nui_xiaozhushou4.png";
    static constexpr const char* kRowImage = "ui/n_gongyong/n_jiemian17_02.png";
    static constexpr const char* kBarImage = "ui/n_gongyong/n_jiemian16.png";
    static constexpr const char* kCellImage = "ui/beibao/n_beibao02.png";
    static constexpr const char* kTodayImage = "ui/n_gongyong/n_jiemian03.png";
    static constexpr const char* kTodayFont = "ui/n_fnt_font/anniu2.fnt";
    static constexpr const char* kClaimImage = "ui/n_gongyong/n_jiemian27.png";
    static constexpr const char* kClaimFont = "ui/n_fnt_font/anniu3.fnt";
    static constexpr const char* kCollectedImage = "ui/activity/n_huodong09.png";
    static constexpr const char* kMissedImage = "ui/activity/n_huodong10.png";
    static constexpr const char* kSectionFont = "ui/n_fnt_font/xinxi1.fnt";

    // Autoreleased; null when the layer cannot be made.
    static xpActivityContent* create();
    ~xpActivityContent() override;

    // The notice page (13/11).
    void gDAILYTASK_SendPublicNoticeUrl(DAILYTASK_SendPublicNoticeUrl* notice);
    // A link of the notice page: opens its address when it is a web address.
    void onClickPublicNoticeUrl(engine::Object* sender);
    // The task page of an entry (13/7).
    void initTaskContent(DAILYTASK_SendDailyTaskInfo* info);
    // A status push (13/1) for a task of the shown entry.
    void gDAILYTASK_StatusChanged(DAILYTASK_StatusChanged* change);
    void updateMenuItemState(int taskId, int status);
    // A "领取奖励" button: claims every task of its tag.
    void onClickDownItem(engine::Object* sender);
    // The "今日目标" button: the target is not reached yet.
    void onClickDownItemTenReward(engine::Object* sender);
    // Asks the server for the tip of a reward item.
    void touchRewardItem(int itemId);
    // The gift-code page.
    void initCodeContent();

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    engine::Array* getButtons() const { return m_pButtons; }
    engine::Array* getTaskDescs() const { return m_pTaskDescs; }
    xpUiVirtualMenu* getCellMenu() const { return m_pCellMenu; }
    xpUiVirtualMenu* getButtonMenu() const { return m_pButtonMenu; }
    const DynArray<std::string>& getNoticeUrls() const { return m_tNoticeUrls; }
    KItemShowPtl& getItemShowPtl() { return m_tItemShowPtl; }
    // The entry of the task page shown, -1 for any other page.
    int getShownEntryId() const { return m_nShownEntryId; }

  private:
    xpActivityContent() = default;
    bool initContent();
    // Empties the page area for the next page.
    void clearPage();
    // A claim button of the look for status s at index j (today's index t), its marks on it.
    engine::MenuItemSprite* createClaimButton(bool today);
    void addMarks(engine::MenuItemSprite* button);
    // A section bar with its title at y; y drops below it.
    void addSection(const char* title, float& y);
    // A rich text that hangs down from (x, y); y drops below it and the gap.
    void addText(const std::string& text, int width, float x, float& y, const engine::Color3& colour, float gap);

    DynArray<std::string> m_tNoticeUrls;
    bool m_bTouchMoved = false;
    engine::Point m_tTouchBeginPoint;
    xpUiVirtualMenu* m_pCellMenu = nullptr;      // retained
    xpUiVirtualMenu* m_pButtonMenu = nullptr;    // retained
    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child
    engine::Array* m_pTaskDescs = nullptr;       // retained
    KItemShowPtl m_tItemShowPtl;
    engine::Array* m_pButtons = nullptr;  // retained
    int m_nShownEntryId = -1;
    engine::MenuItemSprite* m_pTodayButton = nullptr;  // one of m_pButtons, or null
};
