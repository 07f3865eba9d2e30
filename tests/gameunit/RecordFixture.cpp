#include "gameunit/RecordFixture.h"

#include <fstream>
#include <sstream>

#include "platform/WUtil.h"

namespace recordtest {

std::string RecordFixture::resourceBytes(const std::string& name) {
    std::ifstream in(std::string(PROJECT_RESOURCES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void RecordFixture::startSharedManager() {
    SharedResources& all = shared();
    // Other fixtures point the shared manager at servers of their own: start
    // it again when it no longer asks this one.
    const bool ours = mgr()->getDnsAddr().compare(0, all.server.dnsUrl().size(), all.server.dnsUrl()) == 0;
    if (all.ready && ours && mgr()->getIsReady()) return;
    all.ready = false;
    if (!all.started) {
        ASSERT_TRUE(all.server.start());
        all.started = true;
    }
    const char* list = "resconfig/resconfig_iphone";
    writeCache("dnsjson/default.json", all.server.dnsDocument("http://game.test/"));
    writeCache(list, "");
    serve(list, "");
    mgr()->setIsEffectDnsByNetwork(false);
    mgr()->startConnectDns(all.server.dnsUrl().c_str());
    for (int i = 0; i < 10 && !mgr()->getIsReady(); ++i) frame();
    ASSERT_TRUE(mgr()->getIsReady());
    settle();  // the DNS document
    frame();   // sends the list request
    settle();  // the list
    ASSERT_EQ(mgr()->getResConfigState(), 3);
    all.ready = true;
}

}  // namespace recordtest
