// A menu item drawn as a radio line: the normal or the selected picture at
// the left and a black caption beside it. Its touch area is half the design
// window wide and as high as the normal picture, whatever the caption, until
// setString resizes it. The server list is made of these.
#pragma once

#include "engine/base/Callback.h"
#include "engine/menu/MenuItem.h"

namespace engine {
class Sprite;
class TtfLabel;
}  // namespace engine

class CQMenuItemRadio : public engine::MenuItem {
  public:
    // The caption text is UTF-8. Null when a picture does not load.
    static CQMenuItemRadio* create(const char* normalImage, const char* selectedImage, const char* text,
                                   const engine::ObjectCallback& callback);
    template <typename T, typename C>
    static CQMenuItemRadio* create(const char* normalImage, const char* selectedImage, const char* text,
                                   T* target, void (C::*selector)(engine::Object*)) {
        return create(normalImage, selectedImage, text, engine::ObjectCallback(target, selector));
    }
    CQMenuItemRadio() = default;
    ~CQMenuItemRadio() override;

    // Caption (Chinese font, 24, in half the design width by 26, left-aligned)
    // and both pictures, anchored at their left middle; shows the normal picture.
    bool initWithImageLabel(const char* normalImage, const char* selectedImage, const char* text);

    // The engine item's step, then the selected picture shown.
    void selected() override;
    // The engine item's step, then the normal picture shown.
    void unselected() override;
    // New caption text; the item becomes as wide as the picture and the caption.
    void setString(const char* text);

    engine::Sprite* getNormalSprite() const { return m_pNormalSprite; }
    engine::Sprite* getSelectedSprite() const { return m_pSelectedSprite; }
    engine::TtfLabel* getLabel() const { return m_pLabel; }

  private:
    void showPicture(bool selectedLook);

    engine::Sprite* m_pNormalSprite = nullptr;    // children
    engine::Sprite* m_pSelectedSprite = nullptr;
    engine::TtfLabel* m_pLabel = nullptr;
};
