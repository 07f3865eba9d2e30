/*
 * Keeps one text field, alone or laid over a background node, and passes text, placeholder and
 * taps on to it. The constructor builds a first field from the font size alone; setBackGround
 * throws it away and builds another to fit the node. It also settles the whole flag and the
 * vertical offset that setPosition reads, so a one-line box is given its background first and its
 * position afterwards. The menu-table and text-measuring functions at the end are independent of
 * the class.
 */
#include "ui/base/Input.h"

#include <cmath>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "platform/WUtil.h"
#include "ui/base/WuiTextFieldTTF.h"

namespace {

float contentScale() {
    return engine::Director::getInstance()->getContentScaleFactor();
}

}  // namespace

Input::Input(float fontSize) : m_fFontSize(fontSize) {
    const float scale = contentScale();
    // At scale 2 the factor is 1, at any other scale 2. Font size 20 gives a field of 200 by 22 at
    // scale 2 (20 + 4 / 2) and of 400 by 44 at scale 1 (40 + 4).
    const float k = scale == 2.0f ? 1.0f : 2.0f;
    const engine::Size size(10 * k * fontSize, k * fontSize + 4 / scale);
    m_pTextField = WuiTextFieldTTF::textFieldWithPlaceHolder("Input here", size, engine::TextAlignment::Left,
                                                             "Helvetica", k * fontSize);
    if (m_pTextField != nullptr) {
        m_pTextField->setAnchorPoint(engine::Point(0, 0));
        m_pTextField->SetTextColor(engine::Color3(0, 0, 0));
        m_pTextField->setContentSize(size);
        m_pTextField->setPosition(engine::Point(0, 0));
        setContentSize(size);
        addChild(m_pTextField);
    }
    setClassName("no class");
}

void Input::setBackGround(engine::Node* node, engine::TextAlignment alignment, float fontSize, bool whole) {
    m_bWhole = whole;
    if (m_pTextField == nullptr) return;
    // The field is held by its parent and not retained here, so removal may free it. The pointer
    // is cleared at once because several returns follow.
    m_pTextField->removeFromParentAndCleanup(true);
    m_pTextField = nullptr;
    m_fFontSize = fontSize;
    if (node == nullptr) return;
    const float scale = contentScale();
    // A line is one and a quarter font sizes high, 25 for size 20. The width leaves 4 / scale free
    // on either side, which is why the node is later shifted left by that much.
    const float line = fontSize / 4 + fontSize;
    const engine::Size nodeSize = node->getContentSize();
    const engine::Size size = whole ? nodeSize : engine::Size(nodeSize.width - 8 / scale, line);
    m_pTextField = WuiTextFieldTTF::textFieldWithPlaceHolder("input", size, alignment, "Helvetica", fontSize);
    if (m_pTextField == nullptr) return;
    setContentSize(nodeSize);
    node->setAnchorPoint(engine::Point(0, 0));
    m_pTextField->setAnchorPoint(engine::Point(0, 0));
    // The background becomes a child of the field, not of this layer, so it travels along when the
    // keyboard lifts the field.
    m_pTextField->addChild(node, -1);
    addChild(m_pTextField);
    if (!whole) {
        // At scale 1, a node 61 high with a line of 25 gives an offset of 36. The node drops by 18
        // below the field and setPosition raises the layer by the same 18, so the picture stays at
        // the requested height while the text sits higher within it.
        m_fVerticalOffset = std::fabs(nodeSize.height - line) / scale;
        const engine::Point at = node->getPosition();
        node->setPosition(engine::Point(at.x - 4 / scale, at.y - m_fVerticalOffset / 2 / scale));
    }
}

void Input::setPosition(const engine::Point& position) {
    // An offset left from an earlier one-line background is ignored once the field fills its node.
    if (!m_bWhole) {
        KeyboardNotificationLayer::setPosition(
            engine::Point(position.x, position.y + m_fVerticalOffset / 2 / contentScale()));
    } else {
        KeyboardNotificationLayer::setPosition(position);
    }
}

std::string Input::subtitle() {
    return "TextField with default behavior test";
}

