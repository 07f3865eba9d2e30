// The widget-tree loader: widgets built by class name or by the screen's
// delegate, their options, children placed from the parent's anchor, files
// that do not load; the options every widget shares, finding nodes by their
// layout name, and layout button widgets made into menu items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/String.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/TextureAtlas.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KScrollFixture.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRALayoutButton.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

// Layouts from files and strings, drawn by the software renderer, with the
// test pictures and layout files as a search folder.
class KCCLayoutTest : public klibtest::KScrollFixture {
  protected:
    // Trees are disposed of before the base fixture goes down. parse() hands out one copy and
    // keeps another here, so a tree stays readable until the test ends and tests must not dispose
    // of it themselves.
    void TearDown() override {
        for (KSpineJson& json : m_vTrees) json.dispose();
        KScrollFixture::TearDown();
    }
    KSpineJson parse(const std::string& text) {
        KSpineJson json;
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. Text that does not parse is reported, and the test goes on with what it
        // has.
        EXPECT_TRUE(json.initWithString(text.c_str())) << text;
        m_vTrees.push_back(json);
        return json;
    }
    std::vector<KSpineJson> m_vTrees;
};

// Looks depth first, starting with the node itself, and gives null when nothing below it has the
// type. The node must not be null, since its children are read when the cast fails.
template <typename T>
T* findOfType(engine::Node* node) {
    if (T* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren())
        if (T* found = findOfType<T>(child)) return found;
    return nullptr;
}

}  // namespace

TEST_F(KCCLayoutTest, CommonOptionsInOrderWithDefaults) {
    engine::Node* node = engine::Node::create();
    // Without a node or without a JSON value there is nothing to set, and the answer is -1.
    EXPECT_EQ(KCCLayout::initNodeWithJson(nullptr, parse("{}")), -1);
    EXPECT_EQ(KCCLayout::initNodeWithJson(node, KSpineJson()), -1);

    // "X" stands in upper case next to a lower-case "y" because both spellings are read. Left-out
    // options get defaults: anchorPointY 0, scaleX 1, visible true.
    KCCLayout::initNodeWithJson(node,
                                parse(R"({"X": 10, "y": 20, "anchorPointX": 0.5, "width": 30, "height": 40,
        "scaleY": 2, "rotation": 45, "tag": 7, "zorder": 3, "name": "panel"})"));
    EXPECT_EQ(node->getPosition(), engine::Point(10, 20));
    EXPECT_EQ(node->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(node->getContentSize(), engine::Size(30, 40));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getTag(), 7);
    EXPECT_EQ(node->getZOrder(), 3);
    EXPECT_TRUE(node->isVisible());
    // The layout name is kept as a String in the user object, which is where findNodeByName()
    // looks for it.
    auto* name = dynamic_cast<engine::String*>(node->getUserObject());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "panel");

    // A number 1 hides; ignoreSize keeps the size; a user object stays.
    KCCLayout::initNodeWithJson(node,
                                parse(R"({"visible": 1, "ignoreSize": true, "width": 5, "name": "other"})"));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getContentSize(), engine::Size(30, 40));
    // A second call does not build on the first: options left out go back to their defaults, so
    // the position is (0, 0) and the tag 0 again. Only the size, through ignoreSize, and the user
    // object are kept.
    EXPECT_EQ(node->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(node->getTag(), 0);
    EXPECT_EQ(static_cast<engine::String*>(node->getUserObject())->getString(), "panel");

    // The same variable goes through both calls to show that a missing channel is written as 0 and
    // not left as it was: green is 20 after the first call and 0 after the second.
    engine::Color3 colour;
    const KSpineJson options = parse(R"({"colorR": 10, "colorG": 20, "textColorR": 1, "textColorB": 3,
        "fileNameData": {"path": "ui/a.png"}})");
    KCCLayout::getColorFromOption(options, colour);
    EXPECT_EQ(colour, engine::Color3(10, 20, 0));
    KCCLayout::getTextColorFromOption(options, colour);
    EXPECT_EQ(colour, engine::Color3(1, 0, 3));
    EXPECT_STREQ(KCCLayout::getFileNameFromOption(options), "ui/a.png");
    // Without the data object the path is a null pointer, not an empty string, so callers have to
    // check before they use it.
    EXPECT_EQ(KCCLayout::getFileNameFromOption(parse("{}")), nullptr);
}

TEST_F(KCCLayoutTest, FindNodeByNameIsBreadthFirst) {
    // A null name leaves the user object unset, which makes a node the search has to pass through
    // without a name to compare.
    auto named = [](const char* name) {
        engine::Node* node = engine::Node::create();
        if (name != nullptr) node->setUserObject(engine::String::create(name));
        return node;
    };
    // The first child is unnamed and holds one "twin"; the second child is the other "twin". A
    // depth-first search would meet the deeper one first, so getting the shallow one proves the
    // order.
    engine::Node* root = named("root");
    engine::Node* first = named(nullptr);
    engine::Node* deep = named("twin");
    engine::Node* shallow = named("twin");
    first->addChild(deep);
    root->addChild(first);
    root->addChild(shallow);
    EXPECT_EQ(KCCLayout::findNodeByName(root, "twin"), shallow);
    EXPECT_EQ(KCCLayout::findNodeByName(root, "root"), root);
    // Names are compared with their letter case. A null name or a null root finds nothing.
    EXPECT_EQ(KCCLayout::findNodeByName(root, "Twin"), nullptr);
    EXPECT_EQ(KCCLayout::findNodeByName(root, nullptr), nullptr);
    EXPECT_EQ(KCCLayout::findNodeByName(nullptr, "twin"), nullptr);
}

