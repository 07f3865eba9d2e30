#include "ui/worldmap/xpWorldMapManagement.h"

xpWorldMapManagement* xpWorldMapManagement::sharedXpWorldMapManagement() {
    static xpWorldMapManagement s_instance;
    return &s_instance;
}
