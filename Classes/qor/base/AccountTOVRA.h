// The client identity record: device ids, locale, language, versions and the
// client text table, filled once at start-up from the device utilities.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Dictionary;
}

class AccountTOVRA {
  public:
    AccountTOVRA();
    // Releases the client text table.
    virtual ~AccountTOVRA();

    virtual std::string getUDID();
    virtual std::string getLocal();
    virtual std::string getLanguage();
    virtual std::string getGameVersion();
    virtual std::string getClinetVersion();
    virtual std::string getClientModel();
    virtual std::string getResourcePkgVersion();

    // Fills the record; the two device ids each cost one call into the shell.
    void init();

    std::string getOldUDID() const { return m_strOldUDID; }
    // The property list "clientText_<language>.plist", or null when there is none.
    engine::Dictionary* getClientTextTable() const { return m_pClientText; }

    AccountTOVRA(const AccountTOVRA&) = delete;
    AccountTOVRA& operator=(const AccountTOVRA&) = delete;

  private:
    std::string m_strUDID;
    std::string m_strLocal;
    std::string m_strLanguage;
    std::string m_strGameVersion;  // holds the bundle identifier
    std::string m_strClinetVersion;
    std::string m_strClientModel;
    std::string m_strResourcePkgVersion;
    engine::Dictionary* m_pClientText;
    std::string m_strOldUDID;
    int32_t m_nReserved;  // set to 0 by init, read by nothing
};
