#include "peer/world/WorldFiles.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "peer/world/WorldActivity.h"
#include "peer/world/WorldBattle.h"
#include "peer/world/WorldCopy.h"
#include "peer/world/WorldDivination.h"
#include "peer/world/WorldForge.h"
#include "peer/world/WorldIds.h"
#include "peer/world/WorldMail.h"
#include "peer/world/WorldSkills.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "support/sptMap/MapFileWriter.h"
#include "support/sptMap/PngPackWriter.h"

namespace peer::world {

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// The town's ground is grass and paving, the field's earth and moss.
const Rgb kTownColours[WorldFiles::kTilesPerMap] = {{86, 150, 72}, {98, 162, 80}, {150, 144, 128}, {78, 138, 96}};
const Rgb kFieldColours[WorldFiles::kTilesPerMap] = {{140, 112, 70}, {128, 100, 62}, {104, 120, 64}, {150, 124, 84}};
// The shop's icons: gold, blue and green.
const Rgb kShopIconColours[] = {{220, 180, 60}, {70, 120, 210}, {70, 170, 90}};

// A framed icon: a dark rim four pixels wide around the colour.
std::string iconPng(const Rgb& colour) {
    const int side = 60;
    std::vector<uint8_t> rgba(static_cast<size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool rim = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y)) < 4;
            uint8_t* p = &rgba[static_cast<size_t>((y * side + x) * 4)];
            p[0] = rim ? colour.r / 3 : colour.r;
            p[1] = rim ? colour.g / 3 : colour.g;
            p[2] = rim ? colour.b / 3 : colour.b;
            p[3] = 255;
        }
    }
    return sptmaptest::pngBytes(side, side, rgba);
}

// The first-recharge picture of the test fixtures (its title is drawn with the packaged
// font), or a plain plate of its size when the fixtures are not there.
std::string firstChargePicture() {
    std::ifstream in(std::string(TOVRA_WORLD_FIXTURES) + "/ui/shop/first_charge_900x460.png",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in && !bytes.str().empty()) return bytes.str();
    std::fprintf(stderr, "world: no first-recharge picture among the fixtures, a plain one is served\n");
    return sptmaptest::solidPng(900, 460, 130, 30, 30);
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// A JSON string body: the world's texts hold no quote, backslash or control character.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

sptmaptest::MapDescription mapOf(int mapId) {
    const bool town = mapId == kTownMap;
    sptmaptest::MapDescription map =
        sptmaptest::plainMap(town ? kTownColumns : kFieldColumns, town ? kTownRows : kFieldRows, 0);
    map.name = town ? kTownMapName : kFieldMapName;
    const int first = WorldFiles::firstTile(mapId);
    for (int i = 0; i < WorldFiles::kTilesPerMap; ++i) map.images.push_back("tile" + std::to_string(first + i) + ".png");
    // A pattern of the four images, so that walking shows.
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.columns; ++x) {
            const int image = ((x / 3) + (y / 2)) % WorldFiles::kTilesPerMap;
            map.cells[static_cast<size_t>(y * map.columns + x)] = {sptmaptest::tileValue(image)};
        }
    }
    return map;
}

sptAni::Colour colourOf(unsigned char r, unsigned char g, unsigned char b) {
    sptAni::Colour colour;
    colour.r = r;
    colour.g = g;
    colour.b = b;
    colour.a = 255;
    return colour;
}

// The role's shape with a blade of that length, painted as a person in those colours (the
// colours also stand as the set's palette).
sptAni::AnimationSet shapedFigure(int blade, sptAni::Colour skin, sptAni::Colour cloth, sptAni::Colour trim,
                                  sptAni::Colour steel) {
    sptAni::AnimationSet set = sptAni::roleFigure(blade);
    set.colours = {{skin, cloth, trim}, {steel}};
    sptAni::shapeRoleFigure(set, skin, cloth, trim, steel);
    return set;
}

// The player's role: the role's shape in blue with a short sword.
sptAni::AnimationSet playerFigure() {
    sptAni::AnimationSet set = sptAni::roleFigure(30);
    sptAni::shapeRoleFigure(set, colourOf(236, 200, 165), colourOf(50, 90, 180), colourOf(90, 60, 40), colourOf(200, 205, 215));
    return set;
}

