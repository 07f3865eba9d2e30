// Byte-array input stream kept for gzip callers; it reads the bytes it is
// given as they are and does not decompress them.
#pragma once

#include "ByteArrayInputStream.h"
#include "SmartPointer.h"

class GzipInputStream : public ByteArrayInputStream {
public:
    GzipInputStream(DynArray<signed char>& data, int off, int len);

    // Always the null stream.
    static SmartPointer<InputStream> New(char const* name, short mode);

private:
    DynArray<signed char> m_arrInflated;  // never filled
};
