// The bag screen "xpBeiBao": the role strip (the role and each mercenary
// with their worn equipment) beside the paged bag grid, the training panel
// that slides in over the grid, and a second tab with the star-domain panel.
// It tells taps, double taps and drags apart on the clock, opens the item
// popup with its actions, sends the item, equipment and bag-space requests,
// and applies the server's item results while it is open. Whatever changes
// the bag list (a battle's items too) refills the grid, and an action
// addresses the item its cell shows; an action that spends or removes an item
// locks the popup while the role's item action is out (xpBeiBaoItemAction),
// from whichever screen it went. It stands ahead of
// the message processor for main types 20, 21, 28, 60 and -127 and consumes
// only what it applies.
#pragma once

#include "DynArray.h"
#include "engine/scene/Geometry.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/role/xpBeiBaoItemSync.h"

namespace engine {
class Dictionary;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine
namespace TOVRA {
class Equipment;
class GameItem;
}  // namespace TOVRA
class AbstractData;
class CQTabControl;
class MERCENARY_MercenaryOperResult;
class OPERATION_GetItem;
class PLAYER_BankResult;
class PLAYER_EquipmentResult;
class PLAYER_ItemArrangeResult;
class PLAYER_ReqBagBankSizeResult;
class PLAYER_UseItemResult;
class TRADE_BuyResult;
class TRADE_PriceResult;
class qorUiVirtualMenu;
class xpBeiBaoGe;
class xpBeiBaoGeDes;
class xpBeiBaoLeftRolePanel;
class xpRolePanel;
class xpRolePeiYang;
class xpXingYu;
class xpYongBingDes;

class xpBeiBao : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpBeiBao";
    static constexpr int kBeiBaoTab = 0;
    static constexpr int kXingYuTab = 1;
    static constexpr int kPopupTag = 65281;
    static constexpr int kPopupZ = 100000;
    static constexpr int kGhostZ = 200;
    static constexpr double kTapMillis = 300;
    static constexpr double kDragMillis = 150;
    static constexpr float kMoveReach = 30;
    static constexpr int kStarMenu = 4001;
    static constexpr int kMercenaryPageDragFlag = 2;
    static constexpr int kBagKind = 0;
    static constexpr int kBankKind = 1;
    static constexpr const char* kMainImage = "ui/renwushuxing/n_renwushuxing13.png";
    static constexpr const char* kFrameImage = "ui/n_gongyong/n_jiemian02.png";
    static constexpr const char* kOrnamentImage = "ui/n_gongyong/n_jiemian04.png";
    static constexpr const char* kArrowImage = "ui/n_gongyong/n_jiemian36.png";
    static constexpr const char* kTabImage = "ui/renwushuxing/n_renwushuxing06.png";
    static constexpr const char* kTabSelectedImage = "ui/renwushuxing/n_renwushuxing07.png";
    static constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";
    static constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
    static constexpr const char* kStripImage = "ui/wupinxinxi/n_wupinxinxi1.png";
    // The popup's action buttons: two side by side must fit the 307-point
    // popup with its margins, which the prompts' wider button does not.
    static constexpr const char* kActionImage = "ui/wupinxinxi/n_wupinxinxi4.png";
    static constexpr const char* kActionFont = "ui/n_fnt_font/anniu3.fnt";
    static constexpr const char* kDoneSound = "sound/yinxiao5.mp3";

    static xpBeiBao* create();
    xpBeiBao() = default;
    ~xpBeiBao() override;
    bool init() override;

    // Opens "xpBeiBao" at once and selects its star-domain tab.
    static void openXingYu();
    // Opens "xpBeiBao" at once, slides in its training panel and sets the
    // shared bag side to training.
    static void openPeiYang();
    // Asks the server to arrange the bag (0) or the bank (1), waiting for the reply.
    static void requesArrange(int bankMode);

    // Slides the bag grid in (true) or the training panel (false).
    void moveAction(bool showBag);
    void moveActionDone();
    // The role strip settled on the card of that page tag.
    void onTagChangeScrollLayer(int tag);
    // A lock button of a grid: its tag names the bag kind to expand; asks its price.
    void onClickDownEx(engine::Object* sender);

