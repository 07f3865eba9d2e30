// One slot of the battle-skill bar: slot 0 takes an active skill, slots 1 to
// 3 passive ones (the type badge says which). A slot that shows a skill keeps
// its record and, once the icon file is there, the icon button the player
// drags to another slot or off the bar.
#pragma once

#include "engine/sprite/Sprite.h"

namespace TOVRA {
class Skill;
}
class qorUiVirtualMenu;

class xpJiNengBeiZhanDes : public engine::Sprite {
  public:
    static constexpr const char* kSlotImage = "ui/beibao/n_beibao02_01.png";
    static constexpr const char* kActiveBadge = "ui/jineng/x_jnmianban05.png";
    static constexpr const char* kPassiveBadge = "ui/jineng/x_jnmianban06.png";
    static constexpr const char* kLockImage = "ui/beibao/n_beibao02_03.png";

    // The slot on that picture (no skill, state 0, type 0), autoreleased;
    // null when the picture cannot be loaded.
    static xpJiNengBeiZhanDes* create(const char* file);
    ~xpJiNengBeiZhanDes() override;
    // Removed for good: no icon reaches the slot any more.
    void cleanup() override;

    // Puts the skill into the slot when the slot is open and the skill's kind
    // is the slot's type (its icon is fetched); otherwise the slot stays as it
    // was and, for a kind it refuses, a notice says what the slot takes.
    // True when the slot took the skill.
    bool setSkillToOwn(TOVRA::Skill* skill);
    // Empty again: the skill, its icon (also out of the bar menu) and every
    // picture go; the lock (for state -2) and the type badge are laid on again.
    void setSkillToNone();
    // Stores the type and adds its badge (every call adds one).
    void setSkillType(int type);
    // Stores the state; -2 adds the lock picture.
    void setSkillState(int state);
    // The icon file of the skill with that id is there (null: it failed);
    // dropped unless the slot still holds that skill.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int skillId);

    virtual TOVRA::Skill* getSkill() const { return m_pSkill; }
    // Retains the new skill, releases the old one.
    virtual void setSkill(TOVRA::Skill* skill);
    virtual unsigned char getIsBeOwn() const { return m_uIsBeOwn; }
    virtual void setIsBeOwn(unsigned char own) { m_uIsBeOwn = own; }
    virtual int getState() const { return m_nState; }
    virtual void setState(int state) { m_nState = state; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int type) { m_nType = type; }
    virtual qorUiVirtualMenu* getqorUiVirtualMenu() const { return m_pMenu; }
    // Not retained.
    virtual void setqorUiVirtualMenu(qorUiVirtualMenu* menu) { m_pMenu = menu; }

    // The skill's id while the slot holds one, else -1.
    int getSkillId() const;
    // The icon button; null while the slot is empty or its icon has not arrived.
    engine::Node* getIconButton() const { return m_pIconButton; }

  private:
    xpJiNengBeiZhanDes() = default;

    TOVRA::Skill* m_pSkill = nullptr;  // retained
    unsigned char m_uIsBeOwn = 0;
    int m_nState = 0;
    int m_nType = 0;
    qorUiVirtualMenu* m_pMenu = nullptr;      // not retained
    engine::Node* m_pIconButton = nullptr;    // a child
};
