// The button builders: captions and overlays on each picture, the pressed and
// grey looks, pictures left out when missing, and the two shared helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "qor/base/NoticeFixture.h"
#include "qor/speAction/qorSpeShader.h"
#include "qor/speAction/qorSpeSprite.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpCCMenuItemSprite.h"

namespace {

// The expected positions below follow from this size: the centre is (75, 22).
const char* const kPicture = "ui/n_gongyong/n_jiemian23.png";  // 150 x 44
const char* const kOverlay = "ui/zhuangbei/n_zhuangbei1.png";  // 30 x 30
const char* const kFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kMissing = "ui/none/missing.png";

// A null node, or one without a program, gives the fallback text instead of being dereferenced, so
// a picture that was left out fails a comparison rather than stopping the run.
std::string programOf(const engine::Node* node) {
    return node != nullptr && node->getShaderProgram() != nullptr ? node->getShaderProgram()->getKey() : "";
}

// The order is normal, selected, disabled. Entries are null for pictures the builder left out, and
// the tests rely on seeing them.
std::vector<engine::Node*> pictures(engine::MenuItemSprite* item) {
    return {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()};
}

// The one caption container laid on a picture, or null.
engine::Node* containerOn(engine::Node* picture) {
    // A picture with no child or with several also gives null, so a non-null result proves there
    // is exactly one.
    return picture != nullptr && picture->getChildrenCount() == 1 ? picture->getChildren()[0] : nullptr;
}

// Stands in for a screen that supplies its own caption nodes. It counts the requests and tags each
// new node, so the test can tell how often it was asked and find the nodes again on the pictures.
class Captions : public ICQCommonSurTTFCreate {
  public:
    engine::Node* createSurTTFNode() override {
        ++m_nAsked;
        engine::Node* node = engine::Node::create();
        node->setTag(77);
        return node;
    }
    int m_nAsked = 0;
};

}  // namespace

class CQCommonClassTest : public noticetest::NoticeFixture {};

TEST_F(CQCommonClassTest, DecimalToStringShortensLargeNumbers) {
    struct Case {
        int value;
        const char* text;
    };
    // From 1000000 on the number is divided by 10000, from 100000000 on by 100000000, and the rest
    // is cut off, not rounded: 99999999 gives 9999 and 2147483647 gives 21. 999999 is still
    // written out, and so is a negative number of any size shown here.
    const Case cases[] = {
        {0, "0"},           {999999, "999999"},       {1000000, u8"100万"}, {99999999, u8"9999万"},
        {100000000, u8"1亿"}, {2147483647, u8"21亿"}, {-5000000, "-5000000"},
    };
    for (const Case& c : cases) EXPECT_STREQ(CQCommonClass::decimalToString(c.value), c.text) << c.value;
}

TEST_F(CQCommonClassTest, IsLetterNumberAcceptsOnlyAsciiLettersAndDigits) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Text without characters passes, since nothing in it is refused. The fifth row holds two
    // bytes above 0x7F, which are neither ASCII letters nor digits.
    const Case cases[] = {
        {"abcXYZ0189", true}, {"", true}, {"ab cd", false}, {"ab_cd", false}, {"ab\xc8\xb7", false}, {"a.b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CQCommonClass::isLetterNumber(c.text), c.accepted) << c.text;
}

TEST_F(CQCommonClassTest, CaptionSitsAbovePictureCentreByThePicturesOrTheGivenOffset) {
    struct Case {
        int captionOffsetY;
        float y;
    };
    // An offset of 0 selects the built-in lift of 2 and gives y 24. Any other value here replaces
    // that lift and is not added to it: 9 gives 31, not 33.
    for (const Case& c : {Case{0, 22 + 2}, Case{9, 22 + 9}}) {
        engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
            kPicture, kPicture, kPicture, "12", kFont, engine::ObjectCallback(), false, c.captionOffsetY, 1);
        ASSERT_NE(item, nullptr);
        for (engine::Node* picture : pictures(item)) {
            engine::Node* container = containerOn(picture);
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(container->getPosition(), engine::Point(75, c.y)) << c.captionOffsetY;
            // The container has no size and the caption sits at its origin, so the container's
            // position alone decides where the text stands.
            EXPECT_EQ(container->getContentSize(), engine::Size());
            ASSERT_EQ(container->getChildrenCount(), 1u);
            auto* caption = dynamic_cast<engine::BitmapFontLabel*>(container->getChildren()[0]);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getPosition(), engine::Point());
            EXPECT_EQ(caption->getExtraAdvance(), -3) << "the font's own spacing";
        }
    }
    engine::MenuItemSprite* bare = CQCommonClass::createMenuItemForButton(kPicture, kPicture, kPicture, "12", nullptr,
                                                                          engine::ObjectCallback(), false, 0, 1);
    for (engine::Node* picture : pictures(bare)) EXPECT_EQ(picture->getChildrenCount(), 0u) << "no font, no caption";
}

