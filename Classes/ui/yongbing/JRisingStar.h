// The star-up tab "升星" of the mercenary screen: on the left the role's
// mercenaries as cards (head, level, name, job, five star places; more than
// four scroll), on the right the selected one's four base attributes now and
// after the next star, the items the next star costs with how many the bag
// holds, and the "升星" button. The server gives the star detail (60/70 and
// 60/71), raises the star (60/72) and describes a cost item (21/53 and
// 21/123). While shown it consumes the star details and the item
// description it asked for; everything else goes on to the handlers below.
#pragma once

#include <vector>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class MenuItem;
class MenuItemSprite;
class Node;
class Object;
class Sprite;
}  // namespace engine
class AbstractData;
class MERCENARY_SendMercenaryStarDetail;
class PLAYER_SendDescItem;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpYongBing;
class xpYongBingDes;

class JRisingStar : public qorUiTouchLayer {
  public:
    static constexpr int kSelFrameTag = 3853;
    static constexpr int kScrollTag = 3854;
    static constexpr int kStarRowTag = 3855;
    static constexpr int kItemDetailsTag = 4096;
    static constexpr int kMaxPlainCards = 4;
    static constexpr int kStarPlaces = 5;
    static constexpr float kCostStep = 130;

    // Null when the layer cannot be made.
    static JRisingStar* create(xpYongBing* owner);
    ~JRisingStar() override;
    // The layout and the cards, the first one selected.
    bool init() override;

    // Registers the handler (main types 60 and 21) and asks for the selected
    // card's star detail.
    void onEnter() override;
    // Drops the handlers.
    void onExit() override;
    // The cards follow the role's mercenaries while the tab is on the stage.
    void update(float dt) override;
    // A tap chooses the card under it; a drag (which scrolls the list) chooses nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Requests, without a reply timer.
    static void RequestMERCENARY_GetMercenaryStarDetail(int mercenaryId);
    static void RequestMERCENARY_UpdateMercenaryStar(int mercenaryId);

    // Consumes 60/71, and 21/123 while its own 21/53 waits; false for the rest.
    bool SegmentHandler(AbstractData* message);
    // Fills the right panel from the detail.
    void ReceiveMERCENARY_SendMercenaryStarDetail(MERCENARY_SendMercenaryStarDetail* message);
    // The item details popup of a cost item; false when the record is not read whole.
    bool ReceivePLAYER_SendDescItem(PLAYER_SendDescItem* message);
    // The iconId of the listed mercenary of that id, -1 when none.
    int GetMercenaryIconId(int mercenaryId) const;
    // Draws the selected card's star row again from its record's stars.
    void updateMercenaryInfo();

    // Menu callbacks.
    void onMcSelFuncCall(engine::Object* sender);
    void onUpStarBtnClicked(engine::Object* sender);
    void onMaterialClicked(engine::Object* sender);

    // The screen goes first: the tab names it no more.
    void setOwner(xpYongBing* owner) { m_pOwner = owner; }

    // ---- parts ----
    // The ids of the cards, in list order.
    const std::vector<int>& getCardIds() const { return m_vCardIds; }
    bool hasManyMercenaries() const { return m_bManyMercenaries; }
    qorUiVirtualMenu* getCardMenu() const { return m_pCardMenu; }
    engine::MenuItem* getSelCard() const { return m_pSelCard; }
    engine::Node* getListPanel() const { return m_pListPanel; }
    engine::Node* getCurIconFrame() const { return m_pCurIconFrame; }
    engine::Node* getNextIconFrame() const { return m_pNextIconFrame; }
    engine::Node* getAttrBoard() const { return m_pAttrBoard; }
    engine::Node* getCostLayer() const { return m_pCostLayer; }
    engine::MenuItemSprite* getStarUpButton() const { return m_pStarUpButton; }
    bool isStarUpPending() const { return m_bStarUpPending; }

  private:
    explicit JRisingStar(xpYongBing* owner) : m_pOwner(owner) {}
    void buildLayout();
    void PaddingMercenary();
    // One card: a node of the card's size holding its item and its marks.
    engine::Node* createMercenaryInfo(xpYongBingDes* mercenary);
    static void fillStarRow(engine::Node* row, int stars);
    // The role's mercenary of that id, or null.
    xpYongBingDes* findMercenary(int mercenaryId) const;
    // Lays the cards out again when the role's mercenaries are no longer those the cards show
    // (one gone, gained or moved); true then.
    bool dropGoneCards();
    // The ids of the role's mercenaries, in its list's order.
    static std::vector<int> roleMercenaryIds();

    xpYongBing* m_pOwner;                         // not retained; the owner clears it
    std::vector<int> m_vCardIds;                  // the mercenaries the cards show
    int m_nKeepSelected = -1;                     // the card to select while laying out again
    engine::Node* m_pColumn = nullptr;            // a child of the list panel, or null
    bool m_bManyMercenaries = false;
    qorUiVirtualMenu* m_pCardMenu = nullptr;      // retained
    engine::Node* m_pSelFrame = nullptr;          // a mark of the selected card
    engine::MenuItem* m_pSelCard = nullptr;       // a card item, in the card menu
    qorUiScrollLayer* m_pScroll = nullptr;        // a child of the list panel, or null
    bool m_bTouchPending = false;
    bool m_bStarUpPending = false;
    bool m_bItemDescPending = false;
    engine::Node* m_pListPanel = nullptr;
    engine::Node* m_pRightPanel = nullptr;
    engine::Node* m_pCurIconFrame = nullptr;
    engine::Node* m_pNextIconFrame = nullptr;
    engine::Node* m_pAttrBoard = nullptr;
    engine::Node* m_pCostLayer = nullptr;
    engine::MenuItemSprite* m_pStarUpButton = nullptr;
};
