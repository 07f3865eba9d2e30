#include "engine/render/PngFile.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <png.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Assert.h"

namespace engine {

namespace {

const size_t kSignatureSize = 8;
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

bool PngFile::decode(const unsigned char* data, size_t size, Decoded* out) {
    if (!isPng(data, size)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, silentWarning);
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

// The libpng calls of a write, under their error jump. Nothing here is
// changed after the jump is set and read after it is taken, so a libpng
// error cannot leave a clobbered result behind: it simply gives false.
bool encodeRows(png_structp png, png_infop info, FILE* f, int width, int height, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::string PngFile::writeTarget(const std::string& path) {
    // A symbolic link is written through: the file it names is replaced, the link stays.
    std::string target = path;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::vector<char> link(static_cast<size_t>(PATH_MAX) + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size() - 1);
        if (length <= 0) return target;
        std::string next(link.data(), static_cast<size_t>(length));
        if (next[0] != '/') {
            const size_t slash = target.rfind('/');
            if (slash != std::string::npos) next = target.substr(0, slash + 1) + next;
        }
        target = next;
    }
    return target;
}

bool PngFile::write(const std::string& path, int width, int height, const unsigned char* rgbaTopFirst) {
    if (!ENGINE_ASSERT(width > 0 && height > 0 && rgbaTopFirst && !path.empty())) return false;
    const std::string target = writeTarget(path);
    // A regular file (or none yet) is replaced whole through a temporary file; anything else (a
    // device, a pipe) is written in place, never replaced.
    struct stat info;
    const bool inPlace = ::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
    if (inPlace && S_ISDIR(info.st_mode)) return false;
    const std::string tmp = inPlace ? target : target + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, silentWarning);
    png_infop info2 = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgbaTopFirst + size_t(y) * size_t(width) * 4);
    bool ok = png && info2 && encodeRows(png, info2, f, width, height, rows.data());
    if (png) png_destroy_write_struct(&png, info2 ? &info2 : nullptr);
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (inPlace) return ok;
    if (ok && std::rename(tmp.c_str(), target.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    return false;
}

}  // namespace engine
