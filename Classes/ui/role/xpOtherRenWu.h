// The panel of another player, made from his filled KNetPlayerInfo record:
// his name, level, battle power and guild line, the equipment he wears in
// the slots 0 to 6, his skills and the mercenaries of his line-up, each as
// a cell. A cell touched shows its details on the card at the panel's right
// edge; a touch that begins and ends outside the panel closes it. Its owner
// adds it to the root layer; opening it by name gives it no record, so that
// creator refuses.
#pragma once

#include <string>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Array;
class NineSliceSprite;
}  // namespace engine
namespace TOVRA {
class Equipment;
}  // namespace TOVRA
class KNetPlayerInfo;
class qorUiVirtualMenu;
class xpBeiBaoGeDes;
class xpOtherRenWuShuXing;
class xpYongBingDes;

class xpOtherRenWu : public qorUiScreenLayer {
  public:
    static constexpr const char* kBackgroundImage = "ui/wupinxinxi/n_wupinxinxi3.png";
    static constexpr const char* kCellImage = "ui/beibao/n_beibao02.png";
    static constexpr float kWidth = 292;
    static constexpr float kCellScale = 0.7f;
    static constexpr int kShownSlots = 7;

    // The registry's creator: no record to show, so always null (logged).
    static xpOtherRenWu* create();
    // The panel of the record (retained); null for a null record or when it cannot be built.
    static xpOtherRenWu* create(KNetPlayerInfo* player);
    // Takes the card away and lets go of the record through its own release,
    // which stops it listening even while its owner still holds it.
    ~xpOtherRenWu() override;

    bool init() override;

    virtual KNetPlayerInfo* getPlayer() const { return m_pPlayer; }
    // Nothing for the record held; else retains the new one and lets go of the old one through its own
    // release.
    virtual void setPlayer(KNetPlayerInfo* player);

    // The entry of a touched cell (null: nothing).
    void onClickDown_Item_Equip(engine::Object* sender);
    void onClickDown_Item_Skill(engine::Object* sender);
    void onClickDown_Item_Mer(engine::Object* sender);
    // The card filled and placed; an index outside the record shows nothing new.
    void chaKanItem(TOVRA::Equipment* equipment);
    void chaKanSkill(int index);
    void chaKanMer(int index);
    // Removes the panel from its parent.
    void onClose(engine::Object* sender);
    // Element n of the array, or null when there is none.
    static xpYongBingDes* findBattleYongBing(engine::Array* mercenaries, int n);
    // The pages of the panel, which only makes the card: the first shows it,
    // the other two (whose pages it never makes) hide it.
    void onClickDown_shuXing(engine::Object* sender);
    void onClickDown_yongBing1(engine::Object* sender);
    void onClickDown_yongBing2(engine::Object* sender);

    // Whether the touch began inside the background; the cells' menus take the beginning only.
    bool touchBegan(engine::Touch* touch) override;
    // Outside the background, after a beginning outside it: the panel closes.
    void touchEnded(engine::Touch* touch) override;

    xpOtherRenWuShuXing* getCard() const { return m_pCard; }
    engine::NineSliceSprite* getBackground() const { return m_pBackground; }
    // The rows' holder on the background.
    engine::Node* getRows() const { return m_pRows; }
    qorUiVirtualMenu* getEquipMenu() const { return m_pEquipMenu; }
    qorUiVirtualMenu* getSkillMenu() const { return m_pSkillMenu; }
    qorUiVirtualMenu* getMerMenu() const { return m_pMerMenu; }

  private:
    explicit xpOtherRenWu(KNetPlayerInfo* player);
    void addCaption(const std::string& text);
    // A new cell of the row at (x, y) that moves x on.
    xpBeiBaoGeDes* addCell(int tag, qorUiVirtualMenu* menu);
    void nextLine();
    void placeCard();

    qorUiVirtualMenu* m_pEquipMenu = nullptr;          // retained
    qorUiVirtualMenu* m_pSkillMenu = nullptr;          // retained
    qorUiVirtualMenu* m_pMerMenu = nullptr;            // retained
    xpOtherRenWuShuXing* m_pCard = nullptr;            // a child
    KNetPlayerInfo* m_pPlayer = nullptr;               // retained
    engine::NineSliceSprite* m_pBackground = nullptr;  // a child
    engine::Node* m_pRows = nullptr;                   // a child of the background
    bool m_bBeganInside = false;
    float m_fX = 0;
    float m_fY = 0;
    float m_fCellHeight = 0;
};