// The old village head: the role's shape in a brown robe with grey hair and a short wooden staff,
// so the two are told apart.
sptAni::AnimationSet villageHeadFigure() {
    sptAni::AnimationSet set =
        shapedFigure(12, colourOf(226, 196, 160), colourOf(132, 92, 56), colourOf(84, 60, 40), colourOf(168, 128, 72));
    const sptAni::Colour brown = colourOf(70, 45, 30), grey = colourOf(196, 196, 204);
    auto paint = set.parts[0].paint;
    set.parts[0].paint = [paint, brown, grey](int chunk, int x, int y) {
        const sptAni::Colour colour = paint(chunk, x, y);
        return chunk == 0 && colour == brown ? grey : colour;
    };
    return set;
}

// How a mercenary looks: its cloth, trim (belt, legs and boots) and blade, the same on its
// figure and on its portrait.
struct MercenaryLook {
    int blade;
    sptAni::Colour cloth, trim, steel;
};

const sptAni::Colour kMercenarySkin = colourOf(226, 196, 160);

// The role's mercenaries 77, 78 and 79: a soldier in green and steel with a long blade, a
// ranger in red and leather, a priest in sky blue with a short staff.
const MercenaryLook kRosterLooks[] = {
    {70, colourOf(60, 130, 80), colourOf(70, 70, 80), colourOf(200, 205, 215)},
    {40, colourOf(170, 60, 50), colourOf(110, 78, 48), colourOf(180, 150, 110)},
    {30, colourOf(90, 150, 210), colourOf(230, 230, 236), colourOf(220, 200, 130)},
};
static_assert(std::size(kRosterLooks) == std::size(kMercenaryFigures), "a look for each mercenary's figure");
static_assert(std::size(kMercenaryIcons) == std::size(kMercenaryFigures), "a portrait for each mercenary");

// The recruiter's mercenaries: a warrior in stone grey, a ranger in leaf green, a mage in violet
// and a priest in white.
const MercenaryLook kRecruitLooks[] = {
    {56, colourOf(120, 120, 128), colourOf(72, 72, 80), colourOf(210, 210, 220)},
    {30, colourOf(90, 150, 60), colourOf(110, 80, 50), colourOf(150, 110, 60)},
    {44, colourOf(120, 70, 170), colourOf(60, 40, 90), colourOf(240, 200, 90)},
    {36, colourOf(230, 230, 236), colourOf(200, 170, 90), colourOf(230, 210, 140)},
};
static_assert(std::size(kRecruitLooks) == std::size(kRecruitFigures), "a look for each recruit's figure");
static_assert(std::size(kRecruitIcons) == std::size(kRecruitFigures), "a portrait for each recruit");

// A mercenary's figure: the role's shape in its colours and with its blade.
sptAni::AnimationSet mercenaryFigure(const MercenaryLook& look) {
    return shapedFigure(look.blade, kMercenarySkin, look.cloth, look.trim, look.steel);
}

// The mercenary captain: the role's shape in a soldier's steel and red with a long blade.
sptAni::AnimationSet captainFigure() {
    return shapedFigure(60, colourOf(226, 196, 160), colourOf(150, 155, 165), colourOf(150, 40, 35),
                        colourOf(215, 215, 225));
}

sptAni::Colour shadedBy(const sptAni::Colour& colour, int by) {
    auto at = [by](unsigned char v) { return static_cast<unsigned char>(std::max(0, std::min(255, v + by))); };
    return colourOf(at(colour.r), at(colour.g), at(colour.b));
}

