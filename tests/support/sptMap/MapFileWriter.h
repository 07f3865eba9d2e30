// Writes tile map files from a small description, for tests, benches and
// fuzz seeds: the body field by field, optionally gzip-packed, and the
// hostile variants a downloaded file may hold (counts that lie, cut files).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sptmaptest {

struct MapDescription {
    std::string name = "test map";
    int16_t tileWidth = 64;
    int16_t tileHeight = 64;
    std::vector<std::string> images;
    bool hasExtraName = false;
    std::string extraName;
    int16_t columns = 1;
    int16_t rows = 1;
    // Row-major, columns x rows entries; missing entries are empty cells.
    std::vector<std::vector<int32_t> > cells;
    // The 16-pixel passability bytes (bit set = blocked).
    std::vector<uint8_t> passability;
    // Fields with no meaning to the client.
    int32_t reserved2 = 0;
    int8_t reserved11 = 0;
    int8_t reserved12 = 0;
    int8_t reserved13 = 0;
    int32_t reserved14 = 0;

    // Hostile variants: counts written in place of the true ones.
    bool overrideImageCount = false;
    int32_t imageCount = 0;
    bool overridePassLength = false;
    int16_t passLength = 0;
    std::map<int, int8_t> cellCountOverrides;  // cell index -> count byte written
};

// A tile value: image index, depth offset in rows (-15 to 15; 0 = ground).
int32_t tileValue(int image, int depthOffset = 0);

// Passability bytes of a w16 x h16 grid of 16-pixel cells with the given
// cells (x, y) blocked, the bytes the grid needs.
std::vector<uint8_t> passabilityBits(int w16, int h16, const std::vector<std::pair<int, int> >& blocked);

// The body (fields 1 to 17) as described.
std::string writeMapBody(const MapDescription& map);
// The wrapper around a body: packed length and flag, then the body as it
// stands or gzipped, with the true packed length or the one given.
std::string wrapMapBody(const std::string& body, bool packed);
std::string wrapMapBody(const std::string& body, bool packed, int32_t packedLength);
std::string writeMapFile(const MapDescription& map, bool packed);
// A gzip member of data.
std::string gzipBytes(const std::string& data);

// A map of columns x rows 64-pixel tiles, one image per cell ("tile<n>.png"),
// every cell passable.
MapDescription plainMap(int columns, int rows, int imageCount);

}  // namespace sptmaptest
