#include "engine/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Surface.h"
#include "engine/shader/ShaderProgram.h"

namespace engine {

namespace {

// (a * b + 127) / 255, without the division.
inline int mul255(int a, int b) {
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Screen coordinates far outside the frame are held to a range the pixel boxes can take.
constexpr double kCoordinateLimit = double(1 << 30);
inline int toPixel(double v) {
    if (!(v > -kCoordinateLimit)) return v != v ? 0 : -(1 << 30);  // NaN counts as 0
    if (v > kCoordinateLimit) return 1 << 30;
    return int(v);
}

enum class SpanBlend { Replace, Premultiplied, Straight };

inline void put(unsigned char* out, int r, int g, int b, int a) {
    out[0] = (unsigned char)r, out[1] = (unsigned char)g, out[2] = (unsigned char)b,
    out[3] = (unsigned char)a;
}

// One pixel of the span path. Both blends are written without their shortcuts: an opaque source gives
// s + d·0 = s and a clear one 0 + d·1 = d, the same bytes the triangle path writes for them.
template <SpanBlend kBlend>
inline void blendPixel(unsigned char* out, int sr, int sg, int sb, int sa) {
    if (kBlend == SpanBlend::Replace) {
        put(out, sr, sg, sb, sa);
    } else if (kBlend == SpanBlend::Premultiplied) {
        const int k = 255 - sa;
        put(out, std::min(255, sr + mul255(out[0], k)), std::min(255, sg + mul255(out[1], k)),
            std::min(255, sb + mul255(out[2], k)), std::min(255, sa + mul255(out[3], k)));
    } else {
        const int k = 255 - sa;
        put(out, std::min(255, mul255(sr, sa) + mul255(out[0], k)),
            std::min(255, mul255(sg, sa) + mul255(out[1], k)),
            std::min(255, mul255(sb, sa) + mul255(out[2], k)),
            std::min(255, mul255(sa, sa) + mul255(out[3], k)));
    }
}

#ifdef __SSE2__
// mul255 on eight 16-bit lanes.
inline __m128i mul255x8(__m128i a, __m128i b) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha in all four of its lanes (two pixels of 16-bit lanes).
inline __m128i alphas(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels (16-bit lanes) of source s over destination d; the result before the saturating pack.
template <SpanBlend kBlend>
inline __m128i blendLanes(__m128i s, __m128i d) {
    const __m128i a = alphas(s);
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    if (kBlend == SpanBlend::Premultiplied) return _mm_add_epi16(s, mul255x8(d, k));
    return _mm_add_epi16(mul255x8(s, a), mul255x8(d, k));
}
#endif

// One row of an upright quad: texels (the column table holds each column's byte offset into the
// texel row) modulated by the colour, blended into out. Untextured: the colour alone.
template <SpanBlend kBlend, bool kTextured, bool kModulate>
void spanRow(unsigned char* out, const unsigned char* texRow, const int* columns, bool contiguous, int n,
             const int colour[4]) {
    const int cr = colour[0], cg = colour[1], cb = colour[2], ca = colour[3];
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint =
        _mm_set_epi16(short(ca), short(cb), short(cg), short(cr), short(ca), short(cb), short(cg), short(cr));
    const __m128i plain = _mm_packus_epi16(tint, tint);  // the colour as four pixels of bytes
    const __m128i opaque = _mm_set1_epi8(char(0xFF));
    for (; i + 4 <= n; i += 4, out += 16) {
        __m128i src = plain;
        if (kTextured && contiguous) {
            src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texRow + columns[0] + i * 4));
        } else if (kTextured) {
            uint32_t t[4];
            for (int k = 0; k < 4; ++k) std::memcpy(&t[k], texRow + columns[i + k], 4);
            src = _mm_set_epi32(int(t[3]), int(t[2]), int(t[1]), int(t[0]));
        }
        if (kTextured && kModulate) {
            src = _mm_packus_epi16(mul255x8(_mm_unpacklo_epi8(src, zero), tint),
                                   mul255x8(_mm_unpackhi_epi8(src, zero), tint));
        }
        if (kBlend != SpanBlend::Replace) {
            // Four opaque sources are written as they are; four clear ones leave the row alone.
            const int alphaBits = _mm_movemask_epi8(_mm_cmpeq_epi8(src, opaque)) & 0x8888;
            if (alphaBits != 0x8888) {
                if (kBlend == SpanBlend::Premultiplied &&
                    _mm_movemask_epi8(_mm_cmpeq_epi8(src, zero)) == 0xFFFF)
                    continue;
                const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
                const __m128i lo =
                    blendLanes<kBlend>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
                const __m128i hi =
                    blendLanes<kBlend>(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
                src = _mm_packus_epi16(lo, hi);
            }
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), src);
    }
#endif
    for (; i < n; ++i, out += 4) {
        int sr = cr, sg = cg, sb = cb, sa = ca;
        if (kTextured) {
            const unsigned char* t = contiguous ? texRow + columns[0] + i * 4 : texRow + columns[i];
            if (kModulate) {
                sr = mul255(t[0], cr), sg = mul255(t[1], cg), sb = mul255(t[2], cb), sa = mul255(t[3], ca);
            } else {
                sr = t[0], sg = t[1], sb = t[2], sa = t[3];
            }
        }
        blendPixel<kBlend>(out, sr, sg, sb, sa);
    }
}

using SpanRowFn = void (*)(unsigned char*, const unsigned char*, const int*, bool, int, const int[4]);

template <SpanBlend kBlend>
SpanRowFn spanRowFor(bool textured, bool modulate) {
    if (!textured) return &spanRow<kBlend, false, false>;
    return modulate ? &spanRow<kBlend, true, true> : &spanRow<kBlend, true, false>;
}

// The factor (0..255) a blend mode gives for one pixel.
inline int blendFactor(gl::GLenum mode, int srcA, int dstA) {
    switch (mode) {
        case gl::ZERO:
            return 0;
        case gl::ONE:
            return 255;
        case gl::SRC_ALPHA:
            return srcA;
        case gl::ONE_MINUS_SRC_ALPHA:
            return 255 - srcA;
        case gl::DST_ALPHA:
            return dstA;
        case gl::ONE_MINUS_DST_ALPHA:
            return 255 - dstA;
        default:
            return 255;
    }
}

// One source pixel blended into out with the blend's two modes; the common
// over-blends of an opaque or empty pixel skip the arithmetic.
inline void blendPixel(unsigned char* out, int sr, int sg, int sb, int sa, gl::GLenum srcMode, gl::GLenum dstMode) {
    const bool overPremultiplied = srcMode == gl::ONE && dstMode == gl::ONE_MINUS_SRC_ALPHA;
    const bool overStraight = srcMode == gl::SRC_ALPHA && dstMode == gl::ONE_MINUS_SRC_ALPHA;
    const bool replace = srcMode == gl::ONE && dstMode == gl::ZERO;
    if (replace || ((overPremultiplied || overStraight) && sa == 255)) {
        out[0] = (unsigned char)sr, out[1] = (unsigned char)sg, out[2] = (unsigned char)sb;
        out[3] = (unsigned char)sa;
        return;
    }
    if (overStraight && sa == 0) return;
    if (overPremultiplied && sa == 0 && sr == 0 && sg == 0 && sb == 0) return;
    int dr = out[0], dg = out[1], db = out[2], da = out[3];
    int sf = blendFactor(srcMode, sa, da);
    int df = blendFactor(dstMode, sa, da);
    out[0] = (unsigned char)std::min(255, mul255(sr, sf) + mul255(dr, df));
    out[1] = (unsigned char)std::min(255, mul255(sg, sf) + mul255(dg, df));
    out[2] = (unsigned char)std::min(255, mul255(sb, sf) + mul255(db, df));
    out[3] = (unsigned char)std::min(255, mul255(sa, sf) + mul255(da, df));
}

inline bool isTopLeft(float dx, float dy) {
    return dy < 0 || (dy == 0 && dx < 0);
}

struct ScreenVertex {
    float x, y;
    float r, g, b, a;
    float u, v;
};

}  // namespace

// Worker threads that run one job together with the calling thread.
class Renderer::Pool {
  public:
    explicit Pool(int workers) {
        for (int i = 1; i <= workers; ++i) m_vThreads.emplace_back([this, i]() { loop(i); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_vThreads) t.join();
    }
    int workers() const { return int(m_vThreads.size()); }
    // job(0) on the calling thread and job(i) on worker i; returns when all have returned.
    void run(const std::function<void(int)>& job) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pJob = &job;
            m_nRunning = int(m_vThreads.size());
            ++m_uGeneration;
        }
        m_wake.notify_all();
        job(0);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this]() { return m_nRunning == 0; });
        m_pJob = nullptr;
    }

  private:
    void loop(int index) {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&]() { return m_bStop || m_uGeneration != seen; });
                if (m_bStop) return;
                seen = m_uGeneration;
                job = m_pJob;
            }
            (*job)(index);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (--m_nRunning == 0) m_done.notify_one();
        }
    }

    std::vector<std::thread> m_vThreads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_pJob = nullptr;
    int m_nRunning = 0;
    uint64_t m_uGeneration = 0;
    bool m_bStop = false;
};

