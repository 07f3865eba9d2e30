// Reads arbitrary bytes as a server-detail reply on a fresh record and as a
// stored password. The record gains at most one address, whose port is 0 or
// in 1..65535; a marked password that was not sealed under the key reads as
// empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQStoredPassword.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        engine::PoolScope pool;
        CQDataServerList* server = CQDataServerList::create();
        server->parseDetail(text);
        if (server->getAddressList()->count() > 1) std::abort();
        int port = -1;
        server->getDefaultIpAndPort(&port);
        if (port < 0 || port > 65535) std::abort();
        server->getCompanyCode();
        server->getMachineCode();
    }
    const std::vector<unsigned char> key(32, 0x5A);
    const std::string plain = CQStoredPassword::reveal(text, key);
    if (CQStoredPassword::isProtected(text) && !plain.empty()) std::abort();
    return 0;
}
