// A second star-domain tab whose feature is not open yet: it only says so.
// Nothing creates it.
#pragma once

#include "ui/skill/xpUnopenedSkillPage.h"

class xpAnXingYu : public xpUnopenedSkillPage {
  public:
    static xpAnXingYu* create() { return made(new xpAnXingYu()); }

  private:
    xpAnXingYu() = default;
};
