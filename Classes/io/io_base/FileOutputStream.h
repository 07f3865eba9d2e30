// Output stream into a file through the C library. A file that cannot be
// opened is logged and shows in isOpen(); writes then do nothing.
#pragma once

#include <cstdio>
#include <string>

#include "OutputStream.h"

class FileOutputStream : public OutputStream {
public:
    // Creates or truncates path.
    explicit FileOutputStream(std::string const& path);
    // Writes to f, which the stream closes when it is closed.
    explicit FileOutputStream(FILE* f);
    ~FileOutputStream() override;

    // True while a file is open for writing.
    bool isOpen() const { return m_pFile != nullptr; }

    using OutputStream::write;
    void close() override;
    void flush() override;
    // The number of bytes the C library wrote; 0 for a range outside b.
    int write(DynArray<signed char>& b, int off, int len) override;
    void write(int b) override;

    FileOutputStream(const FileOutputStream&) = delete;
    FileOutputStream& operator=(const FileOutputStream&) = delete;

private:
    FILE* m_pFile;
};
