// Scrambled image files: the mark, unscrambling, and the texture cache's loader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/texture/PngDecodeJobs.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/SptAniFixture.h"

namespace {

using sptanitest::SptAniTest;

std::string asText(const std::vector<unsigned char>& v) {
    return std::string(v.begin(), v.end());
}

class qorCryptFileDataTest : public SptAniTest {
  protected:
    std::string write(const std::string& strName, const std::vector<unsigned char>& vBytes) {
        const std::string strPath = m_tFolder.path() + strName;
        EXPECT_TRUE(sptAni::writeBytes(strPath, vBytes));
        return strPath;
    }
    std::vector<unsigned char> png() {
        sptAni::Chunk tRect;
        tRect.w = 3;
        tRect.h = 2;
        return sptAni::encodePng(3, 2, {{tRect, sptAni::Colour{200, 10, 60, 255}}});
    }
    // 48 x 48 pixels of grain: a file longer than the start the loader reads first. Pixel i is
    // (i * 2654435761) >> 24 in red.
    std::vector<unsigned char> grainPng() {
        std::vector<std::pair<sptAni::Chunk, sptAni::Colour>> vGrain;
        for (int i = 0; i < 48 * 48; ++i) {
            sptAni::Chunk tPixel;
            tPixel.x = static_cast<short>(i % 48);
            tPixel.y = static_cast<short>(i / 48);
            tPixel.w = 1;
            tPixel.h = 1;
            const unsigned uValue = unsigned(i) * 2654435761u;
            vGrain.push_back({tPixel, sptAni::Colour{static_cast<unsigned char>(uValue >> 24),
                                                     static_cast<unsigned char>(uValue >> 16),
                                                     static_cast<unsigned char>(uValue >> 8), 255}});
        }
        return sptAni::encodePng(48, 48, vGrain);
    }
};

TEST_F(qorCryptFileDataTest, MarkAndPlainFilesAsTheyArePresented) {
    std::vector<unsigned char> vLong;
    for (int i = 0; i < 75; ++i) vLong.push_back(static_cast<unsigned char>(i * 7 + 3));
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool crypt;
        std::vector<unsigned char> presented;
    };
    const std::vector<Case> vCases = {
        {"mark alone", {'s', 'p', 'k', 'f', 'i', 'l', 'e'}, true, {}},
        {"six letters of the mark and another byte",
         {'s', 'p', 'k', 'f', 'i', 'l', 'X', 'q'},
         false,
         {'s', 'p', 'k', 'f', 'i', 'l', 'X', 'q'}},
        {"short file", {'s', 'p', 'k'}, false, {'s', 'p', 'k'}},
        {"plain png", png(), false, png()},
        {"scrambled, longer than the key", sptAni::scramble(vLong), true, vLong},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.name);
        qorCryptFileData tFile(write("f.bin", c.bytes));
        EXPECT_EQ(tFile.getIsCrypt(), c.crypt);
        ASSERT_EQ(tFile.getSize(), c.presented.size());
        ASSERT_NE(tFile.getBuffer(), nullptr);
        EXPECT_EQ(std::vector<unsigned char>(tFile.getBuffer(), tFile.getBuffer() + tFile.getSize()),
                  c.presented);
    }
    // The key repeats from its first byte: byte 32 of the data is combined with key[0].
    const std::vector<unsigned char> vScrambled = sptAni::scramble(vLong);
    EXPECT_EQ(vScrambled[7 + 32] ^ vLong[32], qorCryptFileData::key()[0]);
    EXPECT_EQ(vScrambled[7] ^ vLong[0], qorCryptFileData::key()[0]);
    EXPECT_NE(asText(std::vector<unsigned char>(vScrambled.begin() + 7, vScrambled.end())), asText(vLong));

    qorCryptFileData tMissing(m_tFolder.path() + "none.bin");
    EXPECT_EQ(tMissing.getSize(), 0u);
    EXPECT_EQ(tMissing.getBuffer(), nullptr);
    EXPECT_FALSE(tMissing.getIsCrypt());
}

