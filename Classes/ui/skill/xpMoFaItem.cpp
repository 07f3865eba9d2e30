/*
 * Shows a skill's two item images on a menu item. setNode stores the skill but draws nothing, so
 * setImage has to follow it.
 */
#include "ui/skill/xpMoFaItem.h"

#include "engine/sprite/Sprite.h"
#include "gameunit/Skill.h"

namespace {

// A sprite of the same picture: the skill keeps its own.
engine::Sprite* copyOf(engine::Sprite* sprite) {
    if (sprite == nullptr || sprite->getTexture() == nullptr) return nullptr;
    return engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
}

}  // namespace

xpMoFaItem* xpMoFaItem::create(const engine::ObjectCallback& callback) {
    auto* item = new xpMoFaItem();
    // The item starts with empty file names; its pictures come from setImage.
    if (!item->initWithFiles("", "", "", callback)) {
        delete item;
        return nullptr;
    }
    item->initData();
    item->autorelease();
    return item;
}

xpMoFaItem::~xpMoFaItem() {
    setNode(nullptr);
}

void xpMoFaItem::initData() {
    setNode(nullptr);
}

void xpMoFaItem::setImage() {
    if (m_pSkill == nullptr) return;
    // An image the skill lacks leaves the present one in place.
    if (engine::Sprite* normal = copyOf(m_pSkill->getSkillItemImage(0))) setNormalImage(normal);
    if (engine::Sprite* selected = copyOf(m_pSkill->getSkillItemImage(1))) setSelectedImage(selected);
}

void xpMoFaItem::setNode(TOVRA::Skill* skill) {
    if (skill == m_pSkill) return;
    // The new skill is retained before the old one is released, in case the old one holds its last
    // reference.
    if (skill != nullptr) skill->retain();
    if (m_pSkill != nullptr) m_pSkill->release();
    m_pSkill = skill;
}
