#include "engine/render/PngFile.h"

#include <libdeflate.h>
#if CORE_HAVE_ISAL
#include <isa-l/igzip_lib.h>
#endif
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

const size_t kSignatureSize = 8;
// The largest join of image data chunks a thread keeps for the next picture.
const size_t kMaxKeptJoin = 4u * 1024 * 1024;
const int kMaxSide = 8192;
// Pictures are checked against this before pixels are allocated (64 MiB of RGBA).
const uint64_t kMaxPixels = 16u * 1024 * 1024;

struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    MemoryReader* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > r->size - r->pos) png_error(png, "read past end");
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
}

void silentWarning(png_structp, png_const_charp) {}

// libpng's error, in the game's log (not on stderr), then back to the decode's setjmp: one line
// for a picture that does not decode.
[[noreturn]] void logError(png_structp png, png_const_charp message) {
    logTag("png", "a picture does not decode: %s", message);
    png_longjmp(png, 1);
}

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

bool PngFile::isPng(const unsigned char* data, size_t size) {
    return data && size >= kSignatureSize && png_sig_cmp(data, 0, kSignatureSize) == 0;
}

bool PngFile::readHeaderSize(const unsigned char* data, size_t size, int* width, int* height) {
    *width = 0;
    *height = 0;
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (!isPng(data, size) || size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    uint32_t w = bigEndian32(data + 16);
    uint32_t h = bigEndian32(data + 20);
    if (w == 0 || h == 0 || w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide)) return false;
    *width = int(w);
    *height = int(h);
    return true;
}

