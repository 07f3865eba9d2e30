#include "ui/role/xpColdTimeManagement.h"

xpColdTimeManagement* xpColdTimeManagement::shareColdTimeManagement() {
    static xpColdTimeManagement s_manager;
    return &s_manager;
}
