// One line of UTF-8 text of any length shown as a row of TTF labels, each
// holding a piece of about 40 bytes cut between whole characters, so no single
// label renders the whole text. Offers a label's string, colour and opacity.
#pragma once

#include <string>

#include "engine/label/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {
class Array;
}

class WuiMultiLabelTTF : public engine::Node, public engine::Tintable, public engine::LabelProtocol {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const engine::Tintable* asTintable() const override { return this; }
    const engine::Node* asNode() const override { return this; }
    // Null when the text is null.
    static WuiMultiLabelTTF* labelWithString(const char* text, const char* fontName, float fontSize);

    WuiMultiLabelTTF() = default;
    ~WuiMultiLabelTTF() override;

    // Replaces the labels: the pieces side by side from x 0, anchored at their
    // bottom-left corners; the content size is the row's. False for a null text.
    bool initWithString(const char* text, const char* fontName, float fontSize);

    // Lays the text out again with the stored font; the new labels take the
    // engine's default colour and opacity, not the stored ones.
    void setString(const char* text) override;
    const char* getString() const override { return m_strText.c_str(); }
    virtual engine::LabelProtocol* convertToLabelProtocol() { return this; }
    // Stored, and set on every piece.
    void setOpacity(unsigned char opacity) override;
    void setColor(const engine::Color3& colour) override;

    // The pieces of a text: an autoreleased array of engine strings, never
    // empty (one empty piece for ""); null for a null text.
    static engine::Array* transToArray(const char* text);

    static constexpr int kPieceBytes = 40;

  private:
    std::string m_strFontName;
    float m_fFontSize = 0;
    std::string m_strText;
};