// A mercenary's portrait, 64 x 64 on a dark ground: the figure's head and hair in the upper
// half, so that the level badge its cards lay over the lower left leaves the face whole, over
// broad shoulders in its cloth with the belt's trim, and its blade's steel at the right.
std::string mercenaryPortrait(const MercenaryLook& look) {
    const sptAni::Colour hair = colourOf(70, 45, 30), eye = colourOf(35, 25, 25);
    const std::vector<std::pair<sptAni::Chunk, sptAni::Colour>> fills = {
        {sptAni::Chunk{0, 0, 64, 64, 0}, colourOf(40, 56, 72)},
        {sptAni::Chunk{54, 4, 4, 44, 0}, look.steel},
        {sptAni::Chunk{54, 4, 2, 44, 0}, shadedBy(look.steel, 35)},
        {sptAni::Chunk{8, 32, 46, 32, 0}, look.cloth},
        {sptAni::Chunk{8, 32, 8, 32, 0}, shadedBy(look.cloth, -45)},
        {sptAni::Chunk{46, 32, 8, 32, 0}, shadedBy(look.cloth, -45)},
        {sptAni::Chunk{16, 50, 30, 5, 0}, look.trim},
        {sptAni::Chunk{28, 50, 6, 5, 0}, colourOf(230, 200, 90)},
        {sptAni::Chunk{27, 28, 8, 8, 0}, kMercenarySkin},
        {sptAni::Chunk{21, 8, 20, 21, 0}, kMercenarySkin},
        {sptAni::Chunk{21, 4, 20, 7, 0}, hair},
        {sptAni::Chunk{21, 11, 3, 8, 0}, hair},
        {sptAni::Chunk{38, 11, 3, 8, 0}, hair},
        {sptAni::Chunk{26, 16, 3, 3, 0}, eye},
        {sptAni::Chunk{33, 16, 3, 3, 0}, eye},
        {sptAni::Chunk{27, 24, 8, 2, 0}, shadedBy(kMercenarySkin, -70)},
    };
    const std::vector<unsigned char> png = sptAni::encodePng(64, 64, fills);
    return std::string(png.begin(), png.end());
}

// A signpost: a board on a post, the same in every standard animation.
sptAni::AnimationSet signFigure() {
    sptAni::AnimationSet set;
    sptAni::SetPart part;
    part.name = "sign";
    part.chunkSizes = {{60, 26}, {8, 44}};  // board, post
    set.parts = {part};
    set.colours = {{colourOf(186, 140, 78), colourOf(112, 80, 46)}};
    sptAni::Frame frame;
    frame.groups = {sptAni::Group{"sign", {sptAni::Equip{"default", {sptAni::Tile{0, 1, -4, -44, false, false, 0, 0},
                                                                     sptAni::Tile{0, 0, -30, -62, false, false, 0, 1}}}}}};
    set.description.frames.push_back(frame);
    for (const std::string& name : sptAni::standardNames()) {
        sptAni::Animation animation;
        animation.name = name;
        animation.entries.push_back(sptAni::Entry{0, 4});
        set.description.animations.push_back(animation);
    }
    return set;
}

// A head and shoulders painted as a person, in a picture w x h: an oval face with eyes, brows,
// nose and mouth, hair over the crown and down the sides, a neck, and shoulders in a tunic or robe
// with a collar; an old man's white beard and moustache where bearded. The ground is the given
// colour (clear when its alpha is 0). The bust fills the picture's width, its crown near the top.
struct BustLook {
    Rgb skin, hair, cloth, collar;
    bool beard;
    uint8_t groundR, groundG, groundB, groundA;
};

