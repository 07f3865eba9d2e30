/*
 * Keeps the state of an OpenGL-like interface in one static State and turns draw calls into
 * transformed vertices for Renderer. Setters record values; drawArrays reads them, the attribute
 * pointers and the top of MatrixStack at the moment of the call. Textures are kept here as RGBA8
 * images, and one declared through texImage2DOnFirstUse holds only a source until makePixels runs
 * it. wantPixels lists such textures and makeWantedPixels later works through the list. Code that
 * replaces or drops a texture's pixels calls Renderer's textureChanging first, and new code has to
 * do the same.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/MatrixStack.h"

namespace engine {
namespace gl {

namespace {

// Held by unique_ptr in State::textures, so a pointer to it stays valid when that vector grows,
// for instance while a source creates further textures.
struct StoredTexture {
    TextureImage image;
    std::map<GLenum, GLint> params;
    PixelSource pending;  // the pixels, made at the first use
    PixelHurry hurry;     // told at the first draw
    size_t pendingBytes = 0;  // what the source holds for them meanwhile
};

// What vertexAttribPointer was given. The vertex data is not copied, so it must still be there
// when drawArrays reads it.
struct AttribPointer {
    GLint size = 0;
    GLenum type = FLOAT;
    bool normalized = false;
    GLsizei stride = 0;
    const void* pointer = nullptr;
};

struct State {
    // cache (0 / ~0 mean "unknown" after invalidation)
    GLuint program = 0;
    // The known flags only decide whether a repeated setting may be skipped. invalidateStateCache
    // clears them but leaves the values, and drawArrays goes on using those.
    bool programKnown = false;
    GLenum blendSrc = ONE;
    GLenum blendDst = ZERO;
    bool blendKnown = false;
    GLuint boundTexture = 0;
    bool textureKnown = false;
    int binds = 0;
    unsigned attribs = ATTRIB_FLAG_NONE;
    int drawCalls = 0;
    // raw
    GLint unpackAlignment = 4;
    // Starts at 1, so slot 0 of textures stays empty and name 0 can mean no texture. loseContext
    // does not reset it, so a name from before the loss never comes back to life.
    GLuint nextName = 1;
    // The live textures by name (names are never reused, so a slot stays empty once its texture
    // is deleted), and beside them, as dense as names, whether a texture's pixels are still to be
    // made (kPending, kPending | kWanted once drawn): a draw looks at that byte, not at the
    // texture.
    std::vector<std::unique_ptr<StoredTexture>> textures;
    std::vector<unsigned char> pixelsPending;
    std::vector<GLuint> wanted;  // drawn with their pixels still to be made, in draw order
    int liveTextures = 0;
    GLenum error = NO_ERROR;
    AttribPointer pointers[3];
    float lineWidth = 1.0f;
    GLint scissorBox[4] = {0, 0, 0, 0};
    bool scissorEnabled = false;
    std::vector<std::string> events;
    std::vector<RenderVertex> scratch;
};

State& state() {
    static State s;
    return s;
}

enum : unsigned char { kPending = 1, kWanted = 2 };

void setError(GLenum e) {
    // Only the first error is kept until getError reads it, as in OpenGL, so later failures cannot
    // hide the earlier one.
    if (state().error == NO_ERROR) state().error = e;
}

StoredTexture* find(GLuint name) {
    State& s = state();
    // Null for 0, for deleted names and for names past the end, such as old ones after
    // loseContext.
    return name < s.textures.size() ? s.textures[name].get() : nullptr;
}

StoredTexture* bound() {
    return find(state().boundTexture);
}

// Sets the source and the pixelsPending byte together, because makePixelsNow and wantPixels go by
// the byte alone. An empty source clears both, and the hurry callback goes with it. A new source
// also resets kWanted, so the texture can be wanted again. The name must already have a slot.
void setPending(GLuint name, StoredTexture* t, PixelSource source, PixelHurry hurry = nullptr) {
    t->pending = std::move(source);
    t->hurry = t->pending ? std::move(hurry) : nullptr;
    state().pixelsPending[name] = t->pending ? kPending : 0;
}

// A texture whose pixels are still to be made gets them now; one whose source fails is one
// transparent pixel (drawn over its whole rectangle), whatever its size was to be.
void makePixels(GLuint name, StoredTexture* t) {
    if (!t->pending) return;
    // The source is taken out and the pending mark cleared before it runs, so a call that comes
    // back to this texture meanwhile returns at once instead of running the source again.
    PixelSource source = std::move(t->pending);
    setPending(name, t, nullptr);
    Renderer::instance().textureChanging(name);
    const size_t bytes = size_t(t->image.width) * size_t(t->image.height) * 4;
    PixelBytes rgba;
    // A wrong byte count is treated as a failure, because offsets into rgba are computed from
    // width and height: 8 by 4 pixels need exactly 128 bytes.
    if (!source(&rgba) || rgba.size() != bytes) {
        log("gl: the pixels of texture %u could not be made; it stays transparent", name);
        rgba = PixelBytes(4, 0);
        t->image.width = 1;
        t->image.height = 1;
    }
    t->image.rgba = std::move(rgba);
}

// Copies rows of RGBA8 or RGBA4444 source pixels into RGBA8 destination rows.
void unpackRows(const void* src, GLenum type, int width, int height, int alignment, unsigned char* dst,
                int dstStridePixels) {
    const unsigned char* in = static_cast<const unsigned char*>(src);
    size_t bpp = type == UNSIGNED_BYTE ? 4 : 2;
    size_t rowBytes = size_t(width) * bpp;
    size_t a = size_t(alignment > 0 ? alignment : 1);
    // Rounds a source row up to the alignment: three 16-bit pixels are 6 bytes, and with alignment
    // 4 the next row starts at (6 + 3) / 4 * 4 = 8.
    size_t stride = (rowBytes + a - 1) / a * a;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = in + size_t(y) * stride;
        unsigned char* out = dst + size_t(y) * size_t(dstStridePixels) * 4;
        if (type == UNSIGNED_BYTE) {
            std::memcpy(out, row, rowBytes);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // Fetched with memcpy because the row may start at an odd address. The highest four
            // bits are red and the lowest alpha; times 17 spreads 0..15 over 0..255, so 0xF80F
            // becomes 255, 136, 0, 255.
            uint16_t v;
            std::memcpy(&v, row + size_t(x) * 2, 2);
            unsigned char c[4] = {
                static_cast<unsigned char>((v >> 12) & 0xF), static_cast<unsigned char>((v >> 8) & 0xF),
                static_cast<unsigned char>((v >> 4) & 0xF), static_cast<unsigned char>(v & 0xF)};
            for (int k = 0; k < 4; ++k)
                out[size_t(x) * 4 + size_t(k)] = static_cast<unsigned char>(c[k] * 17);
        }
    }
}

bool validUpload(GLenum target, GLenum format, GLenum type) {
    if (target != TEXTURE_2D || format != RGBA || (type != UNSIGNED_BYTE && type != UNSIGNED_SHORT_4_4_4_4)) {
        setError(INVALID_ENUM);
        return false;
    }
    return true;
}

// Reads component k of one vertex. Anything but FLOAT is read as an unsigned byte, which is enough
// because vertexAttribPointer admits only those two types. Byte 51 gives 51, or 0.2 when
// normalized.
float readFloat(const unsigned char* p, GLenum type, bool normalized, int k) {
    if (type == FLOAT) {
        float f;
        std::memcpy(&f, p + size_t(k) * 4, 4);
        return f;
    }
    float b = float(p[k]);
    return normalized ? b / 255.0f : b;
}

}  // namespace

// --- state cache -------------------------------------------------------------------

void useProgram(GLuint program) {
    State& s = state();
    if (s.programKnown && s.program == program) return;
    s.program = program;
    s.programKnown = true;
}

GLuint currentProgram() {
    return state().program;
}

void blendFunc(GLenum src, GLenum dst) {
    State& s = state();
    if (s.blendKnown && s.blendSrc == src && s.blendDst == dst) return;
    s.blendSrc = src;
    s.blendDst = dst;
    s.blendKnown = true;
}

void currentBlendFunc(GLenum* src, GLenum* dst) {
    *src = state().blendSrc;
    *dst = state().blendDst;
}

void bindTexture2D(GLuint texture) {
    State& s = state();
    // binds counts changes only: binding 5, 5 and 7 from a fresh state adds two. After
    // invalidateStateCache the same name counts again.
    if (s.textureKnown && s.boundTexture == texture) return;
    s.boundTexture = texture;
    s.textureKnown = true;
    ++s.binds;
}

GLuint boundTexture() {
    return state().boundTexture;
}
int bindCount() {
    return state().binds;
}
void enableVertexAttribs(unsigned flags) {
    // Replaces the whole set rather than adding to it; bits outside ATTRIB_FLAG_POS_COLOR_TEX are
    // dropped.
    state().attribs = flags & ATTRIB_FLAG_POS_COLOR_TEX;
}
unsigned enabledVertexAttribs() {
    return state().attribs;
}

void deleteTexture(GLuint texture) {
    State& s = state();
    if (texture == 0) return;
    Renderer::instance().textureChanging(texture);
    if (find(texture) != nullptr) {
        s.textures[texture].reset();
        // The name may still stand in the wanted list. The zero byte makes makePixelsNow pass over
        // it there.
        s.pixelsPending[texture] = 0;
        --s.liveTextures;
    }
    if (s.boundTexture == texture) {
        s.boundTexture = 0;
        s.textureKnown = false;
    }
}

void invalidateStateCache() {
    State& s = state();
    s.programKnown = false;
    s.blendKnown = false;
    s.textureKnown = false;
    logEvent("invalidateStateCache");
}

// The matrix calls act on the shared MatrixStack. drawArrays applies its top to the vertices at
// once, so later changes do not move what has already been drawn.
void pushMatrix() {
    MatrixStack::getInstance().push();
}
void popMatrix() {
    MatrixStack::getInstance().pop();
}
void loadIdentity() {
    MatrixStack::getInstance().loadIdentity();
}
void translate(float x, float y) {
    MatrixStack::getInstance().translate(x, y);
}
void scale(float sx, float sy) {
    MatrixStack::getInstance().scale(sx, sy);
}
void multiply(const AffineTransform& t) {
    MatrixStack::getInstance().multiply(t);
}

void addDrawCalls(int n) {
    state().drawCalls += n;
}
int drawCalls() {
    return state().drawCalls;
}
void resetDrawCalls() {
    state().drawCalls = 0;
}

// --- raw calls ---------------------------------------------------------------------

void pixelStorei(GLenum pname, GLint param) {
    if (pname != UNPACK_ALIGNMENT) return setError(INVALID_ENUM);
    if (param != 1 && param != 2 && param != 4 && param != 8) return setError(INVALID_VALUE);
    state().unpackAlignment = param;
}

void genTextures(GLsizei n, GLuint* names) {
    if (n < 0) return setError(INVALID_VALUE);
    if (!ENGINE_ASSERT(names || n == 0)) return;
    State& s = state();
    for (GLsizei i = 0; i < n; ++i) {
        names[i] = s.nextName++;
        // Names only rise, so this adds slots at the end. After loseContext it also brings back
        // the lower slots as empty ones, which keeps a name usable as a direct index.
        s.textures.resize(size_t(names[i]) + 1);
        s.pixelsPending.resize(size_t(names[i]) + 1, 0);
        s.textures[names[i]] = std::make_unique<StoredTexture>();
        ++s.liveTextures;
    }
}

void texParameteri(GLenum target, GLenum pname, GLint param) {
    if (target != TEXTURE_2D) return setError(INVALID_ENUM);
    StoredTexture* t = bound();
    if (!t) return setError(INVALID_OPERATION);
    t->params[pname] = param;
}

GLint getTexParameter(GLuint texture, GLenum pname) {
    const StoredTexture* t = find(texture);
    if (t == nullptr) return 0;
    auto p = t->params.find(pname);
    return p == t->params.end() ? 0 : p->second;
}

void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels) {
    if (!validUpload(target, format, type) || GLenum(internalFormat) != RGBA) {
        setError(INVALID_ENUM);
        return;
    }
    if (level < 0 || border != 0 || width < 0 || height < 0 || width > kMaxTextureSize ||
        height > kMaxTextureSize)
        return setError(INVALID_VALUE);
    StoredTexture* t = bound();
    if (!t) return setError(INVALID_OPERATION);
    if (level > 0) return;  // only level 0 is drawn; mipmap levels are accepted and dropped
    Renderer::instance().textureChanging(state().boundTexture);
    // A full upload replaces pixels still to be made, so a waiting source is dropped without being
    // run.
    setPending(state().boundTexture, t, nullptr);
    t->image.width = width;
    t->image.height = height;
    t->image.compressed = false;
    const size_t bytes = size_t(width) * size_t(height) * 4;
    if (pixels && type == UNSIGNED_BYTE && (state().unpackAlignment <= 4 || width % 2 == 0)) {
        // RGBA8 rows are whole words: up to an alignment of 4 (or 8 for an even width) they are
        // packed, so they copy as one block.
        const unsigned char* in = static_cast<const unsigned char*>(pixels);
        t->image.rgba.assign(in, in + bytes);
        return;
    }
    if (!pixels) {
        t->image.rgba.assign(bytes, 0);  // no pixels given: transparent black
        return;
    }
    // Left over are RGBA4444 uploads and padded rows: width 3 at alignment 8 has 12 bytes of
    // pixels in every 16.
    t->image.rgba.resize(bytes);  // each byte is unpacked
    if (width > 0 && height > 0)
        unpackRows(pixels, type, width, height, state().unpackAlignment, t->image.rgba.data(), width);
}

void texImage2DTaking(GLsizei width, GLsizei height, PixelBytes&& rgba) {
    // The byte count must match exactly. rgba is moved from only after the checks, so a refused
    // call leaves it with the caller.
    if (width < 0 || height < 0 || width > kMaxTextureSize || height > kMaxTextureSize ||
        rgba.size() != size_t(width) * size_t(height) * 4)
        return setError(INVALID_VALUE);
    StoredTexture* t = bound();
    if (!t) return setError(INVALID_OPERATION);
    Renderer::instance().textureChanging(state().boundTexture);
    setPending(state().boundTexture, t, nullptr);
    t->image.width = width;
    t->image.height = height;
    t->image.compressed = false;
    t->image.rgba = std::move(rgba);
}

void texImage2DOnFirstUse(GLsizei width, GLsizei height, PixelSource source, size_t heldBytes,
                          PixelHurry hurry) {
    if (width < 0 || height < 0 || width > kMaxTextureSize || height > kMaxTextureSize || !source)
        return setError(INVALID_VALUE);
    StoredTexture* t = bound();
    if (!t) return setError(INVALID_OPERATION);
    Renderer::instance().textureChanging(state().boundTexture);
    t->image.width = width;
    t->image.height = height;
    t->image.compressed = false;
    t->image.rgba.clear();
    // clear alone keeps the capacity; this asks for the old block to be released.
    t->image.rgba.shrink_to_fit();
    setPending(state().boundTexture, t, std::move(source), std::move(hurry));
    // Without a figure from the caller the full size is assumed: 64 by 32 counts as 8192 bytes.
    t->pendingBytes = heldBytes > 0 ? heldBytes : size_t(width) * size_t(height) * 4;
}

size_t textureBytesHeld(GLuint texture) {
    const StoredTexture* t = find(texture);
    if (t == nullptr) return 0;
    return t->pending ? t->pendingBytes : t->image.rgba.capacity();
}

PixelBytes takePixels(GLuint texture) {
    StoredTexture* t = find(texture);
    // Does not run a waiting source: a texture whose pixels are still to be made gives an empty
    // result and stays as it was.
    if (t == nullptr || t->pending) return PixelBytes();
    Renderer::instance().textureChanging(texture);
    PixelBytes rgba = std::move(t->image.rgba);
    // The texture stays live but becomes 0 by 0. The clear is needed because a moved-from
    // container has unspecified content.
    t->image.rgba.clear();
    t->image.width = t->image.height = 0;
    return rgba;
}

bool hasPixelsYet(GLuint texture) {
    const StoredTexture* t = find(texture);
    // Also true for a texture that never had an upload: it says only that no source is waiting.
    return t != nullptr && !t->pending;
}

void texSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                   GLenum type, const void* pixels) {
    if (!validUpload(target, format, type)) return;
    StoredTexture* t = bound();
    if (!t) return setError(INVALID_OPERATION);
    // The sums are taken in 64 bits so that x + width cannot overflow. Each level halves the size,
    // down to at least 1: a width of 256 allows 32 at level 3 and 1 at level 14. The limit on
    // level also keeps the shift in range.
    if (level < 0 || level > 14 || x < 0 || y < 0 || width < 0 || height < 0 ||
        int64_t(x) + width > std::max(1, t->image.width >> level) ||
        int64_t(y) + height > std::max(1, t->image.height >> level))
        return setError(INVALID_VALUE);
    if (!pixels || width == 0 || height == 0 || level > 0) return;
    // The source has to run first: it delivers the whole image and would later overwrite the part
    // written here. dst is worked out afterwards, since makePixels replaces the buffer and perhaps
    // the width.
    makePixels(state().boundTexture, t);
    // One whose pixels could not be made is a single pixel now.
    if (int64_t(x) + width > t->image.width || int64_t(y) + height > t->image.height)
        return setError(INVALID_VALUE);
    Renderer::instance().textureChanging(state().boundTexture);
    unsigned char* dst = t->image.rgba.data() + (size_t(y) * size_t(t->image.width) + size_t(x)) * 4;
    unpackRows(pixels, type, width, height, state().unpackAlignment, dst, t->image.width);
}

void compressedTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                             GLenum format, GLsizei imageSize, const void* data) {
    if (target != TEXTURE_2D) return setError(INVALID_ENUM);
    if (format != COMPRESSED_RGB_PVRTC_4BPPV1 && format != COMPRESSED_RGBA_PVRTC_4BPPV1)
        return setError(INVALID_ENUM);
    StoredTexture* t = bound();
    if (!t) return setError(INVALID_OPERATION);
    if (level < 0 || level > 14 || x < 0 || y < 0 || width < 0 || height < 0 || imageSize < 0 ||
        (imageSize > 0 && !data) || int64_t(x) + width > std::max(1, t->image.width >> level) ||
        int64_t(y) + height > std::max(1, t->image.height >> level))
        return setError(INVALID_VALUE);
    if (level == 0) {
        Renderer::instance().textureChanging(state().boundTexture);
        setPending(state().boundTexture, t, nullptr);
        t->image.compressed = true;
    }
}

GLenum getError() {
    GLenum e = state().error;
    state().error = NO_ERROR;
    return e;
}

void vertexAttribPointer(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride,
                         const void* pointer) {
    if (index > ATTRIB_TEXCOORD) return setError(INVALID_VALUE);
    if (size < 1 || size > 4 || stride < 0) return setError(INVALID_VALUE);
    if (type != FLOAT && type != UNSIGNED_BYTE) return setError(INVALID_ENUM);
    state().pointers[index] = AttribPointer{size, type, normalized, stride, pointer};
}

void drawArrays(GLenum mode, GLint first, GLsizei count) {
    State& s = state();
    if (mode != TRIANGLES && mode != TRIANGLE_STRIP && mode != TRIANGLE_FAN) return setError(INVALID_ENUM);
    if (first < 0 || count < 0) return setError(INVALID_VALUE);
    const AttribPointer& pos = s.pointers[ATTRIB_POSITION];
    // Without positions there is nothing to draw; this returns quietly and sets no error.
    if (!(s.attribs & ATTRIB_FLAG_POSITION) || !pos.pointer || pos.size < 2) return;
    // A copy: the loop stores vertices, which the compiler cannot tell from the stack.
    const AffineTransform mv = MatrixStack::getInstance().top();
    if (s.scratch.size() < size_t(count)) s.scratch.resize(size_t(count));
    auto strideOf = [](const AttribPointer& p) {
        // A stride of 0 means tightly packed: two floats give 8 bytes, four unsigned bytes give 4.
        size_t elem = p.type == FLOAT ? 4 : 1;
        return p.stride > 0 ? size_t(p.stride) : elem * size_t(p.size);
    };
    const AttribPointer& col = s.pointers[ATTRIB_COLOR];
    const AttribPointer& tex = s.pointers[ATTRIB_TEXCOORD];
    const bool useColour = (s.attribs & ATTRIB_FLAG_COLOR) && col.pointer;
    const bool useTex = (s.attribs & ATTRIB_FLAG_TEXCOORD) && tex.pointer;
    const size_t posStride = strideOf(pos), colStride = strideOf(col), texStride = strideOf(tex);
    const unsigned char* posBase = static_cast<const unsigned char*>(pos.pointer);
    const unsigned char* colBase = static_cast<const unsigned char*>(col.pointer);
    const unsigned char* texBase = static_cast<const unsigned char*>(tex.pointer);
    // Float positions, four-byte colours and float texture coordinates (what sprites and labels
    // hand over) are copied as they stand; any other layout is read component by component.
    const bool plainPos = pos.type == FLOAT;
    const bool plainColour = !useColour || (col.type == UNSIGNED_BYTE && col.size == 4);
    const bool plainTex = !useTex || (tex.type == FLOAT && tex.size >= 2);
    for (GLsizei i = 0; i < count; ++i) {
        RenderVertex& v = s.scratch[size_t(i)];
        const size_t at = size_t(first) + size_t(i);
        const unsigned char* posAt = posBase + at * posStride;
        float px, py;
        if (plainPos) {
            std::memcpy(&px, posAt, 4);
            std::memcpy(&py, posAt + 4, 4);
        } else {
            px = readFloat(posAt, pos.type, pos.normalized, 0);
            py = readFloat(posAt, pos.type, pos.normalized, 1);
        }
        v.x = mv.a * px + mv.c * py + mv.tx;
        v.y = mv.b * px + mv.d * py + mv.ty;
        unsigned char rgba[4] = {255, 255, 255, 255};
        const unsigned char* colAt = useColour ? colBase + at * colStride : nullptr;
        if (useColour && plainColour) {
            std::memcpy(rgba, colAt, 4);
        } else if (useColour) {
            // Components that are missing keep 255, so a three-component colour is opaque.
            for (int k = 0; k < col.size && k < 4; ++k) {
                if (col.type == UNSIGNED_BYTE) {
                    rgba[k] = colAt[k];
                } else {
                    // Clamped first, because converting a float that does not fit to unsigned char
                    // is undefined. Adding 0.5 rounds to the nearest value: 0.5 becomes 128.
                    float f = std::clamp(readFloat(colAt, FLOAT, false, k), 0.0f, 1.0f);
                    rgba[k] = static_cast<unsigned char>(f * 255.0f + 0.5f);
                }
            }
        }
        v.r = rgba[0], v.g = rgba[1], v.b = rgba[2], v.a = rgba[3];
        if (!useTex) {
            v.u = 0.0f;
            v.v = 0.0f;
        } else if (plainTex) {
            const unsigned char* texAt = texBase + at * texStride;
            std::memcpy(&v.u, texAt, 4);
            std::memcpy(&v.v, texAt + 4, 4);
        } else {
            const unsigned char* texAt = texBase + at * texStride;
            v.u = readFloat(texAt, tex.type, tex.normalized, 0);
            v.v = tex.size > 1 ? readFloat(texAt, tex.type, tex.normalized, 1) : 0.0f;
        }
    }
    DrawState ds;
    ds.program = s.program;
    ds.texture = s.boundTexture;
    ds.textured = useTex && s.boundTexture != 0;
    ds.blendSrc = s.blendSrc;
    ds.blendDst = s.blendDst;
    ds.scissorEnabled = s.scissorEnabled;
    ds.scissorBox = {{s.scissorBox[0], s.scissorBox[1], s.scissorBox[2], s.scissorBox[3]}};
    Renderer::instance().draw(mode, s.scratch.data(), count, ds);
}

void lineWidth(float width) {
    if (width <= 0) return setError(INVALID_VALUE);
    state().lineWidth = width;
}

float currentLineWidth() {
    return state().lineWidth;
}

void scissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (width < 0 || height < 0) return setError(INVALID_VALUE);
    State& s = state();
    s.scissorBox[0] = x;
    s.scissorBox[1] = y;
    s.scissorBox[2] = width;
    s.scissorBox[3] = height;
}

void currentScissor(GLint box[4]) {
    std::copy(state().scissorBox, state().scissorBox + 4, box);
}

void enable(GLenum cap) {
    if (cap != SCISSOR_TEST) return setError(INVALID_ENUM);
    state().scissorEnabled = true;
}

void disable(GLenum cap) {
    if (cap != SCISSOR_TEST) return setError(INVALID_ENUM);
    state().scissorEnabled = false;
}

bool isEnabled(GLenum cap) {
    return cap == SCISSOR_TEST && state().scissorEnabled;
}

// --- texture store -----------------------------------------------------------------

void makePixelsNow(GLuint texture) {
    State& s = state();
    // A nonzero byte implies a live texture, because deletion clears both together, so find does
    // not return null here. The size test covers names from before loseContext.
    if (texture < s.pixelsPending.size() && s.pixelsPending[texture] != 0) makePixels(texture, find(texture));
}

void wantPixels(GLuint texture) {
    State& s = state();
    // Goes on only for exactly kPending. A second draw finds kPending | kWanted, which is 3, and
    // returns, so one source is listed once and its hurry called once.
    if (texture >= s.pixelsPending.size() || s.pixelsPending[texture] != kPending) return;
    s.pixelsPending[texture] = kPending | kWanted;
    s.wanted.push_back(texture);
    StoredTexture* t = find(texture);
    if (t->hurry) {
        // Moved out before the call, so hurry may itself give this texture a new source without
        // destroying the function that is running.
        PixelHurry hurry = std::move(t->hurry);
        t->hurry = nullptr;
        hurry();
    }
}

void makeWantedPixels() {
    State& s = state();
    // Taken first: making pixels may want others (a texture made from another's).
    while (!s.wanted.empty()) {
        std::vector<GLuint> wanted;
        wanted.swap(s.wanted);
        // Goes from the last wanted to the first: 3, 8, 5 are made as 5, 8, 3. makePixelsNow skips
        // names that were made or deleted in the meantime.
        for (size_t i = wanted.size(); i-- > 0;) makePixelsNow(wanted[i]);
    }
}

size_t wantedCount() {
    State& s = state();
    size_t count = 0;
    // Entries stay in the list when their pixels are made by another call or the texture is
    // deleted, so only those still pending are counted.
    for (GLuint name : s.wanted) count += name < s.pixelsPending.size() && s.pixelsPending[name] != 0 ? 1 : 0;
    return count;
}

const TextureImage* textureImage(GLuint texture) {
    StoredTexture* t = find(texture);
    if (t == nullptr) return nullptr;
    // Looking at the image forces its pixels to be made, which on failure shrinks it to 1 by 1.
    // The returned pointer holds until the texture is deleted or the context lost.
    makePixels(texture, t);
    return &t->image;
}

bool isTexture(GLuint texture) {
    return find(texture) != nullptr;
}
int liveTextureCount() {
    return state().liveTextures;
}

// --- context loss ------------------------------------------------------------------

void loseContext() {
    State& s = state();
    // Called first, while the textures are still there. Vertex pointers, scissor, unpack alignment
    // and a recorded error are kept through the loss.
    Renderer::instance().textureChanging(0);
    s.textures.clear();
    s.pixelsPending.clear();
    s.wanted.clear();
    s.liveTextures = 0;
    s.boundTexture = 0;
    s.textureKnown = false;
    s.programKnown = false;
    s.blendKnown = false;
}

const std::vector<std::string>& eventLog() {
    return state().events;
}
void logEvent(const std::string& event) {
    state().events.push_back(event);
}
void clearEventLog() {
    state().events.clear();
}

}  // namespace gl
}  // namespace engine