namespace {

// Rows a thread takes at a time.
const int kBandRows = 16;
// A batch that covers fewer rows than this, summed over its draws, is rasterised by the calling
// thread alone: waking the others would cost more.
const int64_t kThreadedRows = 4096;

}  // namespace

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() {
    const unsigned cores = std::thread::hardware_concurrency();
    m_nThreads = int(std::min(8u, std::max(1u, cores)));
    m_vScratch.resize(1);
}

Renderer::~Renderer() = default;

void Renderer::setThreadCount(int count) {
    if (!ENGINE_ASSERT(count >= 1)) count = 1;
    flush();
    m_nThreads = std::min(count, 64);
}

void Renderer::textureChanging(gl::GLuint texture) {
    // The pixels made for the waiting draws are the images those draws wanted.
    if (m_bMakingPixels) return;
    for (const Command& c : m_vCommands) {
        if ((c.tex != nullptr || c.texToCome) && (texture == 0 || c.state.texture == texture)) {
            flush();
            return;
        }
    }
}

void Renderer::makeWantedPixels() {
    if (m_bMakingPixels) return;
    m_bMakingPixels = true;
    gl::makeWantedPixels();
    for (Command& c : m_vCommands) {
        if (!c.texToCome) continue;
        c.texToCome = false;
        if (hasImage(c.state)) {
            c.tex = gl::textureImage(c.state.texture);
        } else {
            c.count = 0;
        }
    }
    m_bMakingPixels = false;
}

