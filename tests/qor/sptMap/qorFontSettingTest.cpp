/*
 * Checks what a fresh font setting holds and that a copy keeps its own name text, size and colour
 * once the source has changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "qor/sptMap/qorFontSetting.h"

TEST(qorFontSettingTest, DefaultIsUnnamedSizeZeroBlack) {
    const qorFontSetting setting;
    EXPECT_STREQ(setting.getFontType(), "");
    EXPECT_EQ(setting.getFontSize(), 0.0f);
    EXPECT_EQ(setting.getFontColor(), engine::Color3(0, 0, 0));
}

TEST(qorFontSettingTest, CopiesKeepTheirOwnValuesAndNameText) {
    qorFontSetting original;
    std::string name = "Round Face";
    original.setFontType(name.c_str());
    original.setFontSize(18.5f);
    original.setFontColor(engine::Color3(10, 20, 30));
    EXPECT_EQ(original.getFontColor(), engine::Color3(10, 20, 30));

    qorFontSetting copied(original);
    // Built first and assigned on the next line, so that assignment runs; the line above covers
    // the copy constructor.
    qorFontSetting assigned;
    assigned = original;
    // The source text goes away and the original changes: the copies keep theirs.
    name.assign("Other Face");
    original.setFontType(name.c_str());
    original.setFontColor(engine::Color3(1, 2, 3));
    original.setFontSize(9);
    for (const qorFontSetting* s : {&copied, &assigned}) {
        EXPECT_STREQ(s->getFontType(), "Round Face");
        EXPECT_EQ(s->getFontSize(), 18.5f);
        EXPECT_EQ(s->getFontColor(), engine::Color3(10, 20, 30));
    }
    // A null name is accepted and reads back as an empty string, so a reader of the name gets text
    // and no null pointer.
    original.setFontType(nullptr);
    EXPECT_STREQ(original.getFontType(), "");
}
