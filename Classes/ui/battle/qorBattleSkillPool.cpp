/*
 * Reads the skill table and the skill files it names, then builds skill definitions from them on
 * request. The constructor runs load, which keeps the parsed documents in memory and indexes them
 * by file name and by skill name. The three getters find a document by different keys and pass it
 * to buildSkill, which makes a fresh object on each call. The documents stay owned by the pool,
 * while callers receive autoreleased results.
 */
#include "ui/battle/qorBattleSkillPool.h"

#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/Json.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/battle/qorBattleSkill.h"

namespace json = engine::json;

namespace {

// The name passes through qorUtil::atu_rtStr before the lookup, so use this for literals written
// in the code. Names that were read from the files themselves go straight to getObjectItem in load
// and getImageSet.
const json::Node* member(const json::Node* object, const char* gbkName) {
    if (object == nullptr || object->type != json::TypeObject) return nullptr;
    return json::getObjectItem(object, qorUtil::atu_rtStr(gbkName).c_str());
}

const json::Node* memberOfType(const json::Node* object, const char* gbkName, int type) {
    const json::Node* item = member(object, gbkName);
    return item != nullptr && item->type == type ? item : nullptr;
}

// A member of the wrong type gives the fallback just as a missing one does.
float numberOr(const json::Node* object, const char* name, float fallback) {
    const json::Node* item = memberOfType(object, name, json::TypeNumber);
    return item != nullptr ? static_cast<float>(item->valuedouble) : fallback;
}

const char* stringOr(const json::Node* object, const char* name, const char* fallback) {
    const json::Node* item = memberOfType(object, name, json::TypeString);
    return item != nullptr && item->valuestring != nullptr ? item->valuestring : fallback;
}

// Index of the string in the list (exact bytes), -1 when it is not there.
int indexIn(const json::Node* list, const char* text) {
    if (list == nullptr || text == nullptr) return -1;
    int index = 0;
    // Items that are not strings still count towards the index: in a list of "a", 5 and "b", the
    // text "b" gives 2.
    for (const json::Node* item = list->child; item != nullptr; item = item->next, ++index) {
        if (item->type == json::TypeString && item->valuestring != nullptr &&
            std::strcmp(item->valuestring, text) == 0)
            return index;
    }
    return -1;
}

// The caller owns the returned document and must pass it to json::free; null when the file is not
// found or cannot be parsed.
json::Node* readJson(const std::string& resourceName) {
    const char* path = WUtil::GetAllFilePath(resourceName.c_str());
    return path != nullptr ? qorUtil::createJson(path) : nullptr;
}

}  // namespace

qorBattleSkillPool* qorBattleSkillPool::sharedSkillPool() {
    static qorBattleSkillPool s_pool;
    return &s_pool;
}

qorBattleSkillPool::qorBattleSkillPool() {
    load();
}

qorBattleSkillPool::~qorBattleSkillPool() {
    // Documents are freed through m_pathMap alone. m_nameMap holds the same pointers, so freeing
    // those too would free a document twice.
    for (auto& entry : m_pathMap) {
        if (entry.second != nullptr) json::free(entry.second);
    }
    if (m_pTable != nullptr) json::free(m_pTable);
}

void qorBattleSkillPool::load() {
    m_pTable = readJson(kTableFile);
    if (m_pTable == nullptr) return;
    json::Node* settings = const_cast<json::Node*>(memberOfType(m_pTable, "设置", json::TypeObject));
    // Without its settings object the whole table is dropped, and the getters then return null.
    if (settings == nullptr) {
        json::free(m_pTable);
        m_pTable = nullptr;
        return;
    }
    m_pSettings = settings;
    m_pRoleList = const_cast<json::Node*>(memberOfType(m_pTable, "角色列表", json::TypeObject));
    m_pJobNames = const_cast<json::Node*>(memberOfType(settings, "职业名称", json::TypeArray));
    m_pAniTypes = const_cast<json::Node*>(memberOfType(settings, "动画类型", json::TypeArray));
    m_pAttackWays = const_cast<json::Node*>(memberOfType(settings, "攻击方式", json::TypeArray));
    m_fNearAttackDis = numberOr(settings, "默认近攻距离", 96.0f);

    if (m_pJobNames == nullptr || m_pRoleList == nullptr) return;
    for (const json::Node* job = m_pJobNames->child; job != nullptr; job = job->next) {
        if (job->type != json::TypeString || job->valuestring == nullptr) continue;
        engine::log("jobname = %s", job->valuestring);
        const json::Node* skills = json::getObjectItem(m_pRoleList, job->valuestring);
        if (skills == nullptr || skills->type != json::TypeObject) continue;
        for (const json::Node* skill = skills->child; skill != nullptr; skill = skill->next) {
            if (skill->name == nullptr || skill->type != json::TypeString || skill->valuestring == nullptr)
                continue;
            const std::string fileName = skill->valuestring;
            auto found = m_pathMap.find(fileName);
            // Several skills can name one file, which is read once and shared. A file that could
            // not be read is kept as null, so it is not tried again and buildSkill answers null
            // for it.
            if (found == m_pathMap.end())
                found = m_pathMap.emplace(fileName, readJson(std::string(kSkillFolder) + fileName)).first;
            // emplace leaves an existing name alone. If two jobs list the same skill name with
            // different files, the lookup by skill name gives the first job's document, while
            // getImageSet still finds each job's own.
            m_nameMap.emplace(skill->name, found->second);
        }
    }
}

