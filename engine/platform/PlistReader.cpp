/*
 * A recursive descent parser that walks a byte range once with a single cursor and builds the
 * object tree as it goes. parseDocument skips the prolog, reads the first tag and hands it to
 * parseValue, which chooses by tag name and is reached again through parseDict and parseArray.
 * Helpers return false and value parsers null at the first error; nothing is tried again, so the
 * cursor's place after a failure does not matter. Partly built containers sit in an Owned, which
 * frees them on early returns.
 */
#include "engine/platform/PlistReader.h"

#include <cstring>
#include <memory>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Releases a partly built object unless ownership is handed on.
struct Owned {
    explicit Owned(Object* object = nullptr) : pObject(object) {}
    ~Owned() {
        if (pObject != nullptr) {
            pObject->Object::release();
        }
    }
    Object* take() {
        // Clears the member before returning, so the destructor that runs soon after leaves the
        // object to the caller.
        Object* object = pObject;
        pObject = nullptr;
        return object;
    }
    Object* pObject;
};

enum class TagKind { Open, Close, Empty };

struct Tag {
    TagKind kind;
    std::string name;
};

class Parser {
  public:
    // The bytes need no terminating zero, since reads are checked against m_pEnd. They must
    // outlive the parser, which keeps only pointers to them.
    Parser(const char* data, size_t length) : m_pCur(data), m_pEnd(data + length) {}

    Object* parseDocument() {
        if (!skipProlog()) {
            return nullptr;
        }
        Tag tag;
        if (!readTag(&tag)) {
            return nullptr;
        }
        Owned root;
        // The plist wrapper is optional: a document whose root is a bare dict, for example, is
        // taken as well.
        if (tag.name == "plist") {
            if (tag.kind != TagKind::Open) {
                return nullptr;
            }
            Tag inner;
            if (!skipMisc() || !readTag(&inner)) {
                return nullptr;
            }
            root.pObject = parseValue(inner, 1);
            // The wrapper holds exactly one value: a second one meets expectClose as an opening
            // tag and fails.
            if (root.pObject == nullptr || !skipMisc() || !expectClose("plist")) {
                return nullptr;
            }
        } else {
            root.pObject = parseValue(tag, 1);
            if (root.pObject == nullptr) {
                return nullptr;
            }
        }
        // Only blanks, comments and processing instructions may follow the root. Anything else
        // refuses the whole document, and root frees the finished tree.
        if (!skipMisc() || m_pCur != m_pEnd) {
            return nullptr;
        }
        return root.take();
    }

  private:
    bool atEnd() const { return m_pCur >= m_pEnd; }
    bool startsWith(const char* text) const {
        size_t n = std::strlen(text);
        // The remaining length is compared first, so memcmp never reads past m_pEnd.
        return static_cast<size_t>(m_pEnd - m_pCur) >= n && std::memcmp(m_pCur, text, n) == 0;
    }
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skipSpace() {
        while (!atEnd() && isSpace(*m_pCur)) {
            ++m_pCur;
        }
    }
    // Moves just behind the terminator, looking byte by byte. Without one it returns false, which
    // the callers treat as malformed input.
    bool skipPast(const char* terminator) {
        size_t n = std::strlen(terminator);
        while (static_cast<size_t>(m_pEnd - m_pCur) >= n) {
            if (std::memcmp(m_pCur, terminator, n) == 0) {
                m_pCur += n;
                return true;
            }
            ++m_pCur;
        }
        return false;
    }

