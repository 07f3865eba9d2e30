/*
 * Wraps a name and job in an autoreleased object; keeping it needs a retain.
 */
#include "ui/loagin/CQCreatePlayerInfo.h"

CQCreatePlayerInfo* CQCreatePlayerInfo::create(const std::string& name, signed char job) {
    CQCreatePlayerInfo* info = new CQCreatePlayerInfo(name, job);
    info->autorelease();
    return info;
}
