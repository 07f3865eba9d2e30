// The start sequence: DNS document and resource list from the local copies,
// the package or the network; list parsing; failures, retries and the notice.
#include <string>
#include <vector>

#include "qor/base/MessageNotify.h"
#include "qor/base/qorNetResInfo.h"
#include "qor/res/ResFixture.h"
#include "ui/loagin/CQAppInfo.h"

namespace restest {
namespace {

using Fault = peer::ResourceTestServer::Fault;

class ResStartTest : public ResFixture {};

// With the network flag off, both documents are taken from the cache inside startConnectDns().
// That is why step 4 and both addresses are there before a frame has run, while the request count
// is still zero. The network then brings the stored copies up to date.
TEST_F(ResStartTest, LocalCopiesMakeReadyWithoutNetworkThenRefreshInBackground) {
    writeCache(kDnsName, dnsDocument());
    writeCache(kListName, "a.png|0|1\nb.png|1|2");
    mgr()->setIsEffectDnsByNetwork(false);
    mgr()->startConnectDns(server().dnsUrl().c_str());
    EXPECT_EQ(mgr()->getStep(), 4);
    EXPECT_EQ(mgr()->getGameHttpAddr(), "http://game.test/");
    EXPECT_EQ(mgr()->getResPostAddr(), postAddr());
    EXPECT_EQ(server().requestCount(), 0u);

    frame();  // two lines
    // The first tick reads both lines but does not report ready yet: that takes a further tick,
    // which finds no text left. Even a very short list therefore costs two frames.
    EXPECT_FALSE(mgr()->getIsReady());
    frame();  // finds the end, then sends the DNS request
    EXPECT_TRUE(mgr()->getIsReady());
    EXPECT_EQ(mgr()->getResInfoCount(), 2u);
    settle();
    EXPECT_EQ(server().dnsCount(), 1u);
    EXPECT_EQ(mgr()->getDnsState(), 3);
    // The DNS answer alone does not send the list request. It goes out in a later frame, so the
    // new list can still be put on the server below.
    EXPECT_TRUE(server().posts().empty());

    // One line against the two in the cache: the count of 2 checked at the end can only come from
    // the old table, while the file on disk holds the new text.
    serve(kListName, "c.png|0|3");
    frame();
    settle();
    ASSERT_EQ(server().posts().size(), 1u);
    EXPECT_EQ(server().posts()[0], std::vector<std::string>{kListName});
    // Stored for the next start; the running table is unchanged.
    EXPECT_EQ(read(cachePath(kListName)), "c.png|0|3");
    EXPECT_EQ(read(cachePath(kDnsName)), dnsDocument());
    EXPECT_EQ(mgr()->getResInfoCount(), 2u);
    EXPECT_EQ(mgr()->getResConfigState(), 3);
}

// Nothing is written to the cache, so with the flag off both documents must come from the package.
// Their host, pkg.test, differs from the game.test of dnsDocument(), which shows which copy was
// read.
TEST_F(ResStartTest, PackageCopiesServeWhenTheCacheHasNone) {
    writePackage(kDnsName, "{\"gameHttp\":\"http://pkg.test/\",\"resposthttp\":\"http://pkg.test/res?version=9\"}");
    writePackage(kListName, "p.png|0|0");
    mgr()->setIsEffectDnsByNetwork(false);
    mgr()->startConnectDns(server().dnsUrl().c_str());
    frames(2);
    EXPECT_TRUE(mgr()->getIsReady());
    EXPECT_EQ(mgr()->getGameHttpAddr(), "http://pkg.test/");
    // Already names a version: nothing appended.
    EXPECT_EQ(mgr()->getResPostAddr(), "http://pkg.test/res?version=9");
    EXPECT_NE(mgr()->getResInfo("p.png"), nullptr);
}

// Version info "0" gives a flag that starts as true and can be switched off; "1" gives one that
// starts as false and ignores the setter. The version is set before each resetManager() so that
// the fresh manager's starting value is seen under it.
TEST_F(ResStartTest, DnsByNetworkFlagIsFixedInAReleaseBuild) {
    CQAppInfo* info = CQDataGlobal::sharedData()->getAppInfo();
    ASSERT_NE(info, nullptr);
    // The app info is shared by the whole process, so the old version is put back at the end. The
    // checks after the change are EXPECTs, which do not return early and so cannot skip that last
    // line.
    const std::string oldVersion = info->getVersionInfo();
    info->setVersionInfo("0");
    resetManager();
    EXPECT_TRUE(mgr()->getIsEffectDnsByNetwork());
    mgr()->setIsEffectDnsByNetwork(false);
    EXPECT_FALSE(mgr()->getIsEffectDnsByNetwork());

    info->setVersionInfo("1");
    resetManager();
    EXPECT_FALSE(mgr()->getIsEffectDnsByNetwork());
    mgr()->setIsEffectDnsByNetwork(true);
    EXPECT_FALSE(mgr()->getIsEffectDnsByNetwork());
    info->setVersionInfo(oldVersion);
}

TEST_F(ResStartTest, ShippedPackageCarriesBothDocuments) {
    // The project's own resources as the package.
    struct RootGuard {
        // Must stay declared before the member below: members are initialised in declaration
        // order, and the old root is read through this reference.
        engine::Files& files = engine::Files::getInstance();
        const std::string old = files.getResourceRoot();
        RootGuard() {
            files.removeAllSearchPaths();
            files.setResourceRoot(PROJECT_RESOURCES_DIR);
        }
        // Runs on every way out of the test, including the early return of a failed ASSERT, so
        // later tests do not inherit the project's resources as their root.
        ~RootGuard() { files.setResourceRoot(old); }
    } guard;
    mgr()->setIsEffectDnsByNetwork(false);
    mgr()->startConnectDns(server().dnsUrl().c_str());
    EXPECT_EQ(mgr()->getStep(), 4);
    // The shipped DNS document names the loopback addresses of the settings.
    const qorSetting shipped;
    const std::string gameAddr = shipped.getValue("defaultDnsAddress");
    const std::string shippedPost = shipped.getValue("resposthttp");
    // Without this check a missing setting would let the next comparison pass with two empty
    // strings.
    ASSERT_FALSE(gameAddr.empty());
    EXPECT_EQ(mgr()->getGameHttpAddr(), gameAddr);
    EXPECT_EQ(mgr()->getResPostAddr(), shippedPost + "?version=" + WUtil::getAppVersion());
    // Two frames are enough only while the shipped list fits into the thousand lines read by the
    // first one. A longer list needs a further tick for each started thousand.
    frames(2);
    EXPECT_TRUE(mgr()->getIsReady());
    EXPECT_GT(mgr()->getResInfoCount(), 0u);
    ASSERT_NE(mgr()->getResInfo("export/map1.m"), nullptr);
    EXPECT_TRUE(mgr()->getResInfo("export/map1.m")->getIsGzip());
    qorNetResInfo* tile = mgr()->getResInfo("export/png24/map1_0_0.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->getExist());
}

// The cached documents are decoys: old.test and old.png would show up in the checks if the local
// copies were used in spite of the flag.
TEST_F(ResStartTest, NetworkStartIgnoresLocalCopiesAndStoresWhatArrives) {
    writeCache(kDnsName, "{\"gameHttp\":\"http://old.test/\"}");
    writeCache(kListName, "old.png|0|0");
    serve(kListName, "new.png|1|ff\nexport/png24/t.png|0|0\n");
    ASSERT_TRUE(mgr()->getIsEffectDnsByNetwork());  // not a release build
    mgr()->startConnectDns(server().dnsUrl().c_str());
    // The DNS request is still under way here. The first settle() below delivers its answer and
    // moves the step to 2, the second delivers the list and moves it to 4.
    EXPECT_EQ(mgr()->getStep(), 0);
    EXPECT_EQ(mgr()->getDnsState(), 2);
    settle();
    EXPECT_EQ(mgr()->getStep(), 2);
    EXPECT_EQ(mgr()->getGameHttpAddr(), "http://game.test/");
    EXPECT_EQ(read(cachePath(kDnsName)), dnsDocument());
    settle();
    EXPECT_EQ(mgr()->getStep(), 4);
    // The list is stored exactly as it came, with its final newline, not rebuilt from the parsed
    // entries.
    EXPECT_EQ(read(cachePath(kListName)), "new.png|1|ff\nexport/png24/t.png|0|0\n");
    frames(2);
    ASSERT_TRUE(mgr()->getIsReady());
    EXPECT_EQ(mgr()->getResInfo("old.png"), nullptr);
    ASSERT_NE(mgr()->getResInfo("new.png"), nullptr);
    EXPECT_TRUE(mgr()->getResInfo("new.png")->getIsGzip());
    // Tiles are marked present in the package once the list is read.
    qorNetResInfo* tile = mgr()->getResInfo("export/png24/t.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->getExist());
    EXPECT_EQ(tile->getPathType(), 1);
    // The DNS address: the base and the formatted suffix only.
    EXPECT_EQ(mgr()->getDnsAddr(), server().dnsUrl() + "?channel=" + std::to_string(WUtil::GetChannelId()) +
                                       "&version=" + WUtil::getAppVersion());
}

// The base address must be joined to the suffix as plain text. If it were part of the format
// string, its %s, %n and %d would consume arguments meant for the suffix.
TEST_F(ResStartTest, BaseWithPercentSignsIsNotAFormat) {
    mgr()->setIsEffectDnsByNetwork(false);
    writeCache(kDnsName, dnsDocument());
    writeCache(kListName, "");
    mgr()->startConnectDns("http://127.0.0.1:1/%s%n%d");
    // With position 0, rfind() can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(mgr()->getDnsAddr().rfind("http://127.0.0.1:1/%s%n%d?channel=", 0), 0u);
}

// With the area server known, the DNS state is 3 within the call and the start goes straight to
// step 2. No DNS answer will arrive, so the package document is there to supply the addresses.
TEST_F(ResStartTest, KnownGameAreaServerSkipsTheDnsRequest) {
    CQDataGlobal::sharedData()->setGameAreaServer("http://area.test/");
    writePackage(kDnsName, dnsDocument());
    serve(kListName, "x.png|0|0");
    mgr()->startConnectDns(server().dnsUrl().c_str());
    EXPECT_EQ(mgr()->getDnsState(), 3);
    EXPECT_EQ(mgr()->getStep(), 2);  // the flag is set: the list comes from the network
    settle();
    frames(2);
    EXPECT_TRUE(mgr()->getIsReady());
    // After a start from local copies the DNS refresh follows once the manager is ready. These
    // extra frames leave time for such a request, so the zero count below means that none was
    // sent.
    frames(2);
    settle();
    EXPECT_EQ(server().dnsCount(), 0u);
    EXPECT_EQ(server().posts().size(), 1u);
}

TEST_F(ResStartTest, DocumentWithoutServerAddressKeepsTheBuiltInOne) {
    // Whatever the shared settings hold (they are read once per process).
    const std::string builtIn = qorSetting::sharedQorSetting()->getValue("resposthttp");
    // The document has no "resposthttp" entry, so the address from the settings stays in use and
    // gets the version appended.
    writeCache(kDnsName, "{\"gameHttp\":\"http://game.test/\"}");
    writeCache(kListName, "");
    mgr()->setIsEffectDnsByNetwork(false);
    mgr()->startConnectDns(server().dnsUrl().c_str());
    EXPECT_EQ(mgr()->getResPostAddr(), builtIn + "?version=" + WUtil::getAppVersion());
    // A second start does not append the version again.
    mgr()->startConnectDns(server().dnsUrl().c_str());
    EXPECT_EQ(mgr()->getResPostAddr(), builtIn + "?version=" + WUtil::getAppVersion());
}

TEST_F(ResStartTest, UnchangedMarkerKeepsTheLocalList) {
    // All three answers mean that there is no new list: neither the stored file nor the table read
    // from it may change. Content after the 64 marker bytes makes no difference, and an empty
    // answer must not wipe the local copy.
    const struct {
        const char* label;
        std::string content;
    } cases[] = {
        {"64 marker bytes, then more", std::string(64, '\xCD') + "zz"},
        {"shorter than 64", std::string(10, '\xCD')},
        {"empty", std::string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        resetManager();
        writeCache(kListName, "local.png|0|0");
        writeCache(kDnsName, dnsDocument());
        serve(kListName, c.content);
        mgr()->startConnectDns(server().dnsUrl().c_str());  // flag set: both from the network
        // One delivery for the DNS answer and one for the list answer, which is requested only
        // after the first.
        settle();
        settle();
        frames(2);
        ASSERT_TRUE(mgr()->getIsReady());
        EXPECT_EQ(read(cachePath(kListName)), "local.png|0|0");
        EXPECT_NE(mgr()->getResInfo("local.png"), nullptr);
    }
}

TEST_F(ResStartTest, ListLinesAreParsedOrSkipped) {
    writeCache(kDnsName, dnsDocument());
    // A line needs exactly three fields: path, gzip flag and a hexadecimal check value. Leading
    // blanks and the carriage return of "b.png" are dropped. The closing bar of "c.png" makes a
    // fourth field and "d.png" has only two, so both are skipped, as is the empty line.
    writeCache(kListName,
               "a.png|1|1A2B\n"
               "  \tb.png|0|ff\r\n"
               "c.png|1|2|\n"
               "d.png|1\n"
               "\n"
               "e.png|1|10\n"
               "e.png|0|5\n"
               "f.png|x|zz");
    mgr()->setIsEffectDnsByNetwork(false);
    mgr()->startConnectDns(server().dnsUrl().c_str());
    frames(2);
    ASSERT_TRUE(mgr()->getIsReady());
    // For "e.png" the later line replaces the earlier one: gzip goes from true to false and the
    // value from 0x10 to 5. "f.png" is kept although its fields are unreadable: "x" counts as not
    // gzipped and "zz" as 0.
    const struct {
        const char* path;
        bool gzip;
        int32_t check;
    } kept[] = {{"a.png", true, 0x1A2B}, {"b.png", false, 0xFF}, {"e.png", false, 5}, {"f.png", false, 0}};
    for (const auto& k : kept) {
        SCOPED_TRACE(k.path);
        qorNetResInfo* info = mgr()->getResInfo(k.path);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getIsGzip(), k.gzip);
        EXPECT_EQ(info->getCheckValue(), k.check);
        EXPECT_FALSE(info->getExist());
    }
    EXPECT_EQ(mgr()->getResInfo("c.png"), nullptr);
    EXPECT_EQ(mgr()->getResInfo("d.png"), nullptr);
    // Eight lines, less two malformed ones, the empty one and the repeated path, leave four
    // entries.
    EXPECT_EQ(mgr()->getResInfoCount(), 4u);
}

TEST_F(ResStartTest, LongListsAreParsedAThousandLinesPerTick) {
    // 2500 lines take ticks of 1000, 1000 and 500, and the fourth finds the end. 2000 lines
    // without a final newline end at the third. With the newline an empty last line is left over,
    // which uses up the third tick and moves the end to the fourth.
    const struct {
        int lines;
        bool trailingNewline;
        int readyTick;
    } cases[] = {{2500, false, 4}, {2000, true, 4}, {2000, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        resetManager();
        std::string list;
        for (int i = 0; i < c.lines; ++i) {
            list += "f" + std::to_string(i) + "|0|0";
            if (i + 1 < c.lines || c.trailingNewline) list += "\n";
        }
        writeCache(kDnsName, dnsDocument());
        writeCache(kListName, list);
        mgr()->setIsEffectDnsByNetwork(false);
        mgr()->startConnectDns(server().dnsUrl().c_str());
        for (int tick = 1; tick < c.readyTick; ++tick) {
            frame();
            EXPECT_FALSE(mgr()->getIsReady()) << "tick " << tick;
        }
        frame();
        EXPECT_TRUE(mgr()->getIsReady());
        EXPECT_EQ(mgr()->getResInfoCount(), static_cast<unsigned>(c.lines));
    }
}

TEST_F(ResStartTest, FailedDnsIsRetriedWithBackOffThenFallsBackWithTheNotice) {
    // The package names the test server as resource address, so the list can still be fetched
    // after the fallback, while pkg.test shows that this copy is in use.
    writePackage(kDnsName, "{\"gameHttp\":\"http://pkg.test/\",\"resposthttp\":\"" + server().resUrl() + "\"}");
    serve(kListName, "");
    // One error status and two dropped connections: both kinds count towards the same limit of
    // three failures.
    server().failDns(Fault::Status500);
    server().failDns(Fault::Drop, 2);
    mgr()->startConnectDns(server().dnsUrl().c_str());
    settle();
    EXPECT_EQ(mgr()->getFailCount(), 1);
    frames(5);  // the back-off runs on the engine clock
    EXPECT_EQ(server().dnsCount(), 1u);
    advanceMs(qorNetResMgr::kDnsRetryDelayMs);
    frame();
    settle();
    EXPECT_EQ(server().dnsCount(), 2u);
    EXPECT_EQ(mgr()->getFailCount(), 2);
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 0u);
    // The wait doubles: one kDnsRetryDelayMs after the first failure, two after the second.
    advanceMs(2 * qorNetResMgr::kDnsRetryDelayMs);
    frame();
    settle();
    EXPECT_EQ(server().dnsCount(), 3u);
    // The third failure: the notice, and the package copy is used.
    EXPECT_EQ(mgr()->getFailCount(), 0);
    ASSERT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 1u);
    CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    EXPECT_EQ(notice->getMsg(), MessageNotify::GetNotifyString(2));
    EXPECT_EQ(notice->getShowType(), 2);
    EXPECT_EQ(notice->getListener(), mgr());
    EXPECT_EQ(mgr()->getDnsState(), 3);
    EXPECT_EQ(mgr()->getGameHttpAddr(), "http://pkg.test/");
    settle();
    frames(2);
    EXPECT_TRUE(mgr()->getIsReady());
    // The fallback ends the retries: even a minute later the count of DNS requests is still three.
    advanceMs(60000);
    frames(2);
    EXPECT_EQ(server().dnsCount(), 3u);
}

// File downloads count their failures in the same counter. Two failures followed by a success must
// bring it back to 0, or the next two would reach the limit of three and raise the notice.
TEST_F(ResStartTest, SuccessResetsTheFailureCounter) {
    startReady();
    serve("a.txt", "A");
    server().failFiles(Fault::Status500, 2);
    registerFile("a.txt");
    frame();
    // The first answer may already come with that frame: wait for the second
    // failure, one delivery at a time, whichever frame carries the first.
    for (int i = 0; i < 3 && mgr()->getFailCount() < 2; ++i) settle();
    EXPECT_EQ(mgr()->getFailCount(), 2);
    settle();
    EXPECT_EQ(mgr()->getFailCount(), 0);
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, cachePath("a.txt"));
    // Two more failures do not reach the notice: the count started again.
    serve("b.txt", "B");
    server().failFiles(Fault::Drop, 2);
    registerFile("b.txt");
    frame();
    // Three deliveries: the two dropped attempts and the one that succeeds.
    settle();
    settle();
    settle();
    frame();
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 0u);
    EXPECT_EQ(recorder()->calls.size(), 2u);
}

}  // namespace
}  // namespace restest