    // Blanks, comments and processing instructions.
    bool skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                m_pCur += 4;
                if (!skipPast("-->")) {
                    return false;
                }
            } else if (startsWith("<?")) {
                m_pCur += 2;
                if (!skipPast("?>")) {
                    return false;
                }
            } else {
                return true;
            }
        }
    }

    // Also skips a document type declaration, which is never processed; one
    // with an internal subset (where entities could be declared) is refused.
    bool skipProlog() {
        // A UTF-8 byte order mark is accepted only at the very start.
        if (startsWith("\xEF\xBB\xBF")) {
            m_pCur += 3;
        }
        if (!skipMisc()) {
            return false;
        }
        if (startsWith("<!DOCTYPE")) {
            while (!atEnd() && *m_pCur != '>') {
                if (*m_pCur == '[') {
                    return false;
                }
                // A quoted identifier may contain '>' or '[', so it is stepped over as a whole;
                // otherwise the declaration would seem to end inside the quotes.
                if (*m_pCur == '"' || *m_pCur == '\'') {
                    char quote = *m_pCur++;
                    while (!atEnd() && *m_pCur != quote) {
                        ++m_pCur;
                    }
                    if (atEnd()) {
                        return false;
                    }
                }
                ++m_pCur;
            }
            if (atEnd()) {
                return false;
            }
            ++m_pCur;
        }
        return skipMisc();
    }

    static bool isNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.' || c == ':';
    }

    // Reads "<name attr='..'>", "</name>" or "<name/>"; attributes are skipped.
    bool readTag(Tag* tag) {
        if (atEnd() || *m_pCur != '<') {
            return false;
        }
        ++m_pCur;
        tag->kind = TagKind::Open;
        if (!atEnd() && *m_pCur == '/') {
            tag->kind = TagKind::Close;
            ++m_pCur;
        }
        const char* start = m_pCur;
        while (!atEnd() && isNameChar(*m_pCur)) {
            ++m_pCur;
        }
        // A '<' without a name behind it, as in a comment, is no tag. Callers therefore run
        // skipMisc first wherever comments may stand.
        if (m_pCur == start) {
            return false;
        }
        tag->name.assign(start, m_pCur);
        for (;;) {
            skipSpace();
            if (atEnd()) {
                return false;
            }
            char c = *m_pCur;
            if (c == '>') {
                ++m_pCur;
                return true;
            }
            // '<array/>' becomes Empty here, while '</array/>' is refused below, since a closing
            // tag takes neither a slash nor attributes.
            if (c == '/' && tag->kind == TagKind::Open) {
                ++m_pCur;
                if (atEnd() || *m_pCur != '>') {
                    return false;
                }
                ++m_pCur;
                tag->kind = TagKind::Empty;
                return true;
            }
            if (tag->kind == TagKind::Close || !skipAttribute()) {
                return false;
            }
        }
    }

    bool skipAttribute() {
        const char* start = m_pCur;
        while (!atEnd() && isNameChar(*m_pCur)) {
            ++m_pCur;
        }
        if (m_pCur == start) {
            return false;
        }
        skipSpace();
        if (atEnd() || *m_pCur != '=') {
            return false;
        }
        ++m_pCur;
        skipSpace();
        if (atEnd() || (*m_pCur != '"' && *m_pCur != '\'')) {
            return false;
        }
        char quote = *m_pCur++;
        while (!atEnd() && *m_pCur != quote) {
            // XML forbids a raw '<' in an attribute value. Refusing it also stops a missing quote
            // from swallowing the tags that follow.
            if (*m_pCur == '<') {
                return false;
            }
            ++m_pCur;
        }
        if (atEnd()) {
            return false;
        }
        ++m_pCur;
        return true;
    }

    // Reads the tag right at the cursor without skipping blanks; callers that allow some call
    // skipMisc first.
    bool expectClose(const char* name) {
        Tag tag;
        return readTag(&tag) && tag.kind == TagKind::Close && tag.name == name;
    }

    // Packs a code point into one to four bytes, six bits in each continuation byte. 0x20AC takes
    // the three-byte branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC. readReference has
    // already refused zero, surrogates and values above 0x10FFFF.
    static void appendUtf8(std::string* out, unsigned long code) {
        if (code < 0x80) {
            out->push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out->push_back(static_cast<char>(0xC0 | (code >> 6)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out->push_back(static_cast<char>(0xE0 | (code >> 12)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out->push_back(static_cast<char>(0xF0 | (code >> 18)));
            out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    // After '&': one of the five predefined entities or a character reference.
    bool readReference(std::string* out) {
        // The names carry their semicolon, so '&lt' without one matches nothing and fails at the
        // '#' test.
        static const struct {
            const char* name;
            char value;
        } kEntities[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
        for (const auto& entity : kEntities) {
            if (startsWith(entity.name)) {
                m_pCur += std::strlen(entity.name);
                out->push_back(entity.value);
                return true;
            }
        }
        if (atEnd() || *m_pCur != '#') {
            return false;
        }
        ++m_pCur;
        int base = 10;
        if (!atEnd() && (*m_pCur == 'x' || *m_pCur == 'X')) {
            base = 16;
            ++m_pCur;
        }
        unsigned long code = 0;
        int digits = 0;
        while (!atEnd() && *m_pCur != ';') {
            char c = *m_pCur++;
            int digit;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (base == 16 && c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (base == 16 && c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return false;
            }
            code = code * base + digit;
            // Checked after each digit, so code never gets beyond 0x10FFFF * 16 + 15 and cannot
            // overflow even 32 bits. The digit limit ends long runs of leading zeros. For '&#x41;'
            // code is 4, then 4 * 16 + 1 = 65, an 'A'.
            if (code > 0x10FFFF || ++digits > 8) {
                return false;
            }
        }
        // The loop ends at ';' or at the end of the data. The latter is refused, as are a
        // reference without digits, zero and the surrogate range, none of which names a character
        // XML allows.
        if (atEnd() || digits == 0 || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        ++m_pCur;  // ';'
        appendUtf8(out, code);
        return true;
    }

    // Character data up to the next tag, references decoded, CDATA kept as is.
    bool readText(std::string* out) {
        while (!atEnd()) {
            // CDATA and comments are tested before the plain '<' case, which would otherwise end
            // the text at them. A comment is dropped and the text around it joined: 'a<!-- x -->b'
            // reads as 'ab'.
            if (startsWith("<![CDATA[")) {
                m_pCur += 9;
                const char* start = m_pCur;
                if (!skipPast("]]>")) {
                    return false;
                }
                // skipPast left the cursor behind ']]>', so the content ends three bytes back.
                out->append(start, m_pCur - 3);
            } else if (startsWith("<!--")) {
                m_pCur += 4;
                if (!skipPast("-->")) {
                    return false;
                }
            } else if (*m_pCur == '<') {
                return true;
            } else if (*m_pCur == '&') {
                ++m_pCur;
                if (!readReference(out)) {
                    return false;
                }
            } else {
                out->push_back(*m_pCur++);
            }
        }
        // Running out of data here means that the closing tag is missing.
        return false;
    }

    // The text content of a scalar element whose opening tag was read.
    bool readScalar(const Tag& open, std::string* text) {
        // '<string/>' has no closing tag to wait for; text stays as the caller passed it, which is
        // empty.
        if (open.kind == TagKind::Empty) {
            return true;
        }
        return readText(text) && expectClose(open.name.c_str());
    }

    Object* parseValue(const Tag& tag, int depth) {
        if (tag.kind == TagKind::Close) {
            return nullptr;
        }
        const std::string& name = tag.name;
        if (name == "dict") {
            return parseDict(tag, depth);
        }
        if (name == "array") {
            return parseArray(tag, depth);
        }
        if (name == "true" || name == "false") {
            // '<true></true>' is accepted beside '<true/>', but nothing may stand between the two
            // tags, not even a blank.
            if (tag.kind == TagKind::Open && !expectClose(name.c_str())) {
                return nullptr;
            }
            return new String(name == "true" ? "1" : "0");
        }
        // The text is not checked against the type: '<integer>abc</integer>' gives the String
        // 'abc', and data is not decoded.
        if (name == "string" || name == "integer" || name == "real" || name == "date" || name == "data") {
            std::string text;
            if (!readScalar(tag, &text)) {
                return nullptr;
            }
            return new String(std::move(text));
        }
        // An unknown element fails the whole document instead of being skipped.
        return nullptr;
    }

    Object* parseDict(const Tag& open, int depth) {
        // The root has depth 1 and each nested container adds one, so 512 levels pass and the
        // 513th is refused. The limit bounds the recursion, and with it the stack a deeply nested
        // file can use.
        if (depth > PlistReader::kMaxDepth) {
            return nullptr;
        }
        Owned dict(new Dictionary());
        if (open.kind == TagKind::Empty) {
            return dict.take();
        }
        for (;;) {
            Tag tag;
            if (!skipMisc() || !readTag(&tag)) {
                return nullptr;
            }
            if (tag.kind == TagKind::Close) {
                return tag.name == "dict" ? dict.take() : nullptr;
            }
            if (tag.name != "key") {
                return nullptr;
            }
            std::string key;
            if (!readScalar(tag, &key)) {
                return nullptr;
            }
            Tag valueTag;
            if (!skipMisc() || !readTag(&valueTag)) {
                return nullptr;
            }
            // A closing tag in place of the value makes parseValue return null, so a key without a
            // value is an error.
            Owned value(parseValue(valueTag, depth + 1));
            if (value.pObject == nullptr) {
                return nullptr;
            }
            // value gives up its own reference at the end of this round, so the dictionary has to
            // hold one itself. The same goes for the array in parseArray.
            static_cast<Dictionary*>(dict.pObject)->setObject(value.pObject, key);
        }
    }

    Object* parseArray(const Tag& open, int depth) {
        if (depth > PlistReader::kMaxDepth) {
            return nullptr;
        }
        Owned array(new Array());
        if (open.kind == TagKind::Empty) {
            return array.take();
        }
        for (;;) {
            Tag tag;
            if (!skipMisc() || !readTag(&tag)) {
                return nullptr;
            }
            if (tag.kind == TagKind::Close) {
                return tag.name == "array" ? array.take() : nullptr;
            }
            Owned value(parseValue(tag, depth + 1));
            if (value.pObject == nullptr) {
                return nullptr;
            }
            static_cast<Array*>(array.pObject)->addObject(value.pObject);
        }
    }

    // Must never pass m_pEnd: startsWith and skipPast turn the difference into a size_t, which
    // would be huge if it were negative.
    const char* m_pCur;
    const char* m_pEnd;
};

}  // namespace

Object* PlistReader::parse(const unsigned char* data, size_t length) {
    if (data == nullptr || length == 0) {
        return nullptr;
    }
    Parser parser(reinterpret_cast<const char*>(data), length);
    return parser.parseDocument();
}

Object* PlistReader::readFile(const std::string& fileName) {
    Files& files = Files::getInstance();
    std::string path = files.fullPathForFilename(fileName);
    size_t size = 0;
    // An empty path skips the read and leaves data null. The buffer is freed on return, which the
    // tree survives because its text was copied into strings.
    std::unique_ptr<unsigned char[]> data(path.empty() ? nullptr : files.getFileData(path, &size));
    if (!data) {
        logTag("plist", "cannot read %s", fileName.c_str());
        return nullptr;
    }
    // An empty file ends here too: parse refuses length 0, so it is logged as malformed.
    Object* root = parse(data.get(), size);
    if (root == nullptr) {
        logTag("plist", "malformed plist %s", fileName.c_str());
    }
    return root;
}

}  // namespace engine
