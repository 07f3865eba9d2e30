// A character-map label whose tile of a character is the character's position
// in a map string (for example "-0123456789"), so the digit pictures may hold
// signs and separators anywhere. A character missing from the map takes tile 255.
#pragma once

#include <string>

#include "engine/label/AtlasLabel.h"

class qorUiLabelAtlas : public engine::AtlasLabel {
  public:
    // Shows the map string itself at first; startChar is not used. Null when
    // the picture cannot be loaded or the map is null.
    static qorUiLabelAtlas* create(const char* mapString, const char* charMapFile, int itemWidth,
                                   int itemHeight, int startChar);

    qorUiLabelAtlas() = default;
    ~qorUiLabelAtlas() override;

    // One quad per byte of the shown string, cut by map position.
    void updateAtlasValues() override;

    const std::string& getMapString() const { return m_strMap; }

  private:
    std::string m_strMap;
};
