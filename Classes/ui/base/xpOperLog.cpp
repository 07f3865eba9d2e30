/*
 * Packs four bytes into one id and sends it to the server in a protocol message. The four-byte
 * overload checks the close flag and logs, then hands over to the int32_t overload, which does the
 * sending.
 */
#include "ui/base/xpOperLog.h"

#include "ProtocolMessages.h"
#include "engine/base/Log.h"
#include "ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"

namespace {

const signed char kMainOperation = 20;
const signed char kSubClientOperLog = 120;

}  // namespace

xpOperLog* xpOperLog::sharedXpOperLog() {
    static xpOperLog s_log;
    return &s_log;
}

int32_t xpOperLog::toOperId(unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
    // Each byte is widened to unsigned before the shift, so a first byte of 128 or more can't
    // overflow a signed int. Bytes 1, 2, 3, 4 give 16909060; four times 255 gives -1.
    uint32_t id = (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | uint32_t(d);
    return static_cast<int32_t>(id);
}

void xpOperLog::clientOperLog(unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
    if (getClose() != 0) return;
    int32_t id = toOperId(a, b, c, d);
    engine::log("client operation log %d", id);
    clientOperLog(id);
}

void xpOperLog::clientOperLog(int32_t id) {
    AbstractData* created = ProtocolCreator::New(kMainOperation, kSubClientOperLog);
    OPERATION_ClientOperLog* message = dynamic_cast<OPERATION_ClientOperLog*>(created);
    if (message == nullptr) {
        delete created;
        return;
    }
    message->setOperId(id);
    qorNetConnect::sharedNetConnect()->sendRequest(message);
}
