/*
 * Spoils the local world's answers on purpose, from one seeded generator, and logs what was done
 * to each. Game replies enter through damageReply, HTTP replies through damageHttp; both take the
 * mutex once, and the private steps below them draw and log under that lock without taking it
 * again. Game messages are split into tagged values by valuesOf, and each kind of damage then
 * picks among the places found there. The generator, the log, the next made-up id and the replies
 * held back per client are shared by all links. The same seed therefore repeats a run only if the
 * same replies arrive in the same order.
 */
#include "peer/world/WorldDamage.h"

#include <zlib.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <utility>

#include "AbstractData.h"
#include "ProtocolCatalogue.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/http/ResourceTestServer.h"

namespace peer::world {

namespace {

// The head in front of the first tagged value. Bytes 1 and 2 of it are the main and sub type,
// which damageReply reads for its log.
const size_t kHeadBytes = 8;
// The one request that damageReply answers itself, when the caller had no answer for it and a held
// reply is due.
const signed char kHeartbeatMain = 80;
const signed char kHeartbeatSub = 4;

// The names are for the log. The table is also the default set of kinds, as the constructor copies
// it, so a kind without a row here is not drawn unless setKinds names it.
struct KindRow {
    WorldDamage::Kind kind;
    const char* name;
};
const KindRow kKinds[] = {
    {WorldDamage::Kind::FlipBytes, "flip-bytes"}, {WorldDamage::Kind::Count, "count"},
    {WorldDamage::Kind::UnknownId, "unknown-id"}, {WorldDamage::Kind::IntExtreme, "int-extreme"},
    {WorldDamage::Kind::CutString, "cut-string"}, {WorldDamage::Kind::Twice, "twice"},
    {WorldDamage::Kind::Reorder, "reorder"},      {WorldDamage::Kind::RandomPush, "random-push"},
};

// Reads a big-endian number of 1 to 8 bytes; a width of 0 would shift by 64. The caller sees to it
// that the bytes are there. The result is signed: FF FE of width 2 gives -2. Callers that need an
// unsigned 16-bit length mask it with 0xFFFF.
int64_t readAt(const Bytes& bytes, size_t at, int width) {
    uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    // Sign-extended from the width.
    const int shift = 64 - 8 * width;
    return static_cast<int64_t>(value << shift) >> shift;
}

// Writes the low bytes, big-endian, and drops the rest. 32768 in two bytes becomes 80 00, which
// readAt gives back as -32768; the log lines read the field again after writing for that reason.
void writeAt(Bytes& bytes, size_t at, int width, int64_t value) {
    for (int i = width - 1; i >= 0; --i) {
        bytes[at + static_cast<size_t>(i)] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
}

// The width of one element of an array tag (0x82 to 0x87; strings are counted apart).
int elementWidth(unsigned char tag) {
    // 0 means that the tag is no array of fixed-width elements. Callers use it as that test, so a
    // new array tag must be added here before valuesOf can step over it.
    switch (tag) {
        case 0x82:
            return 1;
        case 0x83:
            return 2;
        case 0x84:
        case 0x87:
            return 4;
        case 0x85:
            return 8;
        default:
            return 0;
    }
}

// 0 means that the tag is no plain number: it then carries its own count or length, or is unknown.
int scalarWidth(unsigned char tag) {
    switch (tag) {
        case 0x01:
        case 0x02:
            return 1;
        case 0x03:
            return 2;
        case 0x04:
        case 0x07:
            return 4;
        case 0x05:
            return 8;
        default:
            return 0;
    }
}

std::string hex(unsigned char tag) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", tag);
    return text;
}

// A number field of a message: where it is and how wide.
struct Field {
    size_t at;
    int width;
    // How the log names the field, such as "value 2 (0x04)".
    std::string what;
};

// The strings of a message: where each one's two length bytes are.
std::vector<std::pair<size_t, std::string>> stringsOf(const Bytes& message,
                                                      const std::vector<WorldDamage::Value>& values) {
    std::vector<std::pair<size_t, std::string>> strings;
    for (size_t i = 0; i < values.size(); ++i) {
        const WorldDamage::Value& value = values[i];
        const std::string name = "value " + std::to_string(i);
        if (value.tag == 0x06) strings.emplace_back(value.at + 1, name);
        if (value.tag != 0x86) continue;
        const int64_t count = readAt(message, value.at + 1, 2);
        size_t at = value.at + 3;
        // The end is checked as well as the count, because valuesOf accepts a string array that
        // runs out of message before its count is reached. A negative count gives no strings.
        for (int64_t k = 0; k < count && at + 2 <= value.end; ++k) {
            strings.emplace_back(at, name + " element " + std::to_string(k));
            at += 2 + static_cast<size_t>(readAt(message, at, 2) & 0xFFFF);
        }
    }
    return strings;
}

// The places inside a text where a cut splits a character: inside a UTF-8 sequence, or, for
// a text that is not UTF-8, after the first byte of a GBK pair.
std::vector<size_t> splitPoints(const unsigned char* text, size_t length) {
    // The bytes E6 B5 81 form one character and give the points 1 and 2. Plain ASCII gives none,
    // so such a text can't be cut this way.
    std::vector<size_t> points;
    bool utf8 = true;
    for (size_t i = 0; i < length;) {
        const unsigned char lead = text[i];
        const size_t size = lead < 0x80             ? 1
                            : (lead & 0xE0) == 0xC0 ? 2
                            : (lead & 0xF0) == 0xE0 ? 3
                            : (lead & 0xF8) == 0xF0 ? 4
                                                    : 0;
        // A byte that can't start a sequence, or a sequence that runs past the end, shows that the
        // text is not UTF-8.
        if (size == 0 || i + size > length) {
            utf8 = false;
            break;
        }
        for (size_t k = 1; k < size; ++k) {
            if ((text[i + k] & 0xC0) != 0x80) utf8 = false;
            points.push_back(i + k);
        }
        if (!utf8) break;
        i += size;
    }
    if (utf8) return points;
    // The points found before the first bad byte are worth nothing once the text is read as GBK,
    // so the walk starts over. C4 E3 fails as UTF-8, since E3 is no continuation byte, and then
    // gives the point 1 as a pair.
    points.clear();
    for (size_t i = 0; i + 1 < length;) {
        if (text[i] >= 0x81 && text[i] != 0xFF) {
            points.push_back(i + 1);
            i += 2;
        } else {
            ++i;
        }
    }
    return points;
}

std::string gunzip(const std::string& data, bool& ok) {
    ok = false;
    z_stream stream{};
    // 15 is the largest window, and the added 32 lets zlib accept a gzip or a zlib header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::string();
    std::string out;
    char buffer[16384];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    // Input that is cut short ends the loop with another result than Z_STREAM_END. What was
    // unpacked so far is still returned, so the caller must look at ok.
    ok = result == Z_STREAM_END;
    return out;
}

}  // namespace

const char* WorldDamage::kindName(Kind kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) return row.name;
    }
    return "?";
}

