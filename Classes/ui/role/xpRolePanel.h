// The upright card of one fighter: the player's role, one of his mercenaries,
// another player or another player's mercenary. From the bottom up: the
// attribute board (grid, top line, experience bar, buttons), the battle-power
// plate, and the portrait frame with nine equipment cells round the figure
// and the name and level above it. The card takes no touches itself: its
// owner forwards them to the two virtual menus it was given, the cell menu
// (the cells' item entries) and the button menu (the card's buttons).
// Own cards follow the model every frame while on the stage; cards of
// another player are drawn once from his record.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Dictionary;
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace engine
class KNetPlayerInfo;
class qorScale2Sprite;
class qorUiVirtualMenu;
class xpBattlePowerFontNode;
class xpBeiBaoGeDes;
class xpYongBingDes;

class xpRolePanel : public engine::Layer {
  public:
    static constexpr float kHeight = 535;
    static constexpr float kExpLength = 309;
    static constexpr int kFirstValueTag = 16;
    static constexpr int kTopLineTag = 32;
    static constexpr int kSecondLineTag = 33;
    static constexpr int kTrainingMenu = 4005;
    static constexpr int kCellCount = 9;
    static constexpr const char* kPortraitImage = "ui/renwushuxing/n_renwushuxing01.png";
    static constexpr const char* kBoardImage = "ui/renwushuxing/n_renwushuxing02.png";
    static constexpr const char* kOtherMercenaryBoardImage = "ui/yongbing/n_yongbing03_01.png";
    static constexpr const char* kCellImage = "ui/beibao/n_beibao04.png";
    static constexpr const char* kInBattleImage = "battle/prewar/yongbing/ui_bzyb01.png";
    static constexpr const char* kPowerFont = "ui/n_fnt_font/xinxi18.fnt";
    // The equipment slots in the order their cells are built (cell tag = place in this list).
    static const int kSlotOrder[kCellCount];

    // The player's own role.
    static xpRolePanel* createRole(qorUiVirtualMenu* cellMenu, qorUiVirtualMenu* buttonMenu);
    // One of the role's mercenaries; the flag changes nothing on the card.
    static xpRolePanel* createYongBing(xpYongBingDes* mercenary, qorUiVirtualMenu* cellMenu,
                                       qorUiVirtualMenu* buttonMenu, unsigned char flag);
    // Another player (mercenary null) or one of his mercenaries. The record is
    // not retained: the owner keeps it alive as long as the card.
    static xpRolePanel* createRole(qorUiVirtualMenu* cellMenu, KNetPlayerInfo* player,
                                   xpYongBingDes* mercenary);
    // Forgets the card as listener of its dismiss question.
    ~xpRolePanel() override;

    void initComponent(xpYongBingDes* mercenary, qorUiVirtualMenu* cellMenu, qorUiVirtualMenu* buttonMenu,
                       unsigned char flag);
    void initComponent(qorUiVirtualMenu* cellMenu, KNetPlayerInfo* player, xpYongBingDes* mercenary);
    void setRoleInfo();
    void setYongBingInfo(unsigned char flag);
    void setNetRoleInfo();
    void setNetYongBingInfo();
    void initBattlePowerFont(int power);
    void updateBattlePowerFont(int power);
    // The bag has slid to training (non-zero): the bag button shows; else the training button.
    void setMenuItemState(unsigned char bagSlid);

    void onClickDownPeiYang(engine::Object* sender);
    void onClickDownBeiBao(engine::Object* sender);
    void onClickDownGengDuoShuXing(engine::Object* sender);
    void onClickDownFangQi(engine::Object* sender);
    // The dismiss question's answer: 2 OK, 3 cancel, 4 close.
    void onConfirm(int answer);

    // The fill length of current experience e of next-level experience n.
    static float experienceLength(int current, int next);

