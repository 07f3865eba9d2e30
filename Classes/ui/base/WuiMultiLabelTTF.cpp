/*
 * Cuts a text into pieces and sets one label per piece side by side, so that the row reads as a
 * single line. Creation and setString both go through initWithString, which drops the old labels,
 * has transToArray cut the text and then builds the row. The font name and size are stored there
 * so that setString can lay out a new text with them.
 */
#include "ui/base/WuiMultiLabelTTF.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "ui/base/uiUtf8Step.h"

WuiMultiLabelTTF* WuiMultiLabelTTF::labelWithString(const char* text, const char* fontName, float fontSize) {
    WuiMultiLabelTTF* label = new WuiMultiLabelTTF();
    if (!label->init() || !label->initWithString(text, fontName, fontSize)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

WuiMultiLabelTTF::~WuiMultiLabelTTF() = default;

bool WuiMultiLabelTTF::initWithString(const char* text, const char* fontName, float fontSize) {
    removeAllChildrenWithCleanup(true);
    m_strFontName = fontName != nullptr ? fontName : "";
    m_fFontSize = fontSize;
    engine::Array* pieces = transToArray(text);
    if (pieces == nullptr) return false;
    m_strText = text;

    float x = 0;
    float height = 0;
    for (unsigned int i = 0; i < pieces->count(); ++i) {
        auto* piece = static_cast<engine::String*>(pieces->objectAtIndex(i));
        engine::TtfLabel* label =
            engine::TtfLabel::create(piece->getCString(), m_strFontName.c_str(), fontSize);
        // A piece whose label cannot be made is left out and takes up no width.
        if (label == nullptr) continue;
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(x, 0);
        addChild(label);
        x = std::floor(x) + label->getContentSize().width;
        // The pieces share one font and size, so the height of the last label made serves for the
        // row.
        height = label->getContentSize().height;
    }
    setContentSize(engine::Size(x, std::floor(height)));
    return true;
}

void WuiMultiLabelTTF::setString(const char* text) {
    initWithString(text, m_strFontName.c_str(), m_fFontSize);
}

void WuiMultiLabelTTF::setOpacity(unsigned char opacity) {
    engine::Tintable::setOpacity(opacity);
    // Loops over a copy of the child list, so a change to the list cannot upset the iteration.
    // Children that are not Tintable are passed over.
    for (engine::Node* child : std::vector<engine::Node*>(getChildren())) {
        if (auto* tint = dynamic_cast<engine::Tintable*>(child)) tint->setOpacity(opacity);
    }
}

void WuiMultiLabelTTF::setColor(const engine::Color3& colour) {
    engine::Tintable::setColor(colour);
    for (engine::Node* child : std::vector<engine::Node*>(getChildren())) {
        if (auto* tint = dynamic_cast<engine::Tintable*>(child)) tint->setColor(colour);
    }
}

engine::Array* WuiMultiLabelTTF::transToArray(const char* text) {
    if (text == nullptr) return nullptr;
    engine::Array* pieces = engine::Array::create();
    const size_t length = std::strlen(text);
    std::string piece;
    size_t at = 0;
    while (at < length) {
        // The loop relies on charBytes giving at least 1; a 0 would never advance.
        size_t take = uiUtf8Step::charBytes(static_cast<unsigned char>(text[at]));
        // A character cut off at the end of the text is taken only as far as its bytes go.
        if (take > length - at) take = length - at;
        piece.append(text + at, take);
        at += take;
        // The size is tested after a whole character is added, so a piece can pass 40 bytes.
        // Twenty three-byte characters split into 42 and 18 bytes: thirteen make 39, and the
        // fourteenth closes the piece.
        if (piece.size() >= static_cast<size_t>(kPieceBytes) || at >= length) {
            pieces->addObject(engine::String::create(piece));
            piece.clear();
        }
    }
    if (pieces->count() == 0) pieces->addObject(engine::String::create(""));
    return pieces;
}
