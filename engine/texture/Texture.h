// A texture in the renderer's texture store: its GL name, pixel size, content
// size in points and format. The destructor deletes only the stored name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Gl.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Image;
class ShaderProgram;

enum class PixelFormat { RGBA8888, RGBA4444 };

class Texture : public Object {
  public:
    Texture();
    ~Texture() override;

    // Uploads the image's pixels (premultiplied when it has alpha).
    bool initWithImage(Image* image);
    // The same, the texture taking the image's pixels instead of copying them (the image has no
    // data after).
    bool initByTakingImage(Image* image);
    // RGBA8 pixels, width * height * 4 bytes, top row first, taken (premultiplied: the colours
    // are times alpha).
    bool initByTakingPixels(PixelBytes&& rgba, int width, int height, bool premultiplied);
    // From the bytes of a PNG file, decoded (premultiplied where it has alpha) on a picture
    // worker from its first draw on (PngDecodeJobs), the pixels becoming the texture's when the
    // frame needs them (or it is read; waited for then if the decode is under way): its size and
    // alpha come from the file's header now. A texture never drawn nor read is never decoded.
    // False when the bytes are not a PNG with a sound header.
    // origin names the file in the decodes' totals (PngDecodeJobs::totals).
    bool initWithPngOnFirstUse(std::vector<unsigned char>&& png, const std::string& origin = std::string());
    // The same from the start of a PNG file of fileSize bytes: the file is read whole by
    // readWhole (on a picture worker) only when it is decoded. A start that holds the whole file,
    // or not all the chunks before the image data, has the file read whole now.
    // origin names the file in the decodes' totals (PngDecodeJobs::totals).
    bool initWithPngFileOnFirstUse(std::vector<unsigned char>&& start, size_t fileSize,
                                   std::function<bool(std::vector<unsigned char>* bytes)> readWhole,
                                   const std::string& origin = std::string());
    // The bytes of a PNG file's start that initWithPngFileOnFirstUse is given: room for the
    // header and a palette and its transparency, and for small ancillary chunks.
    static constexpr size_t kPngStartBytes = 4096;
    // pixels: pw * ph pixels of the format, top row first. A texture that was
    // initialised before gets a new name; the old one is deleted.
    bool initWithData(const void* pixels, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);

    // From PVR bytes (plain or in the image pack's container); false for compressed data.
    bool initWithPVRData(const unsigned char* data, size_t length);

    virtual gl::GLuint getName() const { return m_uName; }
    const Size& getContentSize() const { return m_tContentSize; }
    int getPixelsWide() const { return m_nPixelsWide; }
    int getPixelsHigh() const { return m_nPixelsHigh; }
    PixelFormat getPixelFormat() const { return m_ePixelFormat; }
    float getMaxS() const { return m_fMaxS; }
    float getMaxT() const { return m_fMaxT; }
    bool hasPremultipliedAlpha() const { return m_bPremultipliedAlpha; }
    void setPremultipliedAlpha(bool premultiplied) { m_bPremultipliedAlpha = premultiplied; }
    bool hasMipmaps() const { return m_bHasMipmaps; }
    // Retained; null clears.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const { return m_pShaderProgram; }

    // Compressed image-pack data is never decoded here.
    static bool supportsPVRTC() { return false; }

  protected:
    // A new name, bound, with the texture's parameters; the old name is deleted.
    void newName();
    // A new name of width x height whose pixels the source makes at the texture's first use
    // (gl::texImage2DOnFirstUse).
    void setPixelsOnFirstUse(int width, int height, bool hasAlpha, gl::PixelSource source, size_t heldBytes,
                             gl::PixelHurry hurry);
    void setSize(PixelFormat format, int pixelsWide, int pixelsHigh, const Size& contentSize);

    gl::GLuint m_uName;
    int m_nPixelsWide;
    int m_nPixelsHigh;
    Size m_tContentSize;
    PixelFormat m_ePixelFormat;
    float m_fMaxS;
    float m_fMaxT;
    bool m_bPremultipliedAlpha;
    bool m_bHasMipmaps;
    ShaderProgram* m_pShaderProgram;
};

}  // namespace engine
