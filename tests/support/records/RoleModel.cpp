/*
 * Resets the shared role and the UI singletons around it, so that state left by one test doesn't
 * reach the next. Resource callbacks are cancelled first, while the objects can still be reached
 * through their containers, and only then are the containers emptied. After that the role's
 * numbers, texts and flags get their starting values, followed by the state kept outside the role.
 * The role and its containers must already exist, as they are used without a null check.
 */
#include "support/records/RoleModel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "scene/CQFuncMenuLayer.h"
#include "ui/activity/xpShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace records {

namespace {

void forgetAll(engine::Array* list) {
    // Runs before the removal, since afterwards the list no longer leads to the entries whose
    // callbacks need cancelling.
    for (engine::Object* entry : *list) qorNetResMgr::sharedResMgr()->cancleCallBack(entry);
    list->removeAllObjects();
}

}  // namespace

void clearRoleModel() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    forgetAll(role->m_pBagItems);
    forgetAll(role->m_pBankItems);
    for (const engine::Dictionary::Element& entry : *role->m_pEquipments) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(entry.object);
    }
    role->m_pEquipments->removeAllObjects();
    // Mercenaries hold equipment and skills of their own, which the role's lists don't reach. This
    // loop must stay ahead of the one that empties m_pMercenaries, or it would find nothing to
    // cancel.
    for (engine::Object* object : *role->m_pMercenaries) {
        xpYongBingDes* mercenary = static_cast<xpYongBingDes*>(object);
        for (const engine::Dictionary::Element& entry : *mercenary->getEquipments()) {
            qorNetResMgr::sharedResMgr()->cancleCallBack(entry.object);
        }
        for (int i = 0; i < mercenary->skills.length(); ++i) {
            qorNetResMgr::sharedResMgr()->cancleCallBack(mercenary->skills[i].Ptr());
        }
    }
    forgetAll(role->m_pSkills);
    // Emptied without cancelling callbacks for the entries themselves; for mercenaries, those of
    // their equipment and skills were cancelled above.
    for (engine::Array* list : {role->m_pFriends, role->m_pMercenaries, role->m_pBuffs}) {
        list->removeAllObjects();
    }
    role->TaskArr->removeAllObjects();
    role->setRandomTask(nullptr);
    role->setCurMainTask(nullptr);
    role->setLastMainTask(nullptr);
    role->setAllShineMakeIdToNull();
    // Pointers to the fields let one loop zero them all; a new int32_t counter on the role needs
    // an entry here, or its value survives the reset.
    int32_t* const values[] = {
        &role->m_nDailyTaskCount, &role->m_nNewMailCount, &role->m_nMainTaskProgress, &role->m_nPower,
        &role->m_nGold, &role->m_nGuildId, &role->m_nAttr81, &role->m_nHp, &role->m_nMaxHp, &role->m_nMp,
        &role->m_nMaxMp, &role->m_nAttr51, &role->m_nExp, &role->m_nMaxExp, &role->m_nAttr36, &role->m_nFatigue,
        &role->m_nMaxFatigue, &role->m_nPractice, &role->m_nFaith, &role->m_nStrength, &role->m_nAgility,
        &role->m_nWisdom, &role->m_nConstitution, &role->m_nMinPhyAttack, &role->m_nMaxPhyAttack,
        &role->m_nMinMagAttack, &role->m_nMaxMagAttack, &role->m_nArmor, &role->m_nResistance, &role->m_nAttr22,
        &role->m_nAttr23, &role->m_nHit, &role->m_nDodge, &role->m_nCrit, &role->m_nToughness, &role->m_nResist,
        &role->m_nCritDamage, &role->m_nAttr34, &role->m_nAttr35, &role->m_nSpeed, &role->m_nAttr41,
        &role->m_nVipExp, &role->m_nVipLevelupExp, &role->m_nDiamond, &role->m_nAttr74, &role->m_nAttr75,
        &role->m_nAttr76, &role->m_nAttr77, &role->m_nAttr78, &role->m_nAttr79, &role->m_nAttr62,
        &role->m_nAttr63, &role->m_nAttr5, &role->m_nAttr11, &role->m_nAttr12, &role->m_nAttr13,
        &role->m_nAttr14, &role->m_nAttr15};
    for (int32_t* value : values) *value = 0;
    role->m_nSex = role->m_nCamp = role->m_nJob = role->m_nVipLevel = 0;
    role->m_nAttr72 = role->m_nAttr73 = 0;
    // The level goes through its setter, unlike the plain fields around it.
    role->setLevel(0);
    role->m_nBagCapacity = role->m_nBankCapacity = 0;
    role->m_strNextVipDesc.clear();
    role->m_bRewardIconChanged = false;
    // The one array that doesn't reset to zero: it is replaced by ten fresh entries, each set to
    // 1, whatever length it had before.
    role->m_arrRewardIconShow = DynArray<signed char>(10);
    for (int i = 0; i < role->m_arrRewardIconShow.length(); ++i) role->m_arrRewardIconShow[i] = 1;
    role->setMapId(0);

    // From here on the state lives in other singletons, so clearing the role alone would leave
    // level-up tips, the copy type and cool-down times behind.
    xpShareData::shareXpShareData()->setLevelUpStrTips("");
    qorSharedData::sharedData()->m_nCopyType = 0;
    xpGuideManagement::sharedXpGuideManagement()->setLevelUp(false);
    xpRolePropertyChangeEffectManagement* effects =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    // Changes are kept in two lists, plain and sorted, and both have to be cleared.
    effects->clearChanges();
    effects->clearSortedChanges();
    xpColdTimeManagement::shareColdTimeManagement()->clearColdTimes();
    CQFuncMenuLayer::setResetMenuItem(false);
}

}  // namespace records
