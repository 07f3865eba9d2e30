/*
 * Keeps one pack file open and cuts single images out of it on request. initWithFile reads the
 * whole index into memory and keeps the stream; getFileData turns a name into an id, finds its
 * entry by halving the index, then moves the stream to the image and copies it out. All reads
 * share that one stream and its position, so calls must not overlap. Opening another pack closes
 * the current one first, and while none is open getFileData returns the null array.
 */
#include "qor/sptMap/qorPngResPool.h"

#include "engine/base/Log.h"
#include "io/io_base/DataInputStream.h"
#include "io/io_base/FileInputStream.h"

qorPngResPool* qorPngResPool::sharedPngResPool() {
    static qorPngResPool s_pool;
    return &s_pool;
}

qorPngResPool::~qorPngResPool() {
    close();
}

void qorPngResPool::close() {
    delete m_pStream;
    m_pStream = nullptr;
    m_arrIndex = DynArray<signed char>();
    m_nCount = 0;
    m_nFileSize = 0;
}

bool qorPngResPool::initWithFile(const std::string& path) {
    close();
    m_strFilePath = path;
    if (path.empty()) {
        engine::log("qorPngResPool: no image pack path");
        return false;
    }
    DataInputStream* stream = new DataInputStream(new FileInputStream(path), true);
    // Taken before anything is read, so it covers the count and index too and offsets can be
    // checked against it.
    const int64_t size = stream->available();
    const int32_t count = stream->readInt();
    // The count and twelve bytes per entry must fit: a count of 10 needs 124 bytes. The product is
    // made in 64 bits so that a huge count cannot wrap past the test.
    if (stream->isOverRead() || count < 0 || 4 + 12 * static_cast<int64_t>(count) > size) {
        engine::log("qorPngResPool: the image pack %s has no readable index (count %d, %lld bytes)", path.c_str(),
                    count, static_cast<long long>(size));
        delete stream;
        return false;
    }
    DynArray<signed char> index(count * 12);
    if (count > 0 && stream->readFully(index, 0, count * 12) < 0) {
        engine::log("qorPngResPool: the index of %s is cut short", path.c_str());
        delete stream;
        return false;
    }
    // The members are set only once the index is complete, so a failed open leaves no stream and
    // no entries, though the path stays set.
    m_pStream = stream;
    m_arrIndex = index;
    m_nCount = count;
    m_nFileSize = size;
    return true;
}

int32_t qorPngResPool::entryField(int index, int field) const {
    // The caller keeps index inside the count. Entry 2, field 1 starts at byte 28. Reading through
    // unsigned char keeps a byte above 127 from spreading its sign into the higher ones.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m_arrIndex.getPtr()) + index * 12 + field * 4;
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

int32_t qorPngResPool::getTileID(int index) const {
    return index >= 0 && index < m_nCount ? entryField(index, 0) : 0;
}

int qorPngResPool::findIndex(int32_t id) const {
    if (m_nCount <= 0) {
        return -1;
    }
    int low = 0;
    int high = m_nCount - 1;
    for (;;) {
        if (id == entryField(low, 0)) {
            return low;
        }
        if (id == entryField(high, 0)) {
            return high;
        }
        // Both ends have been ruled out by now, so neighbours leave nothing between them. For id 9
        // in 3, 7, 9, 12 the middle 7 is too low, low moves to it, and the next middle is 9.
        if (high - low < 2) {
            return -1;
        }
        const int mid = (low + high) / 2;
        const int32_t midId = entryField(mid, 0);
        if (id == midId) {
            return mid;
        }
        if (id < midId) {
            high = mid;
        } else {
            low = mid;
        }
    }
}

bool qorPngResPool::getIdByName(const std::string& name, int32_t& id) {
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        return false;
    }
    // Skips the slash and four characters, which are not compared: "a/tile12.png" has its slash at
    // 1, so the digits start at 6.
    const size_t start = slash + 5;
    if (start > name.size()) {
        return false;
    }
    size_t end = name.find('.', start);
    if (end == std::string::npos) {
        end = name.size();
    }
    if (end - start > 63) {
        return false;
    }
    int64_t value = 0;
    size_t i = start;
    for (; i < end && name[i] >= '0' && name[i] <= '9'; ++i) {
        value = value * 10 + (name[i] - '0');
        // Testing after each digit keeps the 64-bit value itself from overflowing.
        if (value > INT32_MAX) {
            return false;
        }
    }
    if (i == start) {
        return false;
    }
    id = static_cast<int32_t>(value);
    return true;
}

DynArray<signed char> qorPngResPool::getFileData(const std::string& name) {
    int32_t id = 0;
    if (m_pStream == nullptr || m_nCount <= 0 || !getIdByName(name, id)) {
        return DynArray<signed char>();
    }
    const int index = findIndex(id);
    if (index < 0) {
        return DynArray<signed char>();
    }
    const int32_t length = entryField(index, 1);
    const int32_t offset = entryField(index, 2);
    if (length < 0 || offset < 0 || static_cast<int64_t>(offset) + length > m_nFileSize) {
        engine::log("qorPngResPool: entry %d of the image pack lies outside it", index);
        return DynArray<signed char>();
    }
    DynArray<signed char> bytes(length);
    // Offsets count from the start of the file and earlier reads have moved the stream, so it goes
    // back before each skip.
    m_pStream->reset();
    if (offset > 0 && m_pStream->skip(offset) != offset) {
        return DynArray<signed char>();
    }
    if (length > 0 && m_pStream->readFully(bytes, 0, length) < 0) {
        return DynArray<signed char>();
    }
    return bytes;
}
