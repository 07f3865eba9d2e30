// Device utilities: the scrambler, hex text, versions by channel, device ids
// from the Java shell, and the text and geometry helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/channel/Framework.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/platform/Files.h"
#include "platform/StrUtil.h"
#include "platform/WUtil.h"

namespace {

using Bytes = std::vector<unsigned char>;

TEST(WUtilScrambler, OneByteTextGivesMaskTextAndPosition) {
    const std::string strKey = "K3y!Shared12";
    srand48(7);
    lrand48();  // the position draw: always 0 for one byte
    const unsigned char r = static_cast<unsigned char>(lrand48());
    srand48(7);
    const Bytes vOut = WUtil::EnCrypt("A", strKey);
    EXPECT_EQ(vOut, (Bytes{r, static_cast<unsigned char>('A' ^ 'K' ^ r), 0}));
}

TEST(WUtilScrambler, UnscramblingGivesBackTheTextForEveryDraw) {
    const std::string strKey = "K3y!Shared12";
    for (long nSeed = 1; nSeed <= 300; ++nSeed) {
        srand48(nSeed);
        std::string strText;
        const size_t n = 1 + static_cast<size_t>(lrand48() % 300);  // past 255 too
        for (size_t i = 0; i < n; ++i) {
            strText.push_back(static_cast<char>(1 + lrand48() % 255));
        }
        const Bytes vOut = WUtil::EnCrypt(strText, strKey);
        ASSERT_EQ(vOut.size(), n + 2);
        ASSERT_LT(vOut.back(), n);
        ASSERT_EQ(WUtil::DeCrypt(vOut, strKey), strText) << "seed " << nSeed;
        ASSERT_EQ(WGameCmUtil::DeCrypt(vOut, strKey), strText);
    }
}

TEST(WUtilScrambler, EmptyAndMalformedInput) {
    EXPECT_TRUE(WUtil::EnCrypt("", "key").empty());
    EXPECT_EQ(WUtil::DeCrypt(Bytes{}, "key"), "");
    EXPECT_EQ(WUtil::DeCrypt(Bytes{1, 0}, "key"), "");
    EXPECT_EQ(WUtil::DeCrypt(Bytes{1, 2, 3, 9}, "key"), "");  // position past the end
    // An empty key is a reported precondition; the text is then masked only.
    const long nReports = engine::assertCount();
    const Bytes vMasked = WUtil::EnCrypt("ab", "");
    EXPECT_EQ(engine::assertCount(), nReports + 1);
    EXPECT_EQ(WUtil::DeCrypt(vMasked, ""), "ab");
}

TEST(WUtilScrambler, HexText) {
    EXPECT_EQ(WUtil::transformBytesToString(Bytes{0x0A, 0xFF}), "0A,FF");
    EXPECT_EQ(WUtil::transformBytesToString(Bytes{0x00, 0xAB}), "00,AB");
    EXPECT_EQ(WUtil::transformBytesToString(Bytes{0x5C}), "5C");
    EXPECT_EQ(WUtil::transformBytesToString(Bytes{}), "");
}

// A resource root in a temporary folder with the version property lists.
class WUtilVersionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char szTemplate[] = "/tmp/wutil_res_XXXXXX";
        ASSERT_NE(mkdtemp(szTemplate), nullptr);
        m_strRoot = std::string(szTemplate) + "/";
        m_strOldRoot = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(m_strRoot);
        engine::channel::Framework::getInstance().reset();
    }
    void TearDown() override {
        engine::Files::getInstance().setResourceRoot(m_strOldRoot);
        engine::channel::Framework::getInstance().reset();
        engine::PoolManager::drainMainPool();
        std::system(("rm -rf '" + m_strRoot + "'").c_str());
    }
    void setChannel(const std::string& strId) {
        engine::channel::Config tConfig;
        tConfig.channelId = strId;
        engine::channel::Framework::getInstance().configure(tConfig);
    }
    void writePlist(const std::string& strName, const std::string& strEntries) {
        const std::string strPath = m_strRoot + strName;
        std::system(("mkdir -p \"$(dirname '" + strPath + "')\"").c_str());
        std::ofstream(strPath) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                               << strEntries << "</dict></plist>\n";
    }
    static std::string shortVersion(const std::string& strValue) {
        return "<key>CFBundleShortVersionString</key><string>" + strValue + "</string>";
    }

    std::string m_strRoot;
    std::string m_strOldRoot;
};

