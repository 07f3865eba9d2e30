// Writes animation sets for tests, benchmarks and the project's own resources:
// description files, part files, PNG images with a distinct colour per chunk,
// and scrambled copies made with the configured image key.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sptAni {

struct Tile {
    int part = 0;
    int chunk = 0;
    int x = 0;
    int y = 0;
    bool flipY = false;  // written first
    bool flipX = false;
    short rotation = 0;
    short z = 0;
};

struct Equip {
    std::string name;
    std::vector<Tile> tiles;
};

struct Group {
    std::string name;
    std::vector<Equip> equips;
};

struct Frame {
    std::vector<Group> groups;
};

struct Entry {
    int frame = 0;
    short duration = 1;
};

struct Animation {
    std::string name;
    std::vector<Entry> entries;
};

struct Description {
    std::vector<std::string> parts;
    std::vector<Frame> frames;
    std::vector<Animation> animations;
};

struct Chunk {
    short x = 0;
    short y = 0;
    short w = 0;
    short h = 0;
    int texture = 0;
};

struct TextureEntry {
    std::string image;
    short unused1 = 0;
    short unused2 = 0;
};

struct PartFile {
    std::vector<Chunk> chunks;
    std::vector<TextureEntry> textures;
    int gap = 0;  // bytes between the chunk table and the texture table
};

struct Colour {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 255;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// One part of a whole set: its chunks, laid out left to right in one image
// "<name>.png", each chunk filled with chunkColour(part index, chunk index)
// unless the set gives it a colour.
struct SetPart {
    std::string name;
    std::vector<std::pair<int, int>> chunkSizes;  // width, height
    bool scrambled = false;
    // When set, draws every pixel of the part's chunks in place of their fill: the colour of
    // pixel (x, y) of chunk c, x from its left and y from its top.
    std::function<Colour(int c, int x, int y)> paint = nullptr;
};

struct AnimationSet {
    Description description;  // its part list is taken from parts
    std::vector<SetPart> parts;
    // By part, the colours of its first chunks (the others keep chunkColour).
    std::vector<std::vector<Colour>> colours;
};

std::vector<unsigned char> encodeDescription(const Description& tDescription);
std::vector<unsigned char> encodePart(const PartFile& tPart);
// "spkfile" followed by the bytes combined with the configured image key.
std::vector<unsigned char> scramble(const std::vector<unsigned char>& vPlain);
// An RGBA PNG of the size, transparent but for the filled rectangles.
std::vector<unsigned char> encodePng(int nWidth, int nHeight,
                                     const std::vector<std::pair<Chunk, Colour>>& vFills);

// Makes the folders of the path; false when the file cannot be written.
bool writeBytes(const std::string& strPath, const std::vector<unsigned char>& vBytes);

// A colour of its own for every chunk of the first parts.
Colour chunkColour(int nPart, int nChunk);

// The files of a whole set, by their paths below its folder: "<base>.ani"
// and, for each part, "<base>/<part>.anid" and "<base>/<part>.png".
using SetFile = std::pair<std::string, std::vector<unsigned char>>;
std::vector<SetFile> setFiles(const std::string& strBase, const AnimationSet& tSet);

// Writes the set's files into <folder>; the path of the description, or ""
// when a file fails.
std::string writeSet(const std::string& strFolder, const std::string& strBase, const AnimationSet& tSet);

// The sixteen standard animation names, by index.
const std::vector<std::string>& standardNames();

// A simple figure: parts "body" and "weapon", a head and a body tile and a
// weapon tile, two frames per standard animation (the right-facing ones
// mirrored), about 60 x 100 pixels, the weapon nWeaponLength pixels long.
AnimationSet roleFigure(int nWeaponLength);

// Paints a role figure's parts as a person in the colours given: a head with hair, eyes and a
// mouth, a tunic with sleeves, collar and belt over legs, boots, and a pointed blade.
void shapeRoleFigure(AnimationSet& set, Colour skin, Colour cloth, Colour trim, Colour steel);

// A one-shot effect: part "burst" with one square chunk of nSize pixels and
// nFrames frames, the chunk growing a little each frame, in one animation
// (index 0, "stand_left") of one unit per frame.
AnimationSet effectBurst(int nFrames, int nSize);

}  // namespace sptAni
