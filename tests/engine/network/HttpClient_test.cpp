/*
 * Exercises the HTTP client from request to callback, first over a scripted transport and then
 * over libcurl against a loopback server. A test queues requests, waits until their transfers are
 * done and then steps one Director frame, which is when the callbacks run on the test's own
 * thread. The callback copies each response into a list that the test inspects afterwards. Client
 * and Director are singletons, so the fixture destroys the one and resets the other after each
 * test. The receiver's reference count shows whether requests still hold their target.
 */
#include "engine/network/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/network/CurlTransport.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/ScriptedTransport.h"
#include "engine/scene/Director.h"
#include "peer/http/HttpTestServer.h"

namespace {

using engine::Director;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr float kFrame = 1.0f / 60.0f;
// An upper bound of 20 seconds, far above the 1 second read limit that the slow case has to run
// into, so it runs out only when a transfer hangs.
constexpr int kWaitMs = 20000;

// Holds copies, not pointers into the response, so a test can read it long after the callback has
// returned.
struct Delivery {
    std::string tag;
    bool succeeded;
    int32_t code;
    std::string body;
    std::string error;
    std::thread::id thread;
    unsigned int frame;
};

// Reference counted because a request keeps its callback target alive. The fixture owns one
// reference, so a count of 1 means that no request holds the receiver.
class Receiver : public engine::Object {
  public:
    void onResponse(HttpClient*, HttpResponse* response) {
        // The body is copied by range and not as a C string, so zero bytes in it survive.
        const std::vector<unsigned char>* data = response->getResponseData();
        deliveries.push_back(Delivery{response->getHttpRequest()->getTag(), response->isSucceed(),
                                      response->getResponseCode(), std::string(data->begin(), data->end()),
                                      response->getErrorBuffer(), std::this_thread::get_id(),
                                      Director::getInstance()->getTotalFrames()});
    }
    std::vector<Delivery> deliveries;
};

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loopback server is never reached through a proxy of the machine.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        // Both spellings are overwritten, so a value the machine already has in either one does
        // not count.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::Clock::getInstance().useManualTime();
        Director::getInstance()->reset();
        // The frames stepped here only have to deliver callbacks, so drawing is turned off.
        Director::getInstance()->setRenderingEnabled(false);
        receiver = new Receiver();
    }
    void TearDown() override {
        // The client goes first: it drops the requests that still point at the receiver, so no
        // callback can reach the receiver once its last reference is released below.
        HttpClient::destroyInstance();
        Director::getInstance()->reset();
        receiver->release();
    }

    // Sends a request and releases the caller's reference at once.
    void send(const std::string& url, const std::string& tag, HttpRequest::Type type = HttpRequest::Type::GET,
              const std::string& body = "") {
        HttpRequest* request = new HttpRequest();
        request->setUrl(url.c_str());
        request->setRequestType(type);
        request->setTag(tag.c_str());
        // The size is passed along with the pointer, so a body may contain zero bytes; the default
        // body has size 0.
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback(receiver, &Receiver::onResponse);
        // From here the request lives on the client's own reference, since the caller's is given
        // up on the next line.
        HttpClient::getInstance()->send(request);
        request->release();
    }

    // Finishes every transfer, then runs the one frame that must deliver them.
    void deliverAll() {
        // A failed ASSERT leaves only this helper and not the calling test, so callers check the
        // number of deliveries before they index into them.
        ASSERT_TRUE(HttpClient::getInstance()->waitIdle(kWaitMs));
        EXPECT_TRUE(receiver->deliveries.empty()) << "delivered before the frame";
        Director::getInstance()->stepFrame(kFrame);
    }

    Receiver* receiver = nullptr;
};

using engine::ScriptedTransport;

