/*
 * Turns tagged text into rows of labels in three passes. parseHyperText splits the text into plain
 * and coloured elements, mergeHyperText joins neighbouring plain ones, and createContent cuts each
 * element into pieces that fit what is left of the line and makes a label for each piece. Rows are
 * laid from y = 0 downwards; with hang set, a last step lifts them by the block's height. setText
 * empties the lists and children, then runs the same passes with the stored width and font.
 */
#include "ui/base/qorHyperTextLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "ui/base/HTType.h"
#include "ui/base/uiUtf8Step.h"

namespace {

engine::Array* retainedArray() {
    engine::Array* array = engine::Array::create();
    // The array comes autoreleased; this reference is the one the destructor releases.
    array->retain();
    return array;
}

}  // namespace

qorHyperTextLayer* qorHyperTextLayer::create(const char* text, int width, const char* fontName,
                                             float fontSize, bool hang) {
    qorHyperTextLayer* layer = new qorHyperTextLayer();
    layer->init();
    // Must be set before initWithHyperText, which reads it at its end to decide whether the rows
    // are lifted.
    layer->m_bHang = hang;
    layer->initWithHyperText(text, width, fontName, fontSize);
    layer->autorelease();
    return layer;
}

qorHyperTextLayer::qorHyperTextLayer()
    : m_pElements(retainedArray()), m_pLabels(retainedArray()), m_pPlainLabels(retainedArray()) {}

qorHyperTextLayer::~qorHyperTextLayer() {
    m_pElements->release();
    m_pLabels->release();
    m_pPlainLabels->release();
}

bool qorHyperTextLayer::initWithHyperText(const char* text, int width, const char* fontName, float fontSize) {
    // Has to come first: measure reads the font name and size from the members, not from the
    // arguments.
    initSizeOfChar(width, fontName, fontSize);
    if (text != nullptr && *text != '\0') parseHyperText(text);
    mergeHyperText();
    const engine::Size size = createContent(m_nWidth, m_strFontName.c_str(), m_fFontSize);
    setContentSize(size);
    if (m_bHang) resetChildrenPosition();
    return true;
}

void qorHyperTextLayer::setText(const char* text) {
    const std::string next = text != nullptr ? text : "";
    if (m_bTextSet && next == m_strText) return;
    m_bTextSet = true;
    m_strText = next;
    // The lists hold references of their own, so both they and the children must be emptied.
    // Otherwise createContent would append the new labels to the old ones, and setTextColor would
    // go on recolouring labels no longer shown.
    clearLists();
    removeAllChildrenWithCleanup(true);
    // Copies: initWithHyperText stores them again.
    const std::string fontName = m_strFontName;
    initWithHyperText(m_strText.c_str(), m_nWidth, fontName.c_str(), m_fFontSize);
}

void qorHyperTextLayer::setTextColor(const engine::Color3& colour) {
    for (unsigned int i = 0; i < m_pPlainLabels->count(); ++i) {
        static_cast<engine::TtfLabel*>(m_pPlainLabels->objectAtIndex(i))->setColor(colour);
    }
    // Kept for later layouts, where createContent gives it to each new plain label.
    m_tTextColor = colour;
}

// "ff8000" is read as 0xFF8000 and gives red 255, green 128, blue 0. A null, or a text that does
// not start with a hexadecimal number, gives 0, which is black.
engine::Color3 qorHyperTextLayer::str2Color3B(const char* spec) {
    const long value = spec != nullptr ? std::strtol(spec, nullptr, 16) : 0;
    const unsigned long bits = static_cast<unsigned long>(value);
    return engine::Color3(static_cast<unsigned char>((bits >> 16) & 0xFF),
                          static_cast<unsigned char>((bits >> 8) & 0xFF),
                          static_cast<unsigned char>(bits & 0xFF));
}

void qorHyperTextLayer::initSizeOfChar(int width, const char* fontName, float fontSize) {
    m_nWidth = width;
    m_strFontName = fontName != nullptr ? fontName : "";
    m_fFontSize = fontSize;
}

void qorHyperTextLayer::clearLists() {
    m_pElements->removeAllObjects();
    m_pLabels->removeAllObjects();
    m_pPlainLabels->removeAllObjects();
}

