// The screens' label fonts from "com/charSetting.json": a font-name map, a
// default setting and groups of settings by key or by position.
#pragma once

#include "qor/sptMap/qorFontSetting.h"

namespace engine {
class TtfLabel;
namespace json {
struct Node;
}
}  // namespace engine

class qorFontPool {
  public:
    // The one instance; reads the file on first use.
    static qorFontPool* sharedFontPool();

    // The map's font name for type; fallback when there is none.
    const char* mapFontType(const char* type, const char* fallback) const;
    // Setting key of the object group; the default setting when either is missing.
    qorFontSetting getFontSetting(const char* group, const char* key) const;
    // Element index of the array group; the default setting when missing.
    qorFontSetting getFontSettingArrObj(const char* group, int index) const;
    // The default setting with the object's "type", "size" and "color" applied.
    qorFontSetting getFontSettingByJson(const engine::json::Node* json) const;
    // A TTF label of the text in the setting's font, size and colour (autoreleased).
    engine::TtfLabel* createLabelTTF(const char* text, const char* group, const char* key) const;
    const qorFontSetting& getDefaultSetting() const { return m_tDefault; }

    // Reads the settings of the given resource name (tests use their own).
    explicit qorFontPool(const char* fileName = "com/charSetting.json");
    ~qorFontPool();
    qorFontPool(const qorFontPool&) = delete;
    qorFontPool& operator=(const qorFontPool&) = delete;

  private:
    engine::json::Node* m_pDoc = nullptr;
    const engine::json::Node* m_pFontMap = nullptr;
    qorFontSetting m_tDefault;
};