std::string paintedBust(int w, int h, const BustLook& look) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    const double unit = w / 150.0;  // the shapes are laid out for a bust 150 wide
    const double cx = w / 2.0;
    auto inOval = [](double x, double y, double ox, double oy, double rx, double ry) {
        const double dx = (x - ox) / rx, dy = (y - oy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    auto shade = [](const Rgb& c, int by) {
        auto at = [by](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + by, 0, 255)); };
        return Rgb{at(c.r), at(c.g), at(c.b)};
    };
    const Rgb white{236, 236, 236}, dark{50, 38, 30};
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const double x = (px + 0.5 - cx) / unit, y = (py + 0.5) / unit;  // from the middle, in bust units
            Rgb colour{};
            bool painted = true;
            const bool face = inOval(x, y, 0, 74, 29, 37);
            const bool hair = inOval(x, y, 0, 66, 34, 42) && (y < 50 || (!face && y < 96));
            const double shoulder = 22 + (y - 122) * 1.6;
            if (hair) {
                colour = shade(look.hair, x > 10 ? -25 : 0);
            } else if (face) {
                colour = look.skin;
                const double ax = std::abs(x);
                if (y >= 58 && y < 62 && ax >= 6 && ax < 19) colour = shade(look.hair, -30);       // brows
                if (y >= 65 && y < 70 && ax >= 8 && ax < 15) colour = dark;                       // eyes
                if (y >= 70 && y < 84 && x >= -2 && x < 3) colour = shade(look.skin, -30);        // nose
                if (y >= 90 && y < 93 && ax < 8) colour = shade(look.skin, -90);                  // mouth
                if (x > 14) colour = shade(colour, -18);                                          // the shaded side
                if (look.beard && ((y >= 85 && y < 90 && ax < 17) || (y >= 93 && inOval(x, y, 0, 96, 27, 34))))
                    colour = shade(white, x > 10 ? -30 : 0);                                      // moustache, beard
            } else if (look.beard && y >= 93 && inOval(x, y, 0, 100, 26, 36)) {
                colour = shade(white, x > 10 ? -30 : 0);
            } else if (y >= 100 && y < 126 && std::abs(x) < 12) {
                colour = shade(look.skin, -35);                                                    // neck
            } else if (y >= 118 && std::abs(x) < std::min(70.0, shoulder) &&
                       !(y < 126 && std::abs(x) > shoulder - 6)) {
                colour = look.cloth;
                if (std::abs(x) < (y - 112) * 0.45 && y < 170) colour = look.collar;               // the collar
                if (x > 30) colour = shade(colour, -30);
                if (std::abs(std::abs(x) - std::min(70.0, shoulder)) < 2.5) colour = shade(look.cloth, -55);
            } else {
                painted = false;
            }
            uint8_t* p = &rgba[static_cast<size_t>((py * w + px) * 4)];
            if (painted) {
                p[0] = colour.r;
                p[1] = colour.g;
                p[2] = colour.b;
                p[3] = 255;
            } else {
                p[0] = look.groundR;
                p[1] = look.groundG;
                p[2] = look.groundB;
                p[3] = look.groundA;
            }
        }
    }
    return sptmaptest::pngBytes(w, h, rgba);
}

// The village head's portrait for his dialog, 150 x 190 on a clear ground: grey hair, a white
// beard and a brown robe, whose foot the dialog's name plate hides.
std::string villageHeadPortrait() {
    return paintedBust(150, 190, BustLook{{226, 196, 160}, {196, 196, 204}, {120, 72, 40}, {196, 168, 120}, true,
                                          0, 0, 0, 0});
}

// The sign a skill icon carries, as blocks on the 64 x 64 icon in three tones: light, the
// field's own colour (a cut through the light) and dark.
struct SignBlock {
    short x, y, w, h;
    int tone;  // 0 light, 1 field, 2 dark
};

