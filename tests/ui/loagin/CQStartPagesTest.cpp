// The pages before the login screen: the road from the launch with a release
// and a development settings file against the real resource manager and the
// resource test server, the chooser's entries and its failures, the loading
// pages, and pictures of each page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "LoginRoadFixture.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "ui/base/CQMenuItemRadio.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/loagin/CQFPLayer.h"
#include "ui/loagin/CQFPLoadResource.h"
#include "ui/loagin/CQLoadingLayer.h"
#include "ui/loagin/CQSelectServerLayer.h"

namespace logintest {
namespace {

// Runs the pages before login through the layer manager, with the writable path moved into a
// temporary folder and the documents served from a loopback server. The launch test goes from
// startGame through the optional chooser and the first page to the login screen; the others open
// single pages and check stored addresses, tips and reference counts. Settings, login data and
// file paths live in shared objects, so SetUp and the tests set what they rely on and TearDown
// puts the writable path back.
class StartPagesTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        // The writable path is static and outlives the test, so the old value is kept for
        // TearDown.
        m_strOldWritable = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tCache.path();
        m_tServed.write("resconfig/resconfig_iphone", "");
        ASSERT_TRUE(m_tRes.start());
        // This host is only a placeholder; a test whose login screen must reach an area server
        // sets another document, as the launch test does.
        m_tRes.setDnsBody(m_tRes.dnsDocument("http://area.from.dns/"));
        data()->setGameAreaServer("");
    }
    void TearDown() override {
        // The playing flag sits in a singleton, so it is cleared here even when an assertion ended
        // the launch test while the video was on.
        engine::JavaShell::getInstance().setVideoPlaying(false);
        m_tRes.stop();
        IFileManager::m_strWriteablePath = m_strOldWritable;
        LoginRoadFixture::TearDown();
    }
    // A settings file of the test's own, the DNS document at the test server.
    std::string settingsFile(bool release) {
        // The two files differ only in the release value, and the flags are written as strings,
        // not as property list booleans. The path of the written file is returned, ready for
        // qorSetting.
        const std::string body =
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n") +
            "<key>release</key><string>" + (release ? "1" : "0") + "</string>\n" +
            "<key>releasedns</key><string>" + m_tRes.dnsUrl() + "</string>\n" +
            "<key>skipDnsSelect</key><string>0</string>\n" +
            "<key>matchServerVersion</key><string>1</string>\n</dict>\n</plist>\n";
        return m_tCache.write(release ? "release.plist" : "develop.plist", body);
    }
    // Looks only at menus directly under the chooser and keeps child order, so an index here is
    // the entry's position on the page. An item of another type comes back as null and still
    // counts.
    static std::vector<CQMenuItemRadio*> entries(CQSelectServerLayer* chooser) {
        std::vector<CQMenuItemRadio*> items;
        for (engine::Node* child : chooser->getChildren()) {
            if (engine::Menu* menu = dynamic_cast<engine::Menu*>(child)) {
                for (engine::Node* item : menu->getChildren()) items.push_back(dynamic_cast<CQMenuItemRadio*>(item));
            }
        }
        return items;
    }

    enginetest::TempFolder m_tCache;
    // Must stay declared before m_tRes, whose initialiser reads this folder's path; the reverse
    // order of destruction also keeps the folder until the server is gone.
    enginetest::TempFolder m_tServed;
    peer::ResourceTestServer m_tRes{m_tServed.path()};
    std::string m_strOldWritable;
};

