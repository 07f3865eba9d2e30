// The skill window's rage-skill page: the feature is not open yet, so the page
// only says so (and no control of the window shows it).
#pragma once

#include "ui/skill/xpUnopenedSkillPage.h"

class xpNuQiJi : public xpUnopenedSkillPage {
  public:
    static xpNuQiJi* create() { return made(new xpNuQiJi()); }

  private:
    xpNuQiJi() = default;
};
