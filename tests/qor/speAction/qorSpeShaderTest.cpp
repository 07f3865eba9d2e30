// The grey and light programs in pixels, and putting programs on node trees by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "qor/base/NoticeFixture.h"
#include "qor/speAction/qorSpeShader.h"
#include "qor/speAction/qorSpeSprite.h"

namespace {

// Gives an empty string for a node without a program, so that a plain node can be compared by name
// without a null check.
std::string programOf(const engine::Node* node) {
    return node->getShaderProgram() != nullptr ? node->getShaderProgram()->getKey() : "";
}

}  // namespace

class qorSpeShaderTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        engine::Renderer::instance().installIntoDirector();
    }
    // A picture of one row of straight RGBA texels in the temporary folder.
    std::string picture(const std::string& name, const std::vector<engine::Color4>& texels) {
        // The texels are laid out as bytes in the order r, g, b, a. Their number is the picture's
        // width and its height is 1.
        std::vector<unsigned char> rgba;
        for (const engine::Color4& c : texels) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        std::string path = m_tDir.path() + name;
        engine::PngFile::write(path, static_cast<int>(texels.size()), 1, rgba.data());
        return path;
    }
    // Draws the picture with the program, each texel a 10 x 10 block from the
    // scene's corner over black; the middle of each block.
    std::vector<engine::Color4> drawn(const std::string& path, const char* program) {
        qorSpeSprite* sprite = qorSpeSprite::create(path);
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported here and the next line leaves with an empty result. The callers that check the
        // size first then stop before indexing into it.
        EXPECT_NE(sprite, nullptr);
        if (sprite == nullptr) return {};
        // With the corner as anchor and a scale of 10, texel i covers x from 10 * i to 10 * i + 9.
        // Sampling at 10 * i + 5 keeps clear of the edges, where neighbouring texels could mix.
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setScale(10);
        EXPECT_TRUE(sprite->setShaderType(program));
        scene()->addChild(sprite);
        // A frame has to be drawn before its pixels can be read back.
        frames(1);
        std::vector<engine::Color4> out;
        // The content size is not scaled, so its width is still the number of texels.
        for (int i = 0; i < static_cast<int>(sprite->getContentSize().width); ++i)
            out.push_back(engine::Renderer::instance().readPixel(10 * i + 5, 5));
        // Taken away so that the next picture is drawn over an empty scene and not over this one.
        sprite->removeFromParent();
        return out;
    }

    enginetest::TempFolder m_tDir;
};

TEST_F(qorSpeShaderTest, LightBrightensOnlyTexelsOfAlphaFromOneHalf) {
    // Opaque, alpha 128 (just above one half), alpha 127, white with alpha 0.
    std::string path = picture("light.png", {engine::Color4(100, 100, 100, 255), engine::Color4(100, 100, 100, 128),
                                             engine::Color4(100, 100, 100, 127), engine::Color4(255, 255, 255, 0)});
    // The standard program gives the reference. Blending over black already changes the partly
    // transparent texels, so the light is measured as a difference from this drawing.
    std::vector<engine::Color4> plain = drawn(path, engine::kPositionTextureColor);
    std::vector<engine::Color4> light = drawn(path, qorSpeShader::kLightShader);
    ASSERT_EQ(light.size(), 4u);
    // 51 is 0.2 of 255. The texel of alpha 128 gains the same 51, so the added light is not scaled
    // by alpha.
    EXPECT_EQ(light[0].r, plain[0].r + 51);
    EXPECT_EQ(light[1].r, plain[1].r + 51);
    // 127 / 255 is about 0.498 and 128 / 255 about 0.502, so these two texels lie on either side
    // of the limit.
    EXPECT_EQ(light[2], plain[2]) << "below one half the texel is unchanged";
    EXPECT_EQ(light[3], engine::Color4(0, 0, 0, 255)) << "a transparent white stays invisible";
}

