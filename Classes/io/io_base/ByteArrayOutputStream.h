// Output stream into a growing byte array; the array's length is the
// capacity and count the number of bytes written.
#pragma once

#include <string>

#include "OutputStream.h"

class ByteArrayOutputStream : public OutputStream {
public:
    // Capacity 32.
    ByteArrayOutputStream();
    explicit ByteArrayOutputStream(int size);

    using OutputStream::write;
    // Marks the stream closed; later writes still work.
    void close() override;
    int write(DynArray<signed char>& b, int off, int len) override;
    int write(signed char* b, int off, int len) override;
    void write(int b) override;

    // Forgets the bytes written; the buffer is kept.
    void reset();
    int size() const;
    // The written bytes: the buffer itself when closed and full, else a copy.
    DynArray<signed char> toByteArray();
    // The written bytes up to the first zero byte.
    std::string toString() const;

private:
    // Grows the buffer to hold needed bytes; false when no array can.
    bool ensureCapacity(int64_t needed);
    void append(const signed char* bytes, int len);

    DynArray<signed char> m_arrBuf;
    int32_t m_nCount;
    bool m_bClosed;
};