TEST_F(KCCLayoutTest, ButtonWidgetsBecomeMenuItems) {
    // What is expected: no item, a picture item without text, one with bitmap text, one with font
    // text, or an item made from a label alone.
    enum Kind { None, Plain, Bitmap, Ttf, Label };
    struct Case {
        const char* options;
        Kind kind;
        float ttfSize;
    };
    // A normal picture makes a sprite item, and text is laid over it. Without that picture the
    // text alone becomes a label item, and with neither there is no item. The disabled picture's
    // path also chooses the lettering: ui/fnt_font/dan.png gives bitmap text, while an ordinary
    // picture gives font text at the default size of 16.
    const Case cases[] = {
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "")", Plain, 0},
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "确定",
            "disabledData": {"path": "ui/fnt_font/dan.png"})",
         Bitmap, 0},
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "确定",
            "disabledData": {"path": "ui/gongyong/ui_g01.png"})",
         Ttf, 16},
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "ok", "fontSize": 22)", Ttf, 22},
        {R"("text": "确定", "disabledData": {"path": "ui/fnt_font/dan.png"})", Label, 0},
        {R"("text": "ok")", Label, 0},
        {R"("text": "")", None, 0},
    };
    for (const Case& c : cases) {
        // The fragment of each case is pasted behind a comma inside the options object, so it has
        // to hold at least one option and no outer braces.
        const KSpineJson widget = parse(
            std::string(
                R"({"classname": "Button", "options": {"x": 12, "y": 8, "width": 100, "height": 40, )") +
            c.options + "}}");
        engine::MenuItem* item = KTOVRA::createButtonForKCCLayout(widget, engine::ObjectCallback());
        if (c.kind == None) {
            EXPECT_EQ(item, nullptr) << c.options;
            // A null item has no position or children to look at, so the remaining checks are
            // skipped.
            continue;
        }
        ASSERT_NE(item, nullptr) << c.options;
        EXPECT_EQ(item->getPosition(), engine::Point(12, 8)) << c.options;
        EXPECT_EQ(dynamic_cast<engine::MenuItemLabel*>(item) != nullptr, c.kind == Label) << c.options;
        auto* bitmap = findOfType<engine::BitmapFontLabel>(item);
        auto* ttf = findOfType<engine::TtfLabel>(item);
        // For a label item either lettering will do. Read together with the next check, this asks
        // for exactly one of the two: both or neither would fail.
        EXPECT_EQ(bitmap != nullptr, c.kind == Bitmap || (c.kind == Label && ttf == nullptr)) << c.options;
        EXPECT_EQ(ttf != nullptr, c.kind == Ttf || (c.kind == Label && bitmap == nullptr)) << c.options;
        if (c.kind == Ttf) {
            EXPECT_FLOAT_EQ(ttf->getFontSize(), c.ttfSize) << c.options;
        }
    }
    // A widget without options, like an empty JSON value, gives no item.
    EXPECT_EQ(KTOVRA::createButtonForKCCLayout(parse(R"({"classname": "Button"})"), engine::ObjectCallback()),
              nullptr);
    EXPECT_EQ(KTOVRA::createButtonForKCCLayout(KSpineJson(), engine::ObjectCallback()), nullptr);
}

namespace {

// Notes every widget it is asked about (its name and the flag it got) and
// answers through a test's rule, or lets the loader build.
class TestDelegate : public KCCLayoutDelegate {
  public:
    // The name and the flag are noted before the rule runs, so flags holds what the loader passed
    // in and not what the rule made of it. A null answer hands the widget back to the loader.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override {
        asked.push_back(widget.getItem("options").getItemString("name", "?"));
        flags.push_back(descend);
        return rule ? rule(widget, descend) : nullptr;
    }
    // May stay empty: the delegate then only keeps its notes and the loader builds everything.
    std::function<engine::Node*(KSpineJson&, bool&)> rule;
    std::vector<std::string> asked;
    std::vector<bool> flags;
};

// For nodes made with a bare new, to give them the ownership that create() would: the pool
// releases them unless something else retains them.
template <typename T>
T* fresh(T* node) {
    node->autorelease();
    return node;
}

// Gives an empty string for a null node, a missing user object or one that is not a String, so
// that tests can compare without checking first.
std::string nameOf(engine::Node* node) {
    auto* name = node != nullptr ? dynamic_cast<engine::String*>(node->getUserObject()) : nullptr;
    return name != nullptr ? name->getString() : "";
}

class KCCLayoutTreeTest : public KCCLayoutTest {
  protected:
    // One widget of that class and options, built by a loader without delegate.
    engine::Node* build(const std::string& classname, const std::string& options) {
        // The class name is pasted in as raw JSON and must bring its own quotes. That lets a test
        // pass 7 or null as a class name.
        KSpineJson widget = parse(R"({"classname": )" + classname + R"(, "options": {)" + options + "}}");
        return m_tLayout.createNode(widget);
    }
    // Pixels of a scene rectangle that are not the black background.
    static int litIn(int x, int y, int w, int h) {
        // The comparison with opaque black is exact, so even a faintly blended pixel counts as
        // lit. It reads the last drawn frame, which means the test has to run frames() first.
        int lit = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (!(pixel(i, j) == engine::Color4(0, 0, 0, 255))) ++lit;
        return lit;
    }
    static engine::Color4 pixel(int x, int y) { return engine::Renderer::instance().frame().readPixel(x, y); }

    // Starts without a delegate. A test that sets one passes a pointer to its own local object, so
    // the loader must not build anything after that test's body has ended.
    KCCLayout m_tLayout;
};

}  // namespace

TEST_F(KCCLayoutTreeTest, ChildrenArePlacedFromTheParentAnchorInFileOrder) {
    // Children are placed relative to the parent's anchor point, so the loader adds anchor x size
    // to each: (0.5 x 200, 0.5 x 100) = (100, 50). Child a at (10, 0) lands on (110, 50) and child
    // b at (-20, 5) on (80, 55).
    KSpineJson widget = parse(R"({"classname": "Panel",
        "options": {"width": 200, "height": 100, "anchorPointX": 0.5, "anchorPointY": 0.5, "x": 7},
        "children": [
          {"classname": "Panel", "options": {"name": "a", "x": 10, "y": 0, "zorder": 3},
           "children": [{"classname": "Panel", "options": {"name": "a1", "x": 1, "y": 2}}]},
          {"classname": "Panel", "options": {"name": "b", "x": -20, "y": 5, "ZOrder": -1}}]})");
    engine::Node* parent = m_tLayout.createNode(widget);
    ASSERT_NE(parent, nullptr);
    // The top widget has no parent, so its position is taken as written, with 0 for the missing y.
    EXPECT_EQ(parent->getPosition(), engine::Point(7, 0));
    engine::Node* a = KCCLayout::findNodeByName(parent, "a");
    engine::Node* b = KCCLayout::findNodeByName(parent, "b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(a->getPosition(), engine::Point(110, 50));
    EXPECT_EQ(b->getPosition(), engine::Point(80, 55));
    // A parent of anchor (0, 0) adds nothing; the z order is the file's, in either letter case.
    EXPECT_EQ(KCCLayout::findNodeByName(parent, "a1")->getPosition(), engine::Point(1, 2));
    EXPECT_EQ(a->getZOrder(), 3);
    EXPECT_EQ(b->getZOrder(), -1);
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildren()[0], b);  // the lower z order first
}

