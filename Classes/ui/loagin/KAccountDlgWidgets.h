// The pieces the account dialogs share: the window with its menu, the
// picture buttons, the caption buttons, the titles and the framed list of
// field rows with their edit boxes. Every builder answers null when a picture,
// label or box cannot be made; the dialog then fails its initialisation.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"

namespace engine {
class BitmapFontLabel;
class EditBox;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine
class KUiScrollLayer;
class qorFontSetting;

namespace KAccountDlgWidgets {

constexpr float kRowHeight = 88;

// The field retains the new object (when not null) and releases the old one.
template <typename T>
void hold(T*& field, T* value) {
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

// The Chinese font at size 24 in (232, 230, 211): the edit boxes' style.
qorFontSetting fieldFont();

// The window picture at the dialog's origin with a menu on it at (0, 0).
engine::Sprite* addWindow(engine::Node* dialog, const char* file, engine::Menu** menu);
// A picture button (the picture normal and selected), its touch area scaled.
engine::MenuItemSprite* addImageButton(engine::Menu* menu, const char* file,
                                       const engine::ObjectCallback& callback, const engine::Point& position,
                                       float sizeScale);
// The dialogs' caption button: the wide button picture with the GBK text in
// the button font, selected drawn light.
engine::MenuItemSprite* createCaptionButton(const char* gbkText, const engine::ObjectCallback& callback);
// A bitmap-font label of the GBK text on the node.
engine::BitmapFontLabel* addTitle(engine::Node* node, const char* gbkText, const char* fontFile,
                                  const engine::Point& position);
// The 390 x 464 frame below the title with its ornament, and inside it the
// field list (the frame less 16 each way, both vertical ends locked).
KUiScrollLayer* addFieldPanel(engine::Sprite* window);
// Row `index` of the list: a node of the list's width and 88 high at
// y = -88 * index, with the row background on it.
engine::Node* addRow(KUiScrollLayer* list, int index);
// The edit-box background, the box and the caption on a row.
engine::EditBox* addFieldBox(engine::Node* row, const char* gbkCaption, int maxLength);
// An edit box with an empty background in the field style: the length
// limit, the return key "done" and the dialogs' touch priority.
engine::EditBox* createEditBox(const engine::Size& size, int maxLength);

}  // namespace KAccountDlgWidgets
