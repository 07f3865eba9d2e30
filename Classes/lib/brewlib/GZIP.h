// The game's own gzip reader: unpacks one gzip member (deflate data) held whole
// in a byte array. Every input read, back-reference and output write is bounded;
// damaged, cut or oversized data gives the null array.
#pragma once

#include <cstdint>
#include <cstring>

#include "DynArray.h"
#include "engine/base/Assert.h"

class GZIP {
public:
    // Largest content accepted, as declared by the trailer.
    static const int32_t kMaxInflatedSize = 64 * 1024 * 1024;

    // The uncompressed content, or the null array when in is not a sound gzip
    // member: wrong magic or method, a bad block, a cut or damaged stream, a
    // declared size above the cap or different from what the data holds, or a
    // CRC-32 that does not match.
    static DynArray<signed char> inflate(DynArray<signed char>& in);
    // The CRC-32 of gzip (and zlib's crc32) over n bytes.
    static uint32_t crc32(const unsigned char* p, size_t n);

    GZIP();
    ~GZIP();

    // Resets the object and decodes in, as inflate does.
    DynArray<signed char> inflateInline(DynArray<signed char>& in);

    // Moves n elements of src from srcPos to dst at dstPos; the ranges may overlap.
    template <typename T>
    static void arraycopy(DynArray<T>& src, int srcPos, DynArray<T>& dst, int dstPos, int n);

    GZIP(const GZIP&) = delete;
    GZIP& operator=(const GZIP&) = delete;

private:
    // Decoding tables: a main table indexed by the next kBits input bits, with
    // sub-tables for longer codes. Sizes cover every set of code lengths.
    static const int kLitBits = 11;
    static const int kDistBits = 8;
    static const int kCodeLenBits = 7;
    static const int kLitTableSize = (1 << kLitBits) + 288 * (1 << (15 - kLitBits));
    static const int kDistTableSize = (1 << kDistBits) + 32 * (1 << (15 - kDistBits));
    static const int kCodeLenTableSize = 1 << kCodeLenBits;

    enum class CodeKind { LiteralLength, Distance, CodeLength };

    // Fills table from count canonical code lengths (RFC 1951 3.2.2); unused
    // slots decode as invalid. False for an over-subscribed set of lengths.
    static bool CreateHuffmanTree(const unsigned char* lengths, int count, CodeKind kind, uint32_t* table);
    // The tables of the fixed code, built once.
    struct FixedTables;
    static const FixedTables& fixedTables();

    void InitObject();
    void ClearObject();

    bool InflateStored();
    bool InflateFixed();
    bool InflateDynamic();
    // Decodes one block's symbols; the machine's bit-manipulation instructions
    // are used where it has them (the same result either way).
    bool InflateBlock(const uint32_t* litTable, const uint32_t* distTable);
    bool InflateBlockPlain(const uint32_t* litTable, const uint32_t* distTable);
#if defined(__x86_64__)
    bool InflateBlockBmi2(const uint32_t* litTable, const uint32_t* distTable);
#endif
    inline bool InflateBlockBody(const uint32_t* litTable, const uint32_t* distTable);
    // Lengths of the literal/length and distance codes of a dynamic block.
    bool DecodeCodeLengths(const uint32_t* codeLenTable, int count, unsigned char* lengths);

    // Low n (at most 32) bits of the input, least significant first.
    uint32_t ReadBits(int n);
    // One symbol of a code-length table; -1 for an unused code.
    int ReadCode(const uint32_t* table);
    // Tops the bit buffer up to more than 56 bits; past the end of the input
    // zero bytes stand in (and are counted), false once more are needed than
    // the buffer could ever hold.
    bool Refill();

    const unsigned char* m_pInput;  // compressed bytes, borrowed for the call
    int32_t m_nInputLength;         // end of the deflate data (start of the trailer)
    int32_t m_nPos;                 // next input byte to fetch
    uint64_t m_uBitBuf;             // fetched bits not yet consumed, lowest first
    uint32_t m_nBitCount;           // number of valid bits in m_uBitBuf
    uint32_t m_nOverRead;           // stand-in bytes fetched past the end
    unsigned char* m_pOutput;       // the output array's buffer
    int32_t m_nDeclaredSize;        // ISIZE of the trailer: the output's length
    int32_t m_nOutCount;            // bytes produced so far
    bool m_bFailed;

    uint32_t m_auLitTable[kLitTableSize];
    uint32_t m_auDistTable[kDistTableSize];
    uint32_t m_auCodeLenTable[kCodeLenTableSize];
};

template <typename T>
void GZIP::arraycopy(DynArray<T>& src, int srcPos, DynArray<T>& dst, int dstPos, int n) {
    const int64_t srcEnd = static_cast<int64_t>(srcPos) + n;
    const int64_t dstEnd = static_cast<int64_t>(dstPos) + n;
    if (!ENGINE_ASSERT_IN("Classes/lib/brewlib/GZIP", !src.isNull() && !dst.isNull()) ||
        !ENGINE_ASSERT_IN("Classes/lib/brewlib/GZIP", srcPos >= 0 && dstPos >= 0 && n >= 0) ||
        !ENGINE_ASSERT_IN("Classes/lib/brewlib/GZIP", srcEnd <= src.length() && dstEnd <= dst.length())) {
        return;
    }
    if (n > 0) {
        std::memmove(dst.getPtr() + dstPos, src.getPtr() + srcPos, static_cast<size_t>(n) * sizeof(T));
    }
}
