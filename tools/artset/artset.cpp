// Writes a copy of a resources folder whose pictures have the colours of painted art: every PNG
// keeps its size and its alpha, its colours become smooth fields, a soft stripe and grain, so
// that its file holds about as many bytes a pixel as asked (a server's packages ship 1.5-2; the
// project's own pictures, nearly flat, hold a hundredth of that). Every other file is copied as
// it stands. The benches and a host run take the copy as their resources folder; the folder it
// reads is left as it is. The same folder and density give the same files, byte for byte.
//
//   artset SOURCE TARGET [--bytes-per-pixel N] [--jobs N]
//
// TARGET must not exist yet or be a folder this tool wrote (it holds ARTSET_MARK); it is
// written anew. The density (default 2) is reached picture by picture on a sample of its rows:
// the grain grows until the sample's file holds N bytes a pixel, or stops at its strongest on a
// picture whose clear parts hold it lower. Last, the bytes a pixel of the whole set and of its
// 24 largest pictures.
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kMark = "ARTSET_MARK";
const int kLargest = 24;
// The grain's range: none to +-kMaxGrain on each channel.
const double kMaxGrain = 96;

// A small deterministic generator (one per picture, seeded from its path).
class Random {
  public:
    explicit Random(uint64_t seed) : m_state(seed * 2862933555777941757ull + 3037000493ull) {}
    uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<uint32_t>(m_state >> 16);
    }
    // Uniform in [0, 1).
    double unit() { return (next() & 0xFFFFFF) / double(1 << 24); }
    double between(double low, double high) { return low + (high - low) * unit(); }

  private:
    uint64_t m_state;
};

uint64_t hashOf(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash | 1;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

bool readPng(const std::string& path, Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// The PNG bytes of `rows` rows from `firstRow` (RGBA, the library's default filters and level).
bool encodePng(const Picture& picture, int firstRow, int rows, std::vector<uint8_t>& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(rows);
    image.format = PNG_FORMAT_RGBA;
    const uint8_t* first = picture.rgba.data() + size_t(firstRow) * size_t(picture.width) * 4;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, first, 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, first, 0, nullptr)) return false;
    out.resize(size);
    return true;
}

// Value noise: a grid of random values, blended smoothly between its points.
class Field {
  public:
    Field(Random& random, int width, int height, double cell) : m_cell(cell) {
        m_columns = static_cast<int>(width / cell) + 2;
        m_rows = static_cast<int>(height / cell) + 2;
        m_values.resize(size_t(m_columns) * size_t(m_rows));
        for (double& value : m_values) value = random.between(-1, 1);
    }
    double at(double x, double y) const {
        const double gx = x / m_cell, gy = y / m_cell;
        const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
        const double fx = smooth(gx - ix), fy = smooth(gy - iy);
        const double top = mix(value(ix, iy), value(ix + 1, iy), fx);
        const double bottom = mix(value(ix, iy + 1), value(ix + 1, iy + 1), fx);
        return mix(top, bottom, fy);
    }

  private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double mix(double a, double b, double t) { return a + (b - a) * t; }
    double value(int x, int y) const {
        x = std::min(x, m_columns - 1);
        y = std::min(y, m_rows - 1);
        return m_values[size_t(y) * size_t(m_columns) + size_t(x)];
    }

    double m_cell;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<double> m_values;
};

// A picture's paint without its grain: smooth colour fields and a soft diagonal stripe, kept as
// floats so that the grain can be tried at several strengths on the same paint.
struct Paint {
    std::vector<float> rgb;
    std::vector<float> grain;  // -1..1 a channel, fixed by the seed
};

