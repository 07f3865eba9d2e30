// Decodes the project's biggest pictures (the screen backgrounds and panels
// that a first opening waits for) with the engine's decoder and with libpng
// alone, side by side, and the whole picture load with premultiplying.
#include <benchmark/benchmark.h>

#include <algorithm>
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
            // Both decoders give the same pixels before anything is timed.
            engine::PngFile::Decoded fast, reference;
            if (!engine::PngFile::decode(picture.bytes.data(), picture.bytes.size(), &fast) ||
                !engine::PngFile::decodeWithLibpng(picture.bytes.data(), picture.bytes.size(), &reference) ||
                fast.rgba != reference.rgba) {
                std::fprintf(stderr, "the decoders disagree on %s\n", picture.path.c_str());
                std::abort();
            }
        }
        return new std::vector<Picture>(std::move(all));
    }();
    return *list;
}

size_t totalPixels() {
    size_t total = 0;
    for (const Picture& picture : pictures()) total += picture.pixels;
    return total;
}

template <bool (*Decode)(const unsigned char*, size_t, engine::PngFile::Decoded*)>
void decodeAll(benchmark::State& state) {
    const std::vector<Picture>& list = pictures();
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
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(totalPixels()));
    state.counters["pictures"] = double(list.size());
}

bool decodeStraight(const unsigned char* data, size_t size, engine::PngFile::Decoded* out) {
    return engine::PngFile::decode(data, size, out);
}

void BM_PngFile_decode(benchmark::State& state) {
    decodeAll<&decodeStraight>(state);
}

void BM_libpng_decode(benchmark::State& state) {
    decodeAll<&engine::PngFile::decodeWithLibpng>(state);
}

// What a texture load pays before the upload: the decode and the premultiply.
void BM_Image_initWithImageData(benchmark::State& state) {
    const std::vector<Picture>& list = pictures();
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
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(totalPixels()));
}

}  // namespace

BENCHMARK(BM_PngFile_decode)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_libpng_decode)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Image_initWithImageData)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