std::vector<SignBlock> signBlocks(WorldSkills::Sign sign) {
    using Sign = WorldSkills::Sign;
    switch (sign) {
        case Sign::Sword:  // a blade upright over its guard, grip and pommel
            return {{30, 8, 4, 3, 0}, {28, 11, 8, 30, 0}, {31, 12, 2, 28, 2}, {18, 41, 28, 5, 0},
                    {29, 46, 6, 8, 2}, {27, 54, 10, 4, 0}};
        case Sign::Shard:  // an ice shard
            return {{29, 9, 6, 46, 0}, {23, 17, 18, 30, 0}, {17, 26, 30, 12, 0}, {31, 14, 2, 36, 1}};
        case Sign::Heart:
            return {{16, 16, 13, 10, 0}, {35, 16, 13, 10, 0}, {13, 21, 38, 11, 0}, {17, 32, 30, 6, 0},
                    {22, 38, 20, 5, 0}, {27, 43, 10, 5, 0}, {30, 48, 4, 3, 0}};
        case Sign::Arrow:  // one arrow flying right
            return {{12, 30, 34, 4, 0}, {44, 21, 4, 22, 0}, {48, 24, 4, 16, 0}, {52, 27, 4, 10, 0},
                    {56, 30, 2, 4, 0},  {9, 23, 5, 7, 2},   {9, 34, 5, 7, 2},   {14, 26, 5, 4, 2}, {14, 34, 5, 4, 2}};
        case Sign::Shield:  // a shield parted down its middle
            return {{15, 11, 34, 27, 0}, {18, 38, 28, 6, 0}, {22, 44, 20, 5, 0}, {27, 49, 10, 5, 0}, {30, 15, 4, 34, 1}};
        case Sign::Rock:  // a boulder on the ground
            return {{10, 46, 44, 6, 2}, {14, 36, 36, 10, 0}, {18, 27, 28, 9, 0}, {24, 19, 16, 8, 0}, {22, 32, 8, 3, 1}};
        case Sign::Streaks:  // three streaks of a quick step
            return {{10, 16, 30, 5, 0}, {40, 17, 6, 3, 0}, {18, 29, 34, 6, 0}, {52, 30, 4, 4, 0},
                    {10, 43, 30, 5, 0}, {40, 44, 6, 3, 0}};
        case Sign::Star:  // a burst of eight points
            return {{29, 8, 6, 48, 0}, {8, 29, 48, 6, 0}, {20, 20, 24, 24, 0}, {16, 16, 6, 6, 0},
                    {42, 16, 6, 6, 0}, {16, 42, 6, 6, 0}, {42, 42, 6, 6, 0}, {27, 27, 10, 10, 1}};
        case Sign::Book:  // a closed book with its spine on the left
            return {{14, 10, 36, 44, 0}, {14, 10, 7, 44, 2}, {25, 18, 20, 3, 1}, {25, 26, 20, 3, 1}, {25, 34, 14, 3, 1}};
        case Sign::Hammer:  // a war hammer
            return {{12, 11, 40, 15, 0}, {12, 11, 40, 3, 2}, {28, 26, 8, 30, 2}, {27, 52, 10, 4, 0}};
        case Sign::Cross:  // the healer's cross
            return {{26, 14, 12, 36, 0}, {14, 26, 36, 12, 0}};
        case Sign::Drop:  // a drop of the healing spring
            return {{29, 9, 6, 6, 0}, {25, 15, 14, 8, 0}, {21, 23, 22, 12, 0}, {18, 35, 28, 10, 0},
                    {22, 45, 20, 5, 0}, {27, 50, 10, 3, 0}, {24, 33, 5, 8, 1}};
        case Sign::Wing:  // a wing swept back
            return {{12, 14, 40, 6, 0}, {16, 22, 34, 6, 0}, {20, 30, 28, 6, 0}, {25, 38, 21, 6, 0},
                    {31, 46, 13, 5, 0}, {44, 14, 8, 37, 2}};
        case Sign::Eye:  // an open eye
            return {{12, 28, 40, 8, 0}, {18, 22, 28, 20, 0}, {24, 18, 16, 28, 0}, {24, 24, 16, 16, 2}, {29, 27, 6, 6, 0}};
        case Sign::Quake:  // the ground split by a jagged crack, its stones thrown up
            return {{8, 38, 48, 16, 0}, {30, 38, 4, 5, 2}, {26, 43, 4, 5, 2}, {30, 48, 4, 3, 2}, {34, 51, 4, 3, 2},
                    {14, 26, 6, 6, 0},  {44, 22, 6, 6, 0},  {24, 14, 4, 4, 0}, {38, 30, 4, 4, 0}, {8, 33, 9, 2, 0},
                    {47, 33, 9, 2, 0}};
        case Sign::Arrows:  // three arrows in a volley
            return {{10, 14, 30, 3, 0}, {40, 11, 4, 9, 0}, {44, 13, 3, 5, 0}, {14, 30, 32, 3, 0}, {46, 27, 4, 9, 0},
                    {50, 29, 3, 5, 0}, {10, 46, 30, 3, 0}, {40, 43, 4, 9, 0}, {44, 45, 3, 5, 0}};
        case Sign::Flame:  // a flame with a cooler heart
            return {{28, 8, 6, 6, 0}, {24, 14, 14, 8, 0}, {20, 22, 24, 10, 0}, {40, 18, 6, 8, 0},
                    {16, 32, 32, 12, 0}, {18, 44, 28, 8, 0}, {24, 52, 16, 3, 0}, {27, 36, 10, 12, 1}};
    }
    return {};
}

