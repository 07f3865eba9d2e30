/*
 * Sets up a tab of three cool-down rows and the role's buffs; building, counting down and touches
 * run in the base class, which initCommon enters through initTab.
 */
#include "ui/role/xpColdTimeRole.h"

#include "engine/scene/Node.h"
#include "ui/role/xpColdTimeManagement.h"

// The order of this list is the order of the rows from the top, and the false selects the role's
// buffs.
xpColdTimeRole::xpColdTimeRole()
    : xpColdTimeTab({xpColdTimeManagement::DEF_SKILL_CD_ROLE, xpColdTimeManagement::DEF_PRAYER_CD,
                     xpColdTimeManagement::DEF_STARCARD_CD},
                    false) {}

xpColdTimeRole* xpColdTimeRole::create() {
    xpColdTimeRole* tab = new xpColdTimeRole();
    if (!tab->initCommon()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool xpColdTimeRole::initCommon() {
    return initTab();
}

engine::Node* xpColdTimeRole::createRoleSkillNode() {
    return createColdTimeNode(xpColdTimeManagement::DEF_SKILL_CD_ROLE);
}

engine::Node* xpColdTimeRole::createPrayerNode() {
    return createColdTimeNode(xpColdTimeManagement::DEF_PRAYER_CD);
}

engine::Node* xpColdTimeRole::createDivineNode() {
    return createColdTimeNode(xpColdTimeManagement::DEF_STARCARD_CD);
}

engine::Node* xpColdTimeRole::createEquipNode() {
    return engine::Node::create();
}
