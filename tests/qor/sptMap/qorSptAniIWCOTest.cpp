// Animation description and part files: the model built from them, tile
// placement, part use counts, and files that are short, damaged or hostile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/texture/Texture.h"
#include "qor/sptMap/SptAniFixture.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniWCO.h"

namespace {

using sptanitest::SptAniTest;

struct Pt {
    float x;
    float y;
};

TEST(qorSptAniTilePlacement, CornersByRotationAndFlips) {
    // A 20 x 10 chunk at (5, 7): A = (5, -17), B = (5, -7), C = (25, -7), D = (25, -17) upright;
    // turned a quarter, it covers 10 across and 20 down: A = (5, -27), B = (5, -7), C = (15, -7), D = (15,
    // -27).
    const Pt A{5, -17}, B{5, -7}, C{25, -7}, D{25, -17};
    // A quarter turn swaps width and height but keeps the top left corner B in place: the right
    // edge is 5 + 10 = 15 and the bottom -(7 + 20) = -27.
    const Pt qA{5, -27}, qB{5, -7}, qC{15, -7}, qD{15, -27};
    struct Case {
        short rotation;
        bool flipX;
        bool flipY;
        Pt tl, tr, bl, br;
    };
    // Each row tells on which corner the image's top left, top right, bottom left and bottom right
    // land. An angle that is no quarter turn, such as 45, counts as 0. Flips come after the turn:
    // at 90 the top left is on C, and a left-to-right flip moves it to B. Both flips on an upright
    // tile give the same row as 180.
    const std::vector<Case> vCases = {
        {0, false, false, B, C, A, D},
        {45, false, false, B, C, A, D},
        {90, false, false, qC, qD, qB, qA},
        {180, false, false, D, A, C, B},
        {270, false, false, qA, qB, qD, qC},
        // Left to right: A and D change places, B and C.
        {0, true, false, C, B, D, A},
        {90, true, false, qB, qA, qC, qD},
        // Top to bottom: A and B change places, D and C.
        {0, false, true, A, D, B, C},
        {180, false, true, C, B, D, A},
        {0, true, true, D, A, C, B},
        {270, true, true, qC, qD, qB, qA},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(testing::Message()
                     << "rotation " << c.rotation << " flipX " << c.flipX << " flipY " << c.flipY);
        qorSptAniIWCO_tile tTile;
        tTile.m_fX = 5;
        tTile.m_fY = 7;
        tTile.m_sRotation = c.rotation;
        tTile.m_bFlipX = c.flipX;
        tTile.m_bFlipY = c.flipY;
        qorRegion2D<float> r;
        qorSptAniPool::GetTileRegion2D(tTile, 20, 10, r);
        const std::vector<std::pair<qorPoint2D<float>, Pt>> vPairs = {
            {r.topLeft, c.tl}, {r.topRight, c.tr}, {r.bottomLeft, c.bl}, {r.bottomRight, c.br}};
        for (const auto& p : vPairs) {
            EXPECT_FLOAT_EQ(p.first.x, p.second.x);
            EXPECT_FLOAT_EQ(p.first.y, p.second.y);
        }
    }
}

TEST_F(SptAniTest, DescriptionModelOfTheFixtureSet) {
    const std::string strPath = writeFixture();
    ASSERT_FALSE(strPath.empty());
    // create hands the caller a reference, hence the release at the end of the test. The parts
    // belong to the description and are not released on their own.
    qorSptAniIWCO* pIwco = qorSptAniIWCO::create(strPath);
    ASSERT_NE(pIwco, nullptr);
    EXPECT_EQ(pIwco->getFullPath(), strPath);
    ASSERT_EQ(pIwco->getParts().size(), 2u);
    EXPECT_EQ(pIwco->getParts()[0]->getName(), "body");
    EXPECT_EQ(pIwco->getParts()[1]->getFolder(), m_tFolder.path() + "sets/fig/");
    EXPECT_FALSE(pIwco->getParts()[0]->isLoaded());  // parts are read when used

    ASSERT_EQ(pIwco->getFrameCount(), 2);
    const qorSptAniIWCO_frame* pFrame = pIwco->getFrame(1);
    ASSERT_NE(pFrame, nullptr);
    // The default is the first equipment that has tiles, not simply the first in the file.
    EXPECT_EQ(pFrame->getGroup("body")->m_strDefaultEquip, "armour");  // "bare" has no tiles
    EXPECT_EQ(pFrame->getGroup("weapon")->m_strDefaultEquip, "sword");
    const qorSptAniIWCO_equip* pAxe = pFrame->getGroup("weapon")->getEquip("axe");
    ASSERT_NE(pAxe, nullptr);
    ASSERT_EQ(pAxe->m_vTiles.size(), 1u);
    EXPECT_EQ(pAxe->m_vTiles[0].m_sRotation, 90);
    EXPECT_EQ(pFrame->getGroup("body")->getEquip("armour")->m_vTiles[0].m_fX, -9);
    // Frames count from 0, so with two frames index 2 is one past the end and gives null.
    EXPECT_EQ(pIwco->getFrame(2), nullptr);

    // Names in file order with the repeat; the later "stand_left" is the one found by name.
    std::vector<std::string> vNames;
    for (engine::Object* pName : *pIwco->getAnitionNames()) {
        vNames.push_back(static_cast<engine::String*>(pName)->getString());
    }
    EXPECT_EQ(vNames, (std::vector<std::string>{"stand_left", "move_right", "dance", "stand_left"}));
    // Two animations share this name. The list above keeps both, but a lookup by name gives the
    // later one, whose two entries are checked here.
    const qorSptAniIWCO_aniDes* pStand = pIwco->getAniDes("stand_left");
    ASSERT_NE(pStand, nullptr);
    ASSERT_EQ(pStand->m_vEntries.size(), 2u);
    EXPECT_EQ(pStand->m_vEntries[0].m_nFrameIndex, 1);
    EXPECT_FLOAT_EQ(pStand->m_vEntries[0].m_fDuration, 4);
    pIwco->release();
}

TEST_F(SptAniTest, TileFlagsAndUnsignedDepthAsRead) {
    sptAni::AnimationSet tSet = sptanitest::fixtureSet();
    // The two flags are written in the order top-to-bottom, left-to-right. The depth of -1 goes
    // into 16 bits as 0xFFFF and must come back as 65535, because depths are read without a sign.
    tSet.description.frames[0].groups[0].equips[1].tiles[0] = sptAni::Tile{0, 0, 1, 2, true, false, 270, -1};
    const std::string strPath = sptAni::writeSet(m_tFolder.path(), "flags", tSet);
    qorSptAniIWCO* pIwco = qorSptAniIWCO::create(strPath);
    ASSERT_NE(pIwco, nullptr);
    const qorSptAniIWCO_tile& t = pIwco->getFrame(0)->getGroup("body")->getEquip("armour")->m_vTiles[0];
    EXPECT_TRUE(t.m_bFlipY);  // the first flag byte
    EXPECT_FALSE(t.m_bFlipX);
    EXPECT_EQ(t.m_sRotation, 270);
    EXPECT_EQ(t.m_uZ, 65535);
    pIwco->release();
}

TEST_F(SptAniTest, PartKeepsItsTexturesWhileUsed) {
    const std::string strPath = writeFixture();
    qorSptAniIWCO* pIwco = qorSptAniIWCO::create(strPath);
    ASSERT_NE(pIwco, nullptr);
    qorSptAniWCO* pWeapon = pIwco->getParts()[1];  // its image is scrambled
    ASSERT_TRUE(pWeapon->loadWCO());
    // A second load only adds a user: the textures and chunks are not doubled, and two unloads are
    // needed to let them go.
    ASSERT_TRUE(pWeapon->loadWCO());
    EXPECT_EQ(pWeapon->getUseCount(), 2u);
    ASSERT_EQ(pWeapon->getTextures().size(), 1u);
    engine::Texture* pTexture = pWeapon->getTextures()[0];
    ASSERT_NE(pTexture, nullptr);
    EXPECT_EQ(pTexture->getPixelsWide(), 8);
    // Taken after both loads. The part holds one reference to the texture however many users it
    // has, so the count stays the same after the first unload and drops by exactly one after the
    // second.
    const unsigned int uHeld = pTexture->retainCount();
    ASSERT_EQ(pWeapon->getChunkCount(), 1);
    const qorSptAniWCO_chunk* pChunk = pWeapon->getDrawableChunk(0);
    ASSERT_NE(pChunk, nullptr);
    // The chunk covers the whole image, so its width and height as fractions of the image are 1.
    EXPECT_FLOAT_EQ(pChunk->m_fUW, 1.0f);
    EXPECT_FLOAT_EQ(pChunk->m_fVH, 1.0f);

    pWeapon->unLoadWCO();
    EXPECT_TRUE(pWeapon->isLoaded());
    EXPECT_EQ(pWeapon->getTextures().size(), 1u);
    EXPECT_EQ(pTexture->retainCount(), uHeld);
    pWeapon->unLoadWCO();
    EXPECT_FALSE(pWeapon->isLoaded());
    EXPECT_TRUE(pWeapon->getTextures().empty());
    EXPECT_EQ(pWeapon->getChunkCount(), 0);
    EXPECT_EQ(pTexture->retainCount(), uHeld - 1);
    // The use count is unsigned: without a check for zero, one unload too many would wrap it to a
    // huge number and the part would never unload again.
    pWeapon->unLoadWCO();  // not loaded: nothing happens
    EXPECT_EQ(pWeapon->getUseCount(), 0u);

    // Loads again from the file.
    EXPECT_TRUE(pWeapon->loadWCO());
    EXPECT_EQ(pWeapon->getChunkCount(), 1);
    pIwco->release();
}

TEST_F(SptAniTest, EveryPrefixOfADescriptionFails) {
    const std::vector<unsigned char> vWhole = sptAni::encodeDescription(sptanitest::fixtureSet().description);
    // Stops one byte short of the whole, so each length from 0 up must fail, wherever the cut
    // falls: in a count, a name or a tile.
    for (size_t n = 0; n < vWhole.size(); ++n) {
        const std::string strPath = m_tFolder.path() + "cut.ani";
        ASSERT_TRUE(sptAni::writeBytes(strPath,
                                       std::vector<unsigned char>(vWhole.begin(), vWhole.begin() + long(n))));
        qorSptAniIWCO* pIwco = qorSptAniIWCO::create(strPath);
        EXPECT_EQ(pIwco, nullptr) << n << " bytes";
        if (pIwco != nullptr) pIwco->release();
        // create returns only null on failure. Loading into an object of our own shows what is
        // left behind: no parts, frames or names, even if the cut came after many had been read.
        qorSptAniIWCO tIwco;
        EXPECT_FALSE(tIwco.load(strPath));
        EXPECT_TRUE(tIwco.getParts().empty());
        EXPECT_EQ(tIwco.getFrameCount(), 0);
        EXPECT_EQ(tIwco.getAnitionNames()->count(), 0u);
    }
    EXPECT_EQ(qorSptAniIWCO::create(m_tFolder.path() + "missing.ani"), nullptr);
}

TEST_F(SptAniTest, DescriptionCountsAgainstTheBytesLeft) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool loads;
    };
    // The file has a 4-byte part count, a 2-byte frame count and a 2-byte animation count, high
    // byte first, with the data of each behind its count. A string has a 2-byte length: 0x0040
    // asks for 64 bytes where 5 are left. In the last row the animation "a" claims 0x1000 = 4096
    // entries with no bytes behind it.
    const std::vector<Case> vCases = {
        // A negative part, frame and animation count read as none.
        {"negative counts", {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x80, 0x00}, true},
        {"huge part count", {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, false},
        {"frame count beyond the data", {0, 0, 0, 0, 0x7F, 0xFF, 0, 0}, false},
        {"string longer than the data", {0, 0, 0, 1, 0x00, 0x40, 'a', 0, 0, 0, 0}, false},
        {"animation entries beyond the data", {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 'a', 0x10, 0x00}, false},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.name);
        const std::string strPath = m_tFolder.path() + "counts.ani";
        ASSERT_TRUE(sptAni::writeBytes(strPath, c.bytes));
        qorSptAniIWCO tIwco;
        EXPECT_EQ(tIwco.load(strPath), c.loads);
    }
}

