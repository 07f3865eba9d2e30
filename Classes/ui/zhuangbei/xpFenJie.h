// The decomposition panel: the equipment of the bag, twelve to a page, and
// eight slots. A tap on a piece puts it into the first free slot (its bag
// button greys), a tap on a slot's piece gives it back; after every change
// the server previews the gold the chosen pieces yield (70/10, 70/11), and
// "分解" decomposes them (70/12, 70/13). Nothing in the game opens it: a
// host adds it as a child. While it is shown it takes the two answers and
// the item message not from a battle; every other message goes on.
#pragma once

#include "engine/scene/Geometry.h"
#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class EQUIPMENT_EquipDecomposeResult;
class EQUIPMENT_SendEquipDecomposePreview;
class OPERATION_GetItem;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpBeiBaoGeDes;
class xpZhuangBei;

namespace engine {
class Array;
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace engine

class xpFenJie : public qorUiTouchLayer {
  public:
    static constexpr int kSlotCount = 8;
    static constexpr int kPerPage = 12;
    static constexpr int kMarksTag = 2;
    static constexpr int kMarkerTag = 1000;
    static constexpr float kTapReach = 10;
    // The operation log's codes (2, 3, 3, code).
    static constexpr int kLogBagTap = 0;
    static constexpr int kLogSlotTap = 1;
    static constexpr int kLogDecompose = 2;
    static constexpr int kLogPage = 4;

    // The panel over the role's bag as it is now; null when the layer's init fails.
    static xpFenJie* create();
    ~xpFenJie() override;
    void initComponent();
    // The bag panel with the equipment, its page marks and money bars; its scroll layer.
    qorUiScrollLayer* createGeZiScrollLayer();

    // Registered for 70, 20 and 21, the money labels running; the selection emptied.
    void onEnter() override;
    void onExit() override;
    // The money labels.
    void update(float dt) override;

    // Every touch is claimed; one that travelled less than 10 on both axes
    // chooses or returns the piece it ends on.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // The page marker moves to the page's mark (-1: nothing).
    void onTagChange(int page);
    // A tap on a bag piece (fromSlots 0) or on a slot's piece (1) by its button's tag.
    void onClickDownItem(int tag, unsigned char fromSlots);
    // The first cell of the array holding an item with that tag, or null.
    static xpBeiBaoGeDes* findGeZiInArr(engine::Array* cells, int tag);
    // Entry index becomes -1 when clear is non-zero, else the make id.
    void setMakeIds(int makeId, int clear, int index);
    int curMakeIdsCount() const;
    void onClickFenJie(engine::Object* sender);
    void rEQUIPMENT_GetEquipDecomposePreview();
    void rEQUIPMENT_EquipDecompose();
    // Takes 70/11, 70/13 and 20/52 not from a battle.
    bool handleSegmentFunc(AbstractData* message);
    void gEQUIPMENT_SendEquipDecomposePreview(EQUIPMENT_SendEquipDecomposePreview* preview);
    void gEQUIPMENT_EquipDecomposeResult(EQUIPMENT_EquipDecomposeResult* result);
    void getItemResult(OPERATION_GetItem* message);
    // No slot filled, every bag button enabled, the yield back to 0.
    void setToNull();

    // The forging screen (not owned); nothing sets or reads it.
    virtual xpZhuangBei* getLpZhuangBei() const { return m_pLpZhuangBei; }
    virtual void setLpZhuangBei(xpZhuangBei* screen) { m_pLpZhuangBei = screen; }

    // ---- parts ----
    engine::Sprite* getBagPanel() const { return m_pBagPanel; }
    engine::Sprite* getDecomposePanel() const { return m_pDecomposePanel; }
    engine::Array* getSlotCells() const { return m_pSlotCells; }
    engine::Array* getBagCells() const { return m_pBagCells; }
    qorUiVirtualMenu* getBagMenu() const { return m_pBagMenu; }
    qorUiVirtualMenu* getSlotMenu() const { return m_pSlotMenu; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScroll; }
    engine::Node* getPageMarks() const;
    engine::MenuItem* getDecomposeButton() const { return m_pDecomposeButton; }
    engine::TtfLabel* getYieldLabel() const { return m_pYieldLabel; }
    engine::TtfLabel* getGoldLabel() const { return m_pGoldLabel; }
    engine::TtfLabel* getDiamondLabel() const { return m_pDiamondLabel; }
    int getPageCount() const { return m_nPageCount; }
    // The make id in the slot, -1 for none.
    int makeIdAt(int slot) const;
    bool isTap() const { return m_bTap; }

  private:
    xpFenJie() = default;
    // The make ids in slot order, without the empty slots.
    DynArray<int> chosenIds() const;
    void setYield(int money);

    engine::Sprite* m_pBagPanel = nullptr;
    engine::Sprite* m_pDecomposePanel = nullptr;
    qorUiVirtualMenu* m_pBagMenu = nullptr;   // retained
    qorUiVirtualMenu* m_pSlotMenu = nullptr;  // retained
    engine::Point m_tLastPoint;
    engine::Point m_tStartPoint;
    engine::Point m_tTravel;
    engine::Array* m_pSlotCells = nullptr;  // retained
    engine::Array* m_pBagCells = nullptr;   // retained
    xpZhuangBei* m_pLpZhuangBei = nullptr;  // not owned
    engine::MenuItem* m_pDecomposeButton = nullptr;
    DynArray<int> m_arrMakeIds;
    engine::TtfLabel* m_pYieldLabel = nullptr;
    bool m_bTap = false;
    engine::TtfLabel* m_pDiamondLabel = nullptr;
    engine::TtfLabel* m_pGoldLabel = nullptr;
    qorUiScrollLayer* m_pScroll = nullptr;
    int m_nPageCount = 0;
};