// search is where the next '<' is looked for, pending is the start of the text not yet put into an
// element, and open is the colour run waiting for its closing tag. For "ab<cff0000>cd</c>ef" the
// tag at 2 emits "ab" and moves pending to 11, the closing tag at 13 emits "cd" in red and moves
// pending to 17, and the tail "ef" follows after the loop.
void qorHyperTextLayer::parseHyperText(const std::string& text) {
    const size_t length = text.size();
    size_t search = 0;
    size_t pending = 0;
    HTColor* open = nullptr;
    auto addPlain = [&](size_t from, size_t to) {
        if (to <= from) return;
        HTString* plain = new HTString(text.substr(from, to - from));
        m_pElements->addObject(plain);
        plain->release();
    };
    while (true) {
        const size_t p = text.find('<', search);
        // A closing tag takes four characters, so with fewer left no run can end; the test also
        // keeps the reads of text[p + 2] and text[p + 3] inside the string.
        if (p == std::string::npos || p + 4 > length) break;
        const char next = text[p + 1];
        if (next == 'c') {
            if (open != nullptr) {
                // A second opening tag: the open run is dropped and this tag is text.
                open->release();
                open = nullptr;
                // pending stays where it is, so the text of the dropped run and this tag come out
                // together in a later plain element.
                search = p + 1;
                continue;
            }
            const size_t close = text.find('>', p + 2);
            if (close == std::string::npos) break;
            const engine::Color3 colour = str2Color3B(text.substr(p + 2, close - p - 2).c_str());
            addPlain(pending, p);
            open = new HTColor(colour);
            pending = search = close + 1;
        } else if (next == '/' && text[p + 2] == 'c' && text[p + 3] == '>' && open != nullptr) {
            // An element is made even when nothing stands between the tags; createContent then
            // makes no label for it.
            open->setString(text.substr(pending, p - pending));
            m_pElements->addObject(open);
            open->release();
            open = nullptr;
            pending = search = p + 4;
        } else {
            search = p + 1;
        }
    }
    addPlain(pending, length);
    // An unclosed run shows as plain text without its tag.
    if (open != nullptr) open->release();
}

// Two plain elements can meet when a run is dropped or never closed: "ab<cff0000>cd" parses to
// "ab" and "cd", which become one "abcd" here. The first element of such a row is extended in
// place and the later ones are left out.
void qorHyperTextLayer::mergeHyperText() {
    engine::Array* merged = engine::Array::create();
    HTType* previous = nullptr;
    for (unsigned int i = 0; i < m_pElements->count(); ++i) {
        HTType* element = static_cast<HTType*>(m_pElements->objectAtIndex(i));
        if (previous != nullptr && previous->getType() == HTType::kString &&
            element->getType() == HTType::kString) {
            previous->setString(previous->getString() + element->getString());
            continue;
        }
        merged->addObject(element);
        previous = element;
    }
    // Released only after the new array holds its own references, so the elements kept survive the
    // exchange.
    m_pElements->release();
    m_pElements = merged;
    m_pElements->retain();
}

// The font size is cut to a whole number before measuring and the width after it, so line widths
// add up in whole pixels.
int qorHyperTextLayer::measure(const std::string& text) const {
    const float size = std::trunc(m_fFontSize);
    return int(
        engine::measureText(text.c_str(), m_strFontName.c_str(), size, engine::TextAlignment::Left).width);
}

int qorHyperTextLayer::calcCharsOfWidth(const char* s, int maxWidth, int& outWidth) const {
    return calcCharsOfWidth(s, s != nullptr ? std::strlen(s) : 0, maxWidth, outWidth);
}

// With characters 10 wide and maxWidth 25, the third brings outWidth to 30, so the bytes of two
// are returned while outWidth stays 30. createContent relies on that excess to see that the line
// is full. A result of 0 with text left means that not even the first character fits.
int qorHyperTextLayer::calcCharsOfWidth(const char* s, size_t length, int maxWidth, int& outWidth) const {
    outWidth = 0;
    if (s == nullptr || maxWidth == 0) return 0;
    // Each character is measured once and the widths summed (the renderer
    // does not kern), and the walk ends where the line does: a line costs
    // time linear in what it holds.
    size_t count = 0;
    while (count < length) {
        if (s[count] == '\n') {
            // Reporting the full width makes createContent end the line at the newline, however
            // short the text before it is.
            outWidth = maxWidth;
            return int(count + 1);
        }
        // The minimum keeps a multi-byte character that is cut off at the end from being read past
        // length.
        const size_t step =
            std::min(uiUtf8Step::charBytes(static_cast<unsigned char>(s[count])), length - count);
        outWidth += measure(std::string(s + count, step));
        count += step;
        if (outWidth < maxWidth) continue;
        if (outWidth == maxWidth) return int(count);
        return int(count - step);
    }
    return int(count);
}