void Renderer::flush() {
    makeWantedPixels();
    if (m_vCommands.empty()) return;
    const int fh = m_frame.getHeight();
    const int threads = m_nWaitingRows >= kThreadedRows ? m_nThreads : 1;
    if (int(m_vScratch.size()) < threads) m_vScratch.resize(size_t(threads));
    if (threads == 1) {
        for (const Command& c : m_vCommands) execute(c, 0, fh, m_vScratch[0]);
    } else {
        if (!m_pPool || m_pPool->workers() != threads - 1) {
            m_pPool.reset();
            m_pPool.reset(new Pool(threads - 1));
        }
        std::atomic<int> next(0);
        const int bands = (fh + kBandRows - 1) / kBandRows;
        m_pPool->run([&](int worker) {
            Scratch& scratch = m_vScratch[size_t(worker)];
            for (int band = next.fetch_add(1); band < bands; band = next.fetch_add(1)) {
                const int lo = band * kBandRows, hi = std::min(fh, lo + kBandRows);
                for (const Command& c : m_vCommands) {
                    if (c.rowHi > lo && c.rowLo < hi) execute(c, lo, hi, scratch);
                }
            }
        });
    }
    m_vCommands.clear();
    m_vVertices.clear();
    m_vFragments.clear();
    m_nWaitingRows = 0;
}

void Renderer::setFrameSize(int width, int height) {
    if (!ENGINE_ASSERT(width >= 0 && height >= 0)) return;
    if (width != m_frame.getWidth() || height != m_frame.getHeight()) flush();
    if (width != m_frame.getWidth() || height != m_frame.getHeight()) m_frame.setSize(width, height);
    if (m_fDesignW <= 0 || m_fDesignH <= 0)
        setDesignSize(float(width), float(height));
    else
        setDesignSize(m_fDesignW, m_fDesignH);
}

void Renderer::setDesignSize(float width, float height) {
    if (!ENGINE_ASSERT(width > 0 && height > 0)) return;
    flush();
    m_fDesignW = width;
    m_fDesignH = height;
    m_fScaleX = m_frame.getWidth() > 0 ? float(m_frame.getWidth()) / width : 1.0f;
    m_fScaleY = m_frame.getHeight() > 0 ? float(m_frame.getHeight()) / height : 1.0f;
}

void Renderer::clearDrawLog() {
    m_nLogSize = 0;
}

DrawRecord& Renderer::appendRecord() {
    if (m_nLogSize == m_vLog.size()) {
        m_vLog.emplace_back();
        m_vLogKeys.emplace_back();
    }
    return m_vLog[m_nLogSize++];
}

void Renderer::beginFrame() {
    flush();
    if (m_bRaster) m_frame.clear();
    clearDrawLog();
    gl::resetDrawCalls();
}

void Renderer::endFrame() {
    flush();
    ++m_nFrames;
}

// The frame follows the surface: its frame size in pixels (the design size when
// none is set) and the design size in points.
void Renderer::installIntoDirector() {
    Director::getInstance()->setDrawHooks(
        [this]() {
            Director* director = Director::getInstance();
            Size design = director->getWinSize();
            Size pixels = design;
            if (Surface* surface = director->getOpenSurface()) {
                const Size& fs = surface->getFrameSize();
                if (fs.width > 0 && fs.height > 0) pixels = fs;
            }
            setFrameSize(int(pixels.width), int(pixels.height));
            setDesignSize(design.width, design.height);
            MatrixStack::getInstance().reset();
            beginFrame();
        },
        [this]() { endFrame(); });
}

