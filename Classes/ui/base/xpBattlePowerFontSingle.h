// One digit column of the battle-power number: a clipped window over a
// container of twenty bitmap-font labels (0-9 twice, stacked upwards) that
// turns like a counter wheel, a whole digit at a time, to the second copy of its digit.
#pragma once

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "ui/base/qorUiCliper.h"

namespace engine {
class Array;
class BitmapFontLabel;
}  // namespace engine

class xpBattlePowerFontSingle : public engine::Node, public qorUiCliper {
  public:
    // The column of the digit of digitText's first character; null when the
    // font cannot be read.
    static xpBattlePowerFontSingle* create(const char* digitText, const char* fontFile);

    xpBattlePowerFontSingle();
    ~xpBattlePowerFontSingle() override;

    // Builds the container and its labels; the window shows "0" until a
    // position is set. False when a label cannot be made.
    bool initBMFont(const char* digitText, const char* fontFile);
    // Window and content size of the label of digitText's digit (the window
    // one point larger each way); nothing moves.
    void setNumSize(const char* digitText);
    // Window and content size of the largest label.
    void setMaxSize();
    // Shows the current digit at once, without a roll.
    void initNumPosition();
    // Rolls to digit after delay seconds.
    void setNum(int digit, float delay);
    // Waits, jumps to "0", steps digit by digit to the digit's second copy in 1.2 s (easing out),
    // showing whole digits only, then rests exactly on it.
    void actionTurn(float delay);
    void resetPosition();
    void moveDone();
    bool getMoveDone() const { return m_cMoveDone != 0; }
    int getCurrentDigit() const { return m_nCurrentDigit; }
    // The container's y that shows the label nearest to the container's y given: a roll shows whole
    // digits only.
    float nearestLabelPosition(float containerY) const;
    // The node that holds the labels (label i has tag i).
    engine::Node* getContainer() const { return m_pContainer; }

    void visit() override;
    // Its clip rectangle while clipping is on.
    bool getChildClipBox(engine::Rect* box) const override;

    static constexpr int kLabelCount = 20;
    static constexpr int kLabelGap = 5;
    static constexpr float kTurnSeconds = 1.2f;

  private:
    engine::BitmapFontLabel* labelAt(int index) const;
    // y of the label in the container; 0 for an index out of range.
    float labelY(int index) const;
    // The digit of the text's first character (0 for anything else).
    static int digitOf(const char* digitText);
    static int clampDigit(int digit);

    unsigned char m_cMoveDone;
    int m_nCurrentDigit;
    engine::Size m_tMaxSize;
    engine::Node* m_pContainer;  // a child
    engine::Array* m_pLabels;    // retained
};
