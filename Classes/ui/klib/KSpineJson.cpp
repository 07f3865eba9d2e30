/*
 * Reads, builds, edits and prints JSON through a handle that is a single raw node pointer. Text
 * comes in through the two init calls, which keep the parsed root; the getters then find a child
 * by name or walk the sibling chain and answer the caller's default when nothing is there.
 * Children form a doubly linked list in which the first prev and the last next are null, and the
 * editing and cloning code depends on that shape. A tree lives until dispose is called on its
 * root, and strings handed out point into it.
 */
#include "ui/klib/KSpineJson.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "engine/base/Clamp.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

using engine::json::Node;

namespace {

// Folds A to Z alone, so the locale has no say and non-ASCII bytes must match exactly: "Hp" equals
// "hP", while "hp" and "hpx" differ at the terminator. A null name matches nothing, which keeps
// unnamed array elements out of lookups.
bool sameNameFolded(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) {
        return false;
    }
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
}

// With duplicate names the first one wins. A null node is accepted, so the getters need no test
// for an empty handle.
Node* childNamed(const Node* node, const char* name) {
    if (node == nullptr || name == nullptr) {
        return nullptr;
    }
    for (Node* child = node->child; child != nullptr; child = child->next) {
        if (sameNameFolded(child->name, name)) {
            return child;
        }
    }
    return nullptr;
}

void appendEscaped(const char* text, std::string& out) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0x0F];
                } else {
                    out += *p;
                }
        }
    }
    out += '"';
}

void appendInteger(int32_t value, std::string& out) {
    // Through 64 bits, so the most negative value has a magnitude too.
    out += std::to_string(static_cast<long long>(value));
}

// Integer part, a point and precision fraction digits, truncated, never rounded.
void appendFloat(double value, int precision, std::string& out) {
    double magnitude = value;
    if (magnitude < 0) {
        out += '-';
        magnitude = -magnitude;
    }
    if (std::isinf(magnitude) || std::isnan(magnitude)) {
        // Not representable in JSON; the nearest meaningful number.
        out += std::isnan(magnitude) ? "0" : "3.4028234663852886e38";
        return;
    }
    const double whole = std::floor(magnitude);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    out += buffer;
    out += '.';
    if (precision > 31) precision = 31;
    double fraction = magnitude - whole;
    // Each round moves the next decimal digit in front of the point and cuts it off. 2.75 with
    // precision 4 gives 7, 5, 0, 0, so "2.7500"; the float nearest 1.9 lies just below it and
    // gives "1.8999".
    for (int i = 0; i < precision; ++i) {
        fraction *= 10;
        int digit = static_cast<int>(fraction);
        if (digit > 9) digit = 9;
        out += static_cast<char>('0' + digit);
        fraction -= digit;
    }
}

}  // namespace

bool KSpineJson::initWithString(const char* text) {
    if (text == nullptr) {
        return false;
    }
    // Nothing is stored until the parse has succeeded, so a failed call leaves the handle on its
    // earlier tree.
    Node* root = engine::json::parse(text, std::strlen(text));
    if (root == nullptr) {
        return false;
    }
    m_pJson = root;
    return true;
}

bool KSpineJson::initWithFile(const char* path) {
    if (path == nullptr || *path == '\0') {
        return false;
    }
    size_t size = 0;
    unsigned char* data = engine::Files::getInstance().getFileData(path, &size);
    if (data == nullptr) {
        return false;
    }
    Node* root = engine::json::parse(reinterpret_cast<const char*>(data), size);
    delete[] data;
    if (root == nullptr) {
        return false;
    }
    m_pJson = root;
    return true;
}

// Empties this handle alone: copies of it, handles on its descendants and text pointers from
// getName or getString dangle after the call.
void KSpineJson::dispose() {
    if (m_pJson != nullptr) {
        engine::json::free(m_pJson);
        m_pJson = nullptr;
    }
}

int KSpineJson::getError() {
    return engine::json::lastError();
}

int KSpineJson::getType() const {
    return m_pJson ? m_pJson->type : -1;
}

int KSpineJson::getItemCount() const {
    int count = 0;
    if (m_pJson != nullptr) {
        for (Node* child = m_pJson->child; child != nullptr; child = child->next) {
            ++count;
        }
    }
    return count;
}