void Renderer::draw(gl::GLenum mode, const RenderVertex* vertices, int count, const DrawState& state) {
    if (!ENGINE_ASSERT(vertices || count == 0)) return;
    // Every field is written: the record may hold an earlier draw's.
    DrawRecord& rec = appendRecord();
    ShaderProgram* program = ShaderProgram::programForName(state.program);
    if (program) {
        // The slot's key is copied again only when it may differ: another program, or a key set since.
        LogKey& key = m_vLogKeys[m_nLogSize - 1];
        const uint64_t keysSet = ShaderProgram::keysSet();
        if (key.program != state.program || key.keysSet != keysSet) {
            rec.program = program->getKey();
            key.program = state.program;
            key.keysSet = keysSet;
        }
        const auto& uniforms = program->getUniforms().values();
        if (!uniforms.empty() || !rec.uniforms.empty()) rec.uniforms.assign(uniforms.begin(), uniforms.end());
    } else {
        rec.program.clear();
        rec.uniforms.clear();
        m_vLogKeys[m_nLogSize - 1] = LogKey();
    }
    bool textured = state.textured && (!program || program->usesTexture());
    // A texture whose pixels are made at its first use has them made from its first draw on,
    // rasterised or not (a frame nobody looks at costs what it would on a screen), and ready by
    // the flush that rasterises it: the frame goes on recording meanwhile.
    const bool texToCome = textured && !gl::hasPixelsYet(state.texture);
    // A draw that can touch no pixel of the frame (wholly outside it or its scissor box) shows
    // nothing of its picture: it is recorded, but neither wants the picture's pixels nor waits
    // to be rasterised.
    const bool shows = touchesFrame(vertices, count, state);
    if (texToCome && shows) gl::wantPixels(state.texture);
    rec.texture = textured ? state.texture : 0;
    rec.blendSrc = state.blendSrc;
    rec.blendDst = state.blendDst;
    rec.vertexCount = count;
    for (int i = 0; i < 4; ++i) {
        const bool given = i < count;
        rec.quadPositions[size_t(i)] = given ? Point(vertices[i].x, vertices[i].y) : Point();
        rec.quadTexCoords[size_t(i)] = given ? Point(vertices[i].u, vertices[i].v) : Point();
    }
    rec.scissorEnabled = state.scissorEnabled;
    rec.scissorBox = state.scissorBox;

    DrawState effective = state;
    effective.textured = textured;
    const int fw = m_frame.getWidth(), fh = m_frame.getHeight();
    if (!m_bRaster || fw == 0 || fh == 0 || !shows) return;
    if (textured && !texToCome && !hasImage(effective)) return;
    if (mode != gl::TRIANGLES && mode != gl::TRIANGLE_STRIP && mode != gl::TRIANGLE_FAN) {
        ENGINE_ASSERT(mode == gl::TRIANGLES);
        return;
    }
    // The rows it can touch: its vertices' rows, a row wider on each side, inside the scissor.
    int rowLo = 0, rowHi = fh;
    float ylo = 0, yhi = 0;
    bool finite = count > 0;
    for (int i = 0; i < count && finite; ++i) {
        const float y = vertices[i].y * m_fScaleY;
        finite = std::isfinite(y);
        ylo = i == 0 ? y : std::min(ylo, y);
        yhi = i == 0 ? y : std::max(yhi, y);
    }
    if (finite) {
        rowLo = std::max(rowLo, toPixel(std::floor(double(ylo))) - 1);
        rowHi = std::min(rowHi, toPixel(std::ceil(double(yhi))) + 1);
    }
    if (effective.scissorEnabled) {
        rowLo = std::max(rowLo, effective.scissorBox[1]);
        rowHi = int(std::min<int64_t>(rowHi, int64_t(effective.scissorBox[1]) + effective.scissorBox[3]));
    }
    if (rowLo >= rowHi) return;

    Command c;
    c.mode = mode;
    c.first = m_vVertices.size();
    c.count = count;
    c.state = effective;
    c.tex = textured && !texToCome ? gl::textureImage(effective.texture) : nullptr;
    c.texToCome = texToCome;
    if (program && program->getFragmentFunction()) {
        c.fragment = int(m_vFragments.size());
        m_vFragments.push_back(Fragment{program->getFragmentFunction(), program->getUniforms()});
    }
    c.plainColour = program && !program->usesTexture();
    c.rowLo = rowLo;
    c.rowHi = rowHi;
    m_vVertices.insert(m_vVertices.end(), vertices, vertices + count);
    m_vCommands.push_back(c);
    m_nWaitingRows += rowHi - rowLo;
}

