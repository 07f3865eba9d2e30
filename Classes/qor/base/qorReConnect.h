// What is needed to reconnect and log the role in again after a lost link:
// the last connection's address and codes, the re-login request and count.
#pragma once

#include <string>

class qorReConnect {
  public:
    qorReConnect() = default;
    virtual ~qorReConnect() = default;

    virtual const std::string& getConnectUrl() const { return m_strConnectUrl; }
    virtual void setConnectUrl(const std::string& url) { m_strConnectUrl = url; }
    virtual int getConnectPort() const { return m_nConnectPort; }
    virtual void setConnectPort(int port) { m_nConnectPort = port; }
    virtual int getConnectCompanyCode() const { return m_nConnectCompanyCode; }
    virtual void setConnectCompanyCode(int code) { m_nConnectCompanyCode = code; }
    virtual int getConnectMachineCode() const { return m_nConnectMachineCode; }
    virtual void setConnectMachineCode(int code) { m_nConnectMachineCode = code; }
    // A re-login is due.
    virtual bool getIsRoleReLogin() const { return m_bIsRoleReLogin; }
    virtual void setIsRoleReLogin(bool relogin) { m_bIsRoleReLogin = relogin; }
    // Re-logins tried since the last successful connect.
    virtual int getReconnectTimes() const { return m_nReconnectTimes; }
    virtual void setReconnectTimes(int times) { m_nReconnectTimes = times; }

    // A connection has succeeded since the last re-login began; true also
    // sets the re-login count back to 0.
    void setIsConnectAreadySuccess(bool success);
    bool getIsConnectAreadySuccess() const { return m_bIsConnectAreadySuccess; }

  private:
    std::string m_strConnectUrl;
    int m_nConnectPort = 0;
    int m_nConnectCompanyCode = 0;
    int m_nConnectMachineCode = 0;
    bool m_bIsRoleReLogin = false;
    int m_nReconnectTimes = 0;
    bool m_bIsConnectAreadySuccess = false;
};
