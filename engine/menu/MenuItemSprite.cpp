/*
 * Shows one of up to three child images according to the item's state. Setting an image goes
 * through replaceImage, which swaps the child, and then through updateImagesVisibility, which
 * picks the image from the enabled flag alone. A press is shown by selected and unselected, which
 * switch the images themselves. The item owns its images only as children, so the three pointers
 * are valid just as long as those nodes stay attached.
 */
#include "engine/menu/MenuItemSprite.h"

namespace engine {

namespace {
const int kNormalTag = 0x1;
const int kSelectedTag = 0x2;
const int kDisabledTag = 0x3;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ObjectCallback& callback) {
    MenuItemSprite* item = new MenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, callback);
    item->autorelease();
    return item;
}

MenuItemSprite::MenuItemSprite()
    : m_pNormalImage(nullptr), m_pSelectedImage(nullptr), m_pDisabledImage(nullptr) {}

MenuItemSprite::~MenuItemSprite() {}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ObjectCallback& callback) {
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Images are children: the item holds them through its children.
void MenuItemSprite::replaceImage(Node** slot, Node* image, int tag) {
    // Setting the same node again must stop here: it would be added a second time and then removed
    // as the old image.
    if (image == *slot) return;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(0, 0);
    }
    // Removed with cleanup, after the new image is in place; a node that nobody else holds is
    // destroyed by this.
    if (*slot) removeChild(*slot, true);
    *slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(&m_pNormalImage, image, kNormalTag);
    // Only the normal image sets the size. Clearing it leaves the last size, so the hit area
    // remains.
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(&m_pSelectedImage, image, kSelectedTag);
    // During a press this brings back the unpressed look, because the refresh does not read the
    // selected flag.
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(&m_pDisabledImage, image, kDisabledTag);
    updateImagesVisibility();
}

// The images change first; the base then tells the click hook.
void MenuItemSprite::selected() {
    // Without a normal image a press changes no visibility, even when a selected image is set.
    if (m_pNormalImage) {
        if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
        if (m_pSelectedImage) {
            m_pNormalImage->setVisible(false);
            m_pSelectedImage->setVisible(true);
        } else {
            // With no selected image the normal one stays up, so a press does not blank the item.
            m_pNormalImage->setVisible(true);
        }
    }
    MenuItem::selected();
}

void MenuItemSprite::unselected() {
    if (m_pNormalImage) {
        m_pNormalImage->setVisible(true);
        if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
        if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
    }
    MenuItem::unselected();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // The base runs first because the refresh reads the flag it stores.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    if (m_bEnabled) {
        if (m_pNormalImage) m_pNormalImage->setVisible(true);
        if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
        if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
    } else if (m_pDisabledImage) {
        // A disabled item with its own image shows only that one.
        if (m_pNormalImage) m_pNormalImage->setVisible(false);
        if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
        m_pDisabledImage->setVisible(true);
    } else {
        // Disabled without a disabled image, the item looks the same as an enabled one.
        if (m_pNormalImage) m_pNormalImage->setVisible(true);
        if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
    }
}

}  // namespace engine
