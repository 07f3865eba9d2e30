// Whether the running build is a release build and which DNS address a
// release build starts from, both read from the settings file.
#pragma once

#include <string>

class qorSetting;

class CQAppInfo {
  public:
    // Reads the shared settings "release" and "releasedns" ("" when absent).
    CQAppInfo();
    virtual ~CQAppInfo() = default;

    // Takes both values again from the given settings.
    void readFrom(const qorSetting& settings);

    virtual const std::string& getVersionInfo() const { return m_strVersionInfo; }
    virtual void setVersionInfo(const std::string& info) { m_strVersionInfo = info; }
    virtual const std::string& getDns() const { return m_strDns; }
    virtual void setDns(const std::string& dns) { m_strDns = dns; }

    // The release value is exactly "1".
    bool isReleaseVersion() const { return m_strVersionInfo == "1"; }

  private:
    std::string m_strVersionInfo;
    std::string m_strDns;
};
