/*
 * Turns a raw reply into file entries and names to ask for again, and recognises the marker
 * content that stands for an unchanged list.
 */
#include "qor/base/qorNetResReply.h"

#include <string>
#include <vector>

#include "ResourceRecords.h"

namespace {

const int kUnchangedMarkerBytes = 64;
const unsigned char kUnchangedMarkerByte = 0xCD;

}  // namespace

bool qorNetResReply::parse(const signed char* pData, int nLength, bool bWithReRequests, std::vector<Entry>& vEntries,
                           std::vector<std::string>& vReNames) {
    std::vector<ResourceEntry> vRead;
    std::vector<std::string> vNames;
    if (!ResourceRecords::readEntries(pData, nLength, bWithReRequests, vRead, vNames)) {
        return false;
    }
    std::vector<Entry> vFiles;
    vFiles.reserve(vRead.size());
    for (const ResourceEntry& tRead : vRead) {
        // Only offset and length are kept, so the caller must hold on to pData while it uses the
        // entries.
        vFiles.push_back(Entry{tRead.path, tRead.offset, tRead.length});
    }
    vEntries.swap(vFiles);
    vReNames.swap(vNames);
    return true;
}

bool qorNetResReply::isUnchangedMarker(const signed char* pData, int nLength) {
    // Of 200 bytes only the first 64 count; with length 0 pData is never read.
    const int nCheck = nLength < kUnchangedMarkerBytes ? nLength : kUnchangedMarkerBytes;
    for (int i = 0; i < nCheck; ++i) {
        if (static_cast<unsigned char>(pData[i]) != kUnchangedMarkerByte) {
            return false;
        }
    }
    return true;
}

