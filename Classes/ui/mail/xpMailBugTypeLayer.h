// The picker of the problem types of a GM report: a small board hanging down
// and to the left of its position with the buttons "bug类", "建议类" and
// "疑问类" from top to bottom. A touch on one hands its type to the report
// form and closes the picker; a touch that ends outside the board closes it
// with no choice. While it is open it takes every touch first.
#pragma once

#include "engine/base/Callback.h"
#include "ui/base/qorUiMenuScreenLayer.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

class xpMailBugTypeLayer : public qorUiMenuScreenLayer {
  public:
    using ChooseCallback = engine::Callback<int>;

    // Null when the layer's init fails.
    static xpMailBugTypeLayer* create(const ChooseCallback& choose);
    template <typename T, typename C>
    static xpMailBugTypeLayer* create(T* target, void (C::*choose)(int)) {
        return create(ChooseCallback(target, choose));
    }
    using qorUiMenuScreenLayer::init;
    bool init(const ChooseCallback& choose);

    // Dresses a sprite menu item as a problem-type button: the picture with
    // the type's name on it, lit and a little larger while pressed; its size
    // the picture's, its tag the type. Nothing for a null item.
    static void setBugTpyeItem(engine::MenuItemSprite* item, const char* image, int index);

    // A type chosen: handed on, then the picker closes.
    void onClick_DownBugItem(engine::Object* item);
    // Closes the picker with no choice.
    void onReturn(engine::Object* sender);

    // The menu's release, then the picker closes when the touch ended outside the board.
    void touchEnded(engine::Touch* touch) override;

    engine::Sprite* getBugTypeBg() const { return m_pBugTypeBg; }

    static constexpr const char* kBoardImage = "ui/mail/n_youxiang3.png";
    static constexpr const char* kTypeFont = "ui/n_fnt_font/anniu1.fnt";

  private:
    xpMailBugTypeLayer() = default;
    // Out of its parent with clean-up.
    void close();

    engine::Sprite* m_pBugTypeBg = nullptr;  // a child
    ChooseCallback m_fnChoose;               // the form's (target not retained)
};
