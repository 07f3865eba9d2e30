// The mercenary tab of the cool-down drawer: the mercenaries' skill upgrade
// cool-down, then every mercenary's buffs.
#pragma once

#include "ui/role/xpColdTimeTab.h"

class xpColdTimeMer : public xpColdTimeTab {
  public:
    // Autoreleased; null when it cannot be made.
    static xpColdTimeMer* create();

    // Rebuilds the mercenaries' buff list and fills the rows.
    bool initCommon();
    void initMerPannel() { fillPanel(); }
    engine::Node* createMerSkillNode();

  private:
    xpColdTimeMer();
};
