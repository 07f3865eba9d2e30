// Saves a 960 x 640 frame made of the project's pictures (a background, panels
// and small icons over it, as a screen looks) with the engine's writer, beside
// libpng at its default settings and at its fastest level, and libdeflate's
// fastest level alone over the rows the writer filters (what its compression
// costs, without the file).
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/texture/Image.h"

namespace {

// Each benchmark takes its pixels from one shared frame, built on the first call and kept for the
// life of the process, so the figures compare the same input. The engine's writer goes through a
// real file, libpng appends to a string in memory, and libdeflate sees rows filtered beforehand.
// Each one reports the size it produced as file_kb, so speed can be weighed against compression.
const int kWidth = 960;
const int kHeight = 640;

// Pictures laid over each other from the biggest down, at fixed places.
const std::vector<unsigned char>& frame() {
    static const std::vector<unsigned char>* pixels = [] {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(PROJECT_RESOURCES_DIR)) {
            if (entry.path().extension() == ".png") paths.push_back(entry.path().string());
        }
        // Directory iteration has no fixed order, so the sort is what makes every 17th path, and
        // with it the frame, the same in every run on the same resources.
        std::sort(paths.begin(), paths.end());
        std::vector<engine::Image*> images;
        for (size_t i = 0; i < paths.size(); i += 17) {
            engine::Image* image = new engine::Image();
            if (image->initWithFile(paths[i])) {
                images.push_back(image);
            } else {
                delete image;
            }
        }
        // A stable sort keeps pictures of equal area in path order, so which one covers the other
        // does not vary.
        std::stable_sort(images.begin(), images.end(), [](engine::Image* a, engine::Image* b) {
            return a->getWidth() * a->getHeight() > b->getWidth() * b->getHeight();
        });
        std::vector<unsigned char>* out = new std::vector<unsigned char>(size_t(kWidth) * kHeight * 4, 0);
        int x0 = 0, y0 = 0;
        for (engine::Image* image : images) {
            for (int y = 0; y < image->getHeight() && y0 + y < kHeight; ++y) {
                for (int x = 0; x < image->getWidth() && x0 + x < kWidth; ++x) {
                    // Image data is read as four bytes a pixel with colour already multiplied by
                    // alpha, so the source is added unscaled and only the destination is weighted.
                    // With source 100, alpha 128 and 200 beneath: 100 + 200 * 127 / 255 = 199. The
                    // sum stays within a byte as long as no colour exceeds its alpha.
                    const unsigned char* src = image->getData() + (size_t(y) * image->getWidth() + x) * 4;
                    unsigned char* dst = out->data() + (size_t(y0 + y) * kWidth + size_t(x0 + x)) * 4;
                    const unsigned a = src[3];
                    for (int k = 0; k < 3; ++k)
                        dst[k] = static_cast<unsigned char>(src[k] + dst[k] * (255 - a) / 255);
                    dst[3] = 255;
                }
            }
            // The origin wraps but a picture does not: what passes the right or bottom edge is cut
            // off. The eighth picture starts at (959, 623) and shows a single column; the ninth
            // starts at (136, 72).
            x0 = (x0 + 137) % kWidth;
            y0 = (y0 + 89) % kHeight;
            image->release();
        }
        // Pixels that no picture reached are still zero; this makes them opaque black, so the
        // whole frame has alpha 255.
        for (size_t i = 3; i < out->size(); i += 4) (*out)[i] = 255;
        return out;
    }();
    return *pixels;
}

