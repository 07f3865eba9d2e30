// The one bound for text from the server that a screen lays out (chat lines,
// names, descriptions, records): past its bytes, its line breaks or its
// colour runs ("<cRRGGBB>" ... "</c>") the text is cut between characters,
// never inside a tag, and "…" marks the cut. What one text can make a layout
// build is then small whatever the server sends.
#pragma once

#include <cstddef>
#include <string>

namespace qorServerText {

// More than a player types or a server notice holds.
constexpr size_t kMaxBytes = 512;
constexpr int kMaxLines = 16;
constexpr int kMaxRuns = 32;
// A name: its bytes alone.
constexpr size_t kMaxNameBytes = 64;

// The text within maxBytes bytes, maxLines line breaks and maxRuns colour
// runs (a bound below 0: none), cut as above; the text itself when it fits.
std::string cut(const std::string& text, size_t maxBytes = kMaxBytes, int maxLines = kMaxLines,
                int maxRuns = kMaxRuns);
// A name within kMaxNameBytes.
std::string cutName(const std::string& name);

}  // namespace qorServerText
