// The compose page of the forging screen (tab 3): the bag's compound
// materials, twenty to a page, and the recipe of the one selected (21/76
// asks, 21/77 answers: what it makes, what it takes, the money and how many
// the player has). "合成" composes once and "一键合成" as often as the
// materials allow (21/74); the server answers with a text (21/75) and the
// item message. It works on the bag, so the side panel hides while it shows
// and the page applies the item message itself. While it is shown it takes
// the item message not from a battle and the two answers; every other
// message goes on. Also the item-change applier the forging screens share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class OPERATION_GetItem;
class PLAYER_ItemCompoundDescResult;
class PLAYER_ItemCompoundResult;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpBeiBaoGeDes;

namespace TOVRA {
class AnimatePlayer;
class GameItem;
}  // namespace TOVRA
namespace engine {
class Array;
class MenuItem;
class NineSliceSprite;
class Sprite;
class TtfLabel;
}  // namespace engine

class JComPose : public qorUiTouchLayer {
  public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kCellsPerPage = kColumns * kRows;
    static constexpr int kSingleGrid = 119;
    static constexpr int kIndicatorTag = 2;
    static constexpr int kMarkerTag = 1000;
    static constexpr int kSelectionZ = 500;
    // The counts above which the two buttons work, and the count a compose takes.
    static constexpr int kComposeAbove = 2;
    static constexpr int kOneKeyAbove = 5;
    static constexpr int kComposeTakes = 3;
    // A move of this much in all, on either axis, is no tap.
    static constexpr float kTapReach = 10;

    // The page with its cells filled from the bag (their pages counted now);
    // null when the layer's init fails.
    static JComPose* create();
    ~JComPose() override;
    bool init() override;
    // Registered for main types 20, 21 and -127; the cells refilled and cell 0
    // selected. Leaving forgets the recipe still asked for.
    void onEnter() override;
    void onExit() override;
    // A recipe request out past kRecipeTimeOutMillis is taken as lost: the one wanted since goes out.
    void update(float dt) override;

    // Every touch is claimed; a touch that moved less than 10 in all on both
    // axes selects the cell of the item it ends on.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    void requestPLAYER_ItemCompound(int compoundId, signed char once);
    // A recipe answer names no material, so one request is out at a time and
    // the answer is its: a material chosen meanwhile is asked for when the
    // one out is answered, refused or lost.
    void requestPLAYER_ItemCompoundDesc(int itemId);
    // Takes 20/52 not from a battle, 21/75 and the 21/77 that answers the
    // request for the selected material (an answer for an earlier selection is
    // dropped); a failed 21/76 ends the request out. An answer with none out
    // is a doubt (a reply twice, or one late): what the panel shows may be
    // another material's, so the buttons wait for a fresh answer asked again.
    bool SegmentHandler(AbstractData* message);
    void receivePLAYER_ItemCompoundDescResult(PLAYER_ItemCompoundDescResult* recipe);
    void receivePLAYER_ItemCompoundResult(PLAYER_ItemCompoundResult* result);
    // Applied whole, then the cells refilled and the count refreshed.
    void receiveItemChange(OPERATION_GetItem* message);
    void onClickCompose(engine::Object* sender);
    void onClickOneKeyCompose(engine::Object* sender);
    // The recipe panel emptied; for a cell with a material, its recipe asked
    // for, its icon shown and the selection frame on the cell.
    void onItemSelected(xpBeiBaoGeDes* cell);
    // The cell of that index selected; the current page is index / 20.
    void ForcedSelectByIndex(int index);
    // The indicator's marker moves to the page's dot (-1: nothing).
    void onPageTurn(int page);
    // Every cell emptied, then the materials in bag order from the first.
    void insert2BagCell();
    // The bag's compound materials in bag order, kept for the page.
    engine::Array* getMaterialInBag();
    // The count of the selected material as "n/3", the buttons by it; with
    // none of it left the panel emptied and cell 0 selected.
    void reflashMaterialCount();
    // The selection frame off, every text empty, both icons gone, both buttons off.
    void cleanLeftPanel();
    // The request out ended (answered, refused or lost): the material wanted since is asked for.
    void endRecipeRequest();
    void beginAniPlay();
    void AniFinish();

