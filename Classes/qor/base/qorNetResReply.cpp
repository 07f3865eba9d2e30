#include "qor/base/qorNetResReply.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

const int kUnchangedMarkerBytes = 64;
const unsigned char kUnchangedMarkerByte = 0xCD;

// Big-endian reading over a byte range that never passes its end.
class BoundedReader {
public:
    BoundedReader(const signed char* pData, int nLength) : m_pData(pData), m_nLength(nLength), m_nPos(0) {}
    int remaining() const { return m_nLength - m_nPos; }
    int pos() const { return m_nPos; }
    bool readInt16(int& nOut) {
        if (remaining() < 2) {
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_pData + m_nPos);
        nOut = static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
        m_nPos += 2;
        return true;
    }
    bool readInt32(int& nOut) {
        if (remaining() < 4) {
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_pData + m_nPos);
        const uint32_t u = (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
        nOut = static_cast<int32_t>(u);
        m_nPos += 4;
        return true;
    }
    bool readString(std::string& strOut) {
        if (remaining() < 2) {
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_pData + m_nPos);
        const int nLen = (p[0] << 8) | p[1];
        if (remaining() - 2 < nLen) {
            return false;
        }
        strOut.assign(reinterpret_cast<const char*>(m_pData + m_nPos + 2), static_cast<size_t>(nLen));
        m_nPos += 2 + nLen;
        return true;
    }
    bool skip(int n) {
        if (n < 0 || remaining() < n) {
            return false;
        }
        m_nPos += n;
        return true;
    }

private:
    const signed char* m_pData;
    int m_nLength;
    int m_nPos;
};

}  // namespace

bool qorNetResReply::parse(const signed char* pData, int nLength, bool bWithReRequests, std::vector<Entry>& vEntries,
                           std::vector<std::string>& vReNames) {
    if (pData == nullptr || nLength < 0) {
        return false;
    }
    BoundedReader in(pData, nLength);
    int nFiles = 0;
    int nReNames = 0;
    if (!in.readInt16(nFiles) || (bWithReRequests && !in.readInt16(nReNames))) {
        return false;
    }
    // Each file takes at least 6 bytes (empty name, length), each name 2.
    if (nFiles < 0 || nReNames < 0 ||
        static_cast<int64_t>(nFiles) * 6 + static_cast<int64_t>(nReNames) * 2 > in.remaining()) {
        return false;
    }
    std::vector<Entry> vFiles;
    vFiles.reserve(static_cast<size_t>(nFiles));
    for (int i = 0; i < nFiles; ++i) {
        Entry tEntry;
        if (!in.readString(tEntry.strPath) || !in.readInt32(tEntry.nLength)) {
            return false;
        }
        tEntry.nOffset = in.pos();
        if (!in.skip(tEntry.nLength)) {
            return false;
        }
        vFiles.push_back(tEntry);
    }
    std::vector<std::string> vNames;
    vNames.reserve(static_cast<size_t>(nReNames));
    for (int i = 0; i < nReNames; ++i) {
        std::string strName;
        if (!in.readString(strName)) {
            return false;
        }
        vNames.push_back(strName);
    }
    vEntries.swap(vFiles);
    vReNames.swap(vNames);
    return true;
}

bool qorNetResReply::isUnchangedMarker(const signed char* pData, int nLength) {
    const int nCheck = nLength < kUnchangedMarkerBytes ? nLength : kUnchangedMarkerBytes;
    for (int i = 0; i < nCheck; ++i) {
        if (static_cast<unsigned char>(pData[i]) != kUnchangedMarkerByte) {
            return false;
        }
    }
    return true;
}

