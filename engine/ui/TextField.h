// A TTF label that takes typed text from the soft keyboard. It shows the
// placeholder (in its own colour) while empty; "\n" ends the input.
#pragma once

#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/ui/ImeDelegate.h"

namespace engine {

class TextFieldDelegate;

class TextField : public TtfLabel, public ImeDelegate {
  public:
    static TextField* create(const char* placeholder, const char* fontName, float fontSize);
    static TextField* create(const char* placeholder, const char* fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment);

    TextField();
    ~TextField() override;
    bool initWithPlaceHolder(const char* placeholder, const FontDefinition& definition);

    // Attaching opens the keyboard, detaching closes it; false when refused.
    bool attachWithIME() override;
    bool detachWithIME() override;

    void setDelegate(TextFieldDelegate* delegate) { m_pDelegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_pDelegate; }

    // The input (not the placeholder).
    void setString(const char* text) override;
    const char* getString() const override { return m_strInput.c_str(); }
    int getCharCount() const { return m_nCharCount; }
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_strPlaceHolder.c_str(); }
    void setColorSpaceHolder(const Color3& colour);
    const Color3& getColorSpaceHolder() const { return m_tPlaceHolderColor; }
    // The colour of typed text.
    void setColor(const Color3& colour) override;

    void draw() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(Rect*) const override { return false; }

  protected:
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int len) override;
    void deleteBackward() override;
    const char* getContentText() override { return m_strInput.c_str(); }

  private:
    void refresh();

    TextFieldDelegate* m_pDelegate = nullptr;  // not retained
    std::string m_strInput;
    std::string m_strPlaceHolder;
    int m_nCharCount = 0;
    Color3 m_tPlaceHolderColor = Color3(127, 127, 127);
    Color3 m_tTextColor = Color3(255, 255, 255);
};

}  // namespace engine
