/*
 * Extends the engine's text field with a filter on inserted text and opens the platform's keyboard
 * on attaching. The constructor makes the field its own delegate, which is how insertions reach
 * onInsertText. Both factories fill a font definition and leave creation to make. Keyboard type,
 * return type and clear button mode are only stored here.
 */
#include "ui/base/WuiTextFieldTTF.h"

#include "engine/base/Log.h"
#include "platform/Ime.h"

WuiTextFieldTTF::WuiTextFieldTTF() {
    setDelegate(this);
}

WuiTextFieldTTF* WuiTextFieldTTF::make(const char* placeholder, const engine::FontDefinition& definition) {
    WuiTextFieldTTF* field = new WuiTextFieldTTF();
    // Initialised with an empty placeholder; the real one is set once this has succeeded, and a
    // null one leaves it empty.
    if (!field->initWithPlaceHolder("", definition)) {
        delete field;
        return nullptr;
    }
    // The caller has to add the field to a parent or retain it, or the autorelease pool will free
    // it.
    field->autorelease();
    if (placeholder != nullptr) field->setPlaceHolder(placeholder);
    return field;
}

WuiTextFieldTTF* WuiTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const engine::Size& size,
                                                           engine::TextAlignment alignment, const char* fontName,
                                                           float fontSize) {
    engine::FontDefinition definition;
    definition.fontName = fontName != nullptr ? fontName : "";
    definition.fontSize = fontSize;
    definition.dimensions = size;
    definition.alignment = alignment;
    return make(placeholder, definition);
}

WuiTextFieldTTF* WuiTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                           float fontSize) {
    // Dimensions and alignment keep the defaults of FontDefinition.
    engine::FontDefinition definition;
    definition.fontName = fontName != nullptr ? fontName : "";
    definition.fontSize = fontSize;
    return make(placeholder, definition);
}

bool WuiTextFieldTTF::attachWithIME() {
    const bool attached = engine::TextField::attachWithIME();
    if (attached) Ime::openSoftKeyboard();
    return attached;
}

bool WuiTextFieldTTF::detachWithIME() {
    return engine::TextField::detachWithIME();
}

bool WuiTextFieldTTF::onInsertText(engine::TextField* sender, const char* text, int len) {
    (void)sender;
    // False lets the insertion go on, so null or empty text is not refused here.
    if (text == nullptr || len <= 0) return false;
    if (text[0] == '\n') return false;
    // Characters of the inserted text as UTF-8: every byte that does not continue one.
    int count = 0;
    // Stops at a terminator even when len is larger. Bytes of the form 10xxxxxx continue a
    // character and are not counted: the bytes C3 A9 31 make 2.
    for (int i = 0; i < len && text[i] != '\0'; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    }
    // Only the inserted text is counted, not what the field already holds. With the default of
    // 999, an insertion of 999 characters passes and one of 1000 is refused.
    if (count > m_nMaxCount) {
        engine::log("_calcCharCount(text):%d > m_nMaxCount:%d", count, m_nMaxCount);
        return true;
    }
    return false;
}

void WuiTextFieldTTF::SetTextColor(const engine::Color3& colour) {
    (void)colour;
}

void WuiTextFieldTTF::SetTextResponeDelegate(engine::TextFieldDelegate* delegate) {
    (void)delegate;
}

// KeyboardNotificationLayer does the lifting, so the field does not move itself.
void WuiTextFieldTTF::keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) {
    (void)info;
}

void WuiTextFieldTTF::keyboardDidShow(engine::ImeKeyboardNotificationInfo& info) {
    (void)info;
}

void WuiTextFieldTTF::keyboardWillHide(engine::ImeKeyboardNotificationInfo& info) {
    (void)info;
}

void WuiTextFieldTTF::keyboardDidHide(engine::ImeKeyboardNotificationInfo& info) {
    (void)info;
}
