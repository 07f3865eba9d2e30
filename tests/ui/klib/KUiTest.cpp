// Node and text utilities: touch hit order, the engine-clock tick, the stable
// sort, tree searches, and the splitters and blank stripping as one table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Integer.h"
#include "engine/menu/MenuItem.h"
#include "engine/touch/Touch.h"
#include "qor/base/NoticeFixture.h"
#include "ui/klib/KUi.h"

namespace {

// Calls the static helpers of KUi directly and compares their results with worked examples. The
// touch tests build 100 x 50 items on the scene, under a hidden node or off the stage, and hand
// them over in an array whose order decides which one wins. The tick test moves the engine's clock
// by hand. The text helpers need no scene, so they run without the fixture, from tables, and their
// outputs are filled with "old" beforehand to show that every call overwrites them.
class KUiTest : public noticetest::NoticeFixture {
  protected:
    // A 100 x 50 item with its lower-left corner at (x, 100).
    engine::MenuItem* item(engine::Node* parent, float x, int tag) {
        engine::MenuItem* it = engine::MenuItem::create();
        it->setAnchorPoint(engine::Point(0, 0));
        it->setContentSize(engine::Size(100, 50));
        it->setPosition(x, 100);
        it->setTag(tag);
        if (parent != nullptr) parent->addChild(it);
        return it;
    }
    // A touch at the scene point (x, y).
    engine::Touch* touchAt(float x, float y) {
        engine::Touch* touch = new engine::Touch();
        touch->autorelease();
        // Touch positions count y downwards from the top while the scene counts upwards, hence the
        // flip: scene y 120 is passed as 520.
        touch->setTouchInfo(1, x, 640 - y);
        return touch;
    }
};

// Compares only the tens, so 12, 10 and 19 count as equal. Such ties make it visible whether the
// sort keeps their order.
int byTens(engine::Object* a, engine::Object* b) {
    return static_cast<engine::Integer*>(a)->getValue() / 10 -
           static_cast<engine::Integer*>(b)->getValue() / 10;
}

}  // namespace

TEST_F(KUiTest, ItemForTouchIsTheLaterOfOverlappingItemsAndSkipsHiddenOffStageAndDisabled) {
    engine::Node* hiddenPanel = engine::Node::create();
    hiddenPanel->setVisible(false);
    scene()->addChild(hiddenPanel);
    // Never added to the scene, so its items are visible and enabled but not on the stage.
    engine::Node* offStage = engine::Node::create();

    engine::Array* items = engine::Array::create();
    engine::MenuItem* a = item(scene(), 100, 1);
    engine::MenuItem* b = item(scene(), 150, 2);
    items->addObject(a);
    items->addObject(b);
    // Item a spans x 100 to 200 and b 150 to 250, both from y 100 to 150, so (175, 120) lies in
    // both.
    engine::Touch* overlap = touchAt(175, 120);
    ASSERT_FLOAT_EQ(overlap->getLocation().x, 175);
    EXPECT_EQ(KUi::getItemForTouch(items, overlap), b);

    // Each case puts a passed-over item after a at the overlap.
    engine::MenuItem* hidden = item(scene(), 150, 3);
    hidden->setVisible(false);
    engine::MenuItem* underHiddenParent = item(hiddenPanel, 150, 4);
    engine::MenuItem* notOnStage = item(offStage, 150, 5);
    engine::MenuItem* disabled = item(scene(), 150, 6);
    disabled->setEnabled(false);
    // Each item here fails for one reason only and otherwise covers the touch. As it stands after
    // a in the list, a search that did not pass over it would return it instead of a.
    for (engine::MenuItem* skipped : {hidden, underHiddenParent, notOnStage, disabled}) {
        engine::Array* list = engine::Array::create();
        list->addObject(a);
        list->addObject(skipped);
        list->addObject(engine::Integer::create(7));  // not a menu item
        EXPECT_EQ(KUi::getItemForTouch(list, overlap), a) << "tag " << skipped->getTag();
    }
    EXPECT_EQ(KUi::getItemForTouch(items, touchAt(500, 120)), nullptr);
    EXPECT_EQ(KUi::getItemForTouch(engine::Array::create(), overlap), nullptr);
    EXPECT_EQ(KUi::getItemForTouch(nullptr, overlap), nullptr);

    // (250, 150) is exactly b's upper right corner.
    EXPECT_TRUE(KUi::isWorldPointInNode(engine::Point(250, 150), b));  // edges included
    // The point lies within the item's own rectangle, so being off the stage is what makes this
    // false.
    EXPECT_FALSE(KUi::isWorldPointInNode(engine::Point(160, 120), notOnStage));
    // A node counts as its own parent here. The possible ancestor comes first and the node second,
    // and a null ancestor gives false.
    EXPECT_TRUE(KUi::isParent(b, b));
    EXPECT_TRUE(KUi::isParent(hiddenPanel, underHiddenParent));
    EXPECT_FALSE(KUi::isParent(nullptr, b));
}

TEST_F(KUiTest, TickFollowsTheEngineClock) {
    // Only the difference is compared, so the test does not depend on where the clock starts.
    const int before = KUi::getTickMs();
    // Microseconds: 1900 ms and 999 more, which must be cut off and not rounded up to 1901. The
    // clock has to stand on a whole millisecond before this, or the 999 would carry into the next
    // one.
    engine::Clock::getInstance().advance(1900 * 1000 + 999);
    EXPECT_EQ(KUi::getTickMs() - before, 1900);
}

