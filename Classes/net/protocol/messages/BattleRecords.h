// Message-level readers of the BATTLE module's packed fields: the movie records
// of BATTLE_RoundEnd and the formation elements of the battle position messages.
#pragma once

#include <vector>

#include "lib/brewlib/DynArray.h"

class BattleRecords {
  public:
    // Splits the Movies stream of BATTLE_RoundEnd into one array per movie record.
    // The stream is big-endian: an int32 record count, then per record an int16
    // length and that many bytes; bytes after the last record are ignored. A null
    // array, a negative count or length, or a stream that ends inside its records
    // gives false and leaves records empty.
    static bool splitMovies(const DynArray<signed char>& movies,
                            std::vector<DynArray<signed char> >& records);

    // A formation element of BattleUnitId: the unit's id times two, plus one for a
    // mercenary and zero for the player's role.
    static int formationElement(int unitId, bool mercenary);
    // The unit id of an element: the element shifted right by one bit, sign kept.
    static int formationUnitId(int element);
    // The mercenary flag of an element: its lowest bit.
    static bool formationIsMercenary(int element);
    // True for an element whose unit id is negative, an empty position.
    static bool formationIsEmpty(int element);
};