bool Renderer::touchesFrame(const RenderVertex* vertices, int count, const DrawState& state) const {
    const int fw = m_frame.getWidth(), fh = m_frame.getHeight();
    if (fw <= 0 || fh <= 0) return true;  // no frame to judge by: it may show
    if (count <= 0) return false;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < count; ++i) {
        const float x = vertices[i].x * m_fScaleX, y = vertices[i].y * m_fScaleY;
        if (!std::isfinite(x) || !std::isfinite(y)) return true;
        x0 = i == 0 ? x : std::min(x0, x);
        x1 = i == 0 ? x : std::max(x1, x);
        y0 = i == 0 ? y : std::min(y0, y);
        y1 = i == 0 ? y : std::max(y1, y);
    }
    // The pixel box the rasteriser starts from: the vertices' box widened to whole pixels, inside
    // the frame and the scissor box.
    int64_t minX = 0, minY = 0, maxX = fw, maxY = fh;
    if (state.scissorEnabled) {
        minX = std::max<int64_t>(minX, state.scissorBox[0]);
        minY = std::max<int64_t>(minY, state.scissorBox[1]);
        maxX = std::min<int64_t>(maxX, int64_t(state.scissorBox[0]) + state.scissorBox[2]);
        maxY = std::min<int64_t>(maxY, int64_t(state.scissorBox[1]) + state.scissorBox[3]);
    }
    minX = std::max<int64_t>(minX, toPixel(std::floor(double(x0))));
    minY = std::max<int64_t>(minY, toPixel(std::floor(double(y0))));
    maxX = std::min<int64_t>(maxX, toPixel(std::ceil(double(x1))));
    maxY = std::min<int64_t>(maxY, toPixel(std::ceil(double(y1))));
    return minX < maxX && minY < maxY;
}

void Renderer::execute(const Command& c, int bandLo, int bandHi, Scratch& scratch) {
    const RenderVertex* vertices = m_vVertices.data() + c.first;
    const int count = c.count;
    if (m_bSpanPath && c.mode == gl::TRIANGLE_STRIP && count == 4 &&
        drawUprightQuad(vertices, c, bandLo, bandHi, scratch))
        return;
    switch (c.mode) {
        case gl::TRIANGLES:
            for (int i = 0; i + 2 < count; i += 3)
                rasterise(vertices[i], vertices[i + 1], vertices[i + 2], c, bandLo, bandHi, scratch);
            break;
        case gl::TRIANGLE_STRIP:
            for (int i = 0; i + 2 < count; ++i)
                rasterise(vertices[i], vertices[i + 1], vertices[i + 2], c, bandLo, bandHi, scratch);
            break;
        case gl::TRIANGLE_FAN:
            for (int i = 1; i + 1 < count; ++i)
                rasterise(vertices[0], vertices[i], vertices[i + 1], c, bandLo, bandHi, scratch);
            break;
        default:
            break;
    }
}