// Writes a description with one part, "p", and the part file bytes given.
class PartFileTest : public SptAniTest {
  protected:
    // The bytes always go to h/p.anid, whatever strPart says, so a test can give a name that does
    // not lead there. The returned part belongs to m_pIwco and is valid only until the next call,
    // which releases that description.
    qorSptAniWCO* partOf(const std::vector<unsigned char>& vPart, const std::string& strPart = "p") {
        sptAni::Description tDescription;
        tDescription.parts = {strPart};
        const std::string strPath = m_tFolder.path() + "h.ani";
        EXPECT_TRUE(sptAni::writeBytes(strPath, sptAni::encodeDescription(tDescription)));
        EXPECT_TRUE(sptAni::writeBytes(m_tFolder.path() + "h/p.anid", vPart));
        if (m_pIwco != nullptr) m_pIwco->release();
        m_pIwco = qorSptAniIWCO::create(strPath);
        // The part is returned unread: its file is opened only by loadWCO, so damaged bytes still
        // give a part here and fail later.
        return m_pIwco != nullptr ? m_pIwco->getParts()[0] : nullptr;
    }
    void writeImage(const std::string& strName) {
        sptAni::Chunk tRect;
        tRect.w = 4;
        tRect.h = 4;
        ASSERT_TRUE(sptAni::writeBytes(m_tFolder.path() + "h/" + strName,
                                       sptAni::encodePng(4, 4, {{tRect, sptAni::Colour{}}})));
    }
    void TearDown() override {
        // The description goes before the base fixture is torn down, so that no part still holds a
        // texture by then.
        if (m_pIwco != nullptr) m_pIwco->release();
        SptAniTest::TearDown();
    }
    qorSptAniIWCO* m_pIwco = nullptr;
};

