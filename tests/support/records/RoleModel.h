// Puts the shared role and the managers its appliers write back to a fresh
// state: empty lists (their icon requests dropped), zero attributes, no
// noted guide calls, no queued property changes or cool-downs.
#pragma once

namespace records {

void clearRoleModel();

}  // namespace records
