/*
 * Shows a number as one column per character of its decimal text, index 0 being the leftmost.
 * setNum() first has resetFontNode() fit the columns to the new text, then compares old and new
 * text to choose which columns roll. m_pLeadColumn is the leftmost rolling column, and
 * getMoveDone() asks it alone.
 */
#include "ui/base/xpBattlePowerFontNode.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Array.h"
#include "ui/base/xpBattlePowerFontSingle.h"

namespace {

// The digit of one character of a number's text (a minus sign gives 0).
int digitAt(const std::string& text, size_t index) {
    const char one[2] = {text[index], '\0'};
    return std::atoi(one);
}

}  // namespace

xpBattlePowerFontNode* xpBattlePowerFontNode::create(int number, const char* fontFile) {
    xpBattlePowerFontNode* node = new xpBattlePowerFontNode();
    if (!node->init() || !node->initFontNode(number, fontFile)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

xpBattlePowerFontNode::xpBattlePowerFontNode()
    : m_bHasNumber(false), m_nNumber(0), m_pColumns(engine::Array::create()), m_pLeadColumn(nullptr) {
    m_pColumns->retain();
}

xpBattlePowerFontNode::~xpBattlePowerFontNode() {
    m_pColumns->release();
}

bool xpBattlePowerFontNode::initFontNode(int number, const char* fontFile) {
    // Stored before setNum(), which creates the columns from this file name.
    m_strFontFile = fontFile != nullptr ? fontFile : "";
    setNum(number);
    return true;
}

xpBattlePowerFontSingle* xpBattlePowerFontNode::columnAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pColumns->count())) {
        return nullptr;
    }
    return static_cast<xpBattlePowerFontSingle*>(m_pColumns->objectAtIndex(static_cast<unsigned int>(index)));
}

void xpBattlePowerFontNode::resetFontNode(int number) {
    const std::string text = std::to_string(number);
    const int length = static_cast<int>(text.size());
    // Surplus columns go from the right: from 1234 to 99 the last two leave. The array entry is
    // dropped last, so the column stays alive while it is still used here, and the lead pointer is
    // cleared so that it cannot outlive its column.
    while (static_cast<int>(m_pColumns->count()) > length) {
        xpBattlePowerFontSingle* last = static_cast<xpBattlePowerFontSingle*>(m_pColumns->lastObject());
        if (last == m_pLeadColumn) m_pLeadColumn = nullptr;
        last->removeFromParent();
        m_pColumns->removeLastObject();
    }
    const int existing = static_cast<int>(m_pColumns->count());
    float x = 0;
    for (int b = 0; b < length; ++b) {
        // A column gets the text from its own place to the end: for 345 they receive "345", "45"
        // and "5".
        const std::string tail = text.substr(static_cast<size_t>(b));
        if (b >= existing) {
            xpBattlePowerFontSingle* column =
                xpBattlePowerFontSingle::create(tail.c_str(), m_strFontFile.c_str());
            if (column == nullptr) {
                break;  // the font cannot be read: no further columns
            }
            column->setAnchorPoint(engine::Point(0, 0));
            column->setPosition(x, 0);
            column->setTag(length - 1 - b);
            addChild(column);
            m_pColumns->addObject(column);
            x += column->getContentSize().width;
        } else {
            xpBattlePowerFontSingle* column = columnAt(b);
            column->setNumSize(tail.c_str());
            x = column->getPositionX() + column->getContentSize().width;
        }
    }
    int width = 0;
    float height = 0;
    // The second pass lays out all columns from 0 again, since kept ones may have changed width.
    // Widths are cut to whole points: three columns 20.6 wide stand at 0, 20 and 40. The height is
    // that of the last column.
    for (int i = 0; i < static_cast<int>(m_pColumns->count()); ++i) {
        xpBattlePowerFontSingle* column = columnAt(i);
        column->setPosition(static_cast<float>(width), 0);
        width += static_cast<int>(column->getContentSize().width);
        height = column->getContentSize().height;
    }
    setContentSize(engine::Size(static_cast<float>(width), height));
}

void xpBattlePowerFontNode::setNum(int number) {
    // The flag is needed beside the number: without it a first call with 0 would equal the initial
    // m_nNumber and build nothing.
    if (m_bHasNumber && number == m_nNumber) {
        return;
    }
    const bool hadNumber = m_bHasNumber;
    // The old text has to be taken before m_nNumber is overwritten below.
    const std::string oldText = hadNumber ? std::to_string(m_nNumber) : std::string();
    const std::string newText = std::to_string(number);
    resetFontNode(number);
    m_bHasNumber = true;
    m_nNumber = number;

    // There can be fewer columns than characters when resetFontNode() stopped at a column it could
    // not create.
    const int length = std::min(static_cast<int>(newText.size()), static_cast<int>(m_pColumns->count()));
    auto roll = [&](int i) {
        // The second value falls towards the right: with three columns it is 2, 1 and 0 times
        // kColumnStep.
        columnAt(i)->setNum(digitAt(newText, static_cast<size_t>(i)),
                            static_cast<float>(length - i - 1) * kColumnStep);
    };
    m_pLeadColumn = nullptr;
    // With equal lengths the common beginning stays still: from 1234 to 1256 columns 0 and 1 are
    // only reset, 2 and 3 roll, and column 2 leads. From 999 to 1000 the lengths differ, so all
    // four roll.
    if (hadNumber && oldText.size() == newText.size()) {
        int p = 0;
        while (p < length && oldText[static_cast<size_t>(p)] == newText[static_cast<size_t>(p)]) {
            columnAt(p)->initNumPosition();
            ++p;
        }
        for (int i = p; i < length; ++i) roll(i);
        // When no column is left to roll, p equals length and columnAt() gives null, which
        // getMoveDone() reports as done.
        m_pLeadColumn = columnAt(p);
    } else {
        for (int i = 0; i < length; ++i) roll(i);
        m_pLeadColumn = columnAt(0);
    }
}

bool xpBattlePowerFontNode::getMoveDone() const {
    return m_pLeadColumn == nullptr || m_pLeadColumn->getMoveDone();
}
