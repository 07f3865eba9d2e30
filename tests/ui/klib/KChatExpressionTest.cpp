// Chat expressions: the code list and its longest match, the frame strip
// stepped by the engine clock, and the codes and files that give no expression.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "engine/texture/Texture.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KChatFixture.h"

namespace {

class KChatExpressionTest : public klibtest::KChatFixture {};

std::string match(const char* text) {
    const char* code = KChatExpression::getMatchCodeWithString(text);
    return code != nullptr ? code : "<none>";
}

TEST_F(KChatExpressionTest, TheLongestListedCodeMatches) {
    // An assertion that stops the test, since the index checks below rely on exactly three
    // entries, 0 to 2.
    ASSERT_EQ(KChatExpression::getExpressionCount(), 3);
    EXPECT_STREQ(KChatExpression::getExpressionCodeByIndex(0), "1");
    EXPECT_STREQ(KChatExpression::getExpressionCodeByIndex(1), "12");
    EXPECT_STREQ(KChatExpression::getExpressionCodeByIndex(2), "NULL");  // an entry without "code"
    // The indexes just outside both ends of 0..2 give null, not a neighbouring entry.
    EXPECT_EQ(KChatExpression::getExpressionCodeByIndex(-1), nullptr);
    EXPECT_EQ(KChatExpression::getExpressionCodeByIndex(3), nullptr);

    // Both "1" and "12" begin "123", and the longer one wins. In "13" only "1" fits, so the match
    // falls back to it.
    EXPECT_EQ(match("123"), "12");
    EXPECT_EQ(match("13"), "1");
    EXPECT_EQ(match("1"), "1");
    EXPECT_EQ(match("2"), "<none>");
    EXPECT_EQ(match(""), "<none>");
    EXPECT_EQ(match(nullptr), "<none>");
    EXPECT_TRUE(KChatExpression::isKnownCode("12"));
    // Unlike the match above, this lookup takes the whole string: "123" begins with a listed code
    // but is not one itself.
    EXPECT_FALSE(KChatExpression::isKnownCode("123"));

    // Loaded once: a second call, even with the list file gone, changes nothing.
    engine::Files::getInstance().removeAllSearchPaths();
    KChatExpression::loadExpressionInfo();
    EXPECT_EQ(KChatExpression::getExpressionCount(), 3);
    // A missing list leaves it empty, and a later call tries again.
    KChatExpression::mExpressionInfos.clear();
    // The list was just cleared and no search path is left, so this load finds no file and the
    // count stays 0.
    KChatExpression::loadExpressionInfo();
    EXPECT_EQ(KChatExpression::getExpressionCount(), 0);
    EXPECT_EQ(match("1"), "<none>");
    engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
    KChatExpression::loadExpressionInfo();
    EXPECT_EQ(KChatExpression::getExpressionCount(), 3);
}

TEST_F(KChatExpressionTest, FramesOfTheStripEachShowForTheirOwnTime) {
    KChatExpression* expression = KChatExpression::create("1");
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(expression->getFrameIntervals(), (std::vector<float>{0.2f, 0.5f}));
    EXPECT_EQ(expression->getContentSize().width, 32);
    EXPECT_EQ(expression->getContentSize().height, 32);
    // No frame is selected until the expression joins the scene; adding it below selects frame 0
    // before any tick has run.
    EXPECT_EQ(expression->getCurrentFrame(), -1);
    EXPECT_EQ(expression->getMapTexture()->getPixelsWide(), 64);

    scene()->addChild(expression);
    auto frameX = [expression] { return expression->getTextureRect().origin.x; };
    EXPECT_EQ(expression->getCurrentFrame(), 0);
    EXPECT_EQ(frameX(), 0);
    EXPECT_EQ(expression->getTextureRect().size.width, 32);
    // Frame 0 for 0.2 s (12 frames of 1/60 s), frame 1 for 0.5 s (30), then frame 0 again.
    frames(11);
    EXPECT_EQ(expression->getCurrentFrame(), 0);
    // The checks stay a tick clear of each change. Ticks 11 and 13 lie around the change at 12; 41
    // and 43 lie around the next, at 12 + 30 = 42.
    frames(2);
    EXPECT_EQ(expression->getCurrentFrame(), 1);
    EXPECT_EQ(frameX(), 32);
    frames(28);
    EXPECT_EQ(expression->getCurrentFrame(), 1);
    frames(2);
    EXPECT_EQ(expression->getCurrentFrame(), 0);
    EXPECT_EQ(frameX(), 0);
    frames(12);
    EXPECT_EQ(expression->getCurrentFrame(), 1);

    // Leaving and entering the stage again runs one chain, not two.
    expression->retain();
    expression->removeFromParentAndCleanup(false);
    scene()->addChild(expression);
    expression->release();
    EXPECT_EQ(expression->getCurrentFrame(), 0);
    // The strip restarts at frame 0, so 13 ticks pass the change at 12.
    frames(13);
    EXPECT_EQ(expression->getCurrentFrame(), 1);
    // At 33 ticks the new chain is still short of its change at 42. A leftover chain, one tick or
    // so into its 30-tick frame when the expression left, would come due near tick 29 and show
    // frame 0 here.
    frames(20);
    EXPECT_EQ(expression->getCurrentFrame(), 1);
}

TEST_F(KChatExpressionTest, FrameCountIntervalsAndTheKeyFrame) {
    KChatExpression* expression = KChatExpression::create("12");
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(expression->getFrameIntervals(), (std::vector<float>{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(expression->getKeyFrameIndex(), 1);
    engine::Sprite* still = expression->createSpriteByKeyFrame();
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getTexture(), expression->getMapTexture());
    // Key frame 1 of a strip with frames 24 wide starts at x = 1 * 24.
    EXPECT_EQ(still->getTextureRect().origin.x, 24);
    EXPECT_EQ(still->getTextureRect().size.width, 24);
    EXPECT_EQ(still->getTextureRect().size.height, 24);
    // A default-constructed expression has loaded no strip, so there is no still to cut and the
    // result is null.
    EXPECT_EQ(KChatExpression().createSpriteByKeyFrame(), nullptr);

    scene()->addChild(expression);
    frames(15);
    frames(16);
    // Each 0.25 s frame lasts 15 ticks, so 31 ticks pass the changes at 15 and 30 and reach frame
    // 2, at x = 2 * 24 = 48.
    EXPECT_EQ(expression->getCurrentFrame(), 2);
    EXPECT_EQ(expression->getTextureRect().origin.x, 48);
}

TEST_F(KChatExpressionTest, FramesAreHeldToTheLimitAsACountAndAsAList) {
    // "huge" counts 2^31 - 1 frames, "long" lists 100.
    for (const char* code : {"huge", "long"}) {
        KChatExpression* expression = KChatExpression::create(code);
        ASSERT_NE(expression, nullptr) << code;
        // Without the limit, the count in "huge" would ask for about 8 GB of floats.
        EXPECT_EQ(expression->getFrameIntervals().size(), size_t(KChatExpression::kMaxFrames)) << code;
    }
}

TEST_F(KChatExpressionTest, TheStripIsHeldUntilTheExpressionGoes) {
    KChatExpression* expression = KChatExpression::create("1");
    ASSERT_NE(expression, nullptr);
    expression->retain();
    // Draining drops the pool's pending release, so the reference taken above is what keeps the
    // expression alive, and the release below destroys it.
    engine::PoolManager::drainMainPool();
    engine::Texture* strip = expression->getMapTexture();
    strip->retain();
    const unsigned held = strip->retainCount();
    expression->setMapTexture(strip);  // the same: nothing changes
    EXPECT_EQ(strip->retainCount(), held);
    expression->release();
    // The test's own reference keeps the strip readable here; the one that went is the
    // expression's.
    EXPECT_EQ(strip->retainCount(), held - 1);
    strip->release();
}

TEST_F(KChatExpressionTest, CodesWithoutUsableFilesGiveNothing) {
    const char* refused[] = {
        "nocount",        "nostrip", "missing", "", "../x", "a/b", "a\\b", "..", "../chat/expression/1",
        "expression/../1"};
    for (const char* code : refused) EXPECT_EQ(KChatExpression::create(code), nullptr) << code;
    EXPECT_EQ(KChatExpression::create(nullptr), nullptr);
}

TEST_F(KChatExpressionTest, ACodeNamingASubfolderOpensNoFile) {
    // "sub/1" has usable files in a folder below the expression folder; it is never read.
    ASSERT_TRUE(engine::Files::getInstance().isFileExist("ui/chat/expression/sub/1.json"));
    // The file was just shown to exist, so null here comes from the code being refused, not from a
    // missing file.
    EXPECT_EQ(KChatExpression::create("sub/1"), nullptr);
    EXPECT_EQ(KChatExpression::create("sub\\1"), nullptr);
    // A plain code still loads in the same setup, so the two nulls above are not due to a missing
    // search path.
    EXPECT_NE(KChatExpression::create("1"), nullptr);
}

}  // namespace