TEST_F(KCCLayoutTreeTest, NumbersTooLargeForAnyWidgetBuildAndDraw) {
    // 1e999 is beyond the range of a double, and 1e30 fits a float but no sensible screen. The
    // widgets have to be built and drawn all the same.
    KSpineJson widget = parse(R"({"classname": "Panel", "options": {"width": 960, "height": 640},
        "children": [
          {"classname": "ScrollView", "options": {"name": "scroll", "width": 1e999, "height": 1e999}},
          {"classname": "ListView", "options": {"name": "list", "x": 1e30, "y": -1e30, "width": 100,
           "height": 100, "scaleX": 1e30}},
          {"classname": "Label", "options": {"name": "label", "text": "big", "fontSize": 1e10}}]})");
    engine::Node* panel = m_tLayout.createNode(widget);
    ASSERT_NE(panel, nullptr);
    auto* label = dynamic_cast<engine::TtfLabel*>(KCCLayout::findNodeByName(panel, "label"));
    ASSERT_NE(label, nullptr);
    // The font size is cut to the engine's maximum, and the label is still made.
    EXPECT_EQ(label->getFontSize(), float(engine::kMaxFontSize));
    auto* scroll = dynamic_cast<KUiScrollLayer*>(KCCLayout::findNodeByName(panel, "scroll"));
    ASSERT_NE(scroll, nullptr);
    // The probe notes the clip box in force when it is drawn. It hangs in the scroll layer's map
    // node so that the box is the layer's own.
    widgettest::Probe* probe = widgettest::Probe::create(kGreen, 0, 0, 10, 10);
    scroll->getMapNode()->addChild(probe);
    scene()->addChild(panel);
    frames(2);
    // The clip box of an endless layer is whole numbers: here none at all.
    ASSERT_FALSE(probe->m_vSeen.empty());
    // An infinite size must not reach the clip box: each edge has to be finite and a whole number,
    // which is checked by comparing it with its truncated value.
    const engine::Rect box = probe->m_vSeen.back().box;
    for (float edge : {box.origin.x, box.origin.y, box.size.width, box.size.height}) {
        EXPECT_TRUE(std::isfinite(edge)) << edge;
        EXPECT_EQ(edge, std::trunc(edge)) << edge;
    }
    panel->removeFromParent();
}

