// A PVR texture read from memory or a file, plain or inside the zlib
// container of the image pack ("CCZ!"): its levels, size, format and whether
// the data is compressed. Compressed data is never decoded; the GL upload step
// is virtual so that a subclass can load into a texture name of its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Gl.h"

namespace engine {

class TexturePVR : public Object {
  public:
    enum class Format { RGBA8888, RGBA4444, PVRTC2, PVRTC4 };
    struct Level {
        size_t offset = 0;  // into getData()
        size_t length = 0;
    };

    TexturePVR() = default;
    ~TexturePVR() override;

    // Reads the container and the levels, then calls createGLTexture(); false on bad data
    // or a failed upload.
    bool initWithData(const unsigned char* data, size_t length);
    bool initWithContentsOfFile(const std::string& path);

    // Generates a name and uploads every level; false for compressed data (not supported here).
    virtual bool createGLTexture();

    gl::GLuint getName() const { return m_uName; }
    // The name passes to the caller, which then deletes it.
    void setRetainName(bool retain) { m_bRetainName = retain; }
    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    Format getFormat() const { return m_eFormat; }
    bool isCompressed() const { return m_eFormat == Format::PVRTC2 || m_eFormat == Format::PVRTC4; }
    bool hasAlpha() const { return m_bHasAlpha; }
    int getNumberOfMipmaps() const { return int(m_vLevels.size()); }
    const std::vector<Level>& getLevels() const { return m_vLevels; }
    const unsigned char* getData() const { return m_vData.data(); }
    gl::GLenum getGLFormat() const;
    gl::GLenum getGLType() const;

    // The bytes of the container inflated; false when they are not one.
    static bool inflateContainer(const unsigned char* data, size_t length, std::vector<unsigned char>* out);

  protected:
    bool parse(const unsigned char* data, size_t length);

    gl::GLuint m_uName = 0;
    bool m_bRetainName = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    Format m_eFormat = Format::RGBA8888;
    bool m_bHasAlpha = false;
    std::vector<unsigned char> m_vData;  // the PVR's pixel data, all levels
    std::vector<Level> m_vLevels;
};

}  // namespace engine
