// The build settings file and the screens' font settings, with their
// fallbacks for missing files, keys, groups and entries.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorUtil.h"

namespace {

// Points file lookup at the test settings folder and puts the old root back afterwards. A test may
// call useRoot() again to read the shipped files; TearDown restores the saved root in either case.
class ResourceRootTest : public ::testing::Test {
  protected:
    void useRoot(const char* root) { engine::Files::getInstance().setResourceRoot(root); }
    void SetUp() override {
        m_sOldRoot = engine::Files::getInstance().getResourceRoot();
        useRoot(TEST_FIXTURES_DIR "/qor/settings");
    }
    void TearDown() override {
        engine::Files::getInstance().setResourceRoot(m_sOldRoot);
        engine::PoolManager::drainMainPool();
    }
    std::string m_sOldRoot;
};

using QorSettingTest = ResourceRootTest;

TEST_F(QorSettingTest, ValuesAndPhoneType) {
    qorSetting setting("ipad.plist");
    // The model text in the file decides the type: 2 here, 1 for the iphone file and 0 for
    // whatever is not recognised.
    EXPECT_EQ(setting.getPhoneType(), 2);
    EXPECT_STREQ(setting.getValue("release"), "1");
    EXPECT_STREQ(setting.getValue("releasedns"), "http://dns.test/");
    EXPECT_STREQ(setting.getValue("guidestate"), "0");  // the reader gives numbers as text
    EXPECT_STREQ(setting.getValue("nested"), "");       // not a text
    EXPECT_STREQ(setting.getValue("skipDnsSelect"), "");
    // A null key, an absent key and a value that is not text all read as an empty string, never as
    // a null pointer, so callers can compare the result directly.
    EXPECT_STREQ(setting.getValue(nullptr), "");

    struct Case {
        const char* file;
        int phoneType;
    };
    // A model that matches nothing, a file whose root is an array and an absent file all end at
    // type 0 without an error.
    const Case cases[] = {
        {"iphone.plist", 1},
        {"unknown_model.plist", 0},  // compared exactly
        {"array_root.plist", 0},     // not a dictionary
        {"missing.plist", 0},
    };
    for (const Case& c : cases) {
        qorSetting other(c.file);
        EXPECT_EQ(other.getPhoneType(), c.phoneType) << c.file;
    }
}

// Construction does not fail without the file; the object just has no values.
TEST_F(QorSettingTest, MissingFileReadsEmpty) {
    qorSetting setting("missing.plist");
    for (const char* key : {"model", "release", "releasedns", "guidestate"}) {
        EXPECT_STREQ(setting.getValue(key), "") << key;
    }
}

TEST_F(QorSettingTest, ShippedSettingsHaveEveryKey) {
    useRoot(PROJECT_RESOURCES_DIR);
    // Without an argument the object reads its default file under the shipped resources.
    qorSetting setting;
    EXPECT_EQ(setting.getPhoneType(), 0);
    for (const char* key : {"model", "release", "releasedns", "showDebugInfo", "guidestate", "skipDnsSelect",
                            "defaultDnsAddress", "matchServerVersion"}) {
        // A missing key would read as empty text, so a value that is not empty proves the key is
        // there.
        EXPECT_STRNE(setting.getValue(key), "") << key;
    }
}

using QorFontPoolTest = ResourceRootTest;

// Compares the three parts of a setting. The text in what names the case in a failure message,
// since many calls share these lines.
void expectSetting(const qorFontSetting& s, const char* name, float size, engine::Color3 colour,
                   const char* what) {
    EXPECT_STREQ(s.getFontType(), name) << what;
    EXPECT_FLOAT_EQ(s.getFontSize(), size) << what;
    EXPECT_EQ(s.getFontColor(), colour) << what;
}

TEST_F(QorFontPoolTest, SettingsByKeyAndPosition) {
    qorFontPool pool("fonts_full.json");
    const engine::Color3 def(10, 20, 30);
    // This is the base that the cases below fall back to: a part which an entry lacks is taken
    // from here.
    expectSetting(pool.getDefaultSetting(), "Plain Face", 22, def, "default");

    struct Case {
        const char* key;
        const char* name;
        float size;
        engine::Color3 colour;
    };
    // Parts fall back one by one: sizeOnly has its own size 16 but the default's name and colour.
    // A colour that cannot be read is different, as badColor gives black and not the default 10,
    // 20, 30.
    const Case cases[] = {
        {"title", "Round Face", 30, {200, 100, 0}}, {"sizeOnly", "Plain Face", 16, def},
        {"unknownType", "Plain Face", 22, def},  // falls back to the default's name
        {"badColor", "Plain Face", 22, {0, 0, 0}},  {"notObject", "Plain Face", 22, def},
        {"missing", "Plain Face", 22, def},
    };
    for (const Case& c : cases) {
        expectSetting(pool.getFontSetting(u8"商店", c.key), c.name, c.size, c.colour, c.key);
    }
    // Callers name groups in GBK and convert them.
    expectSetting(pool.getFontSetting(qorUtil::atu_rtBuf("\xC9\xCC\xB5\xEA"), "title"), "Round Face", 30,
                  {200, 100, 0}, "gbk group");
    expectSetting(pool.getFontSetting("no group", "title"), "Plain Face", 22, def, "no group");

    // Here entries are found by position in an array. Element 0 brings only its colour and element
    // 1 only its name. An index outside the array, below zero or past its end, gives the default
    // and is not an error.
    expectSetting(pool.getFontSettingArrObj(u8"列表", 0), "Plain Face", 22, {1, 2, 3}, "element 0");
    expectSetting(pool.getFontSettingArrObj(u8"列表", 1), "Round Face", 22, def, "element 1");
    expectSetting(pool.getFontSettingArrObj(u8"列表", 2), "Plain Face", 22, def, "past the end");
    expectSetting(pool.getFontSettingArrObj(u8"列表", -1), "Plain Face", 22, def, "negative");
    expectSetting(pool.getFontSettingArrObj(u8"不是数组", 0), "Plain Face", 22, def, "not an array");

    // Turns a short font key into a face name. The second argument comes back when the key is
    // null, unknown or mapped to something that is not text.
    EXPECT_STREQ(pool.mapFontType("round", "x"), "Round Face");
    EXPECT_STREQ(pool.mapFontType("bad", "x"), "x");  // not a text
    EXPECT_STREQ(pool.mapFontType("none", "x"), "x");
    EXPECT_STREQ(pool.mapFontType(nullptr, "x"), "x");
}

TEST_F(QorFontPoolTest, FallbacksWithoutMapDefaultOrFile) {
    // Where no default setting can be built, the base is an empty name, size 0 and black.
    const engine::Color3 black(0, 0, 0);
    qorFontPool noMap("fonts_nomap.json");
    expectSetting(noMap.getFontSetting(u8"商店", "title"), "", 0, black, "no map");

    qorFontPool noDefault("fonts_nodefault.json");
    expectSetting(noDefault.getDefaultSetting(), "", 0, black, "no default entry");
    // A missing default does not spoil the entries themselves: the title still has its own name
    // and size, and only its colour comes from the empty base.
    expectSetting(noDefault.getFontSetting(u8"商店", "title"), "Round Face", 30, black, "no default entry");

    qorFontPool missing("missing.json");
    expectSetting(missing.getFontSetting(u8"商店", "title"), "", 0, black, "no file");
    expectSetting(missing.getFontSettingArrObj(u8"列表", 0), "", 0, black, "no file");
    // With no file there is no map either, so the caller's fallback name is returned.
    EXPECT_STREQ(missing.mapFontType("round", "fallback"), "fallback");
}

TEST_F(QorFontPoolTest, LabelInTheSettingsFont) {
    qorFontPool pool("fonts_full.json");
    // The label takes name, size and colour from the same lookup as getFontSetting(), so it must
    // match the title values tested above: Round Face, 30 and 200, 100, 0.
    engine::TtfLabel* label = pool.createLabelTTF("abc", u8"商店", "title");
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "abc");
    EXPECT_STREQ(label->getFontName(), "Round Face");
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getColor(), engine::Color3(200, 100, 0));
}

TEST_F(QorFontPoolTest, ShippedFontSettings) {
    useRoot(PROJECT_RESOURCES_DIR);
    qorFontPool pool;
    // A broken or missing shipped file would give an empty name and size 0, so these two checks
    // prove that it was found and read.
    EXPECT_STRNE(pool.getDefaultSetting().getFontType(), "");
    EXPECT_GT(pool.getDefaultSetting().getFontSize(), 0);
    // The group the mercenary skill screen asks for, by its GBK name.
    const qorFontSetting title =
        pool.getFontSetting(qorUtil::atu_rtBuf("\xD3\xB6\xB1\xF8\xBC\xBC\xC4\xDC\xD1\xA7\xCF\xB0"), "title");
    // A group or key that is not found quietly gives the default setting. This size is therefore
    // tied to the entry in the shipped file and must change together with it.
    EXPECT_FLOAT_EQ(title.getFontSize(), 24);
}

}  // namespace
