// Own layout files: a GBK ".ui.json" built into a tree of every element kind,
// the tag and label rules as one table, the nine-slice factory, searches and
// the debug outlines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/DrawNode.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorUiRadioButton.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KCocoUi.h"

namespace {

// The fixture folder joins the search paths after the base set-up and leaves before the base
// tear-down, so short names such as "ui/klib/layout.ui.json" resolve for the length of one test.
class KCocoUiTest : public widgettest::WidgetPictureFixture {
  protected:
    void SetUp() override {
        WidgetPictureFixture::SetUp();
        engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
    }
    void TearDown() override {
        // This drops the whole list of search paths, not just the one added in SetUp, so a test
        // may add further paths without removing them itself.
        engine::Files::getInstance().removeAllSearchPaths();
        WidgetPictureFixture::TearDown();
    }
};

// The first node of type T in the tree, depth first.
template <typename T>
T* firstOf(engine::Node* root) {
    // A null root gives null, so a caller can pass a button's picture unchecked and let its own
    // ASSERT on the result report the failure. The root is tried before its children, so it can be
    // the hit itself.
    if (root == nullptr) return nullptr;
    if (T* hit = dynamic_cast<T*>(root)) return hit;
    for (engine::Node* child : root->getChildren()) {
        if (T* hit = firstOf<T>(child)) return hit;
    }
    return nullptr;
}

KSpineJson parse(const char* text) {
    KSpineJson json;
    // EXPECT is used because the ASSERT macros need a function returning void. After a failed
    // parse the test goes on with whatever the object holds, and the text in the message tells
    // which input it was. The caller disposes the result.
    EXPECT_TRUE(json.initWithString(text)) << text;
    return json;
}

}  // namespace

