// The server record: the detail request's address as the area server
// receives it, the detail reply (also replies made to hurt), address
// parsing, the older list line and the actor lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "engine/base/String.h"
#include "platform/BuildConfig.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQDataServerList.h"

namespace logintest {
namespace {

// The bytes of "0A,FF,..." text.
std::vector<unsigned char> hexBytes(const std::string& text) {
    std::vector<unsigned char> bytes;
    for (const std::string& pair : qorUtil::splitString(text, ",")) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
    }
    return bytes;
}

// Gives an empty string both for a record without an address list and for one whose list is empty;
// the cast relies on the list holding engine::String objects.
std::string firstAddress(CQDataServerList* server) {
    engine::Array* list = server->getAddressList();
    return list != nullptr && list->count() > 0 ? static_cast<engine::String*>(list->objectAtIndex(0))->getString()
                                                : "";
}

// The fixture sets the values that go into the detail address, and its detailed() sends the
// request against the loopback server. Owner counts the callbacks in done, so a test can check
// both the record and how often it was reported.
class CQDataServerListTest : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        data()->setUDID("device-0001");
        data()->setChannel("1105");
        data()->setClientVersion("2.1.0.15");
        m_pOwner = new Owner();
    }
    void TearDown() override {
        m_pOwner->release();
        LoginFixture::TearDown();
    }
    // A record whose detail request gets this reply.
    CQDataServerList* detailed(const std::vector<peer::HttpTestReply>& replies) {
        CQDataServerList* server = kept(CQDataServerList::create());
        server->setAreaCode("cn1");
        server->setServiceId("svc");
        // The address has no closing slash while the reply is set for /detail/: the request adds
        // the slash.
        data()->setGameAreaServer(server_().url("/detail"));
        // Replies go to the same record one after another, each delivered by settle before the
        // next replaces it, so a later reply meets what the earlier one left.
        for (const peer::HttpTestReply& reply : replies) {
            server_().setReply("/detail/", reply);
            server->requestDetail(m_pOwner, logincallfunc_selector(&Owner::onDone));
            settle();
        }
        return server;
    }
    // The tests call their record server, which hides the fixture's server(); this second name
    // still reaches the HTTP server.
    peer::HttpTestServer& server_() { return server(); }
    Owner* m_pOwner = nullptr;
};

TEST_F(CQDataServerListTest, TheDetailAddressCarriesEncodedValuesAndTheScrambledDevice) {
    CQDataServerList* server = kept(CQDataServerList::create());
    server->setAreaCode("cn 1");
    // The & would start another parameter, the # would end the query and the space is not allowed
    // in it, so they must arrive as %26, %23 and %20.
    server->setServiceId("a&b#c d");
    data()->setGameAreaServer(server_().url("/area/list"));
    server_().setReply("/area/list/", peer::HttpTestReply::withBody(200, "0,down"));
    server->requestDetail(m_pOwner, logincallfunc_selector(&Owner::onDone));
    settle();
    ASSERT_EQ(server_().requestCount(), 1u);
    const peer::HttpTestRequest request = server_().requests()[0];
    const std::string id = request.query("id");
    EXPECT_EQ(request.target, "/area/list/?area=cn%201&language=zh-Hans&serverid=a%26b%23c%20d&version=2.1.0"
                              "&channel=1105&id=" + id);
    EXPECT_EQ(request.query("serverid"), "a&b#c d");
    EXPECT_EQ(request.query("area"), "cn 1");
    EXPECT_EQ(WUtil::DeCrypt(hexBytes(id), BuildConfig::get().m_strScramblerKey), "device-0001");
    EXPECT_EQ(m_pOwner->done, 1);

    // A bare host gains the scheme and the "/"; no service id, no parameter.
    server->setServiceId("");
    server->setAreaCode("cn1");
    data()->setGameAreaServer("127.0.0.1:" + std::to_string(server_().port()));
    server_().setReply("/", peer::HttpTestReply::withBody(200, "0,down"));
    server->requestDetail(m_pOwner, logincallfunc_selector(&Owner::onDone));
    settle();
    ASSERT_EQ(server_().requestCount(), 2u);
    const peer::HttpTestRequest bare = server_().requests()[1];
    EXPECT_EQ(bare.target, "/?area=cn1&language=zh-Hans&version=2.1.0&channel=1105&id=" + bare.query("id"));
}

