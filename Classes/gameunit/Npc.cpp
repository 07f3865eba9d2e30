#include "gameunit/Npc.h"

#include "qor/base/qorGameMgr.h"

namespace TOVRA {

Npc* Npc::create() {
    return qorNewInitedLayer<Npc>();
}

}  // namespace TOVRA
