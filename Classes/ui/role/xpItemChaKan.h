// The item details popup that the bag, the role screen, chat, shops, awards
// and forging open: the item's icon, its name line, a header (category,
// wearer job and strengthen level for equipment, the required level for
// other items), the attribute texts the server wrote into the description,
// the sell price and, for equipment, the fighting power with an arrow that
// compares it with the piece worn in the same slot. Callers place it, add it
// where they like and may add buttons to its frame; a touch that both starts
// and ends outside the frame closes it.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class NineSliceSprite;
class Sprite;
}  // namespace engine
namespace TOVRA {
class Equipment;
class GameItem;
}  // namespace TOVRA
class qorUiScrollLayer;

class xpItemChaKan : public qorUiTouchLayer {
  public:
    static constexpr int kWidth = 307;
    static constexpr int kHeight = 509;
    static constexpr const char* kFrameImage = "ui/wupinxinxi/n_wupinxinxi3.png";
    static constexpr const char* kSeparatorImage = "ui/wupinxinxi/n_wupinxinxi2.png";
    static constexpr const char* kPowerImage = "ui/gongyong/ui_zongzl.png";
    static constexpr const char* kPowerFont = "ui/fnt_font/shuzi08.fnt";
    static constexpr const char* kArrowUp = "ui/yongbing/ui_yb08_02.png";
    static constexpr const char* kArrowDown = "ui/yongbing/ui_yb08_01.png";

    // An empty popup (frame, icon holder, touch on and claiming); the caller
    // then calls setItemInfo. Null when its layer cannot be made.
    static xpItemChaKan* create();
    // create() then setItemInfo with the same values.
    static xpItemChaKan* create(TOVRA::GameItem* item, int job, int level, int mercenaryId, bool compare);
    ~xpItemChaKan() override;

    bool init() override;
    // Targeted at -128, swallowing.
    void registerWithTouchDispatcher() override;
    // Notes whether the touch began inside the frame; claims every touch.
    bool touchBegan(engine::Touch* touch) override;
    // Closes the popup when the touch began and ended outside the frame.
    void touchEnded(engine::Touch* touch) override;
    // Removed for good: the icon will not reach it any more.
    void cleanup() override;

    // Shows the item (retained) for a viewer of that job and level (-1: no
    // check); compare asks, for equipment, for the arrow against what the
    // mercenary of that id (-1: the role) wears in the item's slot. A
    // description of one section or none leaves the frame empty.
    void setItemInfo(TOVRA::GameItem* item, int job, int level, int mercenaryId, bool compare);
    // The arrow for equipment against the worn piece of the same slot.
    void compareBattlePower(TOVRA::Equipment* equipment, int mercenaryId);
    // The icon of the shown item's make id is there.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int makeId);
    // Removes the popup from its parent with clean-up.
    void onReturn(engine::Object* sender);

    TOVRA::GameItem* getItem() const { return m_pItem; }
    int getViewerJob() const { return m_nJob; }
    int getViewerLevel() const { return m_nLevel; }
    int getMercenaryId() const { return m_nMercenaryId; }
    // Callers add their buttons here.
    engine::NineSliceSprite* getFrame() const { return m_pFrame; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScroll; }
    engine::Sprite* getIconSprite() const { return m_pIconSprite; }
    // Made only when the arrow is shown.
    engine::Node* getComparisonNode() const { return m_pCompareNode; }
    // Made only for equipment.
    engine::Node* getPowerNode() const { return m_pPowerNode; }

    // The name of an equipment slot (UTF-8); "" outside 0 to 8.
    static std::string slotName(int slot);
    // The header lines before the description's own: for equipment the
    // category, the first job the mask names (red when the viewer's job is
    // not in it) and the strengthen level; for other kinds section 1 and the
    // required level (red when the viewer's level is below it). UTF-8.
    static std::string headerText(TOVRA::GameItem* item, const std::string& section1, int job, int level);

  private:
    xpItemChaKan() = default;
    // The shown item's contents go (the frame and icon holder stay).
    void clearContents();
    void addSeparator(float& y);
    // One hypertext line into the scroll layer at (x, y); its height.
    float addLine(const std::string& text, float x, float y, int width, float fontSize, const engine::Color3& colour,
                  bool hang);
    void compareWith(TOVRA::GameItem* item, int mercenaryId);

    TOVRA::GameItem* m_pItem = nullptr;            // retained
    engine::NineSliceSprite* m_pFrame = nullptr;   // a child
    engine::Sprite* m_pIconSprite = nullptr;       // a child of the holder
    engine::Node* m_pIconHolder = nullptr;         // retained
    qorUiScrollLayer* m_pScroll = nullptr;         // a child of the frame
    engine::Node* m_pTitle = nullptr;              // a child of the frame
    engine::Node* m_pCompareNode = nullptr;        // in the scroll layer
    engine::Node* m_pPowerNode = nullptr;          // in the scroll layer
    int m_nJob = -1;
    int m_nLevel = -1;
    int m_nMercenaryId = -1;
    bool m_bTouchBeganInside = false;
};