    void onClickDown_BeiBaoBT(engine::Object* sender);
    void onClickDown_XingYuBT(engine::Object* sender);
    void onClickDown_CangKuBT(engine::Object* sender) { (void)sender; }
    void onClose(engine::Object* sender);
    // Scrolls the role strip to the page the guide stored.
    void onCallBackSetYongBing(engine::Object* sender);
    // The tab bar's selected tab (0 the bag, 1 the star domain), -1 with none.
    int getSelectedTab() const;

    // ---- dispatch ----
    bool handleSegmentFunc(AbstractData* message);

    // ---- the frame ----
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // ---- item actions ----
    // A single tap: the popup of the entry's cell; nothing for null.
    void onClickDown_Item(engine::MenuItem* entry);
    // A double tap: the quick action of the entry's cell.
    void onClickDoubleDown_Item(engine::MenuItem* entry);
    // The popup of the cell, with the action buttons of its case.
    void chaKanItem(xpBeiBaoGeDes* cell);
    void putOnEquip(engine::Object* sender);
    void putOffEquip(engine::Object* sender);
    void sell(engine::Object* sender);
    void use(engine::Object* sender);
    void useAll(engine::Object* sender);
    void discard(engine::Object* sender);
    void show(engine::Object* sender);
    void onOpenCompose(engine::Object* sender);
    void quChu(engine::Object* sender);
    void cunRu(engine::Object* sender);

    // ---- requests (each waits for its reply) ----
    void requesTakeOnOffEquipment(int mode, int makeId, int position);
    void requesMERCENARY_MercenaryTakeOnOffEquipment(int mode, int makeId, int position);
    void requesUseItem(int slot, int action, int targetPlayer, int targetPet, int count);
    void requesSellItem(int slot, int count);
    void rTRADE_ReqBagBankPrice(int kind);
    // The expansion box's answer: only OK (2) asks for the space.
    void rPLAYER_ReqBagBankSize(int answer);
    void rPLAYER_GetItemFromBank(int slot, int count);
    void rPLAYER_PutItemIntoBank(int slot, int count);

    // ---- replies ----
    // False for a battle's items: the message processor applies them.
    bool getItemResult(OPERATION_GetItem* message);
    void takeOnOffEquipmentResult(PLAYER_EquipmentResult* message);
    void getMERCENARY_MercenaryOperResult(MERCENARY_MercenaryOperResult* message);
    // False for another bank than the bag's: the message processor's.
    bool arrangeResult(PLAYER_ItemArrangeResult* message);
    void gTRADE_PriceResult(TRADE_PriceResult* message);
    void gPLAYER_ReqBagBankSizeResult(PLAYER_ReqBagBankSizeResult* message);
    void gPLAYER_BankResult(PLAYER_BankResult* message);
    void sellItemResult(AbstractData* message) { (void)message; }
    void gTRADE_BuyResult(TRADE_BuyResult* message);

    // ---- kept by the bag, never called ----
    void useItemResult(PLAYER_UseItemResult* message);
    // Each equipment record refreshes the item of the shown cell of its slot.
    void resetEquipment(DynArray<signed char>& element);
    // Each item record refreshes the item of the bag cell of the same make id.
    void resetItem(DynArray<signed char>& element);
    // Attribute 81 of the element is added to the role's gold (not below 0).
    void getProperty(DynArray<signed char>& element);
    void getMERCENARYProperty(DynArray<signed char>& element);
    // The drop of a dragged cell at a point of the screen: onto a shown
    // equipment cell it asks to put the item on, onto the grid to take it off.
    void sorbMoveItem(xpBeiBaoGeDes* dragged, const engine::Point& at);
    bool bAlreadyEquip(int makeId) const;
    TOVRA::Equipment* getEquipmentFormAlreadyEquip(int makeId) const;
    void deposited() {}

