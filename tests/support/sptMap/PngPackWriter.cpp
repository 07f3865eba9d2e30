/*
 * Builds PNG files, CCZ textures and the packs that hold them, all as byte strings in memory.
 * Textures pass from pvrV2, which lays out header and pixels, to container, which compresses them.
 * writePack works out the index and leaves the writing to writeRawPack, which checks nothing, so a
 * test can call it directly with an index that does not fit the data. Byte order varies by field:
 * putBe serves the pack's count and the container's length, putLe the rest.
 */
#include "support/sptMap/PngPackWriter.h"

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace sptmaptest {

namespace {

void putLe(std::string& out, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(u >> (8 * i)));
}

void putBe(std::string& out, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>(u >> (8 * i)));
}

// libpng calls this repeatedly with successive chunks; the io pointer is the string handed to
// png_set_write_fn.
void appendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

std::string pngBytes(int w, int h, const std::vector<uint8_t>& rgba) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failed write yields an empty string.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &out, appendPng, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        // Rows are packed without padding, so rgba must hold w * h * 4 bytes; in a picture 2 wide,
        // row 1 starts at byte 8.
        png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string solidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = a;
    }
    return pngBytes(w, h, rgba);
}

namespace {

std::string container(const std::string& pvr) {
    uLongf size = compressBound(static_cast<uLong>(pvr.size()));
    std::string packed(size, '\0');
    // size goes in as the room available and comes back as the bytes used, hence the resize after
    // it.
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(pvr.data()),
             static_cast<uLong>(pvr.size()));
    packed.resize(size);
    std::string out = "CCZ!";
    // The explicit length of 8 is needed because the text starts with a zero byte, where a plain C
    // string would end.
    out += std::string("\0\0\0\2\0\0\0\0", 8);  // zlib, version 2, reserved
    putBe(out, static_cast<int32_t>(pvr.size()));
    return out + packed;
}

std::string pvrV2(int w, int h, int32_t kind, int32_t bitsPerPixel, const std::string& data) {
    std::string pvr;
    // The header's own size: 13 fields of four bytes, counting the magic. Height comes before
    // width.
    putLe(pvr, 52);
    putLe(pvr, h);
    putLe(pvr, w);
    putLe(pvr, 0);  // no further mipmap levels
    putLe(pvr, kind);
    putLe(pvr, static_cast<int32_t>(data.size()));
    putLe(pvr, bitsPerPixel);
    putLe(pvr, 0xFF);
    putLe(pvr, 0xFF00);
    putLe(pvr, 0xFF0000);
    putLe(pvr, static_cast<int32_t>(0xFF000000u));
    pvr += "PVR!";
    putLe(pvr, 1);
    return pvr + data;
}

}  // namespace

std::string cczCompressedPvr(int w, int h) {
    // Four bits a pixel makes half a byte each, so 8 x 8 pixels take 32 bytes of filler.
    return container(pvrV2(w, h, 0x19, 4, std::string(static_cast<size_t>(w) * static_cast<size_t>(h) / 2, '\x55')));
}

std::string cczPvr(int w, int h, const std::vector<uint8_t>& rgba) {
    return container(pvrV2(w, h, 0x12, 32, std::string(rgba.begin(), rgba.end())));
}

std::string writePack(const std::vector<PackImage>& images) {
    std::vector<PackEntry> entries;
    std::string data;
    // Images start after the 4-byte count and the 12-byte entries: two images of 10 and 20 bytes
    // get offsets 28 and 38.
    int32_t offset = 4 + 12 * static_cast<int32_t>(images.size());
    for (const PackImage& image : images) {
        entries.push_back(PackEntry{image.id, static_cast<int32_t>(image.bytes.size()), offset});
        offset += static_cast<int32_t>(image.bytes.size());
        data += image.bytes;
    }
    return writeRawPack(static_cast<int32_t>(images.size()), entries, data);
}

std::string writeRawPack(int32_t count, const std::vector<PackEntry>& entries, const std::string& data) {
    std::string out;
    putBe(out, count);
    for (const PackEntry& e : entries) {
        putLe(out, e.id);
        putLe(out, e.length);
        putLe(out, e.offset);
    }
    return out + data;
}

}  // namespace sptmaptest
