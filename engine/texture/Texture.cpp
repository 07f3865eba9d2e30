/*
 * Gives a texture its GL name, pixels, size and alpha flag from an image, raw pixels, PNG bytes or
 * PVR data. The uploading paths check their input, call newName, which leaves the new name bound,
 * hand the pixels to that bound name and then record the size. The PNG paths read only the header
 * at once and give the texture store two closures over one decode job: one yields the pixels, the
 * other queues the decode.
 */
#include "engine/texture/Texture.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Assert.h"
#include "engine/render/PngFile.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/texture/Image.h"
#include "engine/texture/PixelBuffers.h"
#include "engine/texture/PngDecodeJobs.h"
#include "engine/texture/TexturePVR.h"
#include "engine/texture/Textures.h"

namespace engine {

Texture::Texture()
    : m_uName(0),
      m_nPixelsWide(0),
      m_nPixelsHigh(0),
      m_ePixelFormat(PixelFormat::RGBA8888),
      m_fMaxS(0),
      m_fMaxT(0),
      m_bPremultipliedAlpha(false),
      m_bHasMipmaps(false),
      m_pShaderProgram(nullptr) {}

Texture::~Texture() {
    Textures::getInstance().unregisterForReload(this);
    if (m_uName) {
        // The pixels are reached through the name, so they are taken out before it is deleted.
        PixelBuffers::keepPixelsOf(m_uName);
        gl::deleteTexture(m_uName);
    }
    if (m_pShaderProgram) m_pShaderProgram->release();
}

bool Texture::initWithImage(Image* image) {
    if (!ENGINE_ASSERT(image && image->getData())) return false;
    bool ok = initWithData(image->getData(), PixelFormat::RGBA8888, image->getWidth(), image->getHeight(),
                           Size(float(image->getWidth()), float(image->getHeight())));
    // initWithData does not touch the alpha flag, so it is set here from the image.
    m_bPremultipliedAlpha = image->hasPremultipliedAlpha();
    return ok;
}

bool Texture::initByTakingImage(Image* image) {
    if (!ENGINE_ASSERT(image && image->getData())) return false;
    return initByTakingPixels(image->takeData(), image->getWidth(), image->getHeight(),
                              image->hasPremultipliedAlpha());
}

bool Texture::initByTakingPixels(PixelBytes&& rgba, int width, int height, bool premultiplied) {
    // The size must match exactly: 100 x 50 takes 20,000 bytes. A refused call returns before
    // newName, so the texture keeps its former name and pixels.
    if (!ENGINE_ASSERT(width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4))
        return false;
    newName();
    gl::texImage2DTaking(width, height, std::move(rgba));
    setSize(PixelFormat::RGBA8888, width, height, Size(float(width), float(height)));
    m_bPremultipliedAlpha = premultiplied;
    return true;
}

namespace {

// The pixel source and hurry of a texture whose pixels are the decode of the job makeJob makes
// (width, height, the buffer to decode into): the decode begins on a worker at the first draw; a
// texture dropped unused cancels it.
struct PngJobSource {
    gl::PixelSource source;
    gl::PixelHurry hurry;
    size_t heldBytes = 0;
};

PngJobSource pngJobSource(
    int width, int height,
    const std::function<std::shared_ptr<PngDecodeJobs::Job>(int, int, PixelBytes)>& makeJob) {
    // Shared by the source and hurry closures, so the job is cancelled when the last of them goes.
    // After a finish that took the pixels, the cancel does nothing.
    struct Hold {
        std::shared_ptr<PngDecodeJobs::Job> job;
        ~Hold() {
            if (job) PngDecodeJobs::cancel(*job);
        }
    };
    auto hold = std::make_shared<Hold>();
    // A row longer each: the filter types, in the buffer before they are undone.
    const size_t decodeBytes = (size_t(width) * 4 + 1) * size_t(height);
    PixelBytes buffer = PixelBuffers::take(decodeBytes);
    PngJobSource made;
    // Read before the buffer is moved into the job. When no kept buffer fitted, the capacity may
    // be 0 and the decode's own need is counted instead.
    made.heldBytes = std::max(buffer.capacity(), decodeBytes);
    hold->job = makeJob(width, height, std::move(buffer));
    made.source = [hold](PixelBytes* rgba) {
        if (PngDecodeJobs::finish(*hold->job, rgba)) return true;
        // A failed decode still hands its buffer back in rgba. keep leaves a buffer outside its
        // size limits where it is, so the clear below is what empties rgba then.
        PixelBuffers::keep(std::move(*rgba));  // the buffer serves another picture
        rgba->clear();
        return false;
    };
    made.hurry = [hold] { PngDecodeJobs::queue(hold->job); };
    return made;
}

}  // namespace

bool Texture::initWithPngOnFirstUse(std::vector<unsigned char>&& png, const std::string& origin) {
    int width = 0, height = 0;
    bool hasAlpha = false;
    if (!PngFile::readHeader(png.data(), png.size(), &width, &height, &hasAlpha)) return false;
    auto bytes = std::make_shared<const std::vector<unsigned char>>(std::move(png));
    // Capturing by reference is enough: pngJobSource calls this once, before it returns, and the
    // job then owns the bytes.
    PngJobSource made = pngJobSource(width, height, [&bytes, &origin](int w, int h, PixelBytes buffer) {
        return PngDecodeJobs::start(std::move(bytes), w, h, std::move(buffer), origin);
    });
    setPixelsOnFirstUse(width, height, hasAlpha, std::move(made.source), made.heldBytes, std::move(made.hurry));
    return true;
}

bool Texture::initWithPngFileOnFirstUse(std::vector<unsigned char>&& start, size_t fileSize,
                                        std::function<bool(std::vector<unsigned char>* bytes)> readWhole,
                                        const std::string& origin) {
    int width = 0, height = 0;
    bool hasAlpha = false;
    if (start.size() >= fileSize || !readWhole ||
        !PngFile::readHeader(start.data(), start.size(), &width, &height, &hasAlpha)) {
        // The whole file in hand, or a start that does not hold what comes before the image data.
        if (start.size() < fileSize && (!readWhole || !readWhole(&start))) return false;
        return initWithPngOnFirstUse(std::move(start), origin);
    }
    PngJobSource made =
        pngJobSource(width, height, [&readWhole, &origin](int w, int h, PixelBytes buffer) {
            return PngDecodeJobs::startReading(std::move(readWhole), w, h, std::move(buffer), origin);
        });
    setPixelsOnFirstUse(width, height, hasAlpha, std::move(made.source), made.heldBytes, std::move(made.hurry));
    return true;
}

void Texture::setPixelsOnFirstUse(int width, int height, bool hasAlpha, gl::PixelSource source, size_t heldBytes,
                                  gl::PixelHurry hurry) {
    // texImage2DOnFirstUse is given no name: it relies on newName having just bound the new one.
    newName();
    gl::texImage2DOnFirstUse(width, height, std::move(source), heldBytes, std::move(hurry));
    setSize(PixelFormat::RGBA8888, width, height, Size(float(width), float(height)));
    m_bPremultipliedAlpha = hasAlpha;
}

void Texture::newName() {
    if (m_uName) {
        PixelBuffers::keepPixelsOf(m_uName);
        gl::deleteTexture(m_uName);
    }
    gl::GLuint name = 0;
    gl::genTextures(1, &name);
    gl::bindTexture2D(name);
    m_uName = name;
    // By default GL minifies from mipmaps, and a texture with level 0 alone would be incomplete
    // under that filter.
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MIN_FILTER, gl::LINEAR);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MAG_FILTER, gl::LINEAR);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_S, gl::CLAMP_TO_EDGE);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_T, gl::CLAMP_TO_EDGE);
}

