/*
 * Loads two tables of sounds from one JSON file and answers lookups by name. The constructor
 * copies the "nor" and "skill" objects into maps of retained entries through buildMap, then frees
 * the document. Both getters go through lookUp, which tries the key and then "default". A missing
 * or unreadable file leaves both maps empty, so lookups then give null.
 */
#include "ui/battle/qorBattleMp3Pool.h"

#include "engine/platform/Json.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"

namespace json = engine::json;

namespace {

void buildMap(const json::Node* document, const char* name, std::map<std::string, qorBattleMp3Info*>& map) {
    const json::Node* object = json::getObjectItem(document, name);
    if (object == nullptr || object->type != json::TypeObject) return;
    for (const json::Node* item = object->child; item != nullptr; item = item->next) {
        // The first usable entry of a name wins. Testing for the name before an info is created
        // also keeps a duplicate from being retained without a place in the map.
        if (item->name == nullptr || item->type != json::TypeObject || map.count(item->name) != 0) continue;
        const json::Node* file = json::getObjectItem(item, "mp3name");
        if (file == nullptr || file->type != json::TypeString || file->valuestring == nullptr) continue;
        const json::Node* delay = json::getObjectItem(item, "delay");
        qorBattleMp3Info* info = qorBattleMp3Info::create();
        info->setMp3Path(std::string("sound/skillMp3/") + file->valuestring);
        info->setDelayTime(delay != nullptr && delay->type == json::TypeNumber
                               ? static_cast<float>(delay->valuedouble)
                               : 0.0f);
        // create returns an autoreleased object, so the map needs its own reference; the
        // destructor gives it back.
        info->retain();
        map.emplace(item->name, info);
    }
}

}  // namespace

qorBattleMp3Info* qorBattleMp3Info::create() {
    qorBattleMp3Info* info = new qorBattleMp3Info();
    info->autorelease();
    return info;
}

qorBattleMp3Pool* qorBattleMp3Pool::sharedBattleMp3Pool() {
    static qorBattleMp3Pool s_pool;
    return &s_pool;
}

qorBattleMp3Pool::qorBattleMp3Pool() {
    const char* path = WUtil::GetAllFilePath(kFile);
    json::Node* document = path != nullptr ? qorUtil::createJson(path) : nullptr;
    if (document == nullptr) return;
    if (document->type == json::TypeObject) {
        buildMap(document, "nor", m_norMap);
        buildMap(document, "skill", m_skillMap);
    }
    // The maps hold copies of the strings, so nothing points into the document any more.
    json::free(document);
}

qorBattleMp3Pool::~qorBattleMp3Pool() {
    for (auto& entry : m_norMap) entry.second->release();
    for (auto& entry : m_skillMap) entry.second->release();
}

qorBattleMp3Info* qorBattleMp3Pool::lookUp(const InfoMap& map, const std::string& key) {
    auto found = map.find(key);
    if (found == map.end()) found = map.find("default");
    return found != map.end() ? found->second : nullptr;
}

qorBattleMp3Info* qorBattleMp3Pool::getMp3ByNor(const std::string& key) const {
    return lookUp(m_norMap, key);
}

qorBattleMp3Info* qorBattleMp3Pool::getMp3BySkill(const std::string& key) const {
    return lookUp(m_skillMap, key);
}
