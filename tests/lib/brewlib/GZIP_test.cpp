#include "GZIP.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readFixture(const std::string& name) {
    std::ifstream f(std::string(TEST_FIXTURES_DIR) + "/gzip/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

DynArray<signed char> toArray(const Bytes& b) {
    DynArray<signed char> a(static_cast<int>(b.size()));
    for (size_t i = 0; i < b.size(); ++i) {
        a[static_cast<int>(i)] = static_cast<signed char>(b[i]);
    }
    return a;
}

Bytes toBytes(const DynArray<signed char>& a) {
    Bytes b;
    for (int i = 0; i < a.length(); ++i) {
        b.push_back(static_cast<unsigned char>(a[i]));
    }
    return b;
}

Bytes inflateBytes(const Bytes& gz) {
    DynArray<signed char> in = toArray(gz);
    DynArray<signed char> out = GZIP::inflate(in);
    EXPECT_FALSE(out.isNull());
    return toBytes(out);
}

bool inflatesToNull(const Bytes& gz) {
    DynArray<signed char> in = toArray(gz);
    return GZIP::inflate(in).isNull();
}

uint32_t crc32Of(const Bytes& data) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        c ^= byte;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        }
    }
    return ~c;
}

void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

// A gzip member around raw deflate data, with the trailer of content.
Bytes wrap(const Bytes& deflate, const Bytes& content) {
    Bytes gz = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3};
    gz.insert(gz.end(), deflate.begin(), deflate.end());
    put32(gz, crc32Of(content));
    put32(gz, static_cast<uint32_t>(content.size()));
    return gz;
}

// Writes deflate bits least significant first; Huffman codes go most significant first.
class BitWriter {
public:
    void bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bit((value >> i) & 1);
        }
    }
    void code(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            bit((code >> i) & 1);
        }
    }
    // Fixed-code literal or length symbol (RFC 1951 3.2.6).
    void fixedSymbol(int symbol) {
        if (symbol < 144) {
            code(0x30 + symbol, 8);
        } else if (symbol < 256) {
            code(0x190 + symbol - 144, 9);
        } else if (symbol < 280) {
            code(symbol - 256, 7);
        } else {
            code(0xC0 + symbol - 280, 8);
        }
    }
    Bytes done() { return m_bytes; }

private:
    void bit(uint32_t b) {
        if (m_used == 0) {
            m_bytes.push_back(0);
        }
        m_bytes.back() |= static_cast<unsigned char>(b << m_used);
        m_used = (m_used + 1) & 7;
    }
    Bytes m_bytes;
    int m_used = 0;
};

struct FixtureCase {
    const char* gz;
    const char* plain;
};

TEST(GZIP, InflatesFilesOfTheGzipToolAndHeaderVariants) {
    const FixtureCase cases[] = {
        {"hello_fixed.gz", "hello.txt"},   {"hello_name.gz", "hello.txt"},  {"hello_extra.gz", "hello.txt"},
        {"hello_comment.gz", "hello.txt"}, {"text_dynamic.gz", "text.txt"}, {"noise_stored.gz", "noise.bin"},
        {"many_blocks.gz", "many.bin"},    {"runs_dynamic.gz", "runs.bin"},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.gz);
        const Bytes plain = readFixture(c.plain);
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(inflateBytes(readFixture(c.gz)), plain);
    }
}

// Content whose matches take every path of the decoder: periods of 1 to 40 bytes repeated for
// up to 300 bytes, literals alone and in pairs before a match, and repeats from far back.
Bytes mixedContent() {
    Bytes out;
    uint32_t seed = 7;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    while (out.size() < 400000) {
        const uint32_t kind = next() % 4;
        if (kind == 0) {
            const size_t period = 1 + next() % 40;
            const size_t length = 3 + next() % 300;
            for (size_t i = 0; i < period; ++i) out.push_back(static_cast<unsigned char>(next()));
            for (size_t i = 0; i < length; ++i) out.push_back(out[out.size() - period]);
        } else if (kind == 1 && out.size() > 40000) {
            const size_t from = out.size() - 1 - next() % 32000;
            const size_t length = 3 + next() % 60;
            for (size_t i = 0; i < length; ++i) out.push_back(out[from + i]);
        } else {
            for (uint32_t i = 1 + next() % 3; i > 0; --i)
                out.push_back(static_cast<unsigned char>(next() % 16));
        }
    }
    return out;
}

