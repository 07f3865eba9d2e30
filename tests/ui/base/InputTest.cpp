// The framed text box: its field at both content scales, the field laid over
// a background, taps that attach it, and the helpers of its file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/jni/JavaShell.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImeDispatcher.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/Input.h"
#include "ui/base/WuiTextFieldTTF.h"

namespace {

// Counts the menu items that call it.
class Target : public engine::Object {
  public:
    // The sender is ignored, so the counter adds up activations from every item that names this
    // target, whichever menu holds it.
    void onItem(engine::Object*) { ++m_nCalls; }
    int m_nCalls = 0;
};

// The box comes back autoreleased, so a test must not release it, and one that needs it to outlive
// a pool drain has to give it a parent or retain it.
Input* makeInput(float fontSize) {
    Input* input = new Input(fontSize);
    input->autorelease();
    return input;
}

}  // namespace

class InputTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        engine::JavaShell::getInstance().install();
        director()->setContentScaleFactor(1);
    }
    // The content scale is put back to 1 because a test here raises it to 2 and the director is
    // shared, not created per test. The base class is torn down last, mirroring SetUp.
    void TearDown() override {
        engine::JavaShell::getInstance().uninstall();
        director()->setContentScaleFactor(1);
        NoticeFixture::TearDown();
    }
};

// The field is laid out as 240 x 28 with a font of twice the requested size, all divided by the
// content scale: 12 gives 24 at scale 1 and 12 at scale 2, where the field is 120 x 14.
TEST_F(InputTest, FieldSizeAndFontFollowTheContentScale) {
    Input* input = makeInput(12);
    ASSERT_NE(input->getTextField(), nullptr);
    EXPECT_EQ(input->getTextField()->getContentSize(), engine::Size(240, 28));
    EXPECT_EQ(input->getTextField()->getFontSize(), 24);
    EXPECT_EQ(input->getContentSize(), engine::Size(240, 28));
    EXPECT_EQ(input->getClassName(), "no class");
    EXPECT_EQ(input->getString(), "");
    EXPECT_EQ(input->getPlaceHolder(), "Input here");

    director()->setContentScaleFactor(2);
    // A second box is made after the scale changes, so the sharper numbers are those of a box
    // built at scale 2, not of one resized.
    Input* sharp = makeInput(12);
    EXPECT_EQ(sharp->getTextField()->getContentSize(), engine::Size(120, 14));
    EXPECT_EQ(sharp->getTextField()->getFontSize(), 12);
}

TEST_F(InputTest, OneLineFieldSitsCentredOnItsBackground) {
    Input* input = makeInput(12);
    engine::Node* background = engine::Node::create();
    background->setContentSize(engine::Size(200, 40));
    input->setBackGround(background, engine::TextAlignment::Left, 20, false);
    WuiTextFieldTTF* field = input->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getContentSize(), engine::Size(192, 25));
    EXPECT_EQ(field->getPlaceHolder(), std::string("input"));
    EXPECT_FLOAT_EQ(input->getVerticalOffset(), 15);
    // The background is the field's child, so its position is in the field's space. Centring a 192
    // x 25 field on 200 x 40 leaves 4 at each side and 7.5 above and below, which puts the
    // background's corner at (-4, -7.5).
    EXPECT_EQ(background->getPosition(), engine::Point(-4, -7.5f));
    EXPECT_EQ(background->getParent(), field);
    EXPECT_EQ(background->getZOrder(), -1);
    EXPECT_EQ(input->getContentSize(), engine::Size(200, 40));
    input->setPosition(engine::Point(100, 100));
    // Half of the vertical offset is added to y: 100 + 15 / 2 = 107.5. The getter returns the
    // shifted value, so reading a position and setting it again would move the box up once more.
    EXPECT_EQ(input->getPosition(), engine::Point(100, 107.5f));

    // A longer text keeps the field's size; the whole background gives its size.
    input->setString("a text much longer than the field is wide, a text much longer than the field");
    EXPECT_EQ(field->getContentSize(), engine::Size(192, 25));
    Input* whole = makeInput(12);
    engine::Node* big = engine::Node::create();
    big->setContentSize(engine::Size(416, 113));
    whole->setBackGround(big, engine::TextAlignment::Left, 28, true);
    EXPECT_EQ(whole->getTextField()->getContentSize(), engine::Size(416, 113));
    whole->setPosition(engine::Point(10, 10));
    // With the last argument true the field fills the background, no height is left over, and the
    // position is stored unshifted.
    EXPECT_EQ(whole->getPosition(), engine::Point(10, 10));
}