TEST_F(WUtilVersionTest, ChannelIdChoosesThePropertyList) {
    struct Case {
        int nChannel;
        const char* pPlist;
    };
    const Case vCases[] = {
        {1101, "icon/icon_mek/mek_Info.plist"},     {1110, "icon/icon_pp/pp_Info.plist"},
        {1111, "icon/icon_tb/tb_Info.plist"},       {1112, "icon/icon_souyoupindao/souyoupindao_Info.plist"},
        {1113, "icon/icon_18183/18183_Info.plist"}, {1114, "icon/icon_gaoquwang/gaoquwang_Info.plist"},
        {1100, "info/plom-pc/Info.plist"},          {0, "info/plom-pc/Info.plist"},
    };
    for (const Case& c : vCases) {
        EXPECT_STREQ(WUtil::getPlistName(c.nChannel), c.pPlist) << c.nChannel;
    }
    setChannel("1112");
    EXPECT_EQ(WUtil::GetChannelId(), 1112);
    setChannel("abc");
    EXPECT_EQ(WUtil::GetChannelId(), 0);
}

TEST_F(WUtilVersionTest, AppVersionIsCutBeforeTheThirdDot) {
    setChannel("1112");
    const std::string strPlist = "icon/icon_souyoupindao/souyoupindao_Info.plist";
    const struct {
        const char* pValue;
        const char* pAppVersion;
    } vCases[] = {{"2.0.1.7", "2.0.1"}, {"2.0.1", "2.0.1"}, {"2.0", "2.0"}, {"1.2.3.4.5", "1.2.3"}};
    for (const auto& c : vCases) {
        writePlist(strPlist, shortVersion(c.pValue) + "<key>CFBundleVersion</key><string>77</string>");
        EXPECT_EQ(WUtil::getAppVersion(), c.pAppVersion) << c.pValue;
        EXPECT_EQ(WUtil::getBundleShortVersionString(), c.pValue);
        EXPECT_EQ(WUtil::getBuildVersion(), "77");
    }
    writePlist(strPlist, "<key>Other</key><string>x</string>");
    EXPECT_EQ(WUtil::getAppVersion(), "1.0.0");
    EXPECT_EQ(WUtil::getBuildVersion(), "1.0.0");
    // Another channel's list is not there: every version is the default.
    setChannel("1100");
    EXPECT_EQ(WUtil::getPlistDict(), nullptr);
    EXPECT_EQ(WUtil::getBundleShortVersionString(), "1.0.0");
}

class WUtilDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::JavaBridge::getInstance().clearHandlers();
        engine::JavaShell::getInstance().reset();
    }
    void TearDown() override {
        engine::JavaShell::getInstance().uninstall();
        engine::JavaShell::getInstance().setDevice(engine::JavaShell::Device());
    }
};

TEST_F(WUtilDeviceTest, IdsAreCutToTheirLengthAndShortArraysKeptWhole) {
    // Without the shell's methods every query answers "".
    EXPECT_EQ(WUtil::GetUDID(), "");
    EXPECT_EQ(WUtil::getWriteablePath(), "");
    WUtil::openURL("http://example.invalid/");

    engine::JavaShell::getInstance().install();
    engine::JavaShell::Device tDevice;
    tDevice.uuid = std::string(40, 'u') + "EXTRA";
    tDevice.oldUdid = "short-id";
    tDevice.macAddress = "00:11:22:33:44:55:66";
    tDevice.writablePath = "/data/files";
    engine::JavaShell::getInstance().setDevice(tDevice);
    EXPECT_EQ(WUtil::GetUDID(), std::string(40, 'u'));
    EXPECT_EQ(WUtil::GetOldUDID(), "short-id");
    EXPECT_EQ(WUtil::getMacAdrr(), "00:11:22:33:44:55");
    EXPECT_EQ(WUtil::getWriteablePath(), "/data/files");
    WUtil::openURL("http://example.invalid/page");
    EXPECT_EQ(engine::JavaShell::getInstance().openedUrls(),
              std::vector<std::string>{"http://example.invalid/page"});
}

