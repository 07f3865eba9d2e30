// The promote page of the forging screen (tab 1): for the piece the side
// panel selected it asks the server for the promote detail (70/21) and
// shows the piece now and what it becomes, two attribute rows before and
// after, the strengthen level the promotion needs and the materials with
// how many the player has of each; its button promotes (70/8). No result
// message exists: the next detail of the same piece showing another item
// is the success, with a short animation and a sound. A material's tap
// asks for its description (21/53) and the answer (21/123) opens the item
// view. While it is shown it takes the detail and the description; every
// other message goes on.
#pragma once

#include <string>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class EQUIPMENT_SendEquipUpdateQualityDetail;
class qorHyperTextLayer;
class xpZhuangBei;

namespace TOVRA {
class AnimatePlayer;
}
namespace engine {
class MenuItemSprite;
class Sprite;
class TtfLabel;
}  // namespace engine

class JPromote : public qorUiTouchLayer {
  public:
    static constexpr int kMaterialGap = 10;

    // Null when the layer's init fails.
    static JPromote* create();
    ~JPromote() override;
    // Everything empty, the level arrows and the animation hidden, the button off.
    bool init() override;
    // Registered for main types 70 and 21 while on the stage; leaving stops
    // the animation and empties the page.
    void onEnter() override;
    void onExit() override;

    // The selection callback: keeps the ids and asks for the promote detail. Returns the send result.
    int requestEQUIPMENT_GetEquipUpdateQualityDetail(int makeId, int ownerId);
    // The clean callback: nothing shown, the button off; ids and the promoting flag kept.
    void setInfoToNull();
    void requestEQUIPMENT_EquipUpdateQuality(int makeId, int ownerId);
    // Promotes the piece shown and remembers what it showed.
    void onClickPromote(engine::Object* sender);
    // Asks for the description of the material (the button's tag is its item id).
    void onClickMaterial(engine::Object* sender);

    // Takes the detail (70/22) and a description read whole (21/123).
    bool SegmentHandler(AbstractData* message);
    void receiveEQUIPMENT_SendEquipUpdateQualityDetail(EQUIPMENT_SendEquipUpdateQualityDetail* detail);
    // The materials in a centred row, read up to the shortest array; only as
    // many as fit across the background are built (the rest logged once).
    void initMaterialList(const DynArray<int>& itemIds, const DynArray<int>& iconIds, const DynArray<int>& needed,
                          const DynArray<int>& owned);
    // The success animation from its start, once, with its sound; its end hides it.
    void beginAniPlay();
    void AniFinish();

    // The forging screen (not owned); set right after the page is made.
    void setZhuangBei(xpZhuangBei* screen) { m_pZhuangBei = screen; }
    xpZhuangBei* getZhuangBei() const { return m_pZhuangBei; }

    // ---- parts ----
    int getMakeId() const { return m_nMakeId; }
    int getOwnerId() const { return m_nOwnerId; }
    bool isPromoting() const { return m_bPromoting; }
    // Side 0 the piece now, 1 after promotion.
    engine::Sprite* getItemFrame(int side) const { return m_pFrames[side]; }
    qorHyperTextLayer* getNameText(int side) const { return m_pNames[side]; }
    engine::TtfLabel* getLevelLabel(int side) const { return m_pLevels[side]; }
    engine::Node* getLevelArrows(int side) const { return m_pLevelArrows[side]; }
    // Row 0 or 1: column 0 the attribute's name, 1 its value now, 2 after.
    engine::TtfLabel* getAttributeLabel(int row, int column) const { return m_pAttributes[row][column]; }
    engine::TtfLabel* getRequiredLevel() const { return m_pRequiredLevel; }
    // The buttons' menu (z 100) and, for each material, its count label.
    engine::Node* getMaterialRow() const { return m_pMaterialRow; }
    engine::MenuItemSprite* getPromoteButton() const { return m_pPromoteButton; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    TOVRA::AnimatePlayer* getAnimation() const { return m_pAnimation; }

  private:
    JPromote() = default;
    void initComponent();
    // The icon of the id, centred in the emptied frame.
    void showIcon(engine::Sprite* frame, int iconId);

    xpZhuangBei* m_pZhuangBei = nullptr;        // not owned
    engine::Sprite* m_pBackground = nullptr;    // a child
    engine::Sprite* m_pFrames[2] = {};          // children of the background
    qorHyperTextLayer* m_pNames[2] = {};        // children of the name plates
    engine::TtfLabel* m_pLevels[2] = {};        // children of the background
    engine::Node* m_pLevelArrows[2] = {};       // retained, children of the level labels
    engine::TtfLabel* m_pAttributes[2][3] = {}; // children of the row bars
    engine::TtfLabel* m_pRequiredLevel = nullptr;
    engine::Node* m_pMaterialRow = nullptr;     // a child of the background
    engine::MenuItemSprite* m_pPromoteButton = nullptr;
    engine::Sprite* m_pSelectionFrame = nullptr;  // retained, never shown
    TOVRA::AnimatePlayer* m_pAnimation = nullptr;  // a child of the background
    int m_nMakeId = 0;
    int m_nOwnerId = 0;
    // Set by the button: the piece and what it showed then.
    bool m_bPromoting = false;
    int m_nPromoteMakeId = 0;
    int m_nShownIconId = 0;
    std::string m_strShownName;
    // What the last detail showed as the piece now.
    int m_nCurIconId = 0;
    std::string m_strCurName;
};
