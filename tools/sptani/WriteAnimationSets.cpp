// Writes the project's own animation resources into a resource folder:
// the texture cache's default image "defaultnull_release.png" (transparent),
// the role figures, the one-shot effects, the map effects and the flame
// behind the battle power under animate/.
//   write_animation_sets <resource folder>
#include <cstdio>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    const std::string strRoot = argv[1];
    bool bOk = sptAni::writeBytes(strRoot + "/defaultnull_release.png", sptAni::encodePng(4, 4, {}));
    // The role figures of the jobs: sword, mage and ranger, told apart by their weapons.
    const struct {
        const char* name;
        int weapon;
    } kRoles[] = {{"sword", 60}, {"fashi", 80}, {"youxia", 40}};
    for (const auto& tRole : kRoles) {
        const std::string strFolder = strRoot + "/animate/" + tRole.name;
        bOk = bOk && !sptAni::writeSet(strFolder, tRole.name, sptAni::roleFigure(tRole.weapon)).empty();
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
    // under way, done), the stage door, the boss and small-monster markers,
    // the glint that slides along the loading bar, the tutorial's highlight,
    // the loading page's logo and the mark where the player touched the map.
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
        {"animate/csm", "csm", {"csm"}, 6, 60, 0},
        {"animate/npcEffect/bossbiaoji", "bossbiaoji", {"biaoji"}, 4, 32, 2},
        {"animate/npcEffect/xiaoguaibiaoji", "xiaoguaibiaoji", {"biaoji"}, 4, 20, 2},
        {"animate/dutiao", "dutiao", {"dutiao"}, 6, 24, 0},
        {"animate/gnts", "gnts", {"gnts"}, 8, 96, 0},
        {"animate/logo", "logo", {"logo"}, 8, 96, 4},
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
    bOk = bOk && !sptAni::writeSet(strRoot + "/animate/huoyan", "huoyan", flameFigure()).empty();
    if (!bOk) {
        std::fprintf(stderr, "cannot write into %s\n", strRoot.c_str());
        return 1;
    }
    return 0;
}
