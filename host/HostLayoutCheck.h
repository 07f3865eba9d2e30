// The layout check of the open screens: for every label a player sees (the rule
// of the script's text steps), what keeps the player from reading it.
//   covered      a node drawn after it, not one of the nodes it lies on, paints a quarter of its
//                text's box or more with opaque pixels
//   cut          part of its text's box lies outside the frame or outside a clip that holds it
//   overlapping  the text boxes of two such labels overlap by more than 2 points either way
//   unreadable   a character its font lacks (drawn as a box or left out), or a picture whose
//                label is empty
// A label's box is the box of what it draws (its glyphs), not of its room.
// For every picture (sprite) a player sees that stands for a thing, not a backdrop or a stretched
// panel's piece:
//   cut          its box sticks out of the frame or of a clip that holds it by more than 2 points
//                on a side where it is not larger than what the clips leave of the frame, unless it
//                is in an item of a list running on past its clip (the finding's text is the
//                picture's name); or a picture drawn over it whose box holds it (a frame
//                with a window) paints an opaque band over its edge, more than 2 points and a
//                tenth of it deep; or its own drawing is round and the circle runs past the
//                picture's edge (a disc with its top cut flat; a half disc standing on its
//                diameter is whole)
// A label under a popup opened over it (a screen, a panel, a layer beside the screens or one a
// screen holds itself, that takes every touch) is hidden, not covered; a layer deeper in its own
// screen (a page, a list) covers it as a picture does.
// And over the screen pictured (the newest open one):
//   overlaid     a toast, message box or busy spinner that came up under another screen or
//                under none, or the heads-up layer drawn over the screen (text: the toast's text,
//                "the busy spinner" or "the heads-up layer"; by: the screen it came from)
// and of its window (the newest open screen, or the popup it opened last; its body is its largest
// picture, a tenth of the frame at least; the map and the heads-up layer are no window):
//   shows through  a label, figure or picture drawn before the window (by: its screen) comes
//                through inside the box of the body where the window's own pixels are not opaque
//                (a body of some opacity, or a frame larger than its body); or a popup smaller
//                than the frame neither dims nor covers the screen under it ("the screen under it")
//   sticks out   a picture of the window runs more than 2 points past its body (a body of two
//                fifths of the frame or more: a window's frame)
//   taller than its plate  a label's glyphs are taller than the drawn rows of the bar or plate of
//                its screen it is centred on
//   empty plate  a plate with an empty label; a ribbon, band or plate of the window (wide, low,
//                filled) with nothing drawn on it; a picture of the window that is blank
#pragma once

#include <string>
#include <vector>

struct LayoutFinding {
    enum class Kind {
        Covered,
        Cut,
        Overlapping,
        Unreadable,
        Overlaid,
        ShowsThrough,
        SticksOut,
        TallerThanPlate,
        EmptyPlate
    };

    Kind kind = Kind::Covered;
    std::string screen;  // the open screen (or panel) the label is on
    std::string label;   // its text
    std::string by;      // what covers or cuts it, the other label, the character it lacks
    std::string detail;  // how much, for the log: "40% of its box", "12 points past the right edge"

    static const char* kindName(Kind kind);
    // SCREEN: "TEXT" covered by BY
    std::string summary() const;
    // SCREEN: "TEXT" covered by BY (DETAIL)
    std::string describe() const;
};

// Findings a layout has by its own positions, whatever its pictures' sizes: a file of lines
//     KIND | SCREEN | TEXT | BY | REASON
//     KIND | SCREEN | TEXT | BY | SIDES | REASON
// ('#' starts a comment line; blank lines are skipped). Every field must be there, the reason too.
// An entry holds a finding of its kind, screen, text and by whose sides (the edges its detail
// names: "15 points past the right edge") are all among the entry's SIDES ("top, bottom", "right
// up to 20"), no deeper than a bound given; an entry without SIDES holds only findings that name
// no side.
class LayoutAcceptedList {
  public:
    // False with "FILE:LINE: why" (or "FILE: why") when the file cannot be read or a line is not an entry.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& content, const std::string& fileName, std::string& error);
    bool accepts(const LayoutFinding& finding) const;
    size_t size() const { return m_vEntries.size(); }

  private:
    struct Entry {
        LayoutFinding finding;
        std::vector<std::pair<std::string, float>> sides;  // a depth below 0: any depth
    };
    std::vector<Entry> m_vEntries;
};

class HostLayoutCheck {
  public:
    // Checks the running scene. It draws single nodes into the renderer's frame to see their
    // pixels: the frame has to be drawn again before it is saved.
    static std::vector<LayoutFinding> check();
    // Notes, once a frame, the screen that is the newest open one when a toast, a message box or
    // the busy spinner comes up: the screen it belongs to.
    static void observeFrame();
};