Bytes gzipWithZlib(const Bytes& content, int level, int strategy) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15 + 16, 8, strategy), Z_OK);
    Bytes out(deflateBound(&z, content.size()) + 64);
    z.next_in = const_cast<unsigned char*>(content.data());
    z.avail_in = static_cast<uInt>(content.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TEST(GZIP, ZlibsStreamsOfEveryKindInflateWhole) {
    const Bytes content = mixedContent();
    struct Setting {
        int level;
        int strategy;
    };
    const Setting settings[] = {
        {1, Z_DEFAULT_STRATEGY}, {6, Z_DEFAULT_STRATEGY}, {9, Z_DEFAULT_STRATEGY}, {6, Z_FIXED}, {6, Z_RLE},
        {6, Z_HUFFMAN_ONLY}};
    for (const Setting& s : settings) {
        SCOPED_TRACE(testing::Message() << "level " << s.level << " strategy " << s.strategy);
        const Bytes gz = gzipWithZlib(content, s.level, s.strategy);
        ASSERT_TRUE(inflateBytes(gz) == content);
        // Cut short inside the data, with the trailer kept: null.
        Bytes cut(gz.begin(), gz.begin() + static_cast<long>(gz.size() / 2));
        cut.insert(cut.end(), gz.end() - 8, gz.end());
        EXPECT_TRUE(inflatesToNull(cut));
    }
}

TEST(GZIP, EveryOptionalHeaderFieldIsPassedOver) {
    // FEXTRA, FNAME, FCOMMENT and FHCRC together, in the order the header keeps them.
    Bytes gz = readFixture("hello_fixed.gz");
    ASSERT_GT(gz.size(), 18u);
    ASSERT_EQ(0, gz[3]);
    gz[3] = 2 | 4 | 8 | 16;
    Bytes fields = {3, 0, 'x', 0, 'y', 'n', 'a', 'm', 'e', 0, 'n', 'o', 't', 'e', 0};
    gz.insert(gz.begin() + 10, fields.begin(), fields.end());
    // FHCRC: the low half of the CRC-32 of the header before it.
    const uint32_t headerCrc = crc32Of(Bytes(gz.begin(), gz.begin() + 10 + static_cast<long>(fields.size())));
    const Bytes crc = {static_cast<unsigned char>(headerCrc), static_cast<unsigned char>(headerCrc >> 8)};
    gz.insert(gz.begin() + 10 + static_cast<long>(fields.size()), crc.begin(), crc.end());
    fields.insert(fields.end(), crc.begin(), crc.end());
    EXPECT_EQ(inflateBytes(gz), readFixture("hello.txt"));

    // Cut short, the trailer would overlap the header fields: refused, with no read past the end.
    gz.resize(10 + fields.size() - 1);
    EXPECT_TRUE(inflatesToNull(gz));
}

TEST(GZIP, StoredBlockOfFiveBytes) {
    const Bytes content = {'a', 'b', 'c', 'd', 'e'};
    Bytes deflate = {0x01, 5, 0, 0xFA, 0xFF};  // BFINAL, stored; LEN 5, NLEN
    deflate.insert(deflate.end(), content.begin(), content.end());
    EXPECT_EQ(inflateBytes(wrap(deflate, content)), content);
}

TEST(GZIP, ChecksTheCrcOfContentOfEveryLength) {
    // Stored content of each length: the CRC-32 is summed in wide steps and a tail.
    for (int n = 0; n <= 300; ++n) {
        Bytes content;
        for (int i = 0; i < n; ++i) {
            content.push_back(static_cast<unsigned char>(i * 37 + n));
        }
        Bytes deflate = {0x01, static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                         static_cast<unsigned char>(~n), static_cast<unsigned char>(~n >> 8)};
        deflate.insert(deflate.end(), content.begin(), content.end());
        Bytes gz = wrap(deflate, content);
        ASSERT_EQ(inflateBytes(gz), content) << "length " << n;
        gz[gz.size() - 8] ^= 0x80;
        ASSERT_TRUE(inflatesToNull(gz)) << "length " << n;
    }
}

TEST(GZIP, Crc32OfEveryLengthAndAlignmentIsTheBitwiseSum) {
    // Lengths up to past the widest step of the folded sums, at every alignment.
    Bytes data;
    for (int i = 0; i < 1200; ++i) {
        data.push_back(static_cast<unsigned char>(i * 131 + (i >> 3)));
    }
    for (size_t offset = 0; offset < 4; ++offset) {
        for (size_t n = 0; n + offset <= data.size(); n += (n < 300 ? 1 : 7)) {
            const Bytes part(data.begin() + static_cast<long>(offset), data.begin() + static_cast<long>(offset + n));
            ASSERT_EQ(GZIP::crc32(part.data(), part.size()), crc32Of(part)) << "offset " << offset << " length " << n;
        }
    }
}

TEST(GZIP, BackReferenceOfDistanceOneRepeatsTheLastByte) {
    BitWriter w;
    w.bits(1, 1);  // BFINAL
    w.bits(1, 2);  // fixed code
    w.fixedSymbol('z');
    w.fixedSymbol(264);  // length 10
    w.code(0, 5);        // distance 1
    w.fixedSymbol(256);
    const Bytes content(11, 'z');
    EXPECT_EQ(inflateBytes(wrap(w.done(), content)), content);
}

TEST(GZIP, BlocksAreJoinedInOrder) {
    // A stored block, then a fixed block that refers back into it.
    BitWriter w;
    w.bits(0, 1);
    w.bits(0, 2);
    Bytes deflate = w.done();
    const Bytes stored = {3, 0, 0xFC, 0xFF, 'x', 'y', 'z'};
    deflate.insert(deflate.end(), stored.begin(), stored.end());
    BitWriter f;
    f.bits(1, 1);
    f.bits(1, 2);
    f.fixedSymbol('!');
    f.fixedSymbol(257);  // length 3
    f.code(3, 5);        // distance 4
    f.fixedSymbol(256);
    const Bytes fixed = f.done();
    deflate.insert(deflate.end(), fixed.begin(), fixed.end());
    const Bytes content = {'x', 'y', 'z', '!', 'x', 'y', 'z'};
    EXPECT_EQ(inflateBytes(wrap(deflate, content)), content);
}

TEST(GZIP, CodeLengthRepeatMayRunFromLiteralIntoDistanceLengths) {
    // Literal/length code: 97, 254, 255 and 256 of length 2; distance codes 0
    // to 3 of length 2. The first run of symbol 16 covers 255, 256 and distance
    // 0, the second distances 1 to 3.
    BitWriter w;
    w.bits(1, 1);
    w.bits(2, 2);   // dynamic
    w.bits(0, 5);   // HLIT 257
    w.bits(3, 5);   // HDIST 4
    w.bits(12, 4);  // HCLEN 16
    // Code length code lengths in the sending order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2.
    const int order[16] = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    for (int len : order) {
        w.bits(static_cast<uint32_t>(len), 3);
    }
    // Canonical code length codes: 18 -> 0, 2 -> 10, 16 -> 11.
    auto zeros = [&w](int n) {
        w.code(0, 1);
        w.bits(static_cast<uint32_t>(n - 11), 7);
    };
    zeros(97);     // 0..96
    w.code(2, 2);  // 97: length 2
    zeros(138);    // 98..235
    zeros(18);     // 236..253
    w.code(2, 2);  // 254: length 2
    w.code(3, 2);  // 16: repeat 3 times
    w.bits(0, 2);
    w.code(3, 2);  // 16: distances 1 to 3
    w.bits(0, 2);
    // Literal codes: 97 -> 00, 254 -> 01, 255 -> 10, 256 -> 11.
    w.code(0, 2);
    w.code(2, 2);
    w.code(1, 2);
    w.code(3, 2);
    const Bytes content = {97, 255, 254};
    EXPECT_EQ(inflateBytes(wrap(w.done(), content)), content);
}

TEST(GZIP, InputThatIsNotGzipDeflateGivesNull) {
    Bytes text(40, 'a');
    EXPECT_TRUE(inflatesToNull(text));
    Bytes gz = readFixture("hello_fixed.gz");
    gz[2] = 7;  // not deflate
    EXPECT_TRUE(inflatesToNull(gz));
    EXPECT_TRUE(inflatesToNull(Bytes{0x1F, 0x8B, 8, 0}));
    DynArray<signed char> null;
    EXPECT_TRUE(GZIP::inflate(null).isNull());
    BitWriter w;
    w.bits(1, 1);
    w.bits(3, 2);  // reserved block type
    EXPECT_TRUE(inflatesToNull(wrap(w.done(), Bytes())));
}

TEST(GZIP, TrailerMustMatchTheContent) {
    const Bytes good = readFixture("text_dynamic.gz");
    ASSERT_GT(good.size(), 18u);
    struct Damage {
        const char* what;
        size_t fromEnd;
        unsigned char xorWith;
    };
    const Damage cases[] = {
        {"crc", 8, 0x01},
        {"size one more", 4, 0x01},
        {"size far larger", 2, 0x10},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        Bytes gz = good;
        gz[gz.size() - d.fromEnd] ^= d.xorWith;
        EXPECT_TRUE(inflatesToNull(gz));
    }
}

TEST(GZIP, DeclaredSizeAboveTheCapGivesNull) {
    BitWriter w;
    w.bits(1, 1);
    w.bits(1, 2);
    w.fixedSymbol(256);
    Bytes gz = wrap(w.done(), Bytes());
    const uint32_t size = static_cast<uint32_t>(GZIP::kMaxInflatedSize) + 1;
    for (int i = 0; i < 4; ++i) {
        gz[gz.size() - 4 + i] = static_cast<unsigned char>(size >> (8 * i));
    }
    EXPECT_TRUE(inflatesToNull(gz));
}

TEST(GZIP, EmptyContentIsAnEmptyArray) {
    BitWriter w;
    w.bits(1, 1);
    w.bits(1, 2);
    w.fixedSymbol(256);
    DynArray<signed char> in = toArray(wrap(w.done(), Bytes()));
    DynArray<signed char> out = GZIP::inflate(in);
    EXPECT_FALSE(out.isNull());
    EXPECT_EQ(out.length(), 0);
}

TEST(GZIP, ReferenceBeforeTheStartOfTheOutputGivesNull) {
    BitWriter w;
    w.bits(1, 1);
    w.bits(1, 2);
    w.fixedSymbol('a');
    w.fixedSymbol(257);  // length 3
    w.code(1, 5);        // distance 2, one byte written so far
    w.fixedSymbol(256);
    EXPECT_TRUE(inflatesToNull(wrap(w.done(), Bytes{'a', 'a', 'a', 'a'})));
}

TEST(GZIP, InvalidSymbolsGiveNull) {
    struct Case {
        const char* what;
        int lengthSymbol;
        int distanceCode;
    };
    const Case cases[] = {
        {"length 286", 286, 0}, {"length 287", 287, 0}, {"distance 30", 257, 30}, {"distance 31", 257, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitWriter w;
        w.bits(1, 1);
        w.bits(1, 2);
        w.fixedSymbol('a');
        w.fixedSymbol(c.lengthSymbol);
        w.code(static_cast<uint32_t>(c.distanceCode), 5);
        w.fixedSymbol(256);
        EXPECT_TRUE(inflatesToNull(wrap(w.done(), Bytes{'a', 'a', 'a', 'a'})));
    }
}

TEST(GZIP, CutDeflateDataGivesNull) {
    // Every cut of the compressed data, with the header and the sound trailer kept.
    for (const char* name : {"text_dynamic.gz", "hello_fixed.gz", "noise_stored.gz"}) {
        SCOPED_TRACE(name);
        const Bytes good = readFixture(name);
        const Bytes trailer(good.end() - 8, good.end());
        for (size_t keep = 10; keep + 8 < good.size(); ++keep) {
            Bytes gz(good.begin(), good.begin() + static_cast<long>(keep));
            gz.insert(gz.end(), trailer.begin(), trailer.end());
            ASSERT_TRUE(inflatesToNull(gz)) << "kept " << keep;
        }
        for (size_t keep = 0; keep < good.size(); ++keep) {
            ASSERT_TRUE(inflatesToNull(Bytes(good.begin(), good.begin() + static_cast<long>(keep))))
                << "file cut at " << keep;
        }
    }
}

TEST(GZIP, DamagedDeflateDataNeverGivesWrongContent) {
    // Each flipped bit either leaves the content intact or gives null.
    for (const char* name : {"text_dynamic.gz", "hello_fixed.gz", "runs_dynamic.gz"}) {
        SCOPED_TRACE(name);
        const Bytes good = readFixture(name);
        const Bytes plain = inflateBytes(good);
        for (size_t at = 10; at + 8 < good.size(); at += (good.size() > 1000 ? 7 : 1)) {
            for (int bit = 0; bit < 8; bit += 3) {
                Bytes gz = good;
                gz[at] ^= static_cast<unsigned char>(1u << bit);
                DynArray<signed char> in = toArray(gz);
                DynArray<signed char> out = GZIP::inflate(in);
                if (!out.isNull()) {
                    ASSERT_EQ(toBytes(out), plain) << "byte " << at << " bit " << bit;
                }
            }
        }
    }
}

// What zlib makes of a gzip member: true when it inflates it whole and nothing is left over.
bool zlibAccepts(const Bytes& gz) {
    z_stream z{};
    if (inflateInit2(&z, 16 + 15) != Z_OK) {
        return false;
    }
    Bytes out(1 << 16);
    z.next_in = const_cast<Bytef*>(gz.data());
    z.avail_in = static_cast<uInt>(gz.size());
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_BUF_ERROR && z.avail_in == 0) {
            break;
        }
    }
    const bool whole = result == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole;
}