// The fields in order are a 1 for a running server, host, port, company code, machine code,
// version, update address, comment address, area flag, open UDID and name. The name fills the
// group name too, and the service id has no field, so the svc set before the request must survive.
TEST_F(CQDataServerListTest, AFullReplyFillsTheRecordAndTheServiceIdStaysTheLists) {
    CQDataServerList* server =
        detailed({peer::HttpTestReply::withBody(200, "1,10.0.0.5,7001,3,44,2.1.0.9,http://up/,http://cm/,f,0,East")});
    EXPECT_EQ(m_pOwner->done, 1);
    // Starts at a value no parse gives, so a port left unwritten would show.
    int port = -1;
    EXPECT_EQ(server->getDefaultIpAndPort(&port), "10.0.0.5");
    EXPECT_EQ(port, 7001);
    EXPECT_FALSE(server->getMaintain());
    EXPECT_EQ(server->getCompanyCode(), 3);
    EXPECT_EQ(server->getMachineCode(), 44);
    EXPECT_EQ(server->getServerVersion(), "2.1.0.9");
    EXPECT_EQ(server->getUpdateUrl(), "http://up/");
    EXPECT_EQ(server->getCommentUrl(), "http://cm/");
    EXPECT_EQ(server->getAreaFlag(), "f");
    EXPECT_EQ(server->getOpenUdid(), "0");
    EXPECT_EQ(server->getName(), "East");
    EXPECT_EQ(server->getGroupName(), "East");
    EXPECT_EQ(server->getServiceId(), "svc");
}

TEST_F(CQDataServerListTest, RepliesMadeToHurtLeaveASoundRecord) {
    struct Case {
        const char* name;
        std::vector<std::string> replies;
        unsigned int addresses;
        std::string host;
        int port;
        bool maintain;
        std::string serviceId;
        // The length is compared instead of the text, so a failure with the 1 MB version does not
        // print it.
        size_t versionSize;
    };
    // Six fields and then one more for each i from 6 to 99 make exactly a hundred.
    std::string hundred = "1,h,80,3,44,v";
    for (int i = 6; i < 100; ++i) hundred += ",x";
    const std::string huge(1 << 20, 'v');
    // A port outside 1 to 65535 reads as 0 while the host is kept, so 70000 gives h and 0. Blanks
    // around the host and the line end are dropped, which leaves 2.1.0 at length 5. A later reply
    // replaces what the earlier one stored: maintenance leaves neither address nor version, and a
    // moved server has one address, not two.
    const Case cases[] = {
        {"empty", {""}, 0, "", 0, false, "svc", 0},
        {"only commas", {",,,,,,"}, 1, "", 0, false, "svc", 0},
        {"a hundred fields", {hundred}, 1, "h", 80, false, "svc", 1},
        {"port 0", {"1,h,0,3,44,v"}, 1, "h", 0, false, "svc", 1},
        {"port 70000", {"1,h,70000,3,44,v"}, 1, "h", 0, false, "svc", 1},
        {"port -1", {"1,h,-1,3,44,v"}, 1, "h", 0, false, "svc", 1},
        {"port past int", {"1,h,99999999999999999999,3,44,v"}, 1, "h", 0, false, "svc", 1},
        {"a field of 1 MB", {"1,h,80,3,44," + huge}, 1, "h", 80, false, "svc", huge.size()},
        {"too short for the codes", {"1,h,80"}, 1, "h", 80, false, "svc", 0},
        {"a line ending in CR/LF", {"1, h ,80,3,44,2.1.0\r\n"}, 1, "h", 80, false, "svc", 5},
        {"maintenance after a full reply", {"1,h,80,3,44,v", "0,down"}, 0, "", 0, true, "svc", 0},
        {"a server that moved", {"1,h,80,3,44,v", "1,g,81,3,45,w"}, 1, "g", 81, false, "svc", 1},
    };
    for (const Case& c : cases) {
        std::vector<peer::HttpTestReply> replies;
        for (const std::string& body : c.replies) replies.push_back(peer::HttpTestReply::withBody(200, body));
        CQDataServerList* server = detailed(replies);
        engine::Array* list = server->getAddressList();
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(list->count(), c.addresses) << c.name;
        int port = -1;
        EXPECT_EQ(server->getDefaultIpAndPort(&port), c.host) << c.name;
        EXPECT_EQ(port, c.port) << c.name;
        EXPECT_EQ(server->getMaintain(), c.maintain) << c.name;
        EXPECT_EQ(server->getServiceId(), c.serviceId) << c.name;
        EXPECT_EQ(server->getServerVersion().size(), c.versionSize) << c.name;
    }
    CQDataServerList* down = detailed({peer::HttpTestReply::withBody(200, "0,down for the night")});
    EXPECT_TRUE(down->getMaintain());
    // For a server in maintenance the second field is the notice, not a host, so no address may
    // come of it.
    EXPECT_EQ(down->getMaintanceDes(), "down for the night");
    EXPECT_EQ(down->getAddressList()->count(), 0u);
}