    // Own cards: the texts, power, experience and buttons follow the model.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    virtual int getMerId() const { return m_nMerId; }
    virtual void setMerId(int id) { m_nMerId = id; }
    virtual xpYongBingDes* getYongBing() const { return m_pYongBing; }
    virtual void setYongBing(xpYongBingDes* mercenary) { m_pYongBing = mercenary; }
    virtual engine::Dictionary* getEquipmentsDictionnary() const { return m_pEquipments; }
    // Retains the new dictionary and releases the old one.
    virtual void setEquipmentsDictionnary(engine::Dictionary* cells);
    virtual int getIndex() const { return m_nIndex; }
    virtual void setIndex(int index) { m_nIndex = index; }
    virtual KNetPlayerInfo* getPlayer() const { return m_pPlayer; }
    // Nothing for the record held; else retains the new one and releases the old one through its own release.
    virtual void setPlayer(KNetPlayerInfo* player);

    // The cell of an equipment slot, or null.
    xpBeiBaoGeDes* getCell(int slot) const;
    engine::Sprite* getPortrait() const { return m_pPortrait; }
    engine::Sprite* getBoard() const { return m_pBoard; }
    // A value or line label of the board by its tag, or null.
    engine::Node* getBoardLabel(int tag) const;
    engine::Node* getFigure() const { return m_pFigure; }
    engine::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    engine::TtfLabel* getLevelLabel() const { return m_pLevelLabel; }
    xpBattlePowerFontNode* getPowerNumber() const { return m_pPowerNumber; }
    engine::Sprite* getPowerPlate() const { return m_pPowerPlate; }
    engine::Sprite* getInBattleMarker() const { return m_pInBattle; }
    engine::MenuItem* getDismissButton() const { return m_pDismissButton; }
    engine::MenuItem* getTrainingButton() const { return m_pTrainingButton; }
    engine::MenuItem* getBagButton() const { return m_pBagButton; }
    engine::MenuItem* getMoreButton() const { return m_pMoreButton; }
    qorScale2Sprite* getExpFill() const { return m_pExpFill; }
    bool isStatic() const { return m_bStatic; }
    int getShownPower() const { return m_nShowPower; }

  private:
    xpRolePanel() = default;
    template <typename Build>
    static xpRolePanel* make(const Build& build);

    void buildFrame(bool otherMercenary);
    void buildCells();
    void fillCells(engine::Dictionary* equipment);
    void buildFigure();
    void buildOwnGrid();
    void buildTopLine(const std::string& text);
    void buildExpBar();
    void buildButtons(bool mercenary);
    void buildInBattleMarker();
    engine::MenuItem* button(const char* caption, void (xpRolePanel::*handler)(engine::Object*));
    void registerButton(engine::MenuItem* item);
    int currentPower() const;

    int m_nMerId = -1;
    xpYongBingDes* m_pYongBing = nullptr;         // not owned
    engine::Dictionary* m_pEquipments = nullptr;  // slot -> xpBeiBaoGeDes, retained
    int m_nIndex = 0;
    int m_nShowPower = 0;
    // What the own card's texts were last made from (level, job, hp, attacks, armour,
    // resistance): the texts are made again only when one of them changes.
    std::array<int, 7> m_aShownValues{};
    bool m_bValuesShown = false;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Sprite* m_pBoard = nullptr;
    qorUiVirtualMenu* m_pCellMenu = nullptr;  // not owned
    qorUiVirtualMenu* m_pBtnMenu = nullptr;   // not owned
    engine::Sprite* m_pPowerPlate = nullptr;
    xpBattlePowerFontNode* m_pPowerNumber = nullptr;
    engine::Sprite* m_pInBattle = nullptr;
    bool m_bStatic = false;
    KNetPlayerInfo* m_pPlayer = nullptr;  // stored by the builder without a retain
    bool m_bOwnsPlayer = false;           // set once setPlayer has retained it
    engine::Node* m_pFigure = nullptr;
    engine::TtfLabel* m_pNameLabel = nullptr;
    engine::TtfLabel* m_pLevelLabel = nullptr;
    engine::MenuItem* m_pDismissButton = nullptr;
    engine::MenuItem* m_pTrainingButton = nullptr;
    engine::MenuItem* m_pBagButton = nullptr;
    engine::MenuItem* m_pMoreButton = nullptr;
    qorScale2Sprite* m_pExpFill = nullptr;
};