TEST_F(KCocoUiTest, GbkLayoutBuildsEveryElementKind) {
    KSpineJson root = KCocoUi::createJsonWithFile("ui/klib/layout.ui.json");
    ASSERT_FALSE(root.empty());
    engine::Node* screen = engine::Node::create();
    ASSERT_EQ(KCocoUi::initNodeByJson(screen, root), 0);
    scene()->addChild(screen);
    std::vector<engine::Node*> built;
    KSpineJson children = root.getItem("children");
    engine::ObjectCallback none;
    for (int i = 0; i < children.getItemCount(); ++i) {
        KSpineJson element = children.getItemAt(i);
        engine::Node* node = nullptr;
        // Elements come in two forms: a "type" of JSON kind 4 is read as a string and names a
        // static element, while the others carry a number and are told apart here by "name". Only
        // "panel" goes to the plain node builder, the rest are built as buttons.
        if (element.getItem("type").getType() == 4) {
            node = KCocoUi::createStaticTypeNodeByJson(element.getItemString("type", ""), element);
        } else {
            std::string name = element.getItemString("name", "");
            node = name == "panel" ? KCocoUi::createNodeByJson(element)
                                   : KCocoUi::createCQCButtonByJson(element, none);
        }
        // A null result is stored as well, so an index in built stays equal to the element's place
        // in the layout file. The checks below rely on that, down to the null at index 10.
        built.push_back(node);
        if (node != nullptr) {
            // Buttons go into a menu at the origin, as the screens do.
            if (dynamic_cast<engine::MenuItem*>(node) != nullptr) {
                engine::Menu* menu = engine::Menu::create();
                menu->setPosition(0, 0);
                menu->addChild(node);
                screen->addChild(menu);
            } else {
                screen->addChild(node);
            }
        }
    }
    // The JSON goes before the checks, so the captions and sizes read below have to live in the
    // nodes themselves and must not lean on the tree they were built from.
    root.dispose();
    // This has to be an ASSERT, since the fixed indices 0 to 10 used below would run past the end
    // of a shorter list.
    ASSERT_EQ(built.size(), 11u);
    EXPECT_EQ(screen->getContentSize().width, 960);

    auto* frame = dynamic_cast<engine::NineSliceSprite*>(built[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize().height, 460);
    ASSERT_NE(built[1], nullptr);  // message-box background
    EXPECT_EQ(built[1]->getContentSize().width, 420);
    auto* sprite = dynamic_cast<engine::Sprite*>(built[2]);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
    EXPECT_EQ(sprite->getTag(), engine::Node::kInvalidTag);  // a string type is type 0
    auto* atlas = dynamic_cast<engine::AtlasLabel*>(built[3]);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getItemWidth(), 24);
    EXPECT_EQ(atlas->getStartChar(), '0');
    auto* bitmap = dynamic_cast<engine::BitmapFontLabel*>(built[4]);
    ASSERT_NE(bitmap, nullptr);
    // The expected captions are UTF-8 literals while the layout file is GBK, so these comparisons
    // also prove that the text was converted on the way into the label.
    EXPECT_STREQ(bitmap->getString(), u8"确定");
    auto* ttf = dynamic_cast<engine::TtfLabel*>(built[5]);
    ASSERT_NE(ttf, nullptr);
    EXPECT_STREQ(ttf->getString(), u8"佣兵技能");
    EXPECT_EQ(ttf->getFontSize(), 28);
    EXPECT_EQ(ttf->getColor().r, 255);
    EXPECT_EQ(ttf->getColor().g, 80);
    auto* pooled = dynamic_cast<engine::TtfLabel*>(built[6]);
    ASSERT_NE(pooled, nullptr);
    EXPECT_STREQ(pooled->getString(), u8"学习");
    EXPECT_EQ(pooled->getFontSize(), 24);  // the pool's title setting
    EXPECT_EQ(pooled->getColor().b, 150);

    auto* ok = dynamic_cast<engine::MenuItemSprite*>(built[7]);
    ASSERT_NE(ok, nullptr);
    // A tag holds the type above the low 24 bits and the index within them. Type 2 with index 0 is
    // 0x2000000, the next button with index 1 is 0x2000001, and the panel of type 3 with index 5
    // is 0x3000005.
    EXPECT_EQ(ok->getTag(), 0x2000000);
    // The caption is searched for inside the normal picture because it is part of what the button
    // shows, not something the item returns itself. The two buttons differ in the label class
    // found there: bitmap font here, TTF for the cancel button.
    auto* okCaption = firstOf<engine::BitmapFontLabel>(ok->getNormalImage());
    ASSERT_NE(okCaption, nullptr);
    EXPECT_STREQ(okCaption->getString(), u8"确定");
    auto* cancel = dynamic_cast<engine::MenuItemSprite*>(built[8]);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->getTag(), 0x2000001);
    auto* cancelCaption = firstOf<engine::TtfLabel>(cancel->getNormalImage());
    ASSERT_NE(cancelCaption, nullptr);
    EXPECT_STREQ(cancelCaption->getString(), u8"取消");
    ASSERT_NE(built[9], nullptr);
    EXPECT_EQ(built[9]->getTag(), 0x3000005);
    EXPECT_EQ(built[9]->getContentSize().width, 120);
    EXPECT_EQ(built[10], nullptr);  // an unknown type

    std::vector<engine::Node*> buttons;
    // The buttons sit one level down, inside menus, so the search has to go below the direct
    // children. The result is in tree order, and the panel stays out because its type is 3.
    KCocoUi::findNodesByType(screen, 2, buttons);
    EXPECT_EQ(buttons, (std::vector<engine::Node*>{ok, cancel}));
    snapshot("kcocoui_layout");
}

