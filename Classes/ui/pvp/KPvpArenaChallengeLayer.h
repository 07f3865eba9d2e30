// The arena screen: the player's own standing, the rank rewards of the next
// settlement with its countdown and the take-award button, the challenge
// cool-down with its clear button, today's tries with the buy button, the
// players that may be challenged and the last battle reports with a view
// button each. Challenging or viewing a report hands over to the battle
// screen through the versus animation. All it knows lives in the shared
// arena data, which it holds for its whole life.
#pragma once

#include <string>

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/pvp/KPvpChallengeReport.h"

class AbstractData;
class JUpnDownArrow;
class KPvpData;
class KUiMenuItems;
class KUiScrollLayer;

namespace engine {
class MenuItem;
class MenuItemSprite;
class Node;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine

class KPvpArenaChallengeLayer : public qorUiTouchLayer {
  public:
    static constexpr const char* kName = "KPvpArenaChallengeLayer";
    static constexpr int kTagOwnPanel = 1 << 24;
    static constexpr int kTagCdNode = 6 << 24;
    static constexpr float kGuardSeconds = 5;

    // Null when init fails.
    static KPvpArenaChallengeLayer* create();
    KPvpArenaChallengeLayer();
    // Releases the arena data.
    ~KPvpArenaChallengeLayer() override;

    // Holds the arena data (false without it) and builds the screen.
    bool init() override;
    // The handler of 101 and -127; the report list emptied; the standing,
    // the challengers, the reports and the rank rewards asked for.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Targeted at -128, swallowing.
    void registerWithTouchDispatcher() override;

    // The data reads the message first; never consumes.
    bool onReceiveData(AbstractData* message);

    void onClickExitButton(engine::Object* sender);
    void onClickChallengeBtn(engine::Object* sender);
    void onClickPlaybackReport(engine::Object* sender);
    void onClickResetCdButton(engine::Object* sender);
    void onResumeFromConfirmResetCd(int button);
    void onClickBuyTimesButton(engine::Object* sender);
    void onClickConfirmBuyButton(engine::Object* sender);
    void onClickAcceptAwardBtn(engine::Object* sender);

    void initUiCdTime();
    void refreshRoleInfo();
    void refreshChanllengeCount();
    void refreshMyAward();
    void refreshOtherPlayers();

    KPvpData* getData() const { return m_pData; }
    KUiScrollLayer* getReportList() const { return m_pReportList; }
    KUiScrollLayer* getChallengerList() const { return m_pChallengerList; }
    KUiMenuItems* getReportButtons() const { return m_pReportButtons; }
    KUiMenuItems* getChallengerButtons() const { return m_pChallengerButtons; }
    engine::MenuItemSprite* getResetCdButton() const { return m_pResetCdButton; }
    engine::MenuItemSprite* getAwardButton() const { return m_pAwardButton; }
    JUpnDownArrow* getArrows() const { return m_pArrows; }
    engine::Node* getRoot() const { return m_pRoot; }
    engine::Sprite* getFrame() const { return m_pFrame; }
    engine::TtfLabel* getTriesLabel() const { return m_pTriesLabel; }
    engine::TtfLabel* getGoldLabel() const { return m_pGoldLabel; }
    engine::TtfLabel* getFaithLabel() const { return m_pFaithLabel; }
    engine::TtfLabel* getTokenLabel() const { return m_pTokenLabel; }
    engine::TtfLabel* getCountdownLabel() const { return m_pCountdownLabel; }
    bool isExiting() const { return m_bExiting; }
    bool isTouchGuarded() const { return m_tTouchGuard.isDisable(); }

  private:
    void gARENA_UpdatePlayerArenaDetail();
    void gARENA_NotifyArenaReport();
    void gARENA_ResponseArenaDetail();
    void gARENA_ReceiveArenaRewardResult();
    void popupVsPanel(int index, bool review);
    void addReportItem(KPvpChallengeReport::ReportData* entry);
    void initUiReportItem(engine::MenuItem* row, KPvpChallengeReport::ReportData* entry);
    void initChallenger(int index, engine::MenuItem* row);
    void removeAllReportRows();
    void leave();
    engine::TtfLabel* label(engine::Node* parent, const std::string& text, float size, const engine::Color3& colour,
                            const engine::Point& anchor, const engine::Point& at, int z = 0) const;

    KPvpData* m_pData = nullptr;  // one hold
    qorFontSetting m_tFontSetting;
    int m_nLastCdSeconds = -1;
    int m_nLastCountdownSeconds = -1;
    engine::MenuItemSprite* m_pResetCdButton = nullptr;  // in the tree
    KUiScrollLayer* m_pReportList = nullptr;             // in the tree
    KUiMenuItems* m_pReportButtons = nullptr;            // retained
    KUiMenuItems* m_pChallengerButtons = nullptr;        // retained
    bool m_bExiting = false;
    bool m_bChallengersChanged = false;
    KTOVRA::DisableTouch m_tTouchGuard;
    engine::Node* m_pRoot = nullptr;         // in the tree
    engine::Sprite* m_pFrame = nullptr;      // in the tree
    engine::Sprite* m_pLowerPanel = nullptr;  // in the tree
    JUpnDownArrow* m_pArrows = nullptr;      // in the tree
    engine::TtfLabel* m_pTriesLabel = nullptr;
    engine::TtfLabel* m_pGoldLabel = nullptr;
    engine::TtfLabel* m_pFaithLabel = nullptr;
    engine::TtfLabel* m_pTokenLabel = nullptr;
    engine::MenuItemSprite* m_pAwardButton = nullptr;
    engine::TtfLabel* m_pCountdownLabel = nullptr;
    KUiScrollLayer* m_pChallengerList = nullptr;  // in the tree
    bool m_bStripe = true;                        // the next report row gets the stripe (the first does)
    bool m_bRegistered = false;
    int m_nAskedRank = 0;  // the rank whose rewards were asked for last
};
