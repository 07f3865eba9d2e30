// What the ladder and the general ranking screens share: the window with its
// left panel (the list of groups or sub types, the gold and diamond plates,
// the recharge button), the right panel with the column titles, the ranking
// list, the own-rank strip and the search bar; the buttons of the left list;
// the ranking rows with their medal or number and rank-change mark; and the
// highlight and scroll to a found row.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"
#include "qor/sptMap/qorFontSetting.h"

class KUiListBox;

namespace engine {
class EditBox;
class Menu;
class MenuItem;
class MenuItemSprite;
class Node;
class Sprite;
class TtfLabel;
}  // namespace engine

class KRankFrame {
  public:
    // Node tags: a type in the top byte, an index in the low 24 bits.
    static constexpr int kTypeSideList = 1;
    static constexpr int kTypeSideButton = 2;
    static constexpr int kTypeTabAnchor = 3;
    static constexpr int kTypeTitleRow = 6;
    static constexpr int kTypeOwnStrip = 8;
    static constexpr int kTypeGold = 9;
    static constexpr int kTypeDiamond = 10;
    static constexpr int kTypeSelected = 11;
    static constexpr int kTypeHighlight = 12;
    static constexpr int kTypeName = 13;
    static constexpr int kTypeFindButton = 14;
    static constexpr int kTypeSearchBar = 15;
    static constexpr int tag(int type, int index = 0) { return type << 24 | (index & 0xFFFFFF); }
    // The list index of a rank; a rank below one (none a server can hold, the lowest int among
    // them) has no place: -1.
    static constexpr int rankIndex(int rank) { return rank >= 1 ? rank - 1 : -1; }

    static constexpr int kPageRows = 20;
    static constexpr float kLocateSeconds = 0.5f;
    static const engine::Color3 kRowTextColour;

    // The ladder's window has a title and a back button; the ranking's has
    // its tab bar's anchor instead, icons on its money plates and its search
    // box inside the search bar.
    struct Style {
        const char* gbkTitle = nullptr;  // null: the tab window
        bool backButton = false;
        bool moneyIcons = false;
    };
    struct Handlers {
        engine::ObjectCallback exit;
        engine::ObjectCallback back;
        engine::ObjectCallback pay;
        engine::ObjectCallback find;
        engine::ObjectCallback row;
    };
    // The parts a screen keeps; every one is in the tree under the background.
    struct Parts {
        engine::Node* background = nullptr;
        engine::Menu* menu = nullptr;
        KUiListBox* sideList = nullptr;
        KUiListBox* rankList = nullptr;
        engine::Node* titleRow = nullptr;
        engine::Node* ownStrip = nullptr;
        engine::Sprite* searchBar = nullptr;
        engine::EditBox* searchBox = nullptr;
        engine::MenuItemSprite* findButton = nullptr;
        engine::TtfLabel* gold = nullptr;
        engine::TtfLabel* diamond = nullptr;
    };

    // Builds the window on the screen, which it places at the screen's middle;
    // false when a part cannot be made.
    static bool build(engine::Node* screen, const qorFontSetting& font, const Style& style,
                      const Handlers& handlers, Parts& parts);

    // The left list: an ornament item, one button per caption (UTF-8) tagged
    // with its id, another ornament item, spaced as for four buttons. The
    // selected overlay shows on the button whose id is selectedId.
    struct SideEntry {
        int id;
        std::string caption;
    };
    static void fillSideList(KUiListBox* list, const std::vector<SideEntry>& entries, int selectedId,
                             const engine::ObjectCallback& callback);
    // The selected overlays under the root, breadth first, shown only at that position.
    static void showSelectedAt(engine::Node* root, int position);

    // Bitmap-font titles (UTF-8) centred over their columns; titles past the
    // widths are stacked at the row's right end.
    static void fillTitleRow(engine::Node* row, const std::vector<std::string>& titles,
                             const std::vector<int>& widths);

    // One ranking row (null when a picture or label cannot be made): row
    // picture, hidden highlight tagged rank - 1, medal or number, the change
    // mark, then one label per text from the third column on (the first
    // is the name, tagged as such).
    static engine::MenuItemSprite* createRow(int rank, int change, const std::vector<std::string>& texts,
                                             const std::vector<int>& widths, const qorFontSetting& font,
                                             const engine::ObjectCallback& callback);
    // The rank-change mark: 1 unchanged, 2 rose, 3 fell.
    static std::string changeMarkFile(int change);

    // Every highlight under the root shown exactly when its whole index is that
    // one; an index below 0 shows none.
    static void setHighlight(engine::Node* root, int index);
    // Scrolls to the row and highlights it when it is loaded; then the index
    // becomes -1. Nothing otherwise.
    static void locate(engine::Node* root, KUiListBox* list, int& findIndex);

    // The own-rank strip's line (UTF-8), left middle.
    static void setOwnLine(engine::Node* strip, const std::string& text, const qorFontSetting& font);
    // The name label's text of a row; empty without one.
    static std::string rowName(engine::Node* row);
};
