// Writes the project's own animation resources into a resource folder:
// the texture cache's default image "defaultnull_release.png" (transparent),
// the role figures, the one-shot effects, the map effects and the flame
// behind the battle power, the loading page's logo, the rating star, the skill preview's light, the
// battle units' slot marks, the shine of an item cell, the firework burst, the
// shine of a matched star card and the forging success under animate/.
//   write_animation_sets <resource folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/sptAni/SptAniSetWriter.h"

namespace {

// The flame behind the battle power: a glowing base and five tongues over a
// 153-point width, three frames of flicker in one looping animation. Its
// outer rectangle is 60 points high in every frame (the tallest tongue).
sptAni::AnimationSet flameFigure() {
    sptAni::AnimationSet tSet;
    sptAni::SetPart tPart;
    tPart.name = "flame";
    // The base, then tongues of 60, 50, 42, 34 and 26 points.
    tPart.chunkSizes = {{153, 14}, {22, 60}, {22, 50}, {22, 42}, {22, 34}, {22, 26}};
    tSet.parts = {tPart};
    // Which tongue stands in each of the five places, per frame.
    const int kTongues[3][5] = {{4, 2, 1, 3, 5}, {3, 1, 4, 2, 5}, {5, 3, 2, 1, 4}};
    const int kHeights[6] = {14, 60, 50, 42, 34, 26};
    for (const auto& vPlaces : kTongues) {
        sptAni::Equip tEquip;
        tEquip.name = "default";
        tEquip.tiles.push_back(sptAni::Tile{0, 0, 0, -kHeights[0], false, false, 0, 0});
        for (int nPlace = 0; nPlace < 5; ++nPlace) {
            const int nChunk = vPlaces[nPlace];
            tEquip.tiles.push_back(sptAni::Tile{0, nChunk, 8 + nPlace * 30, -kHeights[nChunk], false, false,
                                                0, short(1 + nPlace)});
        }
        sptAni::Frame tFrame;
        tFrame.groups = {sptAni::Group{"flame", {tEquip}}};
        tSet.description.frames.push_back(tFrame);
    }
    tSet.description.animations = {sptAni::Animation{"stand_left", {{0, 2}, {1, 2}, {2, 2}}}};
    return tSet;
}

// An effect of one part: a square chunk per frame, growing by nStep pixels
// from nSize; each animation (under its list position) shows nFrames frames
// of its own, one unit each.
sptAni::AnimationSet effectSet(const std::vector<std::string>& vNames, int nFrames, int nSize, int nStep) {
    sptAni::AnimationSet tSet;
    sptAni::SetPart tPart;
    tPart.name = "effect";
    const int nAll = int(vNames.size()) * nFrames;
    for (int i = 0; i < nAll; ++i)
        tPart.chunkSizes.push_back({nSize + nStep * (i % nFrames), nSize + nStep * (i % nFrames)});
    tSet.parts = {tPart};
    for (int i = 0; i < nAll; ++i) {
        const int nSide = nSize + nStep * (i % nFrames);
        sptAni::Frame tFrame;
        tFrame.groups = {
            sptAni::Group{"effect", {sptAni::Equip{"default", {sptAni::Tile{0, i, -nSide / 2, -nSide}}}}}};
        tSet.description.frames.push_back(tFrame);
    }
    for (size_t a = 0; a < vNames.size(); ++a) {
        sptAni::Animation tAnimation;
        tAnimation.name = vNames[a];
        for (int f = 0; f < nFrames; ++f)
            tAnimation.entries.push_back(sptAni::Entry{int(a) * nFrames + f, 1});
        tSet.description.animations.push_back(tAnimation);
    }
    return tSet;
}

// The loading page's logo: a round medallion, a gold rim and inner ring round a dark red
// field with the game's initial "T" in pale gold, swelling over eight frames of 96 to 124 pixels.
sptAni::AnimationSet logoFigure() {
    sptAni::AnimationSet tSet = effectSet({"logo"}, 8, 96, 4);
    tSet.parts[0].paint = [](int nChunk, int x, int y) {
        const float fSide = float(96 + 4 * nChunk);
        const float u = (x + 0.5f) / fSide * 2 - 1, v = (y + 0.5f) / fSide * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        if (r > 1) return sptAni::Colour{0, 0, 0, 0};
        if (r > 0.86f || (r > 0.72f && r < 0.77f)) return sptAni::Colour{230, 190, 80, 255};
        const bool bBar = std::fabs(v + 0.38f) < 0.12f && std::fabs(u) < 0.48f;
        const bool bStem = std::fabs(u) < 0.12f && v > -0.38f && v < 0.52f;
        if (bBar || bStem) return sptAni::Colour{255, 236, 170, 255};
        return sptAni::Colour{140, 30, 30, 255};
    };
    return tSet;
}

// The stage door: an upright oval gate, a stone rim round a swirl of blue light whose bands
// turn a little further in each of its six frames of 60 pixels.
sptAni::AnimationSet doorFigure() {
    sptAni::AnimationSet tSet = effectSet({"csm"}, 6, 60, 0);
    tSet.parts[0].paint = [](int nChunk, int x, int y) {
        const float u = (x + 0.5f) / 60.0f * 2 - 1, v = (y + 0.5f) / 60.0f * 2 - 1;
        const float fu = u / 0.7f;
        const float r = std::sqrt(fu * fu + v * v);
        if (r > 1) return sptAni::Colour{0, 0, 0, 0};
        if (r > 0.84f) return sptAni::Colour{150, 140, 125, 255};
        if (r > 0.78f) return sptAni::Colour{90, 84, 76, 255};
        const float fTurn = std::atan2(v, fu) + 6 * r - float(nChunk) * 0.5f;
        const bool bBand = std::sin(3 * fTurn) > 0.2f;
        if (r < 0.22f) return sptAni::Colour{230, 245, 255, 255};
        return bBand ? sptAni::Colour{120, 200, 255, 255} : sptAni::Colour{40, 70, 170, 255};
    };
    return tSet;
}

// One burst of the prayer screen's fireworks: twelve trails of sparks, gold and red by turns,
// flying out from the middle with a bright spark at their heads, a white flash at the start; over its eight
// frames of 24 to 108 pixels the trails move out and the burst fades.
sptAni::AnimationSet fireworkBurst() {
    sptAni::AnimationSet tSet = effectSet({"stand_left"}, 8, 24, 12);
    tSet.parts[0].paint = [](int nChunk, int x, int y) {
        const float fSide = float(24 + 12 * nChunk);
        const float u = (x + 0.5f) / fSide * 2 - 1, v = (y + 0.5f) / fSide * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        const float fFade = 1.0f - float(nChunk) / 12.0f;
        if (r > 1) return sptAni::Colour{0, 0, 0, 0};
        if (nChunk < 2 && r < 0.3f) return sptAni::Colour{255, 255, 235, static_cast<unsigned char>(255 * fFade)};
        const float kStep = 6.2831853f / 12;
        const float fAngle = std::atan2(v, u) + 3.1415927f + kStep / 2;
        const int nTrail = static_cast<int>(fAngle / kStep) % 12;
        const float fOff = std::fabs(std::fmod(fAngle, kStep) - kStep / 2) * r * fSide / 2;
        const float fHead = 0.88f;
        const float fAlong = r / fHead;
        // Every other trail red, the others gold.
        const bool bRed = nTrail % 2 == 1;
        // The head: a round spark at the trail's end.
        const float fHeadGap = std::sqrt(fOff * fOff + std::pow((r - fHead) * fSide / 2, 2.0f));
        if (fHeadGap < std::max(1.8f, fSide / 30)) {
            return sptAni::Colour{255, 250, 200, static_cast<unsigned char>(255 * fFade)};
        }
        // The trail: thinner towards the middle, broken into dashes.
        if (fAlong > 0.3f && fAlong < 1 && fOff < 0.9f + fSide / 70 * fAlong &&
            std::fmod(r * fSide / 2, 7.0f) < 5.0f) {
            const unsigned char cG = static_cast<unsigned char>(bRed ? 40 + 60 * fAlong : 150 + 70 * fAlong);
            return sptAni::Colour{255, cG, static_cast<unsigned char>(bRed ? 40 : 30),
                                  static_cast<unsigned char>(255 * fFade * (0.5f + 0.5f * fAlong))};
        }
        return sptAni::Colour{0, 0, 0, 0};
    };
    return tSet;
}

// The forging pages' success over the item's frame: a ring of light that widens over its
// eight frames of 48 to 132 pixels, with eight short rays out of it and its middle clear, so
// the item stays in sight; it fades as it grows.
sptAni::AnimationSet forgeFlash() {
    sptAni::AnimationSet tSet = effectSet({"stand_left"}, 8, 48, 12);
    tSet.parts[0].paint = [](int nChunk, int x, int y) {
        const float fSide = float(48 + 12 * nChunk);
        const float u = (x + 0.5f) / fSide * 2 - 1, v = (y + 0.5f) / fSide * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        const float fFade = 1.0f - float(nChunk) / 10.0f;
        if (r > 1) return sptAni::Colour{0, 0, 0, 0};
        const float fRing = std::fabs(r - 0.62f) * fSide / 2;
        if (fRing < 4) {
            const float fEdge = fRing < 2 ? 1 : 1 - (fRing - 2) / 2;
            return sptAni::Colour{255, 215, 80, static_cast<unsigned char>(255 * fFade * fEdge)};
        }
        const float kStep = 6.2831853f / 8;
        const float fAngle = std::atan2(v, u) + 3.1415927f;
        const float fOff = std::fabs(std::fmod(fAngle + kStep / 2, kStep) - kStep / 2) * r * fSide / 2;
        if (r > 0.4f && fOff < 0.8f + 4.0f * (1 - r) * (r > 0.62f ? 1 : (r - 0.4f) / 0.22f)) {
            return sptAni::Colour{255, 245, 190, static_cast<unsigned char>(255 * fFade)};
        }
        return sptAni::Colour{0, 0, 0, 0};
    };
    return tSet;
}

// The set with every chunk of its one part in one colour.
sptAni::AnimationSet tinted(sptAni::AnimationSet tSet, sptAni::Colour tColour) {
    tSet.colours = {std::vector<sptAni::Colour>(tSet.parts[0].chunkSizes.size(), tColour)};
    return tSet;
}

// A flat mark on the ground, centred on the origin: one part, nFrames frames
// of one unit in one looping animation (index 0, "stand_left"), its width
// swelling by nStep pixels a frame up to the middle of the loop and back.
sptAni::AnimationSet groundMark(int nFrames, int nWidth, int nHeight, int nStep, sptAni::Colour tColour) {
    sptAni::AnimationSet tSet;
    sptAni::SetPart tPart;
    tPart.name = "mark";
    sptAni::Animation tAnimation;
    tAnimation.name = "stand_left";
    for (int i = 0; i < nFrames; ++i) {
        const int nSwell = std::min(i, nFrames - i) * nStep;
        const int nW = nWidth + nSwell, nH = nHeight + nSwell / 4;
        tPart.chunkSizes.push_back({nW, nH});
        sptAni::Frame tFrame;
        tFrame.groups = {sptAni::Group{"mark", {sptAni::Equip{"default", {sptAni::Tile{0, i, -nW / 2, -nH / 2}}}}}};
        tSet.description.frames.push_back(tFrame);
        tAnimation.entries.push_back(sptAni::Entry{i, 1});
    }
    tSet.parts = {tPart};
    tSet.description.animations = {tAnimation};
    return tinted(tSet, tColour);
}

// A beam running nLength points from the player along its x axis, nHeight
// high and centred on it: four frames of one looping animation (index 0,
// "stand_left") whose height breathes by a point.
sptAni::AnimationSet beam(int nLength, int nHeight, sptAni::Colour tColour) {
    sptAni::AnimationSet tSet;
    sptAni::SetPart tPart;
    tPart.name = "beam";
    sptAni::Animation tAnimation;
    tAnimation.name = "stand_left";
    for (int i = 0; i < 4; ++i) {
        const int nH = nHeight + (i % 2);
        tPart.chunkSizes.push_back({nLength, nH});
        sptAni::Frame tFrame;
        tFrame.groups = {sptAni::Group{"beam", {sptAni::Equip{"default", {sptAni::Tile{0, i, 0, -nH / 2}}}}}};
        tSet.description.frames.push_back(tFrame);
        tAnimation.entries.push_back(sptAni::Entry{i, 1});
    }
    tSet.parts = {tPart};
    tSet.description.animations = {tAnimation};
    return tinted(tSet, tColour);
}

// Where the light of a frame's shine stands in one frame: which of its light
// chunks, and its top-left corner from the frame's.
struct LightAt {
    int chunk, x, y;
};

// A thin frame, 3 points wide, of nWidth x nHeight points whose top-left
// corner stands at (nLeft, nTop) from the player, and a light going round it
// in eight places: eight frames of one unit in one looping animation (index 0,
// "stand_left"). The light's chunks follow the frame's two (2 on), in tLight.
sptAni::AnimationSet frameLight(int nWidth, int nHeight, int nLeft, int nTop, sptAni::Colour tFrame,
                                sptAni::Colour tLight, const std::vector<std::pair<int, int>>& lightSizes,
                                const LightAt (&lightAt)[8]) {
    const int kEdge = 3;
    sptAni::AnimationSet tSet;
    sptAni::SetPart tPart;
    tPart.name = "shine";
    tPart.chunkSizes = {{nWidth, kEdge}, {kEdge, nHeight - 2 * kEdge}};
    std::vector<sptAni::Colour> colours = {tFrame, tFrame};
    for (const auto& size : lightSizes) {
        tPart.chunkSizes.push_back(size);
        colours.push_back(tLight);
    }
    tSet.parts = {tPart};
    tSet.colours = {colours};
    sptAni::Animation tAnimation;
    tAnimation.name = "stand_left";
    for (int i = 0; i < 8; ++i) {
        sptAni::Equip tEquip;
        tEquip.name = "default";
        tEquip.tiles = {sptAni::Tile{0, 0, nLeft, nTop},
                        sptAni::Tile{0, 0, nLeft, nTop + nHeight - kEdge},
                        sptAni::Tile{0, 1, nLeft, nTop + kEdge},
                        sptAni::Tile{0, 1, nLeft + nWidth - kEdge, nTop + kEdge},
                        sptAni::Tile{0, lightAt[i].chunk, nLeft + lightAt[i].x, nTop + lightAt[i].y, false, false,
                                     0, 1}};
        sptAni::Frame tFrame;
        tFrame.groups = {sptAni::Group{"shine", {tEquip}}};
        tSet.description.frames.push_back(tFrame);
        tAnimation.entries.push_back(sptAni::Entry{i, 1});
    }
    tSet.description.animations = {tAnimation};
    return tSet;
}

// The frame's shine with a bright square spark going round it, by the
// corners and the middles of the sides.
sptAni::AnimationSet frameShine(int nWidth, int nHeight, int nLeft, int nTop, sptAni::Colour tFrame) {
    const int kSpark = 10;
    const int nFarX = nWidth - kSpark, nMidX = (nWidth - kSpark) / 2;
    const int nFarY = nHeight - kSpark, nMidY = (nHeight - kSpark) / 2;
    const LightAt kSparkAt[8] = {{2, 0, 0},         {2, nMidX, 0},     {2, nFarX, 0}, {2, nFarX, nMidY},
                                 {2, nFarX, nFarY}, {2, nMidX, nFarY}, {2, 0, nFarY}, {2, 0, nMidY}};
    return frameLight(nWidth, nHeight, nLeft, nTop, tFrame, {255, 250, 200, 235}, {{kSpark, kSpark}}, kSparkAt);
}

// The shine round an item cell that holds better equipment: a thin gold
// frame over the 79-point cell and a bright spark going round it, eight
// frames of one unit in one looping animation (index 0, "stand_left"). The
// player stands 3 points above the cell's lower-left corner.
sptAni::AnimationSet cellShine() {
    const int kCell = 79, kLift = 3;
    return frameShine(kCell, kCell, 0, kLift - kCell, {255, 210, 80, 150});
}

// The shine of the divination table's today's star over a card of its row
// that the player's hand matches: a pale blue frame round the card (74 x 96
// points, centred on the player) and a bright stretch of the frame itself
// that runs round it, clockwise from the upper left corner. The light lies on
// the frame's line, so nothing of it stands off the card.
sptAni::AnimationSet cardShine() {
    const int kWidth = 78, kHeight = 100, kEdge = 3, kRun = 18;
    const int nFarX = kWidth - kRun, nMidX = (kWidth - kRun) / 2;
    const int nMidY = (kHeight - kRun) / 2, nLowY = kHeight - kEdge, nRightX = kWidth - kEdge;
    const LightAt kRunAt[8] = {{2, 0, 0},         {2, nMidX, 0},     {2, nFarX, 0}, {3, nRightX, nMidY},
                               {2, nFarX, nLowY}, {2, nMidX, nLowY}, {2, 0, nLowY}, {3, 0, nMidY}};
    return frameLight(kWidth, kHeight, -kWidth / 2, -kHeight / 2, {140, 210, 255, 170}, {255, 250, 210, 240},
                      {{kRun, kEdge}, {kEdge, kRun}}, kRunAt);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    const std::string strRoot = argv[1];
    bool bOk = sptAni::writeBytes(strRoot + "/defaultnull_release.png", sptAni::encodePng(4, 4, {}));
    // The role figures of the jobs: sword, mage and ranger, told apart by their weapons and
    // the colours of their clothes.
    const struct {
        const char* name;
        int weapon;
        sptAni::Colour cloth, trim;
    } kRoles[] = {{"sword", 60, {50, 90, 180, 255}, {90, 60, 40, 255}},
                  {"fashi", 80, {120, 60, 160, 255}, {70, 40, 90, 255}},
                  {"youxia", 40, {70, 130, 60, 255}, {110, 80, 50, 255}}};
    for (const auto& tRole : kRoles) {
        const std::string strFolder = strRoot + "/animate/" + tRole.name;
        sptAni::AnimationSet tSet = sptAni::roleFigure(tRole.weapon);
        sptAni::shapeRoleFigure(tSet, {236, 200, 165, 255}, tRole.cloth, tRole.trim, {200, 205, 215, 255});
        bOk = bOk && !sptAni::writeSet(strFolder, tRole.name, tSet).empty();
    }
    // The one-shot effects: shine, critical hit, task done, task accepted and
    // the NPC's appearing and vanishing.
    const struct {
        const char* folder;
        const char* base;
        int frames;
        int size;
    } kBursts[] = {{"ztdh", "ztdh", 10, 32},
                    {"baoji", "baoji", 8, 48},
                    {"rwwc", "rwwc", 12, 64},
                    {"jsrw", "jsrw", 12, 64},
                    {"npcEffect/chuxian", "chuxian", 10, 40},
                    {"npcEffect/xiaoshi", "xiaoshi", 10, 40}};
    for (const auto& tBurst : kBursts) {
        const std::string strFolder = strRoot + "/animate/" + tBurst.folder;
        bOk = bOk &&
              !sptAni::writeSet(strFolder, tBurst.base, sptAni::effectBurst(tBurst.frames, tBurst.size))
                   .empty();
    }
    // Map effects: the level-up burst, the NPC task markers (task ready,
    // under way, done), the boss and small-monster markers,
    // the glint that slides along the loading bar, the tutorial's highlight
    // and the mark where the player touched the map.
    const struct {
        const char* folder;
        const char* name;
        std::vector<std::string> animations;
        int frames;
        int size;
        int step;
    } kEffects[] = {
        {"animate/rwsj", "rwsj", {"shengji"}, 8, 40, 10},
        {"animate/renwu", "renwu", {"wancheng", "kejie", "jinxing"}, 4, 24, 2},
        {"animate/npcEffect/bossbiaoji", "bossbiaoji", {"biaoji"}, 4, 32, 2},
        {"animate/npcEffect/xiaoguaibiaoji", "xiaoguaibiaoji", {"biaoji"}, 4, 20, 2},
        {"animate/dutiao", "dutiao", {"dutiao"}, 6, 24, 0},
        {"animate/gnts", "gnts", {"gnts"}, 8, 96, 0},
        {"animate/sbdj", "sbdj", {"sbdj"}, 6, 40, 0},
        // The dice task screen's rolling die.
        {"animate/shaizi", "shaizi", {"shaizi"}, 6, 64, 6},
        // The light column over a slot of the formation grid that holds a rune.
        {"animate/guangzhu", "guangzhu", {"guangzhu"}, 6, 36, 2},
    };
    for (const auto& tEffect : kEffects) {
        bOk = bOk &&
              !sptAni::writeSet(strRoot + "/" + tEffect.folder, tEffect.name,
                                effectSet(tEffect.animations, tEffect.frames, tEffect.size, tEffect.step))
                   .empty();
    }
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/logo", "logo", logoFigure()).empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/csm", "csm", doorFigure()).empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/huoyan", "huoyan", flameFigure()).empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/zhaunquan01", "zhaunquan01", cellShine()).empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/xxkp", "xxkp", cardShine()).empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/yanhua", "yanhua", fireworkBurst()).empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/2015", "2015", forgeFlash()).empty();
    // Coloured one-part effects: the rating star of the copy results, which
    // pops in from a small square, and the light over each target of the skill
    // preview.
    const struct {
        const char* name;
        int frames;
        int size;
        int step;
        sptAni::Colour colour;
    } kTinted[] = {
        {"xinxin", 6, 16, 4, {250, 210, 60, 255}},
        {"guangxiao", 8, 40, 6, {255, 245, 170, 200}},
    };
    for (const auto& tEffect : kTinted) {
        bOk = bOk && !sptAni::writeSet(strRoot + "/animate/" + tEffect.name, tEffect.name,
                                       tinted(effectSet({"stand_left"}, tEffect.frames, tEffect.size, tEffect.step),
                                              tEffect.colour))
                          .empty();
    }
    // The star dial: the stars of a constellation (the last one larger), the
    // glow of a lit star and the beam joining two stars.
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/tianfu", "tianfu",
                                   groundMark(6, 26, 26, 2, {255, 240, 160, 255}))
                      .empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/dianxing3", "dianxing3",
                                   groundMark(6, 40, 40, 3, {255, 210, 90, 255}))
                      .empty();
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/dianxingtexiao02", "dianxingtexiao02",
                                   groundMark(6, 44, 44, 3, {255, 250, 200, 160}))
                      .empty();
    bOk = bOk &&
          !sptAni::writeSet(strRoot + "/animate/lianxian", "lianxian", beam(320, 4, {170, 210, 255, 220}))
               .empty();
    // The battle units' slot marks, the ring (zhanquan) and the spot
    // (zhanwei) under a unit: 01 for most slots, 02 for slot 5, 03 for slot 0.
    const sptAni::Colour kSlotColours[3] = {{70, 150, 240, 200}, {240, 190, 60, 200}, {230, 70, 60, 200}};
    for (int i = 0; i < 3; ++i) {
        const std::string strNumber = "0" + std::to_string(i + 1);
        const sptAni::Colour tSpot{kSlotColours[i].r, kSlotColours[i].g, kSlotColours[i].b, 120};
        bOk = bOk &&
              !sptAni::writeSet(strRoot + "/animate/zhanquan" + strNumber, "zhanquan" + strNumber,
                                groundMark(8, 96, 28, 4, kSlotColours[i]))
                   .empty() &&
              !sptAni::writeSet(strRoot + "/animate/zhanwei" + strNumber, "zhanwei" + strNumber,
                                groundMark(4, 56, 16, 2, tSpot))
                   .empty();
    }
    if (!bOk) {
        std::fprintf(stderr, "cannot write into %s\n", strRoot.c_str());
        return 1;
    }
    return 0;
}
