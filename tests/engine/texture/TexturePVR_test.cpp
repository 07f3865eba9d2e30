/*
 * Builds small PVR files in memory, bare or packed in a zlib container, and feeds them to the
 * loader, so no fixture files are needed. pvr() lays out the header and levels, and container()
 * compresses the result. The tests cover a good upload, data that must be refused, and a subclass
 * that replaces the upload step.
 */
#include "engine/texture/TexturePVR.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "engine/render/Gl.h"
#include "engine/texture/Texture.h"

using namespace engine;

namespace {

// Writes the lowest byte first: 0x12 at offset 16 becomes 12 00 00 00.
void put32(std::vector<unsigned char>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + size_t(i)] = static_cast<unsigned char>(x >> (8 * i));
}

// A version 2 PVR: 52-byte header, then the levels.
std::vector<unsigned char> pvr(uint32_t kind, int w, int h, int extraMipmaps,
                               const std::vector<unsigned char>& data) {
    std::vector<unsigned char> v(52, 0);
    put32(v, 0, 52);
    put32(v, 4, uint32_t(h));
    put32(v, 8, uint32_t(w));
    put32(v, 12, uint32_t(extraMipmaps));
    put32(v, 16, kind);
    put32(v, 20, uint32_t(data.size()));
    put32(v, 40, 0xFF);
    std::memcpy(&v[44], "PVR!", 4);
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

std::vector<unsigned char> container(const std::vector<unsigned char>& plain) {
    uLongf size = compressBound(uLong(plain.size()));
    std::vector<unsigned char> out(16 + size);
    // size goes in as the room available, the worst case from compressBound, and comes back as the
    // bytes written; the resize below trims the rest.
    compress(&out[16], &size, plain.data(), uLong(plain.size()));
    out.resize(16 + size);
    std::memcpy(&out[0], "CCZ!", 4);
    out[4] = out[5] = 0;     // zlib
    out[6] = 0, out[7] = 2;  // version
    uint32_t n = uint32_t(plain.size());
    // The unpacked length is stored highest byte first, unlike the PVR fields: 72 bytes give 0, 0,
    // 0, 72.
    out[12] = n >> 24, out[13] = n >> 16, out[14] = n >> 8, out[15] = n;
    return out;
}

class LoadsIntoOwnName : public TexturePVR {
  public:
    explicit LoadsIntoOwnName(gl::GLuint name) : m_name(name) {}
    bool createGLTexture() override {
        ++calls;
        gl::bindTexture2D(m_name);
        return true;
    }
    int calls = 0;
    gl::GLuint m_name;
};

}  // namespace

TEST(TexturePVR, ContainerWithRgbaLevelsUploadsLevelZero) {
    // Level 0 takes 16 bytes and the single extra mipmap 4.
    std::vector<unsigned char> px(2 * 2 * 4 + 1 * 1 * 4, 0);
    px[0] = 255, px[3] = 255;  // first pixel opaque red
    std::vector<unsigned char> file = container(pvr(0x12, 2, 2, 1, px));
    Texture* t = new Texture();
    ASSERT_TRUE(t->initWithPVRData(file.data(), file.size()));
    EXPECT_EQ(t->getPixelsWide(), 2);
    EXPECT_TRUE(t->hasMipmaps());
    const gl::TextureImage* img = gl::textureImage(t->getName());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->rgba[0], 255);
    EXPECT_EQ(img->rgba[3], 255);
    t->release();
}

TEST(TexturePVR, CompressedDataIsNeverDecodedAndBadDataFails) {
    EXPECT_FALSE(Texture::supportsPVRTC());
    TexturePVR compressed;
    // At 4 bits a pixel 8 x 8 needs 32 bytes, all present, so the refusal is not for missing data.
    std::vector<unsigned char> file = pvr(0x19, 8, 8, 0, std::vector<unsigned char>(8 * 8 * 4 / 8, 0x11));
    EXPECT_FALSE(compressed.initWithData(file.data(), file.size()));
    EXPECT_TRUE(compressed.isCompressed());
    EXPECT_EQ(compressed.getName(), 0u);

    // A well-formed container header promising 16 bytes, followed by text that is no zlib stream.
    const unsigned char junk[] = "CCZ!\0\0\0\2\0\0\0\0\0\0\0\x10garbage";
    TexturePVR bad;
    EXPECT_FALSE(bad.initWithData(junk, sizeof(junk)));
    // 4 x 4 pixels of 4 bytes need 64 bytes; only 10 are given.
    std::vector<unsigned char> shortData = pvr(0x12, 4, 4, 0, std::vector<unsigned char>(10, 0));
    EXPECT_FALSE(bad.initWithData(shortData.data(), shortData.size())) << "the level is cut short";
}

TEST(TexturePVR, TheUploadStepIsVirtual) {
    std::vector<unsigned char> px(4, 0);
    LoadsIntoOwnName p(77);
    std::vector<unsigned char> file = container(pvr(0x12, 1, 1, 0, px));
    EXPECT_TRUE(p.initWithData(file.data(), file.size()));
    EXPECT_EQ(p.calls, 1);
    // The header counts extra mipmaps, here 0, while the getter counts level 0 as well.
    EXPECT_EQ(p.getNumberOfMipmaps(), 1);
    EXPECT_EQ(p.getName(), 0u) << "the override made no name of its own";
}
