#include "GZIP.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "SmartPointer.h"
#include "engine/base/DeflateCodes.h"

namespace {

// Table entries: bits 0-7 the bits to consume, the code's own and, for a
// length or a distance, its extra bits after them; bits 8-11 the code's own
// bits (for a sub-table link: the sub-table's index bits); bits 12-15 the
// kind; bits 16-31 the value (literal, base, symbol or sub-table offset).
const uint32_t kLiteral = 0x1000;
const uint32_t kEndOfBlock = 0x2000;
const uint32_t kSubTable = 0x4000;
const uint32_t kInvalid = 0x8000;

using engine::deflate::kCodeLengthOrder;
using engine::deflate::kDistanceBase;
using engine::deflate::kDistanceExtra;
using engine::deflate::kLengthBase;
using engine::deflate::kLengthExtra;

// Output is written in words of up to 16 bytes by the fast loop (two literals may come before
// a match), and input fetched 8 bytes at a time, three times in a step at most: it runs only
// while this much room is left on either side.
const int kFastOutputRoom = 258 + 4 + 16;
const int kFastInputRoom = 32;

// CRC-32 (polynomial 0xEDB88320), eight bytes per step.
struct CrcTables {
    uint32_t t[8][256];
};

CrcTables makeCrcTables() {
    CrcTables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        }
        tables.t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i) {
        for (int k = 1; k < 8; ++k) {
            const uint32_t prev = tables.t[k - 1][i];
            tables.t[k][i] = (prev >> 8) ^ tables.t[0][prev & 0xFF];
        }
    }
    return tables;
}

const CrcTables& crcTables() {
    static const CrcTables tables = makeCrcTables();
    return tables;
}

inline uint64_t load64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}

// Running CRC (not inverted) over n bytes, eight at a time.
uint32_t crc32Tables(uint32_t c, const unsigned char* p, size_t n) {
    const uint32_t(&t)[8][256] = crcTables().t;
    while (n >= 8) {
        const uint64_t v = load64(p) ^ c;
        c = t[7][v & 0xFF] ^ t[6][(v >> 8) & 0xFF] ^ t[5][(v >> 16) & 0xFF] ^ t[4][(v >> 24) & 0xFF] ^
            t[3][(v >> 32) & 0xFF] ^ t[2][(v >> 40) & 0xFF] ^ t[1][(v >> 48) & 0xFF] ^ t[0][v >> 56];
        p += 8;
        n -= 8;
    }
    while (n-- > 0) {
        c = (c >> 8) ^ t[0][(c ^ *p++) & 0xFF];
    }
    return c;
}

#if defined(__x86_64__)
// Running CRC over a multiple of 16 bytes, at least 64, by carry-less
// multiplication: four 128-bit lanes are folded forward, then reduced to 32
// bits (Barrett). Constants are powers of x modulo the polynomial.
__attribute__((target("pclmul,sse4.1"))) inline __m128i load(const unsigned char* q) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
}

// x carried forward over the distance that k stands for, plus the next lane.
__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i x, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)),
                         next);
}

const long long kFold128Far = 0x01751997d0LL;  // x^160 and x^96: one lane of 128 bits
const long long kFold128Near = 0x00ccaa009eLL;

// The folded lane, carried on over the last whole 16-byte lanes and reduced to the CRC.
__attribute__((target("pclmul,sse4.1"))) uint32_t crc32FoldTail(__m128i x1, const unsigned char* p,
                                                                 size_t n);

__attribute__((target("pclmul,sse4.1"))) uint32_t crc32Folded(uint32_t c, const unsigned char* p, size_t n) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596LL, 0x0154442bd4LL);
    const __m128i k3k4 = _mm_set_epi64x(kFold128Near, kFold128Far);

    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(c)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    n -= 64;
    while (n >= 64) {
        x1 = fold(x1, k1k2, load(p));
        x2 = fold(x2, k1k2, load(p + 16));
        x3 = fold(x3, k1k2, load(p + 32));
        x4 = fold(x4, k1k2, load(p + 48));
        p += 64;
        n -= 64;
    }
    x1 = fold(x1, k3k4, x2);
    x1 = fold(x1, k3k4, x3);
    x1 = fold(x1, k3k4, x4);
    return crc32FoldTail(x1, p, n);
}

__attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1"))) inline __m256i load256(const unsigned char* q) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
}

// Both 128-bit halves of x carried forward over the distance k stands for, plus the next lanes.
__attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1"))) inline __m256i fold256(__m256i x, __m256i k,
                                                                                 __m256i next) {
    return _mm256_xor_si256(
        _mm256_xor_si256(_mm256_clmulepi64_epi128(x, k, 0x00), _mm256_clmulepi64_epi128(x, k, 0x11)), next);
}

