// A popup of one of another player's mercenaries: the mercenary's card
// beside the attribute board with its sixteen values (green where one of
// its buffs works on them) and its row of five potential stars. Nothing
// opens it yet. It claims every touch and does nothing with them.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Sprite;
}  // namespace engine
class KNetPlayerInfo;
class qorUiVirtualMenu;
class xpRolePanel;
class xpYongBingDes;

class xpOtherYongBingShuXing : public qorUiTouchLayer {
  public:
    static constexpr const char* kBoardImage = "ui/renwushuxing/n_renwushuxing05.png";
    static constexpr const char* kStarPlateImage = "ui/yongbing/n_yongbing03.png";
    static constexpr const char* kSlotImage = "ui/yongbing/n_yongbing01.png";
    static constexpr const char* kStarImage = "ui/gongyong/ui_g46.png";
    static constexpr const char* kCoverImage = "ui/yongbing/n_yongbing02.png";
    static constexpr const char* kCaptionFont = "ui/fnt_font/bmwz.fnt";
    static constexpr int kStarSlots = 5;
    static constexpr int kStarFrames = 6;

    // The record is retained, the cell menu (given to the card) and the
    // mercenary are not; null when it cannot be made.
    static xpOtherYongBingShuXing* create(KNetPlayerInfo* player, xpYongBingDes* mercenary,
                                          qorUiVirtualMenu* cellMenu);
    // Lets go of the record through its own release.
    ~xpOtherYongBingShuXing() override;

    void initComponent(xpYongBingDes* mercenary);
    // The sixteen values anew.
    void initPlayerDataDisplay();
    // The potential stars anew.
    void updateVeinsLevelNode();

    // The star frame a slot shows at a potential star level, -1 for an empty
    // slot: with a level below 6 the first that many slots show frame 0; from
    // 6 on, of q = level / 5 and r = level % 5, the first r slots show frame
    // q and the others frame q - 1, never beyond the last frame.
    static int starFrame(int level, int slot);

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override { (void)touch; }

    virtual KNetPlayerInfo* getPlayer() const { return m_pPlayer; }
    // Nothing for the record held; else retains the new one and lets go of the old one through its own
    // release.
    virtual void setPlayer(KNetPlayerInfo* player);

    xpRolePanel* getCard() const { return m_pCard; }
    engine::Sprite* getBoard() const { return m_pBoard; }
    engine::Node* getAttributeNode() const { return m_pAttributeNode; }
    engine::Node* getStarNode() const { return m_pStarNode; }

  private:
    xpOtherYongBingShuXing() = default;

    engine::Node* m_pAttributeNode = nullptr;  // a child of the board
    xpYongBingDes* m_pMercenary = nullptr;     // not retained
    engine::Node* m_pStarNode = nullptr;       // a child of the board
    engine::Sprite* m_pBoard = nullptr;        // a child
    qorUiVirtualMenu* m_pCellMenu = nullptr;   // not retained
    KNetPlayerInfo* m_pPlayer = nullptr;       // retained
    xpRolePanel* m_pCard = nullptr;            // a child
};