Paint paintFor(const Picture& picture, uint64_t seed) {
    Random random(seed);
    const int w = picture.width, h = picture.height;
    const double span = std::max(8, std::min(w, h));
    double base[3], tint[3], stripe[3];
    for (int c = 0; c < 3; ++c) {
        base[c] = random.between(50, 200);
        tint[c] = random.between(40, 90);
        stripe[c] = random.between(-70, 70);
    }
    const Field broad(random, w, h, std::clamp(span / 2.5, 16.0, 128.0));
    const Field fine(random, w, h, std::clamp(span / 9, 6.0, 36.0));
    const Field hue(random, w, h, std::clamp(span / 4, 12.0, 80.0));
    const double angle = random.between(0, 3.14159265);
    const double nx = std::cos(angle), ny = std::sin(angle);
    const double centre = random.between(0.3, 0.7) * (std::fabs(nx) * w + std::fabs(ny) * h);
    const double halfWidth = std::max(2.0, span * random.between(0.06, 0.14));
    Paint paint;
    paint.rgb.resize(size_t(w) * size_t(h) * 3);
    paint.grain.resize(paint.rgb.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double light = 0.75 * broad.at(x, y) + 0.25 * fine.at(x, y);
            const double shift = hue.at(x, y);
            const double across = std::fabs(std::fabs(nx) * x + std::fabs(ny) * y - centre) / halfWidth;
            const double band = across >= 1 ? 0 : 1 - across * across * (3 - 2 * across);
            const double luma = (random.unit() + random.unit() - 1);
            const size_t at = (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                const double chroma = (c == 1 ? -shift : shift) * 25;
                paint.rgb[at + c] = static_cast<float>(base[c] + tint[c] * light + chroma + stripe[c] * band);
                paint.grain[at + c] = static_cast<float>(0.8 * luma + 0.2 * (random.unit() * 2 - 1));
            }
        }
    }
    return paint;
}

// The paint with grain of the given strength into the picture's colours, over rows [first,
// first + rows); a clear pixel keeps no colour, as painted art is exported.
void applyPaint(const Paint& paint, double grain, int first, int rows, Picture& picture) {
    const size_t w = size_t(picture.width);
    for (size_t y = size_t(first); y < size_t(first + rows); ++y) {
        for (size_t x = 0; x < w; ++x) {
            uint8_t* pixel = &picture.rgba[(y * w + x) * 4];
            const size_t at = (y * w + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const double value = pixel[3] == 0 ? 0 : paint.rgb[at + c] + grain * paint.grain[at + c];
                pixel[c] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
            }
        }
    }
}

struct Written {
    std::string path;
    size_t pixels = 0;
    size_t bytes = 0;
};

// How many bytes a pixel an opaque picture's file holds at each strength of grain: measured once
// on a few painted samples, so that a picture's grain is read off it without trial encodes.
class DensityCurve {
  public:
    DensityCurve(int jobs) {
        m_grains = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 19, 22, 26, 30, 36, 42, 50, 60, 72, 84, 96};
        m_density.assign(m_grains.size(), 0);
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t i = next++; i < m_grains.size(); i = next++) m_density[i] = measure(m_grains[i]);
        };
        std::vector<std::thread> workers;
        for (int i = 1; i < jobs; ++i) workers.emplace_back(work);
        work();
        for (std::thread& worker : workers) worker.join();
        // Kept rising, so that it reads back one way.
        for (size_t i = 1; i < m_density.size(); ++i) m_density[i] = std::max(m_density[i], m_density[i - 1]);
    }
    // The grain at which an opaque picture holds `density` bytes a pixel (the strongest when none does).
    double grainFor(double density) const {
        if (density <= m_density.front()) return m_grains.front();
        for (size_t i = 1; i < m_density.size(); ++i) {
            if (density <= m_density[i]) {
                const double span = m_density[i] - m_density[i - 1];
                const double t = span > 0 ? (density - m_density[i - 1]) / span : 0;
                return m_grains[i - 1] + t * (m_grains[i] - m_grains[i - 1]);
            }
        }
        return m_grains.back();
    }

  private:
    static double measure(double grain) {
        const int kSamples = 2, kSide = 320;
        double bytes = 0;
        for (int sample = 0; sample < kSamples; ++sample) {
            Picture picture;
            picture.width = picture.height = kSide;
            picture.rgba.assign(size_t(kSide) * kSide * 4, 255);
            const Paint paint = paintFor(picture, 7919 * uint64_t(sample + 1));
            applyPaint(paint, grain, 0, kSide, picture);
            std::vector<uint8_t> out;
            if (encodePng(picture, 0, kSide, out)) bytes += double(out.size());
        }
        return bytes / (double(kSamples) * kSide * kSide);
    }

    std::vector<double> m_grains;
    std::vector<double> m_density;
};

// Paints the picture at `source` and writes it to `target` at about `bytesPerPixel`: the clear
// pixels hold next to nothing, so the painted ones carry the picture's share.
bool repaint(const fs::path& source, const fs::path& target, const std::string& name, double bytesPerPixel,
             const DensityCurve& curve, Written& written, std::string& why) {
    Picture picture;
    if (!readPng(source.string(), picture)) {
        why = "not a PNG the library reads";
        return false;
    }
    const size_t pixels = size_t(picture.width) * size_t(picture.height);
    size_t painted = 0;
    for (size_t i = 0; i < pixels; ++i) painted += picture.rgba[i * 4 + 3] != 0 ? 1 : 0;
    const double share = pixels > 0 ? double(std::max<size_t>(painted, 1)) / double(pixels) : 1;
    const Paint paint = paintFor(picture, hashOf(name));
    applyPaint(paint, curve.grainFor(bytesPerPixel / share), 0, picture.height, picture);
    std::vector<uint8_t> bytes;
    if (!encodePng(picture, 0, picture.height, bytes)) {
        why = "the picture would not encode";
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.good()) {
        why = "cannot write " + target.string();
        return false;
    }
    written.path = name;
    written.pixels = pixels;
    written.bytes = bytes.size();
    return true;
}