TEST_F(KCCLayoutTreeTest, EachClassNameGivesItsNodeWithItsOptions) {
    // Each row is built through the loader and then looked at by its own check. ASSERT inside a
    // check leaves only that lambda, so the common checks in the loop below still run.
    struct Case {
        const char* classname;
        const char* options;
        std::function<void(engine::Node*)> check;
    };
    const Case cases[] = {
        {R"("ImageView")", R"("ignoreSize": true, "fileNameData": {"path": "ui/klib/quadrants_100x100.png"})",
         [](engine::Node* n) {
             auto* sprite = dynamic_cast<engine::Sprite*>(n);
             ASSERT_NE(sprite, nullptr);
             // Comparing typeid is stricter than a cast: it also rules out a class derived from
             // Sprite.
             EXPECT_EQ(typeid(*n), typeid(engine::Sprite));
             EXPECT_NE(sprite->getTexture(), nullptr);
             EXPECT_EQ(n->getContentSize(), engine::Size(100, 100));  // the picture's size kept
         }},
        {R"("ImageView")",
         R"("scale9Enable": true, "width": 300, "height": 50, "capInsetsX": 10, "capInsetsY": 11,
            "capInsetsWidth": 80, "capInsetsHeight": 70, "fileNameData": {"path": "ui/klib/slot_100x100.png"})",
         [](engine::Node* n) {
             auto* slice = dynamic_cast<engine::NineSliceSprite*>(n);
             ASSERT_NE(slice, nullptr);
             // The insets are read as x, y, width and height of the stretchable centre. The bar is
             // drawn at 300 x 50, while the original size remains that of the picture.
             EXPECT_EQ(slice->getCapInsets(), engine::Rect(10, 11, 80, 70));
             EXPECT_EQ(slice->getOriginalSize(), engine::Size(100, 100));
             EXPECT_EQ(n->getContentSize(), engine::Size(300, 50));
         }},
        {R"("Label")",
         R"("ignoreSize": true, "text": "服务器", "fontSize": 22, "colorR": 10, "colorG": 20, "colorB": 30)",
         [](engine::Node* n) {
             auto* label = dynamic_cast<engine::TtfLabel*>(n);
             ASSERT_NE(label, nullptr);
             EXPECT_STREQ(label->getString(), "服务器");
             EXPECT_FLOAT_EQ(label->getFontSize(), 22);
             // The file names no font here, and the label gets the one for Chinese text.
             EXPECT_STREQ(label->getFontName(), qorUtil::getFontNameChinese());
             EXPECT_EQ(label->getColor(), engine::Color3(10, 20, 30));
             EXPECT_GT(n->getContentSize().width, 0);
         }},
        {R"("Label")", R"("ignoreSize": true)",
         [](engine::Node* n) {
             auto* label = dynamic_cast<engine::TtfLabel*>(n);
             ASSERT_NE(label, nullptr);
             EXPECT_STREQ(label->getString(), "");
             // Without options a label is empty, 16 high and black, since missing colour channels
             // count as 0.
             EXPECT_FLOAT_EQ(label->getFontSize(), 16);
             EXPECT_EQ(label->getColor(), engine::Color3(0, 0, 0));
         }},
        {R"("LabelBMFont")",
         R"("ignoreSize": true, "text": "205", "fileNameData": {"path": "ui/fnt_font/dan.fnt"})",
         [](engine::Node* n) {
             auto* label = dynamic_cast<engine::BitmapFontLabel*>(n);
             ASSERT_NE(label, nullptr);
             EXPECT_STREQ(label->getString(), "205");
             EXPECT_EQ(label->getGlyphQuads().size(), 3u);
         }},
        {R"("LabelAtlas")",
         R"("ignoreSize": true, "stringValue": "-01", "charMapFileData": {"path": "ui/digits_24x28.png"},
            "itemWidth": 24, "itemHeight": 28, "startCharMap": "-")",
         [](engine::Node* n) {
             auto* label = dynamic_cast<engine::AtlasLabel*>(n);
             ASSERT_NE(label, nullptr);
             EXPECT_EQ(label->getStartChar(), '-');
             ASSERT_NE(label->getTextureAtlas(), nullptr);
             // One quad for each character of "-01". Three tiles of 24 x 28 make the content size
             // of 72 x 28.
             EXPECT_EQ(label->getTextureAtlas()->getTotalQuads(), 3u);
             EXPECT_EQ(n->getContentSize(), engine::Size(72, 28));
         }},
        {R"("Button")", R"("ignoreSize": true, "normalData": {"path": "ui/klib/list_item_100x40.png"},
            "pressedData": {"path": "ui/klib/list_item_pressed_100x40.png"}, "disabledData": {"path": ""})",
         [](engine::Node* n) {
             auto* item = dynamic_cast<engine::MenuItemSprite*>(n);
             ASSERT_NE(item, nullptr);
             EXPECT_NE(item->getNormalImage(), nullptr);
             EXPECT_NE(item->getSelectedImage(), nullptr);
             // An empty path counts as no picture: the item is built and simply has no disabled
             // look.
             EXPECT_EQ(item->getDisabledImage(), nullptr);
             EXPECT_EQ(n->getContentSize(), engine::Size(100, 40));
         }},
        {R"("ScrollView")", R"("width": 200, "height": 90)",
         [](engine::Node* n) {
             auto* layer = dynamic_cast<KUiScrollLayer*>(n);
             ASSERT_NE(layer, nullptr);
             // Without a direction the scroll view gets orientation 1.
             EXPECT_EQ(layer->getHandler().getOrientation(), 1);
             EXPECT_EQ(n->getContentSize(), engine::Size(200, 90));
         }},
        {R"("ScrollView")", R"("direction": 0)",
         [](engine::Node* n) {
             ASSERT_NE(dynamic_cast<KUiScrollLayer*>(n), nullptr);
             // Direction 0 gives orientation 2 here. In the list view rows below, direction 1
             // gives 1 and direction 2 gives 2.
             EXPECT_EQ(static_cast<KUiScrollLayer*>(n)->getHandler().getOrientation(), 2);
         }},
        {R"("ListView")", R"("direction": 1)",
         [](engine::Node* n) {
             ASSERT_NE(dynamic_cast<KUiListBox*>(n), nullptr);
             EXPECT_EQ(static_cast<KUiListBox*>(n)->getHandler().getOrientation(), 1);
         }},
        {R"("ListView")", R"("direction": 2)",
         [](engine::Node* n) {
             ASSERT_NE(dynamic_cast<KUiListBox*>(n), nullptr);
             EXPECT_EQ(static_cast<KUiListBox*>(n)->getHandler().getOrientation(), 2);
         }},
        {R"("LoadingBar")",
         R"("ignoreSize": true, "direction": 3, "textureData": {"path": "ui/klib/bar_half_60x20.png"})",
         [](engine::Node* n) {
             auto* bar = dynamic_cast<KUiLoadingBar*>(n);
             ASSERT_NE(bar, nullptr);
             // Direction 3 makes the bar fill from the right. Without scale9Enable it holds one
             // plain sprite and takes over the picture's 60 x 20.
             EXPECT_TRUE(bar->getIsRightToLeft());
             ASSERT_EQ(n->getChildrenCount(), 1u);
             EXPECT_EQ(typeid(*n->getChildren()[0]), typeid(engine::Sprite));
             EXPECT_EQ(n->getContentSize(), engine::Size(60, 20));
         }},
        {R"("Panel")", R"("touchAble": true, "width": 30)",
         [](engine::Node* n) {
             // A touchable panel has to be a Menu, because menu items get their touches through
             // one. The flag must be a JSON true: the number 1 in the next row gives a plain node.
             EXPECT_NE(dynamic_cast<engine::Menu*>(n), nullptr);
             EXPECT_EQ(n->getContentSize(), engine::Size(30, 0));
         }},
        {R"("Panel")", R"("touchAble": 1)",
         [](engine::Node* n) { EXPECT_EQ(typeid(*n), typeid(engine::Node)); }},
        // No case for check boxes; class names are compared exactly.
        {R"("CheckBox")", R"("backGroundBoxData": {"path": "ui/klib/list_item_60x60.png"})",
         [](engine::Node* n) { EXPECT_EQ(typeid(*n), typeid(engine::Node)); }},
        {R"("imageview")", R"("fileNameData": {"path": "ui/klib/quadrants_100x100.png"})",
         [](engine::Node* n) { EXPECT_EQ(typeid(*n), typeid(engine::Node)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classname) + " " + c.options);
        // The common options are appended to those of the class, so one loop can check for every
        // class that they were applied.
        engine::Node* node = build(c.classname, std::string(c.options) + R"(, "x": 4, "y": 5, "name": "w")");
        ASSERT_NE(node, nullptr);
        c.check(node);
        EXPECT_EQ(node->getPosition(), engine::Point(4, 5));  // the common options follow the class's
        EXPECT_EQ(nameOf(node), "w");
    }
    // A class name that is not a string builds nothing, unlike an unknown string, which gives a
    // plain node as in the rows above.
    EXPECT_EQ(build(R"(7)", ""), nullptr);
    EXPECT_EQ(build(R"(null)", ""), nullptr);
    KSpineJson empty;
    EXPECT_EQ(m_tLayout.createNode(empty), nullptr);
}