// Tolerates missing fields by using defaults, but returns null for a document that is not an
// object. The skill name and the angry flag are not set here and keep their initial values.
qorBattleSkill* qorBattleSkillPool::buildSkill(const json::Node* document) const {
    if (document == nullptr || document->type != json::TypeObject) return nullptr;
    qorBattleSkill* skill = qorBattleSkill::create();
    skill->setAniDelayPerUnit(numberOr(document, "delayPerUnit", 0.075f));
    skill->setAniType(indexIn(m_pAniTypes, stringOr(document, "动画类型", "")));
    // An absent or unlisted attack way counts as the near one.
    int way = indexIn(m_pAttackWays, stringOr(document, "攻击方式", nullptr));
    // Index 0 of the attack ways is the near one and indexIn gives -1 for no match, so a skill is
    // far from index 1 upwards.
    skill->setIsFarAttack(way > 0);
    const json::Node* single = memberOfType(document, "单一光效", json::TypeNumber);
    skill->setIsSingleEff(single != nullptr ? single->valueint : 0);

    engine::Array* effects = engine::Array::create();
    const json::Node* list = memberOfType(document, "光效", json::TypeArray);
    // Without an effect list the loop does not run and the skill gets an empty array rather than
    // null.
    for (const json::Node* item = list != nullptr ? list->child : nullptr; item != nullptr; item = item->next) {
        if (item->type != json::TypeObject) continue;
        qorBattleEffect* effect = qorBattleEffect::create();
        effect->setAniDelayPerUnit(numberOr(item, "delayPerUnit", 0.075f));
        effect->setScale(numberOr(item, "scale", 1.0f));
        effect->setDelay(numberOr(item, "delay", 0.0f));
        effect->setAniPath(engine::String::create(stringOr(item, "aniPath", "")));
        effect->setAniName(engine::String::create(stringOr(item, "aniName", "")));
        const char* source = stringOr(item, "srcOffset", nullptr);
        const char* target = stringOr(item, "desOffset", nullptr);
        // The offset's key also decides where the effect is drawn. srcOffset wins when both are
        // present; with neither, the effect stays at the attacker with a zero offset.
        if (source != nullptr) {
            effect->setIsRelateEnemy(false);
            effect->setOffset(engine::pointFromString(source));
        } else if (target != nullptr) {
            effect->setIsRelateEnemy(true);
            effect->setOffset(engine::pointFromString(target));
        }
        effects->addObject(effect);
    }
    skill->setEffArr(effects);
    return skill;
}

// Follows entry, skill and file name through the table, then looks for the loaded document. load
// reads files for the listed job names only, so an entry outside that list finds its document just
// when a listed job names the same file.
qorBattleSkill* qorBattleSkillPool::getImageSet(const std::string& entryName, const std::string& skillName) const {
    if (m_pTable == nullptr || m_pRoleList == nullptr) return nullptr;
    const json::Node* entry = json::getObjectItem(m_pRoleList, entryName.c_str());
    if (entry == nullptr || entry->type != json::TypeObject) return nullptr;
    const json::Node* file = json::getObjectItem(entry, skillName.c_str());
    if (file == nullptr || file->type != json::TypeString || file->valuestring == nullptr) return nullptr;
    return getImageSetByPool_skillPath(file->valuestring);
}

qorBattleSkill* qorBattleSkillPool::getImageSetByPool_skillName(const std::string& skillName) const {
    auto found = m_nameMap.find(skillName);
    return found != m_nameMap.end() ? buildSkill(found->second) : nullptr;
}

qorBattleSkill* qorBattleSkillPool::getImageSetByPool_skillPath(const std::string& fileName) const {
    auto found = m_pathMap.find(fileName);
    return found != m_pathMap.end() ? buildSkill(found->second) : nullptr;
}
