#include "ui/skill/KSkillLearnLayer.h"

int32_t KSkillLearnLayer::mManId = -1;
int32_t KSkillLearnLayer::mPos = 0;
