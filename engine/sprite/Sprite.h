// A textured quad node: a texture rectangle (or sprite frame), flips, colour,
// opacity and blend function. Without a texture it draws nothing.
#pragma once

#include <string>

#include "engine/render/Gl.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"
#include "engine/sprite/Quad.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node, public Tintable {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    static Sprite* create();
    // Null when the file is missing or cannot be decoded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Retained; the blend follows the texture's premultiplication.
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return m_pTexture; }
    // The content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_tRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    virtual void setDisplayFrame(SpriteFrame* frame);
    // An autoreleased frame of what is shown now.
    SpriteFrame* displayFrame();
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Texture coordinates only.
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_bFlipX; }
    bool isFlipY() const { return m_bFlipY; }

    void setBlendFunc(const BlendFunc& blend) { m_tBlend = blend; }
    const BlendFunc& getBlendFunc() const { return m_tBlend; }

    // Read and written by subclasses; colours are refreshed from the displayed colour at draw. The
    // writable one counts as a change of the drawn box.
    Quad& getQuad() {
        drawnBoxChanged();
        return m_tQuad;
    }
    const Quad& getQuad() const { return m_tQuad; }

    void draw() override;
    // Its quad; nothing without a texture.
    bool getDrawnBox(Rect* box) const override;

    // Draws one textured quad with the program (null: position-texture-colour) and blend.
    static void drawTexturedQuad(const Quad& quad, Texture* texture, const BlendFunc& blend,
                                 ShaderProgram* program);

  protected:
    void updateTexCoords();
    void updatePositions();
    void updateColors();

    Texture* m_pTexture;
    Rect m_tRect;
    bool m_bRectRotated;
    Point m_tUnflippedOffset;
    Point m_tOffsetPosition;
    bool m_bFlipX;
    bool m_bFlipY;
    BlendFunc m_tBlend;
    Quad m_tQuad;
};

}  // namespace engine
