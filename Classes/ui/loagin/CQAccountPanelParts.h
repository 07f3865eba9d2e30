// The building blocks the older account panels share: the message-box
// background, the field rows with their edit boxes, the title, the image and
// text buttons, the safety tip, and reading a field lower-cased.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Action;
class EditBox;
class EditBoxDelegate;
class Menu;
class MenuItemSprite;
class Node;
}  // namespace engine

namespace CQAccountPanelParts {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// The rows' heights, top to bottom.
constexpr float kRowY[3] = {320, 256, 192};
constexpr int kTagClose = 15;
constexpr int kTagOk = 16;
constexpr int kTagBack = 17;

// The panel's background, anchored (0, 0), its size the panel's; added to the
// panel by the caller last. Null when it cannot be made.
engine::Node* createBackground(engine::Node* panel);
// A caption (GBK) at the row's height and its edit box (masked when asked),
// both on the background; the box's delegate when one is given. Null when a part is missing.
engine::EditBox* addFieldRow(engine::Node* background, const char* caption, float y, bool masked,
                             engine::EditBoxDelegate* delegate);
// The title (GBK) at the top centre. False when the font is missing.
bool addTitle(engine::Node* background, const char* title);
// The menu at (0, 0) on the background, holding the panel's buttons.
engine::Menu* addMenu(engine::Node* background);
// The close button (tag 15) at the top right, the back button (tag 17) at the top left.
engine::MenuItemSprite* addCloseButton(engine::Menu* menu, const engine::ObjectCallback& callback);
engine::MenuItemSprite* addBackButton(engine::Menu* menu, const engine::ObjectCallback& callback);
// A text button (GBK caption) with its tag at the position.
engine::MenuItemSprite* addTextButton(engine::Menu* menu, const char* caption, const engine::Point& position,
                                      int tag, const engine::ObjectCallback& callback);
// The tip picture and the advice not to give the account away.
bool addTip(engine::Node* background);

// From the right edge of the window back to where the panel stands, in 0.2 s.
void slideIn(engine::Node* panel);
// Stops and releases the running slide-out, then slides the panel out to the
// left in 0.2 s; the new action is kept retained in `running`.
void slideOut(engine::Node* panel, engine::Action*& running);
// True once the slide-out in `running` has ended; it is then released and cleared.
bool slideEnded(engine::Action*& running);

// The field's text lower-cased; empty without a field.
std::string readLower(const engine::EditBox* box);
// The floating notice of a failed check (GBK text).
void refuse(const char* gbk);

// The debug lines of the edit-box delegate: the box's address only, never its text.
void logBegan(const engine::EditBox* box);
void logEnded(const engine::EditBox* box);
void logChanged(const engine::EditBox* box);
void logReturned(const engine::EditBox* box);

}  // namespace CQAccountPanelParts
