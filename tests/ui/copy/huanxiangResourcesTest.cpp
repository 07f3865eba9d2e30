// What the illusion copy windows read from Resources/: the font group "幻象"
// with its four settings, and the help lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Json.h"
#include "qor/base/NoticeFixture.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"

namespace {

using huanxiangResourcesTest = noticetest::NoticeFixture;

// Looks up each font setting through a fresh pool and walks a parsed help file, so a missing or
// mistyped resource entry fails here and not in a window.
TEST_F(huanxiangResourcesTest, TheFontGroupHasItsFourSettings) {
    qorFontPool pool;
    struct Case {
        const char* key;
        float size;
    };
    for (const Case& c : {Case{"幻星", 22}, Case{"幻象", 22}, Case{"首杀", 20}, Case{"故事", 18}}) {
        const qorFontSetting setting = pool.getFontSetting("幻象", c.key);
        EXPECT_FLOAT_EQ(setting.getFontSize(), c.size) << c.key;
    }
}

TEST_F(huanxiangResourcesTest, TheHelpFileHoldsLinesOfText) {
    engine::json::Node* help = qorUtil::createJson("ui/fubeng/huanxianghelp.json");
    ASSERT_NE(help, nullptr);
    engine::json::Node* lines = engine::json::getObjectItem(help, "desinfo");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->type, engine::json::TypeArray);
    // An empty array would pass the loop below without checking a single line, so at least one
    // entry is required.
    EXPECT_GT(engine::json::getArraySize(lines), 0);
    for (int i = 0; i < engine::json::getArraySize(lines); ++i) {
        EXPECT_EQ(engine::json::getArrayItem(lines, i)->type, engine::json::TypeString) << i;
    }
    // The parsed tree belongs to the caller and is freed by hand. The items are part of it, so
    // this comes after the last look at them.
    engine::json::free(help);
}

}  // namespace
