#include "ResourceRecords.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"

bool ResourceRecords::readResourceFiles(const DynArray<signed char>& bytes,
                                        std::vector<ResourceFile>& files) {
    files.clear();
    if (bytes.length() < 2) {
        return false;
    }
    DynArray<signed char> share = bytes;
    ByteArrayInputStream source(share);
    DataInputStream in(&source, false);
    const int count = in.readUnsignedShort();
    std::vector<ResourceFile> read;
    for (int i = 0; i < count; ++i) {
        ResourceFile file;
        if (source.available() < 2) {
            return false;
        }
        const int pathLength = in.readUnsignedShort();
        if (source.available() < pathLength + 4) {
            return false;
        }
        file.path.assign(static_cast<size_t>(pathLength), '\0');
        if (pathLength > 0) {
            in.readFully(reinterpret_cast<signed char*>(&file.path[0]), 0, pathLength);
        }
        const int length = in.readInt();
        if (length < 0 || length > source.available()) {
            return false;
        }
        file.data = DynArray<signed char>(length);
        if (length > 0) {
            in.readFully(file.data, 0, length);
        }
        read.push_back(file);
    }
    files.swap(read);
    return true;
}
