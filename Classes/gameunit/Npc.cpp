#include "gameunit/Npc.h"

namespace TOVRA {

Npc* Npc::create() {
    Npc* npc = new Npc();
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->autorelease();
    return npc;
}

}  // namespace TOVRA
