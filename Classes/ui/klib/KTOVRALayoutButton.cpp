/*
 * Turns a button's layout data into a menu item by choosing between a picture button and a bare
 * label. The choice depends on whether a picture path and a caption are present, and the caption's
 * style on whether a bitmap font can be derived from the disabled picture's path. Whichever way
 * the item is made, the layout options are applied to it last.
 */
#include "ui/klib/KTOVRALayoutButton.h"

#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KSpineJson.h"

namespace KTOVRA {

namespace {

// The caption's bitmap font: the disabled picture's path with the extension
// "fnt", when that path lies in a "fnt_font" folder.
std::string captionFont(const char* disabledPath) {
    if (disabledPath == nullptr) return std::string();
    std::string path = disabledPath;
    // The match may lie anywhere in the path, so a folder such as "n_fnt_font" counts too. An
    // empty result tells the caller to use the Chinese font.
    if (path.find("fnt_font") == std::string::npos) return std::string();
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder, not to an extension: "fnt_font/a.b/title"
    // becomes "fnt_font/a.b/title.fnt", while "fnt_font/title.png" becomes "fnt_font/title.fnt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".fnt";
    return path.substr(0, dot + 1) + "fnt";
}

}  // namespace

engine::MenuItem* createButtonForKCCLayout(const KSpineJson& widget, const engine::ObjectCallback& callback) {
    const KSpineJson options = widget.getItem("options");
    if (widget.empty() || options.empty()) return nullptr;
    const char* image = options.getItem("normalData").getItemString("path", nullptr);
    const char* caption = options.getItemString("text", nullptr);
    // From here on null alone means no caption.
    if (caption != nullptr && caption[0] == '\0') caption = nullptr;
    const std::string font =
        caption != nullptr ? captionFont(options.getItem("disabledData").getItemString("path", nullptr)) : "";
    // Size and colour matter for the Chinese font alone; the bitmap font branches do not use them.
    const float fontSize = static_cast<float>(options.getItemInt("fontSize", 16));
    engine::Color3 colour;
    KCCLayout::getTextColorFromOption(options, colour);

    engine::MenuItem* item = nullptr;
    if (image != nullptr) {
        if (caption == nullptr) {
            // The cast gives the null caption a definite type for choosing the overload.
            item = CQCommonClass::createMenuItemForButton(image, image, image, static_cast<const char*>(nullptr),
                                                          callback, true, 0);
        } else if (!font.empty()) {
            item = CQCommonClass::createMenuItemForButton(image, image, image, caption, font.c_str(), callback,
                                                          true, 0, 1);
        } else {
            item = CQCommonClass::createMenuItemForButton(image, image, image, std::string(caption),
                                                          qorUtil::getFontNameChinese(), fontSize, colour,
                                                          callback);
        }
    } else if (caption != nullptr) {
        engine::Node* label = nullptr;
        if (!font.empty()) {
            label = engine::BitmapFontLabel::create(caption, font);
        } else if (engine::TtfLabel* ttf = engine::TtfLabel::create(caption, qorUtil::getFontNameChinese(), fontSize)) {
            ttf->setColor(colour);
            label = ttf;
        }
        if (label != nullptr) item = engine::MenuItemLabel::create(label, callback);
    }
    // Reached with neither picture nor caption, and also when creating the item or its label
    // failed.
    if (item == nullptr) {
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    KCCLayout::initNodeWithJson(item, options);
    return item;
}

}  // namespace KTOVRA
