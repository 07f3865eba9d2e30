/*
 * Reads the city table from a JSON file into xpWorldMapSetting objects and keeps them in one
 * retained array. The shared pool loads its file when first asked for, and a further loadFile
 * replaces the whole array. The small readers check each value's type and fall back to -1, an
 * empty string or an empty list, so a bad field never drops its city; only an element that is not
 * an object is left out.
 */
#include "ui/worldmap/xpWorldMapJsonPool.h"

#include "engine/base/Array.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "qor/base/qorUtil.h"
#include "ui/worldmap/xpWorldMapSetting.h"

namespace {

int intOf(const engine::json::Node* object, const char* key) {
    const engine::json::Node* item = engine::json::getObjectItem(object, key);
    // The fallback of -1 cannot be told from a real -1 in the file; for progress it means that the
    // city stays closed.
    return item != nullptr && item->type == engine::json::TypeNumber ? item->valueint : -1;
}

std::string stringOf(const engine::json::Node* object, const char* key) {
    const engine::json::Node* item = engine::json::getObjectItem(object, key);
    return item != nullptr && item->type == engine::json::TypeString && item->valuestring != nullptr
               ? std::string(item->valuestring)
               : std::string();
}

// The numbers of the list; other elements are skipped.
DynArray<int> intsOf(const engine::json::Node* object, const char* key) {
    const engine::json::Node* list = engine::json::getObjectItem(object, key);
    if (list == nullptr || list->type != engine::json::TypeArray) return DynArray<int>();
    // Counts first because the array gets its size when it is built: [3, "x", 5] counts 2 and
    // yields 3 and 5.
    int count = 0;
    for (const engine::json::Node* item = list->child; item != nullptr; item = item->next) {
        if (item->type == engine::json::TypeNumber) ++count;
    }
    DynArray<int> ids(count);
    int at = 0;
    for (const engine::json::Node* item = list->child; item != nullptr; item = item->next) {
        if (item->type == engine::json::TypeNumber) ids[at++] = item->valueint;
    }
    return ids;
}

}  // namespace

xpWorldMapJsonPool* xpWorldMapJsonPool::sharedWorldMapSettingPool() {
    static xpWorldMapJsonPool* s_pool = new xpWorldMapJsonPool();  // lives as long as the process
    return s_pool;
}

xpWorldMapJsonPool::xpWorldMapJsonPool() {
    loadFile(kFile);
}

xpWorldMapJsonPool::~xpWorldMapJsonPool() {
    if (m_pWorldMapArr != nullptr) m_pWorldMapArr->release();
}

void xpWorldMapJsonPool::loadFile(const std::string& path) {
    // The old cities go before the new file is read, so a failed load leaves null rather than the
    // earlier table. Holders with their own reference keep the old array.
    if (m_pWorldMapArr != nullptr) {
        m_pWorldMapArr->release();
        m_pWorldMapArr = nullptr;
    }
    const std::string fullPath = engine::Files::getInstance().fullPathForFilename(path);
    engine::json::Node* document = qorUtil::createJson(fullPath.c_str());
    if (document == nullptr) return;
    const engine::json::Node* worldMap = engine::json::getObjectItem(document, "worldMap");
    // A missing or mistyped "worldMap" also leaves null, whereas an empty list gives an array with
    // no cities.
    if (worldMap != nullptr && worldMap->type == engine::json::TypeArray) {
        m_pWorldMapArr = engine::Array::create();
        m_pWorldMapArr->retain();
        const int count = engine::json::getArraySize(worldMap);
        for (int i = 0; i < count; ++i) {
            if (xpWorldMapSetting* city = getWorldSetting(worldMap, i)) m_pWorldMapArr->addObject(city);
        }
    }
    // Freed only after the loop, because the elements belong to this document; the cities hold
    // copies of its numbers and texts.
    engine::json::free(document);
}

xpWorldMapSetting* xpWorldMapJsonPool::getWorldSetting(const engine::json::Node* worldMap, int index) {
    const engine::json::Node* element = engine::json::getArrayItem(worldMap, index);
    if (element == nullptr || element->type != engine::json::TypeObject) return nullptr;
    xpWorldMapSetting* city = xpWorldMapSetting::create();
    city->m_nCityId = intOf(element, "cityId");
    city->m_strCityIconId = stringOf(element, "cityIconId");
    city->m_strCityName = stringOf(element, "cityName");
    // Only x is shifted: 100 in the file becomes 188. A city with neither coordinate ends up at
    // (87, -1).
    city->m_tCityPosition =
        engine::Point(float(intOf(element, "cityIconPosX") + 88), float(intOf(element, "cityIconPosY")));
    city->m_arrMapIdArr = intsOf(element, "mapIdArr");
    // Counted in cells; the world map screen multiplies by the cell size when the role enters the
    // map.
    city->m_tRolePosition =
        engine::Point(float(intOf(element, "rolePosX")), float(intOf(element, "rolePosY")));
    city->m_nProgress = intOf(element, "progress");
    city->m_arrRelationMapIdArr = intsOf(element, "relationMapIdArr");
    return city;
}
