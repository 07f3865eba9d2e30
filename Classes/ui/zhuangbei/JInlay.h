// The inlay page of the forging screen (tab 4): the five holes of the piece
// the side panel selected (open or closed, and the gem set in each) and,
// below, the gems of the bag, ten to a page. A single tap on a gem opens
// its item view with one button, "镶嵌" for a bag gem or "卸下" for a
// hole's; a double tap does that at once: 21/80 inlays a gem, 21/88 takes
// one out, and the server's answer (21/81, 21/89) is a floating text. The
// server decides what fits. While it is shown it takes the item message the
// side panel has applied and passed on (the gem bag is refilled from the
// bag), the two answers and a description read whole; every other message
// goes on.
#pragma once

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class OPERATION_GetItem;
class PLAYER_ClearEquipmentInsertResult;
class PLAYER_EquipmentInsertResult;
class PLAYER_SendDescItem;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpBeiBaoGeDes;
class xpZhuangBei;

namespace TOVRA {
class Equipment;
class GameItem;
}  // namespace TOVRA
namespace engine {
class Array;
class MenuItem;
class NineSliceSprite;
class Sprite;
}  // namespace engine

class JInlay : public qorUiTouchLayer {
  public:
    static constexpr int kHoleCount = 5;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 2;
    static constexpr int kGemKind = 6;
    // The tag every hole item carries; a bag cell's button has one of 2 or more.
    static constexpr int kHoleTag = 1;
    static constexpr int kSingleGrid = 119;
    static constexpr int kIndicatorTag = 2;
    static constexpr int kMarkerTag = 1000;
    // Two touches within this time (ms) and not far apart on both axes are a double tap.
    static constexpr double kDoubleTapMs = 300;
    static constexpr float kDoubleTapReach = 20;
    static constexpr const char* kOpenHole = "ui/beibao/n_beibao02_01.png";
    static constexpr const char* kClosedHole = "ui/beibao/n_beibao02_03.png";
    static constexpr const char* kDot = "ui/n_gongyong/n_jiemian21.png";
    static constexpr const char* kMarker = "ui/n_gongyong/n_jiemian22.png";

    // Null when the layer's init fails. The gem bag's pages are counted now.
    static JInlay* create();
    ~JInlay() override;
    bool init() override;
    // Registered for main types 20 and 21 and the tap timer running while on
    // the stage; leaving also drops a tap still pending.
    void onEnter() override;
    void onExit() override;
    // The tap timer: a first touch left alone for 300 ms is a single tap.
    void update(float dt) override;

    // Every touch inside the page is claimed; its items see it.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The selection callback: the holes of the selected piece. 1 when filled, 0 without one.
    int refreshHolePanel(int makeId, int ownerId);
    // The clean callback: every hole closed and empty; the bag, ids and taps kept.
    void setInfoToNull();
    // The forging screen's selected piece, or null.
    TOVRA::GameItem* getEquipmentInDict(int makeId, int ownerId) const;
    void requestPLAYER_EquipmentInsert(int makeId, int ownerId, int gemItemId);
    void requestPLAYER_ClearEquipmentInsert(int makeId, int ownerId, int gemItemId);
    void requestPLAYER_GetItemDesc(bool equipment, int itemId, int makeId, bool detail);

    // Takes 20/52 not from a battle, 21/81, 21/89 and a description read whole.
    bool SegmentHandler(AbstractData* message);
    void receivePLAYER_EquipmentInsertResult(PLAYER_EquipmentInsertResult* result);
    void receivePLAYER_ClearEquipmentInsertResult(PLAYER_ClearEquipmentInsertResult* result);
    // False when the item is not read whole.
    bool receivePLAYER_SendDescItem(PLAYER_SendDescItem* reply);
    void receiveOPERATION_GetItem(OPERATION_GetItem* message);
    // The item view of the gem with its one button ("卸下" from a hole, else "镶嵌").
    void ItemScan(TOVRA::GameItem* item, bool fromHole);
    void onInlayOrRemoveBtnClick(engine::Object* sender);
    void onItemClickedInHole(engine::Object* sender);
    void onItemClickedInBag(xpBeiBaoGeDes* cell);

    // The bag's gems in bag order, autoreleased.
    engine::Array* getJewelInBag() const;
    // The gems into the cells from the first, without gaps.
    void padToBar();
    // The indicator's marker moves to the page's dot (-1: nothing).
    void onPageTurn(int page);

    virtual engine::MenuItem* getWait4Active() const { return m_pWait4Active; }
    // Retains the new item and releases the old one.
    virtual void setWait4Active(engine::MenuItem* item);

    // The forging screen (not owned); set right after the page is made.
    void setZhuangBei(xpZhuangBei* screen) { m_pZhuangBei = screen; }
    xpZhuangBei* getZhuangBei() const { return m_pZhuangBei; }

    // ---- parts ----
    int getMakeId() const { return m_nMakeId; }
    int getOwnerId() const { return m_nOwnerId; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    // Hole 0 to 4 from the left; its user object is an integer: the gem's item id, 0 for none.
    engine::MenuItem* getHole(int index) const;
    // The gem item id set in the hole.
    int holeGem(int index) const;
    // Every bag cell of every page, page by page, row by row.
    engine::Array* getBagCells() const { return m_pBagCells; }
    int getPageCount() const { return m_nPageCount; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScroll; }
    // The page indicator, or null for one page.
    engine::Node* getIndicator() const;
    qorUiVirtualMenu* getItemMenu() const { return m_pItemMenu; }
    engine::NineSliceSprite* getBagBox() const { return m_pBagBox; }
    bool isTapPending() const { return m_bPending; }

  private:
    JInlay() = default;
    void initComponent();
    void initJewelBag();
    void initBagPageNode(int pages);
    void trimBag(int pages);
    void clearTap();

    xpZhuangBei* m_pZhuangBei = nullptr;         // not owned
    engine::Sprite* m_pBackground = nullptr;     // a child
    qorUiVirtualMenu* m_pItemMenu = nullptr;     // retained
    engine::Sprite* m_pSelectionFrame = nullptr; // retained, never shown
    engine::Array* m_pHoles = nullptr;           // retained
    engine::NineSliceSprite* m_pHoleBox = nullptr;
    engine::NineSliceSprite* m_pBagBox = nullptr;
    qorUiScrollLayer* m_pScroll = nullptr;       // in the bag box for more than one page
    engine::Array* m_pBagCells = nullptr;        // retained
    engine::Array* m_pGems = nullptr;            // retained
    int m_nPageCount = 0;
    int m_nMakeId = 0;
    int m_nOwnerId = 0;
    bool m_bPending = false;
    bool m_bDouble = false;
    bool m_bArmed = false;
    double m_dTapTime = 0;
    engine::Point m_tFirstPoint;
    engine::Point m_tTouchPoint;
    engine::MenuItem* m_pWait4Active = nullptr;  // retained
};
