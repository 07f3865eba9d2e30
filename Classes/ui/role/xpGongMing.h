// The role screen's resonance tab: the feature is not open yet, so the tab
// only says so.
#pragma once

#include "ui/skill/xpUnopenedSkillPage.h"

class xpGongMing : public xpUnopenedSkillPage {
  public:
    static xpGongMing* create() { return made(new xpGongMing()); }

  private:
    xpGongMing() = default;
};
