#include "ui/battle/qorBattleLoading.h"

namespace TOVRA {

bool qorBattleLoading::s_bIsShowing = false;

}  // namespace TOVRA
