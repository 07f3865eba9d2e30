// Requests, groups and callbacks against the loopback resource server, and
// every failure mode of that server.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RESOURCE.h"
#include "engine/base/Log.h"
#include "lib/brewlib/GZIP.h"
#include "engine/base/AutoreleasePool.h"
#include "qor/base/qorNetResInfo.h"
#include "qor/res/ResFixture.h"

namespace restest {
namespace {

using Fault = peer::ResourceTestServer::Fault;

// Drives the manager through registration, download, callback, grouping, cancelling and retry,
// with the loopback server answering correctly or with a chosen fault. A test usually calls
// startReady, registers names, runs frame() so that the tick sends the POST, and calls settle() to
// deliver the reply. One more frame() then lets the tick make the callbacks. settle() runs no
// tick, so a reply's effect can be checked before any callback is made. newPosts() counts from the
// end of startReady, which keeps the start-up traffic out of the totals.
class ResRequestTest : public ResFixture {};

TEST_F(ResRequestTest, FileInTheCacheIsCalledBackTheTickAfterItIsFound) {
    startReady();
    writeCache("item/a.png", "A");
    ASSERT_EQ(registerFile("item/a.png", 7), 1);
    EXPECT_TRUE(recorder()->calls.empty());  // never from inside the registration
    // The first tick only finds the file and the second makes the call, so a caller is never
    // called back in the frame that looks the file up.
    frame();
    EXPECT_TRUE(recorder()->calls.empty());
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, cachePath("item/a.png"));
    EXPECT_EQ(recorder()->calls[0].path, "item/a.png");
    EXPECT_EQ(recorder()->calls[0].userData, 7);
    // Extra frames show that a finished request is dropped and not called a second time.
    frames(3);
    EXPECT_EQ(recorder()->calls.size(), 1u);
    EXPECT_TRUE(newPosts().empty());
    EXPECT_EQ(mgr()->getActiveCount(), 0u);
    EXPECT_EQ(mgr()->getPendingCount(), 0u);
}

TEST_F(ResRequestTest, PackageFilesAndTilesAreNeverDownloaded) {
    startReady();
    writePackage("map/m.m", "M");
    registerFile("map/m.m");
    // No file is written for this tile. The png24 folder counts as part of the package, so the
    // request is answered with the resolved path and no POST.
    registerFile("export/png24/t1.png");
    frames(2);
    ASSERT_EQ(recorder()->calls.size(), 2u);
    EXPECT_EQ(recorder()->calls[0].full, m_tPackage.path() + "cache/map/m.m");
    EXPECT_EQ(recorder()->calls[1].full, WUtil::GetAllFilePath("cache/export/png24/t1.png"));
    EXPECT_TRUE(newPosts().empty());
}

TEST_F(ResRequestTest, TwoRequestsForOneMissingFileMakeOnePost) {
    startReady();
    serve("icon/x.png", "XX");
    registerFile("icon/x.png", 1);
    // The second request joins the download already wanted for that name. It keeps its own
    // callback, which comes one tick after the first one's, when the file is found in the cache.
    registerFile("icon/x.png", 2);
    frame();
    settle();
    ASSERT_EQ(newPosts().size(), 1u);
    EXPECT_EQ(newPosts()[0], std::vector<std::string>{"icon/x.png"});
    EXPECT_EQ(read(cachePath("icon/x.png")), "XX");
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].userData, 1);
    frame();
    ASSERT_EQ(recorder()->calls.size(), 2u);
    EXPECT_EQ(recorder()->calls[1].userData, 2);
    EXPECT_EQ(recorder()->calls[1].full, cachePath("icon/x.png"));
    EXPECT_EQ(newPosts().size(), 1u);
}

