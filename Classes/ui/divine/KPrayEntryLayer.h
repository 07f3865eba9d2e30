// The temple choice screen, the door to prayer: the three temples with the
// player's weekly contribution at each, the temple marked or fixed as
// today's place of prayer, the temple of yesterday's miracle and the time
// until the next one, the chest when the player's temple matched the
// miracle, and the way on to the prayer screen. Hidden, and letting every
// touch through, until the first day state arrives.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"

class AbstractData;
class KPrayData;

class KPrayEntryLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KPrayEntryLayer";
    // Node tags: a kind in the top byte.
    static constexpr int kTagTempleRow = 1 << 24;
    static constexpr int kTagAward = 3 << 24;
    static constexpr int kTagEnter = 4 << 24;
    static constexpr int kTagMiracle = 5 << 24;
    static constexpr int kTagComeDown = 6 << 24;
    static constexpr float kRowWidth = 840;
    static constexpr float kCellWidth = kRowWidth / 3;
    static constexpr const char* kTempleImage = "ui/pray/n_qidao4.png";

    // Null when the data or a node cannot be made.
    static KPrayEntryLayer* create();
    KPrayEntryLayer();
    ~KPrayEntryLayer() override;

    bool init() override;
    // Handlers for 104 and -127, the day's state asked for, hidden until it comes.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool onReceiveData(AbstractData* message);

    void onClickExitButton(engine::Object* sender);
    void onClickEnterButton(engine::Object* sender);
    void onClickKnightRankButton(engine::Object* sender);
    // The cell's tag is the temple index.
    void onClickTempleButton(engine::Object* sender);
    void onClickAwardButton(engine::Object* sender);

    // Rebuild one part from the data; the argument has no effect.
    void initUiTempleNode(float dt);
    void initUiAwardNode();
    void initUiMiracleNode();
    // The miracle countdown, rebuilt only when its whole seconds change.
    void initUiComeDown();

    void gTEMPLEPRAY_ResponseTemplePray(AbstractData* message);
    void gTEMPLEPRAY_ResponsePlayerPray(AbstractData* message);
    void gTEMPLEPRAY_ResponseSelectTemple(AbstractData* message);
    void gTEMPLEPRAY_ResponseTempleReward(AbstractData* message);

    bool isWaitingFirstReply() const { return m_bWaitingFirstReply; }
    engine::Node* getContent() const { return m_pContent; }
    engine::Node* getMenu() const { return m_pMenu; }
    KPrayData* getPrayData() const { return m_pData; }

  private:
    // Closes the screen and shows the heads-up layer again.
    void close();
    // The prayer screen opens, this one closes.
    void openPlayScreen();

    KPrayData* m_pData = nullptr;  // one hold
    qorFontSetting m_tFontSetting;
    int m_nShownComeDown = -1;
    bool m_bWaitingFirstReply = true;
    bool m_bHoldsHud = false;  // hid the heads-up layer and keeps it hidden while on the stage
    engine::Node* m_pContent = nullptr;  // a child of the title background
    engine::Node* m_pMenu = nullptr;     // a child of the title background
};
