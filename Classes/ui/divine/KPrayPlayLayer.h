// The prayer screen of today's temple: the five rites to choose from, what a
// prayer with the chosen rite costs and yields, the day's prayer count, the
// role's gold and faith, the prayer and its gains rising as toasts (with
// fireworks for an extra gain), and the cool-down with the offer to pay it
// off. A touch lock guards the requests until their replies come.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/divine/KPrayData.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KTOVRATouch.h"

class AbstractData;
class KUiListBox;

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

class KPrayPlayLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KPrayPlayLayer";
    // Node tags: a kind in the top byte, an index in the low 24 bits.
    static constexpr int kTagPlayTimes = 1 << 24;
    static constexpr int kTagPlayFaith = 2 << 24;
    static constexpr int kTagCdNode = 3 << 24;
    static constexpr int kTagCdTime = 4 << 24;
    static constexpr int kTagPray = 6 << 24;
    static constexpr int kTagResetCd = 7 << 24;
    static constexpr int kTagRiteList = 8 << 24;
    static constexpr int kTagRiteButton = 9 << 24;
    static constexpr int kTagRiteGirl = 10 << 24;
    static constexpr int kTagNeeds = 11 << 24;
    static constexpr int kTagGold = 12 << 24;
    static constexpr int kTagFaith = 13 << 24;
    static constexpr int kKindHighlight = 14;
    static constexpr int kTagHighlight = kKindHighlight << 24;
    static constexpr float kPrayLockSeconds = 5;
    static constexpr float kResetLockSeconds = 1;
    static constexpr float kFirstToastsSeconds = 1.5f;
    static constexpr float kExtraToastsSeconds = 2.5f;
    static constexpr const char* kPraySound = "sound/yinxiao5.mp3";

    // Null when a node cannot be made.
    static KPrayPlayLayer* create();
    // Takes its hold of the prayer data.
    KPrayPlayLayer();
    ~KPrayPlayLayer() override;

    bool init() override;
    // The 104 handler and the cool-down asked for.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool onReceiveData(AbstractData* message);

    void onClickExitButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);
    void onClickPayButton(engine::Object* sender);
    // The button's tag holds the rite index.
    void onClickRiteButton(engine::Object* sender);
    void onClickPrayButton(engine::Object* sender);
    void onResumeFromConfirmSpendForPray(int answer);
    void onClickResetCdButton(engine::Object* sender);
    void onResumeFromConfirmResetCd(int answer);

    void initUiRiteNode();
    // Builds rite button i (0 to 4) into the item.
    void initUiRiteItem(engine::MenuItem* item, int index, bool selected);
    void initUiRiteGirl();
    void initUiNeeds();
    void initUiPlayTimes();
    void initUiPlayFaith();
    void initUiPlayNode();
    // The cool-down line, rebuilt only when its whole seconds change.
    void initUiCdTime();
    // The gold and faith labels, set only when the role's values change.
    void updateUiInfo();

    void gTEMPLEPRAY_ResponsePray(AbstractData* message);
    void gTEMPLEPRAY_ResponseTempleReward(AbstractData* message);
    void gTEMPLEPRAY_NotifyTemplePray(AbstractData* message);
    void gTEMPLEPRAY_PrayFail(AbstractData* message);

    bool isTouchLocked() const { return m_tTouchLock.isDisable(); }
    float getToastDelay() const { return m_fToastDelay; }
    engine::Node* getEffectsNode() const { return m_pEffects; }
    engine::Node* getTitle() const { return m_pTitle; }
    KUiListBox* getRiteList() const { return m_pRiteList; }
    KPrayData* getPrayData() const { return m_pData; }

  private:
    // A rite of the list at the chosen index, or null.
    const KPrayData::Rite* chosenRite() const;

    KPrayData* m_pData = nullptr;  // one hold
    bool m_bHoldsHud = false;      // keeps the heads-up layer it found hidden so while on the stage
    qorFontSetting m_tFontSetting;
    int m_nShownCdTime = -1;
    int m_nShownGold = -1;
    int m_nShownFaith = -1;
    KTOVRA::DisableTouch m_tTouchLock;
    float m_fToastDelay = 0;
    engine::Node* m_pEffects = nullptr;    // a child
    engine::Node* m_pTitle = nullptr;      // a child: the title background
    KUiListBox* m_pRiteList = nullptr;     // under the left panel
    engine::Sprite* m_pRiteGirl = nullptr;  // under the title background
};