TEST_F(CQDataServerListTest, AFailedDetailRequestMarksTheDnsAndStillCallsBack) {
    // A good reply first, so that the failing request has a version and an address to empty.
    CQDataServerList* server = detailed({peer::HttpTestReply::withBody(200, "1,h,80,3,44,v")});
    data()->setDnsState(1);
    server_().setReply("/detail/", peer::HttpTestReply::withBody(500, "no"));
    server->requestDetail(m_pOwner, logincallfunc_selector(&Owner::onDone));
    settle();
    EXPECT_EQ(data()->getDnsState(), 2);
    EXPECT_EQ(m_pOwner->done, 2);
    EXPECT_EQ(server->getServerVersion(), "");  // emptied when the request started
    EXPECT_EQ(server->getServiceId(), "svc");
    EXPECT_EQ(server->getAddressList()->count(), 0u);  // the old address is not dialled again

    server_().setReply("/detail/", peer::HttpTestReply::dropped());
    server->requestDetail(m_pOwner, logincallfunc_selector(&Owner::onDone));
    settle();
    EXPECT_EQ(m_pOwner->done, 3);
}

TEST_F(CQDataServerListTest, AnOwnerThatClearedItsCallbackAndWentAwayIsNotCalled) {
    CQDataServerList* server = CQDataServerList::create();
    server->retain();
    data()->setGameAreaServer(server_().url("/detail"));
    server_().setReply("/detail/", peer::HttpTestReply::withBody(200, "1,h,80,3,44,v"));
    Owner* owner = new Owner();
    server->requestDetail(owner, logincallfunc_selector(&Owner::onDone));
    // The order matters: the callback is cleared while the owner still exists, because the request
    // outlives the owner and its reply would otherwise be reported to a freed object.
    server->clearDetailCallback();
    owner->release();  // gone before the reply
    settle();
    EXPECT_EQ(server->getMachineCode(), 44);  // the reply was still read
    server->release();
}

TEST_F(CQDataServerListTest, AddressesSplitIntoHostAndPort) {
    struct Case {
        const char* url;
        const char* host;
        int port;
    };
    // An address needs both a scheme and a colon after the host, or nothing is taken from it. Once
    // the host is found it stays even if the port is bad: digits are read up to the first other
    // character, so 80x gives 80, and 65536 is past the range and gives 0.
    const Case cases[] = {
        {"http://10.0.0.5:7001", "10.0.0.5", 7001},
        {"10.0.0.5:7001", "", 0},
        {"http://10.0.0.5", "", 0},
        {"http://", "", 0},
        {"http://h:80x", "h", 80},
        {"http://h:", "h", 0},
        {"http://h:65535", "h", 65535},
        {"http://h:65536", "h", 0},
    };
    for (const Case& c : cases) {
        int port = -1;
        EXPECT_EQ(CQDataServerList::getIpAndPort(c.url, &port), c.host) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
    }
    int port = -1;
    // A new record has no address to read, yet the port must be written: 0 in place of the -1.
    EXPECT_EQ(CQDataServerList::create()->getDefaultIpAndPort(&port), "");
    EXPECT_EQ(port, 0);
}

TEST_F(CQDataServerListTest, TheOlderLineFormatAndTheActors) {
    CQDataServerList* line = CQDataServerList::create("east,http://a:1;http://b:2,9,0,3,44,s7,12");
    EXPECT_EQ(line->getGroupName(), "east");
    ASSERT_NE(line->getAddressList(), nullptr);
    EXPECT_EQ(line->getAddressList()->count(), 2u);
    EXPECT_EQ(firstAddress(line), "http://a:1");
    EXPECT_TRUE(line->getMaintain());
    EXPECT_EQ(line->getCompanyCode(), 3);
    EXPECT_EQ(line->getMachineCode(), 44);
    EXPECT_EQ(line->getServerId(), "s7");
    EXPECT_EQ(line->getAreaId(), 12);
    CQDataServerList* bare = CQDataServerList::create(std::string("west"));
    // A line with a group name alone makes no list at all, so the lookup of the default address
    // below has to cope with null.
    EXPECT_EQ(bare->getAddressList(), nullptr);
    EXPECT_FALSE(bare->getMaintain());
    int port = -1;
    EXPECT_EQ(bare->getDefaultIpAndPort(&port), "");

    CQDataServerList* server = CQDataServerList::create();
    server->getActorList()->addObject(CQActor::create("Ayla", 8, 30));
    server->getActorList()->addObject(CQActor::create("Bren", 12, 5));
    EXPECT_EQ(server->getActorByIndex(1)->getName(), "Bren");
    EXPECT_EQ(server->getActorByIndex(2), nullptr);
    EXPECT_EQ(server->getActorByIndex(-1), nullptr);
    EXPECT_EQ(server->getActorByPlayerName("Ayla")->getJobIdx(), 8);
    EXPECT_EQ(server->getActorByPlayerName("Cato"), nullptr);
    server->setCurrentActor(server->getActorByIndex(0));
    // Setting the actor that is already current must leave it current and readable.
    server->setCurrentActor(server->getActorByIndex(0));
    EXPECT_EQ(server->getCurrentActor()->getLevel(), 30);
}

}  // namespace
}  // namespace logintest
