// The bloodline (veins) screen of one mercenary: the development types the
// server offers with their prices (or free while free developments remain),
// the develop and save buttons, the star row of the mercenary's potential and
// the table of old and new attribute values. It watches the MERCENARY replies
// (main type 60) and consumes none of them. Nothing in the game opens it yet.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "lib/brewlib/qorDynObj.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Layer;
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace engine
class AbstractData;
class xpUiVirtualMenu;
class xpYongBingDes;

class xpYongBingXueMai : public qorUiTouchLayer {
  public:
    static constexpr int kRows = 6;
    static constexpr int kAttributeRows = 5;
    static constexpr int kStarSlots = 5;
    static constexpr int kStarTiers = 6;
    static constexpr int kMainType = 60;

    // The screen, touch enabled and claiming; its layout is built as it enters.
    static xpYongBingXueMai* create();
    xpYongBingXueMai() = default;
    ~xpYongBingXueMai() override;

    // The mercenary to develop (retained): the save button goes grey, its
    // veins detail is asked for and the new column is emptied.
    void changYongBingDes(xpYongBingDes* mercenary);
    // The star row of the star level and the old column of the six values,
    // each marked full where the flags (when present) say 1.
    void updateYongBingInfo(signed char starLevel, const int (&values)[kRows], const DynArray<int>& flags);
    // The new column: the old values with the five rows' deltas and their sum.
    void showNewValues(const int (&deltas)[kAttributeRows]);

    static void rMERCENARY_GetVeinsDetail(int merId);
    static void rMERCENARY_GetDevelopVeinsValue(int merId, int devType);
    static void rMERCENARY_SaveDevelopVeinsValue(int merId);

    // Main type 60: reads the development types, the free count, the new
    // values and the result; always false.
    bool handleSegmentFunc(AbstractData* message);
    void gMERCENARY_SendDevelopType(AbstractData* message);
    void gMERCENARY_SendFreeDevelopInfo(AbstractData* message);
    void gMERCENARY_SendDevelopVeinsValue(AbstractData* message);
    void gMERCENARY_DevelopVeinsResult(AbstractData* message);
    void gMERCENARY_SendVeinsDetail(AbstractData* message) { (void)message; }
    void gMERCENARY_UpdateVeinsDetail(AbstractData* message) { (void)message; }

    // An option: its type becomes the one developed.
    void onClickPeiYangFangShi(engine::Object* sender);
    void onClickDownPeiYang(engine::Object* sender);
    void onClickDownBaoCun(engine::Object* sender);

    void onEnter() override;
    void onExit() override;
    // The role's diamonds and training points.
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // GBK names; "" outside 0 to 3 and 0 to 2.
    static const char* getTypeName(int type);
    static const char* getCurrencyName(int currency);
    // The tier the slot shows at the star level, -1 for none.
    static int starTier(int starLevel, int slot);

    xpYongBingDes* getMercenary() const { return m_pMercenary; }
    int getDevType() const { return m_nDevType; }
    int getSavedMerId() const { return m_nSavedMerId; }
    xpUiVirtualMenu* getTypeMenu() const { return m_pTypeMenu; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Node* getStarRow() const { return m_pStarRow; }
    engine::Layer* getOptionsLayer() const { return m_pOptionsLayer; }
    engine::Node* getOldColumn() const { return m_pOldColumn; }
    engine::Node* getNewColumn() const { return m_pNewColumn; }
    engine::TtfLabel* getDiamondValue() const { return m_pDiamondValue; }
    engine::TtfLabel* getTrainingValue() const { return m_pTrainingValue; }
    engine::MenuItem* getDevelopButton() const { return m_pDevelopButton; }
    engine::MenuItem* getSaveButton() const { return m_pSaveButton; }
    engine::TtfLabel* getNormalLabel(int option) const;
    engine::TtfLabel* getSelectedLabel(int option) const;
    int getRowY(int row) const { return row >= 0 && row < kRows ? m_arrRowY[row] : 0; }
    int getColumnX(int column) const { return column >= 0 && column < 3 ? m_arrColumnX[column] : 0; }

  private:
    void initComponent();
    void buildHeader(const engine::Size& size);
    void buildTable(const engine::Size& size);
    void buildButtons(const engine::Size& size);
    void setOptionText(int option, const std::string& text);

    xpYongBingDes* m_pMercenary = nullptr;  // retained
    int m_nDevType = 0;
    int m_nSavedMerId = -1;
    signed char m_cFreeCount = 0;
    xpUiVirtualMenu* m_pTypeMenu = nullptr;  // retained
    std::vector<std::string> m_vCostTexts;
    std::vector<std::string> m_vFreeTexts;
    DynArray<qorDynObj<engine::TtfLabel> > m_arrNormalLabels{0};
    DynArray<qorDynObj<engine::TtfLabel> > m_arrSelectedLabels{0};
    int m_arrColumnX[3] = {75, 235, 395};
    int m_arrRowY[kRows] = {};
    int m_arrCurrentValues[kRows] = {};

    engine::Sprite* m_pBackground = nullptr;  // children below the screen
    engine::Node* m_pStarRow = nullptr;
    engine::Layer* m_pOptionsLayer = nullptr;
    engine::Node* m_pOldColumn = nullptr;
    engine::Node* m_pNewColumn = nullptr;
    engine::TtfLabel* m_pDiamondValue = nullptr;
    engine::TtfLabel* m_pTrainingValue = nullptr;
    engine::TtfLabel* m_pStarBonusCaption = nullptr;
    engine::TtfLabel* m_pStarDomainCaption = nullptr;
    engine::TtfLabel* m_pHintLabel = nullptr;
    engine::MenuItem* m_pDevelopButton = nullptr;
    engine::MenuItem* m_pSaveButton = nullptr;
};
