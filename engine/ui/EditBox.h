// A one-line text box on a nine-slice background. A tap inside begins
// editing and opens the soft keyboard; the text then arrives from the host
// (or a test) as one typed string, which ends the editing. While a tap's
// editing runs the box is the keyboard's attached field: what is typed there
// goes into it, and the return key ends the editing with that text.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/ui/ImeDelegate.h"

namespace engine {

class EditBoxDelegate;
class NineSliceSprite;
class TtfLabel;

class EditBox : public Node, public TouchDelegate, public ImeDelegate {
  public:
    enum InputMode {
        kInputModeAny = 0,
        kInputModeEmailAddress = 1,
        kInputModeNumeric = 2,
        kInputModeUrl = 4
    };
    enum InputFlag { kInputFlagPassword = 0, kInputFlagSensitive = 1, kInputFlagInitialCapsWord = 2 };
    enum ReturnType {
        kReturnTypeDefault = 0,
        kReturnTypeDone = 1,
        kReturnTypeSend = 2,
        kReturnTypeSearch = 3
    };
    enum State { kStateNormal = 1, kStateHighlighted = 2, kStateDisabled = 4 };

    // Null when normal is null.
    static EditBox* create(const Size& size, NineSliceSprite* normal, NineSliceSprite* pressed = nullptr,
                           NineSliceSprite* disabled = nullptr);

    EditBox();
    ~EditBox() override;
    bool initWithSizeAndBackgroundSprite(const Size& size, NineSliceSprite* normal);

    // state: kStateHighlighted (while pressed) or kStateDisabled; kStateNormal replaces the normal one.
    void setBackgroundForState(NineSliceSprite* background, int state);
    NineSliceSprite* getBackgroundForState(int state) const;

    void setDelegate(EditBoxDelegate* delegate) { m_pDelegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_pDelegate; }

    void setText(const char* text);
    const char* getText() const { return m_strText.c_str(); }
    // What the box shows: the text (masked for passwords) or the placeholder.
    const char* getDisplayedText() const;
    void setFont(const char* fontName, int fontSize);
    void setFontColor(const Color3& colour);
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_strPlaceHolder.c_str(); }
    void setPlaceholderFontColor(const Color3& colour);
    void setPlaceholderFont(const char* fontName, int fontSize);

    void setInputMode(int mode) { m_nInputMode = mode; }
    int getInputMode() const { return m_nInputMode; }
    void setInputFlag(int flag);
    int getInputFlag() const { return m_nInputFlag; }
    void setReturnType(int type) { m_nReturnType = type; }
    int getReturnType() const { return m_nReturnType; }
    // In characters; 0 or less: no limit.
    void setMaxLength(int length) { m_nMaxLength = length; }
    int getMaxLength() const { return m_nMaxLength; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_nTouchPriority; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    bool isEditing() const { return m_bEditing; }

    // Host and tests: the user typed this and closed the keyboard. Fires
    // began (unless a tap began already), changed, ended and returned; the
    // text is cut at the maximum length.
    void typeText(const char* text);

    virtual bool isTouchInside(Touch* touch);

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

  protected:
    // The keyboard's side: attachable while editing; typed text collects
    // from the text the box held, "\n" ends the editing with it.
    bool canAttachWithIME() override { return m_bEditing; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, int len) override;
    void deleteBackward() override;
    const char* getContentText() override { return m_strTyping.c_str(); }

  private:
    void beginEditing();
    void endEditing();
    // The text becomes the box's (cut at the maximum): changed, keyboard
    // closed, ended, returned.
    void finishEditing(const std::string& text);
    void refreshLabels();
    void refreshBackground();
    void placeBackground(NineSliceSprite* background);
    // How many states show this picture.
    int getBackgroundSlots(const NineSliceSprite* background) const;
    bool isShownOnScreen() const;

    EditBoxDelegate* m_pDelegate = nullptr;  // not retained
    NineSliceSprite* m_pBackgrounds[3] = {nullptr, nullptr,
                                          nullptr};  // normal, highlighted, disabled (children)
    TtfLabel* m_pLabel = nullptr;
    TtfLabel* m_pPlaceHolderLabel = nullptr;
    std::string m_strText;
    std::string m_strTyping;  // what the keyboard typed so far
    std::string m_strPlaceHolder;
    std::string m_strDisplayed;
    int m_nInputMode = kInputModeAny;
    int m_nInputFlag = kInputFlagInitialCapsWord;
    int m_nReturnType = kReturnTypeDefault;
    int m_nMaxLength = 0;
    int m_nTouchPriority = -128;
    bool m_bEnabled = true;
    bool m_bPressed = false;
    bool m_bEditing = false;
    bool m_bRegistered = false;
};

}  // namespace engine