// Starts with every kind of the table; ratePercent is the chance for each game message and for
// each HTTP reply.
WorldDamage::WorldDamage(uint32_t seed, int ratePercent) : m_tRandom(seed), m_nRate(ratePercent) {
    for (const KindRow& row : kKinds) m_vKinds.push_back(row.kind);
}

void WorldDamage::setKinds(const std::vector<Kind>& kinds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty list is ignored, which keeps m_vKinds filled: damageReply indexes it with
    // next(size), and that would be element 0 of nothing.
    if (!kinds.empty()) m_vKinds = kinds;
}

// A number from 0 to bound - 1. A bound of 0 gives 0 without a draw. Each added or removed draw
// shifts all later ones, and with them what a given seed does.
uint32_t WorldDamage::next(uint32_t bound) {
    return bound == 0 ? 0 : static_cast<uint32_t>(m_tRandom() % bound);
}

// next(100) is 0 to 99, so 0 percent never hits and 100 percent always does.
bool WorldDamage::chance(int percent) {
    return static_cast<int>(next(100)) < percent;
}

// Called with the mutex held. The printed number is the line's place in the log, counted from 1.
void WorldDamage::note(const std::string& line) {
    m_vLog.push_back(line);
    std::fprintf(stderr, "world: damage %zu: %s\n", m_vLog.size(), line.c_str());
}

std::vector<std::string> WorldDamage::log() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vLog;
}

size_t WorldDamage::count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vLog.size();
}

