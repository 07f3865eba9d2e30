// Input stream over a file: an absolute path is read through the C library,
// any other path is a packaged resource loaded whole by the engine.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "InputStream.h"

class FileInputStream : public InputStream {
public:
    // A path that cannot be opened is logged and gives an empty stream.
    explicit FileInputStream(std::string const& path);
    // Reads f, which the stream closes when it is closed.
    explicit FileInputStream(FILE* f);
    ~FileInputStream() override;

    using InputStream::read;
    int available() override;
    // Closes the file and frees the packaged data.
    void close() override;
    // Records readlimit, a position in the file, as the mark.
    void mark(int readlimit) override;
    bool markSupported() override;
    int read() override;
    int read(DynArray<signed char>& b, int off, int len) override;
    // Back to the mark.
    void reset() override;
    long long skip(long long n) override;

    FileInputStream(const FileInputStream&) = delete;
    FileInputStream& operator=(const FileInputStream&) = delete;

private:
    // Size of the open file by seeking to its end; the file is left at its start.
    void takeFileSize();

    FILE* m_pFile;
    std::unique_ptr<unsigned char[]> m_pData;
    int32_t m_nPos;
    int32_t m_nMark;
    int32_t m_filesize;
    bool m_bPackaged;
};