TEST_F(KCCLayoutTreeTest, InitialisersRefuseOtherClassesAndMissingPaths) {
    // The node stays as made, without the common options, and is still placed under its parent.
    struct Case {
        // All initialisers share this signature, so one table can run each of them on a node of
        // the right or the wrong class.
        int (*init)(engine::Node*, const KSpineJson&);
        engine::Node* node;
        const char* options;
        int result;
        // Kept apart from the result, because a call may answer -1 and still have placed and named
        // the node.
        bool common;  // position and name applied
    };
    // Ends in a comma so that further options can follow it.
    const char* const image = R"("fileNameData": {"path": "ui/klib/quadrants_100x100.png"}, )";
    // The table stores the c_str() of this string, so it has to outlive the table and must not be
    // changed after that.
    const std::string withImage = std::string(image) + R"("x": 3, "name": "n")";
    // There are three outcomes. A wrong class or a missing path gives -1 with the node untouched.
    // A path whose picture does not load gives -1 with the node placed and named. Otherwise the
    // answer is 0. A button differs from the others in needing no path: without pictures it still
    // succeeds.
    const Case cases[] = {
        {KCCLayout::initImageWithJson, engine::Node::create(), withImage.c_str(), -1, false},
        {KCCLayout::initImageWithJson, engine::Sprite::create(), R"("x": 3, "name": "n")", -1, false},
        {KCCLayout::initImageWithJson, engine::Sprite::create(), withImage.c_str(), 0, true},
        // A path to no picture: an empty sprite, placed.
        {KCCLayout::initImageWithJson, engine::Sprite::create(),
         R"("fileNameData": {"path": "ui/klib/absent.png"}, "x": 3, "name": "n")", -1, true},
        {KCCLayout::initScale9WithJson, engine::Sprite::create(), withImage.c_str(), -1, false},
        {KCCLayout::initLabelWithJson, engine::Sprite::create(), R"("x": 3, "name": "n")", -1, false},
        {KCCLayout::initLabelBMFontWithJson, engine::TtfLabel::create("", "", 12), R"("x": 3, "name": "n",
            "fileNameData": {"path": "ui/fnt_font/dan.fnt"})",
         -1, false},
        {KCCLayout::initLabelBMFontWithJson, fresh(new engine::BitmapFontLabel()), R"("x": 3, "name": "n")",
         -1, false},
        {KCCLayout::initLabelAtlasWithJson, fresh(new engine::AtlasLabel()), R"("x": 3, "name": "n")", -1,
         false},
        {KCCLayout::initButtonWithJson, engine::Node::create(), R"("x": 3, "name": "n")", -1, false},
        {KCCLayout::initButtonWithJson, engine::MenuItemSprite::create(nullptr, nullptr),
         R"("x": 3, "name": "n")", 0, true},
        {KCCLayout::initScrollViewWithJson, KUiListBox::create(), R"("x": 3, "name": "n")", -1, false},
        {KCCLayout::initListViewWithJson, KUiScrollLayer::create(), R"("x": 3, "name": "n")", -1, false},
        {KCCLayout::initLoadingBarWithJson, KUiClipNode::create(), R"("x": 3, "name": "n")", -1, false},
        {KCCLayout::initCheckBoxWithJson, engine::MenuItemSprite::create(nullptr, nullptr),
         R"("x": 3, "name": "n",
            "backGroundBoxData": {"path": "ui/klib/list_item_60x60.png"})",
         -1, false},
        {KCCLayout::initCheckBoxWithJson, KUiCheckBox::create(), R"("x": 3, "name": "n")", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(c.init(c.node, parse(std::string("{") + c.options + "}")), c.result);
        // A node starts at x 0 without a name, so x 3 and the name "n" can only come from the
        // common options.
        EXPECT_EQ(c.node->getPosition().x == 3, c.common);
        EXPECT_EQ(nameOf(c.node) == "n", c.common);
    }

    // In a tree: an image widget without its path is kept empty at the anchor offset.
    KSpineJson widget =
        parse(R"({"classname": "Panel", "options": {"width": 50, "height": 40, "anchorPointX": 1},
        "children": [{"classname": "ImageView", "options": {"x": 9, "name": "bare"}},
                     {"classname": "Panel", "options": {"name": "after"}}]})");
    // The anchor (1, 0) of the 50 x 40 panel gives an offset of (50, 0). The image stands exactly
    // there and not at 59, because its own x of 9 was never read.
    engine::Node* panel = m_tLayout.createNode(widget);
    ASSERT_EQ(panel->getChildrenCount(), 2u);
    engine::Node* bare = panel->getChildren()[0];
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(bare)->getTexture(), nullptr);
    EXPECT_EQ(bare->getPosition(), engine::Point(50, 0));  // the file's x not applied
    EXPECT_EQ(nameOf(bare), "bare");                       // the loader still names it
    // The failed image does not end the loop over the children: the next sibling is built as
    // usual.
    EXPECT_EQ(nameOf(panel->getChildren()[1]), "after");
}

TEST_F(KCCLayoutTreeTest, LoadingBarHalvesWhenThePictureIsTheLeftCapAndCentre) {
    // The picture is 60 wide: 20 + 40 makes two mirrored halves, 20 + 30 one nine-slice bar.
    const std::string common = R"("width": 240, "height": 20, "scale9Enable": true, "capInsetsX": 20,
        "capInsetsY": 5, "capInsetsHeight": 10, "textureData": {"path": "ui/klib/bar_half_60x20.png"}, "name": "bar", )";
    // 20 + 40 = 60 is the whole picture, so nothing is left for a right cap. The bar therefore
    // uses the picture twice, the second time mirrored.
    engine::Node* halves = build(R"("LoadingBar")", common + R"("capInsetsWidth": 40)");
    ASSERT_NE(halves, nullptr);
    ASSERT_EQ(halves->getChildrenCount(), 1u);
    engine::Node* pair = halves->getChildren()[0];
    ASSERT_EQ(pair->getChildrenCount(), 2u);
    auto* left = dynamic_cast<engine::NineSliceSprite*>(pair->getChildren()[0]);
    auto* right = dynamic_cast<engine::NineSliceSprite*>(pair->getChildren()[1]);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The mirrored half stands at 240 - 60 = 180, the middle of the right half from 120 to 240,
    // and at half the bar's height. Its insets are those of the left half, because the scale of -1
    // does the mirroring.
    EXPECT_EQ(right->getPosition(), engine::Point(240 - 60, 10));
    EXPECT_FLOAT_EQ(right->getScaleX(), -1);
    EXPECT_EQ(right->getCapInsets(), engine::Rect(20, 5, 40, 10));
    EXPECT_EQ(halves->getContentSize(), engine::Size(240, 20));

    // 20 + 30 = 50 leaves 10 of the picture as a right cap, so a single nine-slice can be
    // stretched to the full 240.
    engine::Node* slice = build(R"("LoadingBar")", common + R"("capInsetsWidth": 30)");
    ASSERT_EQ(slice->getChildrenCount(), 1u);
    auto* bar = dynamic_cast<engine::NineSliceSprite*>(slice->getChildren()[0]);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), engine::Size(240, 20));
    EXPECT_EQ(bar->getCapInsets(), engine::Rect(20, 5, 30, 10));

    // A picture that does not load leaves the bar empty and unplaced; no path
    // leaves it empty but placed.
    engine::Node* absent =
        build(R"("LoadingBar")", R"("x": 8, "name": "bar", "textureData": {"path": "ui/none.png"})");
    // The failed picture ends the work before the common options, so the x of 8 is not applied.
    // With no path at all, as below, there is nothing to fail and the bar is placed at 8.
    EXPECT_EQ(absent->getChildrenCount(), 0u);
    EXPECT_EQ(absent->getPosition(), engine::Point(0, 0));
    engine::Node* pathless = build(R"("LoadingBar")", R"("x": 8, "name": "bar", "width": 30)");
    EXPECT_EQ(pathless->getChildrenCount(), 0u);
    EXPECT_EQ(pathless->getPosition(), engine::Point(8, 0));
    EXPECT_EQ(pathless->getContentSize(), engine::Size(30, 0));
}

