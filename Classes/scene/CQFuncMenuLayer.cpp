#include "scene/CQFuncMenuLayer.h"

bool CQFuncMenuLayer::s_bResetMenuItem = false;
