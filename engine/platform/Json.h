// The JSON reader: parses text into a tree of plain nodes linked by next,
// prev and child, in document order, and offers the builders the game's JSON
// wrapper uses. Printing is left to the wrapper.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
namespace json {

enum Type : int {
    TypeFalse = 0,
    TypeTrue = 1,
    TypeNull = 2,
    TypeNumber = 3,
    TypeString = 4,
    TypeArray = 5,
    TypeObject = 6,
};

struct Node {
    Node* next = nullptr;   // following sibling
    Node* prev = nullptr;   // preceding sibling (null for the first)
    Node* child = nullptr;  // first member of an array or object
    int type = TypeNull;
    char* valuestring = nullptr;  // owned; strings only
    int32_t valueint = 0;         // numbers: truncated toward zero, clamped to int32; true: 1
    float valuefloat = 0.0f;      // numbers
    double valuedouble = 0.0;     // numbers, as read or made
    // Numbers: the text names a whole number (told from its digits, which a
    // double near 2^53 no longer holds); a made number: its value is whole.
    bool valuewhole = false;
    char* name = nullptr;         // owned; members of an object
};

// Deepest nesting of arrays and objects accepted.
constexpr int kMaxDepth = 512;

// The root of the parsed text, or null for empty text, bad syntax or nesting
// deeper than kMaxDepth. String bytes pass unchanged; \u escapes become UTF-8.
Node* parse(const char* text, size_t length);
// Byte offset of the failure of the calling thread's last parse; -1 after a success.
int32_t lastError();

// Frees the node, its descendants and every sibling that follows it.
void free(Node* node);

// The first member whose name matches, folding case for ASCII letters only
// (other bytes must be equal); null when there is none.
Node* getObjectItem(const Node* object, const char* name);
int getArraySize(const Node* array);
Node* getArrayItem(const Node* array, int index);

Node* createObject();
Node* createArray();
Node* createString(const char* text);
Node* createNumber(double value);
Node* createBool(bool value);
Node* createNull();
// Append a detached item (it becomes owned by the container); the object
// member gets a copy of name.
void addItemToArray(Node* array, Node* item);
void addItemToObject(Node* object, const char* name, Node* item);
// Unlinks item from parent and hands it to the caller; null when it is not a child.
Node* detachItem(Node* parent, Node* item);
// The same for a member the caller reached by walking the parent's children,
// without looking for it again: constant time, so a walk may drop any number.
Node* unlinkMember(Node* parent, Node* member);

}  // namespace json
}  // namespace engine
