/*
 * Builds a touch menu around ready items or an image item and forwards its anchor point, tag and
 * enabled state to them. Each way of creating one ends in the overload taking a vector, which
 * sizes the button once, from its first item. The first item is looked up among the children at
 * each call, so the setters follow the current children.
 */
#include "ui/base/qorUiButton.h"

#include "engine/base/Array.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"

qorUiButton* qorUiButton::create(const char* normal, const char* selected, const char* disabled,
                                 const engine::ObjectCallback& callback) {
    if (normal == nullptr) return nullptr;
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        normal, selected != nullptr ? selected : "", disabled != nullptr ? disabled : "", callback);
    if (item == nullptr) return nullptr;
    // The null ends the template overload's item list, which holds this one item.
    return create(item, nullptr);
}

qorUiButton* qorUiButton::create(const std::vector<engine::MenuItem*>& items) {
    qorUiButton* button = new qorUiButton();
    if (!button->initWithItems(items)) {
        delete button;
        return nullptr;
    }
    // With no items the content size stays as the init left it.
    if (engine::MenuItem* item = button->firstItem()) button->setContentSize(item->getContentSize());
    button->autorelease();
    return button;
}

qorUiButton* qorUiButton::createWithArray(engine::Array* items) {
    std::vector<engine::MenuItem*> list;
    if (items != nullptr) {
        for (engine::Object* object : *items) {
            // Objects that are no menu items are dropped; a null array gives an empty list.
            if (engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(object)) list.push_back(item);
        }
    }
    return create(list);
}

engine::MenuItem* qorUiButton::firstItem() const {
    for (engine::Node* child : getChildren()) {
        if (engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(child)) return item;
    }
    return nullptr;
}

void qorUiButton::setAnchorPoint(const engine::Point& point) {
    if (engine::MenuItem* item = firstItem()) item->setAnchorPoint(point);
}

void qorUiButton::setTag(int tag) {
    engine::Menu::setTag(tag);
    if (engine::MenuItem* item = firstItem()) item->setTag(tag);
}

void qorUiButton::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kDefaultPriority, true);
}

void qorUiButton::setEnabled(bool enabled) {
    engine::Menu::setEnabled(enabled);
    // Unlike the anchor point and the tag, the switch reaches each item and not just the first.
    for (engine::Node* child : getChildren()) {
        if (engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(child)) item->setEnabled(enabled);
    }
}