// Both cases pass through the same first page. Development reaches it by way of the chooser,
// release goes there directly and must get its area server from the DNS document.
TEST_F(StartPagesTest, TheLaunchOpensTheLoginScreenOnlyAfterTheDocumentsAndTheVideo) {
    struct Case {
        const char* name;
        bool release;
        const char* area;  // the area server the login screen finds
    };
    const Case cases[] = {
        {"development", false, "http://127.0.0.1:18081/"},  // the chooser's second entry
        {"release", true, nullptr},  // the DNS document's: the area test server
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager()->reset();
        // The test's screens are registered first, then each listed screen gets the registry's own
        // create function, so the pages opened below are the registry's.
        qorScreenRegistry::registerInto(manager(), shelltest::testScreens());
        for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
            manager()->unRegisterLayerCeateFunc(screen.name);
            manager()->registerLayerCreateFunc(screen.name, screen.create);
        }
        data()->setGameAreaServer("");
        data()->setLoginState(0);
        // Replaces the placeholder from SetUp with the address of the area test server, which is a
        // different server from m_tRes.
        m_tRes.setDnsBody(m_tRes.dnsDocument(server().url("/area/")));
        qorSetting settings(settingsFile(c.release).c_str());
        data()->useSettings(&settings);
        qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
        // Set before startGame, so that the first page finds the video playing and has to stop at
        // kWaitVideo.
        engine::JavaShell::getInstance().setVideoPlaying(true);
        // The server counts across both cases, so the release checks compare with these starting
        // values instead of with zero.
        const size_t dnsBefore = m_tRes.dnsCount();
        const size_t postsBefore = m_tRes.posts().size();
        data()->startGame();
        if (!c.release) {
            CQSelectServerLayer* chooser = dynamic_cast<CQSelectServerLayer*>(manager()->getLayer("CQSelectServerLayer"));
            ASSERT_NE(chooser, nullptr);
            std::vector<CQMenuItemRadio*> items = entries(chooser);
            ASSERT_EQ(items.size(), 3u);
            // Index 1 is the second entry: its DNS address has port 18080, and its area address
            // has port 18081, the value the case table expects at the end.
            chooser->onSelected(items[1]);
            EXPECT_EQ(data()->getGameDns(), "http://127.0.0.1:18080/");
            // The shipped entries name fixed ports: the test server stands in.
            data()->setGameDns(m_tRes.dnsUrl());
            // The DNS address is replaced before this frame, so no frame runs with the entry's own
            // port. After it the chooser is gone and the first page can be looked up.
            frames(1);
            EXPECT_EQ(manager()->getLayer("CQSelectServerLayer"), nullptr);
        }
        CQFPLayer* first = dynamic_cast<CQFPLayer*>(manager()->getLayer("CQFPLayer"));
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(runUntil([&] { return first->getStep() == CQFPLayer::kWaitVideo; }));
        if (c.release) {
            // Without an area server the manager fetches both documents.
            EXPECT_GT(m_tRes.dnsCount(), dnsBefore);
            EXPECT_GT(m_tRes.posts().size(), postsBefore);
        }
        EXPECT_FALSE(first->getProgressBar()->isVisible());
        // Thirty frames with the video on show that the passing of frames alone does not open the
        // login screen.
        frames(30);
        EXPECT_EQ(manager()->getLayer("CQLoginLayer"), nullptr);  // the video still plays
        engine::JavaShell::getInstance().setVideoPlaying(false);
        // A single frame is enough to swap the pages. The pointer in first is not used after this,
        // since the manager has dropped that page.
        frames(1);
        EXPECT_NE(manager()->getLayer("CQLoginLayer"), nullptr);
        EXPECT_EQ(manager()->getLayer("CQFPLayer"), nullptr);
        // Development keeps the chooser's address; release, with a null area in the table, must
        // hold the one from the DNS document.
        EXPECT_EQ(data()->getGameAreaServer(), c.area != nullptr ? c.area : server().url("/area/"));
        if (c.release) {
            // On to the world scene: the SDK login, the panel, the dispatch and the account road.
            scriptRoad();
            javaInitialisesTheSdk();
            ASSERT_TRUE(runUntil([&] { return panel() != nullptr; }));
            walkRoad("11");
            EXPECT_EQ(sentCount(10, 20), 1u);
            EXPECT_EQ(sentCount(10, 22), 1u);
        }
        // The settings object is local to this pass of the loop, so the shared login data must let
        // go of it before it is destroyed.
        data()->useSettings(nullptr);
    }
}

TEST_F(StartPagesTest, TheChooserStoresThePressedEntryAndFailsWithoutItsFile) {
    CQSelectServerLayer* chooser = kept(CQSelectServerLayer::create());
    ASSERT_NE(chooser, nullptr);
    std::vector<CQMenuItemRadio*> items = entries(chooser);
    ASSERT_EQ(items.size(), 3u);
    // Tags run 0, 1, 2 in the order of the list.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->getTag(), static_cast<int>(i));
    EXPECT_EQ(std::string(items[2]->getLabel()->getString()), u8"本机审核环境");
    // One press stores both addresses of the entry: port 28080 for DNS and 28081 for the area
    // server.
    chooser->onSelected(items[2]);
    EXPECT_EQ(data()->getGameDns(), "http://127.0.0.1:28080/");
    EXPECT_EQ(data()->getGameAreaServer(), "http://127.0.0.1:28081/");

    struct Case {
        const char* name;
        const char* content;  // null: no file
    };
    // Each file fails at a later stage: it cannot be opened, it cannot be parsed, or it parses but
    // lacks the key.
    const Case cases[] = {
        {"missing", nullptr},
        {"not a property list", "not a plist"},
        {"no ServerList", "<plist version=\"1.0\"><dict><key>Other</key><array/></dict></plist>"},
    };
    engine::Files& files = engine::Files::getInstance();
    const std::string resources = files.getResourceRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder folder;
        if (c.content != nullptr) folder.write("serverlist.plist", c.content);
        files.setResourceRoot(folder.path());
        EXPECT_EQ(CQSelectServerLayer::create(), nullptr);
        // The resource root is shared by the whole process, so it goes back right after create,
        // before the temporary folder disappears.
        files.setResourceRoot(resources);
    }
    // An empty list gives a page without buttons.
    enginetest::TempFolder empty;
    empty.write("serverlist.plist", "<plist version=\"1.0\"><dict><key>ServerList</key><array/></dict></plist>");
    files.setResourceRoot(empty.path());
    CQSelectServerLayer* bare = CQSelectServerLayer::create();
    // Restored ahead of the assertion, which would otherwise leave the test with the temporary
    // root in place.
    files.setResourceRoot(resources);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(entries(bare).empty());
}

