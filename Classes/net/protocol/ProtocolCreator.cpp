/*
 * Hands the type pair to the catalogue and returns its result unchanged.
 */
#include "ProtocolCreator.h"

#include "ProtocolCatalogue.h"

AbstractData* ProtocolCreator::New(signed char mainType, signed char subType) {
    return ProtocolCatalogue::create(mainType, subType);
}