// A writable root given relative to the working folder: the download goes where the request
// looks for it, once, and its folders are made there, not under the root a second time.
TEST_F(ResRequestTest, ADownloadThroughARelativeRootIsStoredWhereItIsLookedFor) {
    startReady();
    // The temporary path ends in a slash, so parent_path() only strips that slash: "/tmp/x/"
    // becomes "/tmp/x". The next parent_path() then gives the folder that holds the root.
    const std::filesystem::path root = std::filesystem::path(m_tRoot.path()).parent_path();
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(root.parent_path());
    // With the working folder set to the root's parent, "x/" names the same folder as the absolute
    // root. A root prefixed twice would show up as x/x/cache, which is checked below.
    IFileManager::m_strWriteablePath = root.filename().string() + "/";
    serve("map/deep/m6.m", "MAP");
    registerFile("map/deep/m6.m", 3);
    frame();
    settle();
    frame();
    const std::string doubled = (root / root.filename() / "cache").string();
    // The working folder and the writable root are process-wide, so both are restored before the
    // first ASSERT. A failing ASSERT leaves the test at once and would otherwise pass the changed
    // values on to later tests.
    std::filesystem::current_path(saved);
    IFileManager::m_strWriteablePath = m_tRoot.path();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, root.filename().string() + "/cache/map/deep/m6.m");
    EXPECT_EQ(read(cachePath("map/deep/m6.m")), "MAP");
    EXPECT_FALSE(exists(doubled));
}

// The resource list's check value (CRC-32): a cached copy that does not match is deleted and
// downloaded again; one that matches is used; a download that does not match is kept as sent.
TEST_F(ResRequestTest, ACachedFileThatFailsItsCheckValueIsDownloadedAgain) {
    auto check = [](const std::string& bytes) {
        char hex[16];
        // The list holds the value as eight lower-case hex digits, padded with zeros on the left.
        // Eight digits and the terminator fit in the buffer.
        std::snprintf(hex, sizeof(hex), "%08x",
                      GZIP::crc32(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        return std::string(hex);
    };
    // Three cases in one list. The cached "WHO" differs from the value for "WHOLE", the cached
    // "SOUND" matches its value, and for odd.png the server sends "SENT" where the list describes
    // "EXPECTED".
    startReady("item/damaged.png|0|" + check("WHOLE") + "\nitem/sound.png|0|" + check("SOUND") +
               "\nitem/odd.png|0|" + check("EXPECTED") + "\n");
    writeCache("item/damaged.png", "WHO");
    writeCache("item/sound.png", "SOUND");
    serve("item/damaged.png", "WHOLE");
    serve("item/odd.png", "SENT");
    engine::LogCapture log;
    registerFile("item/damaged.png", 1);
    registerFile("item/sound.png", 2);
    registerFile("item/odd.png", 3);
    frame();
    settle();
    frames(4);
    ASSERT_EQ(newPosts().size(), 1u);
    // The damaged and the absent file share one POST in registration order. sound.png is not in it
    // because its cached copy matched.
    EXPECT_EQ(newPosts()[0], (std::vector<std::string>{"item/damaged.png", "item/odd.png"}));
    EXPECT_EQ(read(cachePath("item/damaged.png")), "WHOLE");
    EXPECT_EQ(read(cachePath("item/odd.png")), "SENT");
    EXPECT_TRUE(log.contains("item/damaged.png in the cache does not match its check value"));
    EXPECT_TRUE(log.contains("item/odd.png as downloaded does not match its check value"));
    ASSERT_EQ(recorder()->calls.size(), 3u);
    // Asked for again, each is served from the cache, the odd one as it was sent.
    registerFile("item/odd.png", 4);
    frames(2);
    // Still one POST: a download that was kept despite its mismatch is not thrown away on the next
    // request. Otherwise a list that disagrees with the server would cause a new download each
    // time the file is asked for.
    EXPECT_EQ(newPosts().size(), 1u);
    ASSERT_EQ(recorder()->calls.size(), 4u);
    EXPECT_EQ(recorder()->calls[3].full, cachePath("item/odd.png"));
}

// A cached file its reader refuses is deleted and downloaded again once; a second refusal
// keeps what there is.
TEST_F(ResRequestTest, AnUnreadableCachedFileIsDownloadedAgainOnce) {
    startReady();
    writeCache("map/cut.m", "MA");
    serve("map/cut.m", "MAP WHOLE");
    registerFile("map/cut.m");
    frames(2);
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_TRUE(newPosts().empty());
    engine::LogCapture log;
    // True tells the reader that the copy is gone and that asking again is worthwhile. The reader
    // has to register the name again itself to be called back with the new file.
    EXPECT_TRUE(mgr()->dropUnreadable("map/cut.m"));
    EXPECT_TRUE(log.contains("map/cut.m in the cache cannot be read: deleted, downloading it again"));
    EXPECT_FALSE(exists(cachePath("map/cut.m")));
    registerFile("map/cut.m");
    frame();
    settle();
    frame();
    ASSERT_EQ(recorder()->calls.size(), 2u);
    EXPECT_EQ(newPosts().size(), 1u);
    EXPECT_EQ(read(cachePath("map/cut.m")), "MAP WHOLE");
    // The new download was refused as well, so the answer is false and the file stays. This stops
    // a reader that refuses every copy from deleting and downloading forever.
    EXPECT_FALSE(mgr()->dropUnreadable("map/cut.m"));
    EXPECT_TRUE(log.contains("map/cut.m cannot be read again after its new download; giving up"));
    EXPECT_TRUE(exists(cachePath("map/cut.m")));
    // A file of the package is never deleted.
    writePackage("map/shipped.m", "S");
    registerFile("map/shipped.m");
    frames(2);
    EXPECT_FALSE(mgr()->dropUnreadable("map/shipped.m"));
    EXPECT_TRUE(exists(m_tPackage.path() + "cache/map/shipped.m"));
}

TEST_F(ResRequestTest, SeventyMissingFilesGoOutAsSixtyFourAndSix) {
    startReady();
    for (int i = 0; i < 70; ++i) {
        serve("f/" + std::to_string(i) + ".bin", std::to_string(i));
        registerFile("f/" + std::to_string(i) + ".bin", i);
    }
    // 70 names do not fit in one POST, which takes at most 64. The first carries f/0 to f/63 and
    // the second f/64 to f/69, in registration order, and two ticks are enough to send both.
    frame();
    frame();
    settle();
    const std::vector<std::vector<std::string>> posts = newPosts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].size(), 64u);
    EXPECT_EQ(posts[0].front(), "f/0.bin");
    EXPECT_EQ(posts[1].size(), 6u);
    EXPECT_EQ(posts[1].front(), "f/64.bin");
    frame();
    ASSERT_EQ(recorder()->calls.size(), 70u);
    EXPECT_EQ(read(cachePath("f/69.bin")), "69");
}

