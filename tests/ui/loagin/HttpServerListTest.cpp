// The plain list request: the body reaches the success callback as an engine
// string, a failed answer only the failure callback.
#include <gtest/gtest.h>

#include <string>

#include "LoginFixture.h"
#include "engine/base/String.h"
#include "ui/loagin/HttpServerList.h"

namespace logintest {
namespace {

// Sends one request per case to the loopback server and records which callback ran and with what.
// Comparing the whole list of bodies and the failure count also catches a callback that runs twice
// or alongside the other.
class ListOwner : public engine::Object {
  public:
    void onList(engine::Object* body) {
        engine::String* text = dynamic_cast<engine::String*>(body);
        // An argument of another type leaves a marker, so the comparison fails readably instead of
        // crashing.
        bodies.push_back(text != nullptr ? text->getString() : "<not a string>");
    }
    void onFailed() { ++failed; }
    std::vector<std::string> bodies;
    int failed = 0;
};

using HttpServerListTest = LoginFixture;

TEST_F(HttpServerListTest, TheBodyGoesToTheSuccessAndFailuresToTheFailure) {
    ListOwner* owner = kept(new ListOwner());
    // Drops the reference from new; the one held by kept keeps the owner alive for the callbacks.
    owner->release();
    struct Case {
        peer::HttpTestReply reply;
        std::vector<std::string> bodies;
        int failed;
    };
    // An empty body with status 200 is still a success and delivers one empty string.
    const Case cases[] = {
        {peer::HttpTestReply::withBody(200, "east,http://a:1"), {"east,http://a:1"}, 0},
        {peer::HttpTestReply::withBody(200, ""), {""}, 0},
        {peer::HttpTestReply::withBody(404, "gone"), {}, 1},
        {peer::HttpTestReply::dropped(), {}, 1},
    };
    for (const Case& c : cases) {
        owner->bodies.clear();
        owner->failed = 0;
        server().setReply("/list", c.reply);
        HttpServerList::create(owner, loginobjectfunc_selector(&ListOwner::onList),
                               logincallfunc_selector(&ListOwner::onFailed))
            ->connect(server().url("/list"));
        settle();
        EXPECT_EQ(owner->bodies, c.bodies);
        EXPECT_EQ(owner->failed, c.failed);
    }
}

}  // namespace
}  // namespace logintest
