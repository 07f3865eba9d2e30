// Abstract sink of bytes. write(int) stores the low 8 bits of its argument;
// the array writes give the number of bytes they wrote (0 for a bad range).
#pragma once

#include "DynArray.h"

class OutputStream {
public:
    virtual ~OutputStream();

    virtual void close();
    virtual void flush();
    // write(b, 0, b.length()).
    virtual int write(DynArray<signed char>& b);
    // Writes nothing for a range outside b; otherwise write(int) per byte.
    virtual int write(DynArray<signed char>& b, int off, int len);
    // Writes nothing for a null pointer or a negative off, len or off + len.
    virtual int write(signed char* b, int off, int len);
    virtual void write(int b) = 0;

protected:
    // True when [off, off + len) lies inside an array of the given length.
    static bool isRangeInside(int length, int off, int len);
};
