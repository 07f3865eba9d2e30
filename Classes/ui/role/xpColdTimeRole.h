// The role tab of the cool-down drawer: the role's skill upgrade, prayer and
// divination cool-downs, then the role's buffs.
#pragma once

#include "ui/role/xpColdTimeTab.h"

class xpColdTimeRole : public xpColdTimeTab {
  public:
    // Autoreleased; null when it cannot be made.
    static xpColdTimeRole* create();

    // Rebuilds the role's buff list and fills the rows.
    bool initCommon();
    void initRenWuPannel() { fillPanel(); }
    engine::Node* createRoleSkillNode();
    engine::Node* createPrayerNode();
    engine::Node* createDivineNode();
    // Equipment strengthening has no row: an empty node.
    engine::Node* createEquipNode();

  private:
    xpColdTimeRole();
};