// Walks the values behind the head, each a tag byte and its data. The walk ends without an error
// at the first unknown tag or at a value that doesn't fit, so the result may cover just the front
// of the message, but each value returned lies wholly inside it. With 04 00 00 00 C8 right behind
// the head, at is 8 and end is 13.
std::vector<WorldDamage::Value> WorldDamage::valuesOf(const Bytes& message) {
    std::vector<Value> values;
    size_t at = kHeadBytes;
    while (at < message.size()) {
        Value value;
        value.tag = message[at];
        value.at = at;
        // The bytes behind the tag. Every length or count is compared with it before it is read.
        const size_t left = message.size() - at - 1;
        size_t size = 0;
        if (const int width = scalarWidth(value.tag)) {
            size = static_cast<size_t>(width);
        } else if (value.tag == 0x06) {
            if (left < 2) break;
            size = 2 + static_cast<size_t>(readAt(message, at + 1, 2) & 0xFFFF);
        } else if (value.tag == 0x81) {
            if (left < 4) break;
            const int64_t length = readAt(message, at + 1, 4);
            // A negative length or count is taken as zero: the value then consists of its length
            // field alone.
            size = 4 + static_cast<size_t>(length > 0 ? length : 0);
        } else if (const int element = elementWidth(value.tag)) {
            if (left < 2) break;
            const int64_t count = readAt(message, at + 1, 2);
            size = 2 + static_cast<size_t>(count > 0 ? count : 0) * static_cast<size_t>(element);
        } else if (value.tag == 0x86) {
            if (left < 2) break;
            const int64_t count = readAt(message, at + 1, 2);
            size = 2;
            // The second test keeps the next string's two length bytes inside the message; the
            // string's own bytes are covered by the check against left below.
            for (int64_t k = 0; k < count && size + 2 <= left; ++k) {
                size += 2 + static_cast<size_t>(readAt(message, at + 1 + size, 2) & 0xFFFF);
            }
        } else {
            break;
        }
        if (size > left) break;
        value.end = at + 1 + size;
        values.push_back(value);
        at = value.end;
    }
    return values;
}

