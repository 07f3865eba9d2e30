// A lighter keyboard layer with a text field of its own: a tap on the field
// attaches it to the soft keyboard, a tap elsewhere detaches it, and a
// keyboard over the field shifts every child above it. It takes at most ten
// characters.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ImeDelegate.h"
#include "engine/ui/TextFieldDelegate.h"

namespace engine {
class TextField;
}

class qorKeyboardNotificationLayer : public engine::Layer,
                                     public engine::ImeDelegate,
                                     public engine::TextFieldDelegate {
  public:
    // Null (and deleted) when the initialisation fails.
    static qorKeyboardNotificationLayer* create();
    qorKeyboardNotificationLayer();
    ~qorKeyboardNotificationLayer() override;

    bool init() override;
    void onEnter() override;
    // Targeted, priority 0, not swallowing.
    void registerWithTouchDispatcher() override;
    // Claims every touch.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // A text starting with a newline passes; otherwise refused once the field
    // holds more than nine characters. True refuses.
    bool onInsertText(engine::TextField* sender, const char* text, int len) override;
    void keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) override;
    // Inside attaches the field to the keyboard, outside detaches it.
    virtual void onClickTrackNode(bool inside);

    void setString(const char* text);
    std::string getString() const;
    engine::TextField* getTextField() const { return m_pTextField; }
    const engine::Point& getTouchPoint() const { return m_tTouchPoint; }

    static constexpr int kMaxCharacters = 9;

  private:
    engine::TextField* m_pTextField = nullptr;  // retained
    engine::Point m_tTouchPoint;
};