// The same over at least 128 bytes with four lanes of 256 bits, where the
// processor multiplies such lanes at once.
__attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1"))) uint32_t crc32Folded256(uint32_t c,
                                                                                const unsigned char* p,
                                                                                size_t n) {
    // x^1056 and x^992: four lanes of 256 bits.
    const __m256i k = _mm256_set_epi64x(0x014a7fe880LL, 0x01e88ef372LL, 0x014a7fe880LL, 0x01e88ef372LL);
    __m256i x1 = _mm256_xor_si256(load256(p), _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(c))));
    __m256i x2 = load256(p + 32);
    __m256i x3 = load256(p + 64);
    __m256i x4 = load256(p + 96);
    p += 128;
    n -= 128;
    while (n >= 128) {
        x1 = fold256(x1, k, load256(p));
        x2 = fold256(x2, k, load256(p + 32));
        x3 = fold256(x3, k, load256(p + 64));
        x4 = fold256(x4, k, load256(p + 96));
        p += 128;
        n -= 128;
    }
    // The eight 128-bit lanes in their order in the data, folded into the first.
    const __m128i k3k4 = _mm_set_epi64x(kFold128Near, kFold128Far);
    const __m256i lanes[3] = {x2, x3, x4};
    __m128i acc = fold(_mm256_castsi256_si128(x1), k3k4, _mm256_extracti128_si256(x1, 1));
    for (const __m256i& x : lanes) {
        acc = fold(acc, k3k4, _mm256_castsi256_si128(x));
        acc = fold(acc, k3k4, _mm256_extracti128_si256(x, 1));
    }
    return crc32FoldTail(acc, p, n);
}

__attribute__((target("pclmul,sse4.1"))) uint32_t crc32FoldTail(__m128i x1, const unsigned char* p,
                                                                 size_t n) {
    const __m128i k3k4 = _mm_set_epi64x(kFold128Near, kFold128Far);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124LL);
    const __m128i poly = _mm_set_epi64x(0x01f7011641LL, 0x01db710641LL);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    while (n >= 16) {
        x1 = fold(x1, k3k4, load(p));
        p += 16;
        n -= 16;
    }
    // 128 bits to 64.
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), k5, 0x00), _mm_srli_si128(x, 4));
    // 64 bits to 32.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

bool haveFolding() {
    static const bool have = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return have;
}

bool haveWideFolding() {
    static const bool have =
        haveFolding() && __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx2");
    return have;
}
#endif

// The running CRC (not inverted) carried over n more bytes.
uint32_t crc32Update(uint32_t c, const unsigned char* p, size_t n) {
#if defined(__x86_64__)
    if (n >= 64 && haveFolding()) {
        const size_t whole = n & ~static_cast<size_t>(15);
        c = whole >= 256 && haveWideFolding() ? crc32Folded256(c, p, whole) : crc32Folded(c, p, whole);
        p += whole;
        n -= whole;
    }
#endif
    return crc32Tables(c, p, n);
}

struct ReversedBytes {
    uint8_t t[256];
};

ReversedBytes makeReversedBytes() {
    ReversedBytes r{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t v = 0;
        for (int k = 0; k < 8; ++k) {
            v |= ((i >> k) & 1) << (7 - k);
        }
        r.t[i] = static_cast<uint8_t>(v);
    }
    return r;
}

// The low length bits of code in reverse order (length 1 to 16).
uint32_t reverseBits(uint32_t code, int length) {
    static const ReversedBytes r = makeReversedBytes();
    const uint32_t reversed16 = (static_cast<uint32_t>(r.t[code & 0xFF]) << 8) | r.t[(code >> 8) & 0xFF];
    return reversed16 >> (16 - length);
}

// Bits [low, total) of v, moved down to bit 0 (total at most 63).
inline uint32_t lowBitsAbove(uint64_t v, uint32_t total, uint32_t low) {
    return static_cast<uint32_t>((v & ((uint64_t{1} << total) - 1)) >> low);
}

// Stores n (1 to 258) copies of the byte b from out on, in whole words; up
// to 7 bytes past out + n are written as well.
inline void fillBytes(unsigned char* out, unsigned char b, uint32_t n) {
    const uint64_t word = 0x0101010101010101ull * b;
    unsigned char* const end = out + n;
    do {
        std::memcpy(out, &word, 8);
        out += 8;
    } while (out < end);
}

}  // namespace