// Changes the message in place and returns the text for the log. An empty text means that the
// message had no place for this kind and is unchanged; damageReply then falls back to flipping
// bytes.
std::string WorldDamage::damageMessage(Kind kind, Bytes& message) {
    const std::vector<Value> values = valuesOf(message);
    if (values.empty()) return std::string();
    switch (kind) {
        case Kind::Count: {
            // The counts and lengths of the values, a list's count byte, and a place inside a
            // record, whose counts only its reader knows.
            std::vector<Field> counts;
            for (size_t i = 0; i < values.size(); ++i) {
                const Value& value = values[i];
                const std::string name = "value " + std::to_string(i) + " (" + hex(value.tag) + ")";
                if (value.tag == 0x06 || elementWidth(value.tag) != 0 || value.tag == 0x86) {
                    counts.push_back({value.at + 1, 2, "count of " + name});
                } else if (value.tag == 0x81) {
                    counts.push_back({value.at + 1, 4, "length of " + name});
                    // A record's content starts behind its tag and four length bytes, hence the 5.
                    const size_t content = value.end - value.at - 5;
                    if (content >= 2) {
                        const int width = content >= 4 && chance(50) ? 4 : 2;
                        // The last start still leaves room for the whole field: with 10 bytes of
                        // content and a width of 4, the offset is 0 to 6.
                        const size_t at = value.at + 5 + next(static_cast<uint32_t>(content - width + 1));
                        counts.push_back(
                            {at, width,
                             "record field at " + std::to_string(at - value.at - 5) + " of " + name});
                    }
                } else if (value.tag == 0x01 && i + 1 < values.size() && values[i + 1].tag == 0x81) {
                    // A single byte directly in front of a record is taken for the number of
                    // records that follow.
                    counts.push_back({value.at + 1, 1, "list count " + name});
                }
            }
            if (counts.empty()) return std::string();
            const Field& field = counts[next(static_cast<uint32_t>(counts.size()))];
            const int64_t was = readAt(message, field.at, field.width);
            const int64_t huge = field.width == 1 ? 127 : field.width == 2 ? 0x7FFF : 0x7FFFFFFF;
            const int64_t choices[] = {0, -1, huge, was + 1};
            int64_t value = choices[next(4)];
            // Makes sure that the field changes. If it held 0 and 0 was drawn, it becomes 1; a
            // one-byte 127 becomes 128, which reads back as -128.
            if (value == was) value = was + 1;
            writeAt(message, field.at, field.width, value);
            return field.what + " from " + std::to_string(was) + " to " +
                   std::to_string(readAt(message, field.at, field.width));
        }
        case Kind::UnknownId:
        case Kind::IntExtreme: {
            // Ids are looked for in the four- and eight-byte integers alone, and those that hold 0
            // are passed over. Extremes also go into the narrower integers and replace zeros. Tags
            // 0x07 and 0x87 are left out of both, though they are four bytes wide too.
            const bool ids = kind == Kind::UnknownId;
            std::vector<Field> numbers;
            for (size_t i = 0; i < values.size(); ++i) {
                const Value& value = values[i];
                const std::string name = "value " + std::to_string(i) + " (" + hex(value.tag) + ")";
                const int width = scalarWidth(value.tag);
                const bool whole = value.tag == 0x04 || value.tag == 0x05 ||
                                   (!ids && (value.tag == 0x01 || value.tag == 0x03));
                if (whole && width > 0) {
                    if (!ids || readAt(message, value.at + 1, width) != 0)
                        numbers.push_back({value.at + 1, width, name});
                    continue;
                }
                const int element = elementWidth(value.tag);
                const bool elements = value.tag == 0x84 || value.tag == 0x85 || (!ids && value.tag == 0x83);
                if (elements) {
                    // The elements start behind the tag and the two count bytes.
                    for (size_t at = value.at + 3, k = 0; at + element <= value.end; at += element, ++k) {
                        if (!ids || readAt(message, at, element) != 0) {
                            numbers.push_back({at, element, name + " element " + std::to_string(k)});
                        }
                    }
                } else if (value.tag == 0x81 && value.end - value.at - 5 >= 4) {
                    // Somewhere inside a record.
                    const size_t content = value.end - value.at - 5;
                    // A record's layout is not known here, so any four bytes of it may be hit,
                    // across the border of two fields as well, and without the test for zero.
                    const size_t at = value.at + 5 + next(static_cast<uint32_t>(content - 3));
                    numbers.push_back(
                        {at, 4, "record field at " + std::to_string(at - value.at - 5) + " of " + name});
                }
            }
            if (numbers.empty()) return std::string();
            const Field& field = numbers[next(static_cast<uint32_t>(numbers.size()))];
            const int64_t was = readAt(message, field.at, field.width);
            int64_t value = 0;
            if (ids) {
                // Counts on over all messages, so each replaced id is a new number and can be told
                // apart in the log.
                value = m_nNextId++;
            } else {
                // The largest value of the width, 32767 for two bytes; -top - 1 is the smallest,
                // -32768. Eight bytes are apart because the shift by 63 would overflow.
                const int64_t top = field.width == 8 ? INT64_MAX : (int64_t{1} << (8 * field.width - 1)) - 1;
                value = chance(50) ? top : -top - 1;
                // A field already at the drawn end goes to the other one, so the write always
                // changes it.
                if (value == was) value = value == top ? -top - 1 : top;
            }
            writeAt(message, field.at, field.width, value);
            return field.what + " from " + std::to_string(was) + " to " +
                   std::to_string(readAt(message, field.at, field.width));
        }
        case Kind::CutString: {
            std::vector<std::pair<size_t, std::string>> cuttable;
            for (const auto& text : stringsOf(message, values)) {
                const size_t length = static_cast<size_t>(readAt(message, text.first, 2) & 0xFFFF);
                if (text.first + 2 + length > message.size()) continue;
                // Texts without a split point are left out here, so the draw from points below has
                // at least one to pick.
                if (!splitPoints(message.data() + text.first + 2, length).empty()) cuttable.push_back(text);
            }
            if (cuttable.empty()) return std::string();
            const auto& text = cuttable[next(static_cast<uint32_t>(cuttable.size()))];
            const size_t length = static_cast<size_t>(readAt(message, text.first, 2) & 0xFFFF);
            const std::vector<size_t> points = splitPoints(message.data() + text.first + 2, length);
            const size_t cut = points[next(static_cast<uint32_t>(points.size()))];
            const auto from = message.begin() + static_cast<std::ptrdiff_t>(text.first + 2 + cut);
            // The text loses its tail, then its own length and the message's length are set to
            // match. The message can thus still be walked to its end, and just the text is wrong:
            // two characters of three bytes each, cut at 4, leave one character and a lone lead
            // byte.
            message.erase(from, from + static_cast<std::ptrdiff_t>(length - cut));
            writeAt(message, text.first, 2, static_cast<int64_t>(cut));
            GamePacketWriter::setMessageLength(message, static_cast<int32_t>(message.size()));
            return "string of " + text.second + " cut to " + std::to_string(cut) + " of " +
                   std::to_string(length) + " bytes";
        }
        default: {
            const size_t i = next(static_cast<uint32_t>(values.size()));
            const Value& value = values[i];
            size_t from = value.at + 1;
            // Flips spare the tag, and in a record with content its length too, so that they land
            // in the data. For strings and arrays the count bytes can be hit.
            if (value.tag == 0x81 && value.end > value.at + 5) from = value.at + 5;
            if (from >= value.end) return std::string();
            const size_t span = value.end - from;
            // One to four neighbouring bytes, but no more than the value has, wrapping at its end:
            // with a span of 4, first 3 and two flips, the offsets are 3 and 0. No byte is hit
            // twice, and the XOR is never with 0, so no flip is lost.
            const size_t flips = 1 + next(static_cast<uint32_t>(std::min<size_t>(4, span)));
            const size_t first = next(static_cast<uint32_t>(span));
            for (size_t k = 0; k < flips; ++k) {
                message[from + (first + k) % span] ^= static_cast<unsigned char>(1 + next(255));
            }
            return std::to_string(flips) + " byte(s) of value " + std::to_string(i) + " (" + hex(value.tag) +
                   ", " + std::to_string(span) + " bytes)";
        }
    }
}

