/*
 * Keeps the current dispatch host and port as copies of one table row, together with the account
 * record and the screen number. init selects row 0, and changeIP finds the present pair in the
 * table and steps on from there.
 */
#include "qor/base/GlobalTOVRA.h"

#include <cstring>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "platform/BuildConfig.h"
#include "qor/base/NotifyManager.h"

GlobalTOVRA GLOBALTOVRA;

GlobalTOVRA::GlobalTOVRA() : m_nCurEntry(0), m_nEntryCount(kServerCount), m_nCurUI(-1) {}

GlobalTOVRA::~GlobalTOVRA() {}

int32_t GlobalTOVRA::getCurUI() {
    return m_nCurUI;
}

void GlobalTOVRA::setCurUI(int32_t nCurUI) {
    m_nCurUI = nCurUI;
}

std::string GlobalTOVRA::getClientText(const std::string& strKey) {
    engine::Dictionary* pTable = m_tAccount.getClientTextTable();
    if (pTable == nullptr) {
        return "";
    }
    // A missing table, or an entry that is not a string object, gives an empty text instead of an
    // error.
    const engine::String* pText = dynamic_cast<const engine::String*>(pTable->objectForKey(strKey));
    return pText != nullptr ? pText->getCString() : "";
}

const GlobalTOVRA::ServerEntry* GlobalTOVRA::serverTable() {
    // Built on first use, after the build configuration can be read.
    static const std::vector<ServerEntry> vTable = [] {
        std::vector<ServerEntry> vEntries(kServerCount);
        const std::vector<std::string>& vHosts = BuildConfig::get().m_vDispatchHosts;
        for (int32_t i = 0; i < kServerCount; ++i) {
            ServerEntry& tEntry = vEntries[static_cast<size_t>(i)];
            // Zeroing first guarantees the terminators, as each copy leaves the last byte alone: a
            // host name is cut at 31 characters. A row without a configured host keeps an empty
            // name.
            std::memset(&tEntry, 0, sizeof(tEntry));
            if (static_cast<size_t>(i) < vHosts.size()) {
                std::strncpy(tEntry.szHost, vHosts[static_cast<size_t>(i)].c_str(),
                             sizeof(tEntry.szHost) - 1);
            }
            std::strncpy(tEntry.szPort, "80", sizeof(tEntry.szPort) - 1);
        }
        return vEntries;
    }();
    return vTable.data();
}

void GlobalTOVRA::useEntry(int32_t nEntry) {
    // The index is not checked; callers must pass 0 to kServerCount - 1.
    const ServerEntry& tEntry = serverTable()[nEntry];
    m_strHost = tEntry.szHost;
    m_strPort = tEntry.szPort;
    m_nCurEntry = nEntry;
}

void GlobalTOVRA::init() {
    useEntry(0);
}

void GlobalTOVRA::changeIP() {
    const ServerEntry* pTable = serverTable();
    for (int32_t i = 0; i < kServerCount; ++i) {
        if (m_strHost == pTable[i].szHost && m_strPort == pTable[i].szPort) {
            // With two rows, row 0 moves to 1 and row 1 back to 0.
            useEntry(i + 1 < kServerCount ? i + 1 : 0);
            return;
        }
    }
}

NotifyManager* GlobalTOVRA::shareNotifyManager() {
    return NotifyManager::shareNotifyManager();
}
