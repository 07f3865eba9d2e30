// The software renderer: rasterises the triangles of gl::drawArrays into the
// frame (nearest texel, vertex colour, the program's CPU function, integer
// blending, scissor) and keeps a log of the draws of the current frame.
// Upright quads of one colour (tiles, figures, icons, glyph runs) are filled
// as spans in integers; rotated, skewed or programmed ones take the triangles.
// Draws wait in a batch that several threads rasterise by bands of rows; every
// pixel gets the same operations in the same order as when each draw is
// rasterised at once, so the picture does not depend on the thread count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/render/Frame.h"
#include "engine/render/Gl.h"
#include "engine/scene/Geometry.h"
#include "engine/shader/ShaderProgram.h"

namespace engine {

// One vertex after the model-view transform: position in points, colour bytes, texture coordinates.
struct RenderVertex {
    float x = 0, y = 0;
    unsigned char r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// What one draw call was, as tests read it.
struct DrawRecord {
    std::string program;  // the program's key in the shader cache ("" for an unregistered one)
    std::vector<std::pair<std::string, std::array<float, 4>>> uniforms;
    gl::GLuint texture = 0;  // 0 when nothing was sampled
    gl::GLenum blendSrc = gl::ONE;
    gl::GLenum blendDst = gl::ZERO;
    int vertexCount = 0;
    std::array<Point, 4> quadPositions;  // the first four vertices, in points
    std::array<Point, 4> quadTexCoords;
    bool scissorEnabled = false;
    std::array<int, 4> scissorBox = {{0, 0, 0, 0}};  // frame pixels
};

// The frame's draw records in order: a view of the renderer's log, good until the next draw or the
// next clearing.
class DrawLog {
  public:
    DrawLog(const DrawRecord* records, size_t count) : m_pRecords(records), m_nCount(count) {}
    const DrawRecord* begin() const { return m_pRecords; }
    const DrawRecord* end() const { return m_pRecords + m_nCount; }
    size_t size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }
    const DrawRecord& operator[](size_t i) const {
        ENGINE_ASSERT(i < m_nCount);
        return m_pRecords[i];
    }
    const DrawRecord& front() const { return (*this)[0]; }
    const DrawRecord& back() const { return (*this)[m_nCount - 1]; }

  private:
    const DrawRecord* m_pRecords;
    size_t m_nCount;
};

// The state a draw is made with.
struct DrawState {
    gl::GLuint program = 0;
    gl::GLuint texture = 0;
    bool textured = false;
    gl::GLenum blendSrc = gl::ONE;
    gl::GLenum blendDst = gl::ZERO;
    bool scissorEnabled = false;
    std::array<int, 4> scissorBox = {{0, 0, 0, 0}};
};

class Renderer {
  public:
    static Renderer& instance();

    // The frame size in pixels and the design size in points; a point is frame / design pixels.
    void setFrameSize(int width, int height);
    void setDesignSize(float width, float height);
    float getPointScaleX() const { return m_fScaleX; }
    float getPointScaleY() const { return m_fScaleY; }

    // Clears the frame to opaque black and starts a new draw log.
    void beginFrame();
    // Rasterises the frame's draws.
    void endFrame();
    // Hooks begin and end into the director's draw step.
    void installIntoDirector();

    // The frame with every draw made so far rasterised.
    Frame& frame() {
        flush();
        return m_frame;
    }
    const Frame& frame() const { return const_cast<Renderer*>(this)->frame(); }
    Color4 readPixel(int x, int y) const { return frame().readPixel(x, y); }
    bool savePng(const std::string& path) const { return frame().savePng(path); }

    // Rasterises the draws that wait. Reading or resizing the frame, a new scale, switching the
    // raster or the span path, and changing a texture that a waiting draw samples do it first.
    void flush();
    // The threads that rasterise a batch (1: the calling thread alone); the pixels do not depend on
    // it. The machine's cores by default, at most 8.
    void setThreadCount(int count);
    int getThreadCount() const { return m_nThreads; }
    // The texture store calls this before the texture (0: every texture) changes or goes.
    void textureChanging(gl::GLuint texture);

    DrawLog drawLog() const { return DrawLog(m_vLog.data(), m_nLogSize); }
    void clearDrawLog();
    int framesDrawn() const { return m_nFrames; }