TEST_F(ResRequestTest, NamesAreUrlEncodedInTheBody) {
    startReady();
    const std::string name = "odd/a,b&c=d e%.txt";
    serve(name, "odd");
    registerFile(name);
    frame();
    settle();
    std::vector<peer::HttpTestRequest> requests = server().http().requests();
    ASSERT_FALSE(requests.empty());
    // The slash and the dot stay as they are, while a space becomes %20 and the percent sign
    // itself %25. A bare & or = would be read as form syntax and cut the name short.
    EXPECT_EQ(requests.back().body, "name=odd/a%2Cb%26c%3Dd%20e%25.txt");
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(read(cachePath(name)), "odd");
}

TEST_F(ResRequestTest, GroupFiresOnceAfterItsLastRequest) {
    startReady();
    serve("g/1", "1");
    serve("g/2", "2");
    writeCache("g/0", "0");
    const int group = mgr()->groupPushBegin(recorder(), resgroupfunc_selector(&Recorder::onGroup));
    for (const char* path : {"g/0", "g/1", "g/2"}) {
        // A null target gives the request no callback of its own, but it still counts towards its
        // group. That is why calls stays empty to the end of this test.
        mgr()->upDateRes_register(path, nullptr, nullptr, 0, group);
    }
    mgr()->groupPushEnd(group);
    // g/0 is called back, g/1 and g/2 are on their way (held at the server until released).
    server().holdFiles();
    // The hold has to be in place before these frames, since the first tick sends the POST. A
    // quick reply could otherwise complete the group before the check that it has not fired.
    frames(3);
    EXPECT_TRUE(recorder()->groups.empty());
    server().releaseFiles();
    settle();
    frame();
    ASSERT_EQ(recorder()->groups, std::vector<int>{group});
    frames(3);
    EXPECT_EQ(recorder()->groups.size(), 1u);
    EXPECT_TRUE(recorder()->calls.empty());
}

TEST_F(ResRequestTest, GroupWithoutRequestsFiresOnTheNextTick) {
    startReady();
    const int group = mgr()->groupPushBegin(recorder(), resgroupfunc_selector(&Recorder::onGroup));
    // Closing an empty group does not call back from inside groupPushEnd. The call waits for the
    // next tick, so the caller can store the group number first.
    mgr()->groupPushEnd(group);
    EXPECT_TRUE(recorder()->groups.empty());
    frame();
    EXPECT_EQ(recorder()->groups, std::vector<int>{group});
    frames(2);
    EXPECT_EQ(recorder()->groups.size(), 1u);
}

