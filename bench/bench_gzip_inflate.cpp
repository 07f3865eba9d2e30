// Inflates one gzip member of a few MB of mixed text and binary data with the
// game's reader, with zlib's inflate and with libdeflate, side by side.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GZIP.h"

namespace {

// Deterministic generator, so every run measures the same data.
class Lcg {
public:
    explicit Lcg(uint64_t seed) : m_state(seed) {}
    uint32_t next() {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(m_state >> 33);
    }
    uint32_t below(uint32_t n) { return next() % n; }

private:
    uint64_t m_state;
};

// Chunks of word text, of fixed-layout binary records and of noise.
std::vector<unsigned char> makeContent(size_t size) {
    Lcg rng(20261227);
    std::vector<std::string> words;
    for (int i = 0; i < 2000; ++i) {
        std::string w;
        const uint32_t len = 2 + rng.below(9);
        for (uint32_t k = 0; k < len; ++k) {
            w.push_back(static_cast<char>('a' + rng.below(26)));
        }
        words.push_back(w);
    }
    std::vector<unsigned char> out;
    out.reserve(size);
    uint32_t recordId = 0;
    while (out.size() < size) {
        const uint32_t kind = rng.below(10);
        if (kind < 6) {  // text: words with a skewed choice, lines of about 80 bytes
            size_t line = 0;
            for (int i = 0; i < 400; ++i) {
                const uint32_t r = rng.below(2000);
                const std::string& w = words[(r * r) / 2000];
                out.insert(out.end(), w.begin(), w.end());
                line += w.size() + 1;
                out.push_back(line > 80 ? '\n' : ' ');
                if (line > 80) {
                    line = 0;
                }
            }
        } else if (kind < 9) {  // records: id, small counters, a flag, a short name
            for (int i = 0; i < 200; ++i) {
                const uint32_t fields[4] = {recordId++, rng.below(100), rng.below(5000), rng.below(2)};
                for (uint32_t f : fields) {
                    for (int b = 3; b >= 0; --b) {
                        out.push_back(static_cast<unsigned char>(f >> (8 * b)));
                    }
                }
                const std::string& w = words[rng.below(50)];
                out.push_back(0);
                out.push_back(static_cast<unsigned char>(w.size()));
                out.insert(out.end(), w.begin(), w.end());
            }
        } else {  // noise
            for (int i = 0; i < 2048; ++i) {
                out.push_back(static_cast<unsigned char>(rng.next()));
            }
        }
    }
    out.resize(size);
    return out;
}

std::vector<unsigned char> gzipWithZlib(const std::vector<unsigned char>& content) {
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        std::abort();
    }
    std::vector<unsigned char> out(deflateBound(&z, content.size()) + 64);
    z.next_in = const_cast<unsigned char*>(content.data());
    z.avail_in = static_cast<uInt>(content.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) {
        std::abort();
    }
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct Data {
    std::vector<unsigned char> content;
    std::vector<unsigned char> gz;
    DynArray<signed char> gzArray;
};

const Data& data() {
    static const Data* d = [] {
        Data* made = new Data;
        made->content = makeContent(4 * 1024 * 1024);
        made->gz = gzipWithZlib(made->content);
        made->gzArray = DynArray<signed char>(static_cast<int>(made->gz.size()));
        std::memcpy(made->gzArray.getPtr(), made->gz.data(), made->gz.size());
        // Every decoder must give the content back before it is timed.
        DynArray<signed char> check = GZIP::inflate(made->gzArray);
        if (check.length() != static_cast<int>(made->content.size()) ||
            std::memcmp(check.getPtr(), made->content.data(), made->content.size()) != 0) {
            std::fprintf(stderr, "GZIP::inflate gave a different content\n");
            std::abort();
        }
        return made;
    }();
    return *d;
}

void BM_GZIP_inflate(benchmark::State& state) {
    const Data& d = data();
    DynArray<signed char> in = d.gzArray;
    for (auto _ : state) {
        DynArray<signed char> out = GZIP::inflate(in);
        benchmark::DoNotOptimize(out.getPtr());
        if (out.length() != static_cast<int>(d.content.size())) {
            state.SkipWithError("inflate failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(d.content.size()));
    state.counters["ratio_in_out"] = static_cast<double>(d.gz.size()) / static_cast<double>(d.content.size());
}

void BM_zlib_inflate(benchmark::State& state) {
    const Data& d = data();
    for (auto _ : state) {
        // The output buffer is made on each call, as GZIP::inflate makes its array.
        std::unique_ptr<unsigned char[]> out(new unsigned char[d.content.size()]);
        z_stream z{};
        inflateInit2(&z, 15 + 16);  // gzip wrapper: header, CRC-32 and size are checked
        z.next_in = const_cast<unsigned char*>(d.gz.data());
        z.avail_in = static_cast<uInt>(d.gz.size());
        z.next_out = out.get();
        z.avail_out = static_cast<uInt>(d.content.size());
        const int rc = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        benchmark::DoNotOptimize(out.get());
        if (rc != Z_STREAM_END) {
            state.SkipWithError("zlib inflate failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(d.content.size()));
}

void BM_libdeflate_gzip_decompress(benchmark::State& state) {
    const Data& d = data();
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> out(new unsigned char[d.content.size()]);
        size_t produced = 0;
        const libdeflate_result rc = libdeflate_gzip_decompress(decompressor, d.gz.data(), d.gz.size(),
                                                                out.get(), d.content.size(), &produced);
        benchmark::DoNotOptimize(out.get());
        if (rc != LIBDEFLATE_SUCCESS || produced != d.content.size()) {
            state.SkipWithError("libdeflate failed");
            break;
        }
    }
    libdeflate_free_decompressor(decompressor);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(d.content.size()));
}

}  // namespace

BENCHMARK(BM_GZIP_inflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_zlib_inflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_libdeflate_gzip_decompress)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
