/*
 * Joins the engine clock's seconds and microseconds into milliseconds, dropping the remainder.
 */
#include "System.h"

#include "engine/base/Clock.h"

int64_t System::currentTimeMillis() {
    int64_t sec = 0;
    int64_t usec = 0;
    engine::Clock::getInstance().timeOfDay(sec, usec);
    return sec * 1000 + usec / 1000;
}
