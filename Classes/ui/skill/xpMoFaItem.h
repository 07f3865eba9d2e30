// A menu item of the magic mix-skill screen that shows the item images of a
// skill.
#pragma once

#include "engine/base/Callback.h"
#include "engine/menu/MenuItemImage.h"

namespace TOVRA {
class Skill;
}

class xpMoFaItem : public engine::MenuItemImage {
  public:
    // An item without images calling the selector, autoreleased; null when
    // the item cannot be initialised.
    static xpMoFaItem* create(const engine::ObjectCallback& callback);
    template <typename T, typename C>
    static xpMoFaItem* create(T* target, void (C::*selector)(engine::Object*)) {
        return create(engine::ObjectCallback(target, selector));
    }
    ~xpMoFaItem() override;

    // Clears the skill.
    void initData();
    // The normal image shows the skill's first item image, the selected one
    // its second; nothing without a skill (or for an image it lacks).
    void setImage();

    virtual TOVRA::Skill* getNode() const { return m_pSkill; }
    // Retains the new skill and releases the old one; the same skill changes nothing.
    virtual void setNode(TOVRA::Skill* skill);

  private:
    xpMoFaItem() = default;

    TOVRA::Skill* m_pSkill = nullptr;  // retained
};
