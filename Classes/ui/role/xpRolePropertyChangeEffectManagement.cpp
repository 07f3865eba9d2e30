/*
 * Carries attribute changes from a message towards the screen. They are first merged per attribute
 * in m_vChangeList; sortLevelPropertyChange then copies them to the level list or the show list,
 * which the effect node empties as it works. The change list has to be cleared between messages
 * because sorting leaves it filled. A level-up also holds the effect node back until showLevelInfo
 * lets it go on.
 */
#include "ui/role/xpRolePropertyChangeEffectManagement.h"

#include <cstdint>

#include "engine/scene/Node.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpRolePropertyChangeEffect.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"

namespace {

// The attributes whose changes show: the rising text's name and the level-up
// panel's label (null: no row there).
struct Shown {
    int id;
    const char* name;
    const char* label;
};
// Ids 17 and 19 have a rising text but no panel row; an id missing here gets null for both.
const Shown kShown[] = {
    {16, "最小物攻", "物攻: "}, {17, "最大物攻", nullptr}, {18, "最小法强", "法强: "}, {19, "最大法强", nullptr},
    {20, "护甲", "护甲: "},     {21, "抗性", "抗性: "},    {24, "命中", "命中: "},     {25, "躲闪", "躲闪: "},
    {26, "暴击", "暴击: "},     {27, "韧性", "韧性: "},    {28, "抵抗", "抵抗: "},     {29, "速度", "速度: "},
    {30, "生命", "生命: "},     {37, "暴伤", "暴伤: "},
};

const Shown* shownOf(int id) {
    for (const Shown& shown : kShown) {
        if (shown.id == id) return &shown;
    }
    return nullptr;
}

}  // namespace

xpRolePropertyChangeEffectManagement*
xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement() {
    static xpRolePropertyChangeEffectManagement s_manager;
    return &s_manager;
}

// Runs while the function's static instance is being initialised, so nothing that create calls may
// ask for the manager again. The node comes autoreleased; the retain is what keeps it.
xpRolePropertyChangeEffectManagement::xpRolePropertyChangeEffectManagement() {
    m_pEffectNode = xpRolePropertyChangeEffect::create();
    m_pEffectNode->retain();
}

const char* xpRolePropertyChangeEffectManagement::changeName(int propertyId) {
    const Shown* shown = shownOf(propertyId);
    return shown != nullptr ? shown->name : nullptr;
}

const char* xpRolePropertyChangeEffectManagement::panelLabel(int propertyId) {
    const Shown* shown = shownOf(propertyId);
    return shown != nullptr ? shown->label : nullptr;
}

void xpRolePropertyChangeEffectManagement::addPropertyChangeData(int attributeId, int change) {
    for (_xpRolePropertyNodeData& entry : m_vChangeList) {
        if (entry.propertyId == attributeId) {
            // Both are int32 differences: the sum is kept within int32.
            const long long sum = static_cast<long long>(entry.changeValue) + change;
            // 2000000000 and then 500000000 gives 2147483647. +5 and then -5 leaves an entry of 0,
            // which later yields no text.
            entry.changeValue = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
            return;
        }
    }
    m_vChangeList.push_back({attributeId, change});
}

void xpRolePropertyChangeEffectManagement::sortLevelPropertyChange(bool levelUp) {
    m_pEffectNode->setLevelInfoShown(false);
    m_pEffectNode->setIsLevelUp(levelUp);
    ChangeList& target = levelUp ? m_vLevelList : m_vShowList;
    // Appended without merging: the same id from two messages stays two entries.
    target.insert(target.end(), m_vChangeList.begin(), m_vChangeList.end());
}

bool xpRolePropertyChangeEffectManagement::getIsLevelUp() const {
    return m_pEffectNode->getIsLevelUp();
}

void xpRolePropertyChangeEffectManagement::showLevelInfo() {
    if (qorNpcTaskDialog::getIsShowing() || qorPlotManager::getIsPlotShowing() ||
        TOVRA::qorBattleLoading::getIsShowing() || xpGuideManagement::sharedXpGuideManagement()->isGuideing() ||
        qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI") != nullptr) {
        // The pending flag stays set, so a later call can still do the refresh.
        return;
    }
    if (!m_bNeedShowLevelUp) return;
    m_bNeedShowLevelUp = false;
    ++m_nLevelInfoShown;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setLevel(role->getLevel());
    role->showName();
    // From here the effect node's update no longer waits because of the level-up.
    m_pEffectNode->setLevelInfoShown(true);
}

void xpRolePropertyChangeEffectManagement::showProperChange() {
    ++m_nShowCount;
}

void xpRolePropertyChangeEffectManagement::initRoleLevelUpEffext() {
    m_bNeedShowLevelUp = false;
    setDisplayPropertyNode(nullptr);
    // The manager's reference keeps the node alive while it leaves its parent, and is given up
    // only then. The new node starts with its flags false and gets no updates until it enters the
    // stage.
    m_pEffectNode->removeFromParentAndCleanup(true);
    m_pEffectNode->release();
    m_pEffectNode = xpRolePropertyChangeEffect::create();
    m_pEffectNode->retain();
    // Nothing of this login waits for the next.
    m_vChangeList.clear();
    m_vShowList.clear();
    m_vLevelList.clear();
}

void xpRolePropertyChangeEffectManagement::setDisplayPropertyNode(engine::Node* node) {
    TOVRA::assignRetained(m_pDisplayPropertyNode, node);
}

void xpRolePropertyChangeEffectManagement::clearChanges() {
    m_vChangeList.clear();
    m_nShowCount = 0;
}

void xpRolePropertyChangeEffectManagement::clearSortedChanges() {
    m_vLevelList.clear();
    m_vShowList.clear();
    // Left true with the shown flag false, this would keep the effect node waiting for
    // showLevelInfo, which returns early once the pending flag is cleared.
    m_pEffectNode->setIsLevelUp(false);
    m_pEffectNode->setLevelInfoShown(false);
    m_bNeedShowLevelUp = false;
}
