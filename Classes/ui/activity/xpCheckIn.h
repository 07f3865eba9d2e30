// The monthly sign-in: the month's calendar with the signed days, the count
// of all sign-ins, three buttons (sign in today, fill in a missed day for
// diamonds, collect a reward) and the milestone rewards. The SIGN module
// sends everything it shows. It is the award panel's third tab and, opened
// by name, a screen of its own with a close button.
#pragma once

#include <string>

#include "DynArray.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class Array;
class BitmapFontLabel;
class MenuItem;
class Sprite;
class Touch;
class TtfLabel;
}  // namespace engine
class AbstractData;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpDateItemDesc;
class xpDateRewardDesc;

class xpCheckIn : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpCheckIn";
    static constexpr float kWidth = 903;
    static constexpr float kHeight = 570;
    static constexpr int kMainType = 11;
    static constexpr int kCells = 42;
    static constexpr int kRewardSubType = 5;  // a sign result for a collected reward
    static constexpr float kTapSlop = 45;
    static constexpr const char* kBackImage = "ui/award/nui_xiaozhushou6.png";
    static constexpr const char* kLeftPanelImage = "ui/beibao/n_beibao05.png";
    static constexpr const char* kSheetImage = "ui/checkin/n_qiandao2.png";
    static constexpr const char* kRightPanelImage = "ui/n_gongyong/n_jiemian24.png";
    static constexpr const char* kMoneyStripImage = "ui/yongbing/n_yongbing18.png";
    static constexpr const char* kMoneyIcon = "ui/checkin/n_qiandao3.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian23.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
    static constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";

    // The award panel's tab: touches are seen without being swallowed.
    static xpCheckIn* create();
    // The screen of its own: swallows every touch and has a close button.
    static engine::Layer* createScreen();
    ~xpCheckIn() override;

    bool init() override;
    // Registers the SIGN handler and asks for the list.
    void onEnter() override;
    void onExit() override;
    // The money labels follow the role.
    void update(float dt) override;
    void registerWithTouchDispatcher() override;

    void rSIGN_GetSignInList();
    static void rSIGN_CheckIn();
    static void rSIGN_AttendanceGetReward();
    static void rSIGN_FillCheck();
    // Takes every SIGN message.
    bool handleSegmentFunc(AbstractData* message);

    void setCalendarData(const std::string& yearMonth, const DynArray<int>& dates,
                         const DynArray<unsigned char>& states);
    void getPrizeDesc(const DynArray<signed char>& bytes);
    void touchRewardItem(int itemId);
    // The answer of the fill-in box: 2 sends the fill-in.
    void tipsWhetherReCheckIn(int button);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    xpDateItemDesc* getDateItem(int index) const;
    xpDateRewardDesc* getRewardItem(int index) const;
    int getRewardCount() const;
    engine::BitmapFontLabel* getMonthLabel() const { return m_pMonthLabel; }
    engine::TtfLabel* getSignCountLabel() const { return m_pSignCountLabel; }
    engine::MenuItem* getFillCheckButton() const { return m_pFillCheckButton; }
    engine::MenuItem* getCheckInButton() const { return m_pCheckInButton; }
    engine::MenuItem* getRewardButton() const { return m_pRewardButton; }
    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }
    engine::TtfLabel* getDiamondLabel() const { return m_pDiamondLabel; }
    engine::TtfLabel* getGoldLabel() const { return m_pGoldLabel; }
    qorUiScrollLayer* getRewardScroll() const { return m_pRewardScroll; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    KItemShowPtl& getItemShowPtl() { return m_tItemShowPtl; }
    int getTotalSign() const { return m_nTotalSign; }
    int getFillPrize() const { return m_nFillPrize; }
    bool isOwnScreen() const { return m_bOwnScreen; }

  private:
    explicit xpCheckIn(bool ownScreen) : m_bOwnScreen(ownScreen) {}
    void initUi();
    void initCalendarItem();
    void gSIGN_SendSignInList(AbstractData* message);
    void gSIGN_SignResult(AbstractData* message);
    void gSIGN_ChangeSignResult(AbstractData* message);
    void onFillCheckClicked(engine::Object* sender);
    void onCheckInClicked(engine::Object* sender);
    void onRewardClicked(engine::Object* sender);
    void onCloseClicked(engine::Object* sender);

    bool m_bOwnScreen;
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    bool m_bTouchMoved = false;
    engine::Point m_tTouchBeginPoint;
    qorUiScrollLayer* m_pRewardScroll = nullptr;  // a child
    engine::Sprite* m_pCalendarSheet = nullptr;   // a child
    engine::BitmapFontLabel* m_pMonthLabel = nullptr;
    engine::TtfLabel* m_pSignCountLabel = nullptr;
    int m_nTotalSign = 0;
    engine::MenuItem* m_pFillCheckButton = nullptr;
    engine::MenuItem* m_pCheckInButton = nullptr;
    engine::MenuItem* m_pRewardButton = nullptr;
    engine::MenuItem* m_pCloseButton = nullptr;
    int m_nFillPrize = 0;
    engine::Array* m_pDateItems = nullptr;    // retained
    engine::Array* m_pRewardItems = nullptr;  // retained
    KItemShowPtl m_tItemShowPtl;
    engine::TtfLabel* m_pDiamondLabel = nullptr;
    engine::TtfLabel* m_pGoldLabel = nullptr;
};