// Canonical codes of a set of code lengths (RFC 1951 3.2.2), one per symbol.
std::vector<uint32_t> canonicalCodes(const std::vector<int>& lengths) {
    int count[16] = {0};
    for (int len : lengths) {
        ++count[len];
    }
    count[0] = 0;
    uint32_t next[16] = {0};
    uint32_t code = 0;
    for (int len = 1; len < 16; ++len) {
        code = (code + static_cast<uint32_t>(count[len - 1])) << 1;
        next[len] = code;
    }
    std::vector<uint32_t> codes(lengths.size(), 0);
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (lengths[i] != 0) {
            codes[i] = next[lengths[i]]++;
        }
    }
    return codes;
}

// A final dynamic block: the literal/length code of lit (hlit entries), the distance code of
// dist, sent with a code-length code of clLengths (19 entries, in symbol order), then the
// literal/length symbols of data. firstRepeat starts the lengths with "repeat the previous
// length three times", which has no previous length to repeat.
struct DynamicBlock {
    std::vector<int> lit;
    std::vector<int> dist;
    std::vector<int> clLengths;
    std::vector<int> data;
    bool firstRepeat = false;

    Bytes write() const {
        const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        const std::vector<uint32_t> cl = canonicalCodes(clLengths);
        BitWriter w;
        w.bits(1, 1);
        w.bits(2, 2);
        w.bits(static_cast<uint32_t>(lit.size() - 257), 5);
        w.bits(static_cast<uint32_t>(dist.size() - 1), 5);
        w.bits(15, 4);  // all 19 code-length code lengths
        for (int sym : order) {
            w.bits(static_cast<uint32_t>(clLengths[static_cast<size_t>(sym)]), 3);
        }
        auto put = [&](int sym) { w.code(cl[static_cast<size_t>(sym)], clLengths[static_cast<size_t>(sym)]); };
        std::vector<int> all = lit;
        all.insert(all.end(), dist.begin(), dist.end());
        size_t i = 0;
        if (firstRepeat) {
            put(16);
            w.bits(0, 2);
            i = 3;
        }
        while (i < all.size()) {
            size_t run = 0;
            while (i + run < all.size() && all[i + run] == 0 && run < 138) {
                ++run;
            }
            if (run >= 11) {
                put(18);
                w.bits(static_cast<uint32_t>(run - 11), 7);
                i += run;
            } else if (run >= 3) {
                put(17);
                w.bits(static_cast<uint32_t>(run - 3), 3);
                i += run;
            } else {
                put(all[i++]);
            }
        }
        const std::vector<uint32_t> codes = canonicalCodes(lit);
        for (int sym : data) {
            w.code(codes[static_cast<size_t>(sym)], lit[static_cast<size_t>(sym)]);
        }
        return w.done();
    }
};

