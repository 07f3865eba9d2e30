#include "HostScript.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "HostOptions.h"

namespace {

using Kind = HostScriptStep::Kind;

struct StepForm {
    const char* word;
    Kind kind;
    // What follows the word: N a name, T a text, C a count, X and Y a point, F an optional frame limit.
    const char* arguments;
};

const StepForm kForms[] = {
    {"screen", Kind::Screen, "NF"},    {"frames", Kind::Frames, "C"},  {"touch", Kind::Touch, "XY"},
    {"touch-text", Kind::TouchText, "TF"}, {"text", Kind::Text, "TF"}, {"type", Kind::Type, "T"},
    {"back", Kind::Back, ""},          {"png", Kind::Png, "P"},        {"open", Kind::Open, "N"},
    {"closed", Kind::Closed, "N"},     {"quit", Kind::Quit, ""},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits a line into its arguments; false with the reason.
bool split(const std::string& line, std::vector<std::string>& words, std::string& why) {
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) return true;
        std::string word;
        if (line[i] == '"') {
            ++i;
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
                    c = line[i++];
                }
                word += c;
            }
            if (!closed) {
                why = "a quoted argument is not closed";
                return false;
            }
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

// Digits only: no sign and no blank before them.
bool toWhole(const std::string& text, long low, long high, int& value) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9' && HostOptions::toInt(text, low, high, value);
}

bool isScreenName(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

bool isPictureName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    }
    return true;
}

// Fills the step from the words after its first; false with the reason.
bool readArguments(const StepForm& form, const std::vector<std::string>& words, int width, int height,
                   HostScriptStep& step, std::string& why) {
    const std::string arguments = form.arguments;
    const size_t required = arguments.find('F') == std::string::npos ? arguments.size() : arguments.size() - 1;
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
    step.count = form.kind == Kind::Type ? HostScript::kKeyboardWaitFrames : HostScript::kDefaultWaitFrames;
    for (size_t i = 0; i < given; ++i) {
        const std::string& word = words[i + 1];
        switch (arguments[i]) {
            case 'N':
                if (!isScreenName(word)) {
                    why = "not a screen name (letters, digits and '_'): \"" + word + "\"";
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
                if (word.empty()) {
                    why = std::string(form.word) + " wants a text that is not empty";
                    return false;
                }
                step.text = word;
                break;
            case 'C':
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
                if (!toWhole(word, 0, width - 1, step.x)) {
                    why = "x is a whole number of pixels from 0 to " + std::to_string(width - 1) + ": \"" + word +
                          "\"";
                    return false;
                }
                break;
            case 'Y':
                if (!toWhole(word, 0, height - 1, step.y)) {
                    why = "y is a whole number of pixels from 0 to " + std::to_string(height - 1) + ": \"" + word +
                          "\"";
                    return false;
                }
                break;
        }
    }
    return true;
}

}  // namespace

bool HostScript::load(const std::string& path, int surfaceWidth, int surfaceHeight, std::string& error) {
    struct stat info;
    std::ifstream in;
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) in.open(path, std::ios::binary);
    std::stringstream content;
    if (in && info.st_size > 0) content << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        error = path + ": cannot read the script";
        return false;
    }
    return parse(content.str(), path, surfaceWidth, surfaceHeight, error);
}

bool HostScript::parse(const std::string& content, const std::string& fileName, int surfaceWidth,
                       int surfaceHeight, std::string& error) {
    m_strFile = fileName;
    m_vSteps.clear();
    std::istringstream lines(content);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        if (first == line.size() || line[first] == '#') continue;
        size_t last = line.size();
        while (last > first && isBlank(line[last - 1])) --last;
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        if (line.find('\0') != std::string::npos) {
            error = where + "a NUL byte in the line";
            return false;
        }
        std::vector<std::string> words;
        std::string why;
        if (!split(line, words, why)) {
            error = where + why;
            return false;
        }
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
        step.source = line.substr(first, last - first);
        if (!readArguments(*form, words, surfaceWidth, surfaceHeight, step, why)) {
            error = where + why;
            return false;
        }
        m_vSteps.push_back(step);
    }
    return true;
}

bool HostScript::savesPictures() const {
    for (const HostScriptStep& step : m_vSteps) {
        if (step.kind == Kind::Png) return true;
    }
    return false;
}
