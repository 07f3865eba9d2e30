#include "OutputStream.h"

OutputStream::~OutputStream() {}

void OutputStream::close() {}

void OutputStream::flush() {}

int OutputStream::write(DynArray<signed char>& b) {
    return write(b, 0, b.length());
}

int OutputStream::write(DynArray<signed char>& b, int off, int len) {
    if (!isRangeInside(b.length(), off, len)) {
        return 0;
    }
    const signed char* data = b.getPtr();
    for (int i = 0; i < len; ++i) {
        write(static_cast<int>(data[off + i]));
    }
    return len;
}

int OutputStream::write(signed char* b, int off, int len) {
    if (b == nullptr || off < 0 || len < 0 || static_cast<int64_t>(off) + len > INT32_MAX) {
        return 0;
    }
    for (int i = 0; i < len; ++i) {
        write(static_cast<int>(b[off + i]));
    }
    return len;
}

bool OutputStream::isRangeInside(int length, int off, int len) {
    return off >= 0 && len >= 0 && static_cast<int64_t>(off) + len <= length;
}
