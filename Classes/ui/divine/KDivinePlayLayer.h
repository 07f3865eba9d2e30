// The star-card table: the player's four cards, today's star, the day's
// count of divinations, the jackpot pool, the energy the next divination
// costs, the role's gold and diamonds, a note on the next step and a preview
// of the award, and one button that starts a divination, replaces the cards
// turned face down or claims the award. A touch lock guards the start until
// its reply comes. Hidden, and letting every touch through, until the pool
// arrives.
#pragma once

#include <string>

#include "ui/divine/KDivineScreen.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

class KDivinePlayLayer : public KDivineScreen {
  public:
    static constexpr const char* kName = "KDivinePlayLayer";
    static constexpr float kCardAreaWidth = 858;
    static constexpr float kCardAreaHeight = 290;
    static constexpr float kStarScale = 0.4f;
    static constexpr float kStartLockSeconds = 5;
    static constexpr float kBuyLockSeconds = 1;
    static constexpr float kButtonSeconds = 0.5f;
    static constexpr const char* kClaimSound = "sound/yinxiao5.mp3";
    static constexpr const char* kMatchAnimation = "animate/xxkp/xxkp.ani";

    // Null when the data or a part of the layout cannot be made.
    static KDivinePlayLayer* create();
    KDivinePlayLayer();
    ~KDivinePlayLayer() override;

    bool init() override;
    // The catalogue, today's star, the hand, the cool-down and the pool asked
    // for; hidden until the pool comes.
    void onEnter() override;
    // Gold and diamonds, then the touch lock.
    void update(float dt) override;

    void onClickExitButton(engine::Object* sender);
    void onClickBriefButton(engine::Object* sender);
    // The card's tag is its position 0 to 3.
    void onClickRoleCard(engine::Object* sender);
    void onClickDivineButton(engine::Object* sender);
    void onResumeFromConfirmPlay(int answer);
    void onClickReplaceButton(engine::Object* sender);
    void onClickAwardButton(engine::Object* sender);

    // Rebuild one part from the data.
    void initUiRoleCard();
    void initUiTodayStarCard();
    void initUiDivineTimes();
    void initUiPoolConsume();
    void initUiStrength();
    void initUiResource();
    void initUiPlayButton();
    void initUiNote();
    void initUiAwardPriview();
    void initUiCdTime();

    void gSTARCARD_UpdatePoolConsume(AbstractData* message);
    void gSTARCARD_ResponseDayStarCard(AbstractData* message);
    // The hand of 103/8, 103/15 or 103/17.
    void gSTARCARD_ResponseReplace(AbstractData* message);
    void gSTARCARD_ResponsePlayerStarCard(AbstractData* message);
    void gSTARCARD_ResponseRedraw(AbstractData* message);
    void gSTARCARD_UpdateDivineCD(AbstractData* message);

    // -1 with a position without a card, else the cards turned face down (0 to 4).
    int getTurnOverCount() const;
    // The note's price of replacing the cards turned down, with k of them kept.
    static int replacePrice(int replaceFee, int kept);

    bool isTouchLocked() const { return m_tTouch.isDisable(); }
    engine::Menu* getCardMenu() const { return m_pCardMenu; }
    engine::Node* getTodayStarNode() const { return m_pTodayStar; }
    engine::Node* getTimesNode() const { return m_pTimes; }
    engine::Node* getPoolNode() const { return m_pPool; }
    engine::Node* getPreviewNode() const { return m_pPreview; }
    engine::Node* getStrengthNode() const { return m_pStrength; }
    engine::Node* getNoteNode() const { return m_pNote; }
    engine::Node* getGoldNode() const { return m_pGold; }
    engine::Node* getDiamondNode() const { return m_pDiamond; }
    engine::Node* getCdNode() const { return m_pCd; }
    // The play button shown now, or null.
    engine::MenuItemSprite* getShownPlayButton() const;

  protected:
    // A failure unlocks the touches; the replies of Interfaces are taken, the cool-down is not.
    bool onDivineMessage(AbstractData* message) override;

  private:
    // The holder emptied, then one label anchored there; null when it cannot be made.
    engine::Node* setText(engine::Node* holder, const std::string& text, const engine::Point& anchor, float size = 0);
    // The play button of that caption, made on first need.
    engine::MenuItemSprite* playButton(engine::MenuItemSprite*& button, const char* caption,
                                       void (KDivinePlayLayer::*onClick)(engine::Object*));
    void refreshHand();
    void showFireworks();

    int m_nGoldShown = -1;
    int m_nDiamondShown = -1;
    KTOVRA::DisableTouch m_tTouch;
    engine::Menu* m_pCardMenu = nullptr;  // the holders: children of the content node
    engine::Node* m_pTodayStar = nullptr;
    engine::Node* m_pTimes = nullptr;
    engine::Node* m_pPool = nullptr;
    engine::Node* m_pPreview = nullptr;
    engine::Node* m_pStrength = nullptr;
    engine::Node* m_pCd = nullptr;
    engine::Node* m_pNote = nullptr;
    engine::Node* m_pGold = nullptr;
    engine::Node* m_pDiamond = nullptr;
    engine::Menu* m_pPlayMenu = nullptr;
    engine::MenuItemSprite* m_pStartButton = nullptr;  // children of the play menu, once made
    engine::MenuItemSprite* m_pReplaceButton = nullptr;
    engine::MenuItemSprite* m_pAwardButton = nullptr;
};