void Input::onClickTrackNode(bool inside) {
    // A tap that ended outside does nothing here; it does not detach the keyboard.
    if (inside && m_pTextField != nullptr) m_pTextField->attachWithIME();
}

std::string Input::getString() const {
    // A missing field and a field with null text both read as an empty string.
    if (m_pTextField == nullptr || m_pTextField->getString() == nullptr) return "";
    return m_pTextField->getString();
}

void Input::setString(const char* text) {
    if (m_pTextField == nullptr) return;
    // The size is saved before the text changes and put back after it, since keyboardWillShow
    // measures the field's height. Null text counts as empty.
    const engine::Size size = m_pTextField->getContentSize();
    m_pTextField->setString(text != nullptr ? text : "");
    m_pTextField->setContentSize(size);
}

void Input::setPlaceholder(const char* text) {
    if (m_pTextField == nullptr) return;
    const engine::Size size = m_pTextField->getContentSize();
    m_pTextField->setPlaceHolder(text != nullptr ? text : "");
    m_pTextField->setContentSize(size);
}

std::string Input::getPlaceHolder() const {
    return m_pTextField != nullptr ? std::string(m_pTextField->getPlaceHolder()) : std::string();
}

void Input::setTextColor(const engine::Color3& colour) {
    if (m_pTextField != nullptr) m_pTextField->SetTextColor(colour);
}

void Input::setColorSpaceHolder(const engine::Color3& colour) {
    m_tPlaceHolderColor = colour;
    if (m_pTextField != nullptr) m_pTextField->setColorSpaceHolder(colour);
}

bool createMenuItemsFromTable(engine::Menu* menu, const InputMenuItemEntry* entries, int count, int flags) {
    if (menu == nullptr || count < 1 || entries == nullptr) return false;
    // Items start centred, and each axis is decided separately. Flags 9 (top 1 and left 8) give
    // the anchor (0, 1); flags 0x24 give (1, 0).
    engine::Point anchor(0.5f, 0.5f);
    if ((flags & kInputAlignTop) != 0) {
        anchor.y = 1;
    } else if ((flags & kInputAlignBottom) != 0) {
        anchor.y = 0;
    }
    if ((flags & kInputAlignLeft) != 0) {
        anchor.x = 0;
    } else if ((flags & kInputAlignRight) != 0) {
        anchor.x = 1;
    }
    for (int i = 0; i < count; ++i) {
        const InputMenuItemEntry& entry = entries[i];
        engine::MenuItemImage* item =
            engine::MenuItemImage::create(entry.normal != nullptr ? entry.normal : "",
                                          entry.selected != nullptr ? entry.selected : "",
                                          entry.disabled != nullptr ? entry.disabled : "");
        // An item that cannot be created is skipped and the rest still go in, so true does not
        // mean that every entry has an item.
        if (item == nullptr) continue;
        item->setAnchorPoint(anchor);
        if (entry.selector != nullptr) item->setCallback(engine::ObjectCallback(entry.target, entry.selector));
        menu->addChild(item, 0, entry.tag);
    }
    return true;
}

float checkInputTextLine(const char* text, float width) {
    return WUtil::checkTextLine(text, width, 0);
}

// The result counts breaks, so the text takes one line more. With line width 40 and character
// width 20, "abcde" uses 10 per letter: four letters fill the line exactly and stay, the fifth
// breaks it, giving 1.
int countLineBreaks(const char* text, float lineWidth, float charWidth) {
    if (text == nullptr) return 0;
    int breaks = 0;
    float line = 0;
    for (size_t i = 0; text[i] != '\0'; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        float width = charWidth / 2;
        if (byte > '~') {
            // Checking for the terminator keeps the loop from stepping past the end when a pair is
            // cut short.
            width = charWidth;
            // The second byte of the pair, unless the text ends here.
            if (text[i + 1] != '\0') ++i;
        }
        if (byte == '\n') {
            ++breaks;
            line = width;
        } else if (line + width > lineWidth) {
            ++breaks;
            line = width;
        } else {
            line += width;
        }
    }
    return breaks;
}