// Builds a message of a random catalogued type. A newly created object is written out as a model,
// its tags are kept in their order, and every value behind them is made up. The result is empty,
// and named untouched, if no type could be created.
Bytes WorldDamage::randomMessage(std::string& named) {
    const ProtocolClassInfo* classes = ProtocolCatalogue::classes();
    const int count = ProtocolCatalogue::classCount();
    std::unique_ptr<AbstractData> message;
    const ProtocolClassInfo* info = nullptr;
    // create may give nothing for a type, so other types are tried, 16 draws at most.
    for (int tries = 0; tries < 16 && !message && count > 0; ++tries) {
        info = &classes[next(static_cast<uint32_t>(count))];
        message.reset(ProtocolCatalogue::create(info->mainType, info->subType));
    }
    if (!message) return Bytes();
    named = std::string(info->className) + " " + std::to_string(info->mainType) + "/" +
            std::to_string(info->subType);
    const DynArray<signed char> plain = message->abstractDataToBytes();
    const Bytes model(reinterpret_cast<const unsigned char*>(plain.getPtr()),
                      reinterpret_cast<const unsigned char*>(plain.getPtr()) + plain.length());
    // The head comes from the model, which gives the message its type; a shorter one is filled up
    // with zeros.
    Bytes out(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(std::min(kHeadBytes, model.size())));
    out.resize(kHeadBytes, 0);
    // A number: small, at an end of its width, or anything.
    auto number = [this](int width) {
        const int64_t top = width == 8 ? INT64_MAX : (int64_t{1} << (8 * width - 1)) - 1;
        switch (next(4)) {
            case 0:
                return static_cast<int64_t>(next(20));
            case 1:
                return top;
            case 2:
                return -top - 1;
            default:
                return static_cast<int64_t>((uint64_t{m_tRandom()} << 32) | m_tRandom());
        }
    };
    auto put = [&out](int width, int64_t value) {
        out.resize(out.size() + static_cast<size_t>(width));
        writeAt(out, out.size() - static_cast<size_t>(width), width, value);
    };
    auto text = [this, &put, &out]() {
        // The last piece is a GBK pair that is not valid UTF-8, so one text can mix both
        // encodings.
        static const char* const kPieces[] = {"a",        "Z",        "7",        " ",       "%",
                                              u8"\u6d41", u8"\u4e91", u8"\u00e9", "\xC4\xE3"};
        std::string value;
        for (uint32_t n = next(12); n > 0; --n) value += kPieces[next(sizeof kPieces / sizeof kPieces[0])];
        put(2, static_cast<int64_t>(value.size()));
        out.insert(out.end(), value.begin(), value.end());
    };
    for (const Value& value : valuesOf(model)) {
        out.push_back(value.tag);
        if (const int width = scalarWidth(value.tag)) {
            // Tag 0x02 gets just 0 or 1, the other plain tags get a number of any size.
            put(width, value.tag == 0x02 ? next(2) : number(width));
        } else if (value.tag == 0x06) {
            text();
        } else if (value.tag == 0x81) {
            const uint32_t length = next(48);
            put(4, length);
            for (uint32_t k = 0; k < length; ++k) out.push_back(static_cast<unsigned char>(next(256)));
        } else {
            const uint32_t elements = next(6);
            put(2, elements);
            for (uint32_t k = 0; k < elements; ++k) {
                if (value.tag == 0x86) {
                    text();
                } else {
                    put(elementWidth(value.tag), number(elementWidth(value.tag)));
                }
            }
        }
    }
    // Last, as the size is known only now.
    GamePacketWriter::setMessageLength(out, static_cast<int32_t>(out.size()));
    return out;
}