bool isPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[8] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    return in.gcount() == 8 && png_sig_cmp(head, 0, 8) == 0;
}

int usage() {
    std::fprintf(stderr, "usage: artset SOURCE TARGET [--bytes-per-pixel N] [--jobs N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const fs::path source = argv[1], target = argv[2];
    double bytesPerPixel = 2;
    int jobs = 4;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        char* end = nullptr;
        const double value = std::strtod(argv[i + 1], &end);
        if (end == argv[i + 1] || *end != '\0' || !(value > 0)) return usage();
        if (option == "--bytes-per-pixel") {
            bytesPerPixel = value;
        } else if (option == "--jobs") {
            jobs = std::clamp(static_cast<int>(value), 1, 64);
        } else {
            return usage();
        }
    }
    if ((argc - 3) % 2 != 0) return usage();
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        std::fprintf(stderr, "artset: no folder %s\n", source.c_str());
        return 1;
    }
    // Only a folder of this tool's own is removed before it is written again.
    if (fs::exists(target, error)) {
        if (!fs::exists(target / kMark, error)) {
            std::fprintf(stderr, "artset: %s exists and is not a folder artset wrote\n", target.c_str());
            return 1;
        }
        fs::remove_all(target, error);
        if (error) {
            std::fprintf(stderr, "artset: cannot remove %s: %s\n", target.c_str(), error.message().c_str());
            return 1;
        }
    }
    fs::create_directories(target, error);
    std::ofstream(target / kMark) << "written by tools/artset from " << fs::absolute(source).string() << "\n";

    // The files in a fixed order; folders made, other files copied, pictures kept for the workers.
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(source, error); !error && it != fs::end(it);
         it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(fs::relative(it->path(), source));
    }
    if (error) {
        std::fprintf(stderr, "artset: cannot list %s: %s\n", source.c_str(), error.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    std::vector<fs::path> pictures;
    for (const fs::path& file : files) {
        fs::create_directories((target / file).parent_path(), error);
        if (isPng(source / file)) {
            pictures.push_back(file);
        } else {
            fs::copy_file(source / file, target / file, fs::copy_options::overwrite_existing, error);
            if (error) {
                std::fprintf(stderr, "artset: cannot copy %s: %s\n", file.c_str(), error.message().c_str());
                return 1;
            }
        }
    }

    const DensityCurve curve(jobs);
    std::vector<Written> written(pictures.size());
    std::atomic<size_t> nextPicture{0};
    std::atomic<bool> failed{false};
    std::mutex reportLock;
    auto work = [&] {
        for (size_t i = nextPicture++; i < pictures.size() && !failed; i = nextPicture++) {
            std::string why;
            if (!repaint(source / pictures[i], target / pictures[i], pictures[i].generic_string(), bytesPerPixel,
                         curve, written[i], why)) {
                const std::lock_guard<std::mutex> lock(reportLock);
                std::fprintf(stderr, "artset: %s: %s\n", pictures[i].c_str(), why.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < jobs; ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (failed) return 1;

    std::sort(written.begin(), written.end(),
              [](const Written& a, const Written& b) { return a.pixels != b.pixels ? a.pixels > b.pixels : a.path < b.path; });
    size_t pixels = 0, bytes = 0, largestPixels = 0, largestBytes = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        pixels += written[i].pixels;
        bytes += written[i].bytes;
        if (i < size_t(kLargest)) {
            largestPixels += written[i].pixels;
            largestBytes += written[i].bytes;
        }
    }
    std::printf("artset: %zu pictures repainted, %zu files copied into %s\n", pictures.size(),
                files.size() - pictures.size(), target.c_str());
    std::printf("artset: %.3f bytes a pixel over the set (%.1f MB), %.3f over its %d largest\n",
                pixels ? double(bytes) / double(pixels) : 0.0, bytes / 1e6,
                largestPixels ? double(largestBytes) / double(largestPixels) : 0.0, kLargest);
    return 0;
}
