// A lying server: damages a seeded share of what the local world sends, on the game link
// (the messages of its replies and pushes) or on the HTTP side (the server list, the DNS
// document, the resource list and the downloaded files), always inside valid framing, so
// that the client's decoders, appliers and screens meet the damage. Every damage is logged
// in order with what it hit, so that a seed can be replayed and read.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/http/HttpTestServer.h"

namespace peer::world {

class WorldDamage {
  public:
    enum class Kind {
        FlipBytes,   // some bytes of one value flipped
        Count,       // a count or length set to 0, -1, a huge value or one past what follows
        UnknownId,   // an id replaced with one the client has never seen
        IntExtreme,  // a number set to the least or greatest of its width
        CutString,   // a string cut inside a multi-byte character
        Twice,       // the message sent twice
        Reorder,     // the reply held back until after the next one of its link
        RandomPush,  // a push of a known type and subtype with random content
    };
    static const char* kindName(Kind kind);

    // ratePercent of the messages (0 to 100) are damaged.
    WorldDamage(uint32_t seed, int ratePercent);

    // The kinds a damage of a message is chosen from (all of them by default).
    void setKinds(const std::vector<Kind>& kinds);

    // The game side, where a reply or push leaves the world: answered says whether the world
    // answers the message; the result says whether it is answered now (a reply may be held
    // back, or a held one sent with this one).
    bool damageReply(const GameTestMessage& request, bool answered, GameTestReply& reply);
    // The HTTP side: damages the reply to the request (every reply is damaged in one way).
    void damageHttp(const HttpTestRequest& request, HttpTestReply& reply);

    // The damages made so far, in order, one line each.
    std::vector<std::string> log() const;
    size_t count() const;

    // One message's tagged values: where each starts (its tag) and ends.
    struct Value {
        unsigned char tag = 0;
        size_t at = 0;
        size_t end = 0;
    };
    // The values of a whole message (8 head bytes first); a value that does not fit ends the list.
    static std::vector<Value> valuesOf(const Bytes& message);

    // One damage of a message's bytes of the kind (Count to CutString, FlipBytes), keeping its
    // head's length true; empty when the message has nothing the kind could damage, else what it did.
    std::string damageMessage(Kind kind, Bytes& message);
    // A message of a known class of the catalogue, with random values in its fields.
    Bytes randomMessage(std::string& named);

  private:
    uint32_t next(uint32_t bound);
    bool chance(int percent);
    void note(const std::string& line);
    std::string damageJson(std::string& body);
    std::string damageFiles(std::string& body);

    std::mt19937 m_tRandom;
    int m_nRate;
    std::vector<Kind> m_vKinds;
    int32_t m_nNextId = 770000001;  // ids no part of the world uses
    mutable std::mutex m_mutex;
    std::vector<std::string> m_vLog;
    // A reply held back per link, sent after the link's next one.
    std::map<size_t, GameTestReply> m_mHeld;
};

}  // namespace peer::world