// Returns whether the request has a reply, which may be one without packets. answered tells
// whether the caller had one. The caller's reply is damaged message by message; a reorder holds
// the whole reply back until the same client's next request, whatever that is.
bool WorldDamage::damageReply(const GameTestMessage& request, bool answered, GameTestReply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto held = m_mHeld.find(request.client);
    if (!answered && held != m_mHeld.end()) {
        // The held reply goes out now, behind this message's own answer, if any.
        reply = GameTestReply();
        if (request.mainType == kHeartbeatMain && request.subType == kHeartbeatSub) {
            reply = GameTestReply::withMessages({GamePacketWriter::heartbeatAnswer()});
        }
        answered = true;
    }
    // No answer and nothing held: no draw is made, so such a request leaves the random sequence as
    // it was.
    if (!answered) return false;
    const std::string to = " to link " + std::to_string(request.client) + " (answering " +
                           std::to_string(request.mainType) + "/" + std::to_string(request.subType) + ")";
    bool holdThis = false;
    std::vector<GameTestOutPacket> pushes;
    for (GameTestOutPacket& packet : reply.packets) {
        for (size_t m = 0; m < packet.messages.size(); ++m) {
            if (!chance(m_nRate)) continue;
            Bytes& message = packet.messages[m];
            if (message.size() < kHeadBytes) continue;
            // Read before the damage, because inserting the copy below may move the messages and
            // leave the reference dangling.
            const std::string type = std::to_string(static_cast<signed char>(message[1])) + "/" +
                                     std::to_string(static_cast<signed char>(message[2]));
            Kind kind = m_vKinds[next(static_cast<uint32_t>(m_vKinds.size()))];
            // One held reply per client is the limit. If one is waiting to go out, or this reply
            // is already to be held, the message is sent twice instead.
            if (kind == Kind::Reorder && (held != m_mHeld.end() || holdThis)) kind = Kind::Twice;
            std::string what;
            if (kind == Kind::Twice) {
                packet.messages.insert(packet.messages.begin() + static_cast<std::ptrdiff_t>(m) + 1, message);
                // Steps over the copy, which would otherwise be drawn for damage itself.
                ++m;
            } else if (kind == Kind::Reorder) {
                holdThis = true;
                what = "held back until the link's next answer";
            } else if (kind == Kind::RandomPush) {
                std::string named;
                GameTestOutPacket push;
                // Set here, so that a push inside a held reply isn't given the request's serial
                // below.
                push.serial = -1;
                push.messages.push_back(randomMessage(named));
                if (push.messages.back().empty()) continue;
                // Collected apart, since adding to reply.packets would break the loop that runs
                // over it.
                pushes.push_back(push);
                what = "after it " + named;
            } else {
                what = damageMessage(kind, message);
                if (what.empty() && kind != Kind::FlipBytes) {
                    // The kind is changed along with the damage, so the log names what was really
                    // done.
                    kind = Kind::FlipBytes;
                    what = damageMessage(kind, message);
                }
                if (what.empty()) continue;
            }
            note(std::string(kindName(kind)) + " in " + type + to + (what.empty() ? "" : ": " + what));
        }
    }
    reply.packets.insert(reply.packets.end(), pushes.begin(), pushes.end());
    // The held reply goes behind the new one, which swaps their order: if A was held for the first
    // request and B answers the second, the client gets B, then A. It is erased afterwards, so it
    // goes out once.
    if (held != m_mHeld.end()) {
        reply.packets.insert(reply.packets.end(), held->second.packets.begin(), held->second.packets.end());
        m_mHeld.erase(held);
    } else if (holdThis) {
        for (GameTestOutPacket& packet : reply.packets) {
            // The reply will leave with a later request, so packets without a serial take the one
            // of the request they answer while it is still known.
            if (!packet.serial) packet.serial = request.serial;
        }
        m_mHeld[request.client] = reply;
        // The request counts as answered, but nothing is sent for it now.
        reply = GameTestReply();
    }
    return true;
}

