/*
 * Small widgets that each adjust one step of an engine class: a check box that changes its mark on
 * activation alone, a node that clips what it draws, a loading bar that uncovers its child through
 * a clip area, and a menu that ignores touches starting outside a container. Their create
 * functions share made, which handles a failed init. For the loading bar the order matters, since
 * its clip area is computed from the content size and the direction.
 */
#include "ui/klib/KUiSmallWidgets.h"

#include <cmath>

#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "ui/base/qorUiCliper.h"
#include "ui/klib/KSpineJson.h"

namespace {

template <typename T>
T* made(T* object) {
    // On failure nothing else holds the object yet, so it is deleted directly and the caller gets
    // null. On success it is autoreleased, so a caller that wants to keep it must retain it or add
    // it to a parent.
    if (!object->init()) {
        delete object;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace

// --- KUiCheckBox ------------------------------------------------------------------------

KUiCheckBox* KUiCheckBox::create() {
    return made(new KUiCheckBox());
}

void KUiCheckBox::setSelectedState(bool selected) {
    if (selected) {
        // Calls the base class by name, because this class's own selected and unselected do
        // nothing.
        engine::MenuItemSprite::selected();
    } else {
        engine::MenuItemSprite::unselected();
    }
}

// Empty, so that press feedback leaves the mark alone. KUiScrollBase::touchEnded calls unselected
// and then activate: if unselected cleared the mark, a checked box would be toggled straight back
// to checked.
void KUiCheckBox::selected() {}

void KUiCheckBox::unselected() {}

void KUiCheckBox::activate() {
    if (!isEnabled()) return;
    // Toggled before the base class runs the callback, so the callback sees the new state.
    setSelectedState(!isSelected());
    engine::MenuItemSprite::activate();
}

// --- KUiClipNode ------------------------------------------------------------------------

KUiClipNode* KUiClipNode::create() {
    return made(new KUiClipNode());
}

bool KUiClipNode::init() {
    if (!engine::TintNode::init()) return false;
    setCascadeOpacityEnabled(true);
    return true;
}

void KUiClipNode::visit() {
    if (!isVisible()) return;
    // Both corners are converted, so the node's position and scale in the world are taken into
    // account.
    const engine::Point low = convertToWorldSpace(m_tClipOrg);
    const engine::Point high =
        convertToWorldSpace(engine::Point(m_tClipOrg.x + m_tClipSize.width, m_tClipOrg.y + m_tClipSize.height));
    // The size is cut from the difference, not from the cut corners: from 10.6 to 20.4 gives a
    // start of 10 and a width of 9.
    pushClipRect(engine::Rect(std::trunc(low.x), std::trunc(low.y), std::trunc(high.x - low.x),
                              std::trunc(high.y - low.y)));
    engine::TintNode::visit();
    // Has to match the push above, or the clip would stay on for whatever is drawn next. An
    // invisible node returns before either call.
    popClipRect();
}

// --- KUiLoadingBar ----------------------------------------------------------------------

KUiLoadingBar* KUiLoadingBar::create() {
    return made(new KUiLoadingBar());
}

bool KUiLoadingBar::init() {
    // A plain node: the bar's opacity is its own.
    return engine::TintNode::init();
}

bool KUiLoadingBar::initWithBarNode(engine::Node* bar, bool rightToLeft) {
    if (bar == nullptr) return k_gt_InsertBreakpoint(0) != 0;
    const engine::Size size = bar->getContentSize();
    setContentSize(size);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // A bar that already has a parent is refused, the current bar included. This comes before
    // removeAllChildren, so the old bar stays in place, though the size and anchor are already
    // those of the new one.
    if (bar->getParent() != nullptr) return k_gt_InsertBreakpoint(0) != 0;
    removeAllChildren();
    addChild(bar);
    bar->setPosition(size.width / 2, size.height / 2);
    m_bRightToLeft = rightToLeft;
    // Same percentage, but the clip area has to be worked out again for the new size and
    // direction.
    setPercentage(getPercentage());
    return true;
}

bool KUiLoadingBar::initWithBariFile(const std::string& file, int kind, const engine::Size& size,
                                     const engine::Rect& capInsets, bool rightToLeft) {
    engine::Node* bar = nullptr;
    // 0 is a plain sprite at its own size, 9 one stretched slice, 2 two mirrored halves. Another
    // kind returns true without touching the widget.
    if (kind == 0) {
        bar = engine::Sprite::create(file);
    } else if (kind == 9) {
        engine::NineSliceSprite* slice = engine::NineSliceSprite::create(file, engine::Rect(), capInsets);
        if (slice != nullptr) slice->setPreferredSize(size);
        bar = slice;
    } else if (kind == 2) {
        engine::NineSliceSprite* left = engine::NineSliceSprite::create(file, engine::Rect(), capInsets);
        engine::NineSliceSprite* right = engine::NineSliceSprite::create(file, engine::Rect(), capInsets);
        if (left != nullptr && right != nullptr) {
            // The image covers the left half and its mirror the right. At a width of 200 both are
            // 100 wide, centred at 50 and 150.
            const engine::Size half(size.width / 2, size.height);
            bar = engine::Node::create();
            // initWithBarNode reads the size from the bar, so the holder needs it set explicitly.
            bar->setContentSize(size);
            bar->setAnchorPoint(engine::Point(0.5f, 0.5f));
            left->setPreferredSize(half);
            left->setPosition(size.width / 4, size.height / 2);
            right->setPreferredSize(half);
            right->setPosition(size.width - size.width / 4, size.height / 2);
            right->setScaleX(-1);
            bar->addChild(left);
            bar->addChild(right);
        }
    } else {
        return true;
    }
    if (bar == nullptr) return k_gt_InsertBreakpoint(0) != 0;
    return initWithBarNode(bar, rightToLeft);
}

void KUiLoadingBar::setPercentage(float percentage) {
    m_fPercentage = percentage;
    const engine::Size& size = getContentSize();
    const float w = size.width, h = size.height;
    if (m_bRightToLeft) {
        // The percentage is a fraction of 1 and is not clamped. At width 200 and 0.25 the visible
        // part runs from 150 to 200 here, and from 0 to 50 in the other direction. The bar itself
        // is not scaled.
        const float left = w * (1 - percentage);
        setClipOrg(engine::Point(left, 0));
        setClipSize(engine::Size(w - left, h));
    } else {
        setClipOrg(engine::Point(0, 0));
        setClipSize(engine::Size(w * percentage, h));
    }
}

// --- KUiContainerMenu -------------------------------------------------------------------

KUiContainerMenu* KUiContainerMenu::create() {
    return made(new KUiContainerMenu());
}

bool KUiContainerMenu::touchBegan(engine::Touch* touch) {
    if (m_pContainer != nullptr) {
        // Compared in the container's own space, so its position and scale are allowed for.
        // Without a container the menu takes touches as usual.
        const engine::Point at = m_pContainer->convertToNodeSpace(touch->getLocation());
        const engine::Size& size = m_pContainer->getContentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) return false;
    }
    return engine::Menu::touchBegan(touch);
}
