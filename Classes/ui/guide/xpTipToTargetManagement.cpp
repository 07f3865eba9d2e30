#include "ui/guide/xpTipToTargetManagement.h"

xpTipToTargetManagement* xpTipToTargetManagement::sharexpTipToTargetManagement() {
    static xpTipToTargetManagement s_manager;
    return &s_manager;
}
