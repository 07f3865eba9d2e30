// The help-text pool over files of its own: the paragraphs of a key in
// order, and an empty list for everything that is not such an array.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "ui/base/xpMarkNotifyJsonPool.h"

namespace {

// The resource root belongs to the shared Files instance, so every test borrows it: SetUp saves
// the old path and points it at a temporary folder, and TearDown puts it back for whatever runs
// next in the process.
class xpMarkNotifyJsonPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_strOldRoot = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(m_tRoot.path());
    }
    void TearDown() override { engine::Files::getInstance().setResourceRoot(m_strOldRoot); }
    // Writes the help file of the resource root.
    void writeHelp(const std::string& json) {
        std::string folder = m_tRoot.path() + "/ui/worldmap";
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a pool is made. It doesn't create folders, hence the call above.
        std::ofstream(folder + "/marknotify.json", std::ios::binary) << json;
    }
    static std::vector<std::string> listOf(const DynArray<std::string>& lines) {
        std::vector<std::string> out;
        for (int i = 0; i < lines.length(); ++i) out.push_back(lines[i]);
        return out;
    }

    enginetest::TempFolder m_tRoot;
    std::string m_strOldRoot;
};

TEST_F(xpMarkNotifyJsonPoolTest, KeyGivesItsParagraphsInOrderAsNewLists) {
    writeHelp(u8R"({"帮助信息": {"天赋": ["<cFF0000>一</c>", "二<c00FF00>绿</c>", "三"], "其他": ["x"]}})");
    xpMarkNotifyJsonPool pool(xpMarkNotifyJsonPool::kFile);
    DynArray<std::string> first = pool.getHelpString(u8"天赋");
    const std::vector<std::string> expected = {u8"<cFF0000>一</c>", u8"二<c00FF00>绿</c>", u8"三"};
    EXPECT_EQ(listOf(first), expected);
    DynArray<std::string> second = pool.getHelpString(u8"天赋");
    EXPECT_TRUE(first == second);
    // Changing one list checks two things: that the list handed out earlier is separate, and that
    // a later call still gives the original text.
    first[0] = "changed";
    EXPECT_EQ(listOf(second), expected) << "each call gives a list of its own";
    EXPECT_EQ(listOf(pool.getHelpString(u8"天赋")), expected);
}

TEST_F(xpMarkNotifyJsonPoolTest, AnythingButAnArrayOfStringsGivesWhatStringsThereAre) {
    struct Case {
        const char* name;
        const char* json;  // null: no file
        std::vector<std::string> expected;
    };
    // The malformed file breaks off after a whole "a", yet gives nothing. In the mixed array the
    // strings are kept in order and the rest is skipped; the nested "b" is not lifted out.
    const Case cases[] = {
        {"missing file", nullptr, {}},
        {"malformed file", u8R"({"帮助信息": {"天赋": ["a")", {}},
        {"empty file", "", {}},
        {"no help object", u8R"({"天赋": ["a"]})", {}},
        {"help not an object", u8R"({"帮助信息": ["a"]})", {}},
        {"missing key", u8R"({"帮助信息": {"其他": ["a"]}})", {}},
        {"value not an array", u8R"({"帮助信息": {"天赋": "a"}})", {}},
        {"value an object", u8R"({"帮助信息": {"天赋": {"a": "b"}}})", {}},
        {"non-string elements", u8R"({"帮助信息": {"天赋": [1, "a", null, ["b"], "c", true]}})", {"a", "c"}},
        {"empty array", u8R"({"帮助信息": {"天赋": []}})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a case with no file would find the one written by the case before. Removing
        // a folder that doesn't exist is no error, so the first case passes through here too.
        std::filesystem::remove_all(m_tRoot.path() + "/ui");
        if (c.json != nullptr) writeHelp(c.json);
        // A new pool for each case, so nothing read from the previous file can carry over.
        xpMarkNotifyJsonPool pool(xpMarkNotifyJsonPool::kFile);
        DynArray<std::string> lines = pool.getHelpString(u8"天赋");
        // Empty still means a real array of length 0, not the null array.
        EXPECT_FALSE(lines.isNull());
        EXPECT_EQ(listOf(lines), c.expected);
    }
}

TEST_F(xpMarkNotifyJsonPoolTest, ShippedFileHoldsTheTalentParagraphs) {
    // Replaces the temporary root for this test only; TearDown still restores the path saved in
    // SetUp.
    engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
    xpMarkNotifyJsonPool pool(xpMarkNotifyJsonPool::kFile);
    EXPECT_GE(pool.getHelpString(u8"天赋").length(), 1);
}

}  // namespace
