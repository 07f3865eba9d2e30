/*
 * Turns an AnimationSet into the bytes of its description, part and image files. roleFigure and
 * effectBurst build sets in memory, and shapeRoleFigure may then give a role figure its pixel
 * painters. setFiles lays out each part's chunks and calls the encoders, and writeSet puts the
 * result on disk. A tile refers to its part and chunk by index, so the order of parts and chunks
 * must be the same in the description, the part files and the painters.
 */
#include "support/sptAni/SptAniSetWriter.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "qor/sptMap/qorCryptFileData.h"

namespace sptAni {

namespace {

// Appends numbers with the high byte first: i32(258) gives 0, 0, 1, 2. The values go through
// unsigned, so a negative one is written in two's complement.
class Out {
  public:
    void i32(int n) {
        for (int s = 24; s >= 0; s -= 8)
            m_vBytes.push_back(static_cast<unsigned char>((unsigned(n) >> s) & 0xFF));
    }
    // Keeps the low 16 bits only: -8 becomes FF F8, and a count has to stay within 65535 to be
    // read back.
    void i16(int n) {
        m_vBytes.push_back(static_cast<unsigned char>((unsigned(n) >> 8) & 0xFF));
        m_vBytes.push_back(static_cast<unsigned char>(unsigned(n) & 0xFF));
    }
    void b(bool v) { m_vBytes.push_back(v ? 1 : 0); }
    // The length is in bytes, not characters, and no terminator follows.
    void str(const std::string& s) {
        i16(int(s.size()));
        m_vBytes.insert(m_vBytes.end(), s.begin(), s.end());
    }
    void zeros(int n) { m_vBytes.insert(m_vBytes.end(), size_t(std::max(0, n)), 0); }
    size_t size() const { return m_vBytes.size(); }
    std::vector<unsigned char> m_vBytes;
};

// libpng hands over the output piece by piece; the io pointer is the vector that encodePng
// registered.
void pngWrite(png_structp pPng, png_bytep pData, png_size_t uLength) {
    auto* pOut = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(pPng));
    pOut->insert(pOut->end(), pData, pData + uLength);
}

// Empty but needed: given a null flush function, libpng falls back to its own, which takes the io
// pointer for a FILE.
void pngFlush(png_structp) {}

}  // namespace

// Every list is preceded by its count, 32 bits wide for the parts and 16 bits for the others. The
// reader has no other separators, so a field added or moved shifts all that follows.
std::vector<unsigned char> encodeDescription(const Description& tDescription) {
    Out o;
    o.i32(int(tDescription.parts.size()));
    for (const std::string& strPart : tDescription.parts) o.str(strPart);
    o.i16(int(tDescription.frames.size()));
    for (const Frame& tFrame : tDescription.frames) {
        o.i16(int(tFrame.groups.size()));
        for (const Group& tGroup : tFrame.groups) {
            o.str(tGroup.name);
            o.i16(int(tGroup.equips.size()));
            for (const Equip& tEquip : tGroup.equips) {
                o.str(tEquip.name);
                o.i16(int(tEquip.tiles.size()));
                for (const Tile& t : tEquip.tiles) {
                    // A tile takes 22 bytes: four 32-bit numbers, two flag bytes with flipY first,
                    // and two 16-bit numbers.
                    o.i32(t.part);
                    o.i32(t.chunk);
                    o.i32(t.x);
                    o.i32(t.y);
                    o.b(t.flipY);
                    o.b(t.flipX);
                    o.i16(t.rotation);
                    o.i16(t.z);
                }
            }
        }
    }
    o.i16(int(tDescription.animations.size()));
    for (const Animation& tAnimation : tDescription.animations) {
        o.str(tAnimation.name);
        o.i16(int(tAnimation.entries.size()));
        for (const Entry& tEntry : tAnimation.entries) {
            o.i32(tEntry.frame);
            o.i16(tEntry.duration);
        }
    }
    return o.m_vBytes;
}

