// A label of fixed-size cells from a character map picture: byte b shows cell
// b − start character, counted row by row (texture width / item width a row).
// One made without a map (constructed, or its initialisation refused) keeps
// its text and draws nothing.
#pragma once

#include <string>

#include "engine/label/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {

class TextureAtlas;

class AtlasLabel : public Node, public Tintable, public LabelProtocol {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    // Null when the map picture cannot be loaded.
    static AtlasLabel* create(const char* text, const std::string& mapImage, int itemWidth, int itemHeight,
                              int startChar);
    // From a plist with "textureFilename", "itemWidth", "itemHeight" and "firstChar".
    static AtlasLabel* create(const char* text, const std::string& plist);

    AtlasLabel();
    ~AtlasLabel() override;
    bool initWithString(const char* text, const std::string& mapImage, int itemWidth, int itemHeight,
                        int startChar);

    // Size: bytes × item width, item height.
    void setString(const char* text) override;
    const char* getString() const override { return m_strText.c_str(); }
    TextureAtlas* getTextureAtlas() const { return m_pAtlas; }
    int getItemWidth() const { return m_nItemWidth; }
    int getItemHeight() const { return m_nItemHeight; }
    int getStartChar() const { return m_nStartChar; }

    // Writes one quad per byte into the atlas.
    virtual void updateAtlasValues();
    void draw() override;
    // Its characters' quads.
    bool getDrawnBox(Rect* box) const override;

  protected:
    // The atlas is open to its holders, so its quads may change where the label cannot tell.
    bool keepsDrawnBox() const override { return false; }

  protected:
    std::string m_strText;
    TextureAtlas* m_pAtlas;
    int m_nItemWidth;
    int m_nItemHeight;
    int m_nStartChar;
};

}  // namespace engine
