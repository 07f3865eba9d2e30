// The left-hand panel of the forging screen: one page per owner (the role,
// then each of its mercenaries) with the owner's card, a three-by-three grid
// of what that owner wears, and the role's gold and diamonds. It keeps each
// tab's selection and clean callbacks by tab index and calls the current
// tab's: the selection callback when an item is chosen (touched, or the
// first cell when the shown owner changes) and after an item message, the
// clean callback when the shown owner changes. While it shows, it applies
// the item message (20/52) for the forging screen; every other message goes
// on.
#pragma once

#include <cstdint>

#include "ui/base/qorUiTouchLayer.h"
#include "ui/zhuangbei/EquipmentCleanHandler.h"
#include "ui/zhuangbei/EquipmentSelHandler.h"

class AbstractData;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpBeiBaoGeDes;
class xpZhuangBei;

namespace engine {
class Array;
class Dictionary;
class Sprite;
class TtfLabel;
}  // namespace engine

class JEquipmentLefPanel : public qorUiTouchLayer {
  public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 3;
    static constexpr const char* kBackground = "ui/beibao/n_beibao05.png";
    static constexpr const char* kInnerPanel = "ui/yongbing/n_yongbing36.png";
    static constexpr const char* kEquipmentFrame = "ui/zhuangbei/n_zhuangbei4.png";
    static constexpr const char* kMoneyBar = "ui/zhuangbei/n_zhuangbei3.png";
    static constexpr const char* kSelectionFrame = "ui/beibao/n_beibao10.png";
    static constexpr const char* kArrowImage = "ui/n_gongyong/n_jiemian31.png";

    // Null when a picture or a label of the panel cannot be made.
    static JEquipmentLefPanel* create();
    ~JEquipmentLefPanel() override;
    bool init() override;

    // The owner pages built (the role's shown and its first item selected),
    // the handler of main type 20 registered and the money update started.
    void onEnter() override;
    // The update stopped and the handlers dropped.
    void onExit() override;
    // The money labels follow the role's gold and diamonds.
    void update(float dt) override;

    // Touches go to the grid's items; a touch that ends on an item selects its cell.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // ---- the tab contract ----
    // The tab's selection callback; ignored for a null target or member and
    // when the tab has one already.
    void registerEquipmentSelectFunc(engine::Object* target, SEL_EquipmentSelFunc func, int tabIndex);
    // The same for the tab's clean callback.
    void registerPanelCleanFunc(engine::Object* target, SEL_PanelCleanFunc func, int tabIndex);
    // Whether the clean callbacks (clean set) or the selection callbacks hold one of the tab.
    bool FuncHasRegisted(int tabIndex, bool clean) const;
    // The tab's selection callback, when it has one.
    void excuteRequestFuncCall(int tabIndex, int makeId, int ownerId);
    // The tab's clean callback, when it has one.
    void excutePanelClean(int tabIndex);

    // The forging screen (not owned; null lets go of it).
    void setMainPanel(xpZhuangBei* screen) { m_pMainPanel = screen; }
    xpZhuangBei* getMainPanel() const { return m_pMainPanel; }

    // The owner pages, cards and arrows, in the equipment frame.
    void createRoleScrollLayer(engine::Node* equipmentFrame);
    // Shows the owner of the page (-1: nothing).
    void onRolePageChange(int pageTag);
    // The grid filled from the owner's worn equipment (slot -> piece).
    void paddingEquipment(engine::Dictionary* equipments);
    // The selection taken away, the tab cleaned, and the cell of that tag
    // selected when it holds an item.
    void selectByPos(int cellTag);
    // The cell becomes the selection and the current tab asks for its item.
    void onEquipmentSelect(xpBeiBaoGeDes* cell);
    // The selected item's cell filled again from the owner's worn equipment.
    void updateEquipment();
    // Main type 20: only the item message while the panel shows is taken.
    bool SegmentHandler(AbstractData* message);

    // The owner shown: -1 the role, else the mercenary's id.
    virtual int getCurSelRoleOrMer() const { return m_nCurSelRoleOrMer; }
    virtual void setCurSelRoleOrMer(int owner) { m_nCurSelRoleOrMer = owner; }
    // The make id of the item last selected; kept when the owner changes.
    virtual int getCurMakeId() const { return m_nCurMakeId; }
    virtual void setCurMakeId(int makeId) { m_nCurMakeId = makeId; }

    // ---- parts ----
    engine::Layer* getGrid() const { return m_pGrid; }
    // The grid's cell of that tag (0 to 8, row by row from the top left), or null.
    xpBeiBaoGeDes* getCell(int tag) const;
    engine::Sprite* getEquipmentFrame() const { return m_pEquipmentFrame; }
    engine::Sprite* getSelectionFrame() const { return m_pSelectionFrame; }
    engine::TtfLabel* getGoldLabel() const { return m_pGoldLabel; }
    engine::TtfLabel* getDiamondLabel() const { return m_pDiamondLabel; }
    engine::Array* getCards() const { return m_pCards; }
    int getPageCount() const { return m_nPageCount; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScroll; }
    engine::Sprite* getLeftArrow() const { return m_pLeftArrow; }
    engine::Sprite* getRightArrow() const { return m_pRightArrow; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pMenu; }

  private:
    JEquipmentLefPanel() = default;
    // A money bar at y in the equipment frame with its icon and label; null when it cannot be made.
    engine::TtfLabel* addMoneyBar(float y, const char* icon);
    // The equipment of the owner shown: the role's, a mercenary's, or null.
    engine::Dictionary* shownEquipments() const;
    int currentTab() const;

    // The amount a money label never shows, so that the first update writes it.
    static constexpr int64_t kNoAmount = INT64_MIN;
    int64_t m_lCachedGold = kNoAmount;
    int64_t m_lCachedDiamond = kNoAmount;
    engine::TtfLabel* m_pGoldLabel = nullptr;       // a child of its bar
    engine::TtfLabel* m_pDiamondLabel = nullptr;    // a child of its bar
    engine::Layer* m_pGrid = nullptr;               // a child of the equipment frame
    engine::Sprite* m_pEquipmentFrame = nullptr;    // a child of the inner panel
    engine::Array* m_pCards = nullptr;              // of xpZhuangBeiDes, retained
    int m_nPageCount = 0;
    qorUiScrollLayer* m_pScroll = nullptr;          // a child of the equipment frame
    engine::Sprite* m_pLeftArrow = nullptr;         // a child of the equipment frame
    engine::Sprite* m_pRightArrow = nullptr;        // a child of the equipment frame
    engine::Sprite* m_pSelectionFrame = nullptr;    // retained
    qorUiVirtualMenu* m_pMenu = nullptr;            // retained
    xpZhuangBei* m_pMainPanel = nullptr;            // not owned
    engine::Array* m_pSelHandlers = nullptr;        // of EquipmentSelHandler, retained
    engine::Array* m_pCleanHandlers = nullptr;      // of EquipmentCleanHandler, retained
    int m_nCurSelRoleOrMer = -1;
    int m_nCurMakeId = 0;
};