TEST_F(CQCommonClassTest, LightSelectedPictureIsEnlargedAroundTheCentre) {
    for (int light : {1, 0}) {
        engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
            kPicture, kPicture, nullptr, "1", kFont, engine::ObjectCallback(), false, 0, light);
        engine::Node* selected = item->getSelectedImage();
        ASSERT_NE(selected, nullptr);
        EXPECT_NE(dynamic_cast<qorSpeSprite*>(selected), nullptr);
        // The item keeps the size of the normal picture, although the pressed one may be drawn
        // larger.
        EXPECT_EQ(item->getContentSize(), engine::Size(150, 44));
        if (light != 0) {
            EXPECT_FLOAT_EQ(selected->getScale(), 1.1f);
            // At scale 1.1 the picture grows by 15 x 4.4. Half of that has to go to each side, so
            // the picture moves by (-7.5, -2.2); without the shift it would grow out of one
            // corner.
            EXPECT_NEAR(selected->getPositionX(), -0.05f * 150, 0.001f);
            EXPECT_NEAR(selected->getPositionY(), -0.05f * 44, 0.001f);
            EXPECT_EQ(programOf(selected), qorSpeShader::kLightShader);
        } else {
            EXPECT_FLOAT_EQ(selected->getScale(), 1.0f);
            EXPECT_EQ(selected->getPosition(), engine::Point());
            EXPECT_EQ(programOf(selected), engine::kPositionTextureColor);
        }
        // The light flag touches the selected picture alone; the normal one keeps the plain
        // program in both passes.
        EXPECT_EQ(programOf(item->getNormalImage()), engine::kPositionTextureColor);
    }
    // The overlay builder is always light, its overlay sprite placed straight on each picture.
    engine::MenuItemSprite* overlaid = CQCommonClass::createMenuItemForButton(kPicture, kPicture, kPicture, kOverlay,
                                                                              engine::ObjectCallback(), true, 4);
    EXPECT_NE(dynamic_cast<xpCCMenuItemSprite*>(overlaid), nullptr);
    EXPECT_EQ(programOf(overlaid->getSelectedImage()), qorSpeShader::kLightShader);
    for (engine::Node* picture : pictures(overlaid)) {
        ASSERT_EQ(picture->getChildrenCount(), 1u);
        // Here the last argument is the lift: 22 + 4 = 26. There is no container in between, so
        // the child's own size is that of the overlay.
        EXPECT_EQ(picture->getChildren()[0]->getPosition(), engine::Point(75, 26));
        EXPECT_EQ(picture->getChildren()[0]->getContentSize(), engine::Size(30, 30));
    }
}

