// The four jobs a new role can take, by their position on the role page.
#pragma once

struct ActorJob {
    int position;
    signed char job;  // the job id of the game model
    int unusedA;
    int unusedB;
    const char* normalImage;
    const char* selectedImage;
    bool open;
};

constexpr int kActorJobCount = 4;
extern const ActorJob _ACTOR_JOB[kActorJobCount];

// The job's description: its name repeated, a GBK literal.
const char* getActorJobDescription(int position);