Node* KSpineJson::childAt(int index) const {
    if (m_pJson == nullptr) {
        return nullptr;
    }
    // For a negative index the loop does not run and the first child comes back; running off the
    // end leaves null.
    Node* child = m_pJson->child;
    for (int i = 0; i < index && child != nullptr; ++i) {
        child = child->next;
    }
    return child;
}

KSpineJson KSpineJson::getItemAt(int index) const {
    return KSpineJson(childAt(index));
}

KSpineJson KSpineJson::getNext() const {
    return KSpineJson(m_pJson != nullptr ? m_pJson->next : nullptr);
}

KSpineJson KSpineJson::getItem(const char* name) const {
    return KSpineJson(childNamed(m_pJson, name));
}

const char* KSpineJson::getItemString(const char* name, const char* def) const {
    const Node* child = childNamed(m_pJson, name);
    if (child == nullptr || child->type != engine::json::TypeString || child->valuestring == nullptr) {
        return def;
    }
    return child->valuestring;
}

float KSpineJson::getItemFloat(const char* name, float def) const {
    const Node* child = childNamed(m_pJson, name);
    if (child == nullptr) {
        return def;
    }
    return child->type == engine::json::TypeNumber ? child->valuefloat : 0.0f;
}

// Reads valuefloat and clamps it into the int range. A missing child gives def but a wrong type
// gives 0, so "5" in quotes reads as 0. For long ids use getItemText, which works from the double.
int KSpineJson::getItemInt(const char* name, int def) const {
    const Node* child = childNamed(m_pJson, name);
    if (child == nullptr) {
        return def;
    }
    return child->type == engine::json::TypeNumber ? engine::clampToInt(child->valuefloat) : 0;
}

bool KSpineJson::getItemText(const char* name, std::string& out) const {
    const Node* child = childNamed(m_pJson, name);
    if (child == nullptr) {
        return false;
    }
    if (child->type == engine::json::TypeString && child->valuestring != nullptr) {
        out = child->valuestring;
        return true;
    }
    // 2^53: every integer below it is a double of its own; from it on, the
    // double read may stand for a neighbour too (2^53 + 1 reads as 2^53).
    constexpr double kExact = 9007199254740992.0;
    const double value = child->valuedouble;
    // The text must name a whole number: just below 2^53 a fraction no longer shows in the double.
    if (child->type == engine::json::TypeNumber && child->valuewhole && value > -kExact && value < kExact &&
        std::floor(value) == value) {
        out = std::to_string(static_cast<long long>(value));
        return true;
    }
    return false;
}

bool KSpineJson::getItemBoolean(const char* name, bool def) const {
    const Node* child = childNamed(m_pJson, name);
    if (child == nullptr) {
        return def;
    }
    return child->type == engine::json::TypeTrue;
}

const char* KSpineJson::getName() const {
    return m_pJson ? m_pJson->name : nullptr;
}

const char* KSpineJson::getString(const char* def) const {
    if (m_pJson == nullptr || m_pJson->valuestring == nullptr) {
        return def;
    }
    return m_pJson->valuestring;
}

// Unlike getItemFloat, this and getInt do not look at the node's type; def is for an empty handle
// alone.
float KSpineJson::getFloat(float def) const {
    return m_pJson ? m_pJson->valuefloat : def;
}

int KSpineJson::getInt(int def) const {
    return m_pJson ? m_pJson->valueint : def;
}

bool KSpineJson::getBoolean(bool def) const {
    return m_pJson ? m_pJson->type == engine::json::TypeTrue : def;
}

Node* KSpineJson::newNode(int type, const char* name) {
    Node* node = new (std::nothrow) Node();
    if (node == nullptr) {
        return nullptr;
    }
    node->type = type;
    if (name != nullptr) {
        node->name = cloneString(name);
        if (node->name == nullptr) {
            delete node;
            return nullptr;
        }
    }
    return node;
}

KSpineJson KSpineJson::createObject(const char* name) {
    return KSpineJson(newNode(engine::json::TypeObject, name));
}

KSpineJson KSpineJson::createArray(const char* name) {
    return KSpineJson(newNode(engine::json::TypeArray, name));
}