TEST_F(KCCLayoutTreeTest, AtlasLabelOfItemSizeZeroBuildsAndDrawsNothing) {
    // itemWidth is left out and so counts as 0. No tile can be cut from the picture with that
    // width.
    KSpineJson widget = parse(R"({"classname": "Panel", "options": {"width": 100, "height": 100},
        "children": [{"classname": "LabelAtlas", "options": {"name": "atlas", "x": 10, "y": 10, "ignoreSize": true,
          "stringValue": "0123", "charMapFileData": {"path": "ui/digits_24x28.png"}, "itemHeight": 28}}]})");
    engine::Node* root = m_tLayout.createNode(widget);
    auto* atlas = dynamic_cast<engine::AtlasLabel*>(KCCLayout::findNodeByName(root, "atlas"));
    ASSERT_NE(atlas, nullptr);
    // No atlas exists, yet the label itself is kept and placed. Code that reaches for the atlas of
    // a label has to expect null.
    EXPECT_EQ(atlas->getTextureAtlas(), nullptr);
    EXPECT_EQ(atlas->getPosition(), engine::Point(10, 10));
    root->setPosition(300, 300);
    scene()->addChild(root);
    frames(1);
    // Changing the text after a drawn frame takes another path than building the label, and must
    // cope with the missing atlas too.
    atlas->setString("99");
    frames(1);
    // The rectangle starts at the root's position and covers the label at (310, 310), where four
    // digits of 24 would take up 96 x 28.
    EXPECT_EQ(litIn(300, 300, 200, 100), 0);
    root->removeFromParent();
}

TEST_F(KCCLayoutTreeTest, DelegateBuildsWhatItWantsAndStopsDescending) {
    TestDelegate delegate;
    // Stands for a parent of the delegate's own choosing, outside the tree that is being built.
    engine::Node* placedElsewhere = engine::Node::create();
    delegate.rule = [&](KSpineJson& widget, bool& descend) -> engine::Node* {
        const std::string name = widget.getItem("options").getItemString("name", "");
        if (name == "own") {
            // The delegate's own node: the loader applies no options but names it.
            return engine::Sprite::create("ui/klib/list_item_60x60.png");
        }
        if (name == "tagged") {
            engine::Node* node = engine::Node::create();
            // The user object is set before the loader sees the node, so the loader must leave it
            // and not put "tagged" there.
            node->setUserObject(engine::String::create("mine"));
            return node;
        }
        if (name == "closed") {
            // Only the flag keeps the child "inside" from being built: the node returned below
            // could have taken children.
            descend = false;
            return engine::Node::create();
        }
        if (name == "placed") {
            engine::Node* node = engine::Node::create();
            node->setPosition(1, 1);
            // The node already has a parent when it is returned, which tells the loader to leave
            // it alone: it is neither moved nor added to the tree.
            placedElsewhere->addChild(node);
            return node;
        }
        return nullptr;
    };
    m_tLayout.setDelegate(&delegate);
    KSpineJson widget =
        parse(R"({"classname": "Panel", "options": {"name": "root", "width": 100, "height": 100,
        "anchorPointX": 0.5, "anchorPointY": 0.5},
        "children": [
          {"classname": "Panel", "options": {"name": "own", "x": 30, "scaleX": 2}},
          {"classname": "Panel", "options": {"name": "tagged"}},
          {"classname": "Panel", "options": {"name": "closed"},
           "children": [{"classname": "Panel", "options": {"name": "inside"}}]},
          {"classname": "Panel", "options": {"name": "placed", "x": 40}},
          {"options": {"name": "unclassed"}}]})");
    engine::Node* root = m_tLayout.createNode(widget);
    ASSERT_NE(root, nullptr);
    // Parents come before their children and siblings in file order. "inside" is missing because
    // "closed" stopped the descent, while "unclassed" is asked about although the loader can't
    // build it.
    EXPECT_EQ(delegate.asked,
              (std::vector<std::string>{"root", "own", "tagged", "closed", "placed", "unclassed"}));
    // Each widget starts with a fresh true: the false set for "closed" does not carry over to the
    // widgets after it.
    EXPECT_EQ(delegate.flags, std::vector<bool>(6, true));

    engine::Node* own = KCCLayout::findNodeByName(root, "own");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(own), nullptr);
    EXPECT_FLOAT_EQ(own->getScaleX(), 1);
    // The offset is 0.5 x 100 on both axes. The x of 30 is not added, and the scale of 2 is
    // ignored as well.
    EXPECT_EQ(own->getPosition(), engine::Point(50, 50));  // only the anchor offset
    EXPECT_EQ(KCCLayout::findNodeByName(root, "tagged"), nullptr);
    EXPECT_NE(KCCLayout::findNodeByName(root, "mine"), nullptr);
    engine::Node* closed = KCCLayout::findNodeByName(root, "closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->getChildrenCount(), 0u);
    ASSERT_EQ(placedElsewhere->getChildrenCount(), 1u);
    EXPECT_EQ(placedElsewhere->getChildren()[0]->getPosition(), engine::Point(1, 1));
    // Of the five children in the file, "own", "tagged" and "closed" are left.
    EXPECT_EQ(root->getChildrenCount(), 3u);  // the placed node and the unclassed widget are not added

    // A delegate may build a widget that has no class name.
    delegate.rule = [](KSpineJson&, bool&) -> engine::Node* { return engine::Node::create(); };
    // The delegate is asked before the class name is checked, so a missing class name matters only
    // when the delegate returns null. The loader then names the node from the options as usual.
    KSpineJson bare = parse(R"({"options": {"name": "bare"}})");
    EXPECT_EQ(nameOf(m_tLayout.createNode(bare)), "bare");
}

