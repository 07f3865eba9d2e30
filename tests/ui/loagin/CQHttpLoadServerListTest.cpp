// The server list loader against the loopback area server: the request it
// sends, the records it makes, and exactly one callback (or none once
// cleared) whatever the answer, with its busy circle closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "engine/base/Array.h"
#include "platform/BuildConfig.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQHttpLoadServerList.h"

namespace logintest {
namespace {

// load() runs one loader from connect to its answer; the tests then read the Owner's two counters
// and the shared server array. keepOneServer puts one old record there first, so a count of 1
// afterwards shows an array left alone, whereas a list that was taken in replaces that record.
class CQHttpLoadServerListTest : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        data()->setUDID("device-0001");
        data()->setGameAreaServer(server().url("/area/"));
        m_pOwner = new Owner();
    }
    void TearDown() override {
        m_pOwner->release();
        LoginFixture::TearDown();
    }
    // Connects a loader against this reply and delivers the answer.
    void load(const peer::HttpTestReply& reply) {
        server().setReply("/area/load", reply);
        CQHttpLoadServerList* loader = CQHttpLoadServerList::create(
            m_pOwner, logincallfunc_selector(&Owner::onDone), logincallfunc_selector(&Owner::onFailed));
        loader->connect();
        // The busy circle is open between connect and the answer and gone after settle, whatever
        // the reply; checking it here covers each test that loads through this helper.
        EXPECT_EQ(spinnerCount(), 1);
        settle();
        EXPECT_EQ(spinnerCount(), 0);
    }
    // The index must be below the count, which the tests check first with an ASSERT, and the array
    // must hold server records alone for the cast to be valid.
    CQDataServerList* at(unsigned int index) const {
        return static_cast<CQDataServerList*>(data()->getArrServerList()->objectAtIndex(index));
    }
    void keepOneServer() {
        data()->getArrServerList()->removeAllObjects();
        data()->getArrServerList()->addObject(CQDataServerList::create());
    }
    Owner* m_pOwner = nullptr;
};

TEST_F(CQHttpLoadServerListTest, TheListFillsTheServerArray) {
    keepOneServer();
    load(peer::HttpTestReply::withBody(
        200,
        R"([{"areaCode":"cn1","currOnline":120,"name":"East","serviceId":"11","isnew":1,"recommend":1,"maintain":1},)"
        R"({"areaCode":"cn2","maintain":2},{}])"));
    EXPECT_EQ(m_pOwner->done, 1);
    EXPECT_EQ(m_pOwner->failed, 0);
    // Three and not four: the old record is gone, and the empty object makes a record with default
    // values.
    ASSERT_EQ(data()->getArrServerList()->count(), 3u);
    CQDataServerList* east = at(0);
    EXPECT_EQ(east->getAreaCode(), "cn1");
    EXPECT_EQ(east->getCurrOnline(), 120);
    EXPECT_EQ(east->getName(), "East");
    EXPECT_EQ(east->getGroupName(), "East");
    EXPECT_EQ(east->getServiceId(), "11");
    EXPECT_EQ(east->getIsnew(), 1);
    EXPECT_EQ(east->getRecommend(), 1);
    EXPECT_TRUE(east->getMaintain());
    EXPECT_EQ(east->getServerState(), 0);
    EXPECT_FALSE(at(1)->getMaintain());  // only 1 marks maintenance
    EXPECT_EQ(at(2)->getName(), "");
    EXPECT_EQ(at(2)->getGroupName(), "");
    EXPECT_EQ(at(2)->getCurrOnline(), 0);

    // What the area server saw: the scrambled device and the channel.
    ASSERT_EQ(server().requestCount(), 1u);
    const peer::HttpTestRequest request = server().requests()[0];
    const std::string id = request.query("id");
    // The channel comes from WUtil, not from the login data, and the id is compared with itself
    // here because its content is checked by decrypting below.
    EXPECT_EQ(request.target, "/area/load?id=" + id + "&channel=" + std::to_string(WUtil::GetChannelId()));
    std::vector<unsigned char> bytes;
    for (const std::string& pair : qorUtil::splitString(id, ",")) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
    }
    EXPECT_EQ(WUtil::DeCrypt(bytes, BuildConfig::get().m_strScramblerKey), "device-0001");

    // An empty list is a success that empties the array.
    load(peer::HttpTestReply::withBody(200, "[]"));
    EXPECT_EQ(m_pOwner->done, 2);
    EXPECT_EQ(data()->getArrServerList()->count(), 0u);
}