// Replaces the value of one random key. This is a scan for quoted keys, not a parser, so it also
// copes with text that is not proper JSON. Without a key and value the body stays as it is and the
// result is empty.
std::string WorldDamage::damageJson(std::string& body) {
    // The values of the document's keys: where each starts and ends.
    std::vector<std::pair<size_t, size_t>> values;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '"') continue;
        size_t close = i + 1;
        while (close < body.size() && body[close] != '"') close += body[close] == '\\' ? 2 : 1;
        if (close >= body.size()) break;
        size_t colon = close + 1;
        while (colon < body.size() && body[colon] == ' ') ++colon;
        // A string without a colon behind it is itself a value or an array element, not a key.
        if (colon >= body.size() || body[colon] != ':') {
            i = close;
            continue;
        }
        size_t start = colon + 1;
        while (start < body.size() && body[start] == ' ') ++start;
        size_t end = start;
        if (end < body.size() && body[end] == '"') {
            ++end;
            while (end < body.size() && body[end] != '"') end += body[end] == '\\' ? 2 : 1;
            end = std::min(body.size(), end + 1);
        } else if (end < body.size() && (body[end] == '{' || body[end] == '[')) {
            int depth = 0;
            bool quoted = false;
            // Finds the matching bracket by depth. Brackets inside strings don't count, and an
            // escaped character is skipped so that \" doesn't end the string.
            for (; end < body.size(); ++end) {
                const char c = body[end];
                if (quoted) {
                    if (c == '\\')
                        ++end;
                    else if (c == '"')
                        quoted = false;
                } else if (c == '"') {
                    quoted = true;
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if ((c == '}' || c == ']') && --depth == 0) {
                    ++end;
                    break;
                }
            }
        } else {
            while (end < body.size() && body[end] != ',' && body[end] != '}' && body[end] != ']') ++end;
        }
        if (end > start) values.emplace_back(start, end);
        // Goes on behind the key, not behind its value, so nested keys are found too:
        // {"a":{"b":1}} gives the values {"b":1} and 1.
        i = close;
    }
    if (values.empty()) return std::string();
    const auto& value = values[next(static_cast<uint32_t>(values.size()))];
    const std::string was = body.substr(value.first, value.second - value.first);
    static const char* const kOthers[] = {"12345", "-1", "\"text\"", "[]", "{}", "null", "true", "[1,\"x\"]"};
    std::string other = kOthers[next(sizeof kOthers / sizeof kOthers[0])];
    if (other == was) other = "[]";
    body.replace(value.first, value.second - value.first, other);
    return "value " + (was.size() > 40 ? was.substr(0, 40) + "..." : was) + " became " + other;
}