TEST_F(ResRequestTest, CancelledTargetGetsNoCallsButTheFileIsStored) {
    startReady();
    serve("c/1.png", "C");
    // The count is compared with its value before registration, so the test does not depend on how
    // many references the fixture holds. The manager retains the target while a request or group
    // may still call it.
    const unsigned int refsBefore = recorder()->retainCount();
    const int group = mgr()->groupPushBegin(recorder(), resgroupfunc_selector(&Recorder::onGroup));
    mgr()->upDateRes_register("c/1.png", recorder(), rescallfunc_selector(&Recorder::onFile), 0, group);
    mgr()->groupPushEnd(group);
    frame();
    EXPECT_GT(recorder()->retainCount(), refsBefore);
    // The POST is already out here. Cancelling drops the file and group callbacks and releases the
    // target at once, but the reply is still accepted and stored for later requests.
    mgr()->cancleCallBack(recorder());
    EXPECT_EQ(recorder()->retainCount(), refsBefore);
    settle();
    frames(3);
    EXPECT_EQ(read(cachePath("c/1.png")), "C");
    EXPECT_TRUE(recorder()->calls.empty());
    EXPECT_TRUE(recorder()->groups.empty());
    EXPECT_EQ(mgr()->getActiveCount(), 0u);
}

TEST_F(ResRequestTest, ReRequestedNamesGoOutInOnePost) {
    startReady();
    for (const char* name : {"r/a", "r/b", "r/c"}) serve(name, name);
    server().reRequestNext({"r/a", "r/c"});
    for (const char* name : {"r/a", "r/b", "r/c"}) registerFile(name);
    frame();
    // The first settle() delivers the reply that asks for r/a and r/c again, which sends the
    // second POST. The second settle() delivers the answer to that one.
    settle();
    settle();
    const std::vector<std::vector<std::string>> posts = newPosts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1], (std::vector<std::string>{"r/a", "r/c"}));
    frame();
    EXPECT_EQ(recorder()->calls.size(), 3u);
}

TEST_F(ResRequestTest, ServerThatKeepsAskingForAnUnawaitedNameIsBounded) {
    startReady();
    // Every reply asks for the name again, whenever the worker gets to it.
    server().reRequestAlways({"k/x.txt"});
    registerFile("k/x.txt");
    frame();
    // Delivered another way while the POST is out: nobody waits for it any more.
    // The reply is handled on the main thread, so this always comes first.
    RESOURCE_SendRequestRes reply;
    // Laid out as count 1, name length 7, the name, data length 1 and the byte X: 2 + 2 + 7 + 4 +
    // 1 = 16. The length is passed explicitly because a C string would end at the first zero byte.
    const std::string raw = std::string("\x00\x01\x00\x07k/x.txt\x00\x00\x00\x01X", 16);
    reply.setResBytes(DynArray<signed char>(reinterpret_cast<const signed char*>(raw.data()),
                                            static_cast<int>(raw.size())));
    mgr()->receiveNetRes(&reply);
    // Three rounds more than the limit, so that a POST beyond kMaxFileAttempts would be sent and
    // counted. Each round delivers at most what is open and then returns.
    for (int i = 0; i < qorNetResMgr::kMaxFileAttempts + 3; ++i) {
        settle();
    }
    EXPECT_EQ(newPosts().size(), static_cast<size_t>(qorNetResMgr::kMaxFileAttempts));
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(read(cachePath("k/x.txt")), "X");
}

TEST_F(ResRequestTest, UnsafeNamesAreRefusedBeforeRegistration) {
    startReady();
    // An empty name, an absolute path, a ".." component at the start, in the middle or at the end,
    // and a backslash. Joined to the cache folder, several of these would lead outside it.
    const char* refused[] = {"", "/etc/passwd", "../up.txt", "a/../../up.txt", "a/..", "a\\b.txt"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(registerFile(name), 0);
    }
    EXPECT_EQ(mgr()->upDateRes_register(nullptr, nullptr, nullptr, 0, 0), 0);
    // An overlong name is refused like an unusable one: the result is 0 and nothing is left
    // pending.
    EXPECT_EQ(registerFile(std::string(506, 'a')), 0);
    EXPECT_EQ(mgr()->getPendingCount(), 0u);
    frames(2);
    EXPECT_TRUE(newPosts().empty());
    // Dots inside a name are fine.
    serve("a/..b", "ok");
    // Only a whole component equal to ".." is refused. Here the last component is "..b", an
    // ordinary file name.
    EXPECT_EQ(registerFile("a/..b"), 1);
    frame();
    settle();
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, cachePath("a/..b"));
}