// The label rows fix which key wins. A mapString decides for an atlas label and never falls back:
// with a .fnt file, an empty map, a missing picture or no picture at all the result is null.
// Without a mapString, a fntFile gives a bitmap label, and plain text gives a TTF label. A uiName
// that is not known gives null even though text and fontSize are there.
TEST_F(KCocoUiTest, TagRulesAndLabelPrecedence) {
    // None stands for a builder that returns null. Plain means that the class is not checked,
    // which is why the "9sprite" row uses it too and relies on its size alone.
    enum Kind { None, Plain, Sprite, Atlas, Bitmap, Ttf, Button };
    struct Case {
        const char* builder;  // "node", "static" (by "type"), "button"
        const char* element;
        Kind kind;
        // For a row of kind None this value is not looked at. For the others -1 is the tag of a
        // node that was given none.
        int tag;
        float width, height;  // -1: not checked
    };
    // A tag needs both type and index: {"type":3} alone leaves -1. A size needs both parts and a
    // width above 0, otherwise it stays 0 by 0. Keys match in any letter case ("TYPE", "WIDTH"),
    // but values do not: "Sprite" is an unknown type. An atlas label is as wide as its characters
    // together: 11 characters of 24 make 264, and "01" on a picture 12 wide makes two of 6.
    // Thirteen characters on that picture would get 12 / 13 = 0 each, so no label is made.
    const Case cases[] = {
        {"node", R"({"type":3,"index":5})", Plain, 0x3000005, 0, 0},
        {"node", R"({"type":3})", Plain, -1, 0, 0},
        {"node", R"({"index":5})", Plain, -1, 0, 0},
        {"node", R"({"TYPE":1,"Index":2,"WIDTH":100,"height":50})", Plain, 0x1000002, 100, 50},
        {"node", R"({"width":100})", Plain, -1, 0, 0},
        {"node", R"({"width":0,"height":50})", Plain, -1, 0, 0},
        {"static", R"({"type":"sprite","image":"ui/klib/slot_100x100.png","index":3})", Sprite, -1, 100, 100},
        {"static", R"({"type":"sprite"})", None, 0, -1, -1},
        {"static", R"({"type":"label","mapString":"-0123456789","fntFile":"ui/digits_map.plist"})", Atlas, -1,
         264, 28},
        {"static", R"({"type":"label","mapString":"-01","fntFile":"ui/n_fnt_font/anniu1.fnt"})", None, 0, -1,
         -1},
        {"static", R"({"type":"label","mapString":"","mapFile":"ui/digits_24x28.png"})", None, 0, -1, -1},
        {"static", R"({"type":"label","mapString":"0123","mapFile":"ui/missing.png"})", None, 0, -1, -1},
        // 13 bytes on a picture 12 wide: an item width of 0.
        {"static", R"({"type":"label","mapString":"0123456789:;<","mapFile":"ui/bar_end_12x30.png"})", None,
         0, -1, -1},
        {"static", R"({"type":"label","mapString":"01","mapFile":"ui/bar_end_12x30.png"})", Atlas, -1, 12,
         30},
        {"static", R"({"type":"label","mapString":"0123"})", None, 0, -1, -1},
        {"static", R"({"type":"label","fntFile":"ui/n_fnt_font/anniu1.fnt","text":"12"})", Bitmap, -1, -1,
         -1},
        {"static", R"({"type":"label","uiName":"x","fontSize":30,"text":"a"})", None, 0, -1, -1},
        {"static", R"({"type":"label","text":"a","color":[10,20]})", Ttf, -1, -1, -1},
        {"static", R"({"type":"9sprite","image":"ui/stretch_across_40x20.png"})", Plain, -1, 40, 20},
        {"static", R"({"type":"Sprite","image":"ui/klib/slot_100x100.png"})", None, 0, -1, -1},
        {"button", R"({"image":"ui/n_gongyong/n_jiemian23.png","fntFile":"ui/n_fnt_font/anniu1.fnt"})", None,
         0, -1, -1},
        {"button", R"({"image":"ui/n_gongyong/n_jiemian23.png","type":2,"index":7})", Button, 0x2000007, 150,
         44},
        {"button", R"({"text":"a"})", None, 0, -1, -1},
    };
    engine::ObjectCallback none;
    for (const Case& c : cases) {
        KSpineJson element = parse(c.element);
        engine::Node* node = nullptr;
        std::string builder = c.builder;
        if (builder == "node") {
            node = KCocoUi::createNodeByJson(element);
        } else if (builder == "button") {
            node = KCocoUi::createCQCButtonByJson(element, none);
        } else {
            node = KCocoUi::createStaticTypeNodeByJson(element.getItemString("type", ""), element);
        }
        SCOPED_TRACE(c.element);
        // Null rows end here, with their own dispose, because the continue skips the one at the
        // end of the loop.
        if (c.kind == None) {
            EXPECT_EQ(node, nullptr);
            element.dispose();
            continue;
        }
        // A null node ends the whole test, not just this row, as everything below reads through
        // the pointer.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getTag(), c.tag);
        // The width alone decides whether the size is checked, so a row with a width must give its
        // real height too.
        if (c.width >= 0) {
            EXPECT_EQ(node->getContentSize().width, c.width);
            EXPECT_EQ(node->getContentSize().height, c.height);
        }
        switch (c.kind) {
            case Sprite:
                EXPECT_NE(dynamic_cast<engine::Sprite*>(node), nullptr);
                break;
            case Atlas:
                EXPECT_NE(dynamic_cast<engine::AtlasLabel*>(node), nullptr);
                break;
            case Bitmap:
                EXPECT_NE(dynamic_cast<engine::BitmapFontLabel*>(node), nullptr);
                break;
            // One row in the table is of this kind, so its expected values can stand here. Its
            // colour [10,20] lacks the third part, which becomes 0, and without a fontSize the
            // label gets 24.
            case Ttf: {
                auto* label = dynamic_cast<engine::TtfLabel*>(node);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->getColor().g, 20);
                EXPECT_EQ(label->getColor().b, 0);
                EXPECT_EQ(label->getFontSize(), 24);
                break;
            }
            case Button:
                EXPECT_NE(dynamic_cast<engine::MenuItemSprite*>(node), nullptr);
                break;
            default:
                break;
        }
        element.dispose();
    }
    // A null node is refused with -1, and a missing file gives an empty object where a built
    // layout gives a filled one.
    EXPECT_EQ(KCocoUi::initNodeByJson(nullptr, KSpineJson()), -1);
    EXPECT_TRUE(KCocoUi::createJsonWithFile("ui/klib/missing.ui.json").empty());
}

