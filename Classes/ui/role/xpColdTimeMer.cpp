/*
 * Sets up the tab for the mercenary skill cool-down alone; the true passed to the base constructor
 * makes the shared code use the mercenaries' buff list, menu and fee rule.
 */
#include "ui/role/xpColdTimeMer.h"

#include "ui/role/xpColdTimeManagement.h"

xpColdTimeMer::xpColdTimeMer() : xpColdTimeTab({xpColdTimeManagement::DEF_SKILL_CD_MERCENARY}, true) {}

xpColdTimeMer* xpColdTimeMer::create() {
    xpColdTimeMer* tab = new xpColdTimeMer();
    if (!tab->initCommon()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool xpColdTimeMer::initCommon() {
    return initTab();
}

engine::Node* xpColdTimeMer::createMerSkillNode() {
    return createColdTimeNode(xpColdTimeManagement::DEF_SKILL_CD_MERCENARY);
}