    // Draws count vertices of a TRIANGLES, TRIANGLE_STRIP or TRIANGLE_FAN primitive. A textured
    // draw whose texture has no image (refused, or lost with the context) draws nothing.
    void draw(gl::GLenum mode, const RenderVertex* vertices, int count, const DrawState& state);

    // Off: draws are logged and counted but no pixel is touched, and frames are not cleared (a
    // frame nobody reads). On by default.
    void setRasterEnabled(bool enabled) {
        flush();
        m_bRaster = enabled;
    }
    bool isRasterEnabled() const { return m_bRaster; }
    // Upright textured quads take a span path; off sends every draw through the triangle path
    // (comparisons in tests and benches). On by default.
    void setSpanPathEnabled(bool enabled) {
        flush();
        m_bSpanPath = enabled;
    }
    bool isSpanPathEnabled() const { return m_bSpanPath; }

    // The pixels the frame's draws wanted are made, and the waiting draws of textures that were
    // still to make them take their images (a draw without one draws nothing).
    void makeWantedPixels();

  private:
    // What one thread needs while it rasterises.
    struct Scratch {
        std::vector<int> columns;        // the span path's texel offset per frame column
        std::vector<unsigned char> run;  // the triangle path's texels of one row
    };
    // A program's pixel function and its uniforms as they were at the draw.
    struct Fragment {
        ShaderProgram::FragmentFunction function;
        ShaderUniforms uniforms;
    };
    // A draw waiting to be rasterised.
    struct Command {
        gl::GLenum mode = gl::TRIANGLES;
        size_t first = 0;  // its vertices in m_vVertices
        int count = 0;
        DrawState state;                         // textured only when the program samples
        const gl::TextureImage* tex = nullptr;   // the texture sampled, null when none
        bool texToCome = false;                  // its texture's pixels are made at the flush
        int fragment = -1;                       // its entry in m_vFragments, -1 when none
        bool plainColour = false;                // the program draws its colour and samples nothing
        int rowLo = 0, rowHi = 0;                // frame rows it can touch
    };
    class Pool;

    Renderer();
    ~Renderer();
    // The part of the draw that lies in rows [bandLo, bandHi).
    void execute(const Command& c, int bandLo, int bandHi, Scratch& scratch);
    void rasterise(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const Command& cmd,
                   int bandLo, int bandHi, Scratch& scratch);
    // A strip of four vertices that is an axis-aligned rectangle, with texture coordinates that
    // follow its axes, one colour and a blend the span loop knows: drawn as spans, true. Else false.
    bool drawUprightQuad(const RenderVertex* v, const Command& cmd, int bandLo, int bandHi, Scratch& scratch);
    // Whether the draw's vertices can touch a pixel of the frame inside the scissor box (true
    // while the frame has no size).
    bool touchesFrame(const RenderVertex* vertices, int count, const DrawState& state) const;
    // Whether a textured draw has an image to sample; logs the first refusal of each texture.
    bool hasImage(const DrawState& state);
    // A new record at the end of the log, made in the storage of an earlier frame's when there is
    // one (its strings keep their room), so a frame's log allocates nothing once its size was seen.
    DrawRecord& appendRecord();

    Frame m_frame;
    float m_fDesignW = 0;
    float m_fDesignH = 0;
    float m_fScaleX = 1;
    float m_fScaleY = 1;
    std::vector<DrawRecord> m_vLog;  // the frame's records, then earlier frames' kept for their storage
    size_t m_nLogSize = 0;           // the records of the frame
    // Beside each record: the program whose key it holds (0: none) and the keys set by then.
    struct LogKey {
        gl::GLuint program = 0;
        uint64_t keysSet = 0;
    };
    std::vector<LogKey> m_vLogKeys;
    int m_nFrames = 0;
    bool m_bRaster = true;
    bool m_bSpanPath = true;
    std::vector<gl::GLuint> m_vReportedTextures;  // textures without an image, logged once each
    std::vector<Command> m_vCommands;             // the draws waiting, in order
    std::vector<RenderVertex> m_vVertices;
    std::vector<Fragment> m_vFragments;
    bool m_bMakingPixels = false;  // in makeWantedPixels: the textures it makes are not changing
    int64_t m_nWaitingRows = 0;  // rows the waiting draws cover, summed: the batch's size
    int m_nThreads = 1;
    std::unique_ptr<Pool> m_pPool;
    std::vector<Scratch> m_vScratch;  // one per thread
};

}  // namespace engine