TEST_F(KUiTest, SortIsStableAndLeavesAnAllEqualArrayAlone) {
    engine::Array* array = engine::Array::create();
    for (int v : {31, 12, 35, 10, 19, 33, 2}) array->addObject(engine::Integer::create(v));
    KUi::sortArray(array, byTens);
    std::vector<int> order;
    for (engine::Object* o : *array) order.push_back(static_cast<engine::Integer*>(o)->getValue());
    // By tens: 2 first, then 12, 10, 19, then 31, 35, 33, each group in the order in which it was
    // added.
    EXPECT_EQ(order, (std::vector<int>{2, 12, 10, 19, 31, 35, 33}));

    // With every pair equal nothing may move, so the result has to match the order left by the
    // first sort.
    KUi::sortArray(array, [](engine::Object*, engine::Object*) { return 0; });
    std::vector<int> same;
    for (engine::Object* o : *array) same.push_back(static_cast<engine::Integer*>(o)->getValue());
    EXPECT_EQ(same, order);
    KUi::sortArray(nullptr, byTens);  // nothing
}

TEST_F(KUiTest, TreeCountAndSearches) {
    engine::Node* root = engine::Node::create();
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* depth2 = engine::Node::create();
    engine::Node* depth3 = engine::Node::create();
    root->addChild(first);
    root->addChild(second);
    first->addChild(depth2);
    depth2->addChild(depth3);
    depth3->setTag(0x2000001);
    second->setTag(0x2000001);
    // The root itself is counted along with its four descendants.
    EXPECT_EQ(KUi::getNodeCountInTree(root), 5);
    EXPECT_EQ(KUi::getNodeCountInTree(nullptr), 0);
    // Both second, one level down, and depth3, three levels down, carry the tag. With false the
    // shallower one is found; with true the search follows first's branch to its end before it
    // looks at second.
    EXPECT_EQ(KUi::findNodeByTag(root, 0x2000001, false), second);
    EXPECT_EQ(KUi::findNodeByTag(root, 0x2000001, true), depth3);
}

TEST(KUiText, SplittersAndBlankStripping) {
    struct Pair {
        std::string text, delimiters;
        bool fromEnd;
        std::string before, after;
    };
    // Each character of the delimiters counts by itself, and the one at the cut is dropped.
    // fromEnd cuts at the last match, here the semicolon, otherwise at the first, the comma.
    // Without a match the whole text goes to before and after becomes empty.
    const Pair pairs[] = {
        {"a,b;c", ",;", true, "a,b", "c"},
        {"a,b;c", ",;", false, "a", "b;c"},
        {"abc", ",", false, "abc", ""},
        {"", ",", false, "", ""},
    };
    for (const Pair& p : pairs) {
        std::string before = "old", after = "old";
        KUi::splitString(p.text, p.delimiters, before, after, p.fromEnd);
        EXPECT_EQ(before, p.before) << p.text;
        EXPECT_EQ(after, p.after) << p.text;
    }

    struct List {
        std::string text, delimiters;
        std::vector<std::string> parts;
    };
    // Empty pieces are dropped, whether between two delimiters or at either end, so a text of
    // delimiters alone gives an empty list.
    const List lists[] = {
        {"a,,b", ",", {"a", "b"}},
        {",a;b,", ",;", {"a", "b"}},
        {"", ",", {}},
        {",,", ",", {}},
    };
    for (const List& l : lists) {
        // The list starts with an entry to show that the call replaces the contents and does not
        // append to them.
        std::vector<std::string> parts{"old"};
        KUi::splitString(l.text, l.delimiters, parts);
        EXPECT_EQ(parts, l.parts) << l.text;
    }

    struct Cut {
        int kind;  // 0 path, 1 file name
        std::string text, first, second;
    };
    // Paths are cut at the slash or backslash, and without one the path is empty and all of it is
    // the name. File names are cut at the last dot, so layout.ui.json gives layout.ui and json;
    // without a dot the second part is empty.
    const Cut cuts[] = {
        {0, "ui/klib/a.png", "ui/klib", "a.png"},
        {0, "dir\\x.ui.json", "dir", "x.ui.json"},
        {0, "plain", "", "plain"},
        {1, "layout.ui.json", "layout.ui", "json"},
        {1, "noext", "noext", ""},
    };
    for (const Cut& c : cuts) {
        std::string first = "old", second = "old";
        if (c.kind == 0) {
            KUi::splitPathAndFileName(c.text, first, second);
        } else {
            KUi::splitFileName(c.text, first, second);
        }
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }

    struct Strip {
        std::string text, out;
    };
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // \x80 directly before an a would be read as one longer number.
    const Strip strips[] = {
        {" a\tb c ", "abc"},
        {u8" \t\u3000x ", u8"\u3000x"},  // the full-width space stays
        {"\x80"
         "a b",
         "\x80"
         "ab"},  // a stray continuation byte goes alone
        {"a \xC3\xA9 b",
         "a\xC3\xA9"
         "b"},
    };
    for (const Strip& s : strips) {
        std::string out = "old";
        KUi::stripBlankChar(s.text, out);
        EXPECT_EQ(out, s.out) << s.text;
    }

    // A three-byte character cut short at the very end of a buffer of exactly
    // the text's size: what is there is copied and nothing past it is read.
    const char bytes[] = {'a', ' ', 'b', '\xE4', '\xB8'};
    std::unique_ptr<char[]> heap(new char[sizeof bytes]);
    std::memcpy(heap.get(), bytes, sizeof bytes);
    // The length is passed because the bytes have no terminating zero.
    std::string cut(heap.get(), sizeof bytes);
    std::string out;
    KUi::stripBlankChar(cut, out);
    // E4 announces a three-byte character, but only two bytes are left. Both are copied and just
    // the space is dropped, which leaves four bytes.
    EXPECT_EQ(out, std::string("ab\xE4\xB8"));
}