bool PngFile::readHeader(const unsigned char* data, size_t size, int* width, int* height, bool* hasAlpha) {
    *hasAlpha = false;
    if (!readHeaderSize(data, size, width, height)) return false;
    // The whole header chunk and its CRC before any of it is read.
    if (size < 33) {
        *width = *height = 0;
        return false;
    }
    const unsigned char* header = data + 16;
    const uint32_t headerLength = bigEndian32(data + 8);
    const int depth = header[8], colorType = header[9];
    const bool known = (colorType == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                       (colorType == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                       ((colorType == 2 || colorType == 4 || colorType == 6) && (depth == 8 || depth == 16));
    if (headerLength != 13 || !known || uint64_t(*width) * uint64_t(*height) > kMaxPixels ||
        libdeflate_crc32(0, data + 12, 17) != bigEndian32(data + 29)) {
        *width = *height = 0;
        return false;
    }
    bool transparency = false, sawTransparency = false;
    uint32_t paletteSize = 0;
    for (size_t pos = 33; pos <= size && size - pos >= 12;) {
        const uint32_t length = bigEndian32(data + pos);
        const unsigned char* type = data + pos + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            *hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
            return true;
        }
        if (size - pos - 12 < length) break;
        // A transparency chunk counts as libpng counts it: whole, of the length its colour type
        // takes (a palette's after the palette, at most one entry a colour), and only once.
        const bool sound = libdeflate_crc32(0, type, size_t(length) + 4) == bigEndian32(type + 4 + length);
        if (std::memcmp(type, "PLTE", 4) == 0 && sound && length % 3 == 0 && length > 0 && paletteSize == 0)
            paletteSize = length / 3;
        if (std::memcmp(type, "tRNS", 4) == 0 && sound && !sawTransparency) {
            sawTransparency = true;
            transparency = (colorType == 0 && length == 2) || (colorType == 2 && length == 6) ||
                           (colorType == 3 && paletteSize > 0 && length > 0 && length <= paletteSize);
        }
        pos += size_t(length) + 12;
    }
    *width = *height = 0;
    return false;
}

namespace {

// The image data's inflaters: libdeflate's, and ISA-L's where the build has it. ISA-L's is about a
// third faster on data that compresses little (painted art, where inflating is most of a decode),
// libdeflate's twice as fast on data of long matches (flat pictures): a stream of at least a
// quarter of its inflated size goes to ISA-L's.
struct InflaterState {
    libdeflate_decompressor* deflate = nullptr;
#if CORE_HAVE_ISAL
    inflate_state* isal = nullptr;
#endif
};

InflaterState* newInflater() {
    InflaterState* state = new (std::nothrow) InflaterState;
    if (state == nullptr) return nullptr;
    state->deflate = libdeflate_alloc_decompressor();
#if CORE_HAVE_ISAL
    state->isal = new (std::nothrow) inflate_state;
#endif
    return state;
}

void freeInflater(InflaterState* state) {
    if (state == nullptr) return;
    if (state->deflate != nullptr) libdeflate_free_decompressor(state->deflate);
#if CORE_HAVE_ISAL
    delete state->isal;
#endif
    delete state;
}

// Whether the zlib stream inflates to exactly out's size, its checksum sound and every input
// byte used.
bool inflateWithLibdeflate(libdeflate_decompressor* decompressor, const unsigned char* in, size_t inSize,
                           unsigned char* out, size_t outSize) {
    size_t inflated = 0;
    size_t consumed = 0;
    return libdeflate_zlib_decompress_ex(decompressor, in, inSize, out, outSize, &consumed, &inflated) ==
               LIBDEFLATE_SUCCESS &&
           inflated == outSize && consumed == inSize;
}

#if CORE_HAVE_ISAL
bool inflateWithIsal(inflate_state* state, const unsigned char* in, size_t inSize, unsigned char* out,
                     size_t outSize) {
    if (inSize > UINT32_MAX || outSize > UINT32_MAX) return false;
    isal_inflate_init(state);
    state->crc_flag = ISAL_ZLIB;
    state->next_in = const_cast<unsigned char*>(in);
    state->avail_in = uint32_t(inSize);
    state->next_out = out;
    state->avail_out = uint32_t(outSize);
    return isal_inflate_stateless(state) == ISAL_DECOMP_OK && state->avail_in == 0 && state->avail_out == 0;
}
#endif

bool inflateZlib(InflaterState* state, const unsigned char* in, size_t inSize, unsigned char* out,
                 size_t outSize) {
#if CORE_HAVE_ISAL
    if (state->isal != nullptr && inSize >= outSize / 4)
        return inflateWithIsal(state->isal, in, inSize, out, outSize);
#endif
    return state->deflate != nullptr && inflateWithLibdeflate(state->deflate, in, inSize, out, outSize);
}

// Set on a thread once its inflater has gone (a thread's own objects go before the process's
// at exit, and a picture may still be decoded then).
thread_local bool t_bInflaterGone = false;

struct ThreadInflater {
    InflaterState* state = newInflater();
    ~ThreadInflater() {
        freeInflater(state);
        t_bInflaterGone = true;
    }
};

// The thread's inflater, made on first use; one of its own for a decode on a thread whose
// inflater has gone.
class Inflater {
  public:
    Inflater() {
        if (t_bInflaterGone) {
            m_pOwn = newInflater();
            m_pState = m_pOwn;
            return;
        }
        thread_local ThreadInflater perThread;
        m_pState = perThread.state;
    }
    ~Inflater() {
        if (m_pOwn) freeInflater(m_pOwn);
    }
    bool inflate(const unsigned char* in, size_t inSize, unsigned char* out, size_t outSize) const {
        return m_pState && inflateZlib(m_pState, in, inSize, out, outSize);
    }

    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

  private:
    InflaterState* m_pOwn = nullptr;
    InflaterState* m_pState = nullptr;
};

// What the chunks of a picture the direct decoder takes say.
struct Layout {
    uint32_t width = 0;
    uint32_t height = 0;
    int colorType = 0;
    int channels = 0;                     // bytes per pixel in the picture's rows
    unsigned char palette[256 * 4] = {};  // RGBA; entries past the palette are black, opaque
    bool hasPalette = false;
    uint32_t paletteSize = 0;
    bool hasTransparency = false;
    unsigned char keyGray = 0, keyRed = 0, keyGreen = 0, keyBlue = 0;  // tRNS colour of gray and RGB, low bytes
    // The image data: where a lone IDAT chunk lies in the file; else, in a file the decode may
    // rearrange, the chunks moved together where the first lies (over the chunk headers between
    // them), or the chunks joined in the thread's buffer (kept from one picture to the next, so
    // that it costs no page faults).
    unsigned char* rearrangeable = nullptr;  // the file's bytes, when the decode may move them
    const unsigned char* compressed = nullptr;
    size_t compressedSize = 0;
    int dataChunks = 0;
    const unsigned char* lastChunk = nullptr;  // the body of the last IDAT chunk
    std::vector<unsigned char>* join = nullptr;  // the thread's buffer, or ownJoin
    std::vector<unsigned char> ownJoin;          // on a thread whose buffer has gone (at exit)
};

thread_local bool t_bJoinBufferGone = false;

struct JoinBuffer {
    std::vector<unsigned char> bytes;
    ~JoinBuffer() { t_bJoinBufferGone = true; }
};

// The thread's buffer for joined image data; one of the layout's own once it has gone.
std::vector<unsigned char>* joinBufferFor(Layout* layout) {
    if (t_bJoinBufferGone) return &layout->ownJoin;
    thread_local JoinBuffer buffer;
    return &buffer.bytes;
}

// Lets go of a join of a large picture's chunks once the decode is over.
struct TrimJoin {
    std::vector<unsigned char>* join;
    ~TrimJoin() {
        if (join->capacity() > kMaxKeptJoin) std::vector<unsigned char>().swap(*join);
    }
};

// Reads the chunks of an 8-bit, non-interlaced picture. False for anything
// else, and for anything unusual (a checksum that does not match, a chunk out
// of place or cut short): libpng then decides.
bool readChunks(const unsigned char* data, size_t size, Layout* layout) {
    size_t pos = kSignatureSize;
    bool sawHeader = false;
    bool sawData = false;
    bool dataEnded = false;
    for (int i = 0; i < 256; ++i) layout->palette[i * 4 + 3] = 0xFF;
    while (true) {
        if (size - pos < 12) return false;
        const uint32_t length = bigEndian32(data + pos);
        // A chunk above 8 MB is left to libpng, which applies its own limits to it.
        if (length > 8000000u || size - pos - 12 < length) return false;
        const unsigned char* type = data + pos + 4;
        const unsigned char* body = data + pos + 8;
        const uint32_t crc = bigEndian32(body + length);
        if (libdeflate_crc32(0, type, size_t(length) + 4) != crc) return false;
        pos += size_t(length) + 12;
        const bool critical = (type[0] & 0x20) == 0;
        if (!sawHeader && std::memcmp(type, "IHDR", 4) != 0) return false;
        if (sawData && std::memcmp(type, "IDAT", 4) != 0) dataEnded = true;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (sawHeader || length != 13) return false;
            sawHeader = true;
            layout->width = bigEndian32(body);
            layout->height = bigEndian32(body + 4);
            const int depth = body[8];
            layout->colorType = body[9];
            // depth 8, deflate, adaptive filtering, no interlacing
            if (depth != 8 || body[10] != 0 || body[11] != 0 || body[12] != 0) return false;
            switch (layout->colorType) {
                case PNG_COLOR_TYPE_GRAY:
                    layout->channels = 1;
                    break;
                case PNG_COLOR_TYPE_RGB:
                    layout->channels = 3;
                    break;
                case PNG_COLOR_TYPE_PALETTE:
                    layout->channels = 1;
                    break;
                case PNG_COLOR_TYPE_GRAY_ALPHA:
                    layout->channels = 2;
                    break;
                case PNG_COLOR_TYPE_RGB_ALPHA:
                    layout->channels = 4;
                    break;
                default:
                    return false;
            }
            if (layout->width == 0 || layout->height == 0 || layout->width > uint32_t(kMaxSide) ||
                layout->height > uint32_t(kMaxSide) || uint64_t(layout->width) * layout->height > kMaxPixels)
                return false;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (layout->hasPalette || sawData || layout->hasTransparency) return false;
            if (!(layout->colorType & PNG_COLOR_MASK_COLOR)) return false;
            if (layout->colorType != PNG_COLOR_TYPE_PALETTE) continue;  // a suggestion only
            if (length == 0 || length % 3 != 0 || length / 3 > 256) return false;
            layout->paletteSize = length / 3;
            for (uint32_t i = 0; i < length / 3; ++i) std::memcpy(layout->palette + i * 4, body + i * 3, 3);
            layout->hasPalette = true;
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            if (layout->hasTransparency || sawData) return false;
            if (layout->colorType == PNG_COLOR_TYPE_PALETTE) {
                if (!layout->hasPalette || length == 0 || length > layout->paletteSize) return false;
                for (uint32_t i = 0; i < length; ++i) layout->palette[i * 4 + 3] = body[i];
            } else if (layout->colorType == PNG_COLOR_TYPE_GRAY && length == 2) {
                // 8-bit samples are compared with the key's low byte, as libpng compares them
                // (a key above 255 is out of range, and libpng only warns of it).
                layout->keyGray = body[1];
            } else if (layout->colorType == PNG_COLOR_TYPE_RGB && length == 6) {
                layout->keyRed = body[1];
                layout->keyGreen = body[3];
                layout->keyBlue = body[5];
            } else {
                return false;
            }
            layout->hasTransparency = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (dataEnded || (layout->colorType == PNG_COLOR_TYPE_PALETTE && !layout->hasPalette))
                return false;
            sawData = true;
            if (layout->dataChunks++ == 0) {
                layout->compressed = body;
                layout->compressedSize = length;
                layout->lastChunk = body;
            } else {
                // Gathered once the whole file is found sound (gatherData).
                layout->compressedSize += length;
                layout->lastChunk = body;
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return sawData && length == 0;
        } else if (critical) {
            return false;  // a critical chunk this decoder does not know
        }
    }
}

// The image data of several IDAT chunks in one run: moved together where the first lies, over
// the chunk headers and checksums between them, in a file that may be rearranged (each moves
// to bytes before it, already read); else joined in the thread's buffer.
void gatherData(const unsigned char* data, Layout* layout) {
    if (layout->dataChunks < 2) return;
    const size_t first = size_t(layout->compressed - data);
    const size_t end = size_t(layout->lastChunk - data);
    unsigned char* to = nullptr;
    if (layout->rearrangeable != nullptr) {
        to = layout->rearrangeable + first;
    } else {
        layout->join->resize(layout->compressedSize);
        to = layout->join->data();
    }
    size_t at = 0;
    for (size_t pos = first - 8; pos <= end - 8;) {
        const uint32_t length = bigEndian32(data + pos);
        if (std::memcmp(data + pos + 4, "IDAT", 4) != 0) break;
        if (to + at != data + pos + 8) std::memmove(to + at, data + pos + 8, length);
        at += length;
        pos += size_t(length) + 12;
    }
    layout->compressed = to;
}

inline unsigned char paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<unsigned char>(a);
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

#if defined(__SSE2__)
// A pixel of N (3 or 4) bytes into the low lanes, the others zero; and back.
template <int N>
inline __m128i loadPixel(const unsigned char* p) {
    int32_t v = 0;
    std::memcpy(&v, p, N);
    return _mm_cvtsi32_si128(v);
}

template <int N>
inline void storePixel(unsigned char* p, __m128i v) {
    const int32_t x = _mm_cvtsi128_si32(v);
    std::memcpy(p, &x, N);
}

inline __m128i abs16(__m128i x) {
    return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

// The filters of pixels of N bytes (RGB and RGBA), a pixel at a time in 16-bit lanes. Each reads
// its input before it writes its output, so in may be out shifted right (the rows are
// unfiltered in place); a pixel's store writes its own bytes only.
template <int N>
void unfilterSub(const unsigned char* in, unsigned char* out, size_t length) {
    __m128i left = _mm_setzero_si128();
    for (size_t i = 0; i + N <= length; i += N) {
        left = _mm_add_epi8(left, loadPixel<N>(in + i));
        storePixel<N>(out + i, left);
    }
}

// Average: each byte plus the floor of the mean of its left and upper neighbours. The mean of
// two bytes rounded down is the complement of the rounded-up mean (pavgb) of their complements,
// so the loop carries the complement of the pixel to its left: ~x = avg(~left, ~up) - in, two
// byte operations a pixel on the path from one pixel to the next.
template <int N>
void unfilterAverage(const unsigned char* in, unsigned char* out, const unsigned char* prev, size_t length) {
    const __m128i ones = _mm_set1_epi32(-1);
    __m128i notLeft = ones;  // the complement of the zeros left of the row
    for (size_t i = 0; i + N <= length; i += N) {
        const __m128i notUp = _mm_xor_si128(loadPixel<N>(prev + i), ones);
        notLeft = _mm_sub_epi8(_mm_avg_epu8(notLeft, notUp), loadPixel<N>(in + i));
        storePixel<N>(out + i, _mm_xor_si128(notLeft, ones));
    }
}

// Paeth: the neighbour nearest to left + up - upLeft, ties to left, then up.
template <int N>
void unfilterPaeth(const unsigned char* in, unsigned char* out, const unsigned char* prev, size_t length) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;  // left, up-left
    for (size_t i = 0; i + N <= length; i += N) {
        const __m128i b = _mm_unpacklo_epi8(loadPixel<N>(prev + i), zero);
        const __m128i pa = abs16(_mm_sub_epi16(b, c));
        const __m128i pb = abs16(_mm_sub_epi16(a, c));
        const __m128i pc = abs16(_mm_sub_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, c)));
        // a where pa <= pb and pa <= pc; else b where pb <= pc; else c.
        const __m128i useB = _mm_cmpgt_epi16(pb, pc);  // c over b
        const __m128i bc = _mm_or_si128(_mm_and_si128(useB, c), _mm_andnot_si128(useB, b));
        const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
        const __m128i pred = _mm_or_si128(_mm_and_si128(notA, bc), _mm_andnot_si128(notA, a));
        const __m128i x = _mm_add_epi8(_mm_packus_epi16(pred, pred), loadPixel<N>(in + i));
        storePixel<N>(out + i, x);
        a = _mm_unpacklo_epi8(x, zero);
        c = b;
    }
}