TEST_F(KCocoUiTest, HugeLabelNumbersAreHeldWhereTheyStillMeanSomething) {
    // Colour parts are whole numbers held to the int range, then their low
    // byte; the font size stays within the sizes the font draws.
    struct Case {
        const char* element;
        // Worked through: 1e10 is held to 2147483647, whose low byte is 255. -1e10 is held to
        // -2147483648, whose low byte is 0. 1e999 is too large for a double and ends at the upper
        // limit, so 255 again. 12.9 loses its fraction and gives 12. With no colour in the element
        // the label is black.
        engine::Color3 colour;
        // 1e9 and -3 land on the two limits, while 20.5 lies between them and must keep its
        // fraction, so the size is not rounded to a whole number.
        float fontSize;
    } cases[] = {
        {R"({"type":"label","text":"a","color":[1e10,-1e10,1e999],"fontSize":1e9})",
         {255, 0, 255},
         float(engine::kMaxFontSize)},
        {R"({"type":"label","text":"a","color":[12.9,0,7],"fontSize":-3})",
         {12, 0, 7},
         float(engine::kMinFontSize)},
        {R"({"type":"label","text":"a","fontSize":20.5})", {0, 0, 0}, 20.5f},
    };
    for (const Case& c : cases) {
        KSpineJson element = parse(c.element);
        auto* label = dynamic_cast<engine::TtfLabel*>(KCocoUi::createStaticTypeNodeByJson("label", element));
        // Disposing before the first ASSERT means that a failing row cannot skip it.
        element.dispose();
        ASSERT_NE(label, nullptr) << c.element;
        EXPECT_EQ(label->getColor(), c.colour) << c.element;
        EXPECT_EQ(label->getFontSize(), c.fontSize) << c.element;
        // One letter makes one line, so its height stays near the font size. Had 1e9 reached the
        // font, the label would be far above this bound.
        EXPECT_LE(label->getContentSize().height, 2.0f * engine::kMaxFontSize) << c.element;
    }
}

