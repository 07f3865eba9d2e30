// One row of the training panel: an attribute's name, its current value (red
// at its maximum), the change of the last training and the maximum.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class TtfLabel;
}

class xpRolePeiYangShuXingDesc : public engine::Node {
  public:
    static constexpr float kWidth = 514;
    static constexpr float kHeight = 64;
    static const engine::Color3 kNeutral;
    static const engine::Color3 kRise;
    static const engine::Color3 kDrop;

    // An empty row of 514 x 64, autoreleased; null on failure.
    static xpRolePeiYangShuXingDesc* create();

    // Builds the four labels anew from the values (the change without a sign).
    void setData(const std::string& title, int current, int change, int maximum);
    void setTitle(const std::string& title);
    // The current value: red at or above the maximum, neutral below it.
    void setSrcPro(int current);
    // Shows the value in the maximum column only.
    void setMaxPro(int maximum);
    // "+12" in green, "0" neutral, "-3" in red.
    void setAddPro(int change);
    // The current value has reached the maximum.
    bool bMaxLimited() const { return m_nMax <= m_nCur; }

    engine::TtfLabel* getTitleLabel() const { return m_pTitle; }
    engine::TtfLabel* getCurrentLabel() const { return m_pCurrent; }
    engine::TtfLabel* getChangeLabel() const { return m_pChange; }
    engine::TtfLabel* getMaximumLabel() const { return m_pMaximum; }
    int getMax() const { return m_nMax; }
    int getCur() const { return m_nCur; }

  private:
    xpRolePeiYangShuXingDesc() = default;
    engine::TtfLabel* column(const std::string& text, float x);
    void colourCurrent();

    engine::TtfLabel* m_pChange = nullptr;
    engine::TtfLabel* m_pTitle = nullptr;
    engine::TtfLabel* m_pCurrent = nullptr;
    engine::TtfLabel* m_pMaximum = nullptr;
    int m_nMax = 0;
    int m_nCur = 0;
};
