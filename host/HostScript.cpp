/*
 * Turns the text of a host script into a list of checked steps, without running any. load reads
 * the file and hands its content to parse, which takes one line at a time: it checks the bytes,
 * splits the line into words, finds the first word in kForms and lets readArguments fill the step
 * as that form's letters say. The first bad line ends the parse with the file name, line number
 * and reason. Steps before that line are then already in m_vSteps, so go by the returned value and
 * not by the list.
 */
#include "HostScript.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "HostOptions.h"
#include "engine/scene/Geometry.h"
#include "qor/base/AppDelegate.h"
#include "qor/base/qorScreenRegistry.h"

namespace {

using Kind = HostScriptStep::Kind;

// One row of the step table. The length of arguments is the most words a step takes, and an F has
// to be the last letter, because readArguments counts it as the single one that may be left out.
struct StepForm {
    const char* word;
    Kind kind;
    // What follows the word: N a screen name, R a registered screen's name, T a text (a label's
    // text when the step matches labels), C a count, X and Y a point, P a picture name, F an
    // optional frame limit.
    const char* arguments;
};

// Words are matched exactly, case included. A new row with the existing letters needs no change to
// the parser, while a new letter also needs a case in readArguments.
const StepForm kForms[] = {
    {"screen", Kind::Screen, "NF"},        {"push", Kind::Push, "RF"},     {"pop", Kind::Pop, "RF"},
    {"frames", Kind::Frames, "C"},         {"touch", Kind::Touch, "XY"},   {"touch-text", Kind::TouchText, "TF"},
    {"text", Kind::Text, "TF"},            {"type", Kind::Type, "T"},      {"back", Kind::Back, ""},
    {"png", Kind::Png, "P"},               {"open", Kind::Open, "N"},      {"closed", Kind::Closed, "N"},
    {"look", Kind::Look, ""},              {"quit", Kind::Quit, ""},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits a line into its arguments, up to a comment; false with the reason. end: where the
// arguments end (the comment's '#' or the end of the line).
bool split(const std::string& line, std::vector<std::string>& words, size_t& end, std::string& why) {
    // The line text "a \"b\"" # note gives the words text and a "b", with end at the '#'. A '#'
    // opens a comment only where a word could start, so a#b is one word.
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size() || line[i] == '#') {
            end = i;
            return true;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            // Tells a closing quote from the end of the line. An empty pair of quotes is a valid,
            // empty word.
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        why = "only \\\" and \\\\ are escapes in a quoted argument";
                        return false;
                    }
                    // The escaped character is taken here, past the test for a closing quote, so
                    // \" does not end the argument.
                    c = line[i++];
                }
                word += c;
            }
            if (!closed) {
                why = "a quoted argument is not closed";
                return false;
            }
            // A blank or the end of the line must follow the closing quote: "a"b is refused, and
            // so is "a"#b.
            if (i < line.size() && !isBlank(line[i])) {
                why = "a quoted argument runs into the next one";
                return false;
            }
        } else {
            while (i < line.size() && !isBlank(line[i])) {
                if (line[i] == '"') {
                    why = "a quote inside an argument";
                    return false;
                }
                word += line[i++];
            }
        }
        words.push_back(word);
    }
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool isUtf8(const std::string& text) {
    // Unsigned, because bytes above 0x7F could be negative as plain char and fail the range tests
    // below.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int more = 0;
        // The range of the first continuation byte. Some lead bytes narrow it; later ones always
        // run from 0x80 to 0xBF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c < 0x80) {
            ++p;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            // E0 80 80 would be an overlong form, and ED A0 80 would be the surrogate U+D800.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            // F0 80 80 80 would be overlong, and F4 90 80 80 would be U+110000, just past the last
            // code point.
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The bytes left include the lead byte, so a sequence needs more + 1 of them. This keeps
        // p[i] below inside the text.
        if (end - p <= more) return false;
        for (int i = 1; i <= more; ++i) {
            const unsigned char next = p[i];
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
        }
        p += more + 1;
    }
    return true;
}

