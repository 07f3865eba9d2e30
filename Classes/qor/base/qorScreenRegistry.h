// The screen registry as data: the screens that exist with their creators,
// the names still to be built, the relations between screens, the single
// screen and the mutex group "xp". qorGameMgr::registerGameLayerRelation
// registers these tables.
#pragma once

#include <vector>

#include "qor/base/qorLayerInfoNode.h"

class qorGameMgr;

namespace qorScreenRegistry {

struct Screen {
    const char* name;
    SEL_CreateLayerFunc create;
};

struct Relation {
    const char* owner;
    const char* related;
    int type;  // 0 close on opening, 1 hide while open, 2 hide on request
};

struct MutexMember {
    const char* group;
    const char* name;
};

// The screens built so far, in registration order. A screen adds its row here
// and leaves pendingScreens() when it is built.
const std::vector<Screen>& screens();
// Registry names whose screens are not built yet.
const std::vector<const char*>& pendingScreens();
// Every relation, in registration order; relations of owners that are not
// registered are dropped by the manager.
const std::vector<Relation>& relations();
const std::vector<const char*>& singleScreens();
const std::vector<MutexMember>& mutexMembers();

// Registers the given screens, then the relations, the single flags and the
// mutex members of the tables above, each through the manager's own checks.
void registerInto(qorGameMgr* manager, const std::vector<Screen>& screenTable);

}  // namespace qorScreenRegistry
