/*
 * Builds a tile map file in memory as one byte string. writeMapBody turns a MapDescription into
 * the body, and wrapMapBody puts a packed length and a flag byte in front of it, gzipping the body
 * on request; writeMapFile chains the two. Numbers go through putInt and putShort, high byte
 * first, and every writer appends to the end of the string, so the order of the calls is the file
 * layout.
 */
#include "support/sptMap/MapFileWriter.h"

#include <zlib.h>

#include <cstring>

namespace sptmaptest {

namespace {

void putInt(std::string& out, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    out.push_back(static_cast<char>(u >> 24));
    out.push_back(static_cast<char>(u >> 16));
    out.push_back(static_cast<char>(u >> 8));
    out.push_back(static_cast<char>(u));
}

void putShort(std::string& out, int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    out.push_back(static_cast<char>(u >> 8));
    out.push_back(static_cast<char>(u));
}

// The length prefix counts bytes, not characters, and takes 16 bits; no terminator follows the
// text.
void putString(std::string& out, const std::string& s) {
    putShort(out, static_cast<int16_t>(static_cast<uint16_t>(s.size())));
    out += s;
}

}  // namespace

// The image index fills the low 13 bits, bit 27 marks a negative depth and the top four bits hold
// its magnitude. For example, tileValue(5, -3) gives 0x38000005. A depth of 16 would wrap to 0.
int32_t tileValue(int image, int depthOffset) {
    uint32_t v = static_cast<uint32_t>(image) & 0x1FFFu;
    if (depthOffset < 0) {
        v |= 0x08000000u;
        depthOffset = -depthOffset;
    }
    v |= static_cast<uint32_t>(depthOffset & 15) << 28;
    return static_cast<int32_t>(v);
}

std::vector<uint8_t> passabilityBits(int w16, int h16, const std::vector<std::pair<int, int> >& blocked) {
    std::vector<uint8_t> bits(static_cast<size_t>((w16 * h16 + 7) / 8), 0);
    for (const auto& cell : blocked) {
        // Cells are numbered row by row, lowest bit first: in a grid 8 wide, cell (1, 1) is number
        // 9, so bit 1 of byte 1. Coordinates must lie inside the grid, since nothing checks them
        // here.
        const int i = cell.second * w16 + cell.first;
        bits[static_cast<size_t>(i >> 3)] |= static_cast<uint8_t>(1u << (i & 7));
    }
    return bits;
}

std::string writeMapBody(const MapDescription& map) {
    std::string out;
    putString(out, map.name);
    putInt(out, map.reserved2);
    putShort(out, map.tileWidth);
    putShort(out, map.tileHeight);
    putInt(out, map.overrideImageCount ? map.imageCount : static_cast<int32_t>(map.images.size()));
    for (const std::string& image : map.images) {
        putString(out, image);
    }
    out.push_back(map.hasExtraName ? 1 : 0);
    if (map.hasExtraName) {
        putString(out, map.extraName);
    }
    putShort(out, map.columns);
    putShort(out, map.rows);
    out.push_back(static_cast<char>(map.reserved11));
    out.push_back(static_cast<char>(map.reserved12));
    out.push_back(static_cast<char>(map.reserved13));
    putInt(out, map.reserved14);
    // With zero or negative columns or rows no cells follow, though both numbers are still written
    // as given.
    const int cellCount = map.columns > 0 && map.rows > 0 ? map.columns * map.rows : 0;
    for (int i = 0; i < cellCount; ++i) {
        static const std::vector<int32_t> kEmpty;
        const std::vector<int32_t>& values = static_cast<size_t>(i) < map.cells.size() ? map.cells[i] : kEmpty;
        const auto count = map.cellCountOverrides.find(i);
        // An override replaces only the count byte; the cell's real values still follow in full,
        // which makes the count disagree with the data.
        out.push_back(static_cast<char>(count != map.cellCountOverrides.end() ? count->second
                                                                               : static_cast<int8_t>(values.size())));
        for (int32_t v : values) {
            putInt(out, v);
        }
    }
    putShort(out, map.overridePassLength ? map.passLength : static_cast<int16_t>(map.passability.size()));
    out.append(reinterpret_cast<const char*>(map.passability.data()), map.passability.size());
    return out;
}

std::string gzipBytes(const std::string& data) {
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
    // own.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound needs the initialised stream, and a buffer this large lets one deflate call with
    // Z_FINISH take all the input.
    std::string out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// packedLength is written untouched, so a caller can pass one that does not match the body.
std::string wrapMapBody(const std::string& body, bool packed, int32_t packedLength) {
    std::string out;
    putInt(out, packedLength);
    out.push_back(packed ? 1 : 0);
    out += packed ? gzipBytes(body) : body;
    return out;
}

std::string wrapMapBody(const std::string& body, bool packed) {
    return wrapMapBody(body, packed, packed ? static_cast<int32_t>(gzipBytes(body).size()) : 0);
}

std::string writeMapFile(const MapDescription& map, bool packed) {
    return wrapMapBody(writeMapBody(map), packed);
}

MapDescription plainMap(int columns, int rows, int imageCount) {
    MapDescription map;
    map.columns = static_cast<int16_t>(columns);
    map.rows = static_cast<int16_t>(rows);
    for (int i = 0; i < imageCount; ++i) {
        map.images.push_back("tile" + std::to_string(1000 + i) + ".png");
    }
    map.cells.resize(static_cast<size_t>(columns * rows));
    for (int i = 0; i < columns * rows; ++i) {
        if (imageCount > 0) {
            map.cells[static_cast<size_t>(i)].push_back(tileValue(i % imageCount));
        }
    }
    // A 64-pixel tile covers 4 x 4 passability cells, so 3 x 2 tiles need 12 x 8 bits, or 12
    // bytes, all zero here.
    map.passability = passabilityBits(columns * 4, rows * 4, {});
    return map;
}

}  // namespace sptmaptest