// A null value still makes a string node, one without text, which prints as "". A failed copy
// frees the node and returns an empty handle.
KSpineJson KSpineJson::createValue(const char* value, const char* name) {
    Node* node = newNode(engine::json::TypeString, name);
    if (node != nullptr && value != nullptr) {
        node->valuestring = cloneString(value);
        if (node->valuestring == nullptr) {
            engine::json::free(node);
            return KSpineJson();
        }
    }
    return KSpineJson(node);
}

KSpineJson KSpineJson::createValue(float value, const char* name) {
    Node* node = newNode(engine::json::TypeNumber, name);
    if (node != nullptr) {
        node->valuefloat = value;
        node->valuedouble = value;
        node->valueint = engine::clampToInt(value);
    }
    return KSpineJson(node);
}

KSpineJson KSpineJson::createValue(int value, const char* name) {
    Node* node = newNode(engine::json::TypeNumber, name);
    if (node != nullptr) {
        node->valueint = value;
        node->valuefloat = static_cast<float>(value);
        node->valuedouble = value;
    }
    return KSpineJson(node);
}

KSpineJson KSpineJson::createValue(bool value, const char* name) {
    Node* node = newNode(value ? engine::json::TypeTrue : engine::json::TypeFalse, name);
    if (node != nullptr) {
        node->valueint = value ? 1 : 0;
    }
    return KSpineJson(node);
}

KSpineJson KSpineJson::createNullValue(const char* name) {
    return KSpineJson(newNode(engine::json::TypeNull, name));
}

char* KSpineJson::cloneString(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(text);
    // The parentheses zero the array, and the extra char is the terminator that memcpy below does
    // not copy.
    char* copy = new (std::nothrow) char[length + 1]();
    if (copy != nullptr) {
        std::memcpy(copy, text, length);
    }
    return copy;
}

// This index lies past the end of the list, so insertItem appends. Each call walks all siblings,
// so filling a long array takes quadratic time.
void KSpineJson::addItem(KSpineJson child) {
    insertItem(child, std::numeric_limits<int>::max());
}

void KSpineJson::insertItem(KSpineJson child, int index) {
    Node* item = child.m_pJson;
    // A refused item stays with the caller and nothing reports it. An only child has no siblings
    // to give it away, so detach it from its old parent first, or two trees will own it.
    if (m_pJson == nullptr || item == nullptr || item == m_pJson || item->prev != nullptr ||
        item->next != nullptr) {
        return;
    }
    Node* first = m_pJson->child;
    if (first == nullptr) {
        m_pJson->child = item;
        return;
    }
    if (index <= 0) {
        item->next = first;
        first->prev = item;
        m_pJson->child = item;
        return;
    }
    Node* at = childAt(index);
    if (at == nullptr) {
        Node* last = first;
        while (last->next != nullptr) {
            last = last->next;
        }
        last->next = item;
        item->prev = last;
        return;
    }
    item->prev = at->prev;
    item->next = at;
    // Must come before at->prev is overwritten. It is not null, since an index of 1 or more never
    // finds the first child. With children A, B, C, inserting X at 1 finds B and gives A, X, B, C.
    at->prev->next = item;
    at->prev = item;
}

KSpineJson KSpineJson::removeItem(const char* name) {
    if (m_pJson == nullptr || name == nullptr) {
        return KSpineJson();
    }
    for (Node* child = m_pJson->child; child != nullptr; child = child->next) {
        // Compared byte for byte, unlike getItem: a child named "HP" is found by getItem("hp") but
        // not removed by removeItem("hp").
        if (child->name != nullptr && std::strcmp(child->name, name) == 0) {
            return KSpineJson(engine::json::detachItem(m_pJson, child));
        }
    }
    return KSpineJson();
}

KSpineJson KSpineJson::removeItemByIndex(int index) {
    // childAt would answer a negative index with the first child, which would then be removed.
    if (index < 0) {
        return KSpineJson();
    }
    Node* child = childAt(index);
    if (child == nullptr) {
        return KSpineJson();
    }
    return KSpineJson(engine::json::detachItem(m_pJson, child));
}

