// Arbitrary bytes as a received message: the reader, the factory's class for the head's
// pair, any class of the catalogue, the error answer, the segment and the record readers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "AbstractData.h"
#include "ChatRecords.h"
#include "ProtocolCatalogue.h"
#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "ProtocolReader.h"
#include "ResourceRecords.h"
#include "Segment.h"

namespace {

std::unique_ptr<ProtocolReader> readerOf(const uint8_t* data, size_t size) {
    signed char* buffer = new signed char[size + 1];
    if (size > 0) std::memcpy(buffer, data, size);
    return std::unique_ptr<ProtocolReader>(new ProtocolReader(buffer, 0, static_cast<int>(size)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) {
        return 0;
    }
    std::unique_ptr<ProtocolReader> reader = readerOf(data, size);

    // The receive path: the class of the head's pair, or the error answer for flag -1.
    if (size >= 3) {
        std::unique_ptr<AbstractData> message(
            static_cast<signed char>(data[0]) == -1
                ? new ERROR_ProtocolError()
                : ProtocolCreator::New(static_cast<signed char>(data[1]), static_cast<signed char>(data[2])));
        if (message) {
            message->protocolReaderToAbstractData(reader.get());
        }
    }

    // Any class of the catalogue decodes the bytes after the first two, which pick it, so
    // that the fuzzer steers through every class's decode.
    if (size >= 2 && ProtocolCatalogue::classCount() > 0) {
        const int index = ((data[0] << 8) | data[1]) % ProtocolCatalogue::classCount();
        std::unique_ptr<ProtocolReader> rest = readerOf(data + 2, size - 2);
        std::unique_ptr<AbstractData> message(ProtocolCatalogue::classes()[index].create());
        if (message->protocolReaderToAbstractData(rest.get())) {
            message->abstractDataToBytes();
        }
        // The decode starts over from the first byte each time.
        message->protocolReaderToAbstractData(rest.get());
    }

    // The reader's own operations straight on the bytes.
    reader->reset();
    while (!reader->isMalformed() && reader->available() > 0) {
        switch (reader->available() % 8) {
            case 0:
                reader->readStrings();
                break;
            case 1:
                reader->readListBytes();
                break;
            case 2:
                reader->readInts();
                break;
            case 3:
                reader->readBytes();
                break;
            case 4:
                reader->readLongs();
                break;
            case 5:
                reader->readString();
                break;
            case 6:
                reader->readBooleans();
                break;
            default:
                reader->readLong();
                break;
        }
    }

    DynArray<signed char> bytes(static_cast<int>(size));
    if (size > 0) std::memcpy(bytes.getPtr(), data, size);
    TOVRA::Segment segment(bytes);
    for (int n = 0; n < 64 && segment.getNextParaType() != -1; ++n) {
        switch (segment.getNextParaType() & 0xFF) {
            case 6:
                segment.readString();
                break;
            case 129:
                segment.readBytes();
                break;
            case 134:
                segment.readStrings();
                break;
            case 132:
                segment.readInts();
                break;
            default:
                segment.skip(1);
                break;
        }
    }
    std::vector<CHANNEL_Chat> lines;
    ChatRecords::readChatLines(size > 0 ? data[0] : 0, bytes, lines);
    std::vector<ChatPlayerDesc> players;
    ChatRecords::readChatPlayerDescs(bytes, players);
    std::vector<ResourceFile> files;
    ResourceRecords::readResourceFiles(bytes, files);
    return 0;
}