// The texture table is found from the end: the last eight bytes hold its offset and its entry
// count. With two chunks and no gap the offset is 4 + 2 * 12 = 28.
std::vector<unsigned char> encodePart(const PartFile& tPart) {
    Out o;
    o.i32(int(tPart.chunks.size()));
    for (const Chunk& c : tPart.chunks) {
        o.i16(c.x);
        o.i16(c.y);
        o.i16(c.w);
        o.i16(c.h);
        o.i32(c.texture);
    }
    o.zeros(tPart.gap);
    // Taken after the gap and before the first entry, so the offset points at the table itself.
    const int nTableOffset = int(o.size());
    for (const TextureEntry& tEntry : tPart.textures) {
        o.str(tEntry.image);
        o.i16(tEntry.unused1);
        o.i16(tEntry.unused2);
    }
    o.i32(nTableOffset);
    o.i32(int(tPart.textures.size()));
    return o.m_vBytes;
}

std::vector<unsigned char> scramble(const std::vector<unsigned char>& vPlain) {
    // Sized once and filled in place: the mark, then the bytes it scrambles.
    static const char kMark[qorCryptFileData::kMarkLength + 1] = "spkfile";
    std::vector<unsigned char> vOut(qorCryptFileData::kMarkLength + vPlain.size());
    std::copy(kMark, kMark + qorCryptFileData::kMarkLength, vOut.begin());
    std::copy(vPlain.begin(), vPlain.end(), vOut.begin() + qorCryptFileData::kMarkLength);
    // Works in place on the bytes behind the mark; the mark itself stays as it is.
    qorCryptFileData::scramble(vOut.data() + qorCryptFileData::kMarkLength, vPlain.size());
    return vOut;
}

