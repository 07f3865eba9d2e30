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

// The mercenary captain: the role's shape in a soldier's steel and red with a long blade.
sptAni::AnimationSet captainFigure() {
    return shapedFigure(60, colourOf(226, 196, 160), colourOf(150, 155, 165), colourOf(150, 40, 35),
                        colourOf(215, 215, 225));
}

// The mercenaries' figure: the role's shape in green and steel with a longer blade.
sptAni::AnimationSet mercenaryFigure() {
    return shapedFigure(70, colourOf(226, 196, 160), colourOf(60, 130, 80), colourOf(70, 70, 80), colourOf(200, 205, 215));
}

// The recruiter's mercenaries: the role's shape in their own colours and blades.
sptAni::AnimationSet recruitFigure(size_t which) {
    struct Look {
        int blade;
        sptAni::Colour cloth, trim, steel;
    };
    const Look looks[] = {
        {56, colourOf(120, 120, 128), colourOf(72, 72, 80), colourOf(210, 210, 220)},
        {30, colourOf(90, 150, 60), colourOf(110, 80, 50), colourOf(150, 110, 60)},
        {44, colourOf(120, 70, 170), colourOf(60, 40, 90), colourOf(240, 200, 90)},
        {36, colourOf(230, 230, 236), colourOf(200, 170, 90), colourOf(230, 210, 140)},
    };
    const Look& look = looks[which % (sizeof looks / sizeof looks[0])];
    return shapedFigure(look.blade, colourOf(226, 196, 160), look.cloth, look.trim, look.steel);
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

// The mercenary's icon: a soldier's head and shoulders in green on a dark ground.
std::string mercenaryIcon() {
    return paintedBust(64, 64, BustLook{{226, 196, 160}, {90, 60, 30}, {70, 130, 80}, {200, 205, 215}, false,
                                        40, 56, 72, 255});
}

// The village head's portrait for his dialog, 150 x 190 on a clear ground: grey hair, a white
// beard and a brown robe, whose foot the dialog's name plate hides.
std::string villageHeadPortrait() {
    return paintedBust(150, 190, BustLook{{226, 196, 160}, {196, 196, 204}, {120, 72, 40}, {196, 168, 120}, true,
                                          0, 0, 0, 0});
}

// A skill icon: a dark ground, a field in its colour and a light cross in the middle.
std::string skillIcon(const WorldSkills::IconLook& look) {
    const std::vector<std::pair<sptAni::Chunk, sptAni::Colour>> fills = {
        {sptAni::Chunk{0, 0, 64, 64, 0}, colourOf(look.r / 3, look.g / 3, look.b / 3)},
        {sptAni::Chunk{5, 5, 54, 54, 0}, colourOf(look.r, look.g, look.b)},
        {sptAni::Chunk{26, 14, 12, 36, 0}, colourOf(250, 240, 210)},
        {sptAni::Chunk{14, 26, 36, 12, 0}, colourOf(250, 240, 210)},
    };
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
    files.emplace_back(itemIconName(kMercenaryIcon), mercenaryIcon());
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
        {kMercenaryFigure, mercenaryFigure()}, {kRecruiterFigure, captainFigure()}};
    std::vector<std::pair<int, sptAni::AnimationSet>> all(std::begin(figures), std::end(figures));
    for (size_t i = 0; i < std::size(kRecruitFigures); ++i) all.emplace_back(kRecruitFigures[i], recruitFigure(i));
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
