// The award panel's exchange tab: a box for an activation code (a gift-pack
// code or another player's invite code), its button, and the rules. The code
// goes out in EXCHANGECODE 14/1; the server's text comes back in 14/2.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class EditBox;
class Object;
}  // namespace engine
class AbstractData;

class JExchangePanel : public qorUiTouchLayer {
  public:
    static constexpr float kWidth = 903;
    static constexpr float kHeight = 570;
    static constexpr int kMainType = 14;
    static constexpr int kMaxCodeLength = 10;
    static constexpr const char* kBackImage = "ui/award/nui_xiaozhushou6.png";
    static constexpr const char* kLeftImage = "ui/award/nui_yaoqingma1.png";
    static constexpr const char* kRightImage = "ui/award/nui_yaoqingma2.png";
    static constexpr const char* kBoxImage = "ui/n_gongyong/n_jiemian34.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian27.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu6.fnt";

    // Autoreleased; null when the layer cannot be made.
    static JExchangePanel* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // 14/1 with the code as typed, no reply mark.
    void RequestEXCHANGECODE_SendExchangeCode(const std::string& code);
    // Sends the box's text; an empty box sends nothing.
    void onExchangeBtnClicked(engine::Object* sender);
    // Takes 14/2; the rest of main type 14 passes on.
    bool SegmentHandler(AbstractData* message);
    // Shows the server's text and empties the box.
    void ReceiveEXCHANGECODE_SendExchangeCodeOk(AbstractData* message);

    engine::EditBox* getCodeEditBox() const { return m_pCodeEditBox; }

  private:
    JExchangePanel() = default;
    void initPanel();

    engine::EditBox* m_pCodeEditBox = nullptr;  // a child
};
