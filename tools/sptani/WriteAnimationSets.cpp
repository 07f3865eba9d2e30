// Writes the project's own animation resources into a resource folder:
// the texture cache's default image "defaultnull_release.png" (transparent)
// the role figures and the effects under animate/.
//   write_animation_sets <resource folder>
#include <cstdio>
#include <string>

#include "support/sptAni/SptAniSetWriter.h"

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
    // the NPC's appearing.
    const struct {
        const char* folder;
        const char* base;
        int frames;
        int size;
    } kEffects[] = {{"ztdh", "ztdh", 10, 32},
                    {"baoji", "baoji", 8, 48},
                    {"rwwc", "rwwc", 12, 64},
                    {"jsrw", "jsrw", 12, 64},
                    {"npcEffect/chuxian", "chuxian", 10, 40}};
    for (const auto& tEffect : kEffects) {
        const std::string strFolder = strRoot + "/animate/" + tEffect.folder;
        bOk = bOk &&
              !sptAni::writeSet(strFolder, tEffect.base, sptAni::effectBurst(tEffect.frames, tEffect.size))
                   .empty();
    }
    if (!bOk) {
        std::fprintf(stderr, "cannot write into %s\n", strRoot.c_str());
        return 1;
    }
    return 0;
}