// Paeth for four-byte pixels, two pixels a register in 16-bit lanes. With q = 2 * up-left - up,
// the distances are |up - upLeft| = |upLeft - q|, |left - upLeft| and |left - q|, so each choice
// is the left byte against bounds that the row above gives alone: the left byte wins when it is at
// least |upLeft - q| from both upLeft and q (below 2 * lo - hi + 1 or above 2 * hi - lo - 1, lo
// and hi the smaller and larger of the two), else up wins on upLeft's side of their midpoint
// ((upLeft + q) / 2, a tie to up), else upLeft. The bounds of two pixels are made at once; from
// one pixel to the next there are only compares, selects, the add and a move between halves.
struct PaethBounds {
    __m128i below, above, middle, side, other, in;
};

inline PaethBounds paethBounds(__m128i b, __m128i c, __m128i in) {
    PaethBounds k;
    const __m128i one = _mm_set1_epi16(1);
    const __m128i q = _mm_sub_epi16(_mm_add_epi16(c, c), b);
    const __m128i lo = _mm_min_epi16(c, q), hi = _mm_max_epi16(c, q);
    k.below = _mm_add_epi16(_mm_sub_epi16(_mm_add_epi16(lo, lo), hi), one);
    k.above = _mm_sub_epi16(_mm_sub_epi16(_mm_add_epi16(hi, hi), lo), one);
    // left * 2 > upLeft + q, less one where upLeft is above q (there a tie goes to up too).
    const __m128i upLeftAbove = _mm_cmpgt_epi16(c, q);
    k.middle = _mm_srai_epi16(_mm_add_epi16(_mm_add_epi16(c, q), upLeftAbove), 1);
    // Past the middle: up where upLeft is above q, else upLeft; before it the other.
    k.side = _mm_or_si128(_mm_and_si128(upLeftAbove, b), _mm_andnot_si128(upLeftAbove, c));
    k.other = _mm_xor_si128(_mm_xor_si128(b, c), k.side);
    k.in = in;
    return k;
}

