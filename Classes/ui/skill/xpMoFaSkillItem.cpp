/*
 * Packs an entry's array, type and index into one int tag and finds the picture for a type and
 * index.
 */
#include "ui/skill/xpMoFaSkillItem.h"

#include "engine/menu/MenuItemImage.h"
#include "engine/sprite/Sprite.h"

namespace {

struct ImageTable {
    int entries;
    const char* first;
    const char* others;
};

// The type is the position in this table. Index 0 takes the first picture and the rest share the
// other: type 1 accepts 0 to 8.
const ImageTable kTables[] = {
    {16, "ui/mofa/skill_blank.png", "ui/mofa/skill_00.png"},
    {9, "ui/mofa/skill_blank.png", "ui/mofa/skill_00.png"},
    {16, "ui/mofa/yongbing_null.png", "ui/mofa/yongbing_00.png"},
};

}  // namespace

xpMoFaSkillItem* xpMoFaSkillItem::create() {
    auto* item = new xpMoFaSkillItem();
    item->autorelease();
    return item;
}

void xpMoFaSkillItem::setItem(int arrType, int type, int skillIndex, const char* /*name*/) {
    setArrType(arrType);
    setType(type);
    setSKillIndex(skillIndex);
}

const char* xpMoFaSkillItem::getItemImagePath(int type, int index) {
    if (type < 0 || type >= static_cast<int>(sizeof(kTables) / sizeof(kTables[0]))) return nullptr;
    const ImageTable& table = kTables[type];
    if (index < 0 || index >= table.entries) return nullptr;
    return index == 0 ? table.first : table.others;
}

int xpMoFaSkillItem::getTag() const {
    // Array 1, type 2, index 5 give 0x010205, or 66053. Each part must stay within 0 to 255, or it
    // spills into its neighbour.
    return m_nArrType << 16 | m_nType << 8 | m_nSkillIndex;
}

void xpMoFaSkillItem::setMenuItemImage(engine::MenuItemImage* item, const char* file) {
    if (item == nullptr || file == nullptr) return;
    // Each image gets its own sprite, since a node can have only one parent.
    item->setNormalImage(engine::Sprite::create(file));
    item->setSelectedImage(engine::Sprite::create(file));
}
