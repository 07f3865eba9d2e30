/*
 * Construction and destruction of an object that holds no state.
 */
#include "Protocol.h"

Protocol::Protocol() {
    initializeFields();
}

Protocol::~Protocol() {}

void Protocol::initializeFields() {}
