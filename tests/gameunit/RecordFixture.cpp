/*
 * Reads resource files and brings the shared resource manager to a ready state for the tests. The
 * started and ready flags outlive a single test, so a later set-up can return early once the
 * manager is ready on the shared server. Otherwise the DNS document and an empty list are put in
 * place first, and then frames are run until the manager has taken both in.
 */
#include "gameunit/RecordFixture.h"

#include <fstream>
#include <sstream>

#include "platform/WUtil.h"

namespace recordtest {

// A file that can't be opened gives an empty string, not an error.
std::string resourceBytes(const std::string& name) {
    std::ifstream in(std::string(PROJECT_RESOURCES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string useSharedResources(const std::function<void()>& frame) {
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    engine::HttpClient::getInstance()->setTransport(nullptr);
    qorSetting::sharedQorSetting();
    CQDataGlobal::sharedData()->setGameAreaServer("");
    const std::string oldWritable = IFileManager::m_strWriteablePath;
    SharedResources& all = shared();
    // Set ahead of the early return, because TearDown puts the old path back after each test.
    IFileManager::m_strWriteablePath = all.root.path();
    qorNetResMgr* mgr = qorNetResMgr::sharedResMgr();
    const bool ours = mgr->getDnsAddr().compare(0, all.server.dnsUrl().size(), all.server.dnsUrl()) == 0;
    if (all.ready && ours && mgr->getIsReady()) return oldWritable;
    // Stays false unless the wait below succeeds, so the next set-up tries again after a failed
    // start.
    all.ready = false;
    if (!all.started) {
        EXPECT_TRUE(all.server.start());
        all.started = true;
    }
    const char* list = "resconfig/resconfig_iphone";
    all.root.write(std::string("cache/") + "dnsjson/default.json", all.server.dnsDocument("http://game.test/"));
    all.root.write(std::string("cache/") + list, "");
    all.served.write(list, "");
    mgr->setIsEffectDnsByNetwork(false);
    mgr->startConnectDns(all.server.dnsUrl().c_str());
    // Frames until the DNS document and the list have come back.
    for (int i = 0; i < 40 && !(mgr->getIsReady() && mgr->getResConfigState() == 3); ++i) {
        frame();
        EXPECT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
    }
    EXPECT_TRUE(mgr->getIsReady());
    EXPECT_EQ(mgr->getResConfigState(), 3);
    all.ready = mgr->getIsReady() && mgr->getResConfigState() == 3;
    return oldWritable;
}

}  // namespace recordtest