// Digits only: no sign and no blank before them.
bool toWhole(const std::string& text, long low, long high, int& value) {
    // Testing the first character turns away "+5", "-5" and " 5" before toInt is asked.
    return !text.empty() && text[0] >= '0' && text[0] <= '9' && HostOptions::toInt(text, low, high, value);
}

// Looks at registered screens only; a name that is still pending does not pass.
bool isRegistered(const std::string& name) {
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        if (name == screen.name) return true;
    }
    return false;
}

// A name the registry holds, registered or still to be built, or a popup or panel of the table.
bool isKnownScreen(const std::string& name) {
    if (isRegistered(name)) return true;
    for (const char* pending : qorScreenRegistry::pendingScreens()) {
        if (name == pending) return true;
    }
    for (const char* panel : HostScript::scriptPanels()) {
        if (name == panel) return true;
    }
    return false;
}

// With no dot, slash or blank allowed, the name can carry neither a path nor an extension.
bool isPictureName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        // The cast is needed because isalnum is undefined for negative values other than EOF.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    }
    return true;
}

// Fills the step from the words after its first; false with the reason.
bool readArguments(const StepForm& form, const std::vector<std::string>& words, const engine::Size& design,
                   HostScriptStep& step, std::string& why) {
    const std::string arguments = form.arguments;
    // For "RF" one word is required and two are allowed; for "XY" both are required.
    const size_t required = arguments.find('F') == std::string::npos ? arguments.size() : arguments.size() - 1;
    // words[0] is the step's own word. The list must not be empty, or this would wrap round to a
    // huge number.
    const size_t given = words.size() - 1;
    if (given < required) {
        why = std::string(form.word) + " is missing an argument";
        return false;
    }
    if (given > arguments.size()) {
        why = std::string(form.word) + " takes " +
              (arguments.empty() ? std::string("no arguments") : std::to_string(arguments.size()) + " at most") +
              ": extra \"" + words[arguments.size() + 1] + "\"";
        return false;
    }
    // Only steps that match labels read a leading '~' as a mark; type ~a types the tilde as well.
    const bool matchesLabels = form.kind == Kind::Text || form.kind == Kind::TouchText;
    const int width = static_cast<int>(design.width);
    const int height = static_cast<int>(design.height);
    // Set before the loop so that a C or F argument replaces it. Steps that take neither keep the
    // default.
    step.count = form.kind == Kind::Type ? HostScript::kKeyboardWaitFrames : HostScript::kDefaultWaitFrames;
    for (size_t i = 0; i < given; ++i) {
        const std::string& word = words[i + 1];
        switch (arguments[i]) {
            case 'N':
                if (!isKnownScreen(word)) {
                    why = "not a screen of the registry or a known panel: \"" + word + "\"";
                    return false;
                }
                step.text = word;
                break;
            case 'R':
                if (!isRegistered(word)) {
                    why = "not a registered screen: \"" + word + "\"";
                    return false;
                }
                step.text = word;
                break;
            case 'P':
                if (!isPictureName(word)) {
                    why = "not a picture name (letters, digits, '-' and '_'): \"" + word + "\"";
                    return false;
                }
                step.text = word;
                break;
            case 'T':
                // text ~Gold stores "Gold" with part set, while text Gold leaves part unset. A '~'
                // alone leaves nothing to match and is refused below.
                step.part = matchesLabels && !word.empty() && word[0] == '~';
                step.text = step.part ? word.substr(1) : word;
                if (step.text.empty()) {
                    why = std::string(form.word) + " wants a text that is not empty";
                    return false;
                }
                break;
            case 'C':
                // Zero frames is accepted here, while the limit under F starts at 1.
                if (!toWhole(word, 0, HostScript::kMaxFrames, step.count)) {
                    why = "a frame count is a whole number from 0 to " + std::to_string(HostScript::kMaxFrames) +
                          ": \"" + word + "\"";
                    return false;
                }
                break;
            case 'F':
                if (!toWhole(word, 1, HostScript::kMaxFrames, step.count)) {
                    why = "a frame limit is a whole number from 1 to " + std::to_string(HostScript::kMaxFrames) +
                          ": \"" + word + "\"";
                    return false;
                }
                break;
            case 'X':
                // In a design 960 points wide, x runs from 0 to 959.
                if (!toWhole(word, 0, width - 1, step.x)) {
                    why = "x is a whole number of design points from 0 to " + std::to_string(width - 1) + ": \"" +
                          word + "\"";
                    return false;
                }
                break;
            case 'Y':
                if (!toWhole(word, 0, height - 1, step.y)) {
                    why = "y is a whole number of design points from 0 to " + std::to_string(height - 1) + ": \"" +
                          word + "\"";
                    return false;
                }
                break;
        }
    }
    return true;
}

}  // namespace

