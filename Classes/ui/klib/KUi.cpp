/*
 * Helpers without state of their own, so they can be called in any order. Visibility tests,
 * rectangle hits and node searches are passed on to qorUiVirtualMenu and KCocoUi, with null and
 * stage checks added where needed. The array sort, the clock arithmetic, the font size bounds and
 * the string cutting are worked out here.
 */
#include "ui/klib/KUi.h"

#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/label/TextLayout.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/touch/Touch.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KCocoUi.h"

namespace {

// Cuts at the last byte found in the set; without one the whole text goes
// to first (wholeToFirst) or to second.
void cutAtLast(const std::string& text, const char* set, std::string& first, std::string& second,
               bool wholeToFirst) {
    // The outputs are emptied before the text is read, so the text must not be the same string
    // object as either of them.
    first.clear();
    second.clear();
    size_t at = text.find_last_of(set);
    if (at == std::string::npos) {
        (wholeToFirst ? first : second) = text;
        return;
    }
    first = text.substr(0, at);
    // The byte cut at goes to neither part; if it is the last one, second is empty.
    second = text.substr(at + 1);
}

}  // namespace

bool KUi::isWorldPointInNode(const engine::Point& worldPoint, engine::Node* node) {
    return node != nullptr && node->isRunning() && KCocoUi::isNodeTouched(worldPoint, node);
}

engine::MenuItem* KUi::getItemForTouch(engine::Array* items, engine::Touch* touch) {
    if (items == nullptr || touch == nullptr || items->count() == 0) return nullptr;
    engine::Point location = touch->getLocation();
    // Going backwards lets the later of two overlapping items win. The index is unsigned, so it is
    // tested before it is lowered: with 3 items it takes 2, 1, 0 and the loop ends without using a
    // wrapped value.
    for (unsigned int i = items->count(); i-- > 0;) {
        engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(items->objectAtIndex(i));
        if (item == nullptr || !item->isEnabled() || !isVisible(item)) continue;
        if (KCocoUi::isNodeTouched(location, item)) return item;
    }
    return nullptr;
}

bool KUi::isVisible(engine::Node* node) {
    return qorUiVirtualMenu::isVisible(node);
}

bool KUi::isParent(engine::Node* parent, engine::Node* node) {
    if (parent == nullptr) return false;
    // Starts at the node itself, so a node counts as its own parent; a null node gives false.
    for (engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (n == parent) return true;
    }
    return false;
}

int KUi::getTickMs() {
    int64_t sec = 0;
    int64_t usec = 0;
    engine::Clock::getInstance().timeOfDay(sec, usec);
    // Unsigned arithmetic makes the wrap well defined. 5 s and 250999 us give 5250, and 4294968 s
    // gives 704, as the value starts again after 4294967296 ms, about 49.7 days. As an int it can
    // be negative.
    uint32_t ms = static_cast<uint32_t>(sec) * 1000u + static_cast<uint32_t>(usec / 1000);
    return static_cast<int>(ms);
}

engine::Size KUi::getScreenSize() {
    return engine::Director::getInstance()->getWinSize();
}

int KUi::getNodeCountInTree(engine::Node* root) {
    if (root == nullptr) return 0;
    int count = 1;
    for (engine::Node* child : root->getChildren()) count += getNodeCountInTree(child);
    return count;
}

float KUi::boundFontSize(float size, const char* from) {
    const float lowest = float(engine::kMinFontSize), highest = float(engine::kMaxFontSize);
    // NaN fails both comparisons here and the one below as well, which is how it ends at the
    // lowest size.
    if (size >= lowest && size <= highest) return size;
    const float bounded = size > highest ? highest : lowest;
    engine::log("%s: font size %g is outside %g to %g; %g is used", from != nullptr ? from : "?",
                double(size), double(lowest), double(highest), double(bounded));
    return bounded;
}

engine::Node* KUi::findNodeByTag(engine::Node* root, int tag, bool depthFirst) {
    return KCocoUi::findNodeByTag(root, tag, depthFirst);
}

