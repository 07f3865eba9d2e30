/*
 * Turns a digit into a scroll offset: labels stand at rising y in a container, and moving the
 * container to minus a label's y brings that label into the clipped window. initBMFont must
 * succeed first, since it makes the container and the labels that sizing and rolling look up.
 * setNum stores the digit and starts a sequence on the container, whose callbacks come back to
 * this object to jump to the start, settle the final place and raise the done flag. DigitSteps
 * asks the column for the nearest label on each update of the move.
 */
#include "ui/base/xpBattlePowerFontSingle.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"

namespace {

// The wheel's move: eased as a move is, but it shows the whole label nearest to where the move
// is, so a number under way reads as a number.
class DigitSteps : public engine::MoveTo {
  public:
    static DigitSteps* create(float duration, const engine::Point& position,
                              const xpBattlePowerFontSingle* column) {
        DigitSteps* steps = new DigitSteps();
        steps->initWithDuration(duration, position);
        steps->m_pColumn = column;
        steps->autorelease();
        return steps;
    }
    // The copy has to carry the column too, because update reads label positions through it.
    DigitSteps* clone() const override { return create(getDuration(), m_tEnd, m_pColumn); }
    void update(float t) override {
        engine::MoveTo::update(t);
        if (getTarget() != nullptr)
            getTarget()->setPositionY(m_pColumn->nearestLabelPosition(getTarget()->getPositionY()));
    }

  private:
    const xpBattlePowerFontSingle* m_pColumn = nullptr;
};

}  // namespace

xpBattlePowerFontSingle* xpBattlePowerFontSingle::create(const char* digitText, const char* fontFile) {
    xpBattlePowerFontSingle* column = new xpBattlePowerFontSingle();
    if (!column->init() || !column->initBMFont(digitText, fontFile)) {
        // Not yet autoreleased, so a plain delete is right here; the destructor releases the label
        // array if initBMFont got that far.
        delete column;
        return nullptr;
    }
    column->autorelease();
    return column;
}

xpBattlePowerFontSingle::xpBattlePowerFontSingle()
    : m_cMoveDone(0), m_nCurrentDigit(0), m_pContainer(nullptr), m_pLabels(nullptr) {}

xpBattlePowerFontSingle::~xpBattlePowerFontSingle() {
    if (m_pLabels != nullptr) m_pLabels->release();
}

int xpBattlePowerFontSingle::digitOf(const char* digitText) {
    if (digitText == nullptr || digitText[0] == '\0') {
        return 0;
    }
    const char first[2] = {digitText[0], '\0'};
    // One character is parsed at a time: "73" gives 7, while "-5" gives 0 because a lone minus
    // sign parses as 0.
    return clampDigit(std::atoi(first));
}

int xpBattlePowerFontSingle::clampDigit(int digit) {
    // Out of range falls back to 0, not to the nearer end: 12 becomes 0, not 9.
    return digit >= 0 && digit <= 9 ? digit : 0;
}

bool xpBattlePowerFontSingle::initBMFont(const char* digitText, const char* fontFile) {
    // A second call is refused once the label array exists, even if the first call failed halfway
    // through the labels.
    if (fontFile == nullptr || m_pLabels != nullptr) {
        return false;
    }
    m_nCurrentDigit = digitOf(digitText);
    // Only the labels inside the window are drawn.
    m_pContainer = qorUiCullNode::create();
    m_pContainer->setAnchorPoint(engine::Point(0, 0));
    m_pContainer->setPosition(0, 0);
    addChild(m_pContainer);
    m_pLabels = engine::Array::createWithCapacity(kLabelCount);
    m_pLabels->retain();

    int y = 0;
    for (int i = 0; i < kLabelCount; ++i) {
        const std::string text = std::to_string(i % 10);
        engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(text.c_str(), fontFile);
        if (label == nullptr) {
            return false;
        }
        label->setTag(i);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(0, static_cast<float>(y));
        m_pContainer->addChild(label);
        m_pLabels->addObject(label);
        const engine::Size& size = label->getContentSize();
        // Compared by width alone; the height kept is that of the widest label.
        if (size.width > m_tMaxSize.width) {
            m_tMaxSize = size;
        }
        if (i == m_nCurrentDigit) {
            setClipContentSize(size);
            setContentSize(size);
        }
        // Positions are cut to whole points. With labels 20 high the step is 25, so label 1 lies
        // at 25 and label 13, the second 3, at 325.
        y = static_cast<int>(static_cast<float>(y) + size.height + kLabelGap);
    }
    setEnableClip(true);
    setClipPosition(engine::Point(0, 0));
    return true;
}