TEST_F(qorCryptFileDataTest, TextureCacheReadsScrambledImagesAndFallsBackForEmptyFiles) {
    engine::Textures& tCache = engine::Textures::getInstance();
    const std::string strSavedDefault = tCache.getDefaultTextureFile();
    const std::string strPlain = write("plain.png", png());
    const std::string strScrambled = write("scrambled.png", sptAni::scramble(png()));
    engine::Texture* pPlain = tCache.addImage(strPlain);
    engine::Texture* pScrambled = tCache.addImage(strScrambled);
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pScrambled, nullptr);
    EXPECT_NE(pPlain, pScrambled);
    const engine::gl::TextureImage* pA = engine::gl::textureImage(pPlain->getName());
    const engine::gl::TextureImage* pB = engine::gl::textureImage(pScrambled->getName());
    ASSERT_NE(pA, nullptr);
    ASSERT_NE(pB, nullptr);
    EXPECT_EQ(pB->width, 3);
    EXPECT_EQ(pB->rgba, pA->rgba);

    // A picture longer than the start the loader reads first is read whole, unscrambled, when
    // its pixels are made: the same pixels from the plain and the scrambled file.
    const std::vector<unsigned char> vLarge = grainPng();
    ASSERT_GT(vLarge.size(), engine::Texture::kPngStartBytes + qorCryptFileData::kMarkLength);
    engine::Texture* pLargePlain = tCache.addImage(write("large.png", vLarge));
    engine::Texture* pLargeScrambled = tCache.addImage(write("large_scrambled.png", sptAni::scramble(vLarge)));
    ASSERT_NE(pLargePlain, nullptr);
    ASSERT_NE(pLargeScrambled, nullptr);
    EXPECT_EQ(pLargeScrambled->getPixelsWide(), 48);
    const engine::gl::TextureImage* pC = engine::gl::textureImage(pLargePlain->getName());
    const engine::gl::TextureImage* pD = engine::gl::textureImage(pLargeScrambled->getName());
    ASSERT_NE(pC, nullptr);
    ASSERT_NE(pD, nullptr);
    ASSERT_EQ(pC->width, 48);
    EXPECT_EQ(pD->rgba, pC->rgba);
    EXPECT_EQ(pC->rgba[(5 * 48 + 7) * 4], static_cast<unsigned char>((unsigned(5 * 48 + 7) * 2654435761u) >> 24));

    // The mark alone: a scrambled file of no bytes gives no texture, and no default.
    const std::string strDefault = write("default.png", png());
    tCache.setDefaultTextureFile(strDefault);
    EXPECT_EQ(tCache.addImage(write("mark.png", {'s', 'p', 'k', 'f', 'i', 'l', 'e'})), nullptr);
    // An existing empty file gives the default file's picture; a missing one nothing.
    engine::Texture* pEmpty = tCache.addImage(write("empty.png", {}));
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->getPixelsWide(), 3);
    EXPECT_EQ(tCache.addImage(m_tFolder.path() + "missing.png"), nullptr);
    // Bytes that are no picture give nothing.
    EXPECT_EQ(tCache.addImage(write("noise.png", {1, 2, 3, 4, 5, 6, 7, 8, 9})), nullptr);
    tCache.setDefaultTextureFile("");
    EXPECT_EQ(tCache.addImage(write("empty2.png", {})), nullptr);
    tCache.setDefaultTextureFile(strSavedDefault);
}

// A file decoded again once its texture went is counted in the decodes' totals by its name,
// whether the loader's first read held the whole file (a small picture) or only its start.
TEST_F(qorCryptFileDataTest, AFileDecodedAgainIsCountedByItsName) {
    engine::Textures& tCache = engine::Textures::getInstance();
    const std::vector<unsigned char> vLarge = grainPng();
    ASSERT_GT(vLarge.size(), engine::Texture::kPngStartBytes + qorCryptFileData::kMarkLength);
    const std::string strSmall = write("again_small.png", png());
    const std::string strLarge = write("again_large.png", vLarge);
    const long nBefore = engine::PngDecodeJobs::totals().filesDecodedAgain;
    for (int nRound = 0; nRound < 2; ++nRound) {
        for (const std::string& strPath : {strSmall, strLarge}) {
            engine::Texture* pTexture = tCache.addImage(strPath);
            ASSERT_NE(pTexture, nullptr);
            ASSERT_NE(engine::gl::textureImage(pTexture->getName()), nullptr);  // decoded
            tCache.removeTexture(pTexture);
        }
    }
    EXPECT_EQ(engine::PngDecodeJobs::totals().filesDecodedAgain - nBefore, 2);
}

}  // namespace