void BM_PngFile_write(benchmark::State& state) {
    const std::vector<unsigned char>& pixels = frame();
    const std::string path = (std::filesystem::temp_directory_path() / "bench_png_encode.png").string();
    for (auto _ : state) {
        if (!engine::PngFile::write(path, kWidth, kHeight, pixels.data())) {
            state.SkipWithError("write failed");
            break;
        }
    }
    // What was timed must read back as the frame.
    std::vector<unsigned char> bytes;
    // The check sits after the loop, so reading and decoding are not timed, and it covers the file
    // left by the last iteration.
    engine::PngFile::Decoded decoded;
    if (!engine::Image::readFile(path, &bytes) ||
        !engine::PngFile::decode(bytes.data(), bytes.size(), &decoded) || decoded.rgba != pixels)
        state.SkipWithError("the file does not read back as the frame");
    state.counters["file_kb"] = double(bytes.size()) / 1024.0;
    std::filesystem::remove(path);
}

// The io pointer is the string handed to png_set_write_fn; libpng delivers the file in pieces, in
// order.
void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// Passing null instead would select libpng's default flush, which treats the io pointer as a FILE,
// and here it is a string.
void noFlush(png_structp) {}

// libpng into memory, at the given zlib level (-1: its default level and filters; 1: the fastest
// level with the filter the engine's writer uses, the row above).
void libpngWrite(benchmark::State& state, int level) {
    const std::vector<unsigned char>& pixels = frame();
    std::vector<png_bytep> rows;
    for (int y = 0; y < kHeight; ++y)
        rows.push_back(const_cast<png_bytep>(pixels.data() + size_t(y) * kWidth * 4));
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes;
        // A write struct serves one image, so creating and destroying it belongs to the timed
        // cost, as does growing the string.
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // libpng reports errors by jumping back here. Aborting avoids carrying on with a
        // half-written picture.
        if (setjmp(png_jmpbuf(png))) std::abort();
        png_set_write_fn(png, &bytes, appendToString, noFlush);
        png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (level >= 0) {
            png_set_compression_level(png, level);
            png_set_filter(png, 0, PNG_FILTER_UP);
        }
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_kb"] = double(size) / 1024.0;
}

void BM_libpng_write(benchmark::State& state) {
    libpngWrite(state, -1);
}

void BM_libpng_write_fast(benchmark::State& state) {
    libpngWrite(state, 1);
}

// libdeflate's fastest level over the frame's rows filtered as the writer filters them.
void BM_libdeflate_fast(benchmark::State& state) {
    const std::vector<unsigned char>& pixels = frame();
    const size_t stride = size_t(kWidth) * 4;
    // Each row gains one leading byte for its filter type: 3841 bytes a row, 2458240 in all.
    std::vector<unsigned char> filtered((stride + 1) * kHeight);
    for (size_t y = 0; y < size_t(kHeight); ++y) {
        unsigned char* out = filtered.data() + y * (stride + 1);
        const unsigned char* row = pixels.data() + y * stride;
        // Type 1 (Sub) predicts from the pixel to the left, type 2 (Up) from the row above. Row 0
        // has nothing above it, so it uses Sub, and its first four bytes stay as they are.
        // Differences wrap modulo 256: 10 - 250 is stored as 16, and 250 + 16 gives 10 again.
        out[0] = y == 0 ? 1 : 2;
        for (size_t i = 0; i < stride; ++i)
            out[1 + i] = static_cast<unsigned char>(y == 0 ? (i < 4 ? row[i] : row[i] - row[i - 4])
                                                           : row[i] - row[i - stride]);
    }
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    // The bound is the worst case for this input size, so compression cannot run out of room, and
    // allocating once keeps allocation out of the loop.
    std::vector<unsigned char> compressed(libdeflate_zlib_compress_bound(compressor, filtered.size()));
    size_t size = 0;
    for (auto _ : state) {
        size = libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), compressed.data(),
                                        compressed.size());
        benchmark::DoNotOptimize(compressed.data());
    }
    libdeflate_free_compressor(compressor);
    // This counts the zlib stream alone, without PNG signature or chunks.
    state.counters["file_kb"] = double(size) / 1024.0;
}

}  // namespace

// Process CPU time also counts work done on threads other than the one running the loop.
BENCHMARK(BM_PngFile_write)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_libpng_write)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_libpng_write_fast)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_libdeflate_fast)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
