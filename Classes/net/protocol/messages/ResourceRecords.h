// Reader of the resource file container: the list that RESOURCE_SendRequestRes
// carries in ResBytes and that the HTTP file requests answer with.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"

// One file of the container: its relative path and its bytes.
struct ResourceFile {
    std::string path;
    DynArray<signed char> data;
};

// One file of the container read in place: its path and where its bytes lie.
struct ResourceEntry {
    std::string path;
    int offset = 0;
    int length = 0;
};

class ResourceRecords {
  public:
    // A signed 16-bit big-endian file count, with re-requests a signed 16-bit
    // count of names to ask for again, then per file its path (16-bit length
    // and bytes), a 32-bit length and that many bytes, then the names (16-bit
    // length and bytes). Every count and length is checked against the bytes
    // that are there: a negative count or length, or a container that ends
    // inside what it declares, gives false with both outputs untouched.
    static bool readEntries(const signed char* data, int length, bool withReRequests,
                            std::vector<ResourceEntry>& entries, std::vector<std::string>& reNames);
    // The files of a container without re-requests, in container order; false
    // and no files for a container that readEntries refuses.
    static bool readResourceFiles(const DynArray<signed char>& bytes, std::vector<ResourceFile>& files);
};