// The pixel in the lanes of a whose left pixel is a (16-bit lanes, high bytes zero).
inline __m128i paethStep(const PaethBounds& k, __m128i a) {
    const __m128i left = _mm_or_si128(_mm_cmpgt_epi16(k.below, a), _mm_cmpgt_epi16(a, k.above));
    const __m128i past = _mm_cmpgt_epi16(a, k.middle);
    const __m128i upOrUpLeft = _mm_or_si128(_mm_and_si128(past, k.side), _mm_andnot_si128(past, k.other));
    const __m128i pred = _mm_or_si128(_mm_and_si128(left, a), _mm_andnot_si128(left, upOrUpLeft));
    return _mm_add_epi8(pred, k.in);  // bytes: the high ones stay zero
}

void unfilterPaeth4(const unsigned char* in, unsigned char* out, const unsigned char* prev, size_t length) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero;  // the left pixel in the low lanes
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        const __m128i above = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(prev + i));
        const __m128i aboveLeft = i == 0 ? _mm_slli_si128(above, 4)
                                         : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(prev + i - 4));
        const __m128i raw = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
        const PaethBounds k = paethBounds(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(aboveLeft, zero),
                                          _mm_unpacklo_epi8(raw, zero));
        const __m128i first = paethStep(k, a);
        const __m128i second = paethStep(k, _mm_unpacklo_epi64(first, first));
        a = _mm_unpackhi_epi64(second, second);
        const __m128i both = _mm_castpd_si128(_mm_move_sd(_mm_castsi128_pd(second), _mm_castsi128_pd(first)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(both, both));
    }
    if (i + 4 <= length) {
        const __m128i above = loadPixel<4>(prev + i);
        const __m128i aboveLeft = i == 0 ? zero : loadPixel<4>(prev + i - 4);
        const PaethBounds k = paethBounds(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(aboveLeft, zero),
                                          _mm_unpacklo_epi8(loadPixel<4>(in + i), zero));
        const __m128i x = paethStep(k, a);
        storePixel<4>(out + i, _mm_packus_epi16(x, x));
    }
}

