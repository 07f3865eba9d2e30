// The modal message box: one text, up to three buttons (OK, cancel, close)
// and an optional do-not-show-again check box over a dark mask. It swallows
// the touches of everything below it and reports the pressed button to a
// callback, then closes itself with a short animation.
#pragma once

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDelegate.h"
#include "qor/base/CQNotifyMsg.h"

namespace engine {
class Action;
class Menu;
class MenuItemSprite;
}  // namespace engine
class qorUiRadioButton;

class uiMessageBox : public engine::Sprite, public engine::TouchDelegate {
  public:
    // Flags of createMessageBox.
    enum { kFlagOk = 1, kFlagCancel = 2, kFlagClose = 4, kFlagCheckBox = 0x100 };
    // Values passed to the callback.
    enum { kButtonOk = 1, kButtonCancel = 2, kButtonClose = 4, kButtonLeft = 8, kButtonRight = 16 };

    // Null (nothing made) for a box with the check box while the prompt
    // setting is off. Centred in the design window; width and height are not
    // used. The caller adds the box to the scene.
    static uiMessageBox* createMessageBox(const std::string& text, int flags, engine::Object* target,
                                          SEL_NotifyMsg selector, int width, int height);
    uiMessageBox() = default;
    ~uiMessageBox() override;

    // Builds the children; a second init on one box is refused.
    bool init(const std::string& text, int flags, engine::Object* target, SEL_NotifyMsg selector, int width,
              int height);
    using engine::Sprite::init;

    // Removes the box once the closing scale is done.
    void update(float dt) override;
    // Registers (priority -128, swallowing), pops in and adds the mask.
    void onEnter() override;
    void onExit() override;

    virtual void _onOk(engine::Object* sender);
    virtual void _onCancel(engine::Object* sender);
    virtual void _onClose(engine::Object* sender);
    virtual void _onLeftButtunClick(engine::Object* sender);
    virtual void _onRightButtunClick(engine::Object* sender);

    // Claims every touch that reaches it.
    bool touchBegan(engine::Touch* touch) override;

    void exitAction();
    void disableAllBtn();
    // One more background picture; the arguments are not used.
    void packageBG(int a, int b);
    void updateMenuHandlerPriority(float dt);
    void checkBoxCBack(engine::Object* sender);

    qorUiRadioButton* getCheckBox() const { return m_pCheckBox; }
    engine::MenuItemSprite* getOkButton() const { return m_pOkButton; }
    engine::MenuItemSprite* getCancelButton() const { return m_pCancelButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_pCloseButton; }
    engine::Menu* getMenu() const { return m_menu; }

    static constexpr int kTouchPriority = -128;
    static constexpr int kMenuPriority = -132;
    static constexpr const char* kBackground = "ui/login/n_denglu06.png";

  private:
    // Disable the buttons, close, call back with the value.
    void onButton(int value);

    qorUiRadioButton* m_pCheckBox = nullptr;        // child
    engine::MenuItemSprite* m_pOkButton = nullptr;  // child of the menu
    engine::MenuItemSprite* m_pCancelButton = nullptr;
    engine::MenuItemSprite* m_pCloseButton = nullptr;
    engine::Menu* m_menu = nullptr;           // child
    engine::Action* m_pExitAction = nullptr;  // retained
    SEL_NotifyMsg m_pSelector = nullptr;
    engine::Object* m_pTarget = nullptr;  // not retained
};