void KSpineJson::removeAllItems(bool freeChildren) {
    if (m_pJson == nullptr) {
        return;
    }
    Node* child = m_pJson->child;
    m_pJson->child = nullptr;
    while (child != nullptr) {
        Node* next = child->next;
        // Cut the links before freeing, because engine::json::free also releases following
        // siblings and would take the node saved in next. When freeChildren is false, the caller
        // must already hold handles on the children to reach them again.
        child->next = nullptr;
        child->prev = nullptr;
        if (freeChildren) {
            engine::json::free(child);
        }
        child = next;
    }
}

void KSpineJson::setName(const char* name) {
    if (m_pJson == nullptr || name == nullptr) {
        return;
    }
    // Copied before the old name is deleted, so name may point at the node's own name, and running
    // out of memory leaves the old one in place.
    char* copy = cloneString(name);
    if (copy == nullptr) {
        return;
    }
    delete[] m_pJson->name;
    m_pJson->name = copy;
}

// node must not be null; clone tests that. It recurses once per nesting level, and node's own
// siblings are not visited, so the copy starts with no neighbours.
Node* KSpineJson::cloneNode(const Node* node) {
    Node* copy = newNode(node->type, node->name);
    if (copy == nullptr) {
        return nullptr;
    }
    if (node->type == engine::json::TypeNumber) {
        copy->valuefloat = node->valuefloat;
        copy->valuedouble = node->valuedouble;
        copy->valueint = engine::clampToInt(node->valuefloat);
    } else {
        copy->valueint = node->valueint;
    }
    if (node->valuestring != nullptr) {
        copy->valuestring = cloneString(node->valuestring);
        if (copy->valuestring == nullptr) {
            engine::json::free(copy);
            return nullptr;
        }
    }
    Node* last = nullptr;
    for (const Node* child = node->child; child != nullptr; child = child->next) {
        Node* childCopy = cloneNode(child);
        if (childCopy == nullptr) {
            // The children copied so far already hang on copy, so freeing it releases the partial
            // tree; each level above does the same with its own.
            engine::json::free(copy);
            return nullptr;
        }
        if (last == nullptr) {
            copy->child = childCopy;
        } else {
            last->next = childCopy;
            childCopy->prev = last;
        }
        last = childCopy;
    }
    return copy;
}

KSpineJson KSpineJson::clone() const {
    return KSpineJson(m_pJson ? cloneNode(m_pJson) : nullptr);
}

void KSpineJson::printNode(const Node* node, std::string& out) {
    if (node->name != nullptr) {
        appendEscaped(node->name, out);
        out += ':';
    }
    switch (node->type) {
        case engine::json::TypeFalse: out += "false"; break;
        case engine::json::TypeTrue: out += "true"; break;
        case engine::json::TypeNumber:
            // Chooses between integer and fraction form. 2.5 differs from its valueint and prints
            // 2.5000. The int is cast to float for the comparison so that 16777217, whose
            // valuefloat is 16777216, still counts as whole and prints all its digits.
            if (node->valuedouble >= 2147483648.0 || node->valuedouble < -2147483648.0) {
                // Outside the int range the clamped int says nothing: the value whole.
                appendFloat(node->valuedouble, 4, out);
            } else if (std::fabs(node->valuefloat - static_cast<float>(node->valueint)) > 0.000001f) {
                appendFloat(node->valuefloat, 4, out);
            } else {
                appendInteger(node->valueint, out);
            }
            break;
        case engine::json::TypeString: appendEscaped(node->valuestring, out); break;
        case engine::json::TypeArray:
        case engine::json::TypeObject: {
            const bool isArray = node->type == engine::json::TypeArray;
            out += isArray ? '[' : '{';
            for (const Node* child = node->child; child != nullptr; child = child->next) {
                if (child != node->child) {
                    out += ',';
                }
                printNode(child, out);
            }
            out += isArray ? ']' : '}';
            break;
        }
        default: out += "null"; break;
    }
}

void KSpineJson::toString(std::string& out) const {
    out.clear();
    if (m_pJson != nullptr) {
        printNode(m_pJson, out);
    }
}

extern "C" int32_t k_gt_InsertBreakpoint(int32_t value) {
    return value;
}
