// The skill window's combo-skill page: the feature is not open yet, so the page
// only says so (and no control of the window shows it).
#pragma once

#include "ui/skill/xpUnopenedSkillPage.h"

class xpZuHeJi : public xpUnopenedSkillPage {
  public:
    static xpZuHeJi* create() { return made(new xpZuHeJi()); }

  private:
    xpZuHeJi() = default;
};
