// A freely copyable handle on one node of a JSON tree (the engine reader's
// nodes): typed getters with defaults, new nodes, edits, a deep copy and
// printing back to JSON text. Handles never free anything by themselves: the
// owner of a tree calls dispose() once on its root's handle.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
namespace json {
struct Node;
}
}  // namespace engine

class KSpineJson {
public:
    KSpineJson() = default;
    KSpineJson(const KSpineJson& other) = default;
    KSpineJson& operator=(const KSpineJson& other) = default;
    // Null gives an empty handle.
    KSpineJson(engine::json::Node* node) : m_pJson(node) {}

    // ---- Parsing: true when a tree came back; the tree held before is not freed ----
    bool initWithString(const char* text);
    bool initWithFile(const char* path);
    bool empty() const { return m_pJson == nullptr; }
    engine::json::Node* getJson() const { return m_pJson; }
    // Frees the tree from this node (its following siblings too) and empties the handle.
    void dispose();
    // Byte offset where the last parse stopped; -1 after a success.
    static int getError();

    // ---- Reading; an empty handle answers the default ----
    // 0 false, 1 true, 2 null, 3 number, 4 string, 5 array, 6 object; -1 when empty.
    int getType() const;
    int getItemCount() const;
    // From 0; a negative index gives the first child; empty past the end.
    // Walks from the first child: loops over the children use getNext.
    KSpineJson getItemAt(int index) const;
    // The following sibling; empty after the last. Children are walked
    // from getItemAt(0) with it, in time linear in their number.
    KSpineJson getNext() const;
    // First child of that name, ASCII letter case ignored.
    KSpineJson getItem(const char* name) const;
    // The default when missing or not a string.
    const char* getItemString(const char* name, const char* def) const;
    // The default when missing; 0 for a child that is not a number.
    float getItemFloat(const char* name, float def) const;
    int getItemInt(const char* name, int def) const;
    // The child's own text: a string as it stands, a number as the integer it
    // holds, exactly (so only below 2^53 in size) and only when its text names a whole number.
    // False, out untouched, for anything else.
    bool getItemText(const char* name, std::string& out) const;
    // True exactly for a child that is true; the default when missing.
    bool getItemBoolean(const char* name, bool def) const;
    const char* getName() const;
    const char* getString(const char* def) const;
    float getFloat(float def) const;
    int getInt(int def) const;
    bool getBoolean(bool def) const;

    // ---- Building: new unattached nodes; the name (may be null) is copied ----
    static KSpineJson createObject(const char* name = nullptr);
    static KSpineJson createArray(const char* name = nullptr);
    static KSpineJson createValue(const char* value, const char* name = nullptr);
    static KSpineJson createValue(float value, const char* name = nullptr);
    static KSpineJson createValue(int value, const char* name = nullptr);
    static KSpineJson createValue(bool value, const char* name = nullptr);
    static KSpineJson createNullValue(const char* name = nullptr);
    // A zero-filled heap copy (new[], as the tree's texts) of the text; null for
    // null or no memory.
    static char* cloneString(const char* text);

    // ---- Editing ----
    // Appends a detached child (no siblings); it then belongs to this tree.
    void addItem(KSpineJson child);
    // Before the child at index (0 or negative: first; at or past the end: last).
    void insertItem(KSpineJson child, int index);
    // Unlinks the first child of exactly that name; the caller owns it.
    KSpineJson removeItem(const char* name);
    KSpineJson removeItemByIndex(int index);
    void removeAllItems(bool freeChildren);
    void setName(const char* name);
    // Deep copy as a new unattached tree (without the node's siblings).
    KSpineJson clone() const;

    // ---- Printing: out is cleared, then holds the JSON text of the node ----
    void toString(std::string& out) const;

private:
    static engine::json::Node* newNode(int type, const char* name);
    static engine::json::Node* cloneNode(const engine::json::Node* node);
    static void printNode(const engine::json::Node* node, std::string& out);
    engine::json::Node* childAt(int index) const;

    engine::json::Node* m_pJson = nullptr;
};

// A place for one debugger breakpoint on every failure path: returns its argument.
extern "C" int32_t k_gt_InsertBreakpoint(int32_t value);