void Texture::setSize(PixelFormat format, int pixelsWide, int pixelsHigh, const Size& contentSize) {
    m_nPixelsWide = pixelsWide;
    m_nPixelsHigh = pixelsHigh;
    m_ePixelFormat = format;
    m_tContentSize = contentSize;
    // The share of the texture the content covers: 100 wide in 128 pixels gives 0.78125. The pixel
    // sizes must be above 0, as they divide here.
    m_fMaxS = contentSize.width / float(pixelsWide);
    m_fMaxT = contentSize.height / float(pixelsHigh);
    m_bHasMipmaps = false;
}

bool Texture::initWithData(const void* pixels, PixelFormat format, int pixelsWide, int pixelsHigh,
                           const Size& contentSize) {
    if (!ENGINE_ASSERT(pixelsWide > 0 && pixelsHigh > 0)) return false;
    newName();
    // A 16-bit row need not end on a 4-byte boundary: 3 pixels are 6 bytes, and an alignment of 4
    // would step 8 bytes to the next row.
    gl::pixelStorei(gl::UNPACK_ALIGNMENT, format == PixelFormat::RGBA8888 ? 4 : 2);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, pixelsWide, pixelsHigh, 0, gl::RGBA,
                   format == PixelFormat::RGBA8888 ? gl::UNSIGNED_BYTE : gl::UNSIGNED_SHORT_4_4_4_4, pixels);
    setSize(format, pixelsWide, pixelsHigh, contentSize);
    return true;
}

bool Texture::initWithPVRData(const unsigned char* data, size_t length) {
    TexturePVR pvr;
    // Parsed before the old name is deleted, so data that fails leaves the texture as it was.
    if (!pvr.initWithData(data, length)) return false;
    if (m_uName) gl::deleteTexture(m_uName);
    pvr.setRetainName(true);
    m_uName = pvr.getName();
    m_nPixelsWide = pvr.getWidth();
    m_nPixelsHigh = pvr.getHeight();
    m_tContentSize = Size(float(pvr.getWidth()), float(pvr.getHeight()));
    m_ePixelFormat =
        pvr.getFormat() == TexturePVR::Format::RGBA4444 ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888;
    // The content size is the full pixel size here, so the content reaches the far edges.
    m_fMaxS = 1;
    m_fMaxT = 1;
    m_bPremultipliedAlpha = false;
    m_bHasMipmaps = pvr.getNumberOfMipmaps() > 1;
    return true;
}

void Texture::setShaderProgram(ShaderProgram* program) {
    if (program == m_pShaderProgram) return;
    // Retained before the old one is released, in case the old program holds the last other
    // reference to the new.
    if (program) program->retain();
    if (m_pShaderProgram) m_pShaderProgram->release();
    m_pShaderProgram = program;
}

}  // namespace engine
