// Abstract source of bytes. read() gives the next byte as 0-255 or -1 at the
// end of the data; the other operations are built on it unless overridden.
#pragma once

#include "DynArray.h"

class InputStream {
public:
    virtual ~InputStream();

    // Bytes that can be read without waiting; 0 here.
    virtual int available();
    virtual void close();
    virtual void mark(int readlimit);
    virtual bool markSupported();
    virtual int read() = 0;
    // read(b, 0, b.length()).
    virtual int read(DynArray<signed char>& b);
    // Up to len bytes into b from off through read(); -1 when the data has
    // already ended, else the number of bytes stored (0 for len 0).
    virtual int read(DynArray<signed char>& b, int off, int len);
    virtual int read(signed char* b, int off, int len);
    virtual void reset();
    // Consumes up to n bytes through read(); the number consumed.
    virtual long long skip(long long n);
};
