// The one global state object GLOBALTOVRA, alive from program load to exit:
// the dispatch server table with its cursor, the current screen number and
// the client identity record (the only part the rest of the game uses).
#pragma once

#include <cstdint>
#include <string>

#include "qor/base/AccountTOVRA.h"

class NotifyManager;

class GlobalTOVRA {
  public:
    GlobalTOVRA();
    virtual ~GlobalTOVRA();

    virtual int32_t getCurUI();
    virtual void setCurUI(int32_t nCurUI);

    AccountTOVRA& getAccount() { return m_tAccount; }
    // The string under the key in the client text table; "" without one.
    std::string getClientText(const std::string& strKey);

    // Makes the first server entry current.
    void init();
    // Moves to the entry after the current one (the last wraps to the first);
    // nothing changes when the current host and port match no entry.
    void changeIP();
    const std::string& getHost() const { return m_strHost; }
    const std::string& getPort() const { return m_strPort; }
    int32_t getCurrentEntry() const { return m_nCurEntry; }
    int32_t getEntryCount() const { return m_nEntryCount; }

    static NotifyManager* shareNotifyManager();
    void sendToken() {}
    void ToBackGround() {}
    void FromBackGround() {}

    // One entry of the built-in dispatch server table.
    struct ServerEntry {
        char szHost[32];
        char szPort[16];
    };
    static const int32_t kServerCount = 2;
    // The table, its host names from the build configuration.
    static const ServerEntry* serverTable();

    GlobalTOVRA(const GlobalTOVRA&) = delete;
    GlobalTOVRA& operator=(const GlobalTOVRA&) = delete;

  private:
    void useEntry(int32_t nEntry);

    std::string m_strHost;
    std::string m_strPort;
    int32_t m_nCurEntry;
    int32_t m_nEntryCount;
    AccountTOVRA m_tAccount;
    int32_t m_nCurUI;
};

extern GlobalTOVRA GLOBALTOVRA;
