// Reader of the resource file container that RESOURCE_SendRequestRes carries in ResBytes.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"

// One file of the container: its relative path and its bytes.
struct ResourceFile {
    std::string path;
    DynArray<signed char> data;
};

class ResourceRecords {
  public:
    // A 16-bit big-endian file count, then per file its path (16-bit length and bytes), a
    // 32-bit length and that many bytes; files come out in container order. A negative
    // length or a container that ends inside a file gives false and no files.
    static bool readResourceFiles(const DynArray<signed char>& bytes, std::vector<ResourceFile>& files);
};
