// The gift-code page's input row: a prompt, the code's edit box and the claim
// button, which is enabled while the code is 10 to 16 bytes long and sends
// the code as typed (no reply wait: the server's answer is a text).
#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class EditBox;
class MenuItemSprite;
class Object;
}  // namespace engine

class xpActivityEnterCode : public qorUiTouchLayer, public engine::EditBoxDelegate {
  public:
    static constexpr int kMaxLength = 30;
    static constexpr size_t kShortest = 10;
    static constexpr size_t kLongest = 16;
    static constexpr const char* kStripImage = "ui/n_gongyong/n_jiemian17_02.png";
    static constexpr const char* kFrameImage = "ui/activity/n_huodong06.png";
    static constexpr const char* kEditBackground = "ui/common/qorblank.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian37.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu3.fnt";

    // Autoreleased; null when the row cannot be made.
    static xpActivityEnterCode* create();
    ~xpActivityEnterCode() override;

    // The claim button: sends the code as it stands.
    void onEnterCodeOk(engine::Object* sender);
    // EXCHANGECODE 14/1 with the code.
    static void rOPERATION_GetCodePrize(const std::string& code);

    void editBoxTextChanged(engine::EditBox* box, const std::string& text);
    void editBoxReturn(engine::EditBox* box);
    void textChanged(engine::EditBox* box, const std::string& text) override { editBoxTextChanged(box, text); }
    void returned(engine::EditBox* box) override { editBoxReturn(box); }

    engine::EditBox* getEditBox() const { return m_pEditBox; }
    engine::MenuItemSprite* getOkButton() const { return m_pOkButton; }

  private:
    xpActivityEnterCode() = default;
    void initCommon();

    engine::EditBox* m_pEditBox = nullptr;         // a child of the input frame
    engine::MenuItemSprite* m_pOkButton = nullptr;  // a child of its menu
};
