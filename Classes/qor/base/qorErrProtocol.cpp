/*
 * Starts with zero types and send time; dump prints nothing.
 */
#include "qor/base/qorErrProtocol.h"

qorErrProtocol::qorErrProtocol() : AbstractData(), m_cErrMainType(0), m_cErrSubType(0), m_nSendTime(0) {}

qorErrProtocol::~qorErrProtocol() {}

void qorErrProtocol::dump(const char*) {}
