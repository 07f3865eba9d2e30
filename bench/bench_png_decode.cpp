// Decodes the project's biggest pictures (the screen backgrounds and panels
// that a first opening waits for) with the engine's decoder and with libpng
// alone, side by side, and the whole picture load with premultiplying; then
// the same pictures as painted art would be, at their sizes and alpha: smooth
// fields of colour, a stripe and grain, saved as libpng saves by default (as a
// server's packages ship), at about 0.5 and about 2 bytes a pixel. The
// project's own pictures are nearly flat, so on them a decode measures long
// matches; on art it measures the inflating and unfiltering a game pays. Last,
// the coarse art decoded by the engine into buffers kept from the decode before,
// as the game's picture workers decode.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/texture/Image.h"

namespace {

struct Picture {
    std::string path;
    std::vector<unsigned char> bytes;
    size_t pixels = 0;
};

// Both decoders give the same pixels before anything is timed.
void checkBothDecoders(const Picture& picture) {
    engine::PngFile::Decoded fast, reference;
    if (!engine::PngFile::decode(picture.bytes.data(), picture.bytes.size(), &fast) ||
        !engine::PngFile::decodeWithLibpng(picture.bytes.data(), picture.bytes.size(), &reference) ||
        fast.rgba != reference.rgba) {
        std::fprintf(stderr, "the decoders disagree on %s\n", picture.path.c_str());
        std::abort();
    }
}

// The 24 largest pictures by pixel count, the same in every run.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture>* list = [] {
        std::vector<Picture> all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(PROJECT_RESOURCES_DIR)) {
            if (entry.path().extension() != ".png") continue;
            Picture picture;
            picture.path = entry.path().string();
            int width = 0, height = 0;
            if (!engine::Image::readSize(picture.path, &width, &height)) continue;
            picture.pixels = size_t(width) * size_t(height);
            all.push_back(std::move(picture));
        }
        std::sort(all.begin(), all.end(), [](const Picture& a, const Picture& b) {
            return a.pixels != b.pixels ? a.pixels > b.pixels : a.path < b.path;
        });
        all.resize(std::min<size_t>(all.size(), 24));
        for (Picture& picture : all) {
            if (!engine::Image::readFile(picture.path, &picture.bytes)) std::abort();
            checkBothDecoders(picture);
        }
        return new std::vector<Picture>(std::move(all));
    }();
    return *list;
}

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void noFlush(png_structp) {}