TEST_F(InputTest, ATapInsideThatEndsInsideAttachesTheField) {
    Input* input = makeInput(12);
    input->setPosition(engine::Point(100, 100));
    scene()->addChild(input);
    // The miss comes first, while nothing is attached. After a hit, a null delegate could not tell
    // an ignored tap from one that detached the field.
    tap(700, 500);
    EXPECT_EQ(engine::ImeDispatcher::getInstance()->getAttachedDelegate(), nullptr);
    tap(150, 110);
    EXPECT_EQ(engine::ImeDispatcher::getInstance()->getAttachedDelegate(), input->getTextField());
    // The text goes through the dispatcher and not the field, so it arrives only if the tap really
    // attached this field. The 5 is the byte length.
    engine::ImeDispatcher::getInstance()->insertText("guild", 5);
    EXPECT_EQ(input->getString(), "guild");
}

// The limit is inclusive: four ASCII characters take 4 x 5 = 20 and fit in 20, and a fifth makes
// 25 and breaks. In a width of 15 each 10-wide GBK pair needs its own line, so three pairs give
// two breaks. A lone high byte at the end must not pull the terminator in as its second half.
TEST(InputFileHelpers, LineBreaksOfAsciiGbkAndNewlines) {
    struct Case {
        const char* name;
        std::string text;
        float lineWidth;
        int breaks;
    };
    // Character width 10: ASCII takes 5, a GBK pair 10.
    const Case cases[] = {
        {"fits exactly", "abcd", 20, 0},
        {"one byte over", "abcde", 20, 1},
        {"GBK pairs", "\xC4\xE3\xBA\xC3\xC4\xE3", 15, 2},
        {"newline", "ab\ncd", 100, 1},
        {"newline restarts the line", "abc\nabcd", 20, 2},
        {"lone high byte at the end", "a\xC4", 20, 0},
        {"empty", "", 20, 0},
    };
    for (const Case& c : cases) {
        // Exactly the text and its terminator, so a read past it is seen.
        std::unique_ptr<char[]> buffer(new char[c.text.size() + 1]);
        std::copy(c.text.begin(), c.text.end(), buffer.get());
        buffer[c.text.size()] = '\0';
        EXPECT_EQ(countLineBreaks(buffer.get(), c.lineWidth, 10), c.breaks) << c.name;
    }
    EXPECT_EQ(countLineBreaks(nullptr, 20, 10), 0);
    EXPECT_FLOAT_EQ(checkInputTextLine("abc", 123), 123);
}

// Flags 1 and 4 choose the anchor's y (1 and 0), flags 8 and 0x20 its x (0 and 1), and an axis
// without a flag stays at 0.5. When both flags of an axis are set, 1 wins over 4 and 8 wins over
// 0x20.
TEST_F(InputTest, MenuItemsFromATableTakeTheirTagsAnchorsAndTargets) {
    Target* target = new Target();
    const char* picture = "ui/common/loading.png";
    // The table stores handlers as members of engine::Object, so the Target method is cast down to
    // that type. Calling it is valid only on an object that really is a Target.
    auto selector = static_cast<void (engine::Object::*)(engine::Object*)>(&Target::onItem);
    struct Case {
        int flags;
        engine::Point anchor;
    };
    const Case cases[] = {
        {0, engine::Point(0.5f, 0.5f)},  {1, engine::Point(0.5f, 1)},  {4, engine::Point(0.5f, 0)},
        {1 | 4, engine::Point(0.5f, 1)}, {8, engine::Point(0, 0.5f)}, {0x20, engine::Point(1, 0.5f)},
        {8 | 0x20 | 4, engine::Point(0, 0)},
    };
    for (const Case& c : cases) {
        engine::Menu* menu = engine::Menu::create();
        const InputMenuItemEntry entries[] = {{7, target, selector, picture, picture, picture},
                                              {9, nullptr, nullptr, picture, picture, nullptr}};
        ASSERT_TRUE(createMenuItemsFromTable(menu, entries, 2, c.flags));
        ASSERT_EQ(menu->getChildrenCount(), 2u);
        engine::MenuItem* first = static_cast<engine::MenuItem*>(menu->getChildByTag(7));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getAnchorPoint(), c.anchor) << c.flags;
        EXPECT_NE(menu->getChildByTag(9), nullptr);
        first->activate();
        // Item 9 has neither target nor selector, so activating it must do nothing and leave the
        // count alone.
        static_cast<engine::MenuItem*>(menu->getChildByTag(9))->activate();
    }
    // One call for each of the seven flag cases; that it equals the first item's tag is a
    // coincidence.
    EXPECT_EQ(target->m_nCalls, 7);
    const InputMenuItemEntry one[] = {{1, nullptr, nullptr, picture, picture, nullptr}};
    // A null menu, a null table and a count of zero are each refused.
    EXPECT_FALSE(createMenuItemsFromTable(nullptr, one, 1, 0));
    EXPECT_FALSE(createMenuItemsFromTable(engine::Menu::create(), nullptr, 1, 0));
    EXPECT_FALSE(createMenuItemsFromTable(engine::Menu::create(), one, 0, 0));
    target->release();
}
