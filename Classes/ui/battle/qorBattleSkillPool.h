// The battle skill-effect pool: which animation, effects and timing each skill
// has, read once from "battle/aniEffect.json" and the skill files under
// "battle/skilljson/" that its job entries name. Names are UTF-8, as the files.
#pragma once

#include <map>
#include <string>

namespace engine {
namespace json {
struct Node;
}
}  // namespace engine

class qorBattleSkill;

class qorBattleSkillPool {
  public:
    // Built and loaded on the first call; kept for the life of the process.
    static qorBattleSkillPool* sharedSkillPool();
    // A pool loaded from the current resource root.
    qorBattleSkillPool();
    virtual ~qorBattleSkillPool();

    // The near-attack distance in pixels (96 unless the table sets it).
    virtual float getNearAttackDis() const { return m_fNearAttackDis; }

    // New autoreleased definitions, or null when the table, the entry, the
    // skill or its file is missing.
    qorBattleSkill* getImageSet(const std::string& entryName, const std::string& skillName) const;
    qorBattleSkill* getImageSetByPool_skillName(const std::string& skillName) const;
    qorBattleSkill* getImageSetByPool_skillPath(const std::string& fileName) const;

    qorBattleSkillPool(const qorBattleSkillPool&) = delete;
    qorBattleSkillPool& operator=(const qorBattleSkillPool&) = delete;

    static constexpr const char* kTableFile = "battle/aniEffect.json";
    static constexpr const char* kSkillFolder = "battle/skilljson/";

  private:
    void load();
    qorBattleSkill* buildSkill(const engine::json::Node* document) const;

    engine::json::Node* m_pTable = nullptr;       // owned
    engine::json::Node* m_pSettings = nullptr;    // inside the table
    engine::json::Node* m_pRoleList = nullptr;    // inside the table
    engine::json::Node* m_pJobNames = nullptr;    // inside the settings
    engine::json::Node* m_pAniTypes = nullptr;    // inside the settings
    engine::json::Node* m_pAttackWays = nullptr;  // inside the settings
    float m_fNearAttackDis = 96.0f;
    // Skill file name to its document (owned; null when it could not be read).
    std::map<std::string, engine::json::Node*> m_pathMap;
    // Skill name to the first document named for it (held by m_pathMap).
    std::map<std::string, engine::json::Node*> m_nameMap;
};