// remaining is the width left on the current line and y its top edge. Neither is reset between
// elements, so a coloured run goes on at x = width - remaining, right where the plain text before
// it stopped.
engine::Size qorHyperTextLayer::createContent(int width, const char* fontName, float fontSize) {
    int remaining = width;
    float y = 0;
    int lineHeight = 0;
    float w = 0, h = 0;
    engine::TtfLabel* last = nullptr;
    auto breakLine = [&]() {
        y -= float(m_nPaddingY + lineHeight);
        w = std::max(w, float(width + (remaining < 0 ? -remaining : 0)));
        h += float(m_nPaddingY + lineHeight);
    };

    for (unsigned int e = 0; e < m_pElements->count(); ++e) {
        HTType* element = static_cast<HTType*>(m_pElements->objectAtIndex(e));
        if (element->getType() == HTType::kIcon) continue;
        const std::string& text = element->getString();
        size_t offset = 0;
        while (offset < text.size()) {
            int measured = 0;
            int n = calcCharsOfWidth(text.c_str() + offset, text.size() - offset, remaining, measured);
            if (n == 0) {
                // On a part-filled line nothing is consumed: the line is broken and the same text
                // is tried again on an empty one.
                if (remaining != width) {
                    breakLine();
                    remaining = width;
                    continue;
                }
                // Nothing fits on an empty line: it takes one whole character anyway.
                const size_t step = std::min(uiUtf8Step::charBytes(static_cast<unsigned char>(text[offset])),
                                             text.size() - offset);
                // Without this forced step offset would not move and the loop would never end when
                // a character is wider than the whole line.
                n = int(step);
                measured = text[offset] == '\n' ? remaining : measure(text.substr(offset, step));
            }
            std::string piece = text.substr(offset, size_t(n));
            // The newline still counts in n, so offset passes it, but it is not drawn.
            if (!piece.empty() && piece.back() == '\n') piece.pop_back();
            engine::TtfLabel* label = engine::TtfLabel::create(piece.c_str(), fontName, fontSize);
            if (label != nullptr) {
                label->setAnchorPoint(engine::Point(0, 1));
                label->setPosition(float(width - remaining), y);
                if (element->getType() == HTType::kColor) {
                    label->setColor(static_cast<HTColor*>(element)->getColor());
                } else {
                    label->setColor(m_tTextColor);
                    m_pPlainLabels->addObject(label);
                }
                m_pLabels->addObject(label);
                addChild(label);
                // breakLine moves down by the height of the label made last.
                lineHeight = int(label->getContentSize().height);
                last = label;
            }
            remaining -= measured;
            // With width 100 and letters 30 wide, "abcd" yields the piece "abc" but a measured
            // width of 120. remaining becomes -20, the line breaks, and "d" starts the next one.
            if (remaining <= 0) {
                breakLine();
                remaining = width;
            }
            offset += size_t(n);
        }
    }

    // breakLine adds padding below each line it ends, but the block should not end in padding. An
    // open last line adds just its label's height; a closed one gives its padding back. Two lines
    // of height 20 with padding 5 come to 45 either way: 25 + 20, or 50 - 5. An empty text keeps
    // height 0.
    if (remaining != width) {
        w = std::max(w, float(width - remaining));
        if (last != nullptr) h += last->getContentSize().height;
    } else if (h > float(m_nPaddingY)) {
        h -= float(m_nPaddingY);
    }
    return engine::Size(w, h);
}

// With a block 45 high and lines of 20, the tops at 0 and -25 move to 45 and 20, so the last line
// rests on the origin. The shift is added to the current position of every child, so it must run
// once per layout; setText removes the old children first.
void qorHyperTextLayer::resetChildrenPosition() {
    const float h = getContentSize().height;
    for (engine::Node* child : std::vector<engine::Node*>(getChildren())) {
        child->setPositionY(child->getPositionY() + h);
    }
}
