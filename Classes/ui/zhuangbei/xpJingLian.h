// The refine page of the forging screen (tab 2): for the piece the side
// panel selected it asks the server for the refine detail (70/15): the
// refine records two to a row, the strengthen level and the price of one
// refine in refine stones or diamonds. The player chooses a record and how
// to pay and refines (70/17); the result (70/18) shows a new roll behind
// every record, and "保存" keeps the rolls (70/23). While it is shown it
// takes the detail, the result, the record update and an item message not
// from a battle (applied whole); every other message goes on.
#pragma once

#include <string>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class EQUIPMENT_EquipRefineResult;
class EQUIPMENT_SendEquipRefineDetail;
class EQUIPMENT_UpdateEquipRefineDetail;
class xpUiVirtualMenu;
class xpZhuangBei;

namespace TOVRA {
class AnimatePlayer;
}
namespace engine {
class MenuItem;
class MenuItemSprite;
class Sprite;
class TtfLabel;
}  // namespace engine

class xpJingLian : public qorUiTouchLayer {
  public:
    static constexpr int kRecordAreaTag = 3;
    static constexpr int kCostAreaTag = 4;
    static constexpr int kStoneTag = 0;
    static constexpr int kDiamondTag = 1;
    static constexpr int kRefineGuide = 53;
    static constexpr const char* kMarkerImage = "ui/zhuangbei/x_jinglian01.png";

    // Null when the layer's init fails.
    static xpJingLian* create();
    ~xpJingLian() override;
    // Registered for main types 70 and 20 while on the stage; leaving stops
    // the animation and empties the page.
    void onEnter() override;
    void onExit() override;
    // The cost options first, then the record rows see every touch.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The selection callback: keeps the owner and asks for the detail. Returns 0.
    int rEQUIPMENT_GetEquipRefineDetail(int makeId, int ownerId);
    // The clean callback: no icon, name, level, rows or options; what was read is kept.
    void setInfoToNull();
    void rEQUIPMENT_EquipRefine(int makeId, int ownerId, int index, unsigned char useFee);
    void rEQUIPMENT_EquipRefineSave(int makeId, int ownerId);

    bool handleSegmentFunc(AbstractData* message);
    void gEQUIPMENT_SendEquipRefineDetail(EQUIPMENT_SendEquipRefineDetail* detail);
    void gEQUIPMENT_EquipRefineResult(EQUIPMENT_EquipRefineResult* result);
    void gEQUIPMENT_UpdateEquipRefineDetail(EQUIPMENT_UpdateEquipRefineDetail* update);

    void onClickJingLian(engine::Object* sender);
    void onClickSaveBtn(engine::Object* sender);
    // Tag 1 pays in diamonds, any other in refine stones.
    void onClickRadionButton(engine::Object* sender);
    // The row's tag, the index of its first record, becomes the chosen record.
    void onClickRefineCountDetail(engine::Object* sender);
    void createAnimatePlayer();
    void finishPlayer();

    // The forging screen (not owned); set right after the page is made.
    void setZhuangBei(xpZhuangBei* screen) { m_pZhuangBei = screen; }
    xpZhuangBei* getZhuangBei() const { return m_pZhuangBei; }

    // ---- parts ----
    int getMakeId() const { return m_nMakeId; }
    int getOwnerId() const { return m_nOwnerId; }
    int getChosenRecord() const { return m_nChosenRecord; }
    bool getUseFee() const { return m_bUseFee; }
    const DynArray<std::string>& getRolls() const { return m_arrRolls; }
    engine::Sprite* getPanel() const { return m_pPanel; }
    engine::Sprite* getIconFrame() const { return m_pIconFrame; }
    engine::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    engine::TtfLabel* getLevelLabel() const { return m_pLevelLabel; }
    engine::Node* getArrowPair() const { return m_pArrowPair; }
    engine::Node* getRecordArea() const;
    engine::Node* getCostArea() const;
    xpUiVirtualMenu* getRecordMenu() const { return m_pRecordMenu; }
    xpUiVirtualMenu* getCostMenu() const { return m_pCostMenu; }
    engine::MenuItemSprite* getRefineButton() const { return m_pRefineButton; }
    engine::MenuItemSprite* getSaveButton() const { return m_pSaveButton; }
    TOVRA::AnimatePlayer* getAnimation() const { return m_pAnimation; }

  private:
    xpJingLian() = default;
    void initComponent();
    // The rows of the records, with the rolls when withRolls is set; only the
    // rows that fit above the cost options are built (the rest logged once).
    void buildRows(bool withRolls);
    void buildCostOptions(int stones, int diamonds);
    void clearRows();

    engine::Sprite* m_pPanel = nullptr;          // a child
    engine::Sprite* m_pIconFrame = nullptr;      // a child of the panel
    engine::TtfLabel* m_pNameLabel = nullptr;    // a child of the name plate
    xpZhuangBei* m_pZhuangBei = nullptr;         // not owned
    TOVRA::AnimatePlayer* m_pAnimation = nullptr;  // a child of the panel
    int m_nOwnerId = 0;
    xpUiVirtualMenu* m_pRecordMenu = nullptr;    // retained
    int m_nChosenRecord = 0;
    int m_nMakeId = 0;
    engine::TtfLabel* m_pLevelLabel = nullptr;   // a child of the panel
    engine::Node* m_pArrowPair = nullptr;        // a child of the panel
    xpUiVirtualMenu* m_pCostMenu = nullptr;      // retained
    bool m_bUseFee = false;
    DynArray<std::string> m_arrRecords;
    DynArray<signed char> m_arrFlags;
    DynArray<std::string> m_arrRolls;
    engine::MenuItemSprite* m_pRefineButton = nullptr;
    engine::MenuItemSprite* m_pSaveButton = nullptr;
};
