// The game targets screen: one tab per main type, one row per sub type
// showing the current goal of its chain, and the chosen goal's description
// and awards with the button that takes a ready award. While it is open it
// listens for the status changes in place of the goal data.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KItemShowPtl.h"
#include "ui/task/KTaskGoalData.h"

class AbstractData;
class CQTabControl;
class KUiMenuItems;

class KTaskGoalLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KTaskGoalLayer";
    // Node tags: a kind in the top byte, an index or id in the low 24 bits.
    static constexpr int kTagTabBar = 0x1000000;
    static constexpr int kTagTab = 0x2000000;
    static constexpr int kTagGoalList = 0x3000000;
    static constexpr int kTagGoalRow = 0x4000000;
    static constexpr int kTagDetail = 0x5000000;
    static constexpr int kTagTakeAward = 0x7000000;
    static constexpr float kRowWidth = 553;
    static constexpr float kRowHeight = 112;
    static constexpr const char* kReadySound = "sound/yinxiao5.mp3";

    static KTaskGoalLayer* create();
    KTaskGoalLayer();
    ~KTaskGoalLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // One tab per main type in list order.
    CQTabControl* createMainTypeTab();
    void initUiGoalList();
    void initUiGoalItem(engine::Node* row, const KTaskGoalData::Goal* goal, bool selected);
    void initUiGoalDetail();

    void onClickTabItem(engine::Object* sender);
    void onClickGoalListItem(engine::Object* sender);
    void onClickTakeAwardButton(engine::Object* sender);
    void onClickAwardIcon(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);

    void setSelectedTabItemByMainType(int mainType);
    void setSelectedGoalItemBySubType(int subType);
    // The row of the sub type, or null.
    engine::Node* getGoalItemBySubType(int subType);

    // On: the screen's handler for the player messages at priority 0; off: removed.
    void registerReceiveCallback(bool on);
    // Every player message goes to the goal data first; a status change then
    // sounds, re-sorts and rebuilds the screen and is taken; the rest is passed on.
    bool onReceiveData(AbstractData* message);
    void gPLAYER_ChangeGameTargetStatus();

    // The rows of the list in order (the two chain items left out).
    std::vector<engine::Node*> getGoalRows();
    engine::Node* getBackground() const { return m_pBackground; }

  private:
    qorFontSetting m_tFontSetting;
    KItemShowPtl m_itemShowPtl;
    CQTabControl* m_pTabBar = nullptr;      // a child of the background
    KUiMenuItems* m_pAwardItems = nullptr;  // retained
    engine::Node* m_pBackground = nullptr;  // a child
    engine::Node* m_pPanel = nullptr;       // a child of the background
};
