// The lying world's damages: the fault names with their seed and rate, each kind of damage on
// a message's bytes (the head's length stays true, the values are hit as the kind says), the
// replies held back and sent twice, the random pushes of the catalogue's classes, the HTTP
// replies cut, padded, lying in their length and in their files, and the world that logs
// every damage it made while a client walks in.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "AbstractData.h"
#include "OPERATION.h"
#include "ProtocolCatalogue.h"
#include "ProtocolReader.h"
#include "engine/platform/TempFolder.h"
#include "peer/game/GamePacketReader.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/http/ResourceTestServer.h"
#include "peer/world/LocalWorld.h"
#include "peer/world/WorldDamage.h"
#include "peer/world_test/WorldLinkFixture.h"

namespace worldtest {
namespace {

using peer::Bytes;
using peer::world::LocalWorld;
using peer::world::WorldDamage;
using Kind = WorldDamage::Kind;

// A message with a number, strings with two-byte and three-byte characters and arrays.
Bytes npcWords() {
    OPERATION_TouchNpcResult result;
    result.setMapNpcId(2001);
    result.setTexts(DynArray<std::string>(0));
    DynArray<std::string> commands(2);
    commands[0] = "go";
    commands[1] = u8"\u5c71\u8c37";
    result.setCmd(commands);
    DynArray<int> params(2);
    params[0] = 7;
    params[1] = 0;
    result.setParams(params);
    result.setContext(u8"\u5e74\u8f7b\u4eba\u00e9");
    result.setTitle("chief");
    result.setIconIds(DynArray<int>(0));
    return peer::GamePacketWriter::messageBytes(result);
}

int32_t lengthField(const Bytes& message) {
    return peer::getInt32(message.data() + 3);
}

// The message decoded by the project's factory and codec, as the client decodes it; false
// when it is malformed (which the client drops).
bool decodes(const Bytes& message) {
    std::unique_ptr<AbstractData> data(ProtocolCatalogue::create(static_cast<signed char>(message[1]),
                                                                 static_cast<signed char>(message[2])));
    if (!data) return false;
    signed char* copy = new signed char[message.size()];
    std::copy(message.begin(), message.end(), copy);
    ProtocolReader reader(copy, 0, static_cast<int>(message.size()));
    return data->protocolReaderToAbstractData(&reader);
}

TEST(WorldDamageNames, FaultNamesCarryTheSeedAndTheRate) {
    struct Case {
        const char* name;
        bool valid;
        LocalWorld::Fault fault;
        uint32_t seed;
        int rate;
    } const cases[] = {
        {"mutate:7", true, LocalWorld::Fault::Mutate, 7, 0},
        {"mutate:4294967295:20", true, LocalWorld::Fault::Mutate, 4294967295u, 20},
        {"mutate-http:3", true, LocalWorld::Fault::MutateHttp, 3, 0},
        {"mutate-http:3:100", true, LocalWorld::Fault::MutateHttp, 3, 100},
        {"battle-cut", true, LocalWorld::Fault::BattleCut, 0, 0},
        {"mutate", false, LocalWorld::Fault::None, 0, 0},
        {"mutate:", false, LocalWorld::Fault::None, 0, 0},
        {"mutate:x", false, LocalWorld::Fault::None, 0, 0},
        {"mutate:-1", false, LocalWorld::Fault::None, 0, 0},
        {"mutate:4294967296", false, LocalWorld::Fault::None, 0, 0},
        {"mutate:7:101", false, LocalWorld::Fault::None, 0, 0},
        {"mutate:7:", false, LocalWorld::Fault::None, 0, 0},
        {"mutate:7:5:1", false, LocalWorld::Fault::None, 0, 0},
        {"battle-cut:1", false, LocalWorld::Fault::None, 0, 0},
    };
    for (const Case& c : cases) {
        LocalWorld::Fault fault = LocalWorld::Fault::None;
        LocalWorld::Mutation mutation;
        ASSERT_EQ(LocalWorld::faultFromName(c.name, fault, mutation), c.valid) << c.name;
        if (!c.valid) continue;
        EXPECT_EQ(fault, c.fault) << c.name;
        EXPECT_EQ(mutation.seed, c.seed) << c.name;
        EXPECT_EQ(mutation.ratePercent, c.rate) << c.name;
        EXPECT_EQ(LocalWorld::faultName(fault, mutation), c.name);
    }
}

TEST(WorldDamageMessages, EachKindDamagesTheValuesItNamesAndKeepsTheLengthTrue) {
    const Bytes plain = npcWords();
    ASSERT_TRUE(decodes(plain));
    ASSERT_EQ(WorldDamage::valuesOf(plain).size(), 7u);
    for (Kind kind : {Kind::FlipBytes, Kind::Count, Kind::UnknownId, Kind::IntExtreme, Kind::CutString}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            WorldDamage damage(seed, 100);
            Bytes message = plain;
            const std::string what = damage.damageMessage(kind, message);
            ASSERT_FALSE(what.empty()) << WorldDamage::kindName(kind);
            EXPECT_NE(message, plain) << what;
            EXPECT_EQ(lengthField(message), static_cast<int32_t>(message.size())) << what;
            EXPECT_EQ(message[1], plain[1]);
            EXPECT_EQ(message[2], plain[2]);
            // The same seed makes the same damage.
            WorldDamage again(seed, 100);
            Bytes replayed = plain;
            EXPECT_EQ(again.damageMessage(kind, replayed), what);
            EXPECT_EQ(replayed, message);
            if (kind == Kind::CutString) {
                EXPECT_LT(message.size(), plain.size()) << what;
                EXPECT_NE(what.find(" cut to "), std::string::npos);
            }
            if (kind == Kind::UnknownId) {
                EXPECT_NE(what.find("to 770000001"), std::string::npos) << what;
            }
            if (kind == Kind::IntExtreme) {
                EXPECT_TRUE(what.find("to -") != std::string::npos ||
                            what.find("to 127") != std::string::npos ||
                            what.find("to 32767") != std::string::npos ||
                            what.find("to 2147483647") != std::string::npos)
                    << what;
            }
        }
    }
}

TEST(WorldDamageMessages, AStringIsCutInsideACharacterOfUtf8OrGbk) {
    OPERATION_TouchNpcResult result;
    result.setContext("\xC4\xE3\xBA\xC3");  // two GBK characters
    result.setTitle("");
    const Bytes plain = peer::GamePacketWriter::messageBytes(result);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        WorldDamage damage(seed, 100);
        Bytes message = plain;
        const std::string what = damage.damageMessage(Kind::CutString, message);
        // The only text with a character to split is the GBK one: one byte of a pair, or three.
        EXPECT_TRUE(what.find("cut to 1 of 4") != std::string::npos ||
                    what.find("cut to 3 of 4") != std::string::npos)
            << what;
    }
    // A message of plain ASCII texts has none to cut.
    OPERATION_TouchNpcResult ascii;
    ascii.setContext("hello");
    Bytes message = peer::GamePacketWriter::messageBytes(ascii);
    WorldDamage damage(1, 100);
    EXPECT_EQ(damage.damageMessage(Kind::CutString, message), "");
}