void unfilterUp(const unsigned char* in, unsigned char* out, const unsigned char* prev, size_t length) {
    size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        const __m128i x = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), x);
    }
    for (; i < length; ++i) out[i] = static_cast<unsigned char>(in[i] + prev[i]);
}
#endif

// Undoes one row's filter from in to out (the same row, the same row shifted left, or another of
// the same length); prev is the row above, unfiltered (null for the first).
bool unfilterRow(int filter, const unsigned char* in, unsigned char* out, const unsigned char* prev,
                 size_t length, int bpp) {
    const size_t lead = std::min(size_t(bpp), length);
    switch (filter) {
        case 0:
            if (in != out) std::memmove(out, in, length);
            return true;
        case 1:
#if defined(__SSE2__)
            if (bpp == 4 || bpp == 3) {
                bpp == 4 ? unfilterSub<4>(in, out, length) : unfilterSub<3>(in, out, length);
                return true;
            }
#endif
            for (size_t i = 0; i < lead; ++i) out[i] = in[i];
            for (size_t i = lead; i < length; ++i) out[i] = static_cast<unsigned char>(in[i] + out[i - bpp]);
            return true;
        case 2:
            if (!prev) return unfilterRow(0, in, out, prev, length, bpp);
#if defined(__SSE2__)
            unfilterUp(in, out, prev, length);
#else
            for (size_t i = 0; i < length; ++i) out[i] = static_cast<unsigned char>(in[i] + prev[i]);
#endif
            return true;
        case 3:
#if defined(__SSE2__)
            if ((bpp == 4 || bpp == 3) && prev) {
                bpp == 4 ? unfilterAverage<4>(in, out, prev, length) : unfilterAverage<3>(in, out, prev, length);
                return true;
            }
#endif
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= size_t(bpp) ? out[i - bpp] : 0;
                const int up = prev ? prev[i] : 0;
                out[i] = static_cast<unsigned char>(in[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            // With no row above (zeros), Paeth picks the left byte.
            if (!prev) return unfilterRow(1, in, out, prev, length, bpp);
#if defined(__SSE2__)
            if (bpp == 4 || bpp == 3) {
                bpp == 4 ? unfilterPaeth4(in, out, prev, length) : unfilterPaeth<3>(in, out, prev, length);
                return true;
            }
#endif
            for (size_t i = 0; i < lead; ++i) out[i] = static_cast<unsigned char>(in[i] + prev[i]);
            for (size_t i = lead; i < length; ++i)
                out[i] = static_cast<unsigned char>(in[i] + paeth(out[i - bpp], prev[i], prev[i - bpp]));
            return true;
        default:
            return false;
    }
}

// The direct decoder: 8-bit, non-interlaced pictures of every colour type, inflated and
// unfiltered into the RGBA rows, premultiplied a row behind when asked (the row
// below is unfiltered against the straight one). Gives the pixels libpng gives; false when the
// picture is not one it takes.
bool decodeDirect(const unsigned char* data, size_t size, PngFile::Decoded* out, bool premultiply,
                  unsigned char* rearrangeable, bool* moved) {
    Layout layout;
    layout.rearrangeable = rearrangeable;
    layout.join = joinBufferFor(&layout);
    const TrimJoin trim{layout.join};
    if (!readChunks(data, size, &layout)) return false;
    *moved = rearrangeable != nullptr && layout.dataChunks > 1;
    gatherData(data, &layout);
    const size_t width = layout.width;
    const size_t height = layout.height;
    const size_t stride = width * size_t(layout.channels);
    const size_t filteredSize = (stride + 1) * height;
    const size_t rgbaSize = width * height * 4;
    const bool rgba = layout.colorType == PNG_COLOR_TYPE_RGB_ALPHA;

    // Into out->rgba's storage, if any, as it stands: every byte is written before it is read,
    // so what the buffer held need not be cleared (only bytes past its size are filled).
    PngFile::Decoded result;
    result.rgba.swap(out->rgba);
    result.width = int(width);
    result.height = int(height);
    result.hasAlpha = (layout.colorType & PNG_COLOR_MASK_ALPHA) != 0 || layout.hasTransparency;
    result.premultiplied = premultiply && result.hasAlpha;
    // RGBA rows are inflated into the picture itself (a byte longer each, for the filter type)
    // and unfiltered in place, each moved up to its final place; the others are inflated apart
    // and spread.
    std::unique_ptr<unsigned char[]> apart;
    unsigned char* filtered = nullptr;
    if (rgba) {
        result.rgba.resize(filteredSize);
        filtered = result.rgba.data();
    } else {
        apart.reset(new unsigned char[filteredSize]);
        filtered = apart.get();
        result.rgba.resize(rgbaSize);
    }
    const Inflater inflater;
    if (!inflater.inflate(layout.compressed, layout.compressedSize, filtered, filteredSize)) return false;

    unsigned char* const pixels = result.rgba.data();
    const unsigned char* prev = nullptr;
    for (size_t y = 0; y < height; ++y) {
        unsigned char* row = filtered + y * (stride + 1) + 1;
        unsigned char* dst = pixels + y * width * 4;
        unsigned char* unfiltered = rgba ? dst : row;
        if (!unfilterRow(row[-1], row, unfiltered, prev, stride, layout.channels)) return false;
        prev = unfiltered;
        switch (layout.colorType) {
            case PNG_COLOR_TYPE_RGB_ALPHA:
                break;
            case PNG_COLOR_TYPE_RGB:
                for (size_t x = 0; x < width; ++x, dst += 4) {
                    const unsigned char* p = row + x * 3;
                    dst[0] = p[0];
                    dst[1] = p[1];
                    dst[2] = p[2];
                    dst[3] = layout.hasTransparency && p[0] == layout.keyRed && p[1] == layout.keyGreen &&
                                     p[2] == layout.keyBlue
                                 ? 0
                                 : 0xFF;
                }
                break;
            case PNG_COLOR_TYPE_PALETTE:
                for (size_t x = 0; x < width; ++x, dst += 4) std::memcpy(dst, layout.palette + row[x] * 4, 4);
                break;
            case PNG_COLOR_TYPE_GRAY:
                for (size_t x = 0; x < width; ++x, dst += 4) {
                    dst[0] = dst[1] = dst[2] = row[x];
                    dst[3] = layout.hasTransparency && row[x] == layout.keyGray ? 0 : 0xFF;
                }
                break;
            default:  // gray and alpha
                for (size_t x = 0; x < width; ++x, dst += 4) {
                    dst[0] = dst[1] = dst[2] = row[x * 2];
                    dst[3] = row[x * 2 + 1];
                }
                break;
        }
        if (result.premultiplied && y > 0) PngFile::premultiply(pixels + (y - 1) * width * 4, width);
    }
    if (result.premultiplied) PngFile::premultiply(pixels + (height - 1) * width * 4, width);
    result.rgba.resize(rgbaSize);
    *out = std::move(result);
    return true;
}

}  // namespace

namespace {

// Whether the image data of a picture could inflate to its pixels: deflate makes at most 258
// bytes of two bits, so data that cannot is refused before room for the pixels is made (a file
// of a few bytes that claims a large picture). True where the header says too little to tell.
bool dataCouldHoldPixels(const unsigned char* data, size_t size) {
    if (size < 33 || std::memcmp(data + 12, "IHDR", 4) != 0) return true;
    const uint64_t width = bigEndian32(data + 16), height = bigEndian32(data + 20);
    if (width > uint64_t(kMaxSide) || height > uint64_t(kMaxSide)) return true;  // refused either way
    const unsigned depth = data[24], colorType = data[25];
    const unsigned channels = colorType == 0 || colorType == 3 ? 1 : colorType == 2 ? 3 : colorType == 4 ? 2 : 4;
    const uint64_t pixelBytes = width * height * channels * depth / 8;
    uint64_t compressed = 0;
    for (size_t pos = kSignatureSize; size - pos >= 8;) {
        const uint32_t length = bigEndian32(data + pos);
        const size_t there = std::min<size_t>(length, size - pos - 8);
        if (std::memcmp(data + pos + 4, "IDAT", 4) == 0) compressed += there;
        if (there < length || size - pos - 8 - there < 4) break;
        pos += size_t(length) + 12;
    }
    return compressed * 1032 >= pixelBytes;
}

}  // namespace

bool PngFile::decode(const unsigned char* data, size_t size, Decoded* out, bool premultiplied) {
    return decodeIn(data, size, nullptr, out, premultiplied);
}

bool PngFile::decodeFile(std::vector<unsigned char>* file, Decoded* out, bool premultiplied) {
    return decodeIn(file->data(), file->size(), file->data(), out, premultiplied);
}

bool PngFile::decodeIn(const unsigned char* data, size_t size, unsigned char* rearrangeable, Decoded* out,
                       bool premultiplied) {
    if (!isPng(data, size)) return false;
    if (!dataCouldHoldPixels(data, size)) return false;
    bool moved = false;
    if (decodeDirect(data, size, out, premultiplied, rearrangeable, &moved)) return true;
    // Image data moved together is no file libpng can read.
    if (moved) return false;
    if (!decodeWithLibpng(data, size, out)) return false;
    if (premultiplied && out->hasAlpha) {
        premultiply(out->rgba.data(), out->rgba.size() / 4);
        out->premultiplied = true;
    }
    return true;
}

namespace {

// c * a / 255 rounded as (c * a + 127) / 255, exactly, for bytes: t + (t >> 8) >> 8 with
// t = c * a + 128 is that quotient for every product of two bytes.
inline unsigned mulDiv255(unsigned c, unsigned a) {
    const unsigned t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

}  // namespace

void PngFile::premultiply(unsigned char* pixels, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: those that are all opaque are left as they are, the others are
    // multiplied in 16-bit lanes.
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    for (; i + 4 <= count; i += 4) {
        unsigned char* p = pixels + i * 4;
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(x, opaque), opaque)) == 0xFFFF) continue;
        __m128i lo = _mm_unpacklo_epi8(x, zero);  // pixels 0 and 1, 16 bits a channel
        __m128i hi = _mm_unpackhi_epi8(x, zero);
        const __m128i alphaLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF);
        const __m128i alphaHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF);
        lo = _mm_add_epi16(_mm_mullo_epi16(lo, alphaLo), half);
        hi = _mm_add_epi16(_mm_mullo_epi16(hi, alphaHi), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        const __m128i colours = _mm_andnot_si128(opaque, _mm_packus_epi16(lo, hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(colours, _mm_and_si128(x, opaque)));
    }
#endif
    for (; i < count; ++i) {
        unsigned char* p = pixels + i * 4;
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(mulDiv255(p[k], a));
    }
}

