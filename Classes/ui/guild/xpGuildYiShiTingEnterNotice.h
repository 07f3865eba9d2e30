// The guild hall's text entry popup: type 0 edits the guild declaration (at
// most 100 width units, a wide character counting two), type 1 writes a mail
// to every member. OK checks the text, sends it through the hall's senders
// and closes; cancel only closes. While open it takes every touch.
#pragma once

#include <string>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class MenuItemSprite;
class Object;
}  // namespace engine
class Input;

class xpGuildYiShiTingEnterNotice : public qorUiScreenLayer {
  public:
    enum Type : unsigned char { kDeclaration = 0, kGroupMail = 1 };

    // Autoreleased, at the centre of the design window; null when the layer
    // cannot be made.
    static xpGuildYiShiTingEnterNotice* create(unsigned char type);
    xpGuildYiShiTingEnterNotice();

    void initCommon(unsigned char type);
    // While on the stage the popup is what the input box lifts above the keyboard.
    void onEnter() override;
    void onExit() override;

    // An empty text is refused with a notice and the popup stays; a declaration
    // is cut to 100 units (the cut text shown in the box, with a notice); then
    // the text is sent and the popup closes.
    void onEnterCodeOk(engine::Object* sender);
    void onClickCancel(engine::Object* sender);

    Input* getInput() const { return m_pInput; }
    engine::MenuItemSprite* getOkItem() const { return m_pOkItem; }
    const std::string& getText() const { return m_sText; }
    unsigned char getType() const { return m_nType; }

    static constexpr int kDeclarationUnits = 100;

  private:
    Input* m_pInput = nullptr;                  // a descendant
    engine::MenuItemSprite* m_pOkItem = nullptr;  // a descendant
    std::string m_sText;                        // UTF-8
    unsigned char m_nType = kDeclaration;
};
