/*
 * Loads a settings dictionary from a packaged file and answers text lookups from it, working out
 * the phone type once during construction. A missing or unreadable file leaves the dictionary
 * null, so lookups give "" and the phone type stays 0.
 */
#include "qor/base/qorSetting.h"

#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "platform/WUtil.h"

namespace {

struct ModelRow {
    const char* model;
    int phoneType;
};

// Compared in this order.
const ModelRow kModels[] = {
    {"iphone", 1},
    {"android", 0},
    {"ipad", 2},
};

}  // namespace

qorSetting* qorSetting::sharedQorSetting() {
    static qorSetting s_setting;
    return &s_setting;
}

qorSetting::qorSetting(const char* fileName) {
    const char* path = WUtil::GetAllFilePath(fileName);
    if (path == nullptr || !WUtil::IsFileExist(path)) {
        engine::log("qorSetting: no settings file %s", fileName ? fileName : "(null)");
        return;
    }
    m_pDict = engine::Dictionary::createWithContentsOfFile(path);
    if (m_pDict == nullptr) {
        engine::log("qorSetting: unreadable settings file %s", path);
        return;
    }
    // Keeps the dictionary beyond this call; the destructor's release is the counterpart.
    m_pDict->retain();
    const char* model = getValue("model");
    for (const ModelRow& row : kModels) {
        // The match is exact and case-sensitive: "ipad" passes two rows and gives 2, while "iPad"
        // matches none and leaves 0.
        if (std::strcmp(model, row.model) == 0) {
            m_nPhoneType = row.phoneType;
            break;
        }
    }
}

qorSetting::~qorSetting() {
    if (m_pDict != nullptr) {
        m_pDict->release();
    }
}

const char* qorSetting::getValue(const char* key) const {
    if (m_pDict == nullptr || key == nullptr) {
        return "";
    }
    const engine::String* value = dynamic_cast<const engine::String*>(m_pDict->objectForKey(key));
    return value != nullptr ? value->getCString() : "";
}