TEST_F(CQHttpLoadServerListTest, HostileListsGiveNoBlankServersAndABoundedList) {
    std::string many = "[";
    // Builds ids 0 to 4999 with a comma before all but the first, so the body is valid JSON.
    for (int i = 0; i < 5000; ++i) {
        many += (i > 0 ? "," : "") + std::string("{\"serviceId\":\"") + std::to_string(i) + "\"}";
    }
    many += "]";
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> ids;  // the service ids, in order; for many only the first and the count
        unsigned int count;
    };
    // Valid JSON that is not an array counts as an empty list. Of the five entries with odd ids, 7
    // and "x" are not objects and make no record; 4294967301 lies past 32 bits and must keep its
    // digits, and 1.5 gives an empty id. The long list is cut at kMaxServers.
    const Case cases[] = {
        {"an error object", R"({"error":"denied","code":3})", {}, 0},
        {"a bare number", "42", {}, 0},
        {"numeric ids as their text", R"([{"serviceId":12},{"serviceId":4294967301},{"serviceId":1.5},7,"x"])",
         {"12", "4294967301", ""}, 3},
        {"five thousand entries", many, {"0"}, CQHttpLoadServerList::kMaxServers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keepOneServer();
        load(peer::HttpTestReply::withBody(200, c.body));
        ASSERT_EQ(data()->getArrServerList()->count(), c.count);
        for (size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(at(static_cast<unsigned int>(i))->getServiceId(), c.ids[i]);
        }
    }
    EXPECT_EQ(m_pOwner->done, 4);
}

TEST_F(CQHttpLoadServerListTest, FailuresCallOnlyTheFailureAndABodyThatIsNotJsonOnlyTheSuccess) {
    struct Case {
        const char* name;
        peer::HttpTestReply reply;
        int done;
        int failed;
    };
    // The status outweighs the body: a 500 with a well-formed list still fails. Text that is not
    // JSON reports success, yet does not touch the array.
    const Case cases[] = {
        {"status 500", peer::HttpTestReply::withBody(500, "[{}]"), 0, 1},
        {"dropped", peer::HttpTestReply::dropped(), 0, 1},
        {"not JSON", peer::HttpTestReply::withBody(200, "<html>"), 1, 0},
    };
    for (const Case& c : cases) {
        // Reset for each case, so the counts expected are those of one load.
        m_pOwner->done = 0;
        m_pOwner->failed = 0;
        keepOneServer();
        load(c.reply);
        EXPECT_EQ(m_pOwner->done, c.done) << c.name;
        EXPECT_EQ(m_pOwner->failed, c.failed) << c.name;
        EXPECT_EQ(data()->getArrServerList()->count(), 1u) << c.name;  // left as it was
    }
}

TEST_F(CQHttpLoadServerListTest, ALoaderWhoseOwnerClearedItAndWentAwayIsSafe) {
    for (const peer::HttpTestReply& reply :
         {peer::HttpTestReply::withBody(200, R"([{"name":"East"}])"), peer::HttpTestReply::withBody(500, "")}) {
        keepOneServer();
        server().setReply("/area/load", reply);
        Owner* owner = new Owner();
        CQHttpLoadServerList* loader = CQHttpLoadServerList::create(
            owner, logincallfunc_selector(&Owner::onDone), logincallfunc_selector(&Owner::onFailed));
        // The loader gets a reference of its own here because it is still called after connect.
        // The callback is cleared before the owner is released, and settle comes last, so the
        // answer arrives when both references of the test are gone.
        loader->retain();
        loader->connect();
        loader->clearCallback();
        loader->release();
        owner->release();
        settle();
        EXPECT_EQ(spinnerCount(), 0);
        EXPECT_EQ(data()->getArrServerList()->count(), 1u);  // not even parsed
    }
}

}  // namespace
}  // namespace logintest
