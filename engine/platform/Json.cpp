/*
 * Turns JSON text into a tree of nodes that owns its memory, and offers lookups and edits on such
 * trees. Parsing runs in steps: a scan of the nesting depth, the cJSON parser, a check of what
 * follows the root value, then a recursive copy of the cJSON tree into nodes. The copy reads the
 * source text a second time, in step with the tree, to tell whole numbers by their digits. The
 * outcome is kept per thread for lastError, and free releases what parse and the builders
 * allocate.
 */
#include "engine/platform/Json.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <cstring>

#include "engine/base/Assert.h"
#include "engine/base/Clamp.h"

namespace engine {
namespace json {

namespace {

// One per thread, so parses on different threads do not overwrite each other's result.
thread_local int32_t t_lastError = -1;

// A null text gives an allocated empty string, so the result is never null. It comes from new[],
// which is why free uses delete[] on names and string values.
char* copyText(const char* text) {
    if (text == nullptr) {
        text = "";
    }
    size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

// Offset of the opening bracket that goes past the nesting limit, or -1.
long findTooDeep(const char* text, size_t length) {
    // Stray closing brackets can take this below zero; such a text is bad syntax and fails later
    // in parse.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Closing brackets count back down, so only brackets open at the same time add up: 512
            // pass, and the 513th gives its offset.
            if (++depth > kMaxDepth) {
                return static_cast<long>(i);
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return -1;
}

// Walks the number literals of a parsed text in document order (the order
// in which the tree's number nodes are met) and tells whether each names a
// whole number: no digit other than 0 stands after the point once the
// exponent has moved it.
class NumberLiterals {
  public:
    NumberLiterals(const char* text, size_t length) : m_pText(text), m_nLength(length) {}

    // Must be called once for each number node and in document order; a call missed or made twice
    // would give every later number its neighbour's answer.
    bool nextIsWhole() {
        // Strings (names included) hold no literal; true, false and null no digit or '-'.
        while (m_nAt < m_nLength) {
            const char c = m_pText[m_nAt];
            if (c == '"') {
                skipString();
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                return readNumber();
            } else {
                ++m_nAt;
            }
        }
        return false;
    }

  private:
    void skipString() {
        for (++m_nAt; m_nAt < m_nLength; ++m_nAt) {
            if (m_pText[m_nAt] == '\\') {
                ++m_nAt;
            } else if (m_pText[m_nAt] == '"') {
                ++m_nAt;
                return;
            }
        }
    }
    bool isDigit() const { return m_nAt < m_nLength && m_pText[m_nAt] >= '0' && m_pText[m_nAt] <= '9'; }
    // Compares the position of the last non-zero digit with the point as moved by the exponent.
    // For 1.50e1 the digits are 1, 5, 0, the last non-zero one is at index 1 and the point moves
    // from 1 to 2: 1 < 2, so it is whole (15). For 1.25e1 that index is 2, and 2 < 2 fails (12.5).
    bool readNumber() {
        if (m_pText[m_nAt] == '-') ++m_nAt;
        int64_t digits = 0;      // digits read, integer and fraction
        int64_t point = 0;       // digits before the point
        int64_t lastNonZero = -1;
        for (; isDigit(); ++m_nAt, ++digits) {
            if (m_pText[m_nAt] != '0') lastNonZero = digits;
        }
        point = digits;
        if (m_nAt < m_nLength && m_pText[m_nAt] == '.') {
            for (++m_nAt; isDigit(); ++m_nAt, ++digits) {
                if (m_pText[m_nAt] != '0') lastNonZero = digits;
            }
        }
        int64_t exponent = 0;
        if (m_nAt < m_nLength && (m_pText[m_nAt] == 'e' || m_pText[m_nAt] == 'E')) {
            ++m_nAt;
            bool negative = false;
            if (m_nAt < m_nLength && (m_pText[m_nAt] == '+' || m_pText[m_nAt] == '-')) {
                negative = m_pText[m_nAt] == '-';
                ++m_nAt;
            }
            // Every digit is consumed, but the value stops growing after it reaches 2^40, so a
            // long run of digits cannot overflow it.
            for (; isDigit(); ++m_nAt) {
                // Past the length of any text the exponent decides alone.
                if (exponent < (int64_t(1) << 40)) exponent = exponent * 10 + (m_pText[m_nAt] - '0');
            }
            if (negative) exponent = -exponent;
        }
        // No digit but 0: zero, whatever the exponent.
        return lastNonZero < 0 || lastNonZero < point + exponent;
    }

    const char* m_pText;
    size_t m_nLength;
    size_t m_nAt = 0;
};

Node* newNode(int type) {
    Node* node = new Node();
    node->type = type;
    return node;
}

// Copies one cJSON item and, by recursion, its members; the depth is bounded because parse has
// already refused texts nested deeper than kMaxDepth. Names and strings are copied, since parse
// deletes the cJSON tree afterwards.
Node* convert(const cJSON* item, NumberLiterals& literals) {
    Node* node = newNode(TypeNull);
    if (item->string != nullptr) {
        node->name = copyText(item->string);
    }
    // cJSON keeps the kind in the low byte and flags in the bits above it.
    switch (item->type & 0xFF) {
        case cJSON_False:
            node->type = TypeFalse;
            break;
        case cJSON_True:
            node->type = TypeTrue;
            node->valueint = 1;
            break;
        case cJSON_NULL:
            node->type = TypeNull;
            break;
        case cJSON_Number:
            node->type = TypeNumber;
            node->valueint = engine::clampToInt(item->valuedouble);
            node->valuefloat = static_cast<float>(item->valuedouble);
            node->valuedouble = item->valuedouble;
            // The text is consulted because the double may already be rounded: 9007199254740992.5
            // is read as a whole double, while its digits still show the fraction.
            node->valuewhole = literals.nextIsWhole();
            break;
        case cJSON_String:
            node->type = TypeString;
            node->valuestring = copyText(item->valuestring);
            break;
        case cJSON_Array:
        case cJSON_Object: {
            node->type = (item->type & 0xFF) == cJSON_Array ? TypeArray : TypeObject;
            // Remembering the last member links each new one directly; append would walk the list
            // again for every member.
            Node* last = nullptr;
            for (const cJSON* member = item->child; member != nullptr; member = member->next) {
                Node* converted = convert(member, literals);
                converted->prev = last;
                if (last == nullptr) {
                    node->child = converted;
                } else {
                    last->next = converted;
                }
                last = converted;
            }
            break;
        }
        default:
            break;
    }
    return node;
}

// NUL is accepted as well as whitespace, so a length that counts the terminator still parses.
bool isTrailing(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0';
}

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (foldAscii(*a) != foldAscii(*b)) {
            return false;
        }
    }
    // At least one name has ended here; they match only if both have, so "ab" does not match
    // "abc".
    return *a == *b;
}

// Finds the end by walking the siblings, so each call costs time in proportion to the members
// already there.
void append(Node* parent, Node* item) {
    Node* last = parent->child;
    if (last == nullptr) {
        parent->child = item;
        item->prev = nullptr;
        return;
    }
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = item;
    item->prev = last;
}

}  // namespace

// On success the caller owns the root and releases it with free. Each failure path records its
// offset before returning null.
Node* parse(const char* text, size_t length) {
    // Empty or null input reports offset 0.
    t_lastError = 0;
    if (text == nullptr || length == 0) {
        return nullptr;
    }
    // Runs before cJSON and convert, both of which recurse into nested values.
    long tooDeep = findTooDeep(text, length);
    if (tooDeep >= 0) {
        t_lastError = static_cast<int32_t>(tooDeep);
        return nullptr;
    }
    const char* end = nullptr;
    cJSON* tree = cJSON_ParseWithLengthOpts(text, length, &end, false);
    if (tree == nullptr) {
        t_lastError = end != nullptr ? static_cast<int32_t>(end - text) : 0;
        return nullptr;
    }
    // cJSON stops after the first complete value, so the rest is checked here: "{} x" fails with
    // offset 3.
    for (const char* p = end; p != nullptr && p < text + length; ++p) {
        if (!isTrailing(*p)) {
            cJSON_Delete(tree);
            t_lastError = static_cast<int32_t>(p - text);
            return nullptr;
        }
    }
    // Starts at the beginning of the same text that gave the tree, which keeps literals and number
    // nodes paired.
    NumberLiterals literals(text, length);
    Node* root = convert(tree, literals);
    cJSON_Delete(tree);
    t_lastError = -1;
    return root;
}

int32_t lastError() {
    return t_lastError;
}

// Recurses into children but loops over siblings, so the stack grows with nesting and not with the
// length of a list. To free a single member, detach it first; otherwise the siblings after it go
// too.
void free(Node* node) {
    while (node != nullptr) {
        Node* next = node->next;
        free(node->child);
        delete[] node->valuestring;
        delete[] node->name;
        delete node;
        node = next;
    }
}

// With duplicate names the earliest member wins. The result still belongs to the object.
Node* getObjectItem(const Node* object, const char* name) {
    if (object == nullptr || name == nullptr || object->type != TypeObject) {
        return nullptr;
    }
    for (Node* member = object->child; member != nullptr; member = member->next) {
        if (member->name != nullptr && sameName(member->name, name)) {
            return member;
        }
    }
    return nullptr;
}

// Counts by walking the children, whatever the node's type: an object gives its member count, null
// gives 0.
int getArraySize(const Node* array) {
    int size = 0;
    if (array != nullptr) {
        for (const Node* item = array->child; item != nullptr; item = item->next) {
            ++size;
        }
    }
    return size;
}

// Walks from the first child, so a loop over indexes costs quadratic time; following next is
// cheaper. An index past the end gives null.
Node* getArrayItem(const Node* array, int index) {
    if (array == nullptr || index < 0) {
        return nullptr;
    }
    Node* item = array->child;
    while (item != nullptr && index > 0) {
        item = item->next;
        --index;
    }
    return item;
}

Node* createObject() {
    return newNode(TypeObject);
}
Node* createArray() {
    return newNode(TypeArray);
}
Node* createNull() {
    return newNode(TypeNull);
}

Node* createString(const char* text) {
    Node* node = newNode(TypeString);
    node->valuestring = copyText(text);
    return node;
}

Node* createNumber(double value) {
    Node* node = newNode(TypeNumber);
    node->valueint = engine::clampToInt(value);
    node->valuefloat = static_cast<float>(value);
    node->valuedouble = value;
    // The finite test is needed because an infinity equals its own floor.
    node->valuewhole = std::isfinite(value) && std::floor(value) == value;
    return node;
}

Node* createBool(bool value) {
    Node* node = newNode(value ? TypeTrue : TypeFalse);
    node->valueint = value ? 1 : 0;
    return node;
}

// The item must be detached and must not be the array itself, which would make a cycle. When a
// check fails nothing is linked, and the item stays with the caller.
void addItemToArray(Node* array, Node* item) {
    if (!ENGINE_ASSERT(array != nullptr && item != nullptr) ||
        !ENGINE_ASSERT(item->next == nullptr && item->prev == nullptr) || !ENGINE_ASSERT(item != array)) {
        return;
    }
    append(array, item);
}

// Does not look for an existing member of that name: a duplicate is appended, and getObjectItem
// keeps finding the earlier one.
void addItemToObject(Node* object, const char* name, Node* item) {
    if (!ENGINE_ASSERT(object != nullptr && item != nullptr && name != nullptr) ||
        !ENGINE_ASSERT(item->next == nullptr && item->prev == nullptr) || !ENGINE_ASSERT(item != object)) {
        return;
    }
    // An item moved from another object still owns its former name.
    delete[] item->name;
    item->name = copyText(name);
    append(object, item);
}

// Searches the children first, so an item of another parent is refused and left untouched.
Node* detachItem(Node* parent, Node* item) {
    if (parent == nullptr || item == nullptr) {
        return nullptr;
    }
    Node* member = parent->child;
    while (member != nullptr && member != item) {
        member = member->next;
    }
    if (member == nullptr) {
        return nullptr;
    }
    return unlinkMember(parent, item);
}

// Relies on member being a child of parent, which is not checked here. The member keeps its name
// and its own children, and the caller now has to free it or add it elsewhere.
Node* unlinkMember(Node* parent, Node* member) {
    if (parent == nullptr || member == nullptr) {
        return nullptr;
    }
    if (member->prev != nullptr) {
        member->prev->next = member->next;
    } else {
        // No preceding sibling means the member was first, so the parent's child pointer has to
        // move on.
        parent->child = member->next;
    }
    if (member->next != nullptr) {
        member->next->prev = member->prev;
    }
    // Cleared so that free does not run on into the former siblings and the add functions accept
    // the item. A walk must read next before it unlinks.
    member->next = nullptr;
    member->prev = nullptr;
    return member;
}

}  // namespace json
}  // namespace engine