engine::BitmapFontLabel* xpBattlePowerFontSingle::labelAt(int index) const {
    if (m_pLabels == nullptr || index < 0 || index >= static_cast<int>(m_pLabels->count())) {
        return nullptr;
    }
    return static_cast<engine::BitmapFontLabel*>(m_pLabels->objectAtIndex(static_cast<unsigned int>(index)));
}

float xpBattlePowerFontSingle::labelY(int index) const {
    engine::BitmapFontLabel* label = labelAt(index);
    return label != nullptr ? label->getPositionY() : 0.0f;
}

float xpBattlePowerFontSingle::nearestLabelPosition(float containerY) const {
    float nearest = containerY;
    float distance = -1;
    for (int i = 0; i < kLabelCount; ++i) {
        const float y = -labelY(i);
        // A negative distance means no label has been measured yet. The strict comparison gives a
        // tie to the lower label. With labels 25 apart, -60 is 10 from -50 and 15 from -75, so -50
        // is returned.
        if (distance < 0 || std::fabs(y - containerY) < distance) {
            distance = std::fabs(y - containerY);
            nearest = y;
        }
    }
    return nearest;
}

void xpBattlePowerFontSingle::setNumSize(const char* digitText) {
    engine::BitmapFontLabel* label = labelAt(digitOf(digitText));
    if (label == nullptr) {
        return;
    }
    const engine::Size& size = label->getContentSize();
    setClipContentSize(engine::Size(size.width + 1, size.height + 1));
    setContentSize(size);
}

void xpBattlePowerFontSingle::setMaxSize() {
    setClipContentSize(m_tMaxSize);
    setContentSize(m_tMaxSize);
}

void xpBattlePowerFontSingle::initNumPosition() {
    if (m_pContainer != nullptr) {
        m_pContainer->setPositionY(-labelY(m_nCurrentDigit + 10));
    }
}

void xpBattlePowerFontSingle::setNum(int digit, float delay) {
    // The flag drops before the delay starts, so a column still waiting counts as moving. The
    // digit must be stored before the next calls, as actionTurn takes its target from it.
    m_cMoveDone = 0;
    m_nCurrentDigit = clampDigit(digit);
    const char text[2] = {static_cast<char>('0' + m_nCurrentDigit), '\0'};
    setNumSize(text);
    actionTurn(delay);
}

void xpBattlePowerFontSingle::actionTurn(float delay) {
    if (m_pContainer == nullptr) {
        return;
    }
    const float target = labelY(m_nCurrentDigit + 10);
    // The old digit stays in view during the delay, as the jump to 0 comes after it. Aiming at the
    // second copy makes even a 0 travel ten labels, and a 9 nineteen.
    m_pContainer->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Call::create(this, &xpBattlePowerFontSingle::resetPosition),
        engine::EaseExponentialOut::create(
            DigitSteps::create(kTurnSeconds, engine::Point(m_pContainer->getPositionX(), -target), this)),
        engine::Call::create(this, &xpBattlePowerFontSingle::moveDone)));
}

void xpBattlePowerFontSingle::resetPosition() {
    if (m_pContainer != nullptr) {
        m_pContainer->setPositionY(0);
    }
}

void xpBattlePowerFontSingle::moveDone() {
    initNumPosition();
    m_cMoveDone = 1;
}

void xpBattlePowerFontSingle::visit() {
    // The children are drawn inside Node::visit, so the clipping calls have to stand on either
    // side of it.
    visitBefore(this, isTransformDirty());
    engine::Node::visit();
    visitAfter();
}

bool xpBattlePowerFontSingle::getChildClipBox(engine::Rect* box) const {
    // With clipping off, box is left untouched.
    if (!isEnableClip()) return false;
    *box = getClipRect();
    return true;
}
