/*
 * Unpacks two chat byte fields into lists of records. Each reader wraps the bytes in a pair of
 * streams and goes through the readInt and readText helpers, which ask the byte stream what is
 * left before the data stream reads. This relies on the data stream taking bytes only as they are
 * read. The two readers treat short input differently: chat lines read so far are kept, while
 * player descriptions are all or nothing.
 */
#include "ChatRecords.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"

namespace {

// Reads one string of the batch layout; false when its bytes are not all there.
bool readText(DataInputStream& in, ByteArrayInputStream& bytes, std::string& out) {
    if (bytes.available() < 2) {
        return false;
    }
    const int length = in.readUnsignedShort();
    // Checked before the string is sized. The length is unsigned, so it lies between 0 and 65535.
    if (bytes.available() < length) {
        return false;
    }
    out.assign(static_cast<size_t>(length), '\0');
    if (length > 0) {
        in.readFully(reinterpret_cast<signed char*>(&out[0]), 0, length);
    }
    return true;
}

bool readInt(DataInputStream& in, ByteArrayInputStream& bytes, int& out) {
    if (bytes.available() < 4) {
        return false;
    }
    out = in.readInt();
    return true;
}

}  // namespace

bool ChatRecords::readChatLines(int count, const DynArray<signed char>& bytes,
                                std::vector<CHANNEL_Chat>& lines) {
    lines.clear();
    // Tested before the bytes, so an empty batch with no bytes is a success.
    if (count <= 0) {
        return true;
    }
    if (bytes.length() <= 0) {
        return false;
    }
    DynArray<signed char> share = bytes;
    ByteArrayInputStream source(share);
    DataInputStream in(&source, false);
    for (int i = 0; i < count; ++i) {
        int src = 0, dest = 0, itemId = 0, itemType = 0, taskId = 0, speedType = 0;
        std::string srcName, destName, msg;
        // The || chain runs left to right and stops at the first failure, so its order is the
        // order of the values in the stream.
        if (!readInt(in, source, src) || !readText(in, source, srcName) || !readInt(in, source, dest) ||
            !readText(in, source, destName) || !readText(in, source, msg) || !readInt(in, source, itemId) ||
            !readInt(in, source, itemType) || !readInt(in, source, taskId) ||
            !readInt(in, source, speedType)) {
            return false;
        }
        CHANNEL_Chat line;
        line.setSrc(src);
        line.setSrcName(srcName);
        line.setDest(dest);
        line.setDestName(destName);
        line.setMsg(msg);
        line.setGameitemId(itemId);
        line.setGameitemType(itemType);
        line.setTaskId(taskId);
        line.setSpeedType(speedType);
        lines.push_back(line);
    }
    return true;
}

bool ChatRecords::readChatSync(const CHANNEL_ChatSync& sync, std::vector<CHANNEL_Chat>& lines) {
    return readChatLines(sync.getCount(), sync.getChatSync(), lines);
}

bool ChatRecords::readChatPlayerDescs(const DynArray<signed char>& bytes,
                                      std::vector<ChatPlayerDesc>& players) {
    players.clear();
    if (bytes.length() <= 0) {
        return false;
    }
    DynArray<signed char> share = bytes;
    ByteArrayInputStream source(share);
    DataInputStream in(&source, false);
    int count = 0;
    if (!readInt(in, source, count) || count < 0) {
        return false;
    }
    // Each entry takes at least 12 bytes; a count beyond that cannot be satisfied.
    if (count > source.available() / 12) {
        // The 12 is 4 for the id, 2 for the name's length, 4 for the level and 2 single bytes.
        // With 40 bytes left, a count of 3 passes and 4 is refused.
        return false;
    }
    // Entries gather in a local list and are swapped in only after the last one, so a failure
    // midway leaves players empty.
    std::vector<ChatPlayerDesc> read;
    for (int i = 0; i < count; ++i) {
        ChatPlayerDesc desc;
        if (!readInt(in, source, desc.playerId) || !readText(in, source, desc.name) ||
            !readInt(in, source, desc.level) || source.available() < 2) {
            return false;
        }
        desc.job = in.readByte();
        desc.vipLevel = in.readByte();
        read.push_back(desc);
    }
    players.swap(read);
    return true;
}
