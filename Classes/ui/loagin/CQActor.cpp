/*
 * Builds an autoreleased role record through its setters; a caller that keeps it must retain it.
 */
#include "ui/loagin/CQActor.h"

CQActor* CQActor::create(const std::string& name, signed char jobIdx, signed char level) {
    CQActor* actor = new CQActor();
    actor->setName(name);
    actor->setJobIdx(jobIdx);
    actor->setLevel(level);
    actor->autorelease();
    return actor;
}