void Renderer::rasterise(const RenderVertex& va, const RenderVertex& vb, const RenderVertex& vc,
                         const Command& cmd, int bandLo, int bandHi, Scratch& scratch) {
    const DrawState& state = cmd.state;
    const int fw = m_frame.getWidth();
    const int fh = m_frame.getHeight();
    if (fw == 0 || fh == 0) return;
    auto toScreen = [this](const RenderVertex& v) {
        return ScreenVertex{v.x * m_fScaleX, v.y * m_fScaleY, float(v.r), float(v.g),
                            float(v.b),      float(v.a),      v.u,        v.v};
    };
    ScreenVertex p0 = toScreen(va), p1 = toScreen(vb), p2 = toScreen(vc);
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {  // make it counter-clockwise (y up)
        std::swap(p1, p2);
        area = -area;
    }

    int minX = 0, minY = std::max(0, bandLo), maxX = fw, maxY = std::min(fh, bandHi);  // half-open pixel box
    if (state.scissorEnabled) {
        minX = std::max(minX, state.scissorBox[0]);
        minY = std::max(minY, state.scissorBox[1]);
        maxX = std::min(maxX, state.scissorBox[0] + state.scissorBox[2]);
        maxY = std::min(maxY, state.scissorBox[1] + state.scissorBox[3]);
    }
    float bx0 = std::min({p0.x, p1.x, p2.x}), bx1 = std::max({p0.x, p1.x, p2.x});
    float by0 = std::min({p0.y, p1.y, p2.y}), by1 = std::max({p0.y, p1.y, p2.y});
    minX = std::max(minX, toPixel(std::floor(double(bx0))));
    minY = std::max(minY, toPixel(std::floor(double(by0))));
    maxX = std::min(maxX, toPixel(std::ceil(double(bx1))));
    maxY = std::min(maxY, toPixel(std::ceil(double(by1))));
    if (minX >= maxX || minY >= maxY) return;

    const gl::TextureImage* tex = cmd.tex;
    const Fragment* fragment = cmd.fragment >= 0 ? &m_vFragments[size_t(cmd.fragment)] : nullptr;
    const bool plainColour = cmd.plainColour;

    // Edge i is opposite vertex i; inside means every edge function > 0 (or 0 on a top-left edge).
    const ScreenVertex* v[3] = {&p0, &p1, &p2};
    float ex[3], ey[3], ec[3];
    bool topLeft[3];
    for (int i = 0; i < 3; ++i) {
        const ScreenVertex& a = *v[(i + 1) % 3];
        const ScreenVertex& b = *v[(i + 2) % 3];
        float dx = b.x - a.x, dy = b.y - a.y;
        // E(p) = dx * (p.y - a.y) - dy * (p.x - a.x)
        ex[i] = -dy;
        ey[i] = dx;
        ec[i] = dy * a.x - dx * a.y;
        topLeft[i] = isTopLeft(dx, dy);
    }
    const float inv = 1.0f / area;
    // An attribute as a plane over the pixel centres: value = px * dx + py * dy + c.
    struct Plane {
        float dx, dy, c;
        float at(float px, float py) const { return px * dx + py * dy + c; }
    };
    auto plane = [&](float a0, float a1, float a2) {
        return Plane{(ex[0] * a0 + ex[1] * a1 + ex[2] * a2) * inv,
                     (ey[0] * a0 + ey[1] * a1 + ey[2] * a2) * inv,
                     (ec[0] * a0 + ec[1] * a1 + ec[2] * a2) * inv};
    };
    const bool sameColour = p0.r == p1.r && p0.r == p2.r && p0.g == p1.g && p0.g == p2.g && p0.b == p1.b &&
                            p0.b == p2.b && p0.a == p1.a && p0.a == p2.a;
    Plane pr = plane(p0.r, p1.r, p2.r), pg = plane(p0.g, p1.g, p2.g), pb = plane(p0.b, p1.b, p2.b),
          pa = plane(p0.a, p1.a, p2.a);
    const bool sampled = tex && tex->width > 0 && tex->height > 0 && !tex->compressed;
    const bool grey = tex && tex->compressed;
    const int tw = tex ? tex->width : 0, th = tex ? tex->height : 0;
    Plane pu = plane(p0.u * float(tw), p1.u * float(tw), p2.u * float(tw));
    Plane pv = plane(p0.v * float(th), p1.v * float(th), p2.v * float(th));
    const gl::GLenum srcMode = state.blendSrc, dstMode = state.blendDst;
    const bool overPremultiplied = srcMode == gl::ONE && dstMode == gl::ONE_MINUS_SRC_ALPHA;
    const bool overStraight = srcMode == gl::SRC_ALPHA && dstMode == gl::ONE_MINUS_SRC_ALPHA;
    const bool replace = srcMode == gl::ONE && dstMode == gl::ZERO;
    // One colour, no program function and a blend the span loop knows: each row's texels are fetched
    // into a run and blended by the span loop.
    SpanRowFn spanRowFn = nullptr;
    const int colour[4] = {int(p0.r), int(p0.g), int(p0.b), int(p0.a)};
    if (sameColour && !fragment && !grey) {
        const bool texels = sampled && !plainColour;
        const bool modulate = (colour[0] & colour[1] & colour[2] & colour[3]) != 255;
        if (replace)
            spanRowFn = spanRowFor<SpanBlend::Replace>(texels, modulate);
        else if (overPremultiplied)
            spanRowFn = spanRowFor<SpanBlend::Premultiplied>(texels, modulate);
        else if (overStraight)
            spanRowFn = spanRowFor<SpanBlend::Straight>(texels, modulate);
    }
    static const int kRunStart = 0;

    for (int y = minY; y < maxY; ++y) {
        const float py = float(y) + 0.5f;
        // The row's span from the edges, widened by a pixel; the exact test below decides.
        float lo = float(minX), hi = float(maxX);
        bool empty = false;
        float rowc[3];
        for (int i = 0; i < 3; ++i) {
            rowc[i] = ey[i] * py + ec[i];
            if (ex[i] > 0)
                lo = std::max(lo, -rowc[i] / ex[i] - 1.5f);
            else if (ex[i] < 0)
                hi = std::min(hi, -rowc[i] / ex[i] + 1.5f);
            else if (rowc[i] < 0 || (rowc[i] == 0 && !topLeft[i]))
                empty = true;
        }
        if (empty || lo >= hi) continue;
        int xs = std::max(minX, int(lo)), xe = std::min(maxX, int(hi) + 1);
        // The row is one run of pixels inside all three edges: its ends are found, not every pixel tested.
        auto inside = [&](int x) {
            const float px = float(x) + 0.5f;
            for (int i = 0; i < 3; ++i) {
                float w = ex[i] * px + rowc[i];
                if (!(w > 0 || (w == 0 && topLeft[i]))) return false;
            }
            return true;
        };
        while (xs < xe && !inside(xs)) ++xs;
        while (xe > xs && !inside(xe - 1)) --xe;
        unsigned char* out = m_frame.pixelsAt(xs, y);
        if (spanRowFn) {
            const int n = xe - xs;
            if (n <= 0) continue;
            if (sampled && !plainColour) {
                scratch.run.resize(size_t(n) * 4);
                unsigned char* run = scratch.run.data();
                for (int x = xs; x < xe; ++x, run += 4) {
                    const float px = float(x) + 0.5f;
                    float fu = pu.at(px, py), fv = pv.at(px, py);
                    int tx = fu <= 0 ? 0 : fu >= float(tw) ? tw - 1 : int(fu);
                    int ty = fv <= 0 ? 0 : fv >= float(th) ? th - 1 : int(fv);
                    std::memcpy(run, &tex->rgba[(size_t(ty) * size_t(tw) + size_t(tx)) * 4], 4);
                }
            }
            spanRowFn(out, scratch.run.data(), &kRunStart, true, n, colour);
            continue;
        }
        for (int x = xs; x < xe; ++x, out += 4) {
            const float px = float(x) + 0.5f;
            int cr, cg, cb, ca;
            if (sameColour) {
                cr = int(p0.r), cg = int(p0.g), cb = int(p0.b), ca = int(p0.a);
            } else {
                cr = std::clamp(int(pr.at(px, py) + 0.5f), 0, 255);
                cg = std::clamp(int(pg.at(px, py) + 0.5f), 0, 255);
                cb = std::clamp(int(pb.at(px, py) + 0.5f), 0, 255);
                ca = std::clamp(int(pa.at(px, py) + 0.5f), 0, 255);
            }
            int tr = 255, tg = 255, tb = 255, ta = 255;
            if (sampled) {
                float fu = pu.at(px, py), fv = pv.at(px, py);
                int tx = fu <= 0 ? 0 : fu >= float(tw) ? tw - 1 : int(fu);
                int ty = fv <= 0 ? 0 : fv >= float(th) ? th - 1 : int(fv);
                const unsigned char* texel = &tex->rgba[(size_t(ty) * size_t(tw) + size_t(tx)) * 4];
                tr = texel[0], tg = texel[1], tb = texel[2], ta = texel[3];
            } else if (grey) {
                tr = tg = tb = 128;
            }
            int sr, sg, sb, sa;
            if (fragment) {
                Color4 c = fragment->function(Color4(tr, tg, tb, ta), Color4(cr, cg, cb, ca), fragment->uniforms);
                sr = c.r, sg = c.g, sb = c.b, sa = c.a;
            } else if (plainColour) {
                sr = cr, sg = cg, sb = cb, sa = ca;
            } else {
                sr = mul255(tr, cr), sg = mul255(tg, cg), sb = mul255(tb, cb), sa = mul255(ta, ca);
            }
            blendPixel(out, sr, sg, sb, sa, srcMode, dstMode);
        }
    }
}

}  // namespace engine