bool PngFile::decodeWithLibpng(const unsigned char* data, size_t size, Decoded* out) {
    if (!isPng(data, size)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, logError, silentWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, size, 0};
    std::vector<png_bytep> rows;
    Decoded result;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > png_uint_32(kMaxSide) || h > png_uint_32(kMaxSide) ||
        uint64_t(w) * h > kMaxPixels)
        png_error(png, "bad size");
    int colorType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    result.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row size");
    result.width = int(w);
    result.height = int(h);
    result.rgba.resize(size_t(w) * h * 4);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = result.rgba.data() + size_t(y) * w * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *out = std::move(result);
    return true;
}

namespace {

const uint32_t kMaxWriteSide = 1000000;  // what common readers accept

void appendBigEndian32(std::vector<unsigned char>* out, uint32_t value) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
        static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    out->insert(out->end(), bytes, bytes + 4);
}

// Closes the chunk that starts at start (an 8-byte gap, then its body): fills in its length and
// type and appends its CRC.
void closeChunk(std::vector<unsigned char>* out, size_t start, const char* type) {
    const uint32_t length = uint32_t(out->size() - start - 8);
    for (int i = 0; i < 4; ++i) {
        (*out)[start + size_t(i)] = static_cast<unsigned char>(length >> (24 - 8 * i));
        (*out)[start + 4 + size_t(i)] = static_cast<unsigned char>(type[i]);
    }
    appendBigEndian32(out, libdeflate_crc32(0, out->data() + start + 4, size_t(length) + 4));
}