std::vector<unsigned char> withTrailer(std::vector<unsigned char> v, int nOffset, int nCount) {
    for (int n : {nOffset, nCount}) {
        // Highest byte first. The conversion to unsigned gives negative numbers their two's
        // complement bytes: -4 becomes FF FF FF FC.
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>((unsigned(n) >> s) & 0xFF));
    }
    return v;
}

TEST_F(PartFileTest, GoodPartFilesWithAndWithoutAGapLoadTheSame) {
    writeImage("i.png");
    // With a gap the texture table does not start where the chunk table ends, so it can be found
    // only through the offset in the trailer.
    for (int nGap : {0, 5}) {
        SCOPED_TRACE(nGap);
        sptAni::PartFile tFile;
        tFile.chunks = {sptAni::Chunk{1, 2, 2, 2, 0}, sptAni::Chunk{0, 0, 4, 4, 0}};
        // The 7 and 9 differ from the real size of 4 x 4, and the fractions below come from the
        // real one.
        tFile.textures = {sptAni::TextureEntry{"i.png", 7, 9}};
        tFile.gap = nGap;
        qorSptAniWCO* pPart = partOf(sptAni::encodePart(tFile));
        ASSERT_NE(pPart, nullptr);
        ASSERT_TRUE(pPart->loadWCO());
        ASSERT_EQ(pPart->getChunkCount(), 2);
        const qorSptAniWCO_chunk* pChunk = pPart->getDrawableChunk(0);
        ASSERT_NE(pChunk, nullptr);
        // Chunk 0 is at (1, 2) and 2 x 2 in size: 1 / 4 = 0.25, 2 / 4 = 0.5 and 2 / 4 = 0.5. Its
        // width also stays available in pixels.
        EXPECT_FLOAT_EQ(pChunk->m_fU, 0.25f);
        EXPECT_FLOAT_EQ(pChunk->m_fV, 0.5f);
        EXPECT_FLOAT_EQ(pChunk->m_fUW, 0.5f);
        EXPECT_FLOAT_EQ(pChunk->m_fW, 2);
        pPart->unLoadWCO();
    }
}

