// The battle-power number as a row of rolling digit columns: on a change the
// columns scroll to their new digits, the units at once and each column to
// its left 0.3 s later; leading digits that stay the same do not roll.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Array;
}

class xpBattlePowerFontSingle;

class xpBattlePowerFontNode : public engine::Node {
  public:
    // A row showing number (rolling in) in the bitmap font; null when the
    // node cannot be initialised.
    static xpBattlePowerFontNode* create(int number, const char* fontFile);

    xpBattlePowerFontNode();
    ~xpBattlePowerFontNode() override;

    // Keeps its own copy of the font name, then setNum(number).
    bool initFontNode(int number, const char* fontFile);
    // Shows number: nothing when it is the current one.
    void setNum(int number);
    // One column per character of number's decimal text, laid out left to right.
    void resetFontNode(int number);
    // True once the column whose roll ends last has ended (or without one).
    bool getMoveDone() const;

    bool hasNumber() const { return m_bHasNumber; }
    int getNum() const { return m_nNumber; }
    const std::string& getFontFile() const { return m_strFontFile; }
    // Columns, leftmost first.
    engine::Array* getColumns() const { return m_pColumns; }
    xpBattlePowerFontSingle* getLeadColumn() const { return m_pLeadColumn; }

    static constexpr float kColumnStep = 0.3f;

  private:
    xpBattlePowerFontSingle* columnAt(int index) const;

    std::string m_strFontFile;
    bool m_bHasNumber;
    int m_nNumber;
    engine::Array* m_pColumns;               // retained
    xpBattlePowerFontSingle* m_pLeadColumn;  // one of the columns, or null
};