const std::vector<const char*>& HostScript::scriptPanels() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. isKnownScreen consults it for N arguments; push and pop want a registered screen and
    // do not accept a name for being listed here.
    static const std::vector<const char*> s_panels = {
        "KServerSelectPanel",  // the server list over the login screen
        "qorNpcTaskDialog",    // an NPC's words over the map
        "qorBattleSucLayer",   // the result over the battle
        "xpGetYongBingShow",   // a new mercenary's popup over the screens
        "CQChatLayer",         // the chat window over the town
    };
    return s_panels;
}

bool HostScript::load(const std::string& path, int frameWidth, int frameHeight, std::string& error) {
    struct stat info;
    std::ifstream in;
    // Only a regular file, or a link to one, is opened. A folder or a pipe leaves the stream
    // closed, which ends in the error below.
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) in.open(path, std::ios::binary);
    std::stringstream content;
    if (in && info.st_size > 0) content << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        error = path + ": cannot read the script";
        return false;
    }
    return parse(content.str(), path, frameWidth, frameHeight, error);
}

bool HostScript::parse(const std::string& content, const std::string& fileName, int frameWidth, int frameHeight,
                       std::string& error) {
    m_strFile = fileName;
    // Lets one object parse again: the steps of an earlier script are gone even if this one fails.
    m_vSteps.clear();
    // The limits of x and y come from the design size chosen for this frame, so a touch accepted
    // for one frame size can be refused for another.
    const engine::Size design = AppDelegate::chooseDesignSize(
        engine::Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
    // Dropped only at the very start of the content. Left in, its three bytes would join the first
    // word and make it an unknown step.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(content.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0
                                 ? content.substr(kByteOrderMark.size())
                                 : content);
    std::string line;
    // Blank and comment lines are counted too, so the number agrees with what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Takes off the rest of a CRLF line end, which isBlank would not treat as a blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        // Needs its own test, since a NUL byte is well-formed UTF-8 and would pass isUtf8.
        if (line.find('\0') != std::string::npos) {
            error = where + "a NUL byte in the line";
            return false;
        }
        if (!isUtf8(line)) {
            error = where + "the line is not UTF-8 text";
            return false;
        }
        std::vector<std::string> words;
        size_t end = 0;
        std::string why;
        if (!split(line, words, end, why)) {
            error = where + why;
            return false;
        }
        // A blank line or one with only a comment makes no step.
        if (words.empty()) continue;
        const StepForm* form = nullptr;
        for (const StepForm& candidate : kForms) {
            if (words[0] == candidate.word) form = &candidate;
        }
        if (form == nullptr) {
            error = where + "unknown step \"" + words[0] + "\"";
            return false;
        }
        HostScriptStep step;
        step.kind = form->kind;
        step.line = number;
        // The step as written, without the comment after it.
        size_t first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        // Walks back from the comment over the blanks before it: "  frames 10  # wait" is kept as
        // "frames 10".
        size_t last = end;
        while (last > first && isBlank(line[last - 1])) --last;
        step.source = line.substr(first, last - first);
        if (!readArguments(*form, words, design, step, why)) {
            error = where + why;
            return false;
        }
        // Reached only once each argument has passed, so the list holds no half-filled step.
        m_vSteps.push_back(step);
    }
    return true;
}

// Looks for png steps alone, so a script without one, or with no steps at all, gives false.
bool HostScript::savesPictures() const {
    for (const HostScriptStep& step : m_vSteps) {
        if (step.kind == Kind::Png) return true;
    }
    return false;
}
