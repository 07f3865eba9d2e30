#include "FileOutputStream.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"

namespace {
const char* const kSource = "jni/../../Classes/io/io_base/FileOutputStream";
}

FileOutputStream::FileOutputStream(std::string const& path) : m_pFile(std::fopen(path.c_str(), "wb")) {
    if (m_pFile == nullptr) {
        engine::log("cannot open output file %s", path.c_str());
    }
}

FileOutputStream::FileOutputStream(FILE* f) : m_pFile(f) {
    ENGINE_ASSERT_IN(kSource, m_pFile != NULL);
}

FileOutputStream::~FileOutputStream() {
    close();
}

void FileOutputStream::close() {
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
}

void FileOutputStream::flush() {
    if (m_pFile != nullptr) {
        std::fflush(m_pFile);
    }
}

int FileOutputStream::write(DynArray<signed char>& b, int off, int len) {
    if (m_pFile == nullptr || !isRangeInside(b.length(), off, len) || len == 0) {
        return 0;
    }
    return static_cast<int>(std::fwrite(b.getPtr() + off, 1, static_cast<size_t>(len), m_pFile));
}

void FileOutputStream::write(int b) {
    if (m_pFile != nullptr) {
        std::fputc(b & 0xFF, m_pFile);
    }
}