TEST_F(CQCommonClassTest, GreyButtonShowsLuminanceWhileDisabledAndItsOwnPixelsAgain) {
    engine::Renderer::instance().installIntoDirector();
    // This button is built with the grey flag set. The second one has the flag off and no disabled
    // picture, and serves as the control that must look the same when disabled.
    engine::MenuItemSprite* grey = CQCommonClass::createMenuItemForButton(
        kPicture, kPicture, kPicture, "1234", kFont, engine::ObjectCallback(), true, 0, 1);
    engine::MenuItemSprite* plain = CQCommonClass::createMenuItemForButton(
        kPicture, kPicture, nullptr, "1234", kFont, engine::ObjectCallback(), false, 0, 1);
    grey->setPosition(200, 200);
    plain->setPosition(600, 200);
    engine::Menu* menu = engine::Menu::create(grey, plain, nullptr);
    menu->setPosition(0, 0);
    scene()->addChild(menu);
    auto capture = [&]() {
        frames(1);
        return engine::Renderer::instance().frame();
    };
    // Four bytes per pixel. The width is widened to size_t before the multiplication, so the
    // product is not computed in int.
    auto bytes = [](const engine::Frame& f) {
        return std::vector<unsigned char>(f.getPixels(), f.getPixels() + size_t(f.getWidth()) * f.getHeight() * 4);
    };
    const engine::Frame enabled = capture();
    grey->setEnabled(false);
    plain->setEnabled(false);
    const engine::Frame disabled = capture();
    int greyed = 0;
    int captionPixels = 0;
    // The block of 200 x 100 around the button is larger than the 150 x 44 picture, so background
    // pixels go through the same test and have to be grey in the disabled frame too.
    for (int y = 150; y < 250; ++y) {
        for (int x = 100; x < 300; ++x) {
            engine::Color4 c = enabled.readPixel(x, y);
            engine::Color4 g = disabled.readPixel(x, y);
            // The weighted sum is the brightness the grey look must show. The caption colour (255,
            // 240, 200) gives 76.2 + 140.9 + 22.8, rounded to 240. A difference of 1 is allowed
            // for rounding in the drawing.
            int luminance = static_cast<int>(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
            ASSERT_NEAR(g.r, luminance, 1) << x << "," << y;
            ASSERT_TRUE(g.r == g.g && g.g == g.b) << x << "," << y;
            // Red differing from blue marks a coloured pixel. Without this count a picture that
            // was grey from the start would pass the loop and prove nothing; more than 3300 such
            // pixels are required.
            greyed += c.r != c.b ? 1 : 0;
            captionPixels += c == engine::Color4(255, 240, 200, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(greyed, 150 * 44 / 2) << "the picture was in colour";
    EXPECT_GT(captionPixels, 0) << "the caption was drawn and greyed with it";
    for (int y = 150; y < 250; ++y)
        for (int x = 500; x < 700; ++x) ASSERT_EQ(disabled.readPixel(x, y), enabled.readPixel(x, y)) << x << "," << y;
    grey->setEnabled(true);
    plain->setEnabled(true);
    const engine::Frame again = capture();
    // Both buttons enabled again must give the first frame byte for byte, so the grey look may
    // leave nothing behind.
    EXPECT_TRUE(bytes(again) == bytes(enabled));
}

TEST_F(CQCommonClassTest, MissingPicturesAreLeftOutAndTheItemIsStillMade) {
    engine::MenuItemSprite* noNormal = CQCommonClass::createMenuItemForButton(
        kMissing, kPicture, kPicture, "1", kFont, engine::ObjectCallback(), true, 0, 1);
    ASSERT_NE(noNormal, nullptr);
    EXPECT_EQ(noNormal->getNormalImage(), nullptr);
    EXPECT_NE(noNormal->getSelectedImage(), nullptr);
    // Disabling and enabling an item without a normal picture must get by with the null. Getting
    // past these two calls is the check.
    noNormal->setEnabled(false);
    noNormal->setEnabled(true);
    // Even with all three pictures and the overlay missing, the caller still gets an item, one
    // whose three picture slots are null.
    engine::MenuItemSprite* none = CQCommonClass::createMenuItemForButton(kMissing, kMissing, kMissing, kMissing,
                                                                          engine::ObjectCallback(), true, 0);
    ASSERT_NE(none, nullptr);
    for (engine::Node* picture : pictures(none)) EXPECT_EQ(picture, nullptr);
    none->setEnabled(false);
    none->setEnabled(true);
    // The other builders follow the same rule: a missing file leaves a slot empty and never turns
    // the result into null, so callers can place the item without testing for it.
    EXPECT_NE(CQCommonClass::createMenuItem(kMissing, nullptr, kOverlay, engine::ObjectCallback(), 1), nullptr);
    EXPECT_NE(CQCommonClass::createMenuItemByFnt(kMissing, kMissing, "1", kFont, engine::ObjectCallback(), kFont),
              nullptr);
    EXPECT_NE(CQCommonClass::createMenuItemForButton(kMissing, kMissing, nullptr, std::string("x"),
                                                     engine::ObjectCallback()),
              nullptr);
    // A missing overlay adds no child at all to a picture that did load.
    engine::MenuItemSprite* noOverlay = CQCommonClass::createMenuItemForButton(kPicture, nullptr, nullptr, kMissing,
                                                                               engine::ObjectCallback(), false, 0);
    EXPECT_EQ(noOverlay->getNormalImage()->getChildrenCount(), 0u);
}

TEST_F(CQCommonClassTest, TtfCaptionInAContainerOfItsSize) {
    engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
        kPicture, kPicture, kPicture, std::string("OK"), "Helvetica", 20, engine::Color3(10, 20, 30),
        engine::ObjectCallback());
    for (engine::Node* picture : pictures(item)) {
        engine::Node* container = containerOn(picture);
        ASSERT_NE(container, nullptr);
        auto* label = dynamic_cast<engine::TtfLabel*>(container->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        // Unlike the bitmap font caption, this container takes the size of its label, holds it in
        // the middle, and stands on the exact picture centre without the lift of 2.
        EXPECT_EQ(container->getContentSize(), label->getContentSize());
        EXPECT_EQ(container->getPosition(), engine::Point(75, 22));
        EXPECT_EQ(label->getPosition(),
                  engine::Point(label->getContentSize().width / 2, label->getContentSize().height / 2));
        EXPECT_EQ(label->getColor(), engine::Color3(10, 20, 30));
    }
    engine::MenuItemSprite* chinese =
        CQCommonClass::createMenuItemForButton(kPicture, kPicture, nullptr, std::string("OK"), engine::ObjectCallback());
    auto* label = dynamic_cast<engine::TtfLabel*>(containerOn(chinese->getNormalImage())->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    // The overload without font arguments uses size 30.
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    // An empty caption makes neither a label nor a container, so the picture stays without
    // children.
    engine::MenuItemSprite* empty = CQCommonClass::createMenuItemForButton(kPicture, kPicture, nullptr, std::string(),
                                                                           engine::ObjectCallback());
    EXPECT_EQ(empty->getNormalImage()->getChildrenCount(), 0u);
}

TEST_F(CQCommonClassTest, PlainItemAndBitmapFontItem) {
    struct Case {
        int scaleType;
        float scale;
    };
    // The scale type picks the size of the pressed picture, and the shift keeps it centred: 1.2
    // gives (150 - 180) / 2 = -15, 0.8 gives (150 - 120) / 2 = 15, and 1.0 gives 0.
    for (const Case& c : {Case{1, 1.2f}, Case{2, 0.8f}, Case{0, 1.0f}}) {
        engine::MenuItemSprite* item =
            CQCommonClass::createMenuItem(kPicture, kPicture, kOverlay, engine::ObjectCallback(), c.scaleType);
        EXPECT_FLOAT_EQ(item->getSelectedImage()->getScale(), c.scale);
        EXPECT_NEAR(item->getSelectedImage()->getPositionX(), (150 - 150 * c.scale) / 2, 0.001f);
        EXPECT_EQ(item->getDisabledImage(), nullptr);
        EXPECT_EQ(item->getNormalImage()->getChildren()[0]->getPosition(), engine::Point(75, 22));
    }
    // The cast gives both entries the same type; a bare nullptr beside a const char* would leave
    // the type of the list undeducible.
    for (const char* selectedFont : {static_cast<const char*>(nullptr), kFont}) {
        engine::MenuItemSprite* item = CQCommonClass::createMenuItemByFnt(kPicture, kPicture, "12", kFont,
                                                                          engine::ObjectCallback(), selectedFont);
        auto label = [](engine::Node* picture) {
            return dynamic_cast<engine::BitmapFontLabel*>(containerOn(picture)->getChildren()[0]);
        };
        EXPECT_EQ(label(item->getNormalImage())->getExtraAdvance(), -3);
        // Without a font of its own the pressed picture still gets a label, but its extra advance
        // stays 0 instead of the font's -3.
        EXPECT_EQ(label(item->getSelectedImage())->getExtraAdvance(), selectedFont != nullptr ? -3 : 0);
        EXPECT_EQ(containerOn(item->getNormalImage())->getPosition(), engine::Point(75, 22));
    }
    engine::MenuItemSprite* noFont =
        CQCommonClass::createMenuItemByFnt(kPicture, nullptr, "12", nullptr, engine::ObjectCallback(), nullptr);
    EXPECT_EQ(noFont->getNormalImage()->getChildrenCount(), 0u);
}

TEST_F(CQCommonClassTest, NodeFactoryButtons) {
    // No factory means no item. This differs from missing pictures, which still give one.
    EXPECT_EQ(CQCommonClass::qorCreateMenuItemForButton(nullptr, engine::ObjectCallback(), true), nullptr);
    CQCommonNodeCreate onlyNormal(kPicture, "", nullptr, 0);
    engine::MenuItemSprite* single = CQCommonClass::qorCreateMenuItemForButton(&onlyNormal, engine::ObjectCallback(), false);
    ASSERT_NE(single, nullptr);
    EXPECT_NE(single->getNormalImage(), nullptr);
    EXPECT_EQ(single->getSelectedImage(), nullptr);
    EXPECT_EQ(single->getDisabledImage(), nullptr);
    // With the flag off the result is a plain item; the same builder returns the special class
    // further down, where the flag is true.
    EXPECT_EQ(dynamic_cast<xpCCMenuItemSprite*>(single), nullptr);

    // Declared before the factory that keeps its address, so it is destroyed after it.
    Captions captions;
    CQCommonNodeCreate full(kPicture, kPicture, kPicture, 5);
    full.setSurTTFCreateDelegate(&captions);
    EXPECT_EQ(full.getSurTTFCreateDelegate(), &captions);
    engine::MenuItemSprite* item = CQCommonClass::qorCreateMenuItemForButton(&full, engine::ObjectCallback(), true);
    EXPECT_NE(dynamic_cast<xpCCMenuItemSprite*>(item), nullptr);
    // One request for each of the three pictures, so no caption node is shared between them.
    EXPECT_EQ(captions.m_nAsked, 3);
    EXPECT_EQ(programOf(item->getSelectedImage()), qorSpeShader::kLightShader);
    EXPECT_NEAR(item->getSelectedImage()->getPositionX(), -7.5f, 0.001f);
    for (engine::Node* picture : pictures(item)) {
        engine::Node* container = containerOn(picture);
        ASSERT_NE(container, nullptr);
        // The factory's last argument is the lift: 22 + 5 = 27.
        EXPECT_EQ(container->getPosition(), engine::Point(75, 27));
        EXPECT_EQ(container->getChildren()[0]->getTag(), 77);
    }
}

// The caption fonts are drawn with a negative extra advance between characters that their pages
// pad back: the pad after the last character must not push the caption off its button's centre.
TEST_F(CQCommonClassTest, CaptionsInPaddedFontsStandOnTheButtonsCentre) {
    struct Case {
        const char* font;
        const char* text;  // of the font's characters
    };
    const Case kCases[] = {{"ui/n_fnt_font/anniu1.fnt", u8"全部"},
                           {"ui/n_fnt_font/anniu2.fnt", u8"离线扫荡"},
                           {"ui/n_fnt_font/fubiaoti1.fnt", u8"2026年12月"}};
    for (const Case& c : kCases) {
        const char* font = c.font;
        engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
            kPicture, kPicture, kPicture, c.text, font, engine::ObjectCallback(), false, 0, 1);
        ASSERT_NE(item, nullptr) << font;
        engine::Node* container = containerOn(item->getNormalImage());
        ASSERT_NE(container, nullptr) << font;
        auto* caption = dynamic_cast<engine::BitmapFontLabel*>(container->getChildren()[0]);
        ASSERT_NE(caption, nullptr) << font;
        // The caption hangs on its container by its middle, so the middle of its content width is
        // the point that lands on the button's centre. The check on the drawn glyphs below is
        // measured against that point.
        ASSERT_EQ(caption->getAnchorPoint().x, 0.5f) << font;
        engine::Rect ink;
        ASSERT_TRUE(caption->getDrawnBox(&ink)) << font;
        // Guards the comparison that follows: a caption with next to no glyphs would have its
        // middle near any centre and pass without showing anything.
        ASSERT_GT(ink.size.width, 30) << font;
        // Within the glyphs' own side bearings.
        EXPECT_NEAR(ink.getMidX(), caption->getContentSize().width / 2, 2.0f) << font;
    }
}