TEST_F(HttpClientTest, ScriptedRequestIsRecordedAndDeliveredOnTheMainThreadNextFrame) {
    // The test keeps its share of the transport to read the recorded transfers later.
    auto transport = std::make_shared<ScriptedTransport>();
    transport->setReply("http://res.example/list.json", 200, "{\"files\":[]}");
    HttpClient::getInstance()->setTransport(transport);
    // The two limits differ, so mixing them up would show in the recorded transfer.
    HttpClient::getInstance()->setTimeoutForConnect(5);
    HttpClient::getInstance()->setTimeoutForRead(9);

    // The explicit length of 7 keeps the zero byte and what follows; without it the string would
    // end after "a=1".
    const std::string body("a=1\0b=2", 7);
    send("http://res.example/list.json", "list", HttpRequest::Type::POST, body);
    // One reference is the fixture's and one the request's. No frame has run yet, so the request
    // cannot have let go, even if its transfer is already done.
    EXPECT_EQ(receiver->retainCount(), 2u) << "the request holds its target";
    deliverAll();

    const auto transfers = transport->transfers();
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].url, "http://res.example/list.json");
    EXPECT_EQ(transfers[0].type, HttpRequest::Type::POST);
    EXPECT_EQ(transfers[0].tag, "list");
    EXPECT_EQ(std::string(transfers[0].body.begin(), transfers[0].body.end()), body);
    EXPECT_EQ(transfers[0].connectTimeoutSeconds, 5);
    EXPECT_EQ(transfers[0].readTimeoutSeconds, 9);

    ASSERT_EQ(receiver->deliveries.size(), 1u);
    const Delivery& d = receiver->deliveries[0];
    EXPECT_TRUE(d.succeeded);
    EXPECT_EQ(d.code, 200);
    EXPECT_EQ(d.body, "{\"files\":[]}");
    EXPECT_EQ(d.thread, std::this_thread::get_id());
    EXPECT_EQ(receiver->retainCount(), 1u) << "target released after delivery";

    Director::getInstance()->stepFrame(kFrame);
    EXPECT_EQ(receiver->deliveries.size(), 1u) << "delivered once";
}

TEST_F(HttpClientTest, ScriptedFailuresAndStatusesAreFailuresInSendingOrder) {
    auto transport = std::make_shared<ScriptedTransport>();
    transport->setReply("http://a/ok", 200, "ok");
    transport->setReply("http://a/missing", 404, "gone");
    transport->setFailure("http://a/slow", "Operation timed out");
    HttpClient::getInstance()->setTransport(transport);

    send("http://a/ok", "ok");
    send("http://a/missing", "missing");
    send("http://a/slow", "slow");
    // A URL without a scripted reply must come back as a failure with an error text, not stay
    // pending.
    send("http://a/unscripted", "unscripted");
    deliverAll();

    ASSERT_EQ(receiver->deliveries.size(), 4u);
    const char* order[] = {"ok", "missing", "slow", "unscripted"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(receiver->deliveries[i].tag, order[i]);
    }
    EXPECT_TRUE(receiver->deliveries[0].succeeded);
    // The transfer itself completed, so the status and body are still handed over, but a 404 does
    // not count as success.
    EXPECT_FALSE(receiver->deliveries[1].succeeded);
    EXPECT_EQ(receiver->deliveries[1].code, 404);
    EXPECT_EQ(receiver->deliveries[1].body, "gone");
    EXPECT_FALSE(receiver->deliveries[2].succeeded);
    EXPECT_EQ(receiver->deliveries[2].error, "Operation timed out");
    EXPECT_FALSE(receiver->deliveries[3].succeeded);
    EXPECT_NE(receiver->deliveries[3].error, "");
}

TEST_F(HttpClientTest, DestroyingWithRequestsUnderWayReleasesThemWithoutCallbacks) {
    auto transport = std::make_shared<ScriptedTransport>();
    transport->setReply("http://a/one", 200, "1");
    HttpClient::getInstance()->setTransport(transport);

    // One completion already queued for the next frame...
    send("http://a/one", "queued");
    ASSERT_TRUE(HttpClient::getInstance()->waitIdle(kWaitMs));
    // ...one transfer under way and one waiting behind it.
    transport->hold();
    // The hold starts only after the first request is done, so this is the transfer that gets
    // stuck in it.
    send("http://a/one", "running");
    send("http://a/one", "waiting");
    // Wait for the worker to be inside the held transfer, however loaded the
    // machine is: a bounded spin could give up before the worker ran.
    ASSERT_TRUE(transport->waitHeld(1, kWaitMs));
    // Exactly one held transfer shows that the second request is not started alongside the first.
    ASSERT_EQ(transport->heldCount(), 1u);
    // The fixture's reference plus one each for the queued, running and waiting requests.
    EXPECT_EQ(receiver->retainCount(), 4u);

    // The test never lifts the hold, so destruction has to end the held transfer by itself.
    HttpClient::destroyInstance();
    EXPECT_EQ(receiver->retainCount(), 1u) << "every request and its target released";
    // This frame would run a completion that was still scheduled, such as the one queued first.
    Director::getInstance()->stepFrame(kFrame);
    EXPECT_TRUE(receiver->deliveries.empty());
}

