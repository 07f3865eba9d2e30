// Plain records of the loopback game server: what a client sent (messages and the packets
// that carried them) and what the server sends back (packets, replies and their timing).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbstractData;

namespace peer {

using Bytes = std::vector<unsigned char>;

// One message as a client sent it.
struct GameTestMessage {
    size_t client = 0;    // index of the link, in the order the links were accepted
    int32_t session = 0;  // session field of the carrying packet
    int32_t serial = 0;   // serial field of the carrying packet
    signed char flag = 0;
    signed char mainType = 0;
    signed char subType = 0;
    int32_t length = 0;  // the message's own length field (its whole size)
    Bytes bytes;         // the whole message as it arrived
    // Made by the project's factory and decoded from the bytes; null when the pair is not
    // in the catalogue or the body did not decode cleanly (see decodeProblem).
    std::shared_ptr<AbstractData> message;
    std::string decodeProblem;

    template <class T>
    T* as() const {
        return dynamic_cast<T*>(message.get());
    }
};

// One packet as a client sent it.
struct GameTestPacket {
    size_t client = 0;
    int32_t session = 0;
    int32_t serial = 0;
    int32_t length = 0;
    int16_t count = 0;
    unsigned char check = 0;          // the check byte that came with it
    unsigned char expectedCheck = 0;  // the check byte the client's running value should give
    std::vector<GameTestMessage> messages;
    std::string problem;  // empty when the messages filled the packet exactly
};

// One packet the server writes. Unset fields take the server's rules: the session of the
// server (fixed or echoed), the serial of the request being answered, the true length and
// count, the running check byte.
struct GameTestOutPacket {
    std::vector<Bytes> messages;
    std::optional<int32_t> session;
    std::optional<int32_t> serial;
    std::optional<int32_t> length;
    std::optional<int16_t> count;
    std::optional<unsigned char> check;
    std::array<unsigned char, 4> magic{{0x57, 0x49, 0x52, 0x45}};
};

// What the server does for one request, or for one push by the test.
struct GameTestReply {
    enum class After { Nothing, CloseLink, GoSilent };

    std::vector<GameTestOutPacket> packets;
    Bytes raw;                     // sent after the packets, exactly as given
    int delayMs = 0;               // wall time before the first byte leaves
    bool oneWrite = false;         // packets and raw bytes leave in one write; else one write each
    size_t chunkBytes = 0;         // when above 0, every write is cut into writes of this size
    int chunkDelayMs = 0;          // wall time between those cut writes
    After after = After::Nothing;  // once everything was written

    // One packet holding the message as its class serialises it.
    static GameTestReply of(AbstractData& message);
    // One packet holding these message bytes.
    static GameTestReply withMessages(std::vector<Bytes> messages);
    static GameTestReply rawBytes(Bytes bytes);
    static GameTestReply closeLink();
    static GameTestReply goSilent();
};

}  // namespace peer
