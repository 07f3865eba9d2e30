// Input stream over the bytes of a byte array, shared with the caller.
// Reading stops at count, the index one past the last readable byte.
#pragma once

#include "InputStream.h"

class ByteArrayInputStream : public InputStream {
public:
    // All of a: position 0, count a.length().
    explicit ByteArrayInputStream(DynArray<signed char>& a);
    // The bytes of a from off: position and mark off, count the smaller of
    // off + len and a.length().
    ByteArrayInputStream(DynArray<signed char>& a, int off, int len);
    // A copy of the len bytes at p + off.
    ByteArrayInputStream(signed char* p, int off, int len);

    using InputStream::read;
    int available() override;
    void close() override;
    // Marks the current position; the argument is not used.
    void mark(int readlimit) override;
    bool markSupported() override;
    int read() override;
    int read(DynArray<signed char>& b, int off, int len) override;
    // At most len bytes at b + off in one copy; -1 at the end.
    int read(signed char* b, int off, int len) override;
    void reset() override;
    long long skip(long long n) override;

protected:
    DynArray<signed char> m_arrBuf;
    int32_t m_nPos;
    int32_t m_nMark;
    int32_t m_nCount;
};