uint32_t GZIP::crc32(const unsigned char* p, size_t n) {
    return crc32Update(0xFFFFFFFFu, p, n) ^ 0xFFFFFFFFu;
}

struct GZIP::FixedTables {
    uint32_t lit[kLitTableSize];
    uint32_t dist[kDistTableSize];
};

const GZIP::FixedTables& GZIP::fixedTables() {
    static const FixedTables* const tables = [] {
        FixedTables* t = new FixedTables;
        unsigned char lengths[288];
        for (int i = 0; i < 288; ++i) {
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        }
        CreateHuffmanTree(lengths, 288, CodeKind::LiteralLength, t->lit);
        for (int i = 0; i < 32; ++i) {
            lengths[i] = 5;
        }
        CreateHuffmanTree(lengths, 32, CodeKind::Distance, t->dist);
        return t;
    }();
    return *tables;
}

DynArray<signed char> GZIP::inflate(DynArray<signed char>& in) {
    SmartPointer<GZIP> reader(new GZIP());
    return reader->inflateInline(in);
}

GZIP::GZIP() {
    InitObject();
}

GZIP::~GZIP() {
    ClearObject();
}

void GZIP::InitObject() {
    m_pInput = nullptr;
    m_nInputLength = 0;
    m_nPos = 0;
    m_uBitBuf = 0;
    m_nBitCount = 0;
    m_nOverRead = 0;
    m_pOutput = nullptr;
    m_nDeclaredSize = 0;
    m_nOutCount = 0;
    m_bFailed = false;
}

void GZIP::ClearObject() {
    InitObject();
}

