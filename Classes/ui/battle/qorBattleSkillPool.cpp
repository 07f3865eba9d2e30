#include "ui/battle/qorBattleSkillPool.h"

qorBattleSkillPool* qorBattleSkillPool::sharedSkillPool() {
    static qorBattleSkillPool s_pool;
    return &s_pool;
}