TEST_F(ResRequestTest, PathHelpersAndPhoneTilesThatAreDownloaded) {
    EXPECT_STREQ(qorNetResMgr::getIconPathById(12), "itemimage/itemImage_12.png");
    EXPECT_STREQ(qorNetResMgr::getMapPathById(3), "export/map3.m");
    const bool android = qorSetting::sharedQorSetting()->getPhoneType() == 0;
    const std::string tile = qorNetResMgr::getMapPngPathByName("m_1.png");
    EXPECT_EQ(tile, android ? "export/png8/m_1.png" : "export/png24/m_1.png");
    // The png24 tiles of the other phone types are answered without a download, so there is
    // nothing to fetch and the rest applies to png8 only.
    if (!android) return;
    // Android tiles are not in the package: fetched like any other file.
    startReady();
    serve(tile, "T");
    registerFile(tile);
    frame();
    settle();
    frame();
    ASSERT_EQ(newPosts().size(), 1u);
    EXPECT_EQ(newPosts()[0], std::vector<std::string>{tile});
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, cachePath(tile));
}

TEST_F(ResRequestTest, FileTurePathFollowsTheTable) {
    startReady("listed.png|0|0\nexport/png24/z.png|0|0");
    // Null means the table lists the name but no copy is there yet. An unlisted name such as
    // other.png gets its cache path although no such file exists, and a png24 tile gets its
    // package path even when listed.
    EXPECT_EQ(mgr()->getFileTurePath("listed.png"), nullptr);
    EXPECT_STREQ(mgr()->getFileTurePath("export/png24/z.png"), WUtil::GetAllFilePath("cache/export/png24/z.png"));
    EXPECT_EQ(std::string(mgr()->getFileTurePath("other.png")), cachePath("other.png"));
    EXPECT_STREQ(qorNetResMgr::getIWcoPathById(7), "imageresource/7/7.ani");
}

// ---- failure modes of the server --------------------------------------------------------

TEST_F(ResRequestTest, BrokenRepliesAreRetriedAndWriteNothingElse) {
    const Fault faults[] = {Fault::NotGzip, Fault::LengthPastEnd, Fault::CountPastEnd, Fault::EscapingName,
                            Fault::Status500, Fault::Drop};
    int index = 0;
    for (Fault fault : faults) {
        SCOPED_TRACE(index);
        // Each fault needs a manager that has not started yet, because startReady runs the whole
        // start-up again. Files survive the reset, so each round uses its own name (b/1.txt,
        // b/2.txt and so on) and cannot be served from an earlier round's copy.
        if (index++ > 0) resetManager();
        recorder()->calls.clear();
        startReady();
        const std::string name = "b/" + std::to_string(index) + ".txt";
        serve(name, "body");
        server().failFiles(fault);
        registerFile(name);
        frame();
        // The first settle() delivers the broken reply, which makes the manager send the name
        // again. The second delivers the good reply.
        settle();
        settle();
        frame();
        ASSERT_EQ(recorder()->calls.size(), 1u);
        EXPECT_EQ(recorder()->calls[0].full, cachePath(name));
        EXPECT_EQ(read(cachePath(name)), "body");
        // A reply with an escaping name is still usable: that entry is skipped and the requested
        // file is taken from the same reply. The other faults spoil the whole reply and cost a
        // second POST.
        EXPECT_EQ(newPosts().size(), fault == Fault::EscapingName ? 1u : 2u);
    }
    // Nothing written beside the cache or outside the root.
    for (const auto& entry : std::filesystem::directory_iterator(m_tRoot.path())) {
        EXPECT_EQ(entry.path().filename(), "cache");
    }
    EXPECT_FALSE(exists(m_tRoot.path() + "escaped.txt"));
    EXPECT_FALSE(exists(std::filesystem::path(m_tRoot.path()).parent_path().parent_path() / "escaped.txt"));
    EXPECT_FALSE(exists("/tmp/escaped-absolute.txt"));
}