// A skill icon: a dark ground, a field in its colour and the skill's light sign on it.
std::string skillIcon(const WorldSkills::IconLook& look) {
    const sptAni::Colour dark = colourOf(look.r / 3, look.g / 3, look.b / 3);
    const sptAni::Colour field = colourOf(look.r, look.g, look.b);
    const sptAni::Colour light = colourOf(250, 240, 210);
    std::vector<std::pair<sptAni::Chunk, sptAni::Colour>> fills = {{sptAni::Chunk{0, 0, 64, 64, 0}, dark},
                                                                   {sptAni::Chunk{5, 5, 54, 54, 0}, field}};
    for (const SignBlock& block : signBlocks(look.sign)) {
        fills.emplace_back(sptAni::Chunk{block.x, block.y, block.w, block.h, 0},
                           block.tone == 0 ? light : block.tone == 1 ? field : dark);
    }
    const std::vector<unsigned char> png = sptAni::encodePng(64, 64, fills);
    return std::string(png.begin(), png.end());
}

}  // namespace

WorldFiles::WorldFiles(std::string folder) : m_strFolder(withSlash(std::move(folder))) {}

std::string WorldFiles::mapName(int mapId) {
    return "export/map" + std::to_string(mapId) + ".m";
}

std::string WorldFiles::tileName(int image, bool png24) {
    return std::string(png24 ? "export/png24/" : "export/png8/") + "tile" + std::to_string(image) + ".png";
}

std::string WorldFiles::figureName(int figure) {
    const std::string id = std::to_string(figure);
    return "imageresource/" + id + "/" + id + ".ani";
}

std::string WorldFiles::itemIconName(int icon) {
    return "itemimage/itemImage_" + std::to_string(icon) + ".png";
}

std::string WorldFiles::resourceListName() {
    return "resconfig/resconfig_iphone";
}

std::string WorldFiles::itemImageName(int id) {
    return "itemimage/itemImage_" + std::to_string(id) + ".png";
}

int WorldFiles::firstTile(int mapId) {
    return mapId == kTownMap ? 1000 : 1100;
}