DynArray<signed char> GZIP::inflateInline(DynArray<signed char>& in) {
    ClearObject();
    const DynArray<signed char> failed{NullObjectType{}};
    const int32_t length = in.length();
    // The 10-byte header and the 8-byte trailer at least.
    if (length < 18) {
        return failed;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(in.getPtr());
    if (p[0] != 0x1F || p[1] != 0x8B || p[2] != 8) {
        return failed;
    }
    const unsigned flags = p[3];
    if (flags & 0xE0) {  // reserved flags
        return failed;
    }
    const int32_t trailer = length - 8;
    int32_t pos = 10;  // past MTIME, XFL and OS
    if (flags & 4) {   // FEXTRA: XLEN, then XLEN bytes
        if (trailer - pos < 2) {
            return failed;
        }
        const int32_t xlen = p[pos] | (p[pos + 1] << 8);
        pos += 2;
        if (trailer - pos < xlen) {
            return failed;
        }
        pos += xlen;
    }
    for (unsigned text = 8; text <= 16; text <<= 1) {  // FNAME, then FCOMMENT: zero-terminated
        if (flags & text) {
            const void* zero =
                pos < trailer ? std::memchr(p + pos, 0, static_cast<size_t>(trailer - pos)) : nullptr;
            if (zero == nullptr) {
                return failed;
            }
            pos = static_cast<int32_t>(static_cast<const unsigned char*>(zero) - p) + 1;
        }
    }
    if (flags & 2) {  // FHCRC: the low half of the CRC-32 of the header before it
        if (trailer - pos < 2 ||
            (crc32(p, static_cast<size_t>(pos)) & 0xFFFFu) != static_cast<uint32_t>(p[pos] | (p[pos + 1] << 8))) {
            return failed;
        }
        pos += 2;
    }
    const uint32_t expectedCrc = p[trailer] | (p[trailer + 1] << 8) | (p[trailer + 2] << 16) |
                                 (static_cast<uint32_t>(p[trailer + 3]) << 24);
    const uint32_t declared = p[trailer + 4] | (p[trailer + 5] << 8) | (p[trailer + 6] << 16) |
                              (static_cast<uint32_t>(p[trailer + 7]) << 24);
    if (declared > static_cast<uint32_t>(kMaxInflatedSize)) {
        return failed;
    }

    DynArray<signed char> out(static_cast<int>(declared));
    m_pInput = p;
    m_nInputLength = trailer;
    m_nPos = pos;
    m_pOutput = reinterpret_cast<unsigned char*>(out.getPtr());
    m_nDeclaredSize = static_cast<int32_t>(declared);

    // The CRC follows the blocks, over each block's output while it is still
    // in the cache.
    uint32_t crc = 0xFFFFFFFFu;
    int32_t checked = 0;
    bool ok = true;
    for (;;) {
        const uint32_t header = ReadBits(3);
        if (m_bFailed) {
            ok = false;
            break;
        }
        const uint32_t type = header >> 1;
        if (type == 0) {
            ok = InflateStored();
        } else if (type == 1) {
            ok = InflateFixed();
        } else if (type == 2) {
            ok = InflateDynamic();
        } else {
            ok = false;
        }
        if (!ok) {
            break;
        }
        crc = crc32Update(crc, m_pOutput + checked, static_cast<size_t>(m_nOutCount - checked));
        checked = m_nOutCount;
        if (header & 1) {
            break;
        }
    }
    // Stand-in bytes past the end must not have been consumed, and the last
    // block must end in the byte before the trailer; the content must be
    // exactly as long as declared and match the CRC.
    const int64_t consumedBits = (static_cast<int64_t>(m_nPos) + m_nOverRead) * 8 - m_nBitCount;
    ok = ok && !m_bFailed && m_nOverRead * 8 <= m_nBitCount && (consumedBits + 7) / 8 == trailer &&
         m_nOutCount == m_nDeclaredSize && (crc ^ 0xFFFFFFFFu) == expectedCrc;
    ClearObject();
    return ok ? out : failed;
}

bool GZIP::Refill() {
    if (m_nInputLength - m_nPos >= 8) {
        m_uBitBuf |= load64(m_pInput + m_nPos) << m_nBitCount;
        m_nPos += (63 - m_nBitCount) >> 3;
        m_nBitCount |= 56;
        return true;
    }
    while (m_nBitCount <= 56) {
        if (m_nPos < m_nInputLength) {
            m_uBitBuf |= static_cast<uint64_t>(m_pInput[m_nPos++]) << m_nBitCount;
        } else if (++m_nOverRead > 8) {
            m_bFailed = true;
            return false;
        }
        m_nBitCount += 8;
    }
    return true;
}

uint32_t GZIP::ReadBits(int n) {
    if (m_nBitCount < static_cast<uint32_t>(n) && !Refill()) {
        return 0;
    }
    const uint32_t v = static_cast<uint32_t>(m_uBitBuf & ((uint64_t{1} << n) - 1));
    m_uBitBuf >>= n;
    m_nBitCount -= static_cast<uint32_t>(n);
    return v;
}

int GZIP::ReadCode(const uint32_t* table) {
    if (m_nBitCount < static_cast<uint32_t>(kCodeLenBits) && !Refill()) {
        return -1;
    }
    const uint32_t e = table[m_uBitBuf & ((1u << kCodeLenBits) - 1)];
    if (e & kInvalid) {
        return -1;
    }
    m_uBitBuf >>= (e & 0xFF);
    m_nBitCount -= (e & 0xFF);
    return static_cast<int>(e >> 16);
}

bool GZIP::CreateHuffmanTree(const unsigned char* lengths, int count, CodeKind kind, uint32_t* table) {
    const int bits = kind == CodeKind::LiteralLength ? kLitBits
                     : kind == CodeKind::Distance    ? kDistBits
                                                     : kCodeLenBits;
    const uint32_t capacity = kind == CodeKind::LiteralLength ? kLitTableSize
                              : kind == CodeKind::Distance    ? kDistTableSize
                                                              : kCodeLenTableSize;
    const uint32_t mainSize = 1u << bits;

    int lengthCount[16] = {0};
    for (int i = 0; i < count; ++i) {
        ++lengthCount[lengths[i]];
    }
    lengthCount[0] = 0;
    int left = 1;
    int maxLen = 0;
    for (int len = 1; len <= 15; ++len) {
        left = (left << 1) - lengthCount[len];
        if (left < 0) {
            return false;  // over-subscribed
        }
        if (lengthCount[len] > 0) {
            maxLen = len;
        }
    }
    // A set that leaves bit patterns unused is damaged, but for none at all (an error if a
    // code is ever read) and, for the literal/length and distance codes, a lone code of one bit.
    if (left > 0 && maxLen > 0 && (kind == CodeKind::CodeLength || maxLen != 1)) {
        return false;
    }
    uint32_t firstCode[16] = {0};
    uint32_t code = 0;
    for (int len = 1; len <= 15; ++len) {
        code = (code + static_cast<uint32_t>(lengthCount[len - 1])) << 1;
        firstCode[len] = code;
    }
    // The symbols by code length, in symbol order within a length: the order
    // of their canonical codes.
    int start[17] = {0};
    for (int len = 1; len <= 15; ++len) {
        start[len + 1] = start[len] + lengthCount[len];
    }
    uint16_t sorted[288 + 32];
    int fill[16];
    std::memcpy(fill, start, sizeof fill);
    for (int sym = 0; sym < count; ++sym) {
        if (lengths[sym] != 0) {
            sorted[fill[lengths[sym]]++] = static_cast<uint16_t>(sym);
        }
    }
    // What a symbol decodes to, its code's own bits and, for a length or a
    // distance, the extra bits after them.
    auto entryFor = [kind](int sym, uint32_t codeBits) {
        uint32_t entry;
        uint32_t extra = 0;
        if (kind == CodeKind::LiteralLength) {
            if (sym < 256) {
                entry = kLiteral | (static_cast<uint32_t>(sym) << 16);
            } else if (sym == 256) {
                entry = kEndOfBlock;
            } else if (sym < 286) {
                entry = static_cast<uint32_t>(kLengthBase[sym - 257]) << 16;
                extra = kLengthExtra[sym - 257];
            } else {
                entry = kInvalid;  // 286 and 287 never occur in sound data
            }
        } else if (kind == CodeKind::Distance) {
            if (sym < 30) {
                entry = static_cast<uint32_t>(kDistanceBase[sym]) << 16;
                extra = kDistanceExtra[sym];
            } else {
                entry = kInvalid;  // nor do distances 30 and 31
            }
        } else {
            entry = static_cast<uint32_t>(sym) << 16;
        }
        return entry | (codeBits << 8) | (codeBits + extra);
    };

    // The main table by doubling: a table of 2^L slots holds every code of at
    // most L bits (a slot no code reaches decodes as invalid); copied after
    // itself it is the table of 2^(L + 1) slots, where each code of L + 1 bits
    // takes one slot.
    table[0] = kInvalid;
    uint32_t size = 1;
    for (int len = 1; len <= bits; ++len) {
        std::memcpy(table + size, table, size * sizeof(uint32_t));
        size <<= 1;
        for (int k = start[len]; k < start[len + 1]; ++k) {
            const uint32_t reversed = reverseBits(firstCode[len] + static_cast<uint32_t>(k - start[len]), len);
            table[reversed] = entryFor(sorted[k], static_cast<uint32_t>(len));
        }
    }
    if (maxLen <= bits) {
        return true;
    }

    // Codes longer than the main table covers: one sub-table per main slot,
    // sized for the longest code that starts there. In code order the codes
    // that share their first bits follow each other, the longest last. A
    // complete code writes every slot of its sub-tables; only an incomplete
    // one leaves some that must decode as invalid.
    const bool complete = left == 0;
    const int longEnd = start[maxLen + 1];
    auto codeOf = [&](int k) {
        const int len = lengths[sorted[k]];
        return firstCode[len] + static_cast<uint32_t>(k - start[len]);
    };
    uint32_t offset = mainSize;
    for (int k = start[bits + 1]; k < longEnd;) {
        const uint32_t prefix = codeOf(k) >> (lengths[sorted[k]] - bits);
        int groupEnd = k + 1;
        while (groupEnd < longEnd && codeOf(groupEnd) >> (lengths[sorted[groupEnd]] - bits) == prefix) {
            ++groupEnd;
        }
        const uint32_t subBits = static_cast<uint32_t>(lengths[sorted[groupEnd - 1]] - bits);
        const uint32_t subSize = 1u << subBits;
        if (offset + subSize > capacity) {
            return false;
        }
        table[reverseBits(prefix, bits)] =
            kSubTable | static_cast<uint32_t>(bits) | (subBits << 8) | (offset << 16);
        if (!complete) {
            for (uint32_t i = 0; i < subSize; ++i) {
                table[offset + i] = kInvalid;
            }
        }
        for (; k < groupEnd; ++k) {
            const int len = lengths[sorted[k]];
            const uint32_t subLen = static_cast<uint32_t>(len - bits);
            const uint32_t e = entryFor(sorted[k], subLen);
            for (uint32_t i = reverseBits(codeOf(k), len) >> bits; i < subSize; i += 1u << subLen) {
                table[offset + i] = e;
            }
        }
        offset += subSize;
    }
    return true;
}

bool GZIP::InflateStored() {
    // Back to a byte boundary; whole bytes still in the bit buffer return to the input.
    const uint32_t drop = m_nBitCount & 7;
    m_uBitBuf >>= drop;
    m_nBitCount -= drop;
    const uint32_t buffered = m_nBitCount >> 3;
    if (buffered < m_nOverRead) {
        return false;
    }
    m_nPos -= static_cast<int32_t>(buffered - m_nOverRead);
    m_uBitBuf = 0;
    m_nBitCount = 0;
    m_nOverRead = 0;
    if (m_nInputLength - m_nPos < 4) {
        return false;
    }
    const int32_t len = m_pInput[m_nPos] | (m_pInput[m_nPos + 1] << 8);
    const int32_t nlen = m_pInput[m_nPos + 2] | (m_pInput[m_nPos + 3] << 8);
    m_nPos += 4;
    if ((len ^ nlen) != 0xFFFF || m_nInputLength - m_nPos < len || m_nDeclaredSize - m_nOutCount < len) {
        return false;
    }
    if (len > 0) {
        std::memcpy(m_pOutput + m_nOutCount, m_pInput + m_nPos, static_cast<size_t>(len));
    }
    m_nPos += len;
    m_nOutCount += len;
    return true;
}

bool GZIP::InflateFixed() {
    const FixedTables& fixed = fixedTables();
    return InflateBlock(fixed.lit, fixed.dist);
}

bool GZIP::InflateDynamic() {
    const int hlit = static_cast<int>(ReadBits(5)) + 257;
    const int hdist = static_cast<int>(ReadBits(5)) + 1;
    const int hclen = static_cast<int>(ReadBits(4)) + 4;
    if (hlit > 286 || hdist > 30) {  // more codes than there are symbols
        return false;
    }
    unsigned char codeLengths[19] = {0};
    for (int i = 0; i < hclen; ++i) {
        codeLengths[kCodeLengthOrder[i]] = static_cast<unsigned char>(ReadBits(3));
    }
    if (m_bFailed || !CreateHuffmanTree(codeLengths, 19, CodeKind::CodeLength, m_auCodeLenTable)) {
        return false;
    }
    // One sequence for both codes: a repeat may run from one into the other.
    unsigned char lengths[288 + 32];
    if (!DecodeCodeLengths(m_auCodeLenTable, hlit + hdist, lengths)) {
        return false;
    }
    if (lengths[256] == 0 || !CreateHuffmanTree(lengths, hlit, CodeKind::LiteralLength, m_auLitTable) ||
        !CreateHuffmanTree(lengths + hlit, hdist, CodeKind::Distance, m_auDistTable)) {
        return false;
    }
    return InflateBlock(m_auLitTable, m_auDistTable);
}

bool GZIP::DecodeCodeLengths(const uint32_t* codeLenTable, int count, unsigned char* lengths) {
    int filled = 0;
    unsigned char previous = 0;
    while (filled < count) {
        const int symbol = ReadCode(codeLenTable);
        if (symbol < 0 || m_bFailed) {
            return false;
        }
        if (symbol < 16) {
            previous = static_cast<unsigned char>(symbol);
            lengths[filled++] = previous;
            continue;
        }
        int repeat;
        unsigned char value = 0;
        if (symbol == 16) {
            if (filled == 0) {
                return false;  // no length before it to repeat
            }
            repeat = 3 + static_cast<int>(ReadBits(2));
            value = previous;
        } else if (symbol == 17) {
            repeat = 3 + static_cast<int>(ReadBits(3));
        } else {
            repeat = 11 + static_cast<int>(ReadBits(7));
        }
        if (m_bFailed || repeat > count - filled) {
            return false;
        }
        std::memset(lengths + filled, value, static_cast<size_t>(repeat));
        filled += repeat;
        previous = value;
    }
    return true;
}

bool GZIP::InflateBlock(const uint32_t* litTable, const uint32_t* distTable) {
#if defined(__x86_64__)
    static const bool haveBmi2 = __builtin_cpu_supports("bmi2");
    if (haveBmi2) {
        return InflateBlockBmi2(litTable, distTable);
    }
#endif
    return InflateBlockPlain(litTable, distTable);
}

bool GZIP::InflateBlockPlain(const uint32_t* litTable, const uint32_t* distTable) {
    return InflateBlockBody(litTable, distTable);
}

#if defined(__x86_64__)
__attribute__((target("bmi2"))) bool GZIP::InflateBlockBmi2(const uint32_t* litTable, const uint32_t* distTable) {
    return InflateBlockBody(litTable, distTable);
}
#endif

// Built into each of the two above with their instruction set.
__attribute__((always_inline)) inline bool GZIP::InflateBlockBody(const uint32_t* litTable,
                                                                   const uint32_t* distTable) {
    // The decoder state lives in locals while the block is decoded.
    const unsigned char* const inBase = m_pInput;
    const unsigned char* in = m_pInput + m_nPos;
    const unsigned char* const inEnd = m_pInput + m_nInputLength;
    unsigned char* const outBegin = m_pOutput;
    unsigned char* out = m_pOutput + m_nOutCount;
    unsigned char* const outEnd = m_pOutput + m_nDeclaredSize;
    uint64_t bitBuf = m_uBitBuf;
    // In the fast loop only the low 6 bits of the count are kept exact: a code
    // is consumed by subtracting its whole entry, whose low byte (below 64) is
    // the length, and borrows only run upwards.
    uint32_t bitCount = m_nBitCount;
    const uint64_t litMask = (1u << kLitBits) - 1;
    const uint64_t distMask = (1u << kDistBits) - 1;
    bool ok = false;

    // Fast loop: 32 input bytes and room for two literals and a whole match
    // are left, so that a step may fetch three times: before a distance when
    // literals came before its length, after a long distance code, and at its
    // end. It never fetches past the input, so nothing stands in for missing
    // bytes.
    const bool roomy = inEnd - in >= kFastInputRoom && outEnd - out >= kFastOutputRoom && m_nOverRead == 0;
    const unsigned char* const inLast = roomy ? inEnd - kFastInputRoom : in;
    unsigned char* const outLast = roomy ? outEnd - kFastOutputRoom : out;
    // The entry of the next code is looked up before the bit buffer is topped
    // up: a fetch only adds bits above those held, so it stays valid, and the
    // lookup waits for no fetch.
    uint32_t e = 0;
    if (roomy) {
        bitBuf |= load64(in) << (bitCount & 63);
        in += ((bitCount & 63) ^ 63) >> 3;
        bitCount |= 56;
        e = litTable[bitBuf & litMask];
    }
    while (roomy && in <= inLast && out <= outLast) {
        // Every step ends with a fetch, so at least 56 bits are held here.
        if (e & kLiteral) {
            // Up to two more literals of the main table (11 bits each at most)
            // and the entry after them fit in the bits left over (a literal of
            // a sub-table is taken below).
            bitBuf >>= (e & 63);
            bitCount -= e;
            *out++ = static_cast<unsigned char>(e >> 16);
            e = litTable[bitBuf & litMask];
            if (e & kLiteral) {
                bitBuf >>= (e & 63);
                bitCount -= e;
                *out++ = static_cast<unsigned char>(e >> 16);
                e = litTable[bitBuf & litMask];
                if (e & kLiteral) {
                    bitBuf >>= (e & 63);
                    bitCount -= e;
                    *out++ = static_cast<unsigned char>(e >> 16);
                    e = litTable[bitBuf & litMask];
                    bitBuf |= load64(in) << (bitCount & 63);
                    in += ((bitCount & 63) ^ 63) >> 3;
                    bitCount |= 56;
                    continue;
                }
            }
            // A length (or the end) after one or two literals is decoded at once from the 30
            // bits or more left; a longer code waits for the next step and a fetch.
            if (e & kSubTable) {
                bitBuf |= load64(in) << (bitCount & 63);
                in += ((bitCount & 63) ^ 63) >> 3;
                bitCount |= 56;
                continue;
            }
        } else if (e & kSubTable) {
            // A code longer than the main table covers: its sub-table's entry,
            // a literal or a length of at most 20 bits with its extra bits.
            bitBuf >>= kLitBits;
            bitCount -= kLitBits;
            e = litTable[(e >> 16) + (bitBuf & ((1u << ((e >> 8) & 0xF)) - 1))];
            if (e & kLiteral) {
                bitBuf >>= (e & 63);
                bitCount -= e;
                *out++ = static_cast<unsigned char>(e >> 16);
                e = litTable[bitBuf & litMask];
                bitBuf |= load64(in) << (bitCount & 63);
                in += ((bitCount & 63) ^ 63) >> 3;
                bitCount |= 56;
                continue;
            }
        }
        // A length's code and extra bits go in one shift.
        uint64_t saved = bitBuf;
        bitBuf >>= (e & 63);
        bitCount -= e;
        if (e & (kEndOfBlock | kInvalid)) {
            ok = (e & kEndOfBlock) != 0;
            m_nPos = static_cast<int32_t>(in - inBase);
            m_uBitBuf = bitBuf;
            m_nBitCount = bitCount & 63;
            m_nOutCount = static_cast<int32_t>(out - outBegin);
            return ok;
        }
        const uint32_t length = (e >> 16) + lowBitsAbove(saved, e & 0xFF, (e >> 8) & 0xF);
        // A distance of the main table takes up to 21 bits with its extra bits,
        // and the next code's entry 11 more: at least 32 are held for them.
        if ((bitCount & 63) < 32) {
            bitBuf |= load64(in) << (bitCount & 63);
            in += ((bitCount & 63) ^ 63) >> 3;
            bitCount |= 56;
        }

        uint32_t d = distTable[bitBuf & distMask];
        if (d & kSubTable) {
            bitBuf >>= kDistBits;
            bitCount -= kDistBits;
            d = distTable[(d >> 16) + (bitBuf & ((1u << ((d >> 8) & 0xF)) - 1))];
            // Up to 20 more bits follow: topped up here, where it is rare.
            bitBuf |= load64(in) << (bitCount & 63);
            in += ((bitCount & 63) ^ 63) >> 3;
            bitCount |= 56;
        }
        saved = bitBuf;
        bitBuf >>= (d & 63);
        bitCount -= d;
        const uint32_t distance = (d >> 16) + lowBitsAbove(saved, d & 0xFF, (d >> 8) & 0xF);
        if ((d & kInvalid) || distance > static_cast<uint32_t>(out - outBegin)) {
            m_nOutCount = static_cast<int32_t>(out - outBegin);
            return false;
        }
        // The next entry is looked up from the bits held, then the buffer is
        // topped up, both while the match is copied.
        e = litTable[bitBuf & litMask];
        bitBuf |= load64(in) << (bitCount & 63);
        in += ((bitCount & 63) ^ 63) >> 3;
        bitCount |= 56;
        const unsigned char* src = out - distance;
        unsigned char* const end = out + length;
        if (distance >= 16) {
            // Two chunks cover most matches without a loop; longer ones go on.
            std::memcpy(out, src, 16);
            std::memcpy(out + 16, src + 16, 16);
            if (length > 32) {
                out += 32;
                src += 32;
                do {
                    std::memcpy(out, src, 16);
                    out += 16;
                    src += 16;
                } while (out < end);
            }
        } else if (distance >= 8) {
            do {
                std::memcpy(out, src, 8);
                out += 8;
                src += 8;
            } while (out < end);
        } else if (distance == 1) {
            fillBytes(out, *src, length);
        } else {
            // 2 to 7: a word read a distance back holds that many finished bytes; each step
            // writes the word and moves on by the distance.
            do {
                uint64_t word;
                std::memcpy(&word, src, 8);
                std::memcpy(out, &word, 8);
                out += distance;
                src += distance;
            } while (out < end);
        }
        out = end;
    }

    // Near the end of the input or of the output: every step checked on its own.
    m_nPos = static_cast<int32_t>(in - inBase);
    m_uBitBuf = bitBuf;
    m_nBitCount = bitCount & 63;
    for (;;) {
        if (m_nBitCount <= 56 && !Refill()) {
            break;
        }
        uint32_t e = litTable[m_uBitBuf & litMask];
        if (e & kSubTable) {
            m_uBitBuf >>= kLitBits;
            m_nBitCount -= kLitBits;
            e = litTable[(e >> 16) + (m_uBitBuf & ((1u << ((e >> 8) & 0xF)) - 1))];
        }
        // The code's own bits; a length's extra bits are read after them.
        const uint32_t codeBits = (e >> 8) & 0xF;
        m_uBitBuf >>= codeBits;
        m_nBitCount -= codeBits;
        if (e & kLiteral) {
            if (out == outEnd) {
                break;
            }
            *out++ = static_cast<unsigned char>(e >> 16);
            continue;
        }
        if (e & (kEndOfBlock | kInvalid)) {
            ok = (e & kEndOfBlock) != 0;
            break;
        }
        const uint32_t length = (e >> 16) + ReadBits(static_cast<int>((e & 0xFF) - codeBits));
        if (m_nBitCount <= 56 && !Refill()) {
            break;
        }
        uint32_t d = distTable[m_uBitBuf & distMask];
        if (d & kSubTable) {
            m_uBitBuf >>= kDistBits;
            m_nBitCount -= kDistBits;
            d = distTable[(d >> 16) + (m_uBitBuf & ((1u << ((d >> 8) & 0xF)) - 1))];
        }
        if (d & kInvalid) {
            break;
        }
        const uint32_t distCodeBits = (d >> 8) & 0xF;
        m_uBitBuf >>= distCodeBits;
        m_nBitCount -= distCodeBits;
        const uint32_t distance = (d >> 16) + ReadBits(static_cast<int>((d & 0xFF) - distCodeBits));
        if (m_bFailed || distance > static_cast<uint32_t>(out - outBegin) ||
            length > static_cast<uint32_t>(outEnd - out)) {
            break;
        }
        const unsigned char* src = out - distance;
        for (uint32_t i = 0; i < length; ++i) {
            *out++ = *src++;
        }
    }
    m_nOutCount = static_cast<int32_t>(out - outBegin);
    return ok && !m_bFailed;
}