TEST_F(ResRequestTest, FileMissingFromRepliesFailsAfterItsAttemptsAndDoesNotBlock) {
    startReady();
    const int group = mgr()->groupPushBegin(recorder(), resgroupfunc_selector(&Recorder::onGroup));
    mgr()->upDateRes_register("m/gone.txt", recorder(), rescallfunc_selector(&Recorder::onFile), 3, group);
    mgr()->groupPushEnd(group);
    frame();
    // The replies arrive but lack the file, so each delivery leads to another POST until
    // kMaxFileAttempts is reached.
    for (int i = 0; i < qorNetResMgr::kMaxFileAttempts; ++i) settle();
    EXPECT_EQ(newPosts().size(), static_cast<size_t>(qorNetResMgr::kMaxFileAttempts));
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, "<null>");
    EXPECT_EQ(recorder()->calls[0].path, "m/gone.txt");
    EXPECT_EQ(recorder()->calls[0].userData, 3);
    // A failed request counts as finished for its group. Without that, one missing file would keep
    // the whole group waiting.
    EXPECT_EQ(recorder()->groups, std::vector<int>{group});
    EXPECT_EQ(mgr()->getFileTurePath("m/gone.txt"), nullptr);

    // Once the server has it, a new request fetches it.
    serve("m/gone.txt", "back");
    // The failure ends only the requests that were waiting. A new registration starts with fresh
    // attempts.
    registerFile("m/gone.txt");
    frame();
    settle();
    frame();
    ASSERT_EQ(recorder()->calls.size(), 2u);
    EXPECT_EQ(recorder()->calls[1].full, cachePath("m/gone.txt"));
}

TEST_F(ResRequestTest, ThirdFailedExchangeShowsTheNoticeAndFailsItsNames) {
    startReady();
    serve("n/a.txt", "A");
    server().failFiles(Fault::Status500, 3);
    registerFile("n/a.txt");
    frame();
    settle();
    settle();
    settle();
    EXPECT_EQ(newPosts().size(), 3u);
    // Three failed exchanges in a row give one notice, not one each, and end the retries: the POST
    // count is still 3 after the next tick.
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 1u);
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, "<null>");
    EXPECT_EQ(newPosts().size(), 3u);
}

TEST_F(ResRequestTest, UnusableRepliesCountAsFailuresAndReachTheNotice) {
    const Fault faults[] = {Fault::NotGzip, Fault::LengthPastEnd};
    int index = 0;
    for (Fault fault : faults) {
        SCOPED_TRACE(index);
        if (index++ > 0) resetManager();
        recorder()->calls.clear();
        startReady();
        const std::string name = "g/" + std::to_string(index) + ".txt";
        serve(name, "body");
        server().failFiles(fault, 3);
        registerFile(name);
        frame();
        // One delivery at a time, whichever frame carries the first.
        for (int i = 0; i < 2 && mgr()->getFailCount() < 1; ++i) settle();
        EXPECT_EQ(mgr()->getFailCount(), 1);
        for (int i = 0; i < 3 && NotifyManager::shareNotifyManager()->getNotifyMsgCount() == 0; ++i) settle();
        // The count is 1 in both rounds because resetManager clears the notices of the round
        // before.
        EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 1u);
        EXPECT_EQ(newPosts().size(), 3u);
        frame();
        ASSERT_EQ(recorder()->calls.size(), 1u);
        EXPECT_EQ(recorder()->calls[0].full, "<null>");
    }
}

TEST_F(ResRequestTest, AFailedNameCompletesEveryRequestWaitingForIt) {
    startReady();
    registerFile("w/gone.txt", 1);
    registerFile("w/gone.txt", 2);
    frame();
    for (int i = 0; i < qorNetResMgr::kMaxFileAttempts; ++i) settle();
    // Extra frames and deliveries give a wrongly restarted download time to show. If the failure
    // completed only the first request, the second would begin its own run of attempts and raise
    // the POST count.
    frames(4);
    for (int i = 0; i < 3; ++i) settle();
    EXPECT_EQ(newPosts().size(), static_cast<size_t>(qorNetResMgr::kMaxFileAttempts));
    ASSERT_EQ(recorder()->calls.size(), 2u);
    for (const Recorder::Call& call : recorder()->calls) {
        EXPECT_EQ(call.full, "<null>");
        EXPECT_EQ(call.path, "w/gone.txt");
    }
}

