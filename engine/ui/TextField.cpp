/*
 * Keeps typed input and placeholder apart and shows one of them through the underlying label.
 * Keyboard input reaches insertText() and deleteBackward(), which ask the optional delegate first
 * and change m_strInput only if it does not refuse. Changes to either text or colour end in
 * refresh(), which recounts the characters and updates the label, so a new setter must call it
 * too. Attaching and detaching go through ImeDelegate first and move the keyboard only on success.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/ImeDispatcher.h"
#include "engine/ui/TextFieldDelegate.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

TextField* TextField::create(const char* placeholder, const char* fontName, float fontSize) {
    FontDefinition def;
    def.fontName = fontName != nullptr ? fontName : "";
    def.fontSize = fontSize;
    TextField* field = new TextField();
    if (!field->initWithPlaceHolder(placeholder, def)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

TextField* TextField::create(const char* placeholder, const char* fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment) {
    FontDefinition def;
    def.fontName = fontName != nullptr ? fontName : "";
    def.fontSize = fontSize;
    def.dimensions = dimensions;
    def.alignment = alignment;
    TextField* field = new TextField();
    if (!field->initWithPlaceHolder(placeholder, def)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

TextField::TextField() = default;

TextField::~TextField() = default;

// A null placeholder becomes empty text. The closing refresh() is what applies the placeholder
// colour.
bool TextField::initWithPlaceHolder(const char* placeholder, const FontDefinition& definition) {
    m_strPlaceHolder = placeholder != nullptr ? placeholder : "";
    if (!initWithString(m_strPlaceHolder.c_str(), definition)) {
        return false;
    }
    refresh();
    return true;
}

bool TextField::attachWithIME() {
    if (!ImeDelegate::attachWithIME()) {
        return false;
    }
    ImeDispatcher::getInstance()->setKeyboardOpen(true);
    return true;
}

bool TextField::detachWithIME() {
    if (!ImeDelegate::detachWithIME()) {
        return false;
    }
    ImeDispatcher::getInstance()->setKeyboardOpen(false);
    return true;
}

// The delegate answers true to refuse, hence the negation; without a delegate, attaching is
// allowed.
bool TextField::canAttachWithIME() {
    return m_pDelegate == nullptr || !m_pDelegate->onAttach(this);
}

bool TextField::canDetachWithIME() {
    return m_pDelegate == nullptr || !m_pDelegate->onDetach(this);
}

// Only text before the first newline is kept: "ab\ncd" adds "ab", drops "cd", then offers "\n" to
// the delegate. If "ab" is refused, the newline is not handled either and the field stays
// attached.
void TextField::insertText(const char* text, int len) {
    std::string typed(text, static_cast<size_t>(len));
    const size_t newline = typed.find('\n');
    const std::string before = typed.substr(0, newline);
    if (!before.empty()) {
        if (m_pDelegate != nullptr &&
            m_pDelegate->onInsertText(this, before.c_str(), static_cast<int>(before.size()))) {
            return;  // refused: the text stays as it was
        }
        m_strInput += before;
        refresh();
    }
    if (newline == std::string::npos) {
        return;
    }
    if (m_pDelegate != nullptr && m_pDelegate->onInsertText(this, "\n", 1)) {
        return;
    }
    detachWithIME();
}

void TextField::deleteBackward() {
    if (m_strInput.empty()) {
        return;
    }
    // Removes a whole UTF-8 character, not a byte: for "aé" (3 bytes) this is 2, leaving "a".
    const size_t bytes = utf8::lastCharBytes(m_strInput);
    const std::string deleted = m_strInput.substr(m_strInput.size() - bytes);
    if (m_pDelegate != nullptr &&
        m_pDelegate->onDeleteBackward(this, deleted.c_str(), static_cast<int>(bytes))) {
        return;
    }
    m_strInput.erase(m_strInput.size() - bytes);
    refresh();
}

// Text set by code skips the delegate, and a newline in it does not detach the field.
void TextField::setString(const char* text) {
    m_strInput = text != nullptr ? text : "";
    refresh();
}

void TextField::setPlaceHolder(const char* text) {
    m_strPlaceHolder = text != nullptr ? text : "";
    refresh();
}

void TextField::setColorSpaceHolder(const Color3& colour) {
    m_tPlaceHolderColor = colour;
    refresh();
}

void TextField::setColor(const Color3& colour) {
    m_tTextColor = colour;
    refresh();
}

// The calls name TtfLabel explicitly because this class's own setString() and setColor() call
// refresh() and would recurse without end.
void TextField::refresh() {
    m_nCharCount = static_cast<int>(utf8::length(m_strInput));
    const bool empty = m_strInput.empty();
    TtfLabel::setString(empty ? m_strPlaceHolder.c_str() : m_strInput.c_str());
    TtfLabel::setColor(empty ? m_tPlaceHolderColor : m_tTextColor);
}

void TextField::draw() {
    if (m_pDelegate != nullptr && m_pDelegate->onDraw(this)) {
        return;
    }
    TtfLabel::draw();
}

}  // namespace engine