TEST_F(PartFileTest, DamagedOrHostilePartFilesLoadOrFailCleanly) {
    writeImage("i.png");
    // Twelve bytes: x, y, width and height in two bytes each, then the texture index in four. With
    // the 4-byte count in front, the texture table of a file with one chunk starts at 16.
    const std::vector<unsigned char> vChunk = {0, 0, 0, 0, 0, 4, 0, 4, 0, 0, 0, 0};  // 4 x 4 on texture 0
    std::vector<unsigned char> vOneChunk = {0, 0, 0, 1};
    vOneChunk.insert(vOneChunk.end(), vChunk.begin(), vChunk.end());
    // A name length of 5, the name, and two 2-byte numbers: 11 bytes. The table of one entry
    // therefore ends at 16 + 11 = 27, where the trailer begins.
    const std::vector<unsigned char> vEntry = {0, 5, 'i', '.', 'p', 'n', 'g', 0, 0, 0, 0};
    std::vector<unsigned char> vWithEntry = vOneChunk;
    vWithEntry.insert(vWithEntry.end(), vEntry.begin(), vEntry.end());
    // The chunk asks for texture 3, but the table has one entry.
    std::vector<unsigned char> vBadIndex = {0, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0, 4, 0, 0, 0, 3};
    vBadIndex.insert(vBadIndex.end(), vEntry.begin(), vEntry.end());
    const std::vector<unsigned char> vUpEntry = {0, 8, '.', '.', '/', 'i', '.', 'p', 'n', 'g', 0, 0, 0, 0};
    std::vector<unsigned char> vUp = vOneChunk;
    vUp.insert(vUp.end(), vUpEntry.begin(), vUpEntry.end());

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool loads;
        int chunks;
        bool drawable;  // chunk 0
    };
    // Offset 8 lies inside the chunk table, which spans 4 to 16, and a second entry would start at
    // 27, in the trailer. Nine chunks need 108 bytes where 3 are left. Negative counts read as
    // none, and with no entries the offset is not looked at, so 999 loads. A bad texture index or
    // a refused image name costs only the drawing of that chunk, not the load.
    const std::vector<Case> vCases = {
        {"shorter than the trailer", {0, 0, 0, 0, 0, 0, 0}, false, 0, false},
        {"trailer only", withTrailer({}, 0, 0), true, 0, false},
        {"table offset past the trailer", withTrailer(vWithEntry, 100, 1), false, 0, false},
        {"table offset negative", withTrailer(vWithEntry, -4, 1), false, 0, false},
        {"table offset inside the chunk table", withTrailer(vWithEntry, 8, 1), false, 0, false},
        {"entry running into the trailer", withTrailer(vWithEntry, 16, 2), false, 0, false},
        {"chunk table past the end", withTrailer({0, 0, 0, 9, 1, 2, 3}, 4, 0), false, 0, false},
        {"huge chunk count", withTrailer({0x7F, 0xFF, 0xFF, 0xFF}, 4, 0), false, 0, false},
        {"negative counts", withTrailer({0xFF, 0xFF, 0xFF, 0xF0}, -1, -5), true, 0, false},
        {"good", withTrailer(vWithEntry, 16, 1), true, 1, true},
        {"no texture entries", withTrailer(vOneChunk, 999, 0), true, 1, false},
        {"texture index out of range", withTrailer(vBadIndex, 16, 1), true, 1, false},
        {"image name leaving the folder", withTrailer(vUp, 16, 1), true, 1, false},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.name);
        qorSptAniWCO* pPart = partOf(c.bytes);
        ASSERT_NE(pPart, nullptr);
        EXPECT_EQ(pPart->loadWCO(), c.loads);
        // A failed load must not count as a use, or the part would look loaded and later loads
        // would not read the file.
        EXPECT_EQ(pPart->getUseCount(), c.loads ? 1u : 0u);
        EXPECT_EQ(pPart->getChunkCount(), c.chunks);
        // The chunk is still counted when its texture is missing, but it is not handed out for
        // drawing, so callers must expect null for an index within range.
        EXPECT_EQ(pPart->getDrawableChunk(0) != nullptr, c.drawable);
        EXPECT_EQ(pPart->getDrawableChunk(-1), nullptr);
        EXPECT_EQ(pPart->getDrawableChunk(c.chunks), nullptr);
    }
}

TEST_F(PartFileTest, PartNamesLeavingTheFolderStayUnloaded) {
    sptAni::PartFile tFile;
    // A valid part file also lies one folder up, so "../p" would load if it were followed. The
    // failure thus comes from the name and not from a missing file.
    ASSERT_TRUE(sptAni::writeBytes(m_tFolder.path() + "p.anid", sptAni::encodePart(tFile)));
    for (const char* pName : {"../p", "", "a/p", "a\\p", ".."}) {
        SCOPED_TRACE(pName);
        qorSptAniWCO* pPart = partOf(sptAni::encodePart(tFile), pName);
        ASSERT_NE(pPart, nullptr);
        EXPECT_FALSE(pPart->loadWCO());
        EXPECT_EQ(pPart->getUseCount(), 0u);
    }
    // Gives what follows the last '/', extension included, or the whole text if there is no '/'.
    EXPECT_EQ(qorSptAniWCO::getIWcoName("a/b/c.ani"), "c.ani");
    EXPECT_EQ(qorSptAniWCO::getIWcoName("c.ani"), "c.ani");
}

}  // namespace
