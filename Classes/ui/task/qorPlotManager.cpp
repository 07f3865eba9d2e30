#include "ui/task/qorPlotManager.h"

bool qorPlotManager::s_bIsPlotShowing = false;