TEST_F(KCCLayoutTreeTest, LayoutFileBuildsEveryClassAndLeavesOutUnclassedWidgets) {
    // Without a rule it only counts what it is asked, and the loader builds the whole file.
    TestDelegate delegate;
    engine::Node* root = m_tLayout.createLayoutWithFile("ui/klib/layout_tree.json", &delegate);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(m_tLayout.getDelegate(), &delegate);
    struct Expect {
        const char* name;
        // Some rows compare typeid to insist on a plain Node or Sprite; the others accept a
        // derived class as well. The last one checks options instead of the type.
        bool (*is)(engine::Node*);
    };
    const Expect expects[] = {
        {"root", [](engine::Node* n) { return typeid(*n) == typeid(engine::Node); }},
        {"frame", [](engine::Node* n) { return dynamic_cast<engine::NineSliceSprite*>(n) != nullptr; }},
        {"title", [](engine::Node* n) { return dynamic_cast<engine::TtfLabel*>(n) != nullptr; }},
        {"score", [](engine::Node* n) { return dynamic_cast<engine::BitmapFontLabel*>(n) != nullptr; }},
        {"digits", [](engine::Node* n) { return dynamic_cast<engine::AtlasLabel*>(n) != nullptr; }},
        {"digits_unsized", [](engine::Node* n) { return dynamic_cast<engine::AtlasLabel*>(n) != nullptr; }},
        {"icon", [](engine::Node* n) { return typeid(*n) == typeid(engine::Sprite); }},
        {"bar_halves", [](engine::Node* n) { return dynamic_cast<KUiLoadingBar*>(n) != nullptr; }},
        {"bar_slice", [](engine::Node* n) { return dynamic_cast<KUiLoadingBar*>(n) != nullptr; }},
        {"bar_plain", [](engine::Node* n) { return dynamic_cast<KUiLoadingBar*>(n) != nullptr; }},
        {"servers", [](engine::Node* n) { return dynamic_cast<KUiListBox*>(n) != nullptr; }},
        {"pages", [](engine::Node* n) { return dynamic_cast<KUiScrollLayer*>(n) != nullptr; }},
        {"buttons", [](engine::Node* n) { return dynamic_cast<engine::Menu*>(n) != nullptr; }},
        {"ok", [](engine::Node* n) { return dynamic_cast<engine::MenuItemSprite*>(n) != nullptr; }},
        {"remember", [](engine::Node* n) { return typeid(*n) == typeid(engine::Node); }},
        {"lower_case_class", [](engine::Node* n) { return typeid(*n) == typeid(engine::Node); }},
        {"hidden",
         [](engine::Node* n) { return !n->isVisible() && n->getZOrder() == 4 && n->getTag() == 12; }},
    };
    for (const Expect& e : expects) {
        engine::Node* node = KCCLayout::findNodeByName(root, e.name);
        ASSERT_NE(node, nullptr) << e.name;
        EXPECT_TRUE(e.is(node)) << e.name;
    }
    // A widget without a usable class name is left out together with all that hangs below it.
    for (const char* absent : {"no_class", "under_no_class", "number_class"}) {
        EXPECT_EQ(KCCLayout::findNodeByName(root, absent), nullptr) << absent;
    }
    // The unclassed widget's children are never asked for; everything else is, once.
    EXPECT_EQ(delegate.asked.size(), 19u);
    EXPECT_EQ(std::count(delegate.asked.begin(), delegate.asked.end(), "under_no_class"), 0);
    engine::Node* frame = KCCLayout::findNodeByName(root, "frame");
    EXPECT_EQ(frame->getChildrenCount(), 14u);
    EXPECT_EQ(KCCLayout::findNodeByName(root, "title")->getPosition(), engine::Point(320, 400));

    // The built nodes outlive the loader's tree.
    ASSERT_EQ(m_tLayout.loadFile("ui/klib/layout_tree.json"), 0);
    // Loading again replaced the tree that the title was built from. The label still has its text,
    // so it does not depend on the JSON it was read from.
    EXPECT_STREQ(static_cast<engine::TtfLabel*>(KCCLayout::findNodeByName(root, "title"))->getString(),
                 "选择服务器");
}

TEST_F(KCCLayoutTreeTest, FilesThatDoNotLoadGiveNothingAndKeepTheDelegate) {
    // Two delegates tell the cases apart: one is set beforehand, the other is only offered along
    // with a file that fails to load. Both are declared before the loader and so outlive it.
    TestDelegate kept;
    TestDelegate offered;
    KCCLayout layout;
    EXPECT_EQ(layout.createLayout(), nullptr);  // nothing loaded yet
    layout.setDelegate(&kept);
    // A file that is absent, one that does not load, an empty path and a null one must all end in
    // the same way.
    const char* const paths[] = {"ui/klib/absent_tree.json", "ui/klib/layout_tree_broken.json", "", nullptr};
    for (const char* path : paths) {
        SCOPED_TRACE(path != nullptr ? path : "null");
        EXPECT_EQ(layout.loadFile(path), -1);
        EXPECT_EQ(layout.createLayoutWithFile(path, &offered), nullptr);
        // The offered delegate is taken over only after a successful load, so a failure leaves the
        // earlier one in place.
        EXPECT_EQ(layout.getDelegate(), &kept);
        EXPECT_EQ(layout.createLayout(), nullptr);  // the earlier tree is gone
    }
    EXPECT_TRUE(offered.asked.empty());
    EXPECT_TRUE(kept.asked.empty());

    // A file without a root widget loads but builds nothing.
    ASSERT_EQ(layout.loadFile("ui/klib/layout.ui.json"), 0);
    // A successful load does not promise a node, so callers have to check the result of
    // createLayout() as well.
    EXPECT_EQ(layout.createLayout(), nullptr);
    EXPECT_NE(layout.createLayoutWithFile("ui/klib/layout_tree.json", nullptr), nullptr);
    // The load succeeded, so the null that was passed replaces the earlier delegate. Null is a
    // value here and does not mean "keep the old one".
    EXPECT_EQ(layout.getDelegate(), nullptr);
}

