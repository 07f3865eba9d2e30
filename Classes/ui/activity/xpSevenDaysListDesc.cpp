/*
 * Builds one day row as a menu item with two pictures on it and asks the server for the item's day
 * when it is chosen. create only stores the menu; initData makes the item, tags it with the day
 * and adds it to that menu, so a row must pass initData before it can be chosen.
 */
#include "ui/activity/xpSevenDaysListDesc.h"

#include <string>

#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "ui/activity/xpSevenDays.h"
#include "ui/base/xpUiVirtualMenu.h"

namespace {

// The first seven are the days' own pictures, the next seven their reached-state pictures: day 2
// uses entries 2 and 9.
const char* const kPictures[] = {
    "ui_qirili04_01.png", "ui_qirili04_02.png", "ui_qirili04_03.png", "ui_qirili04_04.png",
    "ui_qirili04_05.png", "ui_qirili04_06.png", "ui_qirili04_07.png", "ui_qirili04_08.png",
    "ui_qirili04_09.png", "ui_qirili04_10.png", "ui_qirili04_11.png", "ui_qirili04_12.png",
    "ui_qirili04_13.png", "ui_qirili04_14.png",
};

engine::Sprite* picture(const char* name) {
    return engine::Sprite::create(std::string(xpSevenDaysListDesc::kFolder) + name);
}

}  // namespace

xpSevenDaysListDesc* xpSevenDaysListDesc::create(xpUiVirtualMenu* menu) {
    xpSevenDaysListDesc* row = new xpSevenDaysListDesc();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->setVirtualMenu(menu);
    row->autorelease();
    return row;
}

const char* xpSevenDaysListDesc::pictureName(int index) {
    if (index < 0 || index >= 2 * kDays) return nullptr;
    return kPictures[index];
}

bool xpSevenDaysListDesc::initData(int day, int currentDay) {
    // Refused before anything is made, so a false return leaves the row empty and the menu
    // untouched.
    if (day < 0 || day >= kDays) return false;
    engine::Sprite* highlight = engine::Sprite::create(kHighlight);
    const engine::Size size = highlight != nullptr ? highlight->getContentSize() : engine::Size(0, 0);
    // The unselected look is an empty node of the highlight's size, so only the two pictures show
    // until the row is selected.
    engine::Node* normal = engine::Node::create();
    normal->setContentSize(size);
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, highlight, nullptr, this, &xpSevenDaysListDesc::onTagMenu);

    if (engine::Sprite* name = picture(kPictures[day])) {
        name->setAnchorPoint(engine::Point(0.5f, 0));
        name->setPosition(size.width / 2, size.height / 2 - 2);
        item->addChild(name);
    }
    engine::Sprite* state =
        currentDay < day ? engine::Sprite::create(kToCome) : picture(kPictures[day + kDays]);
    if (state != nullptr) {
        // The two pictures overlap by 4 around mid-height: with a highlight 60 high the day's
        // picture starts at 28 and the state picture ends at 32.
        state->setAnchorPoint(engine::Point(0.5f, 1));
        state->setPosition(size.width / 2, size.height / 2 + 2);
        item->addChild(state);
    }

    setContentSize(item->getContentSize());
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(0, 0);
    item->setTag(day);
    addChild(item);
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->addItem(item);
    return true;
}

void xpSevenDaysListDesc::onTagMenu(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item != nullptr) xpSevenDays::rREWARD_GetSevenDayList(item->getTag());
}