TEST_F(KCocoUiTest, NineSliceInsetsRadioButtonAndPlainHelpers) {
    // With -1 for all four numbers the sprite keeps the picture's 40 by 20, and each border is a
    // quarter of it: 40 / 4 = 10 across and 20 / 4 = 5 down. That leaves a middle of 20 by 10.
    engine::NineSliceSprite* sprite = KCocoUi::create9Sprite("ui/stretch_across_40x20.png", -1, -1, -1, -1);
    ASSERT_NE(sprite, nullptr);
    const engine::Rect& insets = sprite->getCapInsets();
    EXPECT_EQ(insets.origin.x, 10);
    EXPECT_EQ(insets.origin.y, 5);
    EXPECT_EQ(insets.size.width, 20);
    EXPECT_EQ(insets.size.height, 10);
    EXPECT_EQ(sprite->getContentSize().width, 40);
    EXPECT_EQ(sprite->getContentSize().height, 20);
    engine::NineSliceSprite* sized = KCocoUi::create9Sprite("ui/stretch_across_40x20.png", 90, 30, 4, 6);
    ASSERT_NE(sized, nullptr);
    // The middle is measured on the picture and not on the requested size: 40 - 2 * 4 = 32, where
    // the 90 asked for would give 82. The 90 by 30 is applied as the content size.
    EXPECT_EQ(sized->getCapInsets().size.width, 32);
    EXPECT_EQ(sized->getContentSize().width, 90);
    EXPECT_EQ(KCocoUi::create9Sprite("ui/missing.png", 1, 1, 1, 1), nullptr);

    KSpineJson radio = parse(R"({"image":"ui/zhuangbei/n_zhuangbei1.png","type":4,"index":1})");
    auto* button =
        dynamic_cast<qorUiRadioButton*>(KCocoUi::createQorRadioButton(radio, engine::ObjectCallback()));
    ASSERT_NE(button, nullptr);
    // Radio buttons follow the same tag rule: type 4 and index 1 give 0x4000001.
    EXPECT_EQ(button->getTag(), 0x4000001);
    radio.dispose();

    engine::Node* parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    child->setPosition(5, 6);
    parent->addChild(child);
    // The offset is added to where each child already stands: (5, 6) plus (10, -2) gives (15, 4).
    KCocoUi::addChildrenOffset(parent, engine::Point(10, -2));
    EXPECT_EQ(child->getPosition().x, 15);
    EXPECT_EQ(child->getPosition().y, 4);
}

TEST_F(KCocoUiTest, SearchesVirtualMenuRemovalAndTouches) {
    // root > first > depth2 > depth3 (tag T), root > second (tag T).
    engine::Node* root = engine::Node::create();
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* depth2 = engine::Node::create();
    engine::Node* depth3 = engine::Node::create();
    root->addChild(first);
    root->addChild(second);
    first->addChild(depth2);
    depth2->addChild(depth3);
    // The tag is type 5 with index 2, set on two nodes at different depths so that the two search
    // orders give different answers.
    const int tag = 0x5000002;
    depth3->setTag(tag);
    second->setTag(tag);
    // Level by level, second is met right below the root, long before depth3. Going depth first,
    // the whole branch under first comes earlier, so depth3 wins.
    EXPECT_EQ(KCocoUi::findNodeByTagBreadthFirst(root, tag), second);
    EXPECT_EQ(KCocoUi::findNodeByTagDepthFirst(root, tag), depth3);
    // Once the root has the tag too, it is its own first match: the searches include the node they
    // start from. A null root gives null.
    root->setTag(tag);
    EXPECT_EQ(KCocoUi::findNodeByTag(root, tag, false), root);
    EXPECT_EQ(KCocoUi::findNodeByTag(nullptr, tag, true), nullptr);
    // 0xFFFFFF is type 0 with the largest index that fits in 24 bits, so nothing of the index may
    // spill into the type.
    first->setTag(0xFFFFFF);
    std::vector<engine::Node*> zero;
    KCocoUi::findNodesByType(root, 0, zero);
    // An untagged node carries the engine's -1, whose type is -1.
    EXPECT_EQ(zero, (std::vector<engine::Node*>{first}));

    // Items of type 6 leave the virtual menu; the nodes stay in the tree.
    engine::Node* panel = engine::Node::create();
    scene()->addChild(panel);
    qorUiVirtualMenu* menu = qorUiVirtualMenu::create();
    std::vector<engine::MenuItem*> items;
    // With the anchor at the lower left corner the boxes are easy to read: the first item covers x
    // 100 to 200, the second x 300 to 400, both y 100 to 150. Their tags make them type 6 and type
    // 7.
    for (int i = 0; i < 2; ++i) {
        engine::MenuItem* item = engine::MenuItem::create();
        item->setAnchorPoint(engine::Point(0, 0));
        item->setContentSize(engine::Size(100, 50));
        item->setPosition(100.0f + 200 * i, 100);
        item->setTag(i == 0 ? 0x6000000 : 0x7000000);
        panel->addChild(item);
        menu->addItem(item);
        items.push_back(item);
    }
    KCocoUi::removeItemsByTypeFromQorVirtualMenu(panel, 6, menu);
    engine::Touch* touch = new engine::Touch();
    touch->autorelease();
    // Touch positions count y from the top of the 640 high screen, so 640 - 120 is the point (120,
    // 120) in the scene, inside the first item's box.
    touch->setTouchInfo(1, 120, 640 - 120);
    EXPECT_FALSE(menu->touchBegan(touch));
    EXPECT_EQ(items[0]->getParent(), panel);
    touch->setTouchInfo(2, 320, 640 - 120);
    // The second item is of type 7 and still answers at (320, 120), which shows that the removal
    // did not empty the menu.
    EXPECT_TRUE(menu->touchBegan(touch));
    menu->touchCancelled(touch);

    // (200, 150) is the upper right corner of the box, so the edges count as inside.
    EXPECT_TRUE(KCocoUi::isNodeTouched(engine::Point(200, 150), items[0]));
    items[0]->setVisible(false);
    // This point lies well within the box, so the refusal comes from the node being hidden.
    EXPECT_FALSE(KCocoUi::isNodeTouched(engine::Point(150, 120), items[0]));
}

