// The file lists that answer resource requests: an int16 file count, an int16
// re-request count (HTTP replies only), per file a name, an int32 length and
// the bytes, then the names to ask for again. Read with every count and
// length checked against the bytes that are there, before anything is kept.
#pragma once

#include <string>
#include <vector>

class qorNetResReply {
public:
    // One file: its name and where its bytes lie in the list.
    struct Entry {
        std::string strPath;
        int nOffset;
        int nLength;
    };

    // False, with both outputs untouched, for a list that does not hold what
    // it declares (a negative count, a count or length past the end).
    static bool parse(const signed char* pData, int nLength, bool bWithReRequests, std::vector<Entry>& vEntries,
                      std::vector<std::string>& vReNames);
    // The resource list's "unchanged" marker: its first 64 bytes (all of them
    // when shorter, so also an empty content) are 0xCD.
    static bool isUnchangedMarker(const signed char* pData, int nLength);
};