    // A compound material: a compound info id of 0 or more, or -2.
    static bool isMaterial(TOVRA::GameItem* item);
    // The leading integer of a text, 0 when it starts with no digit.
    static int leadingCount(const std::string& text);

    // Applies the item message to the role, element by element in the order
    // they came: attributes (1), new bag items (2), removals (3), counts (4),
    // the role's and a mercenary's changed worn equipment (12, 33), items
    // sent again (13) and mercenary attributes (30) with the model's own
    // appliers; every other kind through the message processor's table (the
    // bank (6), worn equipment (10) and texts (127); other kinds change
    // nothing), so a message the caller consumes is applied whole and once.
    // An element with no bytes is skipped; a message from a battle (flag 1)
    // changes nothing. It redraws no widget.
    static void receiveOPERATION_GetItem(OPERATION_GetItem* message);

    // ---- parts ----
    engine::Array* getBagCells() const { return m_pCells; }
    engine::Array* getMaterials() const { return m_pMaterials; }
    int getPageCount() const { return m_nPageCount; }
    int getCurPage() const { return m_nCurPage; }
    int getSelectedItemId() const { return m_nSelectedItemId; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScroll; }
    // The page indicator, or null for one page.
    engine::Node* getIndicator() const;
    qorUiVirtualMenu* getBagMenu() const { return m_pBagMenu; }
    engine::Sprite* getSelectionFrame() const { return m_pSelectionFrame; }
    engine::Sprite* getMaterialFrame() const { return m_pMaterialFrame; }
    engine::Sprite* getResultFrame() const { return m_pResultFrame; }
    engine::TtfLabel* getCountLabel() const { return m_pCountLabel; }
    engine::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    engine::TtfLabel* getCostLabel() const { return m_pCostLabel; }
    engine::TtfLabel* getMoneyLabel() const { return m_pMoneyLabel; }
    engine::MenuItem* getComposeButton() const { return m_pComposeButton; }
    engine::MenuItem* getOneKeyButton() const { return m_pOneKeyButton; }
    TOVRA::AnimatePlayer* getAnimation() const { return m_pAnimation; }
    bool isTap() const { return m_bTap; }

  private:
    JComPose() = default;
    void initBackGround();
    void initBagPanel();
    void initBagPageNode(int pages);
    void trimBag(int pages);

    engine::Sprite* m_pRightPanel = nullptr;
    engine::Sprite* m_pMaterialFrame = nullptr;
    engine::TtfLabel* m_pCountLabel = nullptr;
    engine::TtfLabel* m_pNameLabel = nullptr;
    engine::TtfLabel* m_pCostLabel = nullptr;
    engine::TtfLabel* m_pMoneyLabel = nullptr;
    engine::Sprite* m_pResultFrame = nullptr;
    engine::NineSliceSprite* m_pBagArea = nullptr;
    engine::MenuItem* m_pComposeButton = nullptr;
    engine::MenuItem* m_pOneKeyButton = nullptr;
    engine::Sprite* m_pSelectionFrame = nullptr;  // retained
    qorUiScrollLayer* m_pScroll = nullptr;        // in the bag area for more than one page
    qorUiVirtualMenu* m_pBagMenu = nullptr;       // retained
    TOVRA::AnimatePlayer* m_pAnimation = nullptr;
    engine::Array* m_pMaterials = nullptr;        // retained
    engine::Array* m_pCells = nullptr;            // retained
    int m_nPageCount = 0;
    int m_nCurPage = 0;
    bool m_bTap = false;
    engine::Point m_tCurPoint;
    engine::Point m_tStartPoint;
    float m_fTravelX = 0;
    float m_fTravelY = 0;
    int m_nSelectedItemId = 0;
    // The material whose recipe request is out (0: none), since when, and
    // the material to ask for once it ends (0: none).
    int m_nRecipeOut = 0;
    int64_t m_nRecipeSentAt = 0;
    int m_nRecipeWanted = 0;
    // The selected material was asked for again after a doubt: a second doubt asks no more.
    bool m_bRecipeAskedAgain = false;

  public:
    // As long as the reply timer gives any request.
    static constexpr int64_t kRecipeTimeOutMillis = 15 * 1000;
};
