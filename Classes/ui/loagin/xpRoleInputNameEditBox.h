// The role name box: an edit box whose touch area is a rectangle of the
// parent's space, so the caption beside it opens the keyboard too.
#pragma once

#include "engine/ui/EditBox.h"

namespace engine {
class NineSliceSprite;
}

class xpRoleInputNameEditBox : public engine::EditBox {
  public:
    // Null when the normal background is missing.
    static xpRoleInputNameEditBox* create(const engine::Size& size, engine::NineSliceSprite* normal,
                                          engine::NineSliceSprite* highlighted,
                                          engine::NineSliceSprite* disabled);

    virtual const engine::Rect& getTouchBox() const { return m_rectTouchBox; }
    virtual void setTouchBox(const engine::Rect& box) { m_rectTouchBox = box; }

    // Inside when the touch, in the parent's space, lies in the touch box.
    bool isTouchInside(engine::Touch* touch) override;

  private:
    engine::Rect m_rectTouchBox;
};
