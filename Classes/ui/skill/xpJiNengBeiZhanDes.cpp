/*
 * Keeps a slot's skill record, pictures and pending icon request in step. Taking a skill first
 * empties the slot, then stores the record and asks qorNetResMgr for the icon; the button appears
 * once downloadRes_itemIcon_CB gets the file. The slot may hold another skill by then, so the
 * callback compares ids, and emptying, cleanup and destruction cancel the request.
 */
#include "ui/skill/xpJiNengBeiZhanDes.h"

#include "engine/menu/MenuItemSprite.h"
#include "gameunit/Skill.h"
#include "gameunit/assignRetained.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"

namespace {

constexpr int kFloatingText = 1;
constexpr int kLocked = -2;

}  // namespace

xpJiNengBeiZhanDes* xpJiNengBeiZhanDes::create(const char* file) {
    xpJiNengBeiZhanDes* slot = new xpJiNengBeiZhanDes();
    if (file == nullptr || !slot->initWithFile(file)) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

xpJiNengBeiZhanDes::~xpJiNengBeiZhanDes() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pSkill != nullptr) m_pSkill->release();
}

void xpJiNengBeiZhanDes::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Sprite::cleanup();
}

void xpJiNengBeiZhanDes::setSkill(TOVRA::Skill* skill) {
    TOVRA::assignRetained(m_pSkill, skill);
}

int xpJiNengBeiZhanDes::getSkillId() const {
    // Both conditions count: a record stored through setSkill alone still gives -1 until
    // m_uIsBeOwn is set.
    return m_uIsBeOwn != 0 && m_pSkill != nullptr ? m_pSkill->getId() : -1;
}

bool xpJiNengBeiZhanDes::setSkillToOwn(TOVRA::Skill* skill) {
    if (m_nState == kLocked || skill == nullptr) return false;
    if (skill->getType() != m_nType) {
        const char* notice = m_nType == 0 ? "该技能栏只能装备主动技能" : "该技能栏只能装备被动技能";
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr(notice), kFloatingText);
        return false;
    }
    // The record stays alive while this slot empties itself.
    skill->retain();
    setSkillToNone();
    // Has to follow setSkillToNone, which clears flag and record, and to precede the icon request,
    // because the callback drops an icon whose id differs from getSkillId().
    m_uIsBeOwn = 1;
    setSkill(skill);
    skill->release();
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(skill->m_nIconId), this,
                                                     rescallfunc_selector(&xpJiNengBeiZhanDes::downloadRes_itemIcon_CB),
                                                     skill->getId(), 0);
    return true;
}

void xpJiNengBeiZhanDes::setSkillToNone() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // The icon leaves the bar menu with the slot's skill.
    if (m_pMenu != nullptr) m_pMenu->removeItem(dynamic_cast<engine::MenuItem*>(m_pIconButton));
    m_uIsBeOwn = 0;
    setSkill(nullptr);
    m_pIconButton = nullptr;
    // Takes the badge and the lock away with the icon, so both are laid on again from the stored
    // state and type.
    removeAllChildrenWithCleanup(true);
    setSkillState(m_nState);
    setSkillType(m_nType);
}

void xpJiNengBeiZhanDes::setSkillType(int type) {
    m_nType = type;
    const engine::Size size = getContentSize();
    KTOVRA::placeSprite(this, type == 0 ? kActiveBadge : kPassiveBadge, engine::Point(0.5f, 0.5f),
                        engine::Point(size.width / 2, size.height / 2));
}

void xpJiNengBeiZhanDes::setSkillState(int state) {
    m_nState = state;
    if (state == kLocked) KTOVRA::placeSprite(this, kLockImage, engine::Point(0, 0), engine::Point(0, 0));
}

void xpJiNengBeiZhanDes::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int skillId) {
    // Also ignores a second arrival for the same skill. If skill 7 was requested and the slot now
    // holds 9, the ids differ and no button is added.
    if (fullPath == nullptr || skillId != getSkillId() || m_pIconButton != nullptr) return;
    engine::Sprite* picture = engine::Sprite::create(fullPath);
    if (picture == nullptr) return;
    engine::MenuItemSprite* icon = engine::MenuItemSprite::create(picture, nullptr);
    const engine::Size size = getContentSize();
    icon->setPosition(engine::Point(size.width / 2, size.height / 2));
    icon->setTag(skillId);
    addChild(icon);
    m_pIconButton = icon;
    // The button is now both a child and a menu entry, so setSkillToNone has to remove it from
    // both.
    if (m_pMenu != nullptr) m_pMenu->addItem(icon);
}
