// One downloadable or known data file of the resource download manager: its
// relative path, the resource list's gzip flag and check value, and where it
// was found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Object.h"

class qorNetResInfo : public engine::Object {
public:
    enum PathType { kPathUnknown = 0, kPathPackage = 1, kPathCache = 2 };

    // An autoreleased record: empty strings, path type 0, both flags false.
    static qorNetResInfo* create();
    qorNetResInfo();
    ~qorNetResInfo() override;

    virtual int getID() const { return m_nID; }
    virtual void setID(int nID) { m_nID = nID; }
    virtual const std::string& getPath() const { return m_strPath; }
    virtual void setPath(const std::string& strPath) { m_strPath = strPath; }
    virtual const std::string& getVersion() const { return m_strVersion; }
    virtual void setVersion(const std::string& strVersion) { m_strVersion = strVersion; }
    virtual bool getIsGzip() const { return m_bIsGzip; }
    virtual void setIsGzip(bool bIsGzip) { m_bIsGzip = bIsGzip; }
    virtual int32_t getCheckValue() const { return m_lCheckValue; }
    virtual void setCheckValue(int32_t lCheckValue) { m_lCheckValue = lCheckValue; }
    virtual int getPathType() const { return m_nPathType; }
    virtual void setPathType(int nPathType) { m_nPathType = nPathType; }
    virtual bool getExist() const { return m_bExist; }
    virtual void setExist(bool bExist) { m_bExist = bExist; }
    virtual bool getIsDownloading() const { return m_bIsDownloading; }
    virtual void setIsDownloading(bool bIsDownloading) { m_bIsDownloading = bIsDownloading; }

    // The package location for path type 1, the writable cache location for
    // path type 2, null otherwise (an engine-owned text valid this frame).
    const char* getFullPath() const;
    // Whether the file at that path is acceptable: without a check value every file is; with
    // one (the resource list's), a file whose CRC-32 is that value.
    bool checkHe(const char* pFullPath) const;
    // The same for bytes in memory (a file as it was downloaded).
    bool matchesCheckValue(const unsigned char* pBytes, size_t uLength) const;

private:
    int m_nID;
    std::string m_strPath;
    std::string m_strVersion;
    bool m_bIsGzip;
    int32_t m_lCheckValue;
    int m_nPathType;
    bool m_bExist;
    bool m_bIsDownloading;
};
