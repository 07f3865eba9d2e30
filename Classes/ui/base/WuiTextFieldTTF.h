// The game's text field: the engine's soft-keyboard text field, its own
// delegate, with a limit on each insertion and keyboard settings that are
// stored for the platform.
#pragma once

#include "engine/label/TextLayout.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextFieldDelegate.h"

namespace WuiTextField {
typedef int UIKeyboardType;
typedef int UIReturnKeyType;
typedef int WuiTextFieldViewMode;
}  // namespace WuiTextField

class WuiTextFieldTTF : public engine::TextField, public engine::TextFieldDelegate {
  public:
    // Null when the engine's initialisation fails; a non-null placeholder is set.
    static WuiTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const engine::Size& size,
                                                     engine::TextAlignment alignment, const char* fontName,
                                                     float fontSize);
    static WuiTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

    WuiTextFieldTTF();

    // Attaches through the engine and, when that succeeds, opens the soft keyboard.
    bool attachWithIME() override;
    bool detachWithIME() override;

    virtual WuiTextField::UIKeyboardType getKeyboardType() const { return m_nKeyboardType; }
    virtual void setKeyboardType(WuiTextField::UIKeyboardType type) { m_nKeyboardType = type; }
    virtual WuiTextField::UIReturnKeyType getReturnType() const { return m_nReturnType; }
    virtual void setReturnType(WuiTextField::UIReturnKeyType type) { m_nReturnType = type; }
    virtual WuiTextField::WuiTextFieldViewMode getClearButtonMode() const { return m_nClearButtonMode; }
    virtual void setClearButtonMode(WuiTextField::WuiTextFieldViewMode mode) { m_nClearButtonMode = mode; }
    virtual int32_t getMaxCount() const { return m_nMaxCount; }
    virtual void setMaxCount(int32_t count) { m_nMaxCount = count; }

    // The insertion filter: a text starting with a newline passes (it ends
    // the input); otherwise one counted in UTF-8 characters beyond the max
    // count is refused and logged. True refuses.
    bool onInsertText(engine::TextField* sender, const char* text, int len) override;

    // Kept for the callers; they change nothing.
    void SetTextColor(const engine::Color3& colour);
    void SetTextResponeDelegate(engine::TextFieldDelegate* delegate);

  protected:
    // The keyboard's movements reach the field too; it does nothing with them.
    void keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) override;
    void keyboardDidShow(engine::ImeKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::ImeKeyboardNotificationInfo& info) override;
    void keyboardDidHide(engine::ImeKeyboardNotificationInfo& info) override;

  private:
    static WuiTextFieldTTF* make(const char* placeholder, const engine::FontDefinition& definition);

    WuiTextField::UIKeyboardType m_nKeyboardType = 0;
    WuiTextField::UIReturnKeyType m_nReturnType = 9;
    WuiTextField::WuiTextFieldViewMode m_nClearButtonMode = 0;
    int32_t m_nMaxCount = 999;
};
