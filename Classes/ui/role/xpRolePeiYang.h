// The training panel of the bag: four attributes of the role or of one
// mercenary with their current values, the change of the last training and
// their maxima, the two kinds of training the server offers (its captions,
// normally their prices), the train button and the role's gold, diamonds,
// faith and training points. A training's result is saved at once: each
// 60/25 for the shown fighter is answered with one 60/26. Replies for
// another fighter than the one shown are ignored. It watches the MERCENARY
// messages (main type 60) while on the stage and consumes none of them.
#pragma once

#include <vector>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class MenuItem;
class TtfLabel;
}  // namespace engine
class AbstractData;
class xpRolePeiYangShuXingDesc;
class xpUiVirtualMenu;

class xpRolePeiYang : public qorUiTouchLayer {
  public:
    static constexpr int kMainType = 60;
    static constexpr int kRows = 4;
    static constexpr int kRoleId = -1;

    // Unbuilt (it builds as it first enters), touch enabled, not claiming; null on failure.
    static xpRolePeiYang* create();
    ~xpRolePeiYang() override;

    // Shows the fighter (-1 the role): asks for his veins details and greys the save button.
    void initMerPeiYangData(int fighterId);

    static void rMERCENARY_GetVeinsDetail(int id);
    static void rMERCENARY_GetDevelopVeinsValue(int id, signed char kind);
    static void rMERCENARY_SaveDevelopVeinsValue(int id);

    // Main type 60; always false, so the later handlers get every message too.
    bool handleSegmentFunc(AbstractData* message);
    void gMERCENARY_SendVeinsDetail(AbstractData* message);
    void gMERCENARY_SendDevelopVeinsValue(AbstractData* message);
    void gMERCENARY_UpdateVeinsDetail(AbstractData* message);
    void gMERCENARY_DevelopVeinsResult(AbstractData* message);

    void onClickDownPeiYang(engine::Object* sender);
    void onClickDownBaoCun(engine::Object* sender);
    // An option was chosen: its tag is the training kind.
    void onClickPeiYangFangShi(engine::Object* sender);

    void onEnter() override;
    void onExit() override;
    // The currency strip.
    void update(float dt) override;
    // Every touch is claimed and handed to the option menu.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    int getFighterId() const { return m_nFighterId; }
    int getTrainingKind() const { return m_nTrainingKind; }
    xpRolePeiYangShuXingDesc* getRow(int index) const;
    engine::Node* getOptionNode() const { return m_pOptionNode; }
    xpUiVirtualMenu* getOptionMenu() const { return m_pOptionMenu; }
    engine::MenuItem* getTrainButton() const { return m_pTrainButton; }
    engine::MenuItem* getSaveButton() const { return m_pSaveButton; }
    engine::TtfLabel* getGoldLabel() const { return m_pGold; }
    engine::TtfLabel* getDiamondLabel() const { return m_pDiamond; }
    engine::TtfLabel* getFaithLabel() const { return m_pFaith; }
    engine::TtfLabel* getPointsLabel() const { return m_pPoints; }

  private:
    void initComponent();
    void buildCurrencies(engine::Node* background);
    void addOption(const std::string& caption, int tag, float x);
    // Enabled unless every row is at its maximum.
    void refreshTrainButton();
    // The message's fighter is the one shown.
    bool isShownFighter(int id) const { return id == m_nFighterId; }

    engine::Node* m_pOptionNode = nullptr;
    xpUiVirtualMenu* m_pOptionMenu = nullptr;        // retained; made by the first build
    std::vector<xpRolePeiYangShuXingDesc*> m_vRows;  // children of the table
    engine::MenuItem* m_pTrainButton = nullptr;
    engine::MenuItem* m_pSaveButton = nullptr;
    int m_nTrainingKind = 0;
    int m_nFighterId = kRoleId;
    engine::TtfLabel* m_pGold = nullptr;
    engine::TtfLabel* m_pDiamond = nullptr;
    engine::TtfLabel* m_pFaith = nullptr;
    engine::TtfLabel* m_pPoints = nullptr;
};