// Every damaged form zlib refuses gives null, where the reader once took some of them: junk
// between the last block and the trailer, a stored block's length that does not match its
// complement, codes that leave some bit patterns unused (but for a lone code of one bit, which
// zlib takes), a repeat with nothing to repeat, more length or distance codes than there are,
// no end-of-block code, unknown header flags and a header CRC that does not match. The same
// blocks made sound inflate, so that each case fails for its one fault.
TEST(GZIP, DamagedFormsThatZlibRefusesGiveNull) {
    const Bytes content = {'a'};
    std::vector<int> lit(257, 0);
    lit['a'] = 1;
    lit[256] = 1;
    const std::vector<int> clSound = [] {
        std::vector<int> l(19, 4);  // 13 of four bits and 6 of five: complete
        for (int sym : {13, 14, 15, 16, 17, 3}) {
            l[static_cast<size_t>(sym)] = 5;
        }
        return l;
    }();
    const DynamicBlock sound{lit, {1}, clSound, {'a', 256}};
    const DynamicBlock loneDistanceOfTwoBits{lit, {2}, clSound, {'a', 256}};
    DynamicBlock incompleteLiterals = sound;
    incompleteLiterals.lit[256] = 2;
    DynamicBlock incompleteCodeLengths = sound;
    incompleteCodeLengths.clLengths[3] = 0;  // length 3 is not used
    DynamicBlock repeatFirst = sound;
    repeatFirst.firstRepeat = true;
    DynamicBlock tooManyLiterals = sound;
    tooManyLiterals.lit.resize(287, 0);
    DynamicBlock tooManyDistances = sound;
    tooManyDistances.dist.resize(31, 0);
    DynamicBlock noEnd = sound;
    noEnd.lit[256] = 0;
    noEnd.lit['b'] = 1;
    noEnd.data = {'a', 'b'};

    BitWriter stored;
    stored.bits(1, 1);
    stored.bits(0, 2);
    Bytes storedBlock = stored.done();
    storedBlock.insert(storedBlock.end(), {1, 0, 0xFE, 0xFF, 'a'});  // length 1, its complement
    Bytes storedMismatch = storedBlock;
    storedMismatch[3] ^= 0x01;

    Bytes junk = wrap(sound.write(), content);
    junk.insert(junk.end() - 8, {'j', 'u', 'n', 'k'});
    Bytes flags = wrap(sound.write(), content);
    flags[3] = 0x20;  // a reserved flag
    Bytes headerCrc = wrap(sound.write(), content);
    headerCrc[3] = 2;  // FHCRC, then two bytes that are not the header's CRC
    headerCrc.insert(headerCrc.begin() + 10, {0x12, 0x34});

    const Bytes soundForms[] = {wrap(sound.write(), content), wrap(storedBlock, content),
                                wrap(DynamicBlock{lit, {0}, clSound, {'a', 256}}.write(), content)};
    for (const Bytes& gz : soundForms) {
        ASSERT_TRUE(zlibAccepts(gz));
        EXPECT_EQ(inflateBytes(gz), content);
    }
    struct Damaged {
        const char* what;
        Bytes gz;
    };
    const Damaged cases[] = {
        {"junk before the trailer", junk},
        {"stored length against its complement", wrap(storedMismatch, content)},
        {"incomplete distance code", wrap(loneDistanceOfTwoBits.write(), content)},
        {"incomplete literal/length code", wrap(incompleteLiterals.write(), content)},
        {"incomplete code-length code", wrap(incompleteCodeLengths.write(), content)},
        {"a repeat before any length", wrap(repeatFirst.write(), content)},
        {"287 literal/length codes", wrap(tooManyLiterals.write(), content)},
        {"31 distance codes", wrap(tooManyDistances.write(), content)},
        {"no end-of-block code", wrap(noEnd.write(), Bytes{'a', 'b'})},
        {"a reserved header flag", flags},
        {"a header CRC that does not match", headerCrc},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(zlibAccepts(c.gz));
        EXPECT_TRUE(inflatesToNull(c.gz));
    }
}

TEST(GZIP, ArraycopyMovesOverlappingRanges) {
    DynArray<short> a(5);
    for (int i = 0; i < 5; ++i) {
        a[i] = static_cast<short>(i + 1);
    }
    GZIP::arraycopy(a, 0, a, 2, 3);
    const short expected[] = {1, 2, 1, 2, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a[i], expected[i]);
    }
    DynArray<signed char> b(4);
    for (int i = 0; i < 4; ++i) {
        b[i] = static_cast<signed char>(i);
    }
    GZIP::arraycopy(b, 1, b, 0, 3);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[2], 3);
    EXPECT_EQ(b[3], 3);
    const long before = engine::assertCount();
    GZIP::arraycopy(b, 2, b, 0, 3);  // runs past the end: reported, nothing moved
    EXPECT_EQ(engine::assertCount(), before + 1);
    EXPECT_EQ(b[0], 1);
}

}  // namespace
