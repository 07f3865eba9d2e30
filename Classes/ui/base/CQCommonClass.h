// Builders of the client's buttons: sprite menu items from up to three
// pictures, a caption or an overlay laid on each picture, the pressed look
// (light program, scale 1.1) on the selected picture, optionally the grey look
// while disabled, and the pictures centred so that a scaled one grows around
// the item's centre. A picture that does not load is left out with what would
// lie on it; the item is still made. Also the short number format and the
// letter-and-digit check the screens share.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"

namespace engine {
class MenuItemSprite;
class Node;
}  // namespace engine

class ICQCommonNodeCreate;

class CQCommonClass {
  public:
    // Normal and selected plain pictures, an overlay picture at the centre of
    // each; the selected one scaled to 1.2 (scaleType 1) or 0.8 (2). Centred.
    static engine::MenuItemSprite* createMenuItem(const char* normal, const char* selected, const char* overlay,
                                                  const engine::ObjectCallback& callback, int scaleType);
    // With fontFile a bitmap-font caption at the centre of the normal picture
    // (the font's spacing) and of the selected one (in selectedFontFile with
    // the spacing of fontFile, or in fontFile without spacing). Not centred.
    static engine::MenuItemSprite* createMenuItemByFnt(const char* normal, const char* selected, const char* text,
                                                       const char* fontFile, const engine::ObjectCallback& callback,
                                                       const char* selectedFontFile);
    // Normal, selected (light look at 1.1 when light is non-zero) and disabled
    // pictures; with fontFile a bitmap-font caption on each at (half width,
    // half height + captionOffsetY), 0 meaning the picture's own offset; grey
    // makes an item drawn grey while disabled.
    static engine::MenuItemSprite* createMenuItemForButton(const char* normal, const char* selected,
                                                           const char* disabled, const char* text,
                                                           const char* fontFile,
                                                           const engine::ObjectCallback& callback, bool grey,
                                                           int captionOffsetY, int light);
    // The same pictures (selected always light) with an overlay picture on each
    // at (half width, half height + overlayOffsetY).
    static engine::MenuItemSprite* createMenuItemForButton(const char* normal, const char* selected,
                                                           const char* disabled, const char* overlay,
                                                           const engine::ObjectCallback& callback, bool grey,
                                                           int overlayOffsetY);
    // A TTF caption (when the text is not empty) in a container of its size at
    // the centre of each picture; selected light.
    static engine::MenuItemSprite* createMenuItemForButton(const char* normal, const char* selected,
                                                           const char* disabled, const std::string& text,
                                                           const char* fontName, float fontSize,
                                                           const engine::Color3& colour,
                                                           const engine::ObjectCallback& callback);
    // As above in the Chinese font at size 30, default colour.
    static engine::MenuItemSprite* createMenuItemForButton(const char* normal, const char* selected,
                                                           const char* disabled, const std::string& text,
                                                           const engine::ObjectCallback& callback);
    // The factory's normal, selected and disabled nodes (asked in that order);
    // null without a factory. Centred.
    static engine::MenuItemSprite* qorCreateMenuItemForButton(ICQCommonNodeCreate* factory,
                                                              const engine::ObjectCallback& callback, bool grey);

    // Places each picture so that a scaled one grows around the item's centre.
    static void addjustMenuItem(engine::MenuItemSprite* item);
    static void fixSpritePosInMenuItemSprite(engine::MenuItemSprite* item);

    // Above 99,999,999 whole hundred millions with "亿", above 999,999 whole
    // ten thousands with "万", else the number; valid until the frame ends.
    static const char* decimalToString(int value);
    // Every byte an ASCII letter or digit (the empty text too).
    static bool isLetterNumber(const std::string& text);

    static constexpr const char* kLightShader = "qorSpeSpriteShader_light";
    static constexpr const char* kGrayShader = "qorSpeSpriteShader_gray";
};

// One node per state of a button, for builders that need screens' own overlays.
class ICQCommonNodeCreate {
  public:
    virtual ~ICQCommonNodeCreate() = default;
    virtual engine::Node* createNorNode() = 0;
    virtual engine::Node* createSelNode() = 0;
    virtual engine::Node* createDisNode() = 0;
};

// Makes a new node to lay over a button picture (a caption).
class ICQCommonSurTTFCreate {
  public:
    virtual ~ICQCommonSurTTFCreate() = default;
    virtual engine::Node* createSurTTFNode() = 0;
};

// The common look from picture paths: plain normal, light selected at 1.1,
// plain disabled, each with the caption delegate's node in a container at
// (half width, half height + offset).
class CQCommonNodeCreate : public ICQCommonNodeCreate {
  public:
    CQCommonNodeCreate(const char* normal, const char* selected, const char* disabled, int overlayOffsetY);

    engine::Node* createNorNode() override;
    // Null when the path is empty.
    engine::Node* createSelNode() override;
    engine::Node* createDisNode() override;
    virtual ICQCommonSurTTFCreate* getSurTTFCreateDelegate() const { return m_pSurTTFCreateDelegate; }
    virtual void setSurTTFCreateDelegate(ICQCommonSurTTFCreate* delegate) { m_pSurTTFCreateDelegate = delegate; }

  private:
    engine::Node* withCaption(engine::Node* picture);

    ICQCommonSurTTFCreate* m_pSurTTFCreateDelegate = nullptr;  // not owned
    int m_nOverlayOffsetY;
    std::string m_strNormal;
    std::string m_strSelected;
    std::string m_strDisabled;
};