TEST_F(KCocoUiTest, DebugOutlinesAndInspectors) {
    engine::Node* root = engine::Node::create();
    root->setContentSize(engine::Size(200, 100));
    engine::Node* typed = engine::Node::create();
    typed->setContentSize(engine::Size(50, 50));
    typed->setTag(0x1000001);
    engine::Node* untyped = engine::Node::create();
    engine::Sprite* sprite = engine::Sprite::create("ui/klib/slot_100x100.png");
    root->addChild(typed);
    root->addChild(untyped);
    root->addChild(sprite);
    // With 0 the tagged node gets an outline and the untagged ones, the root included, get none.
    // With -1 further down, untagged nodes are outlined as well.
    KCocoUi::drawNodeBox(root, 0, true);
    // An outline is a child of the node it surrounds, found by its own tag. The result is null
    // when the node has none.
    auto box = [](engine::Node* n) {
        return dynamic_cast<engine::DrawNode*>(n->getChildByTag(KCocoUi::kBoxTag));
    };
    ASSERT_NE(box(typed), nullptr);
    EXPECT_FALSE(box(typed)->getTriangles().empty());
    EXPECT_EQ(box(root), nullptr);
    EXPECT_EQ(box(untyped), nullptr);
    KCocoUi::drawNodeBox(root, -1, true);
    ASSERT_NE(box(root), nullptr);
    EXPECT_NE(box(untyped), nullptr);  // only the anchor cross
    EXPECT_EQ(box(sprite), nullptr);   // sprites are never outlined
    // The outline is itself a child in the tree being walked, so it has to be left out, or each
    // call would put outlines on outlines.
    EXPECT_EQ(box(box(root)), nullptr);
    // The count is taken before the repeated call. If the reused node were not cleared before
    // drawing, its triangles would double.
    const size_t drawn = box(typed)->getTriangles().vertexCount();
    KCocoUi::drawNodeBox(root, -1, true);  // the outline node is reused
    EXPECT_EQ(box(typed)->getTriangles().vertexCount(), drawn);

    KCocoUi::KKKey keys;
    EXPECT_EQ(keys.getKey(65), 0);
    KCocoUi::KKAssit assist;
    ASSERT_EQ(assist.initData(false), 0);
    // The tree is hung into the scene before attachNode, because the helper takes the top of the
    // attached node's tree as its root and puts its draw node there.
    scene()->addChild(root);
    root->setPosition(100, 100);
    assist.attachNode(typed);
    EXPECT_EQ(assist.getRoot(), scene());
    EXPECT_EQ(assist.getDrawNode()->getParent(), scene());
    assist.setPoints(engine::Point(110, 120), engine::Point(160, 150));
    assist.drawBox();
    EXPECT_FALSE(assist.getDrawNode()->getTriangles().empty());
    // The numbers are relative to the attached node: 110 - 100 = 10 and 120 - 100 = 20 for left
    // and bottom. Right and top are one below the second point's 60 and 50, and w48 h28 are two
    // below the 50 by 30 between the points.
    assist.showBoxInfo();
    // typed's origin is the root's, (100, 100) in the scene.
    EXPECT_STREQ(assist.getLabel()->getString(), "l10 b20 r59 t49 w48 h28");
}
