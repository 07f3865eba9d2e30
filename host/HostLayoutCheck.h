// The layout check of the open screens: for every label a player sees (the rule
// of the script's text steps), what keeps the player from reading it.
//   covered      a node drawn after it, not one of the nodes it lies on, paints a quarter of its
//                text's box or more with opaque pixels
//   cut          part of its text's box lies outside the frame or outside a clip that holds it
//   overlapping  the text boxes of two such labels overlap by more than 2 points either way
//   unreadable   a character its font lacks (drawn as a box or left out), or a picture whose
//                label is empty
// A label's box is the box of what it draws (its glyphs), not of its room.
#pragma once

#include <string>
#include <vector>

struct LayoutFinding {
    enum class Kind { Covered, Cut, Overlapping, Unreadable };

    Kind kind = Kind::Covered;
    std::string screen;  // the open screen (or panel) the label is on
    std::string label;   // its text
    std::string by;      // what covers or cuts it, the other label, the character it lacks
    std::string detail;  // how much, for the log: "40% of its box", "12 points past the right edge"

    static const char* kindName(Kind kind);
    // SCREEN: "TEXT" covered by BY (DETAIL)
    std::string describe() const;
};

// Findings a layout has by its own positions, whatever its pictures' sizes: a file of lines
//     KIND | SCREEN | TEXT | BY | REASON
// ('#' starts a comment line; blank lines are skipped). Every field must be there, the reason too.
class LayoutAcceptedList {
  public:
    // False with "FILE:LINE: why" (or "FILE: why") when the file cannot be read or a line is not an entry.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& content, const std::string& fileName, std::string& error);
    bool accepts(const LayoutFinding& finding) const;
    size_t size() const { return m_vEntries.size(); }

  private:
    std::vector<LayoutFinding> m_vEntries;
};

class HostLayoutCheck {
  public:
    // Checks the running scene. It draws single nodes into the renderer's frame to see their
    // pixels: the frame has to be drawn again before it is saved.
    static std::vector<LayoutFinding> check();
};
