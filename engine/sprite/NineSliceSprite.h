// A picture cut in nine by its cap insets: corners keep their size, edges and
// centre stretch to the content size. Colour and opacity reach every region.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class Texture;

class NineSliceSprite : public Node, public Tintable {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    // Default insets: a quarter of the picture on each side.
    static NineSliceSprite* create(const std::string& file);
    // capInsets: the stretching centre, in the rect's own coordinates (y down from its top).
    static NineSliceSprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    // Empty, for edit boxes; draws nothing until it gets a picture.
    static NineSliceSprite* create();

    NineSliceSprite();
    ~NineSliceSprite() override;
    bool init() override;
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets);

    // setContentSize stretches it to the size given, which it keeps.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    const Size& getOriginalSize() const { return m_tOriginalSize; }
    void setCapInsets(const Rect& capInsets) { m_tCapInsets = capInsets; }
    const Rect& getCapInsets() const { return m_tCapInsets; }
    Texture* getTexture() const { return m_pTexture; }

    void draw() override;
    // Its content rectangle.
    bool getDrawnBox(Rect* box) const override;

  private:
    Texture* m_pTexture;
    Rect m_tRect;
    Rect m_tCapInsets;
    Size m_tOriginalSize;
};

}  // namespace engine
