/*
 * Builds an autoreleased pet; a caller that keeps it must retain it.
 */
#include "gameunit/Pet.h"

namespace TOVRA {

Pet* Pet::create() {
    Pet* pPet = new Pet();
    pPet->autorelease();
    return pPet;
}

}  // namespace TOVRA
