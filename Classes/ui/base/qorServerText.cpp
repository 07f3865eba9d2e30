#include "ui/base/qorServerText.h"

#include <algorithm>

#include "ui/klib/KTOVRAUtf8.h"

namespace qorServerText {

std::string cut(const std::string& text, size_t maxBytes, int maxLines, int maxRuns) {
    // Where the line or run bound ends the text: at the break past maxLines,
    // or before the opening tag past maxRuns.
    size_t end = text.size();
    int breaks = 0;
    int runs = 0;
    // Past maxBytes the text is cut anyway: a bound found there changes nothing.
    const size_t looked = maxBytes < end ? maxBytes + 1 : end;
    for (size_t at = 0; at < looked && at < end; ++at) {
        if (maxLines >= 0 && text[at] == '\n' && ++breaks > maxLines) {
            end = at;
        } else if (maxRuns >= 0 && text[at] == '<' && at + 1 < text.size() && text[at + 1] == 'c' &&
                   ++runs > maxRuns) {
            end = at;
        }
    }
    if (end <= maxBytes && end == text.size()) return text;
    static const std::string kMark = u8"…";
    const size_t room = std::min(end, maxBytes > kMark.size() ? maxBytes - kMark.size() : 0);
    // The byte after the room tells whether the last character fits; no more is copied.
    std::string kept = KTOVRA::getPrefixForUTF8Bytes(text.substr(0, std::min(end, room + 1)), room);
    // A tag the cut went through is left out whole.
    const size_t open = kept.rfind('<');
    if (open != std::string::npos && kept.find('>', open) == std::string::npos) kept.erase(open);
    return kept + kMark;
}

std::string cutName(const std::string& name) {
    return cut(name, kMaxNameBytes, -1, -1);
}

std::string cutLong(const std::string& text) {
    return cut(text, kMaxLongBytes, kMaxLongLines, kMaxLongRuns);
}

}  // namespace qorServerText
