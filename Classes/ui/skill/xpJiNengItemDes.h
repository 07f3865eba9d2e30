// The skill cell: one row of the skill screen's active or passive list, with
// the stripe on even rows, the icon frame, the skill's icon once its file is
// there (the button the player drags onto the battle-skill bar, with the
// level at its lower right) and the learn or level-up button, which opens
// the skill detail popup or, for a free passive position, the skill
// learning screen.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Array;
class BitmapFontLabel;
class MenuItemSprite;
class Object;
class Sprite;
}  // namespace engine
namespace TOVRA {
class Skill;
}
class qorUiVirtualMenu;

class xpJiNengItemDes : public engine::Node {
  public:
    static constexpr const char* kStripeImage = "ui/jineng/nui_jinengxuexi2.png";
    static constexpr const char* kIconFrameImage = "ui/beibao/n_beibao02_01.png";
    static constexpr const char* kButtonImage = "ui/jineng/nui_jinengxuexi3.png";
    static constexpr const char* kLockImage = "ui/beibao/n_beibao02_03.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
    static constexpr const char* kLevelFont = "ui/n_fnt_font/xinxi12.fnt";

    // An empty cell of the stripe picture's size, autoreleased; null when the
    // node cannot be initialised.
    static xpJiNengItemDes* create();
    ~xpJiNengItemDes() override;
    // Removed for good: no icon reaches the cell any more.
    void cleanup() override;

    // Builds the row for the entry (retained) after the cell went into its
    // list: the entry's state (0 a skill, -1 a free position, -2 a locked one),
    // its index in its own list, the owner of the list and whether the row
    // carries the stripe. The icon joins menu when it arrives.
    void setSkill(TOVRA::Skill* skill, qorUiVirtualMenu* menu, int state, int index, int ownerId,
                  unsigned char withStripe);
    // The learn or level-up button: the popup for an active skill (which asks
    // for the owner's lists again when it closes) or a held passive one, the
    // learning screen in place of the skill window for a free position.
    void onClickDownLearnOrLevelUp(engine::Object* sender);
    // The popup closed: the owner's skills and battle-skill bar asked for again.
    void onExitDescLayer();
    // The icon file of the skill with that id is there (null: it failed).
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int skillId);
    // The level label shows the skill's level; level above 0: the icon is
    // enabled and the level shown, else the icon is grey and disabled and
    // the level hidden. Nothing before the icon has arrived.
    void updateSkillLevel();

    virtual engine::Array* getSkillArr() const { return m_pSkillArr; }
    // Not retained.
    virtual void setSkillArr(engine::Array* skills) { m_pSkillArr = skills; }
    virtual int getState() const { return m_nState; }
    virtual void setState(int state) { m_nState = state; }
    virtual TOVRA::Skill* getSkill() const { return m_pSkill; }
    // Retains the new skill, releases the old one.
    virtual void setSkill(TOVRA::Skill* skill);

    // The menu the icon joins: the skill screen's skill-list menu.
    qorUiVirtualMenu* getMenu() const { return m_pMenu; }
    engine::Sprite* getIconFrame() const { return m_pIconFrame; }
    // Null until the icon has arrived.
    engine::MenuItemSprite* getIconButton() const { return m_pIconButton; }
    engine::BitmapFontLabel* getLevelLabel() const { return m_pLevelLabel; }
    engine::MenuItemSprite* getButton() const { return m_pButton; }
    int getEntryState() const { return m_nEntryState; }
    int getIndex() const { return m_nIndex; }
    int getOwnerId() const { return m_nOwnerId; }

  private:
    xpJiNengItemDes() = default;

    TOVRA::Skill* m_pSkill = nullptr;                // retained
    qorUiVirtualMenu* m_pMenu = nullptr;             // not retained
    engine::Sprite* m_pIconFrame = nullptr;          // a child
    engine::MenuItemSprite* m_pIconButton = nullptr; // a child of the icon frame
    engine::BitmapFontLabel* m_pLevelLabel = nullptr; // a child of the icon button
    engine::MenuItemSprite* m_pButton = nullptr;     // in a menu of the cell
    int m_nEntryState = 0;
    int m_nIndex = 0;
    int m_nOwnerId = -1;
    engine::Array* m_pSkillArr = nullptr;  // not retained
    int m_nState = 0;
};