TEST_F(ResRequestTest, DnsAndFileFailuresShareOneCounter) {
    writeCache(kDnsName, dnsDocument());
    writeCache(kListName, "");
    // startReady cannot be used, as it expects the DNS refresh to succeed. The local copies alone
    // make the manager ready, and the refresh in the background then fails.
    server().failDns(Fault::Status500);
    mgr()->setIsEffectDnsByNetwork(false);
    mgr()->startConnectDns(server().dnsUrl().c_str());
    frames(2);
    ASSERT_TRUE(mgr()->getIsReady());
    settle();  // the background DNS refresh fails
    EXPECT_EQ(mgr()->getFailCount(), 1);
    serve("mix/a.txt", "A");
    server().failFiles(Fault::Drop, 2);
    registerFile("mix/a.txt");
    frame();
    settle();
    EXPECT_EQ(mgr()->getFailCount(), 2);
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 0u);
    // One DNS failure and two dropped file exchanges make three. Reaching three shows the notice
    // and sets the counter back to 0, so the next notice needs three new failures.
    settle();  // the third failure in all
    EXPECT_EQ(mgr()->getFailCount(), 0);
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 1u);
    // This counts all POSTs of the server, since there was no startReady to set a starting point.
    // Only two were for files, so the name failed before using three exchanges of its own.
    EXPECT_EQ(server().posts().size(), 2u);
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, "<null>");
}

TEST_F(ResRequestTest, FailedWriteIsReportedWithoutAPath) {
    startReady();
    // A plain file stands where the folder "blocked" is needed, so the folder cannot be made and
    // the download cannot be stored. The request still completes, with a null path.
    writeCache("blocked", "a file where a folder should be");
    serve("blocked/x.txt", "X");
    registerFile("blocked/x.txt");
    frame();
    settle();
    frame();
    ASSERT_EQ(recorder()->calls.size(), 1u);
    EXPECT_EQ(recorder()->calls[0].full, "<null>");
    EXPECT_FALSE(mgr()->getResInfo("blocked/x.txt")->getExist());
}

}  // namespace
}  // namespace restest

namespace restest {
namespace {

// The game-connection variant: an int16 count, then per file a name, an
// int32 length and the bytes, without gzip.
DynArray<signed char> socketFileList(int declared, const std::vector<std::pair<std::string, std::string>>& files) {
    // Numbers are written high byte first: a 9-character name starts with the bytes 0 and 9. The
    // declared count is written as given and not compared with files, so a test can announce more
    // entries than it sends.
    std::string raw;
    raw += static_cast<char>((declared >> 8) & 0xFF);
    raw += static_cast<char>(declared & 0xFF);
    for (const auto& file : files) {
        raw += static_cast<char>((file.first.size() >> 8) & 0xFF);
        raw += static_cast<char>(file.first.size() & 0xFF);
        raw += file.first;
        const uint32_t n = static_cast<uint32_t>(file.second.size());
        for (int shift = 24; shift >= 0; shift -= 8) raw += static_cast<char>((n >> shift) & 0xFF);
        raw += file.second;
    }
    return DynArray<signed char>(reinterpret_cast<const signed char*>(raw.data()), static_cast<int>(raw.size()));
}

class ResSocketTest : public ResFixture {};

TEST_F(ResSocketTest, FilesFromTheGameConnectionServeWaitingRequests) {
    startReady();
    registerFile("s/one.txt");
    registerFile("s/two.txt");
    // Both are being downloaded; the server has neither, and its reply is held until the game
    // connection has served them (else a quick reply would have them asked for again).
    server().holdFiles();
    frame();

    RESOURCE_SendRequestRes broken;
    // Announces three files but carries one. The whole message is refused, so even the complete
    // entry for s/two.txt is not stored and both requests go on waiting.
    broken.setResBytes(socketFileList(3, {{"s/two.txt", "2"}}));
    mgr()->receiveNetRes(&broken);
    EXPECT_FALSE(exists(cachePath("s/two.txt")));

    RESOURCE_SendRequestRes reply;
    reply.setResBytes(socketFileList(2, {{"s/one.txt", "1"}, {"s/two.txt", "22"}}));
    mgr()->receiveNetRes(&reply);
    server().releaseFiles();
    settle();  // the HTTP reply lacks both, but nobody waits for them any more
    frame();
    ASSERT_EQ(recorder()->calls.size(), 2u);
    EXPECT_EQ(recorder()->calls[1].full, cachePath("s/two.txt"));
    EXPECT_EQ(read(cachePath("s/two.txt")), "22");
    frames(2);
    // The late HTTP reply without the two files must not lead to a second POST, as both requests
    // were already served.
    EXPECT_EQ(newPosts().size(), 1u);
}

}  // namespace
}  // namespace restest