TEST(WorldDamageMessages, RandomPushesAreTheCatalogueClassesWithTrueLengths) {
    WorldDamage damage(11, 100);
    for (int i = 0; i < 200; ++i) {
        std::string named;
        const Bytes message = damage.randomMessage(named);
        ASSERT_GE(message.size(), 8u) << named;
        EXPECT_EQ(lengthField(message), static_cast<int32_t>(message.size())) << named;
        const std::string pair = std::to_string(static_cast<signed char>(message[1])) + "/" +
                                 std::to_string(static_cast<signed char>(message[2]));
        EXPECT_NE(named.find(" " + pair), std::string::npos) << named;
        // Its values are whole: they fill the message exactly.
        const auto values = WorldDamage::valuesOf(message);
        EXPECT_EQ(values.empty() ? size_t{8} : values.back().end, message.size()) << named;
    }
}

peer::GameTestMessage request(size_t client, signed char mainType, signed char subType, int32_t serial) {
    peer::GameTestMessage message;
    message.client = client;
    message.mainType = mainType;
    message.subType = subType;
    message.serial = serial;
    return message;
}

TEST(WorldDamageReplies, AHeldReplyGoesOutAfterTheLinksNextAnswerWithItsOwnSerial) {
    WorldDamage damage(5, 100);
    damage.setKinds({Kind::Reorder});
    peer::GameTestReply first = peer::GameTestReply::withMessages({npcWords()});
    ASSERT_TRUE(damage.damageReply(request(0, 20, 65, 41), true, first));
    EXPECT_TRUE(first.packets.empty());
    // Another link's answer is not held behind it.
    peer::GameTestReply other = peer::GameTestReply::withMessages({npcWords()});
    ASSERT_TRUE(damage.damageReply(request(1, 20, 65, 7), true, other));
    EXPECT_TRUE(other.packets.empty());
    // The next message of the link, answered by the server itself (the heartbeat): its answer,
    // then the held reply under the serial of its request.
    peer::GameTestReply next;
    ASSERT_TRUE(damage.damageReply(request(0, 80, 4, 42), false, next));
    ASSERT_EQ(next.packets.size(), 2u);
    EXPECT_EQ(next.packets[0].messages[0], peer::GamePacketWriter::heartbeatAnswer());
    EXPECT_EQ(next.packets[1].messages[0], npcWords());
    EXPECT_EQ(next.packets[1].serial, 41);
    // Nothing is held any more: a message the world leaves unanswered stays so.
    peer::GameTestReply none;
    damage.setKinds({Kind::Twice});
    EXPECT_FALSE(damage.damageReply(request(0, 20, 66, 43), false, none));
    EXPECT_EQ(damage.count(), 2u);
    EXPECT_NE(damage.log()[0].find("reorder in 20/67 to link 0 (answering 20/65)"), std::string::npos)
        << damage.log()[0];
}