    // ---- looking ----
    xpBeiBaoGe* getGrid() const { return m_pGrid; }
    xpBeiBaoLeftRolePanel* getRolePanel() const { return m_pRolePanel; }
    xpRolePeiYang* getPeiYang() const { return m_pPeiYang; }
    xpXingYu* getXingYu() const { return m_pXingYu; }
    CQTabControl* getTabBar() const { return m_pTabBar; }
    engine::Sprite* getMainPicture() const { return m_pMain; }
    engine::Node* getLeftArrow() const { return m_pLeftArrow; }
    engine::Node* getRightArrow() const { return m_pRightArrow; }
    engine::Node* getDragGhost() const { return m_pDragGhost; }
    engine::Node* getPopup() const;
    qorUiVirtualMenu* getCellMenu() const { return m_pCellMenu; }
    qorUiVirtualMenu* getRoleMenu() const { return m_pRoleMenu; }
    engine::MenuItem* getPendingEntry() const { return m_pPendingEntry; }
    bool isBagShown() const { return m_bBagShown; }
    bool isDragging() const { return m_bDragging; }
    int getSelectedMercenaryId() const { return m_nSelectedMerId; }
    xpYongBingDes* getShownMercenary() const { return m_pShownMercenary; }
    int getExpandKind() const { return m_nExpandKind; }
    int getViewerJob() const { return m_nViewerJob; }
    int getViewerLevel() const { return m_nViewerLevel; }
    // One of the role's item actions is out, from this screen or another
    // (xpBeiBaoItemAction), waiting for its reply, its failure or its time-out.
    bool isActionPending() const;
    // The grid's home, which the training panel shares.
    static engine::Point gridHome() { return engine::Point(367, 72); }
    static engine::Point rolePanelHome() { return engine::Point(15, 16); }

  private:
    void initCommon();
    void buildFrame();
    void buildTabs();
    void buildCloseButton();
    // The character of the card (the role for its own card) becomes the one shown.
    void showCard(xpRolePanel* card);
    void setPendingEntry(engine::MenuItem* entry);
    void removePopup();
    void refill();
    // Refills the grid when the role's bag list changed since it was last shown.
    void followBag();
    // The bag slot of the item the cell shows, -1 (with a log line) when it left the bag.
    int slotOf(xpBeiBaoGeDes* cell) const;
    // Sends an item action's request as the role's one action out; the popup's buttons wait for its end.
    void sendAction(AbstractData* request);
    void setPopupButtonsEnabled(bool enabled);
    // The shown cells follow the worn dictionary: changed slots are filled
    // again or emptied; a slot without a cell is skipped.
    void syncShownCells(engine::Dictionary* worn);
    void rebuildRoleStrip();
    engine::MenuItem* actionButton(const char* caption, void (xpBeiBao::*handler)(engine::Object*),
                                   xpBeiBaoGeDes* cell);
    void takeOnOff(engine::Object* sender, int mode);

    int m_nExpandKind = 0;
    bool m_bBagShown = true;
    int m_nSelectedMerId = -1;
    qorUiVirtualMenu* m_pRoleMenu = nullptr;  // retained
    qorUiVirtualMenu* m_pCellMenu = nullptr;  // retained
    qorUiVirtualMenu* m_pActiveMenu = nullptr;
    CQTabControl* m_pTabBar = nullptr;
    engine::Sprite* m_pMain = nullptr;
    xpBeiBaoLeftRolePanel* m_pRolePanel = nullptr;  // retained
    xpBeiBaoGe* m_pGrid = nullptr;                  // retained
    xpRolePeiYang* m_pPeiYang = nullptr;            // retained
    xpXingYu* m_pXingYu = nullptr;                  // retained
    int m_nViewerJob = 0;
    int m_nViewerLevel = 0;
    engine::Dictionary* m_pShownCells = nullptr;  // retained: slot -> cell of the card shown
    xpYongBingDes* m_pShownMercenary = nullptr;   // retained
    bool m_bMoved = false;
    bool m_bTouching = false;
    bool m_bDragging = false;
    engine::Point m_tTouchPoint;
    engine::Point m_tTouchStart;
    engine::Point m_tMovement;
    double m_dElapsed = 0;
    double m_dLastTapTime = 0;
    engine::Node* m_pDragGhost = nullptr;         // retained
    engine::MenuItem* m_pPendingEntry = nullptr;  // retained
    engine::Node* m_pDecoration = nullptr;
    engine::Node* m_pArrowNode = nullptr;
    engine::Node* m_pLeftArrow = nullptr;
    engine::Node* m_pRightArrow = nullptr;
    xpBeiBaoItemSync m_tItemSync;
    // Whether the popup's buttons show the role's item action out.
    bool m_bActionLocked = false;
};