TEST_F(KCCLayoutTreeTest, CheckBoxBuilderSetsBoxesCrossesAndState) {
    KSpineJson widget =
        parse(R"({"classname": "CheckBox", "options": {"x": 6, "ignoreSize": true, "name": "box",
        "backGroundBoxData": {"path": "ui/klib/list_item_60x60.png"},
        "backGroundBoxDisabledData": {"path": "ui/klib/list_item_100x40.png"},
        "frontCrossData": {"path": "ui/solid_green_40x40.png"},
        "frontCrossDisabledData": {"path": "ui/solid_green_40x40.png"}, "selectedState": true}})");
    // Check boxes are built by this call of their own: createNode() turns the same class name into
    // a plain node.
    auto* box = dynamic_cast<KUiCheckBox*>(KCCLayout::createCheckBoxWithJson(widget));
    ASSERT_NE(box, nullptr);
    auto* normal = dynamic_cast<engine::Sprite*>(box->getNormalImage());
    auto* selected = dynamic_cast<engine::Sprite*>(box->getSelectedImage());
    engine::Node* disabled = box->getDisabledImage();
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(disabled, nullptr);
    EXPECT_NE(selected, normal);
    // Two sprites share one texture. They must be separate nodes, since only the selected one
    // carries the cross and only one of them is visible at a time.
    EXPECT_EQ(selected->getTexture(), normal->getTexture());  // no selected box: the background's picture
    EXPECT_EQ(normal->getChildrenCount(), 0u);
    ASSERT_EQ(selected->getChildrenCount(), 1u);
    // The cross is centred in its own box: (30, 30) in the 60 x 60 one and, for the disabled look,
    // (50, 20) in the one of 100 x 40.
    EXPECT_EQ(selected->getChildren()[0]->getPosition(), engine::Point(30, 30));
    ASSERT_EQ(disabled->getChildrenCount(), 1u);
    EXPECT_EQ(disabled->getChildren()[0]->getPosition(), engine::Point(50, 20));
    EXPECT_TRUE(box->isSelected());
    // The state shows in which image is visible, so it has to be applied after the images are set.
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_EQ(box->getPosition(), engine::Point(6, 0));
    EXPECT_EQ(nameOf(box), "box");

    KSpineJson plain = parse(R"({"options": {"backGroundBoxData": {"path": "ui/klib/list_item_60x60.png"},
        "backGroundBoxSelectedData": {"path": "ui/klib/list_item_100x40.png"}}})");
    // With no state given the box starts unticked. The selected look now has a picture of its own,
    // 100 x 40, and without disabled data there is no disabled look.
    auto* unticked = static_cast<KUiCheckBox*>(KCCLayout::createCheckBoxWithJson(plain));
    EXPECT_FALSE(unticked->isSelected());
    EXPECT_TRUE(unticked->getNormalImage()->isVisible());
    EXPECT_EQ(unticked->getSelectedImage()->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(unticked->getDisabledImage(), nullptr);
}

TEST_F(KCCLayoutTreeTest, LoadedLayoutDrawsItsWidgets) {
    engine::Node* root = m_tLayout.createLayoutWithFile("ui/klib/layout_tree.json", nullptr);
    ASSERT_NE(root, nullptr);
    for (const char* name : {"bar_halves", "bar_slice", "bar_plain"}) {
        // The percentage is a fraction, so 0.75 fills three quarters: 180 of a bar 240 wide.
        static_cast<KUiLoadingBar*>(KCCLayout::findNodeByName(root, name))->setPercentage(0.75f);
    }
    scene()->addChild(root);
    frames(1);
    // Saves the frame for a person to look at, only when the variable names a folder. The checks
    // below do not depend on it.
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        engine::Renderer::instance().frame().savePng(std::string(dir) + "/klib_layout_tree.png");
    }
    // The frame's border at its lower-left corner (160, 100), its dark inside,
    // the quadrant icon centred at (280, 330), the title around (480, 500).
    EXPECT_EQ(pixel(162, 102), engine::Color4(200, 170, 110, 255));
    EXPECT_EQ(pixel(300, 150), engine::Color4(50, 40, 30, 255));
    // This point lies left of and above the icon's centre, the next one right of and below it. Two
    // different colours show that the picture is neither flipped nor turned.
    EXPECT_EQ(pixel(260, 350), kRed);
    EXPECT_EQ(pixel(300, 310), engine::Color4(255, 220, 0, 255));
    // litIn() counts everything that is not black, and so also the frame's dark inside. Taking
    // that colour away leaves the pixels of the title.
    EXPECT_GT(litIn(400, 485, 160, 30) - countColourIn(engine::Color4(50, 40, 30, 255), 400, 485, 160, 30),
              200);
    // The mirrored bar fills its left three quarters (x 360..540 of 360..600),
    // the right-to-left one its right three quarters (x 420..600).
    EXPECT_EQ(pixel(365, 260), pixel(535, 260));
    // The fill ends at 360 + 180 = 540, so 5 pixels further on the frame's inside shows again.
    EXPECT_EQ(pixel(545, 260), engine::Color4(50, 40, 30, 255));
    // From the right the fill reaches back to 600 - 180 = 420: 415 is still empty and 425 is
    // filled.
    EXPECT_EQ(pixel(415, 220), engine::Color4(50, 40, 30, 255));
    EXPECT_NE(pixel(425, 220), engine::Color4(50, 40, 30, 255));
    // The button centred in its menu at (480, 170).
    EXPECT_EQ(pixel(480, 170), engine::Color4(40, 90, 170, 255));
    // The unsized atlas label draws nothing; the sized one its digits.
    EXPECT_EQ(countColourIn(engine::Color4(50, 40, 30, 255), 600, 390, 48, 28), 48 * 28);
    // A lower limit instead of an exact count, because the digits cover only part of their tiles.
    EXPECT_GT(countColourIn(engine::Color4(255, 220, 40, 255), 600, 426, 120, 28), 50);
    root->removeFromParent();
}