// A port on 127.0.0.1 that nothing listens on.
uint16_t closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and bind() lets the system pick a free one. getsockname()
    // then reads it back, and the socket is closed without ever listening.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, LibcurlAgainstTheLoopbackServer) {
    peer::HttpTestServer server;
    ASSERT_TRUE(server.start());
    // 3145745 bytes: the odd 17 keep the size off a round buffer boundary, so the last piece is a
    // partial one.
    const std::string large(3 * 1024 * 1024 + 17, 'x');
    server.setReply("/ok", peer::HttpTestReply::withBody(200, "hello"));
    server.setReply("/missing", peer::HttpTestReply::withBody(404, "no such file"));
    server.setReply("/large", peer::HttpTestReply::withBody(200, large));
    server.setReply("/dropped", peer::HttpTestReply::dropped());
    peer::HttpTestReply slow = peer::HttpTestReply::withBody(200, "late");
    // The reply comes after 5 seconds, well past the 1 second read limit this request is sent
    // with.
    slow.delayMs = 5000;
    server.setReply("/slow", slow);

    struct Case {
        const char* tag;
        std::string url;
        bool succeeded;
        int32_t code;
        std::string body;
    };
    // Code 0 means that no HTTP status arrived. The file URL must fail as well, although libcurl
    // itself can read local files.
    const std::vector<Case> cases = {
        {"ok", server.url("/ok"), true, 200, "hello"},
        {"missing", server.url("/missing"), false, 404, "no such file"},
        {"large", server.url("/large"), true, 200, large},
        {"dropped", server.url("/dropped"), false, 0, ""},
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x", false, 0, ""},
        {"slow", server.url("/slow"), false, 0, ""},
        {"not-http", "file:///etc/hostname", false, 0, ""},
    };
    // The time-out is taken per request when it is sent: only the slow one gets
    // the short limit, so a loaded machine cannot time out the large body.
    for (const Case& c : cases) {
        HttpClient::getInstance()->setTimeoutForRead(std::string(c.tag) == "slow" ? 1 : 60);
        send(c.url, c.tag);
    }
    deliverAll();

    ASSERT_EQ(receiver->deliveries.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Delivery& d = receiver->deliveries[i];
        SCOPED_TRACE(cases[i].tag);
        EXPECT_EQ(d.tag, cases[i].tag);
        EXPECT_EQ(d.succeeded, cases[i].succeeded);
        EXPECT_EQ(d.code, cases[i].code);
        EXPECT_EQ(d.body.size(), cases[i].body.size());
        // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of body; the
        // size check above gives the short message.
        EXPECT_TRUE(d.body == cases[i].body);
        // The error text is empty exactly for the successes, so the 404 carries one too.
        EXPECT_EQ(d.error.empty(), cases[i].succeeded) << d.error;
        EXPECT_EQ(d.thread, std::this_thread::get_id());
    }
    Director::getInstance()->stepFrame(kFrame);
    EXPECT_EQ(receiver->deliveries.size(), cases.size()) << "each delivered once";
    EXPECT_EQ(receiver->retainCount(), 1u);
}

TEST_F(HttpClientTest, LibcurlPostsTheBodyAndRefusesAnOversizedReply) {
    peer::HttpTestServer server;
    ASSERT_TRUE(server.start());
    server.setReply("/post", peer::HttpTestReply::withBody(200, "stored"));
    server.setReply("/big", peer::HttpTestReply::withBody(200, std::string(5000, 'b')));
    // The reply cap is 4096 bytes: "stored" fits, the 5000 byte reply does not.
    HttpClient::getInstance()->setTransport(std::make_shared<engine::CurlTransport>(4096));

    // Nine bytes: five for "name=", three control bytes including a zero, and the "z".
    const std::string body("name=\x01\x02\x00z", 9);
    send(server.url("/post?v=1"), "post", HttpRequest::Type::POST, body);
    send(server.url("/big"), "big");
    deliverAll();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/post?v=1");
    EXPECT_TRUE(requests[0].body == body);
    EXPECT_EQ(requests[1].method, "GET");

    ASSERT_EQ(receiver->deliveries.size(), 2u);
    EXPECT_TRUE(receiver->deliveries[0].succeeded);
    EXPECT_EQ(receiver->deliveries[0].body, "stored");
    EXPECT_FALSE(receiver->deliveries[1].succeeded);
    EXPECT_NE(receiver->deliveries[1].error.find("larger than"), std::string::npos);
}

}  // namespace
