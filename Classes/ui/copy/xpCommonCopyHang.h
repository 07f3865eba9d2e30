// The offline sweep dialog of a common copy: the player chooses how many runs
// the server plays unattended, starts them, watches the time left count down,
// may finish at once for diamonds or stop, and collects the reward at the end.
// The server keeps the sweep; the dialog counts down on the local clock and
// sends the player's choices. The common copy screen owns one dialog, hands
// it the sweep messages and shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class BitmapFontLabel;
class MenuItem;
class MenuItemSprite;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
class AbstractData;
class qorUiVirtualMenu;

class xpCommonCopyHang : public qorUiScreenLayer {
  public:
    enum State { kNone = -1, kSetUp = 0, kRunning = 1, kFinished = 2 };
    static constexpr const char* kBackgroundImage = "ui/commoncopy/n_fuben08.png";
    // The minus and plus buttons' tags.
    static constexpr int kMinusTag = 0;
    static constexpr int kPlusTag = 1;
    // A confirmation box with the do-not-ask-again box; its answer 2 is the OK.
    static constexpr int kConfirmBox = 65539;
    static constexpr int kConfirmed = 2;

    // State none, count 0, touches on and not claimed beyond the dialog; null when init fails.
    static xpCommonCopyHang* create();
    ~xpCommonCopyHang() override;

    void initCommon();
    // Pops in (to 1.1 and back in 0.3 s while fading in over 0.4 s).
    void onEnter() override;
    // The state follows the shared sweep flags; the labels their figures.
    void update(float dt) override;
    // A touch outside the picture is not claimed and closes the dialog while
    // no sweep runs; inside it goes to the minus and plus buttons.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Removes the dialog from its parent.
    virtual void onClose(engine::Object* sender);
    void onClickBegin(engine::Object* sender);
    void onClickQucik(engine::Object* sender);
    void onClickConfirmQuick(int value);
    void onClickFinsh(engine::Object* sender);
    void onClickReward(engine::Object* sender);
    // The minus or plus button (by the sender's tag).
    void onClidLeftRight(engine::Object* sender);
    void onPressLeftRight(int tag);
    // Tag 0 one run fewer (not below 0); tag 1 one more while the stamina
    // allows it and the stamina list has an entry for it.
    void updateBeginCount(int tag);
    void setState(int state);

    // ---- sweep messages, from the screen ----
    void gCOMMONCOPY_SendHangCommonCopyInfo(AbstractData* message);
    void gCOMMONCOPY_SendQuickOverHangCopyNeedFee(AbstractData* message);
    void gCOMMONCOPY_UpdateHangCommonCopyState(AbstractData* message);
    void gCOMMONCOPY_ReceiveHangCommonCopyReward(AbstractData* message);
    void gCOMMONCOPY_SendLastHangCommonCopyInfo(AbstractData* message);

    // Seconds the chosen runs take.
    int getNeedTime() const;
    // The stamina of the first count + extra runs; 0 when the list is shorter.
    int getNeedTiLi(int extra) const;
    // The stamina of the first n runs; 0 when the list is shorter.
    int getConsumeTiLi(int n) const;
    bool bCanAddCount() const;
    // Diamonds for the quick finish of the time left: one clear fee per
    // started clear unit; none (and no offer) when the server's numbers give
    // no price (qorPrice).
    std::optional<int32_t> getQuickFee() const;
    // The number of the run under way (1 while runs take no time), from 1 to the run count.
    int getCurRuningCount() const;
    // Count and times to 0.
    void resetData();
    void resetTime();

    int getState() const { return m_nState; }
    int getCount() const { return m_nCount; }
    int getTotalTime() const { return m_nTotalTime; }
    int getRemainTime() const { return m_nRemainTime; }
    const std::vector<int>& getNeedFatigues() const { return m_vNeedFatigues; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::BitmapFontLabel* getTitleLabel() const { return m_pTitleLabel; }
    engine::TtfLabel* getCountLabel() const { return m_pCountLabel; }
    engine::TtfLabel* getTimeLabel() const { return m_pTimeLabel; }
    engine::TtfLabel* getStaminaLabel() const { return m_pStaminaLabel; }
    engine::TtfLabel* getTimeCaption() const { return m_pTimeCaption; }
    engine::TtfLabel* getStaminaCaption() const { return m_pStaminaCaption; }
    engine::MenuItemSprite* getStartButton() const { return m_pBeginButton; }
    engine::MenuItemSprite* getQuickButton() const { return m_pQuickButton; }
    engine::MenuItemSprite* getFinishButton() const { return m_pFinishButton; }
    engine::MenuItemSprite* getRewardButton() const { return m_pRewardButton; }
    engine::MenuItemSprite* getMinusButton() const { return m_pMinusButton; }
    engine::MenuItemSprite* getPlusButton() const { return m_pPlusButton; }

  private:
    xpCommonCopyHang() = default;
    // Sets the run count and the times it takes.
    void setCount(int count);

    int m_nState = kNone;
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    engine::MenuItemSprite* m_pMinusButton = nullptr;
    engine::MenuItemSprite* m_pPlusButton = nullptr;
    engine::MenuItem* m_pTouchedItem = nullptr;  // read by nothing
    engine::Sprite* m_pBackground = nullptr;     // a child
    engine::BitmapFontLabel* m_pTitleLabel = nullptr;
    engine::TtfLabel* m_pCountLabel = nullptr;
    engine::TtfLabel* m_pTimeLabel = nullptr;
    engine::TtfLabel* m_pStaminaLabel = nullptr;
    engine::MenuItemSprite* m_pBeginButton = nullptr;
    engine::MenuItemSprite* m_pQuickButton = nullptr;
    engine::MenuItemSprite* m_pFinishButton = nullptr;
    engine::MenuItemSprite* m_pRewardButton = nullptr;
    int m_nCount = 0;
    std::vector<int> m_vNeedFatigues;
    int m_nTotalTime = 0;
    int m_nRemainTime = 0;
    double m_dStartTime = 0;
    bool m_bMoved = false;  // read by nothing
    int m_nElapsedOffset = 0;
    engine::TtfLabel* m_pTimeCaption = nullptr;
    engine::TtfLabel* m_pStaminaCaption = nullptr;
};
