// The framed text box of guild names, guild notices and mail: a keyboard
// layer holding one text field, optionally laid over a background node that
// gives its size. The helpers at the end build menu items from a table and
// measure text lines.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/label/TextLayout.h"
#include "engine/scene/Geometry.h"
#include "ui/base/KeyboardNotificationLayer.h"

namespace engine {
class Menu;
}

class Input : public KeyboardNotificationLayer {
  public:
    explicit Input(float fontSize);

    // Rebuilds the field over the background node; whole makes the field
    // cover the node, else it is one line centred on it.
    void setBackGround(engine::Node* node, engine::TextAlignment alignment, float fontSize, bool whole);
    // Raised by half the vertical offset when the field does not fill its background.
    void setPosition(const engine::Point& position) override;
    using engine::Node::setPosition;

    std::string subtitle() override;
    // A tap that ended inside attaches the field to the soft keyboard.
    void onClickTrackNode(bool inside) override;

    std::string getString() const;
    // Both keep the field's content size as it was.
    void setString(const char* text);
    void setPlaceholder(const char* text);
    std::string getPlaceHolder() const;
    void setTextColor(const engine::Color3& colour);
    void setColorSpaceHolder(const engine::Color3& colour);

    float getFontSize() const { return m_fFontSize; }
    float getVerticalOffset() const { return m_fVerticalOffset; }
    bool isWhole() const { return m_bWhole; }

  private:
    float m_fFontSize;
    engine::Color3 m_tPlaceHolderColor = engine::Color3(128, 128, 128);
    float m_fVerticalOffset = 0;
    bool m_bWhole = true;
};

// One entry of a menu-item table.
struct InputMenuItemEntry {
    int tag;
    engine::Object* target;
    void (engine::Object::*selector)(engine::Object*);
    const char* normal;
    const char* selected;
    const char* disabled;
};

// Alignment flags of the table's items (anchors moved from the centre).
enum {
    kInputAlignTop = 1,     // y anchor 1
    kInputAlignBottom = 4,  // y anchor 0, unless kInputAlignTop
    kInputAlignLeft = 8,    // x anchor 0
    kInputAlignRight = 0x20 // x anchor 1, unless kInputAlignLeft
};

// An image item per entry, added to the menu with the entry's tag; false for
// a null menu, a null table or a count below 1.
bool createMenuItemsFromTable(engine::Menu* menu, const InputMenuItemEntry* entries, int count, int flags);
// The width a text line may take.
float checkInputTextLine(const char* text, float width);
// How many line breaks the text needs at this line width: a byte above '~'
// is a two-byte character of the full character width, any other byte half
// of it; a newline breaks the line too.
int countLineBreaks(const char* text, float lineWidth, float charWidth);
