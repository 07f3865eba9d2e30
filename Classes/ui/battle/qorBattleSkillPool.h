// The battle skill-effect pool, built on its first use.
#pragma once

class qorBattleSkillPool {
  public:
    static qorBattleSkillPool* sharedSkillPool();

    qorBattleSkillPool(const qorBattleSkillPool&) = delete;
    qorBattleSkillPool& operator=(const qorBattleSkillPool&) = delete;

  private:
    qorBattleSkillPool() = default;
};
