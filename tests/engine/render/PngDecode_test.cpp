// The PNG decoder gives libpng's pixels and verdict for every colour type and
// depth, for the project's own pictures, and for damaged files.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/PngFile.h"
#include "engine/texture/Image.h"

using engine::PngFile;

namespace {

struct Form {
    const char* name;
    int colorType;
    int depth;
    bool interlaced;
    bool transparency;  // a tRNS chunk
    int paletteSize;    // palette pictures only
};

void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A picture of the form whose samples vary by row and column (so every filter type gets
// picked by the writer's adaptive choice), as libpng writes it; its image data in chunks of
// at most idatBytes where given, with the filters given (every row the one filter, where one);
// noisy: samples of a pseudo-random sequence instead, within 0-7 on two rows of three (where
// neighbours tie often) and over the whole byte on the third.
std::string makePng(const Form& form, int width, int height, size_t idatBytes = 0,
                    int filters = PNG_ALL_FILTERS, bool noisy = false) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &bytes, appendToString, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), form.depth, form.colorType,
                 form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, filters);
    if (idatBytes > 0) png_set_compression_buffer_size(png, idatBytes);
    std::vector<png_color> palette;
    if (form.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < form.paletteSize; ++i)
            palette.push_back(png_color{png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5)});
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    std::vector<png_byte> alphas;
    png_color_16 key{};
    if (form.transparency) {
        if (form.colorType == PNG_COLOR_TYPE_PALETTE) {
            for (int i = 0; i < form.paletteSize / 2; ++i) alphas.push_back(png_byte(i * 29));
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
        } else {
            key.red = 3;
            key.green = 5;
            key.blue = 7;
            key.gray = 3;
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    const int samplesPerRow = width * channels;
    std::vector<std::vector<png_byte>> rows(static_cast<size_t>(height), std::vector<png_byte>(rowBytes));
    const unsigned maxSample = (1u << form.depth) - 1;
    uint32_t noise = 0x9E3779B9u;
    for (int y = 0; y < height; ++y) {
        for (int s = 0; s < samplesPerRow; ++s) {
            unsigned value = unsigned(y * 7 + s * 3 + (s * y) % 11);
            if (noisy) {
                noise = noise * 1664525u + 1013904223u;
                value = (noise >> 24) & (y % 3 == 2 ? 0xFFu : 7u);
            }
            if (form.colorType == PNG_COLOR_TYPE_PALETTE) value %= unsigned(form.paletteSize);
            value &= maxSample;
            if (s % 13 == 0) value = 3 & maxSample;  // the key colour, now and then
            if (form.depth == 16) {
                rows[size_t(y)][size_t(s) * 2] = png_byte(value >> 8);
                rows[size_t(y)][size_t(s) * 2 + 1] = png_byte(value);
            } else if (form.depth == 8) {
                rows[size_t(y)][size_t(s)] = png_byte(value);
            } else {
                const int perByte = 8 / form.depth;
                const int shift = 8 - form.depth * (s % perByte + 1);
                rows[size_t(y)][size_t(s / perByte)] |= png_byte(value << shift);
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

const unsigned char* bytesOf(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Both decoders' verdicts and pixels agree.
void expectSameAsLibpng(const std::string& file, const std::string& what) {
    PngFile::Decoded fast, reference;
    const bool fastOk = PngFile::decode(bytesOf(file), file.size(), &fast);
    const bool referenceOk = PngFile::decodeWithLibpng(bytesOf(file), file.size(), &reference);
    ASSERT_EQ(referenceOk, fastOk) << what;
    // A file's bytes the decoder may rearrange: the same verdict and pixels.
    std::vector<unsigned char> rearrangeable(file.begin(), file.end());
    PngFile::Decoded inPlace;
    ASSERT_EQ(referenceOk, PngFile::decodeFile(&rearrangeable, &inPlace)) << what;
    if (!referenceOk) return;
    EXPECT_TRUE(reference.rgba == inPlace.rgba) << what;
    EXPECT_EQ(reference.width, fast.width) << what;
    EXPECT_EQ(reference.height, fast.height) << what;
    EXPECT_EQ(reference.hasAlpha, fast.hasAlpha) << what;
    EXPECT_TRUE(reference.rgba == fast.rgba) << what;
    // Into a buffer holding another picture's bytes, longer: none of them is left.
    PngFile::Decoded reused;
    reused.rgba.assign(reference.rgba.size() + 4 * size_t(reference.height) + 7, 0xA5);
    ASSERT_TRUE(PngFile::decode(bytesOf(file), file.size(), &reused)) << what;
    EXPECT_TRUE(reference.rgba == reused.rgba) << what;
    // Premultiplied as it decodes: libpng's pixels premultiplied after.
    PngFile::Decoded premultiplied;
    ASSERT_TRUE(PngFile::decode(bytesOf(file), file.size(), &premultiplied, true)) << what;
    if (reference.hasAlpha) PngFile::premultiply(reference.rgba.data(), reference.rgba.size() / 4);
    EXPECT_EQ(reference.hasAlpha, premultiplied.premultiplied) << what;
    EXPECT_TRUE(reference.rgba == premultiplied.rgba) << what;
    int width = 0, height = 0;
    bool hasAlpha = false;
    EXPECT_TRUE(PngFile::readHeader(bytesOf(file), file.size(), &width, &height, &hasAlpha)) << what;
    EXPECT_EQ(reference.width, width) << what;
    EXPECT_EQ(reference.height, height) << what;
    EXPECT_EQ(reference.hasAlpha, hasAlpha) << what;
}

TEST(PngDecodeTest, EveryFormGivesLibpngsPixels) {
    const Form forms[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 0},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, 0},
        {"rgb with a key colour", PNG_COLOR_TYPE_RGB, 8, false, true, 0},
        {"gray", PNG_COLOR_TYPE_GRAY, 8, false, false, 0},
        {"gray with a key", PNG_COLOR_TYPE_GRAY, 8, false, true, 0},
        {"gray and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, 0},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false, 200},
        {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true, 256},
        {"small palette, bigger indices", PNG_COLOR_TYPE_PALETTE, 8, false, true, 5},
        {"rgba 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, 0},
        {"gray 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, false, 0},
        {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4, false, false, 16},
        {"rgba interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, 0},
    };
    for (const Form& form : forms) {
        for (int size : {1, 3, 37}) {
            std::string file = makePng(form, size, size + 2);
            ASSERT_FALSE(file.empty()) << form.name;
            expectSameAsLibpng(file, std::string(form.name) + " at " + std::to_string(size));
        }
    }
}

// Every row under one filter, for the forms whose filters work a pixel at a time: the samples
// wrap around and their sums are odd and even, and the noisy ones tie often, so a mean rounded
// the wrong way, a carry out of a byte or a tie given to the wrong neighbour shows.
TEST(PngDecodeTest, EachFilterAloneGivesLibpngsPixels) {
    const Form forms[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 0},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, 0},
        {"gray and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, 0},
        {"gray", PNG_COLOR_TYPE_GRAY, 8, false, false, 0},
    };
    const struct {
        const char* name;
        int filter;
    } filters[] = {{"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB},      {"up", PNG_FILTER_UP},
                   {"average", PNG_FILTER_AVG}, {"paeth", PNG_FILTER_PAETH}};
    for (const Form& form : forms) {
        for (const auto& filter : filters) {
            for (int size : {1, 2, 37, 64}) {
                std::string file = makePng(form, size, size + 3, 0, filter.filter, size == 64);
                ASSERT_FALSE(file.empty()) << form.name;
                expectSameAsLibpng(file, std::string(form.name) + ", " + filter.name + " at " + std::to_string(size));
            }
        }
    }
}

// Image data in many chunks (as libpng writes large pictures: 8 KB a chunk) decodes to libpng's
// pixels, read where it lies: in a file the decoder may rearrange, the chunks' data is moved
// together over the chunk headers between them; damage in a later chunk gets libpng's verdict.
TEST(PngDecodeTest, ImageDataInManyChunksDecodesWhereItLies) {
    const Form forms[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 0},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, 0},
        {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true, 256},
    };
    for (const Form& form : forms) {
        const std::string file = makePng(form, 61, 47, 64);
        ASSERT_FALSE(file.empty()) << form.name;
        size_t chunks = 0;
        for (size_t at = file.find("IDAT"); at != std::string::npos; at = file.find("IDAT", at + 4)) ++chunks;
        EXPECT_GT(chunks, 4u) << form.name;
        expectSameAsLibpng(file, std::string(form.name) + " in many chunks");
        std::vector<unsigned char> rearranged(file.begin(), file.end());
        PngFile::Decoded decoded;
        ASSERT_TRUE(PngFile::decodeFile(&rearranged, &decoded)) << form.name;
        EXPECT_NE(std::string(rearranged.begin(), rearranged.end()), file) << "moved where it lies";

        // A checksum off in the fifth chunk.
        std::string damaged = file;
        size_t fifth = damaged.find("IDAT");
        for (int i = 0; i < 4; ++i) fifth = damaged.find("IDAT", fifth + 4);
        damaged[fifth + 6] = char(damaged[fifth + 6] ^ 0x21);
        expectSameAsLibpng(damaged, std::string(form.name) + " with a damaged chunk");
    }
}

TEST(PngDecodeTest, TheProjectsPicturesDecodeAsWithLibpng) {
    // Every tenth picture, and every big one.
    int seen = 0;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PROJECT_RESOURCES_DIR)) {
        if (entry.path().extension() != ".png") continue;
        if (seen++ % 10 != 0 && entry.file_size() < 50000) continue;
        ++checked;
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(engine::Image::readFile(entry.path().string(), &bytes));
        expectSameAsLibpng(std::string(bytes.begin(), bytes.end()), entry.path().string());
    }
    EXPECT_GT(checked, 50);
}

TEST(PngDecodeTest, DamagedFilesGetLibpngsVerdict) {
    const Form rgb{"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, 0};
    // Smooth rows compress to a few bytes, noisy ones hardly at all: the two go to different
    // inflaters where the build has both.
    for (bool noisy : {false, true}) {
        SCOPED_TRACE(noisy ? "noisy" : "smooth");
        const std::string good = makePng(rgb, 40, 30, 0, PNG_ALL_FILTERS, noisy);
        const size_t idat = good.find("IDAT");
        ASSERT_NE(std::string::npos, idat);
        std::string badCrc = good;
        badCrc[idat + 10] = char(badCrc[idat + 10] ^ 0x55);
        std::string noEnd = good.substr(0, good.size() - 12);
        std::string cutData = good.substr(0, idat + 20);
        // A chunk the decoder does not know and must not skip: critical (upper-case first letter).
        std::string unknownCritical = good;
        const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>("ZZZZ"), 4));
        const char chunk[12] = {
            0, 0, 0, 0, 'Z', 'Z', 'Z', 'Z', char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
        unknownCritical.insert(idat - 4, std::string(chunk, sizeof(chunk)));
        // The image data changed under a chunk that carries the right CRC for it: a wrong checksum of
        // the inflated bytes, and bytes after the end of the compressed stream.
        const auto resealed = [&](const std::string& data) {
            std::string file = good.substr(0, idat - 4);
            const uint32_t length = uint32_t(data.size());
            for (int shift : {24, 16, 8, 0}) file += char(length >> shift);
            const std::string body = "IDAT" + data;
            file += body;
            const uint32_t sum =
                uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
            for (int shift : {24, 16, 8, 0}) file += char(sum >> shift);
            const uint32_t oldLength = uint32_t((unsigned char)good[idat - 4]) << 24 |
                                       uint32_t((unsigned char)good[idat - 3]) << 16 |
                                       uint32_t((unsigned char)good[idat - 2]) << 8 |
                                       uint32_t((unsigned char)good[idat - 1]);
            return file + good.substr(idat + 4 + oldLength + 4);
        };
        const size_t dataLength =
            size_t((unsigned char)good[idat - 2]) << 8 | size_t((unsigned char)good[idat - 1]);
        ASSERT_EQ(0, good[idat - 4] | good[idat - 3]);
        std::string data = good.substr(idat + 4, dataLength);
        std::string badChecksum = data;
        badChecksum.back() = char(badChecksum.back() ^ 0x01);
        badChecksum = resealed(badChecksum);
        const std::string trailing = resealed(data + "xyz");
        const std::pair<const char*, const std::string*> cases[] = {
            {"a bad chunk CRC", &badCrc},
            {"no end chunk", &noEnd},
            {"the data cut", &cutData},
            {"an unknown critical chunk", &unknownCritical},
            {"a bad data checksum", &badChecksum},
            {"bytes after the stream", &trailing}};
        for (const auto& [what, file] : cases) expectSameAsLibpng(*file, what);
        PngFile::Decoded checked;
        EXPECT_FALSE(PngFile::decode(bytesOf(badChecksum), badChecksum.size(), &checked));
        PngFile::Decoded decoded;
        EXPECT_FALSE(PngFile::decode(bytesOf(cutData), cutData.size(), &decoded));
    }
}

std::vector<unsigned char> fixture(const std::string& name) {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(engine::Image::readFile(std::string(TEST_FIXTURES_DIR) + "/engine/png/" + name, &bytes)) << name;
    return bytes;
}

// A file cut inside its header chunk is no picture, and nothing past its bytes is read (the
// bytes are held in a buffer of exactly their size, so that a read past them is reported).
TEST(PngDecodeTest, AFileCutInsideItsHeaderIsRefusedWithoutReadingPastIt) {
    for (const char* name : {"header-cut-24.png", "header-cut-25.png"}) {
        const std::vector<unsigned char> bytes = fixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size()]);
        std::memcpy(exact.get(), bytes.data(), bytes.size());
        int width = -1, height = -1;
        bool hasAlpha = true;
        EXPECT_FALSE(PngFile::readHeader(exact.get(), bytes.size(), &width, &height, &hasAlpha)) << name;
        EXPECT_EQ(0, width) << name;
        EXPECT_EQ(0, height) << name;
        PngFile::Decoded decoded;
        EXPECT_FALSE(PngFile::decode(exact.get(), bytes.size(), &decoded)) << name;
    }
}

// An 8-bit picture whose transparent colour is out of range for 8 bits: libpng compares the
// samples with the key's low byte, and so does the direct decoder.
TEST(PngDecodeTest, AKeyColourOutOfRangeIsComparedByItsLowByteOnBothRoads) {
    struct Case {
        const char* name;
        std::vector<unsigned char> alphas;
    };
    const Case cases[] = {
        {"gray-key-out-of-range.png", {0, 255, 0, 255}},  // key 0x0105: the pixels of 5
        {"rgb-key-out-of-range.png", {0, 255}},           // key (0x0203, 0x0104, 0x0905): (3, 4, 5)
    };
    for (const Case& c : cases) {
        const std::vector<unsigned char> bytes = fixture(c.name);
        const std::string file(bytes.begin(), bytes.end());
        expectSameAsLibpng(file, c.name);
        PngFile::Decoded decoded;
        ASSERT_TRUE(PngFile::decode(bytes.data(), bytes.size(), &decoded)) << c.name;
        ASSERT_EQ(c.alphas.size() * 4, decoded.rgba.size()) << c.name;
        for (size_t i = 0; i < c.alphas.size(); ++i) EXPECT_EQ(c.alphas[i], decoded.rgba[i * 4 + 3]) << c.name << " " << i;
    }
}

// libpng's complaint about a picture it cannot decode goes to the game's log, once for the
// picture, whichever road gave up on it first.
TEST(PngDecodeTest, LibpngsErrorForADamagedPictureIsLoggedOnce) {
    const Form rgb{"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, 0};
    std::string file = makePng(rgb, 40, 30);
    const size_t idat = file.find("IDAT");
    ASSERT_NE(std::string::npos, idat);
    file[idat + 10] = char(file[idat + 10] ^ 0x55);  // a CRC that does not match
    engine::LogCapture log;
    PngFile::Decoded decoded;
    EXPECT_FALSE(PngFile::decode(bytesOf(file), file.size(), &decoded));
    size_t lines = 0;
    for (const engine::LogLine& line : log.lines()) lines += line.text.find("does not decode") != std::string::npos;
    EXPECT_EQ(1u, lines);
}

// Every colour byte with every alpha: a 256 x 256 picture whose pixel (x, y) has colour x, 255 - x
// and x / 2 and alpha y, then an opaque row.
TEST(PngDecodeTest, PremultiplyingGivesTheRoundedProductForEveryColourAndAlpha) {
    const int width = 256, height = 257;
    std::vector<unsigned char> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = rgba.data() + (size_t(y) * width + x) * 4;
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(255 - x);
            p[2] = static_cast<unsigned char>(x / 2);
            p[3] = static_cast<unsigned char>(y < 256 ? y : 255);
        }
    }
    std::string file;
    {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        ASSERT_FALSE(setjmp(png_jmpbuf(png)));
        png_set_write_fn(png, &file, appendToString, nullptr);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_bytep row = rgba.data() + size_t(y) * width * 4;
            png_write_rows(png, &row, 1);
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
    }
    engine::Image image;
    ASSERT_TRUE(image.initWithImageData(bytesOf(file), file.size()));
    ASSERT_TRUE(image.hasPremultipliedAlpha());
    int wrong = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t k = 0; k < 3; ++k) wrong += image.getData()[i + k] != (rgba[i + k] * a + 127) / 255;
        wrong += image.getData()[i + 3] != a;
    }
    EXPECT_EQ(0, wrong);
}

}  // namespace
