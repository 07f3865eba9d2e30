/*
 * Stores the connect outcome; a failure leaves the re-login count standing.
 */
#include "qor/base/qorReConnect.h"

void qorReConnect::setIsConnectAreadySuccess(bool success) {
    m_bIsConnectAreadySuccess = success;
    if (success) m_nReconnectTimes = 0;
}
