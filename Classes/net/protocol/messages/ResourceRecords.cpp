/*
 * Parses a container in two stages: readEntries walks the bytes once with a bounded cursor and
 * notes where each file's data lies, and readResourceFiles copies those ranges into arrays of
 * their own. Both fill local vectors and swap them in at the end, so a container that breaks off
 * midway never leaves a half-filled list. Entry offsets count from the start of the caller's
 * buffer and are of use only while that buffer lives.
 */
#include "ResourceRecords.h"

#include <cstdint>
#include <cstring>

namespace {

// Big-endian reading over a byte range that never passes its end.
class BoundedReader {
  public:
    // The range is borrowed, not copied. Each read checks remaining() before it moves the cursor,
    // and a read that fails changes neither the cursor nor its output.
    BoundedReader(const signed char* data, int length) : m_pData(data), m_nLength(length) {}
    int remaining() const { return m_nLength - m_nPos; }
    int pos() const { return m_nPos; }
    bool readInt16(int& out) {
        if (remaining() < 2) {
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_pData + m_nPos);
        // Goes through int16_t to keep the sign: bytes FF FE give -2, which lets the caller refuse
        // a negative count.
        out = static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
        m_nPos += 2;
        return true;
    }
    bool readInt32(int& out) {
        if (remaining() < 4) {
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_pData + m_nPos);
        const uint32_t u = (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
        out = static_cast<int32_t>(u);
        m_nPos += 4;
        return true;
    }
    bool readString(std::string& out) {
        if (remaining() < 2) {
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_pData + m_nPos);
        const int length = (p[0] << 8) | p[1];
        // The 2 length bytes are left out of the comparison: with 5 bytes remaining, a string of 3
        // fits and one of 4 is refused.
        if (remaining() - 2 < length) {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(m_pData + m_nPos + 2), static_cast<size_t>(length));
        m_nPos += 2 + length;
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
    int m_nPos = 0;
};

}  // namespace

bool ResourceRecords::readEntries(const signed char* data, int length, bool withReRequests,
                                  std::vector<ResourceEntry>& entries, std::vector<std::string>& reNames) {
    if (data == nullptr || length < 0) {
        return false;
    }
    BoundedReader in(data, length);
    int fileCount = 0;
    int nameCount = 0;
    // The name count is read only with re-requests; otherwise it stays 0 and the name loop below
    // does nothing.
    if (!in.readInt16(fileCount) || (withReRequests && !in.readInt16(nameCount))) {
        return false;
    }
    // Each file takes at least 6 bytes (empty name, length), each name 2.
    if (fileCount < 0 || nameCount < 0 ||
        static_cast<int64_t>(fileCount) * 6 + static_cast<int64_t>(nameCount) * 2 > in.remaining()) {
        return false;
    }
    std::vector<ResourceEntry> files;
    // The check above keeps this reservation in proportion to the input: 100 remaining bytes allow
    // at most 16 files.
    files.reserve(static_cast<size_t>(fileCount));
    for (int i = 0; i < fileCount; ++i) {
        ResourceEntry entry;
        if (!in.readString(entry.path) || !in.readInt32(entry.length)) {
            return false;
        }
        entry.offset = in.pos();
        // Also refuses a negative length, so every stored offset and length describes a range
        // inside the buffer, which the copy in readResourceFiles relies on.
        if (!in.skip(entry.length)) {
            return false;
        }
        files.push_back(entry);
    }
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(nameCount));
    for (int i = 0; i < nameCount; ++i) {
        std::string name;
        if (!in.readString(name)) {
            return false;
        }
        names.push_back(name);
    }
    entries.swap(files);
    reNames.swap(names);
    return true;
}

bool ResourceRecords::readResourceFiles(const DynArray<signed char>& bytes, std::vector<ResourceFile>& files) {
    // Emptied before parsing, so a refused container cannot leave files from an earlier call.
    files.clear();
    std::vector<ResourceEntry> entries;
    std::vector<std::string> names;
    if (bytes.isNull() || !readEntries(bytes.getPtr(), bytes.length(), false, entries, names)) {
        return false;
    }
    std::vector<ResourceFile> read;
    read.reserve(entries.size());
    for (const ResourceEntry& entry : entries) {
        ResourceFile file;
        file.path = entry.path;
        file.data = DynArray<signed char>(entry.length);
        // An empty file skips the copy but is still listed.
        if (entry.length > 0) {
            std::memcpy(file.data.getPtr(), bytes.getPtr() + entry.offset, static_cast<size_t>(entry.length));
        }
        read.push_back(file);
    }
    files.swap(read);
    return true;
}
