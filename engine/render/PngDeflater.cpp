#include "engine/render/PngDeflater.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/base/DeflateCodes.h"

namespace engine {

namespace {

const int kLitLenSymbols = 286;  // literals, the end of a block, lengths 3 to 258
const int kDistanceSymbols = 30;
const int kCodeLengthSymbols = 19;
const int kEndOfBlock = 256;
const int kMaxCodeBits = 15;
const int kMaxCodeLengthBits = 7;
const size_t kMinMatch = 4;  // shorter repeats cost about as much as their literals
const size_t kMaxMatch = 258;
const size_t kWindow = 32768;
const size_t kBlockTokens = 16384;
const int kMaxCandidates = 3;
// The most a block's header takes: its type, the three counts, the code length code and every
// code length with the most extra bits, in bytes.
const size_t kMaxBlockHeader =
    (3 + 14 + kCodeLengthSymbols * 3 + (kLitLenSymbols + kDistanceSymbols) * 14) / 8 + 1;

using engine::deflate::kCodeLengthOrder;
using engine::deflate::kDistanceBase;
using engine::deflate::kDistanceExtra;
using engine::deflate::kLengthBase;
using engine::deflate::kLengthExtra;

// The code, extra bits and their value of each match length.
struct LengthCodes {
    uint16_t symbol[kMaxMatch + 1];
    uint8_t extraBits[kMaxMatch + 1];
    uint8_t extraValue[kMaxMatch + 1];
};

const LengthCodes& lengthCodes() {
    static const LengthCodes codes = [] {
        LengthCodes c{};
        for (int code = 0; code < 29; ++code) {
            const int last =
                code == 28 ? 258 : std::min(257, kLengthBase[code] + (1 << kLengthExtra[code]) - 1);
            for (int length = kLengthBase[code]; length <= last; ++length) {
                c.symbol[length] = uint16_t(257 + code);
                c.extraBits[length] = kLengthExtra[code];
                c.extraValue[length] = uint8_t(length - kLengthBase[code]);
            }
        }
        return c;
    }();
    return codes;
}

inline uint64_t load64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline uint32_t load32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// How many bytes from a on equal those from b on, at most limit. Both lie in the input, so they
// may overlap.
inline size_t matchLength(const unsigned char* a, const unsigned char* b, size_t limit) {
    size_t n = 0;
    while (n + 8 <= limit) {
        const uint64_t diff = load64(a + n) ^ load64(b + n);
        if (diff != 0) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            return n + size_t(__builtin_ctzll(diff) >> 3);
#else
            break;
#endif
        }
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

// Code lengths of a Huffman code for the symbols of nonzero frequency, none longer than limit:
// when the optimal code is too deep, the frequencies are halved (staying nonzero) until it fits.
// At least two symbols must have a nonzero frequency.
void buildLengths(const uint32_t* frequencies, int count, int limit, uint8_t* lengths) {
    uint32_t freq[kLitLenSymbols];
    std::copy(frequencies, frequencies + count, freq);
    for (;;) {
        int leaves[kLitLenSymbols];
        int used = 0;
        for (int s = 0; s < count; ++s)
            if (freq[s] != 0) leaves[used++] = s;
        std::sort(leaves, leaves + used,
                  [&freq](int a, int b) { return freq[a] != freq[b] ? freq[a] < freq[b] : a < b; });
        // Leaves first, then the inner nodes in the order they are made, which is by rising weight:
        // the two lightest of both queues are joined each time.
        uint64_t weight[2 * kLitLenSymbols];
        int parent[2 * kLitLenSymbols];
        int depth[2 * kLitLenSymbols];
        for (int k = 0; k < used; ++k) weight[k] = freq[leaves[k]];
        int nextLeaf = 0;
        int nextInner = used;
        int made = used;
        auto lightest = [&]() {
            if (nextLeaf < used && (nextInner >= made || weight[nextLeaf] <= weight[nextInner]))
                return nextLeaf++;
            return nextInner++;
        };
        while (made < 2 * used - 1) {
            const int a = lightest();
            const int b = lightest();
            weight[made] = weight[a] + weight[b];
            parent[a] = parent[b] = made;
            ++made;
        }
        depth[made - 1] = 0;
        int deepest = 0;
        for (int k = made - 2; k >= 0; --k) {
            depth[k] = depth[parent[k]] + 1;
            deepest = std::max(deepest, depth[k]);
        }
        if (deepest <= limit) {
            std::fill(lengths, lengths + count, uint8_t(0));
            for (int k = 0; k < used; ++k) lengths[leaves[k]] = uint8_t(depth[k]);
            return;
        }
        for (int s = 0; s < count; ++s)
            if (freq[s] != 0) freq[s] = (freq[s] >> 1) | 1;
    }
}

// Gives a second symbol a frequency where fewer than two have one, so that every code is complete.
void keepTwoSymbols(uint32_t* freq, int count) {
    int used = 0;
    for (int s = 0; s < count; ++s) used += freq[s] != 0;
    for (int s = 0; s < count && used < 2; ++s) {
        if (freq[s] == 0) {
            freq[s] = 1;
            ++used;
        }
    }
}

// Canonical codes (RFC 1951 3.2.2), bit-reversed, as they are sent lowest bit first.
void assignCodes(const uint8_t* lengths, int count, uint16_t* codes) {
    int perLength[kMaxCodeBits + 1] = {0};
    for (int s = 0; s < count; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;
    uint32_t next[kMaxCodeBits + 1] = {0};
    uint32_t code = 0;
    for (int len = 1; len <= kMaxCodeBits; ++len) {
        code = (code + uint32_t(perLength[len - 1])) << 1;
        next[len] = code;
    }
    for (int s = 0; s < count; ++s) {
        const int len = lengths[s];
        if (len == 0) continue;
        const uint32_t c = next[len]++;
        uint32_t reversed = 0;
        for (int b = 0; b < len; ++b) reversed |= ((c >> b) & 1u) << (len - 1 - b);
        codes[s] = uint16_t(reversed);
    }
}

class BitWriter {
  public:
    explicit BitWriter(unsigned char* out) : m_pOut(out) {}
    // Appends the low n bits of bits (n at most 32), lowest first.
    void put(uint32_t bits, unsigned n) {
        m_uBuffer |= uint64_t(bits) << m_nCount;
        m_nCount += n;
        if (m_nCount >= 32) {
            const uint32_t word = uint32_t(m_uBuffer);
            m_pOut[0] = static_cast<unsigned char>(word);
            m_pOut[1] = static_cast<unsigned char>(word >> 8);
            m_pOut[2] = static_cast<unsigned char>(word >> 16);
            m_pOut[3] = static_cast<unsigned char>(word >> 24);
            m_pOut += 4;
            m_uBuffer >>= 32;
            m_nCount -= 32;
        }
    }
    // Writes out what is left, the last byte padded with zero bits; gives the end of the output.
    unsigned char* finish() {
        while (m_nCount > 0) {
            *m_pOut++ = static_cast<unsigned char>(m_uBuffer);
            m_uBuffer >>= 8;
            m_nCount = m_nCount > 8 ? m_nCount - 8 : 0;
        }
        return m_pOut;
    }

  private:
    unsigned char* m_pOut;
    uint64_t m_uBuffer = 0;
    unsigned m_nCount = 0;
};

// A match of one of the candidate distances, or a literal.
const uint32_t kMatchFlag = 0x80000000u;

struct Candidate {
    size_t distance;
    uint16_t symbol;
    uint8_t extraBits;
    uint16_t extraValue;
};

// One block of tokens with dynamic Huffman codes (RFC 1951 3.2.7).
void writeBlock(BitWriter* w, const uint32_t* tokens, size_t count, uint32_t* litFreq, uint32_t* distFreq,
                const Candidate* candidates, bool final) {
    const LengthCodes& lengthTable = lengthCodes();
    litFreq[kEndOfBlock] = 1;
    keepTwoSymbols(litFreq, kLitLenSymbols);
    keepTwoSymbols(distFreq, kDistanceSymbols);
    uint8_t litLengths[kLitLenSymbols];
    uint8_t distLengths[kDistanceSymbols];
    buildLengths(litFreq, kLitLenSymbols, kMaxCodeBits, litLengths);
    buildLengths(distFreq, kDistanceSymbols, kMaxCodeBits, distLengths);
    int hlit = kLitLenSymbols;
    while (litLengths[hlit - 1] == 0) --hlit;
    int hdist = kDistanceSymbols;
    while (distLengths[hdist - 1] == 0) --hdist;
    // Both codes' lengths make one sequence.
    uint8_t lengths[kLitLenSymbols + kDistanceSymbols];
    std::memcpy(lengths, litLengths, size_t(hlit));
    std::memcpy(lengths + hlit, distLengths, size_t(hdist));
    const int total = hlit + hdist;

    // The code lengths, run-length coded: 16 repeats the previous length 3-6 times, 17 and 18
    // give 3-10 and 11-138 zeros.
    uint8_t clSymbols[kLitLenSymbols + kDistanceSymbols];
    uint8_t clExtra[kLitLenSymbols + kDistanceSymbols];
    int clCount = 0;
    uint32_t clFreq[kCodeLengthSymbols] = {0};
    auto emit = [&](int symbol, int extra) {
        clSymbols[clCount] = uint8_t(symbol);
        clExtra[clCount] = uint8_t(extra);
        ++clCount;
        ++clFreq[symbol];
    };
    for (int i = 0; i < total;) {
        const uint8_t value = lengths[i];
        int run = 1;
        while (i + run < total && lengths[i + run] == value) ++run;
        i += run;
        if (value == 0) {
            while (run >= 11) {
                const int r = std::min(run, 138);
                emit(18, r - 11);
                run -= r;
            }
            if (run >= 3) {
                emit(17, run - 3);
                run = 0;
            }
            for (; run > 0; --run) emit(0, 0);
            continue;
        }
        emit(value, 0);
        --run;
        while (run >= 3) {
            const int r = std::min(run, 6);
            emit(16, r - 3);
            run -= r;
        }
        for (; run > 0; --run) emit(value, 0);
    }
    keepTwoSymbols(clFreq, kCodeLengthSymbols);
    uint8_t clLengths[kCodeLengthSymbols];
    buildLengths(clFreq, kCodeLengthSymbols, kMaxCodeLengthBits, clLengths);
    int hclen = kCodeLengthSymbols;
    while (hclen > 4 && clLengths[kCodeLengthOrder[hclen - 1]] == 0) --hclen;

    uint16_t litCodes[kLitLenSymbols];
    uint16_t distCodes[kDistanceSymbols];
    uint16_t clCodes[kCodeLengthSymbols];
    assignCodes(litLengths, kLitLenSymbols, litCodes);
    assignCodes(distLengths, kDistanceSymbols, distCodes);
    assignCodes(clLengths, kCodeLengthSymbols, clCodes);

    w->put(final ? 1u : 0u, 1);
    w->put(2, 2);
    w->put(uint32_t(hlit - 257), 5);
    w->put(uint32_t(hdist - 1), 5);
    w->put(uint32_t(hclen - 4), 4);
    for (int i = 0; i < hclen; ++i) w->put(clLengths[kCodeLengthOrder[i]], 3);
    static const unsigned kRepeatBits[3] = {2, 3, 7};
    for (int i = 0; i < clCount; ++i) {
        const int s = clSymbols[i];
        w->put(clCodes[s], clLengths[s]);
        if (s >= 16) w->put(clExtra[i], kRepeatBits[s - 16]);
    }

    // Each candidate's distance code, sent whole after a length.
    uint32_t distBits[kMaxCandidates] = {0};
    unsigned distBitCount[kMaxCandidates] = {0};
    for (int c = 0; c < kMaxCandidates; ++c) {
        const Candidate& cand = candidates[c];
        if (cand.distance == 0) continue;
        distBits[c] = distCodes[cand.symbol] | (uint32_t(cand.extraValue) << distLengths[cand.symbol]);
        distBitCount[c] = distLengths[cand.symbol] + cand.extraBits;
    }
    for (size_t i = 0; i < count; ++i) {
        const uint32_t t = tokens[i];
        if (!(t & kMatchFlag)) {
            w->put(litCodes[t], litLengths[t]);
            continue;
        }
        const size_t length = (t >> 2) & 0x1FF;
        const int c = int(t & 3);
        const int s = lengthTable.symbol[length];
        w->put(litCodes[s] | (uint32_t(lengthTable.extraValue[length]) << litLengths[s]),
               litLengths[s] + lengthTable.extraBits[length]);
        w->put(distBits[c], distBitCount[c]);
    }
    w->put(litCodes[kEndOfBlock], litLengths[kEndOfBlock]);
}

}  // namespace

size_t PngDeflater::bound(size_t size) {
    // A literal takes at most 15 bits, a match of 4 bytes or more at most 48; blocks hold up to
    // kBlockTokens tokens of a byte or more.
    return 2 + size * 2 + (size / kBlockTokens + 1) * kMaxBlockHeader + 8 + 4;
}

size_t PngDeflater::compress(const unsigned char* in, size_t size, size_t rowDistance, size_t pixelSize,
                             unsigned char* out) {
    // The distances a match may have: one byte, one pixel, one row back (within the window).
    Candidate candidates[kMaxCandidates] = {};
    const size_t wanted[kMaxCandidates] = {1, pixelSize, rowDistance};
    for (int c = 0; c < kMaxCandidates; ++c) {
        const size_t d = wanted[c];
        bool repeated = false;
        for (int k = 0; k < c; ++k) repeated = repeated || candidates[k].distance == d;
        if (d == 0 || d > kWindow || repeated) continue;
        int code = kDistanceSymbols - 1;
        while (kDistanceBase[code] > d) --code;
        candidates[c] = Candidate{d, uint16_t(code), kDistanceExtra[code], uint16_t(d - kDistanceBase[code])};
    }
    const LengthCodes& lengthTable = lengthCodes();

    out[0] = 0x78;  // deflate with a 32 KiB window, fastest compression, no dictionary
    out[1] = 0x01;
    BitWriter w(out + 2);
    std::unique_ptr<uint32_t[]> tokens(new uint32_t[kBlockTokens]);
    size_t pos = 0;
    do {
        uint32_t litFreq[kLitLenSymbols] = {0};
        uint32_t distFreq[kDistanceSymbols] = {0};
        size_t count = 0;
        while (pos < size && count < kBlockTokens) {
            const size_t limit = std::min(kMaxMatch, size - pos);
            size_t best = 0;
            int bestCandidate = 0;
            if (limit >= kMinMatch) {
                const uint32_t head = load32(in + pos);
                for (int c = 0; c < kMaxCandidates; ++c) {
                    const size_t d = candidates[c].distance;
                    if (d == 0 || d > pos || load32(in + pos - d) != head) continue;
                    const size_t length = matchLength(in + pos, in + pos - d, limit);
                    if (length > best) {
                        best = length;
                        bestCandidate = c;
                    }
                }
            }
            if (best >= kMinMatch) {
                tokens[count++] = kMatchFlag | uint32_t(best << 2) | uint32_t(bestCandidate);
                ++litFreq[lengthTable.symbol[best]];
                ++distFreq[candidates[bestCandidate].symbol];
                pos += best;
            } else {
                tokens[count++] = in[pos];
                ++litFreq[in[pos]];
                ++pos;
            }
        }
        writeBlock(&w, tokens.get(), count, litFreq, distFreq, candidates, pos == size);
    } while (pos < size);
    unsigned char* end = w.finish();
    const uint32_t adler = libdeflate_adler32(1, in, size);
    for (int i = 0; i < 4; ++i) *end++ = static_cast<unsigned char>(adler >> (24 - 8 * i));
    return size_t(end - out);
}

}  // namespace engine
