// Scrambled image files: the mark, unscrambling, and the texture cache's loader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/SptAniFixture.h"

namespace {

using sptanitest::SptAniTest;

// Writes small files into a temporary folder and reads them back in two ways. The first test opens
// them with qorCryptFileData and checks whether the mark is recognised and which bytes are
// presented. The second loads them through the shared texture cache, where a scrambled picture
// must end up with the same pixels as the plain one. Empty, marked but empty, missing and
// unreadable files are told apart in both their results and their fallback.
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
    // One colour over 3 x 2 pixels. The width of 3 is what later checks use to recognise this
    // picture.
    std::vector<unsigned char> png() {
        sptAni::Chunk tRect;
        tRect.w = 3;
        tRect.h = 2;
        return sptAni::encodePng(3, 2, {{tRect, sptAni::Colour{200, 10, 60, 255}}});
    }
};

TEST_F(qorCryptFileDataTest, MarkAndPlainFilesAsTheyArePresented) {
    std::vector<unsigned char> vLong;
    // The values wrap past 255 from i = 37 on, where 262 becomes 6, but all 75 stay different, so
    // a shifted or repeated byte would show. The length also makes the key repeat twice.
    for (int i = 0; i < 75; ++i) vLong.push_back(static_cast<unsigned char>(i * 7 + 3));
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool crypt;
        std::vector<unsigned char> presented;
    };
    // Only the complete seven-byte mark counts. A file that stops short of it, or differs in the
    // last letter, is presented unchanged, with those first letters kept as data.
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
        // Holds for the mark alone too: its size is 0 but its buffer is not null. A null buffer is
        // what a missing file gives, as checked at the end.
        ASSERT_NE(tFile.getBuffer(), nullptr);
        EXPECT_EQ(std::vector<unsigned char>(tFile.getBuffer(), tFile.getBuffer() + tFile.getSize()),
                  c.presented);
    }
    // The key repeats from its first byte: byte 32 of the data is combined with key[0].
    const std::vector<unsigned char> vScrambled = sptAni::scramble(vLong);
    // The mark takes the first 7 bytes, so data byte n sits at 7 + n. XOR of the scrambled and the
    // plain byte gives back the key byte used.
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
    // The cache is shared between tests, so its default file is saved here and restored in the
    // last line.
    const std::string strSavedDefault = tCache.getDefaultTextureFile();
    const std::string strPlain = write("plain.png", png());
    const std::string strScrambled = write("scrambled.png", sptAni::scramble(png()));
    engine::Texture* pPlain = tCache.addImage(strPlain);
    engine::Texture* pScrambled = tCache.addImage(strScrambled);
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pScrambled, nullptr);
    // Two separate textures make the pixel comparison below meaningful, as it would hold trivially
    // for one texture returned twice.
    EXPECT_NE(pPlain, pScrambled);
    const engine::gl::TextureImage* pA = engine::gl::textureImage(pPlain->getName());
    const engine::gl::TextureImage* pB = engine::gl::textureImage(pScrambled->getName());
    ASSERT_NE(pA, nullptr);
    ASSERT_NE(pB, nullptr);
    EXPECT_EQ(pB->width, 3);
    EXPECT_EQ(pB->rgba, pA->rgba);

    // The mark alone: a scrambled file of no bytes gives no texture, and no default.
    const std::string strDefault = write("default.png", png());
    tCache.setDefaultTextureFile(strDefault);
    // The default is set by now, so a null result shows that the fallback depends on the file
    // itself being empty, not on there being no bytes after the mark.
    EXPECT_EQ(tCache.addImage(write("mark.png", {'s', 'p', 'k', 'f', 'i', 'l', 'e'})), nullptr);
    // An existing empty file gives the default file's picture; a missing one nothing.
    engine::Texture* pEmpty = tCache.addImage(write("empty.png", {}));
    ASSERT_NE(pEmpty, nullptr);
    // Nothing in the file has a width, so 3 can only come from the default picture.
    EXPECT_EQ(pEmpty->getPixelsWide(), 3);
    EXPECT_EQ(tCache.addImage(m_tFolder.path() + "missing.png"), nullptr);
    // Bytes that are no picture give nothing.
    EXPECT_EQ(tCache.addImage(write("noise.png", {1, 2, 3, 4, 5, 6, 7, 8, 9})), nullptr);
    tCache.setDefaultTextureFile("");
    // A new file name is used so that a texture already cached for empty.png cannot answer.
    // Without a default, an empty file gives nothing.
    EXPECT_EQ(tCache.addImage(write("empty2.png", {})), nullptr);
    tCache.setDefaultTextureFile(strSavedDefault);
}

}  // namespace
