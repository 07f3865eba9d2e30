// The options every layout widget shares, finding nodes by their layout name,
// and layout button widgets made into menu items.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/String.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/NoticeFixture.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRALayoutButton.h"

namespace {

class KCCLayoutTest : public noticetest::NoticeFixture {
  protected:
    void TearDown() override {
        for (KSpineJson& json : m_vTrees) json.dispose();
        NoticeFixture::TearDown();
    }
    KSpineJson parse(const std::string& text) {
        KSpineJson json;
        EXPECT_TRUE(json.initWithString(text.c_str())) << text;
        m_vTrees.push_back(json);
        return json;
    }
    std::vector<KSpineJson> m_vTrees;
};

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
    EXPECT_EQ(KCCLayout::initNodeWithJson(nullptr, parse("{}")), -1);
    EXPECT_EQ(KCCLayout::initNodeWithJson(node, KSpineJson()), -1);

    KCCLayout::initNodeWithJson(node, parse(R"({"X": 10, "y": 20, "anchorPointX": 0.5, "width": 30, "height": 40,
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
    auto* name = dynamic_cast<engine::String*>(node->getUserObject());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "panel");

    // A number 1 hides; ignoreSize keeps the size; a user object stays.
    KCCLayout::initNodeWithJson(node, parse(R"({"visible": 1, "ignoreSize": true, "width": 5, "name": "other"})"));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getContentSize(), engine::Size(30, 40));
    EXPECT_EQ(node->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(node->getTag(), 0);
    EXPECT_EQ(static_cast<engine::String*>(node->getUserObject())->getString(), "panel");

    engine::Color3 colour;
    const KSpineJson options = parse(R"({"colorR": 10, "colorG": 20, "textColorR": 1, "textColorB": 3,
        "fileNameData": {"path": "ui/a.png"}})");
    KCCLayout::getColorFromOption(options, colour);
    EXPECT_EQ(colour, engine::Color3(10, 20, 0));
    KCCLayout::getTextColorFromOption(options, colour);
    EXPECT_EQ(colour, engine::Color3(1, 0, 3));
    EXPECT_STREQ(KCCLayout::getFileNameFromOption(options), "ui/a.png");
    EXPECT_EQ(KCCLayout::getFileNameFromOption(parse("{}")), nullptr);
}

TEST_F(KCCLayoutTest, FindNodeByNameIsBreadthFirst) {
    auto named = [](const char* name) {
        engine::Node* node = engine::Node::create();
        if (name != nullptr) node->setUserObject(engine::String::create(name));
        return node;
    };
    engine::Node* root = named("root");
    engine::Node* first = named(nullptr);
    engine::Node* deep = named("twin");
    engine::Node* shallow = named("twin");
    first->addChild(deep);
    root->addChild(first);
    root->addChild(shallow);
    EXPECT_EQ(KCCLayout::findNodeByName(root, "twin"), shallow);
    EXPECT_EQ(KCCLayout::findNodeByName(root, "root"), root);
    EXPECT_EQ(KCCLayout::findNodeByName(root, "Twin"), nullptr);
    EXPECT_EQ(KCCLayout::findNodeByName(root, nullptr), nullptr);
    EXPECT_EQ(KCCLayout::findNodeByName(nullptr, "twin"), nullptr);
}

TEST_F(KCCLayoutTest, ButtonWidgetsBecomeMenuItems) {
    enum Kind { None, Plain, Bitmap, Ttf, Label };
    struct Case {
        const char* options;
        Kind kind;
        float ttfSize;
    };
    const Case cases[] = {
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "")", Plain, 0},
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "确定",
            "disabledData": {"path": "ui/fnt_font/dan.png"})", Bitmap, 0},
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "确定",
            "disabledData": {"path": "ui/gongyong/ui_g01.png"})", Ttf, 16},
        {R"("normalData": {"path": "ui/gongyong/ui_g01.png"}, "text": "ok", "fontSize": 22)", Ttf, 22},
        {R"("text": "确定", "disabledData": {"path": "ui/fnt_font/dan.png"})", Label, 0},
        {R"("text": "ok")", Label, 0},
        {R"("text": "")", None, 0},
    };
    for (const Case& c : cases) {
        const KSpineJson widget =
            parse(std::string(R"({"classname": "Button", "options": {"x": 12, "y": 8, "width": 100, "height": 40, )") +
                  c.options + "}}");
        engine::MenuItem* item = KTOVRA::createButtonForKCCLayout(widget, engine::ObjectCallback());
        if (c.kind == None) {
            EXPECT_EQ(item, nullptr) << c.options;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.options;
        EXPECT_EQ(item->getPosition(), engine::Point(12, 8)) << c.options;
        EXPECT_EQ(dynamic_cast<engine::MenuItemLabel*>(item) != nullptr, c.kind == Label) << c.options;
        auto* bitmap = findOfType<engine::BitmapFontLabel>(item);
        auto* ttf = findOfType<engine::TtfLabel>(item);
        EXPECT_EQ(bitmap != nullptr, c.kind == Bitmap || (c.kind == Label && ttf == nullptr)) << c.options;
        EXPECT_EQ(ttf != nullptr, c.kind == Ttf || (c.kind == Label && bitmap == nullptr)) << c.options;
        if (c.kind == Ttf) {
            EXPECT_FLOAT_EQ(ttf->getFontSize(), c.ttfSize) << c.options;
        }
    }
    EXPECT_EQ(KTOVRA::createButtonForKCCLayout(parse(R"({"classname": "Button"})"), engine::ObjectCallback()),
              nullptr);
    EXPECT_EQ(KTOVRA::createButtonForKCCLayout(KSpineJson(), engine::ObjectCallback()), nullptr);
}
