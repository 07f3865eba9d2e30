// The image pack "cache/qorPngFilePool.bin": a big-endian entry count, an
// index of little-endian {id, length, offset} entries sorted by id, then the
// images. The pack stays open; an image is found by the number in its name.
#pragma once

#include <cstdint>
#include <string>

#include "lib/brewlib/DynArray.h"

class DataInputStream;

class qorPngResPool {
  public:
    static qorPngResPool* sharedPngResPool();

    // Opens the pack and reads its index (replacing an earlier one); false,
    // with an empty index, when the file is missing or its count does not fit.
    bool initWithFile(const std::string& path);
    const std::string& getFilePath() const { return m_strFilePath; }
    bool isOpen() const { return m_pStream != nullptr; }
    int getCount() const { return m_nCount; }
    // The id of entry index; 0 outside the index.
    int32_t getTileID(int index) const;
    // Index of the entry with that id; -1 when none.
    int findIndex(int32_t id) const;
    // The bytes of the image the name's number selects; the null array when
    // there is none or its entry does not lie inside the pack.
    DynArray<signed char> getFileData(const std::string& name);

    // The number after the last '/' and a four-character prefix ("tile"), up
    // to the first '.'; false for no '/', no digits, more than 63 characters
    // or a number beyond 32 bits.
    static bool getIdByName(const std::string& name, int32_t& id);

    qorPngResPool(const qorPngResPool&) = delete;
    qorPngResPool& operator=(const qorPngResPool&) = delete;

  private:
    qorPngResPool() = default;
    ~qorPngResPool();
    void close();
    // Field (0 id, 1 length, 2 offset) of entry index.
    int32_t entryField(int index, int field) const;

    std::string m_strFilePath;
    DataInputStream* m_pStream = nullptr;
    DynArray<signed char> m_arrIndex;
    int m_nCount = 0;
    int64_t m_nFileSize = 0;
};
