/*
 * Holds the job table and builds the description texts on demand.
 */
#include "ui/loagin/CQActorJob.h"

#include <string>

// Indexed by position, which is not the job id: position 1 is job 8 and position 3 is job 4.
const ActorJob _ACTOR_JOB[kActorJobCount] = {
    {0, 0, 256, 312, "ui/createplayer/n_jsxzxz01_02.png", "ui/createplayer/n_jsxzxz01_01.png", true},
    {1, 8, 285, 339, "ui/createplayer/n_jsxzxz04_02.png", "ui/createplayer/n_jsxzxz04_01.png", true},
    {2, 12, 256, 312, "ui/createplayer/n_jsxzxz02_02.png", "ui/createplayer/n_jsxzxz02_01.png", true},
    {3, 4, 256, 312, "ui/createplayer/n_jsxzxz03_02.png", "ui/createplayer/n_jsxzxz03_01.png", false},
};

const char* getActorJobDescription(int position) {
    static const char* const names[kActorJobCount] = {"战士", "法师", "游侠", "牧师"};
    // Each text is built on its first request and then left alone, so the returned pointer stays
    // valid.
    static std::string texts[kActorJobCount];
    if (position < 0 || position >= kActorJobCount) return "";
    if (texts[position].empty()) {
        for (int i = 0; i < 27; ++i) texts[position] += names[position];
    }
    return texts[position].c_str();
}
