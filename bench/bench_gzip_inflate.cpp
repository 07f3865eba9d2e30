// Inflates gzip members with the game's reader, with zlib's inflate and with libdeflate, side
// by side, for several kinds of members (the benchmark's argument): 0, one member of 4 MB of
// mixed text, records and noise; 1, one member of 4 MB of word text; 2, one member of 4 MB of
// PNG picture data (the filtered rows of pictures like painted art: smooth fields, a stripe and
// grain); 3, 2,000 small members of 256 bytes to 4 KB of text and records, as a download of many
// small files brings. Every member is inflated each iteration; the bytes are the content's.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Word text: a skewed choice of words, lines of about 80 bytes.
void appendText(Lcg& rng, const std::vector<std::string>& words, size_t size, std::vector<unsigned char>& out) {
    size_t line = 0;
    const size_t end = out.size() + size;
    while (out.size() < end) {
        const uint32_t r = rng.below(2000);
        const std::string& w = words[(r * r) / 2000];
        out.insert(out.end(), w.begin(), w.end());
        line += w.size() + 1;
        out.push_back(line > 80 ? '\n' : ' ');
        if (line > 80) {
            line = 0;
        }
    }
    out.resize(end);
}

// Fixed-layout records: id, small counters, a flag, a short name.
void appendRecords(Lcg& rng, const std::vector<std::string>& words, int count, uint32_t& recordId,
                   std::vector<unsigned char>& out) {
    for (int i = 0; i < count; ++i) {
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
}

std::vector<std::string> makeWords(Lcg& rng) {
    std::vector<std::string> words;
    for (int i = 0; i < 2000; ++i) {
        std::string w;
        const uint32_t len = 2 + rng.below(9);
        for (uint32_t k = 0; k < len; ++k) {
            w.push_back(static_cast<char>('a' + rng.below(26)));
        }
        words.push_back(w);
    }
    return words;
}

// Chunks of word text, of fixed-layout binary records and of noise.
std::vector<unsigned char> makeMixed(size_t size) {
    Lcg rng(20261227);
    const std::vector<std::string> words = makeWords(rng);
    std::vector<unsigned char> out;
    out.reserve(size);
    uint32_t recordId = 0;
    while (out.size() < size) {
        const uint32_t kind = rng.below(10);
        if (kind < 6) {
            appendText(rng, words, 3200, out);
        } else if (kind < 9) {
            appendRecords(rng, words, 200, recordId, out);
        } else {  // noise
            for (int i = 0; i < 2048; ++i) {
                out.push_back(static_cast<unsigned char>(rng.next()));
            }
        }
    }
    out.resize(size);
    return out;
}

std::vector<unsigned char> makeText(size_t size) {
    Lcg rng(20261228);
    const std::vector<std::string> words = makeWords(rng);
    std::vector<unsigned char> out;
    appendText(rng, words, size, out);
    return out;
}

// RGBA rows of 512 pixels, each behind its filter byte (Sub, Up or Paeth by turns, applied as a PNG
// writer does): colour fields that change slowly along and across the rows, a stripe across them,
// and grain of +-8 levels (packed to about 0.3 of its size, 1.2 bytes a pixel).
std::vector<unsigned char> makePngData(size_t size) {
    Lcg rng(20261229);
    const int width = 512;
    const size_t rowBytes = size_t(width) * 4;
    std::vector<unsigned char> previous(rowBytes, 0), row(rowBytes);
    std::vector<unsigned char> out;
    out.reserve(size + rowBytes + 1);
    for (int y = 0; out.size() < size; ++y) {
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(rng.below(17)) - 8;
            const bool stripe = std::abs((x + y) % 700 - 350) < 40;
            const int base[3] = {120 + (x / 6 + y / 9) % 60, 90 + (x / 11) % 50 + (y / 5) % 30, 60 + (y / 7) % 80};
            for (int c = 0; c < 3; ++c) {
                row[size_t(x) * 4 + size_t(c)] =
                    static_cast<unsigned char>(std::clamp(base[c] + (stripe ? 70 : 0) + grain, 0, 255));
            }
            row[size_t(x) * 4 + 3] = 255;
        }
        const int filter = 1 + y % 3;  // Sub, Up, Paeth
        out.push_back(static_cast<unsigned char>(filter == 3 ? 4 : filter));
        for (size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= 4 ? row[i - 4] : 0, up = previous[i], upLeft = i >= 4 ? previous[i - 4] : 0;
            int predicted = 0;
            if (filter == 1) {
                predicted = left;
            } else if (filter == 2) {
                predicted = up;
            } else {
                const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up),
                          pc = std::abs(p - upLeft);
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
            }
            out.push_back(static_cast<unsigned char>(row[i] - predicted));
        }
        previous = row;
    }
    out.resize(size);
    return out;
}