bool WorldFiles::write(const std::string& path, const std::string& bytes) const {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "world: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool WorldFiles::writeServed() const {
    const std::string served = servedFolder();
    // name -> bytes of every served file but the figures, which their writer puts down itself.
    std::vector<std::pair<std::string, std::string>> files;
    // The tiles also go into the image pack the game decodes them from, in the order of their ids.
    std::vector<sptmaptest::PackImage> pack;
    for (int mapId : {kTownMap, kFieldMap}) {
        files.emplace_back(mapName(mapId), sptmaptest::writeMapFile(mapOf(mapId), true));
        const Rgb* colours = mapId == kTownMap ? kTownColours : kFieldColours;
        for (int i = 0; i < kTilesPerMap; ++i) {
            const std::string png = sptmaptest::solidPng(64, 64, colours[i].r, colours[i].g, colours[i].b);
            files.emplace_back(tileName(firstTile(mapId) + i, false), png);
            files.emplace_back(tileName(firstTile(mapId) + i, true), png);
            pack.push_back(sptmaptest::PackImage{firstTile(mapId) + i, png});
        }
    }
    for (size_t i = 0; i < std::size(kMercenaryIcons); ++i) {
        files.emplace_back(itemIconName(kMercenaryIcons[i]), mercenaryPortrait(kRosterLooks[i]));
    }
    for (size_t i = 0; i < std::size(kRecruitIcons); ++i) {
        files.emplace_back(itemIconName(kRecruitIcons[i]), mercenaryPortrait(kRecruitLooks[i]));
    }
    for (const WorldSkills::IconLook& look : WorldSkills::icons()) files.emplace_back(itemIconName(look.id), skillIcon(look));
    for (const auto& file : files) {
        if (!write(served + file.first, file.second)) return false;
    }
    if (!write(imagePackPath(), sptmaptest::writePack(pack))) return false;
    // The figures by kind: the role with its sword, the village head in his robe, the captain in
    // his armour, the signposts
    // (the wolf king's is the battle's monster figure, below).
    const std::pair<int, sptAni::AnimationSet> figures[] = {
        {kRoleFigure, playerFigure()}, {kFriendNpcFigure, villageHeadFigure()}, {kSignFigure, signFigure()},
        {kRecruiterFigure, captainFigure()}};
    std::vector<std::pair<int, sptAni::AnimationSet>> all(std::begin(figures), std::end(figures));
    for (size_t i = 0; i < std::size(kMercenaryFigures); ++i) all.emplace_back(kMercenaryFigures[i], mercenaryFigure(kRosterLooks[i]));
    for (size_t i = 0; i < std::size(kRecruitFigures); ++i) all.emplace_back(kRecruitFigures[i], mercenaryFigure(kRecruitLooks[i]));
    for (const auto& figure : all) {
        const std::string id = std::to_string(figure.first);
        if (sptAni::writeSet(served + "imageresource/" + id, id, figure.second).empty()) {
            std::fprintf(stderr, "world: cannot write the figure %s\n", id.c_str());
            return false;
        }
    }
    // The shop's pictures, downloaded by name like the item icons (not in the resource list).
    if (!write(served + itemImageName(kFirstChargePicture), firstChargePicture())) return false;
    if (!write(served + itemImageName(kFriendNpcPortrait), villageHeadPortrait())) return false;
    for (size_t i = 0; i < std::size(kShopIcons); ++i) {
        if (!write(served + itemImageName(kShopIcons[i]), iconPng(kShopIconColours[i]))) return false;
    }
    // The battle's downloads (the monster's figure) and the divination's (the card portraits).
    for (const std::vector<WorldFile>& group : {battleFiles(), divinationFiles()}) {
        for (const WorldFile& file : group) {
            if (!write(served + file.path, file.bytes)) return false;
        }
    }
    // The icon of the mail attachment.
    if (!write(served + WorldMail::iconPath(), WorldMail::iconBytes())) return false;
    // The pictures of the seven-day prizes and the assistant's suggestions.
    for (const WorldFile& file : activityFiles()) {
        if (!write(served + file.path, file.bytes)) return false;
    }
    // The elite chapter's cards and drops.
    for (const WorldFile& file : WorldCopy::icons()) {
        if (!write(served + file.path, file.bytes)) return false;
    }
    // The pictures of the worn pieces.
    for (const WorldFile& file : forgeFiles()) {
        if (!write(served + file.path, file.bytes)) return false;
    }
    // The resource list: "name|packed|check" for the files that are downloaded (tiles of the
    // 24-bit folder count as packaged, so they stay out).
    std::string list;
    for (const auto& file : files) {
        if (file.first.find("/png24/") != std::string::npos) continue;
        char check[16];
        std::snprintf(check, sizeof(check), "%08lx",
                      crc32(0L, reinterpret_cast<const Bytef*>(file.second.data()), static_cast<uInt>(file.second.size())));
        list += file.first + "|0|" + check + "\n";
    }
    return write(served + resourceListName(), list);
}

std::string WorldFiles::serverListDocument() {
    return std::string("[{") + "\"name\":" + quoted(kServerName) + ",\"serviceId\":" + quoted(kServiceId) +
           ",\"areaCode\":" + quoted(kAreaCode) + ",\"currOnline\":1,\"isnew\":1,\"recommend\":1,\"maintain\":0}]";
}

std::string WorldFiles::dnsDocument(const Addresses& addresses) {
    return "{\"gameHttp\":" + quoted(addresses.areaUrl) + ",\"resposthttp\":" + quoted(addresses.resUrl) + "}";
}

std::string WorldFiles::settingsDocument(const Addresses& addresses) {
    const std::pair<const char*, std::string> values[] = {
        {"model", "android"},
        {"release", "1"},
        {"releasedns", addresses.dnsUrl},
        {"showDebugInfo", "0"},
        {"guidestate", "0"},
        {"skipDnsSelect", "1"},
        {"defaultDnsAddress", addresses.dnsUrl},
        {"resposthttp", addresses.resUrl},
        {"matchServerVersion", "1"},
    };
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& value : values) {
        plist += std::string("\t<key>") + value.first + "</key>\n\t<string>" + value.second + "</string>\n";
    }
    return plist + "</dict>\n</plist>\n";
}

bool WorldFiles::writeDocuments(const Addresses& addresses) const {
    return write(dnsPath(), dnsDocument(addresses)) && write(serverListPath(), serverListDocument()) &&
           write(settingsPath(), settingsDocument(addresses));
}

}  // namespace peer::world