// Paints the fills in order, so a later one covers an earlier one where they overlap. Returns an
// empty vector when libpng fails.
std::vector<unsigned char> encodePng(int nWidth, int nHeight,
                                     const std::vector<std::pair<Chunk, Colour>>& vFills) {
    std::vector<unsigned char> vPixels(size_t(nWidth) * size_t(nHeight) * 4, 0);
    for (const auto& tFill : vFills) {
        const Chunk& c = tFill.first;
        // Clipped to the image, so a rectangle that reaches past an edge writes nothing outside
        // the pixel buffer.
        for (int y = std::max(0, int(c.y)); y < std::min(nHeight, c.y + c.h); ++y) {
            for (int x = std::max(0, int(c.x)); x < std::min(nWidth, c.x + c.w); ++x) {
                unsigned char* p = &vPixels[(size_t(y) * size_t(nWidth) + size_t(x)) * 4];
                p[0] = tFill.second.r;
                p[1] = tFill.second.g;
                p[2] = tFill.second.b;
                p[3] = tFill.second.a;
            }
        }
    }
    std::vector<unsigned char> vOut;
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pInfo = pPng != nullptr ? png_create_info_struct(pPng) : nullptr;
    // A libpng error jumps back to this setjmp with a nonzero value, which leads to the cleanup.
    // Both vectors are built before it, so the jump skips no destructor. A zero width or height
    // ends here too, as png_set_IHDR refuses it.
    if (pInfo == nullptr || setjmp(png_jmpbuf(pPng))) {
        png_destroy_write_struct(&pPng, pInfo != nullptr ? &pInfo : nullptr);
        return {};
    }
    png_set_write_fn(pPng, &vOut, pngWrite, pngFlush);
    png_set_IHDR(pPng, pInfo, png_uint_32(nWidth), png_uint_32(nHeight), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(pPng, pInfo);
    for (int y = 0; y < nHeight; ++y) png_write_row(pPng, &vPixels[size_t(y) * size_t(nWidth) * 4]);
    png_write_end(pPng, pInfo);
    png_destroy_write_struct(&pPng, &pInfo);
    return vOut;
}

// An error in making the folders is not looked at by itself: the fopen after it fails then and
// gives false.
bool writeBytes(const std::string& strPath, const std::vector<unsigned char>& vBytes) {
    std::error_code tError;
    const std::filesystem::path tPath(strPath);
    if (tPath.has_parent_path()) std::filesystem::create_directories(tPath.parent_path(), tError);
    FILE* pFile = std::fopen(strPath.c_str(), "wb");
    if (pFile == nullptr) return false;
    const bool bOk = vBytes.empty() || std::fwrite(vBytes.data(), 1, vBytes.size(), pFile) == vBytes.size();
    // fclose comes first in the test so that the file is closed even after a short write; its
    // result counts because buffered bytes may fail only then.
    return std::fclose(pFile) == 0 && bOk;
}

// Red follows the part, green the chunk and blue both: part 1, chunk 2 gives 90, 104, 126. No
// colour repeats within the first 15 parts and 12 chunks, and the results stay within a byte.
Colour chunkColour(int nPart, int nChunk) {
    Colour c;
    c.r = static_cast<unsigned char>(40 + 50 * (nPart % 5));
    c.g = static_cast<unsigned char>(30 + 37 * (nChunk % 6));
    c.b = static_cast<unsigned char>(200 - 60 * (nPart % 3) - 7 * (nChunk % 4));
    c.a = 255;
    return c;
}

std::vector<SetFile> setFiles(const std::string& strBase, const AnimationSet& tSet) {
    std::vector<SetFile> vFiles;
    Description tDescription = tSet.description;
    // The caller's part list is replaced by the names in tSet.parts, so a tile's part index counts
    // in that order.
    tDescription.parts.clear();
    for (size_t p = 0; p < tSet.parts.size(); ++p) {
        const SetPart& tPart = tSet.parts[p];
        tDescription.parts.push_back(tPart.name);
        PartFile tFile;
        std::vector<std::pair<Chunk, Colour>> vFills;
        int nWidth = 0;
        int nHeight = 1;
        for (size_t c = 0; c < tPart.chunkSizes.size(); ++c) {
            Chunk tChunk;
            // Chunks stand side by side from the top edge, and the image is as high as the
            // tallest. The role's body, with widths 24, 40 and 16, gets x = 0, 24 and 64 in an 80
            // x 56 image. The widths together have to fit a short.
            tChunk.x = short(nWidth);
            tChunk.w = short(tPart.chunkSizes[c].first);
            tChunk.h = short(tPart.chunkSizes[c].second);
            tFile.chunks.push_back(tChunk);
            // The colour lists may be shorter than the parts or chunks; what they leave out takes
            // chunkColour.
            const bool bGiven = p < tSet.colours.size() && c < tSet.colours[p].size();
            vFills.emplace_back(tChunk, bGiven ? tSet.colours[p][c] : chunkColour(int(p), int(c)));
            nWidth += tChunk.w;
            nHeight = std::max(nHeight, int(tChunk.h));
        }
        const std::string strImage = tPart.name + ".png";
        tFile.textures.push_back(TextureEntry{strImage, 0, 0});
        // A part without chunks still gets an image of 1 x 1, since libpng takes no empty one.
        std::vector<unsigned char> vPng = encodePng(std::max(1, nWidth), nHeight, vFills);
        if (tPart.paint) {
            // Each pixel of each chunk a fill of its own.
            std::vector<std::pair<Chunk, Colour>> vPixels;
            // The painter gets coordinates within the chunk; the chunk's place in the image is
            // added here. The image made from these pixels replaces the one with plain fills.
            for (size_t c = 0; c < tFile.chunks.size(); ++c) {
                const Chunk& tChunk = tFile.chunks[c];
                for (int y = 0; y < tChunk.h; ++y)
                    for (int x = 0; x < tChunk.w; ++x) {
                        Chunk tPixel;
                        tPixel.x = short(tChunk.x + x);
                        tPixel.y = short(tChunk.y + y);
                        tPixel.w = 1;
                        tPixel.h = 1;
                        vPixels.emplace_back(tPixel, tPart.paint(int(c), x, y));
                    }
            }
            vPng = encodePng(std::max(1, nWidth), nHeight, vPixels);
        }
        // Done last, on the final image; the part file is left plain.
        if (tPart.scrambled) vPng = scramble(vPng);
        vFiles.emplace_back(strBase + "/" + tPart.name + ".anid", encodePart(tFile));
        vFiles.emplace_back(strBase + "/" + strImage, std::move(vPng));
    }
    // Encoded after the loop, when the part list is full, but placed first in the result.
    vFiles.emplace(vFiles.begin(), strBase + ".ani", encodeDescription(tDescription));
    return vFiles;
}

// Stops at the first file that fails and leaves those already written in place.
std::string writeSet(const std::string& strFolder, const std::string& strBase, const AnimationSet& tSet) {
    for (const SetFile& tFile : setFiles(strBase, tSet)) {
        if (!writeBytes(strFolder + "/" + tFile.first, tFile.second)) return "";
    }
    return strFolder + "/" + strBase + ".ani";
}

// Left and right alternate, so index / 2 is the action and index % 2 the side; roleFigure counts
// on this order.
const std::vector<std::string>& standardNames() {
    static const std::vector<std::string> vNames = {
        "stand_left",   "stand_right",   "move_left",    "move_right",   "attack_left", "attack_right",
        "fight_left",   "fight_right",   "hurt_left",    "hurt_right",   "win_left",    "win_right",
        "skill01_left", "skill01_right", "skill02_left", "skill02_right"};
    return vNames;
}

// Tiles are placed around an origin at the feet, with y growing downward: the feet span -20 to 0,
// the body -76 to -20 and the head -100 to -76, so in the rest pose they meet without a gap.
AnimationSet roleFigure(int nWeaponLength) {
    AnimationSet tSet;
    SetPart tBody;
    tBody.name = "body";
    tBody.chunkSizes = {{24, 24}, {40, 56}, {16, 20}};  // head, body, feet
    SetPart tWeapon;
    tWeapon.name = "weapon";
    tWeapon.chunkSizes = {{10, nWeaponLength}};
    tSet.parts = {tBody, tWeapon};

    // Frames in pairs per action: a rest pose and a moved pose, facing left.
    for (int nAction = 0; nAction < 8; ++nAction) {
        for (int nPose = 0; nPose < 2; ++nPose) {
            for (int nMirror = 0; nMirror < 2; ++nMirror) {
                Frame tFrame;
                // Zero in the rest pose; in the moved pose head and body rise together by 2 to 4
                // pixels while the feet stay.
                const int nLift = nPose * (2 + nAction % 3);
                Equip tBodyEquip;
                tBodyEquip.name = "default";
                tBodyEquip.tiles = {
                    Tile{0, 2, -8, -20, false, nMirror == 1, 0, 0},
                    Tile{0, 1, -20, -76 - nLift, false, nMirror == 1, 0, 1},
                    Tile{0, 0, -12, -100 - nLift, false, nMirror == 1, 0, 2},
                };
                Equip tWeaponEquip;
                tWeaponEquip.name = "sword";
                const int nReach = nPose * (4 + 3 * (nAction % 4));
                // The two sides mirror each other: the 10 pixel wide blade spans -24 to -14 on the
                // left and 14 to 24 on the right, moved outward by nReach. It is turned by 90 only
                // in the moved pose, from the third action on.
                tWeaponEquip.tiles = {Tile{1, 0, nMirror == 1 ? 14 + nReach : -24 - nReach, -84, false,
                                           nMirror == 1, short(nAction >= 2 && nPose == 1 ? 90 : 0), 3}};
                tFrame.groups = {Group{"body", {tBodyEquip}}, Group{"weapon", {tWeaponEquip}}};
                tSet.description.frames.push_back(tFrame);
            }
        }
    }
    const std::vector<std::string>& vNames = standardNames();
    // Frames were pushed by action, pose and side, hence the index below. For attack_right, index
    // 5, the action is 2 and the side 1, which gives frames 9 and 11 with durations 2 and 3.
    for (int nIndex = 0; nIndex < 16; ++nIndex) {
        const int nAction = nIndex / 2;
        const int nMirror = nIndex % 2;
        Animation tAnimation;
        tAnimation.name = vNames[size_t(nIndex)];
        for (int nPose = 0; nPose < 2; ++nPose) {
            tAnimation.entries.push_back(Entry{nAction * 4 + nPose * 2 + nMirror, short(2 + nPose)});
        }
        tSet.description.animations.push_back(tAnimation);
    }
    return tSet;
}

namespace {
Colour rgb(int r, int g, int b) {
    Colour colour;
    colour.r = static_cast<unsigned char>(r);
    colour.g = static_cast<unsigned char>(g);
    colour.b = static_cast<unsigned char>(b);
    colour.a = 255;
    return colour;
}
}  // namespace

// Paints a figure of the role's shape in its colours, so that it reads as a person and not as
// blocks: the head with hair, eyes and a mouth, clear at its upper corners; the body a tunic with
// sleeves in shade, a collar and a belt with a buckle, legs apart under it; the feet boots; the
// blade a steel strip with a light edge and a point.
void shapeRoleFigure(AnimationSet& set, Colour skin, Colour cloth, Colour trim, Colour steel) {
    // Clamps each channel, so 250 raised by 35 gives 255 and does not wrap. The result is opaque
    // whatever the alpha of c.
    auto shaded = [](Colour c, int by) {
        auto at = [by](unsigned char v) { return static_cast<unsigned char>(std::max(0, std::min(255, v + by))); };
        return rgb(at(c.r), at(c.g), at(c.b));
    };
    const Colour clear{0, 0, 0, 0}, hair = rgb(70, 45, 30), eye = rgb(35, 25, 25);
    // Captures by value because setFiles calls the painter after this function has returned. The
    // chunk numbers and sizes are those of roleFigure, so the set must have its two parts in that
    // order. The first test that matches decides the pixel, so the cut-outs come before the
    // colours.
    set.parts[0].paint = [=](int c, int x, int y) {
        if (c == 0) {  // the head, 24 x 24
            // Clears the 3 x 3 pixels at each of the four corners.
            if ((x < 3 || x > 20) && (y < 3 || y > 20)) return clear;
            if (y < 6 || ((x < 3 || x > 20) && y < 14)) return hair;
            if (y >= 10 && y < 13 && (x == 7 || x == 8 || x == 15 || x == 16)) return eye;
            if (y == 17 && x >= 9 && x < 15) return shaded(skin, -70);
            return skin;
        }
        if (c == 1) {  // the body, 40 x 56
            if (y >= 40 && x >= 18 && x < 22) return clear;                 // between the legs
            if (y >= 40) return shaded(trim, x < 18 ? 10 : -15);            // the legs
            if (y >= 30 && y < 35) return x >= 17 && x < 23 ? rgb(230, 200, 90) : trim;  // the belt
            if (x < 6 || x >= 34) return y > 26 ? skin : shaded(cloth, -45);  // sleeves and hands
            // The cloth between the skin widens downward around column 20: one pixel in row 0,
            // seven in row 3.
            if (y < 4 && x >= 14 && x < 26 && std::abs(x - 20) > y) return skin;  // the collar
            return shaded(cloth, x < 14 ? 20 : x >= 28 ? -20 : 0);
        }
        // the feet, 16 x 20: boots
        if (x >= 7 && x < 9) return clear;
        return shaded(trim, y < 4 ? -10 : -45);
    };
    set.parts[1].paint = [=](int, int x, int y) {
        // Twice the distance from the middle of the 10 pixel width, 4.5, keeps this in whole
        // numbers. Row 0 is all clear, row 1 keeps columns 4 and 5, row 4 keeps 1 to 8, and from
        // row 5 on the blade is full width.
        if (y < 5 && std::abs(2 * x - 9) > 2 * y) return clear;  // the point
        return x < 3 ? shaded(steel, 35) : x >= 8 ? shaded(steel, -40) : steel;
    };
}

AnimationSet effectBurst(int nFrames, int nSize) {
    AnimationSet tSet;
    tSet.parts = {SetPart{"burst", {{nSize, nSize}}, false}};
    Animation tAnimation;
    tAnimation.name = standardNames()[0];
    for (int nFrame = 0; nFrame < nFrames; ++nFrame) {
        Frame tFrame;
        Equip tEquip;
        tEquip.name = "default";
        // Each frame shows the same chunk with its corner one pixel further up and left: with
        // nSize 32, frame 0 starts at -16 and frame 2 at -18.
        const int nHalf = nSize / 2 + nFrame;
        tEquip.tiles = {Tile{0, 0, -nHalf, -nHalf, false, false, 0, 0}};
        tFrame.groups = {Group{"burst", {tEquip}}};
        tSet.description.frames.push_back(tFrame);
        tAnimation.entries.push_back(Entry{nFrame, 1});
    }
    tSet.description.animations.push_back(tAnimation);
    return tSet;
}

}  // namespace sptAni
