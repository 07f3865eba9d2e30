/*
 * Builds the common replies: of and withMessages wrap their bytes in one packet through onePacket,
 * while the others leave the packet list empty and set only the raw bytes or the action that
 * follows.
 */
#include "peer/game/GameTestRecords.h"

#include "peer/game/GamePacketWriter.h"

namespace peer {

namespace {

GameTestReply onePacket(std::vector<Bytes> messages) {
    GameTestReply reply;
    GameTestOutPacket packet;
    packet.messages = std::move(messages);
    reply.packets.push_back(std::move(packet));
    return reply;
}

}  // namespace

GameTestReply GameTestReply::of(AbstractData& message) {
    return onePacket({GamePacketWriter::messageBytes(message)});
}

GameTestReply GameTestReply::withMessages(std::vector<Bytes> messages) {
    return onePacket(std::move(messages));
}

GameTestReply GameTestReply::rawBytes(Bytes bytes) {
    GameTestReply reply;
    reply.raw = std::move(bytes);
    return reply;
}

GameTestReply GameTestReply::closeLink() {
    // Without any bytes, GameTestServer::schedule queues one empty write that carries the close.
    GameTestReply reply;
    reply.after = After::CloseLink;
    return reply;
}

GameTestReply GameTestReply::goSilent() {
    GameTestReply reply;
    reply.after = After::GoSilent;
    return reply;
}

}  // namespace peer