TEST(WUtilText, StringSplit) {
    const struct {
        const char* pText;
        std::vector<std::string> vFields;
    } vCases[] = {
        {"a,b,,c,", {"a", "b", "", "c"}},
        {",a", {"a"}},
        {",,a", {"", "a"}},
        {",", {}},
        {"", {}},
        {"abc", {"abc"}},
    };
    for (const auto& c : vCases) {
        std::vector<std::string> vOut = {"old"};
        WUtil::stringSplit(c.pText, ',', vOut);
        EXPECT_EQ(vOut, c.vFields) << c.pText;
    }
}

TEST(WUtilText, CharacterClassesAndTrimming) {
    EXPECT_FALSE(WUtil::IsStrInAlphabetOrNum(""));
    EXPECT_TRUE(WUtil::IsStrInAlphabetOrNum("ab12"));
    EXPECT_FALSE(WUtil::IsStrInAlphabetOrNum("a_b"));
    EXPECT_TRUE(WUtil::isDigit(""));
    EXPECT_TRUE(WUtil::isDigit("0129"));
    EXPECT_FALSE(WUtil::isDigit("12a"));

    std::string strText = " \t\n a b  ";
    EXPECT_EQ(WUtil::trim(strText), "a b  ");
    EXPECT_EQ(strText, "a b  ");

    const struct {
        const char* pIn;
        const char* pBoth;
        const char* pLeft;
        const char* pRight;
    } vTrims[] = {{"  a  ", "a", "a  ", "  a"},
                  {"a", "a", "a", "a"},
                  {"   ", "", "", ""},
                  {"\ta ", "\ta", "\ta ", "\ta"}};
    for (const auto& c : vTrims) {
        std::string strBoth = c.pIn, strLeft = c.pIn, strRight = c.pIn;
        StrUtil::TrimSpace(strBoth);
        StrUtil::TrimSpaceL(strLeft);
        StrUtil::TrimSpaceR(strRight);
        EXPECT_EQ(strBoth, c.pBoth);
        EXPECT_EQ(strLeft, c.pLeft);
        EXPECT_EQ(strRight, c.pRight);
    }
    std::vector<std::string> vFields = {"kept"};
    StrUtil::Split("a,,b,", ',', vFields);
    EXPECT_EQ(vFields, (std::vector<std::string>{"kept", "a", "", "b"}));
}

TEST(WUtilText, Utf8CountsAndLimitedString) {
    const char* pMixed = u8"ab中文c";
    int nSingle = -1, nMulti = -1, nTotal = -1;
    WUtil::getCountOfCharInUTF8(pMixed, nSingle, nMulti);
    EXPECT_EQ(nSingle, 3);
    EXPECT_EQ(nMulti, 2);
    EXPECT_EQ(WUtil::getCountOfCharInUTF8(pMixed, nTotal), 5);
    EXPECT_EQ(nTotal, 5);
    // A stray continuation byte and a truncated sequence do not read past the end.
    WUtil::getCountOfCharInUTF8("a\x80\xE4", nSingle, nMulti);
    EXPECT_EQ(nSingle, 1);
    EXPECT_EQ(nMulti, 1);

    EXPECT_EQ(WUtil::getLimitedString("abc", 5), "abc");
    EXPECT_EQ(WUtil::getLimitedString("abcdef", 3), "abc...");
    EXPECT_EQ(WUtil::getLimitedString(u8"a中文", 2), u8"a中...");  // a wide one may pass the limit by one
    EXPECT_EQ(WUtil::getLimitedString(u8"中文", 4), u8"中文");
}

TEST(WUtilText, TimeAndGeometry) {
    int h = 0, m = 0, s = 0;
    WUtil::seconds2hms(3725, h, m, s);
    EXPECT_EQ((std::vector<int>{h, m, s}), (std::vector<int>{1, 2, 5}));
    const engine::Size tContainer(100, 50), tItem(10, 20);
    const engine::Point tBottomLeft = WUtil::posTL2BL(engine::Point(5, 10), tContainer, tItem);
    EXPECT_EQ(tBottomLeft, engine::Point(5, 20));
    EXPECT_EQ(WUtil::posTL2Center(engine::Point(5, 10), tContainer, tItem), engine::Point(10, 30));
    EXPECT_EQ(WUtil::GetWindowSizeInPixels(), engine::Size(960, 640));
}

}  // namespace