// Damages a packed set of files: a two-byte file count, two bytes that are passed over, then for
// each file a two-byte name length, the name, a four-byte content length and the content. A body
// that can't be unpacked, or is too short, is left alone and gives an empty text.
std::string WorldDamage::damageFiles(std::string& body) {
    bool ok = false;
    std::string container = gunzip(body, ok);
    if (!ok || container.size() < 4) return std::string();
    Bytes bytes(container.begin(), container.end());
    const int64_t files = readAt(bytes, 0, 2) & 0xFFFF;
    // Each file: where its length field and content are.
    struct Entry {
        std::string name;
        size_t lengthAt;
        size_t content;
        size_t size;
    };
    std::vector<Entry> entries;
    size_t at = 4;
    for (int64_t k = 0; k < files && at + 2 <= bytes.size(); ++k) {
        const size_t nameLength = static_cast<size_t>(readAt(bytes, at, 2) & 0xFFFF);
        if (at + 2 + nameLength + 4 > bytes.size()) break;
        Entry entry;
        entry.name = container.substr(at + 2, nameLength);
        // For a first file named a.txt, at is 4, the length field is at 11 and the content starts
        // at 15.
        entry.lengthAt = at + 2 + nameLength;
        entry.content = entry.lengthAt + 4;
        entry.size = static_cast<size_t>(readAt(bytes, entry.lengthAt, 4));
        if (entry.content + entry.size > bytes.size()) break;
        entries.push_back(entry);
        at = entry.content + entry.size;
    }
    std::string what;
    // 0 changes the file count, 1 a length field, 2 cuts a file, 3 pads it, 4 changes its JSON. If
    // no file could be read, just the count is left to damage.
    const uint32_t way = entries.empty() ? 0 : next(5);
    if (way == 0) {
        const int64_t choices[] = {0, files + 1, 0xFFFF};
        const int64_t value = choices[next(3)];
        writeAt(bytes, 0, 2, value);
        what = "file count from " + std::to_string(files) + " to " + std::to_string(value);
    } else {
        const Entry& entry = entries[next(static_cast<uint32_t>(entries.size()))];
        std::string content = container.substr(entry.content, entry.size);
        if (way == 1) {
            const int64_t choices[] = {0, -1, 0x7FFFFFFF, static_cast<int64_t>(entry.size) + 1};
            const int64_t value = choices[next(4)];
            // Just the field changes and the content stays, so a reader that follows it loses its
            // place among the files behind.
            writeAt(bytes, entry.lengthAt, 4, value);
            what = "length of " + entry.name + " from " + std::to_string(entry.size) + " to " +
                   std::to_string(value);
        } else {
            if (way == 2) {
                const size_t keep = next(static_cast<uint32_t>(content.size() + 1));
                what = entry.name + " cut to " + std::to_string(keep) + " of " +
                       std::to_string(content.size()) + " bytes";
                content.resize(keep);
            } else if (way == 3 || (what = damageJson(content)).empty()) {
                const size_t pad = 1 + next(64);
                for (size_t k = 0; k < pad; ++k) content += static_cast<char>(next(256));
                what = entry.name + " padded with " + std::to_string(pad) + " bytes";
            } else {
                what = entry.name + ": " + what;
            }
            Bytes replaced(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(entry.lengthAt));
            replaced.resize(replaced.size() + 4);
            // The length is written to match the new content, so the files behind it can still be
            // found and the damage stays within this one.
            writeAt(replaced, entry.lengthAt, 4, static_cast<int64_t>(content.size()));
            replaced.insert(replaced.end(), content.begin(), content.end());
            replaced.insert(replaced.end(),
                            bytes.begin() + static_cast<std::ptrdiff_t>(entry.content + entry.size),
                            bytes.end());
            bytes.swap(replaced);
        }
    }
    // Packed again, so that the body unpacks without an error and the damage is met by what reads
    // the files.
    body = ResourceTestServer::gzip(std::string(bytes.begin(), bytes.end()));
    return "in the files: " + what;
}

void WorldDamage::damageHttp(const HttpTestRequest& request, HttpTestReply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A reply whose connection is to be dropped is left alone, and uses up no draw.
    if (reply.dropConnection || !chance(m_nRate)) return;
    const std::string where = request.method + " " + request.path();
    std::string what;
    // Inside the files of a download reply, in the JSON of a document, or the body itself.
    const bool json = !reply.body.empty() && (reply.body[0] == '{' || reply.body[0] == '[');
    // In the other 40 of 100 cases, or if nothing inside could be changed, the body itself is
    // damaged below. There a cut hits the packed stream, unlike the cuts in damageFiles.
    if (chance(60)) what = json ? damageJson(reply.body) : damageFiles(reply.body);
    if (what.empty()) {
        switch (next(3)) {
            case 0: {
                const size_t keep = next(static_cast<uint32_t>(reply.body.size() + 1));
                what = "body cut to " + std::to_string(keep) + " of " + std::to_string(reply.body.size()) +
                       " bytes";
                reply.body.resize(keep);
                break;
            }
            case 1: {
                const size_t pad = 1 + next(64);
                for (size_t k = 0; k < pad; ++k) reply.body += static_cast<char>(next(256));
                what = "body padded with " + std::to_string(pad) + " bytes";
                break;
            }
            default: {
                const long long size = static_cast<long long>(reply.body.size());
                const long long choices[] = {0, size > 0 ? size - 1 : 0, size + 1, size + 100000};
                // The body stays whole and only the stated length differs: for 100 bytes it is 0,
                // 99, 101 or 100100.
                reply.contentLength = choices[next(4)];
                what = "length " + std::to_string(reply.contentLength) + " given for " +
                       std::to_string(size) + " bytes";
                break;
            }
        }
    }
    note("http in " + where + ": " + what);
}

}  // namespace peer::world