TEST_F(StartPagesTest, TheLoadingLayerPicksATipOnEachEntryAndKeepsAnEmptyLabelWithoutTips) {
    CQLoadingLayer* view = kept(CQLoadingLayer::create());
    ASSERT_NE(view->getTipsArr(), nullptr);
    ASSERT_EQ(view->getTipsArr()->count(), 4u);
    root()->addChild(view);
    const std::string first = std::string(view->getTipLabel()->getString());
    EXPECT_FALSE(first.empty());
    view->setTip("mine");
    EXPECT_EQ(std::string(view->getTipLabel()->getString()), "mine");
    view->removeFromParent();
    EXPECT_FALSE(view->isVisible());
    root()->addChild(view);
    // Compared with the text set by hand and not with the first tip, since a new pick among four
    // could repeat that one.
    EXPECT_NE(std::string(view->getTipLabel()->getString()), "mine");
    view->finish();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_GE(view->retainCount(), 1u);  // the owner's reference keeps it

    view->setTipsArr(engine::Array::create());
    // The label is emptied first, so any text found after the layer enters again would have come
    // from the empty array.
    view->setTip("");
    root()->addChild(view);
    EXPECT_EQ(std::string(view->getTipLabel()->getString()), "");
    view->removeFromParent();
}

// The running bar holds its page as its target: a page closed before the bar
// is full must still be freed.
TEST_F(StartPagesTest, APageClosedWhileItsBarRunsIsFreedAndArmsTheBarAgainOnItsReturn) {
    data()->setGameDns(m_tRes.dnsUrl());
    manager()->pushLayerAtOnce("CQFPLayer", 0, false);
    CQFPLayer* first = dynamic_cast<CQFPLayer*>(manager()->getLayer("CQFPLayer"));
    ASSERT_NE(first, nullptr);
    // This reference keeps the page readable after the pop, and makes a count of 1 the proof that
    // neither the manager nor the bar still holds it.
    first->retain();
    first->getProgressBar()->setPercent(0);  // far from full when the resources are ready
    const bool running = runUntil([&] { return first->getStep() == CQFPLayer::kBarRunning; });
    // Read before the pop, because closing the page clears the bar's target.
    const engine::Object* target = first->getProgressBar()->getTarget();
    manager()->popLayerAtOnce("CQFPLayer", false);
    EXPECT_TRUE(running);
    EXPECT_EQ(target, first);
    EXPECT_EQ(first->getProgressBar()->getTarget(), nullptr);
    EXPECT_EQ(first->retainCount(), 1u);  // only this test's reference is left

    root()->addChild(first);
    // Only a bar armed again can move the page on. The comparison is >= because no video is
    // playing here, so the page may already have passed kWaitVideo.
    EXPECT_TRUE(runUntil([&] { return first->getStep() >= CQFPLayer::kWaitVideo; }));  // the bar ran full
    first->removeFromParent();
    first->release();

    // The logo page has to keep the same rule: the target is set while the bar runs, and cleared
    // with the started flag on removal.
    CQFPLoadResource* logo = CQFPLoadResource::create();
    ASSERT_NE(logo, nullptr);
    logo->retain();
    logo->getProgressBar()->setPercent(0);
    root()->addChild(logo);
    EXPECT_TRUE(runUntil([&] { return logo->isStarted(); }));
    EXPECT_EQ(logo->getProgressBar()->getTarget(), logo);
    logo->removeFromParent();
    EXPECT_EQ(logo->getProgressBar()->getTarget(), nullptr);
    EXPECT_FALSE(logo->isStarted());
    EXPECT_EQ(logo->retainCount(), 1u);
    logo->release();
}

// Each page is taken away before the next one opens, so that a picture shows one page only.
TEST_F(StartPagesTest, PicturesOfThePages) {
    manager()->pushLayerAtOnce("CQSelectServerLayer", 0, false);
    ASSERT_NE(manager()->getLayer("CQSelectServerLayer"), nullptr);
    snapshot("start_chooser");
    manager()->popLayerAtOnce("CQSelectServerLayer", false);

    data()->setGameDns(m_tRes.dnsUrl());
    manager()->pushLayerAtOnce("CQFPLayer", 0, false);
    frames(20);
    snapshot("start_first_page");
    manager()->popLayerAtOnce("CQFPLayer", false);

    CQLoadingLayer* loading = CQLoadingLayer::create();
    root()->addChild(loading, 50);
    snapshot("start_loading_layer");
    loading->finish();

    CQFPLoadResource* logo = CQFPLoadResource::create();
    ASSERT_NE(logo, nullptr);
    root()->addChild(logo, 50);
    snapshot("start_load_resource");
    logo->removeFromParent();

    // Set before the login layer opens, so the layer finds the area test server from its first
    // frame.
    data()->setGameAreaServer(server().url("/area/"));
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    // State 3 is what a successful SDK login leaves behind in ILoginObjTest.cpp, so the panel can
    // be reached without running the SDK. The picture waits until both server items are there.
    data()->setLoginState(3);
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr && panel()->getServerItems()->count() == 2; }));
    snapshot("start_login_server_panel");
}

}  // namespace
}  // namespace logintest