// Small files of text and records, 256 bytes to 4 KB each.
std::vector<std::vector<unsigned char>> makeSmallFiles(int count) {
    Lcg rng(20261230);
    const std::vector<std::string> words = makeWords(rng);
    std::vector<std::vector<unsigned char>> files;
    uint32_t recordId = 0;
    for (int i = 0; i < count; ++i) {
        std::vector<unsigned char> file;
        const size_t size = 256 + rng.below(4096 - 256);
        if (i % 2 == 0) {
            appendText(rng, words, size, file);
        } else {
            while (file.size() < size) appendRecords(rng, words, 8, recordId, file);
            file.resize(size);
        }
        files.push_back(std::move(file));
    }
    return files;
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

struct Member {
    std::vector<unsigned char> content;
    std::vector<unsigned char> gz;
    DynArray<signed char> gzArray;
};

struct Members {
    std::vector<Member> members;
    size_t contentBytes = 0;
    size_t gzBytes = 0;
};

const int kKinds = 4;
const int kSmallMembers = 2000;

Members makeMembers(int kind) {
    std::vector<std::vector<unsigned char>> contents;
    const size_t size = 4 * 1024 * 1024;
    if (kind == 0) {
        contents.push_back(makeMixed(size));
    } else if (kind == 1) {
        contents.push_back(makeText(size));
    } else if (kind == 2) {
        contents.push_back(makePngData(size));
    } else {
        contents = makeSmallFiles(kSmallMembers);
    }
    Members made;
    for (std::vector<unsigned char>& content : contents) {
        Member member;
        member.content = std::move(content);
        member.gz = gzipWithZlib(member.content);
        member.gzArray = DynArray<signed char>(static_cast<int>(member.gz.size()));
        std::memcpy(member.gzArray.getPtr(), member.gz.data(), member.gz.size());
        // Every decoder must give the content back before it is timed.
        DynArray<signed char> check = GZIP::inflate(member.gzArray);
        if (check.length() != static_cast<int>(member.content.size()) ||
            std::memcmp(check.getPtr(), member.content.data(), member.content.size()) != 0) {
            std::fprintf(stderr, "GZIP::inflate gave a different content\n");
            std::abort();
        }
        made.contentBytes += member.content.size();
        made.gzBytes += member.gz.size();
        made.members.push_back(std::move(member));
    }
    return made;
}

const Members& members(int kind) {
    static Members* s_kinds[kKinds] = {};
    if (s_kinds[kind] == nullptr) s_kinds[kind] = new Members(makeMembers(kind));
    return *s_kinds[kind];
}

void report(benchmark::State& state, const Members& set) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.contentBytes));
    state.counters["members"] = static_cast<double>(set.members.size());
    state.counters["ratio_in_out"] = static_cast<double>(set.gzBytes) / static_cast<double>(set.contentBytes);
}

void BM_GZIP_inflate(benchmark::State& state) {
    const Members& set = members(static_cast<int>(state.range(0)));
    std::vector<DynArray<signed char>> inputs;
    for (const Member& member : set.members) inputs.push_back(member.gzArray);
    for (auto _ : state) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            DynArray<signed char> out = GZIP::inflate(inputs[i]);
            benchmark::DoNotOptimize(out.getPtr());
            if (out.length() != static_cast<int>(set.members[i].content.size())) {
                state.SkipWithError("inflate failed");
                return;
            }
        }
    }
    report(state, set);
}

void BM_zlib_inflate(benchmark::State& state) {
    const Members& set = members(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Member& member : set.members) {
            // The output buffer is made on each call, as GZIP::inflate makes its array.
            std::unique_ptr<unsigned char[]> out(new unsigned char[member.content.size()]);
            z_stream z{};
            inflateInit2(&z, 15 + 16);  // gzip wrapper: header, CRC-32 and size are checked
            z.next_in = const_cast<unsigned char*>(member.gz.data());
            z.avail_in = static_cast<uInt>(member.gz.size());
            z.next_out = out.get();
            z.avail_out = static_cast<uInt>(member.content.size());
            const int rc = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            benchmark::DoNotOptimize(out.get());
            if (rc != Z_STREAM_END) {
                state.SkipWithError("zlib inflate failed");
                return;
            }
        }
    }
    report(state, set);
}

void BM_libdeflate_gzip_decompress(benchmark::State& state) {
    const Members& set = members(static_cast<int>(state.range(0)));
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        for (const Member& member : set.members) {
            std::unique_ptr<unsigned char[]> out(new unsigned char[member.content.size()]);
            size_t produced = 0;
            const libdeflate_result rc = libdeflate_gzip_decompress(
                decompressor, member.gz.data(), member.gz.size(), out.get(), member.content.size(), &produced);
            benchmark::DoNotOptimize(out.get());
            if (rc != LIBDEFLATE_SUCCESS || produced != member.content.size()) {
                state.SkipWithError("libdeflate failed");
                libdeflate_free_decompressor(decompressor);
                return;
            }
        }
    }
    libdeflate_free_decompressor(decompressor);
    report(state, set);
}

}  // namespace

// The argument is the kind of members (see the top).
BENCHMARK(BM_GZIP_inflate)->ArgName("kind")->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_zlib_inflate)->ArgName("kind")->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_libdeflate_gzip_decompress)->ArgName("kind")->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
