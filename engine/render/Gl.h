// A GL-like facade over the software renderer: a state cache, a texture store
// and the raw calls the engine and the game make, recording what tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/PixelBytes.h"

namespace engine {
struct AffineTransform;

namespace gl {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;

enum : GLenum {
    NO_ERROR = 0,
    INVALID_ENUM = 0x0500,
    INVALID_VALUE = 0x0501,
    INVALID_OPERATION = 0x0502,

    ZERO = 0,
    ONE = 1,
    SRC_ALPHA = 0x0302,
    ONE_MINUS_SRC_ALPHA = 0x0303,
    DST_ALPHA = 0x0304,
    ONE_MINUS_DST_ALPHA = 0x0305,

    TRIANGLES = 0x0004,
    TRIANGLE_STRIP = 0x0005,
    TRIANGLE_FAN = 0x0006,

    SCISSOR_TEST = 0x0C11,
    UNPACK_ALIGNMENT = 0x0CF5,
    TEXTURE_2D = 0x0DE1,
    UNSIGNED_BYTE = 0x1401,
    FLOAT = 0x1406,
    RGBA = 0x1908,
    UNSIGNED_SHORT_4_4_4_4 = 0x8033,
    COMPRESSED_RGB_PVRTC_4BPPV1 = 0x8C00,
    COMPRESSED_RGBA_PVRTC_4BPPV1 = 0x8C02,

    NEAREST = 0x2600,
    LINEAR = 0x2601,
    TEXTURE_MAG_FILTER = 0x2800,
    TEXTURE_MIN_FILTER = 0x2801,
    TEXTURE_WRAP_S = 0x2802,
    TEXTURE_WRAP_T = 0x2803,
    CLAMP_TO_EDGE = 0x812F,
};

// Vertex attribute indices and the flags of enableVertexAttribs.
enum : GLuint { ATTRIB_POSITION = 0, ATTRIB_COLOR = 1, ATTRIB_TEXCOORD = 2 };
enum : unsigned {
    ATTRIB_FLAG_NONE = 0,
    ATTRIB_FLAG_POSITION = 1u << 0,
    ATTRIB_FLAG_COLOR = 1u << 1,
    ATTRIB_FLAG_TEXCOORD = 1u << 2,
    ATTRIB_FLAG_POS_COLOR_TEX = 7u,
};

// The largest texture side texImage2D accepts.
constexpr int kMaxTextureSize = 16384;

// --- state cache --------------------------------------------------------------
void useProgram(GLuint program);
GLuint currentProgram();
void blendFunc(GLenum src, GLenum dst);
void currentBlendFunc(GLenum* src, GLenum* dst);
// Binds only when the name differs from the cached one; each real bind is counted.
void bindTexture2D(GLuint texture);
GLuint boundTexture();
int bindCount();
void enableVertexAttribs(unsigned flags);
unsigned enabledVertexAttribs();
// Deletes the texture and forgets it in the cache.
void deleteTexture(GLuint texture);
// Forgets the cached program, blend and binding, so the next calls take effect.
void invalidateStateCache();

// The model-view matrix stack (the scene's matrix stack).
void pushMatrix();
void popMatrix();
void loadIdentity();
void translate(float x, float y);
void scale(float sx, float sy);
void multiply(const AffineTransform& t);

// Draw calls made in the current frame.
void addDrawCalls(int n);
int drawCalls();
void resetDrawCalls();

// --- raw calls --------------------------------------------------------------
void pixelStorei(GLenum pname, GLint param);
void genTextures(GLsizei n, GLuint* names);
void texParameteri(GLenum target, GLenum pname, GLint param);
// A stored texture parameter of the bound texture (0 when never set).
GLint getTexParameter(GLuint texture, GLenum pname);
void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels);
// texImage2D of RGBA8 pixels for level 0 that the bound texture takes instead of copying them:
// rgba holds width * height * 4 bytes, top row first (else INVALID_VALUE and nothing is taken).
void texImage2DTaking(GLsizei width, GLsizei height, PixelBytes&& rgba);
// Makes width * height RGBA8 pixels, top row first; false when it cannot.
using PixelSource = std::function<bool(PixelBytes* rgba)>;
// Told that the pixels will be asked for within the frame, so that their making can begin
// elsewhere meanwhile (a picture worker).
using PixelHurry = std::function<void()>;
// The bound texture is width x height now and gets its level-0 pixels from the source at its
// first use (on the main thread): the first draw with it bound, recorded whether or not the
// frame is rasterised, textureImage, texSubImage2D. A draw does not wait for them: it tells the
// source to hurry (wantPixels), and the pixels of every texture a frame drew are made when the
// renderer first needs them, at the latest at the frame's end (makeWantedPixels). A source
// that fails leaves it one transparent pixel (logged), so that a damaged picture costs no
// memory for the size it claimed. Another upload before that use replaces the source, a
// deletion drops it. heldBytes: what the source holds meanwhile for the pixels to come
// (textureBytesHeld), 0 for width * height * 4.
void texImage2DOnFirstUse(GLsizei width, GLsizei height, PixelSource source, size_t heldBytes = 0,
                          PixelHurry hurry = nullptr);
// The texture's pixels are wanted within the frame: the first call for a texture still to make
// them tells its source to hurry and notes it for makeWantedPixels; nothing for another name.
void wantPixels(GLuint texture);
// The pixels of every texture wanted since the last call are made, the last wanted first (a
// picture worker takes the first ones meanwhile).
void makeWantedPixels();
// Textures wanted and not yet made.
size_t wantedCount();
// The memory a texture's pixels hold: the capacity of its buffer (which may be larger than its
// pixels: a reused one), or for pixels still to be made what their source holds; 0 for no
// texture.
size_t textureBytesHeld(GLuint texture);
// The made pixels of a texture about to be deleted, moved out (the texture has none after), so
// that their buffer serves another; empty for one whose pixels are still to be made.
PixelBytes takePixels(GLuint texture);
// False for a texture whose pixels are still to be made (and for no texture).
bool hasPixelsYet(GLuint texture);
void texSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                   GLenum type, const void* pixels);
// Compressed data is kept but never decoded: the texture draws grey.
void compressedTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                             GLenum format, GLsizei imageSize, const void* data);
// The first error since the last call, then cleared.
GLenum getError();
void vertexAttribPointer(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride,
                         const void* pointer);
void drawArrays(GLenum mode, GLint first, GLsizei count);
void lineWidth(float width);
float currentLineWidth();
// The box in frame pixels (origin bottom left).
void scissor(GLint x, GLint y, GLsizei width, GLsizei height);
void currentScissor(GLint box[4]);
void enable(GLenum cap);
void disable(GLenum cap);
bool isEnabled(GLenum cap);

// --- texture store (read by the renderer and by tests) ---------------------------
struct TextureImage {
    int width = 0;
    int height = 0;
    bool compressed = false;
    PixelBytes rgba;  // width * height * 4, first row first
};
// Null when the name is not a live texture.
const TextureImage* textureImage(GLuint texture);
// The pixels of a texture still to make them are made now (nothing for another name); found by
// the name's index, so a draw of a texture that has them touches nothing of it.
void makePixelsNow(GLuint texture);
bool isTexture(GLuint texture);
int liveTextureCount();

// --- context loss --------------------------------------------------------------
// Test hook: every texture name and its pixels are gone; new names never reuse old ones.
void loseContext();
// The recovery calls made after a context loss, in the order they were made.
const std::vector<std::string>& eventLog();
void logEvent(const std::string& event);
void clearEventLog();

}  // namespace gl
}  // namespace engine
