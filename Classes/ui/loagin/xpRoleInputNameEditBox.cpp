/*
 * Creates the edit box from its background sprites, of which only the normal one is required, and
 * replaces the hit test with a check against a separately set rectangle.
 */
#include "ui/loagin/xpRoleInputNameEditBox.h"

#include "engine/touch/Touch.h"

xpRoleInputNameEditBox* xpRoleInputNameEditBox::create(const engine::Size& size, engine::NineSliceSprite* normal,
                                                       engine::NineSliceSprite* highlighted,
                                                       engine::NineSliceSprite* disabled) {
    xpRoleInputNameEditBox* box = new xpRoleInputNameEditBox();
    if (normal == nullptr || !box->initWithSizeAndBackgroundSprite(size, normal)) {
        delete box;
        return nullptr;
    }
    if (highlighted != nullptr) box->setBackgroundForState(highlighted, kStateHighlighted);
    if (disabled != nullptr) box->setBackgroundForState(disabled, kStateDisabled);
    box->autorelease();
    return box;
}

bool xpRoleInputNameEditBox::isTouchInside(engine::Touch* touch) {
    // Without a parent there is no space to convert into. The rectangle does not follow the box,
    // so moving the box calls for a new setTouchBox.
    if (touch == nullptr || getParent() == nullptr) return false;
    return m_rectTouchBox.containsPoint(getParent()->convertTouchToNodeSpace(touch));
}