TEST_F(qorSpeShaderTest, GreyWritesTheLuminance) {
    std::string path = picture("grey.png", {engine::Color4(255, 0, 0, 255), engine::Color4(0, 255, 0, 255),
                                            engine::Color4(30, 60, 200, 255)});
    std::vector<engine::Color4> grey = drawn(path, qorSpeShader::kGrayShader);
    ASSERT_EQ(grey.size(), 3u);
    // The weights are 0.299, 0.587 and 0.114. Red gives 0.299 * 255 = 76.2 and green 0.587 * 255 =
    // 149.7, rounded to 76 and 150.
    EXPECT_EQ(grey[0], engine::Color4(76, 76, 76, 255)) << "0.299 of pure red";
    EXPECT_EQ(grey[1], engine::Color4(150, 150, 150, 255));
    // The mixed colour uses all three weights: 8.97 + 35.22 + 22.8 = 66.99, rounded to 67.
    EXPECT_EQ(grey[2], engine::Color4(67, 67, 67, 255));
}

TEST_F(qorSpeShaderTest, ProgramsGoOnANodeOrItsWholeTreeByName) {
    qorSpeShader* shader = qorSpeShader::sharedSpeShader();
    engine::Sprite* button = engine::Sprite::create("ui/n_gongyong/n_jiemian23.png");
    ASSERT_NE(button, nullptr);
    // A plain node between button and label, so that the recursive call has to pass through a node
    // that draws nothing itself and reach the second level.
    engine::Node* holder = engine::Node::create();
    engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create("12", "ui/n_fnt_font/anniu1.fnt", -3);
    ASSERT_NE(caption, nullptr);
    holder->addChild(caption);
    button->addChild(holder);

    EXPECT_TRUE(shader->setShaderType(button, false, qorSpeShader::kGrayShader));
    EXPECT_EQ(programOf(button), qorSpeShader::kGrayShader);
    EXPECT_NE(programOf(caption), qorSpeShader::kGrayShader) << "not recursive: the label keeps its program";

    EXPECT_TRUE(shader->setShaderType(button, true, qorSpeShader::kGrayShader));
    for (engine::Node* node : {static_cast<engine::Node*>(button), holder, static_cast<engine::Node*>(caption)})
        EXPECT_EQ(programOf(node), qorSpeShader::kGrayShader);

    // Both failures return false. The tree is still grey from the call before, which shows that a
    // name is checked before any node is touched.
    EXPECT_FALSE(shader->setShaderType(button, true, "noSuchProgram"));
    EXPECT_FALSE(shader->setShaderType(nullptr, true, qorSpeShader::kGrayShader));
    EXPECT_EQ(programOf(caption), qorSpeShader::kGrayShader) << "an unknown name changes nothing";

    // The way back from grey: the standard program goes on the whole tree, the label included.
    EXPECT_TRUE(shader->setShaderType(button, true, engine::kPositionTextureColor));
    for (engine::Node* node : {static_cast<engine::Node*>(button), holder, static_cast<engine::Node*>(caption)})
        EXPECT_EQ(programOf(node), engine::kPositionTextureColor);
}

TEST_F(qorSpeShaderTest, ShaderSpriteStartsStandardAndIsNullForAMissingPicture) {
    EXPECT_EQ(qorSpeSprite::create("ui/none/missing.png"), nullptr);
    EXPECT_EQ(qorSpeSprite::create(""), nullptr);
    // The cast selects the overload that takes a texture; a null texture gives null just as a
    // missing file does.
    EXPECT_EQ(qorSpeSprite::create(static_cast<engine::Texture*>(nullptr)), nullptr);
    qorSpeSprite* sprite = qorSpeSprite::create("ui/n_gongyong/n_jiemian23.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(programOf(sprite), engine::kPositionTextureColor);
    // A refused name leaves the sprite with the program it had.
    EXPECT_FALSE(sprite->setShaderType("noSuchProgram"));
    EXPECT_EQ(programOf(sprite), engine::kPositionTextureColor);
}