// The picture's alpha with art-like colours: fields that change slowly across it, a brighter
// stripe every 61 rows, and grain of the given strength; saved by libpng at its defaults
// (RGBA where the picture has alpha, RGB where it has none).
std::vector<unsigned char> artLike(const unsigned char* file, size_t size, int grain) {
    engine::PngFile::Decoded shape;
    if (!engine::PngFile::decodeWithLibpng(file, size, &shape)) std::abort();
    const int channels = shape.hasAlpha ? 4 : 3;
    std::vector<unsigned char> pixels(size_t(shape.width) * shape.height * channels);
    uint32_t noise = 0x12345678u;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            unsigned char* p = pixels.data() + (size_t(y) * shape.width + x) * channels;
            const bool stripe = y % 61 < 5;
            const double field[3] = {120 + 90 * std::sin(x * 0.011 + y * 0.004),
                                     110 + 80 * std::sin(x * 0.006 - y * 0.013 + 1.0),
                                     100 + 70 * std::cos((x + y) * 0.008)};
            for (int k = 0; k < 3; ++k) {
                noise = noise * 1664525u + 1013904223u;
                const int g = grain > 0 ? int((noise >> 16) % unsigned(2 * grain + 1)) - grain : 0;
                p[k] = static_cast<unsigned char>(std::clamp(int(field[k]) + g + (stripe ? 40 : 0), 0, 255));
            }
            if (channels == 4) p[3] = shape.rgba[(size_t(y) * shape.width + x) * 4 + 3];
        }
    }
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) std::abort();
    png_set_write_fn(png, &out, appendToVector, noFlush);
    png_set_IHDR(png, info, png_uint_32(shape.width), png_uint_32(shape.height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < shape.height; ++y) png_write_row(png, pixels.data() + size_t(y) * shape.width * channels);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The largest pictures made art-like with the grain; the same bytes in every run.
const std::vector<Picture>& artPictures(int grain) {
    static std::vector<Picture>* sets[2] = {nullptr, nullptr};
    std::vector<Picture>*& set = sets[grain > 4 ? 1 : 0];
    if (!set) {
        set = new std::vector<Picture>();
        for (const Picture& shipped : pictures()) {
            Picture art;
            art.path = shipped.path + " (art-like)";
            art.pixels = shipped.pixels;
            art.bytes = artLike(shipped.bytes.data(), shipped.bytes.size(), grain);
            checkBothDecoders(art);
            set->push_back(std::move(art));
        }
    }
    return *set;
}

// About 0.5 and about 2 bytes a pixel.
const int kFineGrain = 0;
const int kCoarseGrain = 12;

template <bool (*Decode)(const unsigned char*, size_t, engine::PngFile::Decoded*)>
void decodeAll(benchmark::State& state, const std::vector<Picture>& list) {
    size_t pixels = 0, bytes = 0;
    for (const Picture& picture : list) {
        pixels += picture.pixels;
        bytes += picture.bytes.size();
    }
    for (auto _ : state) {
        for (const Picture& picture : list) {
            engine::PngFile::Decoded decoded;
            if (!Decode(picture.bytes.data(), picture.bytes.size(), &decoded)) {
                state.SkipWithError("decode failed");
                return;
            }
            benchmark::DoNotOptimize(decoded.rgba.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pixels));
    state.counters["pictures"] = double(list.size());
    state.counters["bytes_per_pixel"] = double(bytes) / double(pixels);
}

bool decodeStraight(const unsigned char* data, size_t size, engine::PngFile::Decoded* out) {
    return engine::PngFile::decode(data, size, out);
}

void BM_PngFile_decode(benchmark::State& state) {
    decodeAll<&decodeStraight>(state, pictures());
}

void BM_libpng_decode(benchmark::State& state) {
    decodeAll<&engine::PngFile::decodeWithLibpng>(state, pictures());
}

void BM_PngFile_decode_art_fine(benchmark::State& state) {
    decodeAll<&decodeStraight>(state, artPictures(kFineGrain));
}

void BM_libpng_decode_art_fine(benchmark::State& state) {
    decodeAll<&engine::PngFile::decodeWithLibpng>(state, artPictures(kFineGrain));
}

void BM_PngFile_decode_art_coarse(benchmark::State& state) {
    decodeAll<&decodeStraight>(state, artPictures(kCoarseGrain));
}

void BM_libpng_decode_art_coarse(benchmark::State& state) {
    decodeAll<&engine::PngFile::decodeWithLibpng>(state, artPictures(kCoarseGrain));
}

// The engine's decoder as a game runs it: each picture into a buffer kept from the last decode
// (the pixel buffers of textures gone), so that no page is faulted in nor cleared for it. The
// figures above pay for a fresh buffer each time, as libpng does. The buffers are filled once
// before the clock runs: a run of a few iterations would otherwise carry the page faults of its
// first (24 new buffers, 54 MB), which made this figure slower than the fresh one.
void BM_PngFile_decode_art_coarse_reused(benchmark::State& state) {
    const std::vector<Picture>& list = artPictures(kCoarseGrain);
    size_t pixels = 0;
    std::vector<engine::PngFile::Decoded> kept(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        pixels += list[i].pixels;
        if (!engine::PngFile::decode(list[i].bytes.data(), list[i].bytes.size(), &kept[i])) {
            state.SkipWithError("decode failed");
            return;
        }
    }
    for (auto _ : state) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!engine::PngFile::decode(list[i].bytes.data(), list[i].bytes.size(), &kept[i])) {
                state.SkipWithError("decode failed");
                return;
            }
            benchmark::DoNotOptimize(kept[i].rgba.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pixels));
    state.counters["pictures"] = double(list.size());
}

// What a texture load pays before the upload: the decode and the premultiply.
void BM_Image_initWithImageData(benchmark::State& state) {
    const std::vector<Picture>& list = pictures();
    size_t pixels = 0;
    for (const Picture& picture : list) pixels += picture.pixels;
    for (auto _ : state) {
        for (const Picture& picture : list) {
            engine::Image image;
            if (!image.initWithImageData(picture.bytes.data(), picture.bytes.size())) {
                state.SkipWithError("decode failed");
                return;
            }
            benchmark::DoNotOptimize(image.getData());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pixels));
}

}  // namespace

BENCHMARK(BM_PngFile_decode)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_libpng_decode)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PngFile_decode_art_fine)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_libpng_decode_art_fine)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PngFile_decode_art_coarse)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_libpng_decode_art_coarse)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PngFile_decode_art_coarse_reused)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Image_initWithImageData)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
