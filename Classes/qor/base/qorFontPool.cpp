/*
 * Loads a JSON document of font settings once and answers lookups from it, building labels on
 * request. The constructor finds the font-name map first, then the default setting, whose font
 * name is resolved through that map. Lookups by group and key, or by array index, start from the
 * default and overlay what the JSON object supplies. Where the file, the map or an entry is
 * missing they return the default, so callers need no error path.
 */
#include "qor/base/qorFontPool.h"

#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Json.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"

namespace {

const char kFallbackFont[] = "Arial Rounded MT Bold";

const engine::json::Node* member(const engine::json::Node* node, const char* name) {
    // Null and non-object nodes give null, which lets lookups be nested without a check between
    // them.
    if (node == nullptr || name == nullptr || node->type != engine::json::TypeObject) {
        return nullptr;
    }
    return engine::json::getObjectItem(node, name);
}

const char* stringMember(const engine::json::Node* node, const char* name) {
    const engine::json::Node* item = member(node, name);
    // A member of another type counts as missing, so valuestring is read from string nodes alone.
    if (item == nullptr || item->type != engine::json::TypeString) {
        return nullptr;
    }
    return item->valuestring;
}

}  // namespace

qorFontPool* qorFontPool::sharedFontPool() {
    static qorFontPool s_pool;
    return &s_pool;
}

qorFontPool::qorFontPool(const char* fileName) {
    const char* path = WUtil::GetAllFilePath(fileName);
    m_pDoc = path != nullptr ? qorUtil::createJson(path) : nullptr;
    if (m_pDoc == nullptr) {
        engine::log("qorFontPool: no font settings %s", fileName ? fileName : "(null)");
        return;
    }
    // The keys are written in the file as UTF-8.
    m_pFontMap = member(m_pDoc, qorUtil::atu_rtBuf("字体映射表"));
    // A null map also serves as the "not loaded" mark: getFontSetting and getFontSettingArrObj
    // then return the default even if the document has groups.
    if (m_pFontMap == nullptr) {
        engine::log("qorFontPool: the font settings have no font map");
        return;
    }
    const engine::json::Node* def = member(m_pDoc, qorUtil::atu_rtBuf("默认字体"));
    if (def == nullptr) {
        return;
    }
    const char* type = stringMember(def, "type");
    // Needs m_pFontMap set above. A missing type is looked up as "", and a name the map lacks
    // gives the fallback font.
    m_tDefault.setFontType(mapFontType(type ? type : "", kFallbackFont));
    const engine::json::Node* size = member(def, "size");
    // A size that is absent or not a number becomes 0 here, unlike in getFontSettingByJson, which
    // keeps the default's size.
    m_tDefault.setFontSize(size != nullptr && size->type == engine::json::TypeNumber ? size->valuefloat : 0);
    m_tDefault.setFontColor(qorUtil::CCColorFromString(stringMember(def, "color")));
}

qorFontPool::~qorFontPool() {
    // m_pFontMap points into this document, so it is not freed separately.
    engine::json::free(m_pDoc);
}

const char* qorFontPool::mapFontType(const char* type, const char* fallback) const {
    const char* name = stringMember(m_pFontMap, type);
    return name != nullptr ? name : fallback;
}

qorFontSetting qorFontPool::getFontSetting(const char* group, const char* key) const {
    if (m_pFontMap == nullptr) {
        return m_tDefault;
    }
    // A missing group gives null from the inner call, and the outer call passes that on.
    const engine::json::Node* setting = member(member(m_pDoc, group), key);
    return setting != nullptr ? getFontSettingByJson(setting) : m_tDefault;
}

qorFontSetting qorFontPool::getFontSettingArrObj(const char* group, int index) const {
    if (m_pFontMap == nullptr || index < 0) {
        return m_tDefault;
    }
    const engine::json::Node* array = member(m_pDoc, group);
    if (array == nullptr || array->type != engine::json::TypeArray) {
        return m_tDefault;
    }
    const engine::json::Node* setting = engine::json::getArrayItem(array, index);
    return setting != nullptr ? getFontSettingByJson(setting) : m_tDefault;
}

qorFontSetting qorFontPool::getFontSettingByJson(const engine::json::Node* json) const {
    // Starting from a copy means a member that is absent or of the wrong type keeps the default's
    // value. With a default size of 20, an object holding just a "color" still gives size 20.
    qorFontSetting setting = m_tDefault;
    if (json == nullptr || json->type != engine::json::TypeObject) {
        return setting;
    }
    const char* color = stringMember(json, "color");
    if (color != nullptr) {
        setting.setFontColor(qorUtil::CCColorFromString(color));
    }
    const engine::json::Node* size = member(json, "size");
    if (size != nullptr && size->type == engine::json::TypeNumber) {
        setting.setFontSize(size->valuefloat);
    }
    const char* type = stringMember(json, "type");
    if (type != nullptr) {
        // Copied first: the default's name is the fallback and may be replaced.
        const std::string fallback = m_tDefault.getFontType();
        setting.setFontType(mapFontType(type, fallback.c_str()));
    }
    return setting;
}

engine::TtfLabel* qorFontPool::createLabelTTF(const char* text, const char* group, const char* key) const {
    const qorFontSetting setting = getFontSetting(group, key);
    engine::TtfLabel* label =
        engine::TtfLabel::create(text ? text : "", setting.getFontType(), setting.getFontSize());
    // Creation can fail; the caller then gets null.
    if (label != nullptr) {
        label->setColor(setting.getFontColor());
    }
    return label;
}
