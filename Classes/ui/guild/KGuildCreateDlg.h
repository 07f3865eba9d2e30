// The guild creation dialog of the guild list: a name box and a declaration
// box, and the button that asks the server for the guild. Empty texts are
// refused with a notice; the server's success reply calls the opener back
// and closes the dialog. While open it takes every touch.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class EditBox;
class MenuItemSprite;
class Object;
}  // namespace engine
class AbstractData;
class COMMUNITY_CreateCommunityOk;
class Input;
class KGuildData;

class KGuildCreateDlg : public qorUiScreenLayer {
  public:
    static constexpr float kLockSeconds = 5;

    // Autoreleased; null when a node cannot be made.
    static KGuildCreateDlg* create();
    KGuildCreateDlg();
    ~KGuildCreateDlg() override;

    bool init() override;
    // Handlers for main types 32 and -127; the declaration box lifts the dialog over the keyboard.
    void onEnter() override;
    void onExit() override;
    // The touch lock counts down.
    void update(float dt) override;

    // The guild data sees every message first; the creation reply (32/32) is
    // taken, the rest is passed on. An error answer (-127/2) lifts the lock.
    bool netProtocolCallback(AbstractData* message);
    void gCOMMUNITY_CreateCommunityOk(COMMUNITY_CreateCommunityOk* message);

    // Sends the name and the declaration as typed, then locks the button.
    void onClickOkButton(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);
    // Called with a null object once the guild exists; the target is not retained.
    template <typename T, typename C>
    void setReturnCallback(T* target, void (C::*selector)(engine::Object*)) {
        m_returnCallback = engine::ObjectCallback(target, selector);
    }

    engine::EditBox* getNameBox() const { return m_pNameBox; }
    Input* getDeclarationInput() const { return m_pDeclarationInput; }
    engine::MenuItemSprite* getOkButton() const { return m_pOkButton; }
    bool isTouchLocked() const { return m_touchLock.isDisable(); }

  private:
    engine::EditBox* m_pNameBox = nullptr;     // a descendant
    Input* m_pDeclarationInput = nullptr;      // a descendant
    engine::MenuItemSprite* m_pOkButton = nullptr;  // a descendant
    engine::ObjectCallback m_returnCallback;
    KGuildData* m_pGuildData;  // retained
    KTOVRA::DisableTouch m_touchLock;
};