TEST(WorldDamageReplies, TwiceAndPushesAddMessagesAndEveryDamageIsLoggedInOrder) {
    WorldDamage damage(9, 100);
    damage.setKinds({Kind::Twice});
    peer::GameTestReply reply = peer::GameTestReply::withMessages({npcWords(), npcWords()});
    ASSERT_TRUE(damage.damageReply(request(0, 20, 65, 1), true, reply));
    ASSERT_EQ(reply.packets.size(), 1u);
    EXPECT_EQ(reply.packets[0].messages.size(), 4u);
    damage.setKinds({Kind::RandomPush});
    peer::GameTestReply pushed = peer::GameTestReply::withMessages({npcWords()});
    ASSERT_TRUE(damage.damageReply(request(0, 20, 65, 2), true, pushed));
    ASSERT_EQ(pushed.packets.size(), 2u);
    EXPECT_EQ(pushed.packets[1].serial, -1);
    const std::vector<std::string> log = damage.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].rfind("twice in 20/67", 0), 0u) << log[0];
    EXPECT_EQ(log[2].rfind("random-push in 20/67", 0), 0u) << log[2];
    // At rate 0 nothing is damaged.
    WorldDamage none(9, 0);
    peer::GameTestReply kept = peer::GameTestReply::withMessages({npcWords()});
    ASSERT_TRUE(none.damageReply(request(0, 20, 65, 1), true, kept));
    EXPECT_EQ(kept.packets[0].messages[0], npcWords());
    EXPECT_EQ(none.count(), 0u);
}

TEST(WorldDamageHttp, RepliesAreCutPaddedOrLieInTheirLengthOrInTheirFiles) {
    const std::string json = "{\"gameHttp\":\"http://a/\",\"list\":[1,2],\"n\":3}";
    const std::string files =
        peer::ResourceTestServer::packReply({{"a.json", "{\"k\":1}"}, {"b.bin", std::string(40, 'b')}}, {});
    int changed = 0;
    int inFiles = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        WorldDamage damage(seed, 100);
        peer::HttpTestRequest request;
        request.method = seed % 2 == 0 ? "GET" : "POST";
        request.target = seed % 2 == 0 ? "/dns" : "/res";
        peer::HttpTestReply reply = peer::HttpTestReply::withBody(200, seed % 2 == 0 ? json : files);
        const std::string before = reply.body;
        damage.damageHttp(request, reply);
        ASSERT_EQ(damage.count(), 1u);
        const std::string line = damage.log()[0];
        EXPECT_EQ(line.rfind("http in " + request.method + " " + request.target + ": ", 0), 0u) << line;
        if (reply.body != before || reply.contentLength >= 0) ++changed;
        if (line.find("in the files: ") != std::string::npos) {
            ++inFiles;
            // Still a gzip member: the damage is inside the container.
            EXPECT_EQ(static_cast<unsigned char>(reply.body[0]), 0x1F) << line;
        }
        if (reply.contentLength >= 0) {
            EXPECT_NE(reply.contentLength, static_cast<long long>(reply.body.size())) << line;
        }
    }
    EXPECT_GE(changed, 55);
    EXPECT_GT(inFiles, 0);
}

// The world itself: a client that logs in meets damaged answers, each one logged.
class WorldDamageLinkTest : public WorldLinkFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        net()->closeConnection();
        LocalWorld::Mutation mutation;
        mutation.seed = 3;
        mutation.ratePercent = 100;
        ASSERT_TRUE(m_tWorld.start(LocalWorld::Fault::Mutate, mutation));
        net()->startConnection(peer::GameTestServer::host(), m_tWorld.gamePort(), 3, 4);
        ASSERT_TRUE(m_tWorld.game().waitForClients(1, 2000));
    }
};

TEST_F(WorldDamageLinkTest, EveryAnswerOfALyingWorldIsDamagedAndLogged) {
    logIn();
    const std::vector<std::string> damages = m_tWorld.damages();
    ASSERT_FALSE(damages.empty());
    const std::regex form("[a-z-]+ in -?[0-9]+/-?[0-9]+ to link 0 \\(answering -?[0-9]+/-?[0-9]+\\)(: .+)?");
    for (const std::string& line : damages) EXPECT_TRUE(std::regex_match(line, form)) << line;
}

}  // namespace
}  // namespace worldtest
