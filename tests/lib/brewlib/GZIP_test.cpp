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
    const Bytes fields = {3, 0, 'x', 0, 'y', 'n', 'a', 'm', 'e', 0, 'n', 'o', 't', 'e', 0, 0xAB, 0xCD};
    gz.insert(gz.begin() + 10, fields.begin(), fields.end());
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
    // and 1 of length 2. The run of symbol 16 covers 255, 256 and distance 0.
    BitWriter w;
    w.bits(1, 1);
    w.bits(2, 2);   // dynamic
    w.bits(0, 5);   // HLIT 257
    w.bits(1, 5);   // HDIST 2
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
    w.code(2, 2);  // distance 1: length 2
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