engine::Node* KUi::findNodeByTagBreadthFirst(engine::Node* root, int tag) {
    return KCocoUi::findNodeByTagBreadthFirst(root, tag);
}

engine::Node* KUi::findNodeByTagDepthFirst(engine::Node* root, int tag) {
    return KCocoUi::findNodeByTagDepthFirst(root, tag);
}

void KUi::findNodesByType(engine::Node* root, int type, std::vector<engine::Node*>& nodes) {
    KCocoUi::findNodesByType(root, type, nodes);
}

void KUi::sortArray(engine::Array* array, int (*compare)(engine::Object*, engine::Object*)) {
    if (array == nullptr || compare == nullptr || array->count() < 2) return;
    // Sorting works on a copy of the pointers, so the array stays unchanged while compare runs.
    std::vector<engine::Object*> items(array->objects().begin(), array->objects().end());
    for (size_t i = 1; i < items.size(); ++i) {
        engine::Object* element = items[i];
        size_t gap = i;
        // Only a strictly greater neighbour moves up, which keeps equal elements in their order.
        // For 3, 1, 2 the 1 passes the 3, giving 1, 3, 2; then the 2 passes the 3 and stops at the
        // 1.
        while (gap > 0 && compare(items[gap - 1], element) > 0) {
            items[gap] = items[gap - 1];
            --gap;
        }
        items[gap] = element;
    }
    for (unsigned int i = 0; i < items.size(); ++i) {
        if (array->objectAtIndex(i) != items[i]) array->replaceObjectAtIndex(i, items[i]);
    }
}

void KUi::splitString(const std::string& text, const std::string& delimiters, std::string& before,
                      std::string& after, bool fromEndFlag) {
    before.clear();
    after.clear();
    // Each byte of delimiters cuts by itself; they are not matched as one string. "a=b=c" with "="
    // gives "a" and "b=c" from the front, "a=b" and "c" from the end.
    size_t at = fromEndFlag ? text.find_last_of(delimiters) : text.find_first_of(delimiters);
    if (at == std::string::npos) {
        before = text;
        return;
    }
    before = text.substr(0, at);
    after = text.substr(at + 1);
}

void KUi::splitString(const std::string& text, const std::string& delimiters,
                      std::vector<std::string>& parts) {
    parts.clear();
    size_t start = 0;
    // After a trailing delimiter start equals the size; the search then finds nothing and the loop
    // ends without a piece. "a,,b," gives "a" and "b", since the empty stretch between the two
    // commas fails the length test.
    while (start <= text.size()) {
        size_t at = text.find_first_of(delimiters, start);
        size_t end = at == std::string::npos ? text.size() : at;
        if (end > start) parts.push_back(text.substr(start, end - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

void KUi::stripBlankChar(const std::string& text, std::string& out) {
    out.clear();
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead != ' ' && lead != '\t') out.push_back(text[i]);
            ++i;
            continue;
        }
        size_t length = 0;
        // The leading 1 bits of the first byte give the length, as in KTOVRAUtf8.cpp. Copying that
        // many bytes at once means blanks are looked for only where a character starts: "a 中\tb"
        // becomes "a中b".
        for (unsigned char bit = 0x80; (lead & bit) != 0 && bit != 0; bit >>= 1) ++length;
        if (length < 2) length = 1;  // a stray continuation byte goes alone
        // The test of i ends a character that the text cuts short.
        for (size_t k = 0; k < length && i < size; ++k) out.push_back(text[i++]);
    }
}

void KUi::splitPathAndFileName(const std::string& path, std::string& folder, std::string& file) {
    // "ui/icons/a.png" gives "ui/icons" and "a.png". A path without a separator is all file, and
    // "/a" also leaves the folder empty.
    cutAtLast(path, "/\\", folder, file, false);
}

void KUi::splitFileName(const std::string& name, std::string& base, std::string& extension) {
    // "a.tar.gz" gives "a.tar" and "gz", and a name without a dot is all base. A dot in a folder
    // name would be cut at as well, so split the folder off first.
    cutAtLast(name, ".", base, extension, true);
}
