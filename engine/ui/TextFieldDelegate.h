// What a text field asks its delegate; each answer "true" refuses.
#pragma once

namespace engine {

class TextField;

class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;

    virtual bool onAttach(TextField* field) {
        (void)field;
        return false;
    }
    virtual bool onDetach(TextField* field) {
        (void)field;
        return false;
    }
    // Typed text before it is added; "\n" alone ends the input.
    virtual bool onInsertText(TextField* field, const char* text, int len) {
        (void)field;
        (void)text;
        (void)len;
        return false;
    }
    // The last character before it is removed.
    virtual bool onDeleteBackward(TextField* field, const char* deletedText, int len) {
        (void)field;
        (void)deletedText;
        (void)len;
        return false;
    }
    // True: the delegate drew the field itself.
    virtual bool onDraw(TextField* field) {
        (void)field;
        return false;
    }
};

}  // namespace engine