// What a write needs, kept by each thread from one picture to the next: a frame saved again and
// again reuses its buffers.
struct EncodeBuffers {
    struct FreeCompressor {
        void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
    };
    // The fastest level: a frame is saved in a few milliseconds, smaller than zlib's fastest.
    std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor{libdeflate_alloc_compressor(1)};
    std::unique_ptr<unsigned char[]> filtered;
    size_t filteredCapacity = 0;
    std::unique_ptr<unsigned char[]> compressed;
    size_t compressedCapacity = 0;

    static void ensure(std::unique_ptr<unsigned char[]>* buffer, size_t* capacity, size_t size) {
        if (*capacity >= size) return;
        buffer->reset(new unsigned char[size]);
        *capacity = size;
    }
};

// A PNG file in three parts: the signature, the header chunk and the data chunk's length and
// type; the compressed data; the data chunk's CRC and the end chunk.
struct EncodedPng {
    std::vector<unsigned char> head;
    const unsigned char* data = nullptr;
    size_t size = 0;
    std::vector<unsigned char> tail;
};

// The picture as a PNG file: 8-bit RGBA (opaque pictures too, so that one read back is a
// picture with alpha, as it was written), every row filtered with the difference to the row
// above (the first with the one to its left), compressed by libdeflate at its fastest level.
// The same pixels always give the same bytes.
bool encodePng(int width, int height, const unsigned char* rgba, PngFile::RowOrder order, EncodedPng* png) {
    thread_local EncodeBuffers buffers;
    const size_t stride = size_t(width) * 4;
    // The picture's row y (0 at the top) in the pixels.
    const auto rowAt = [&](size_t y) {
        return rgba + (order == PngFile::RowOrder::TopFirst ? y : size_t(height) - 1 - y) * stride;
    };
    const size_t filteredSize = (stride + 1) * size_t(height);
    EncodeBuffers::ensure(&buffers.filtered, &buffers.filteredCapacity, filteredSize);
    for (size_t y = 0; y < size_t(height); ++y) {
        unsigned char* out = buffers.filtered.get() + y * (stride + 1);
        const unsigned char* row = rowAt(y);
        if (y == 0) {
            out[0] = 1;  // the left neighbour
            std::memcpy(out + 1, row, 4);
            for (size_t i = 4; i < stride; ++i) out[1 + i] = static_cast<unsigned char>(row[i] - row[i - 4]);
            continue;
        }
        const unsigned char* above = rowAt(y - 1);
        out[0] = 2;  // the row above
        for (size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<unsigned char>(row[i] - above[i]);
    }
    if (!buffers.compressor) return false;
    const size_t bound = libdeflate_zlib_compress_bound(buffers.compressor.get(), filteredSize);
    EncodeBuffers::ensure(&buffers.compressed, &buffers.compressedCapacity, bound);
    png->size = libdeflate_zlib_compress(buffers.compressor.get(), buffers.filtered.get(), filteredSize,
                                         buffers.compressed.get(), bound);
    if (png->size == 0 || png->size > 0x7FFFFFFFu) return false;
    png->data = buffers.compressed.get();

    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png->head.assign(kSignature, kSignature + 8);
    png->head.resize(16);
    appendBigEndian32(&png->head, uint32_t(width));
    appendBigEndian32(&png->head, uint32_t(height));
    const unsigned char header[5] = {8, PNG_COLOR_TYPE_RGB_ALPHA, 0, 0, 0};
    png->head.insert(png->head.end(), header, header + 5);
    closeChunk(&png->head, 8, "IHDR");
    appendBigEndian32(&png->head, uint32_t(png->size));
    png->head.insert(png->head.end(), {'I', 'D', 'A', 'T'});
    png->tail.clear();
    appendBigEndian32(&png->tail, libdeflate_crc32(libdeflate_crc32(0, "IDAT", 4), png->data, png->size));
    png->tail.resize(png->tail.size() + 8);
    closeChunk(&png->tail, 4, "IEND");
    return true;
}

}  // namespace

bool PngFile::write(const std::string& path, int width, int height, const unsigned char* rgba,
                    RowOrder order) {
    if (!ENGINE_ASSERT(width > 0 && height > 0 && rgba && !path.empty())) return false;
    // Too wide or too high for common readers: refused before anything is written.
    if (uint32_t(width) > kMaxWriteSide || uint32_t(height) > kMaxWriteSide) return false;
    EncodedPng bytes;
    if (!encodePng(width, height, rgba, order, &bytes)) return false;
    return Files::writeReplacing(path, {{bytes.head.data(), bytes.head.size()},
                                        {bytes.data, bytes.size},
                                        {bytes.tail.data(), bytes.tail.size()}});
}

}  // namespace engine
