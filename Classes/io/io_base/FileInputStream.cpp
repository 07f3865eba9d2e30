#include "FileInputStream.h"

#include <cstring>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace {
const char* const kSource = "jni/../../Classes/io/io_base/FileInputStream_Android";
}

FileInputStream::FileInputStream(std::string const& path)
    : m_pFile(nullptr), m_nPos(0), m_nMark(0), m_filesize(0), m_bPackaged(false) {
    if (!ENGINE_ASSERT_IN(kSource, !path.empty())) {
        return;
    }
    if (path[0] == '/') {
        m_pFile = std::fopen(path.c_str(), "rb");
        if (m_pFile == nullptr) {
            engine::log(u8"打开输入文件失败 %s", path.c_str());
            return;
        }
        takeFileSize();
        return;
    }
    m_bPackaged = true;
    size_t size = 0;
    m_pData.reset(engine::Files::getInstance().getFileData(path, &size));
    if (!m_pData || size > static_cast<size_t>(INT32_MAX)) {
        m_pData.reset();
        return;
    }
    m_filesize = static_cast<int32_t>(size);
}

FileInputStream::FileInputStream(FILE* f)
    : m_pFile(f), m_nPos(0), m_nMark(0), m_filesize(0), m_bPackaged(false) {
    // clang-format off
    if (!ENGINE_ASSERT_IN(kSource, m_pFile !=NULL)) {
        return;
    }
    // clang-format on
    takeFileSize();
}

FileInputStream::~FileInputStream() {
    close();
}

void FileInputStream::takeFileSize() {
    long end = -1;
    if (std::fseek(m_pFile, 0, SEEK_END) == 0) {
        end = std::ftell(m_pFile);
    }
    std::fseek(m_pFile, 0, SEEK_SET);
    m_filesize = end > 0 && end <= INT32_MAX ? static_cast<int32_t>(end) : 0;
}

int FileInputStream::available() {
    if (m_bPackaged) {
        return m_filesize - m_nPos;
    }
    if (m_pFile == nullptr) {
        return 0;
    }
    const long at = std::ftell(m_pFile);
    if (at < 0) {
        return 0;
    }
    const long left = m_filesize - at;
    return left > 0 ? static_cast<int>(left) : 0;
}

void FileInputStream::close() {
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_pData.reset();
}

void FileInputStream::mark(int readlimit) {
    // clang-format off
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
    const bool inside = ENGINE_ASSERT_IN(kSource, readlimit >= 0 && (unsigned long)readlimit <= m_filesize);
#pragma GCC diagnostic pop
    // clang-format on
    if (!inside) {
        return;
    }
    m_nMark = readlimit;
}

bool FileInputStream::markSupported() {
    return true;
}

int FileInputStream::read() {
    if (m_bPackaged) {
        if (m_nPos >= m_filesize || !m_pData) {
            return -1;
        }
        return m_pData[m_nPos++];
    }
    if (m_pFile == nullptr) {
        return -1;
    }
    const int c = std::fgetc(m_pFile);
    return c == EOF ? -1 : (c & 0xFF);
}

int FileInputStream::read(DynArray<signed char>& b, int off, int len) {
    if (off < 0 || off > b.length() || len < 0 || static_cast<int64_t>(off) + len > b.length()) {
        ENGINE_ASSERT_IN(kSource, false);
        return -1;
    }
    if (m_bPackaged) {
        if (m_nPos >= m_filesize) {
            return -1;
        }
        if (!m_pData) {
            return 0;
        }
        const int n = len < m_filesize - m_nPos ? len : m_filesize - m_nPos;
        if (n > 0) {
            std::memcpy(b.getPtr() + off, m_pData.get() + m_nPos, static_cast<size_t>(n));
            m_nPos += n;
        }
        return n;
    }
    if (m_pFile == nullptr) {
        return 0;
    }
    if (len == 0) {
        return 0;
    }
    const size_t n = std::fread(b.getPtr() + off, 1, static_cast<size_t>(len), m_pFile);
    return n == 0 ? -1 : static_cast<int>(n);
}

void FileInputStream::reset() {
    if (m_bPackaged) {
        m_nPos = m_nMark;
        return;
    }
    if (m_pFile == nullptr) {
        return;
    }
    if (std::fseek(m_pFile, m_nMark, SEEK_SET) != 0) {
        ENGINE_ASSERT_IN(kSource, false);
    }
}

long long FileInputStream::skip(long long n) {
    if (n == 0) {
        return 0;
    }
    // clang-format off
    if (!ENGINE_ASSERT_IN(kSource, n>0)) {
        return 0;
    }
    // clang-format on
    if (m_bPackaged) {
        const long long left = m_filesize - m_nPos;
        const long long moved = n < left ? n : (left > 0 ? left : 0);
        m_nPos += static_cast<int32_t>(moved);
        return moved;
    }
    if (m_pFile == nullptr) {
        return 0;
    }
    const long long left = available();
    if (n > left) {
        n = left;
    }
    if (std::fseek(m_pFile, static_cast<long>(n), SEEK_CUR) != 0) {
        return 0;
    }
    return n;
}