namespace engine {

bool Renderer::hasImage(const DrawState& state) {
    const gl::TextureImage* tex = gl::textureImage(state.texture);
    if (tex && (tex->compressed || (tex->width > 0 && tex->height > 0))) return true;
    if (std::find(m_vReportedTextures.begin(), m_vReportedTextures.end(), state.texture) ==
        m_vReportedTextures.end()) {
        m_vReportedTextures.push_back(state.texture);
        log("renderer: texture %u has no image; its draws are skipped", state.texture);
    }
    return false;
}

bool Renderer::drawUprightQuad(const RenderVertex* v, const Command& cmd, int bandLo, int bandHi,
                               Scratch& scratch) {
    const DrawState& state = cmd.state;
    // A program with a fragment function runs it per pixel over the same texels, so a sprite
    // samples alike with and without one (a greyed button keeps its pixels where they were).
    const Fragment* fragment = cmd.fragment >= 0 ? &m_vFragments[size_t(cmd.fragment)] : nullptr;
    SpanBlend blend = SpanBlend::Straight;
    if (state.blendSrc == gl::ONE && state.blendDst == gl::ZERO) {
        blend = SpanBlend::Replace;
    } else if (state.blendSrc == gl::ONE && state.blendDst == gl::ONE_MINUS_SRC_ALPHA) {
        blend = SpanBlend::Premultiplied;
    } else if (state.blendSrc == gl::SRC_ALPHA && state.blendDst == gl::ONE_MINUS_SRC_ALPHA) {
        blend = SpanBlend::Straight;
    } else if (!fragment) {
        return false;
    }
    if (cmd.plainColour && state.textured) return false;
    const gl::TextureImage* tex = cmd.tex;
    if (tex && tex->compressed) return false;
    for (int i = 1; i < 4; ++i) {
        if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
    }
    // Corners: each vertex is at the low or high x and y, all four corners are there, and the strip's
    // middle vertices are opposite, so its two triangles cover the rectangle once.
    float sx[4], sy[4];
    for (int i = 0; i < 4; ++i) sx[i] = v[i].x * m_fScaleX, sy[i] = v[i].y * m_fScaleY;
    const float xlo = std::min({sx[0], sx[1], sx[2], sx[3]}), xhi = std::max({sx[0], sx[1], sx[2], sx[3]});
    const float ylo = std::min({sy[0], sy[1], sy[2], sy[3]}), yhi = std::max({sy[0], sy[1], sy[2], sy[3]});
    if (!(xlo < xhi) || !(ylo < yhi) || !std::isfinite(xhi - xlo) || !std::isfinite(yhi - ylo)) return false;
    int cx[4], cy[4];
    unsigned corners = 0;
    float uAt[2] = {0, 0}, vAt[2] = {0, 0};
    bool uSet[2] = {false, false}, vSet[2] = {false, false};
    for (int i = 0; i < 4; ++i) {
        cx[i] = sx[i] == xlo ? 0 : sx[i] == xhi ? 1 : -1;
        cy[i] = sy[i] == ylo ? 0 : sy[i] == yhi ? 1 : -1;
        if (cx[i] < 0 || cy[i] < 0) return false;
        corners |= 1u << (cx[i] * 2 + cy[i]);
        // Texture coordinates follow the axes: u by column, v by row.
        if (uSet[cx[i]] && uAt[cx[i]] != v[i].u) return false;
        if (vSet[cy[i]] && vAt[cy[i]] != v[i].v) return false;
        uAt[cx[i]] = v[i].u, uSet[cx[i]] = true;
        vAt[cy[i]] = v[i].v, vSet[cy[i]] = true;
    }
    if (corners != 0xF || cx[1] == cx[2] || cy[1] == cy[2]) return false;

    // Pixel centres on the left and top edges are inside, those on the right and bottom are not.
    int x0 = toPixel(std::ceil(double(xlo) - 0.5)), x1 = toPixel(std::ceil(double(xhi) - 0.5));
    int y0 = toPixel(std::floor(double(ylo) - 0.5)) + 1, y1 = toPixel(std::floor(double(yhi) - 0.5)) + 1;
    int minX = 0, minY = std::max(0, bandLo), maxX = m_frame.getWidth(), maxY = std::min(m_frame.getHeight(), bandHi);
    if (state.scissorEnabled) {
        minX = std::max(minX, state.scissorBox[0]);
        minY = std::max(minY, state.scissorBox[1]);
        maxX = std::min(maxX, state.scissorBox[0] + state.scissorBox[2]);
        maxY = std::min(maxY, state.scissorBox[1] + state.scissorBox[3]);
    }
    x0 = std::max(x0, minX), x1 = std::min(x1, maxX);
    y0 = std::max(y0, minY), y1 = std::min(y1, maxY);
    if (x0 >= x1 || y0 >= y1) return true;

    const bool textured = tex != nullptr;
    const int tw = textured ? tex->width : 0, th = textured ? tex->height : 0;
    const int n = x1 - x0;
    // Texel columns once for the quad; texel rows once per row.
    const double uScale = (double(uAt[1]) - double(uAt[0])) * tw / (double(xhi) - double(xlo));
    const double vScale = (double(vAt[1]) - double(vAt[0])) * th / (double(yhi) - double(ylo));
    auto texel = [](double f, int size) { return f <= 0 ? 0 : f >= double(size) ? size - 1 : int(f); };
    // Contiguous: one texel a column, left to right (scale 1, not flipped).
    bool contiguous = textured;
    std::vector<int>& columns = scratch.columns;
    if (textured) {
        columns.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const double fu = double(uAt[0]) * tw + (double(x0 + i) + 0.5 - double(xlo)) * uScale;
            columns[size_t(i)] = texel(fu, tw) * 4;
            if (i > 0 && columns[size_t(i)] != columns[size_t(i) - 1] + 4) contiguous = false;
        }
    }
    const int colour[4] = {v[0].r, v[0].g, v[0].b, v[0].a};
    if (fragment) {
        const Color4 vertexColour(v[0].r, v[0].g, v[0].b, v[0].a);
        for (int y = y0; y < y1; ++y) {
            const unsigned char* texRow = nullptr;
            if (textured) {
                const double fv = double(vAt[0]) * th + (double(y) + 0.5 - double(ylo)) * vScale;
                texRow = tex->rgba.data() + size_t(texel(fv, th)) * size_t(tw) * 4;
            }
            unsigned char* out = m_frame.pixelsAt(x0, y);
            for (int i = 0; i < n; ++i, out += 4) {
                Color4 t(255, 255, 255, 255);
                if (texRow) {
                    const unsigned char* p = texRow + columns[size_t(i)];
                    t = Color4(p[0], p[1], p[2], p[3]);
                }
                const Color4 c = fragment->function(t, vertexColour, fragment->uniforms);
                blendPixel(out, c.r, c.g, c.b, c.a, state.blendSrc, state.blendDst);
            }
        }
        return true;
    }
    const bool modulate = (colour[0] & colour[1] & colour[2] & colour[3]) != 255;
    SpanRowFn row = blend == SpanBlend::Replace ? spanRowFor<SpanBlend::Replace>(textured, modulate)
                    : blend == SpanBlend::Premultiplied
                        ? spanRowFor<SpanBlend::Premultiplied>(textured, modulate)
                        : spanRowFor<SpanBlend::Straight>(textured, modulate);
    for (int y = y0; y < y1; ++y) {
        const unsigned char* texRow = nullptr;
        if (textured) {
            const double fv = double(vAt[0]) * th + (double(y) + 0.5 - double(ylo)) * vScale;
            texRow = tex->rgba.data() + size_t(texel(fv, th)) * size_t(tw) * 4;
        }
        row(m_frame.pixelsAt(x0, y), texRow, columns.data(), contiguous, n, colour);
    }
    return true;
}

}  // namespace engine
