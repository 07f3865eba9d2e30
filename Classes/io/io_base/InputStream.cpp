#include "InputStream.h"

#include "engine/base/Assert.h"

namespace {
const char* const kSource = "jni/../../Classes/io/io_base/InputStream";
}

InputStream::~InputStream() {}

int InputStream::available() {
    return 0;
}

void InputStream::close() {}

void InputStream::mark(int readlimit) {
    DUMMYVAR(readlimit);
}

bool InputStream::markSupported() {
    return false;
}

int InputStream::read(DynArray<signed char>& b) {
    return read(b, 0, b.length());
}

int InputStream::read(DynArray<signed char>& b, int off, int len) {
    if (len <= 0) {
        return 0;
    }
    int c = read();
    if (c == -1) {
        return -1;
    }
    // The array's own index checks guard the range.
    b[off] = static_cast<signed char>(c);
    int i = 1;
    for (; i < len; ++i) {
        c = read();
        if (c == -1) {
            break;
        }
        b[off + i] = static_cast<signed char>(c);
    }
    return i;
}

int InputStream::read(signed char* b, int off, int len) {
    if (!ENGINE_ASSERT_IN(kSource, b != NULL)) {
        return -1;
    }
    if (off < 0 || len < 0 || static_cast<int64_t>(off) + len > INT32_MAX) {
        ENGINE_ASSERT_IN(kSource, false);
        return -1;
    }
    if (len == 0) {
        return 0;
    }
    int c = read();
    if (c == -1) {
        return -1;
    }
    b[off] = static_cast<signed char>(c);
    int i = 1;
    for (; i < len; ++i) {
        c = read();
        if (c == -1) {
            break;
        }
        b[off + i] = static_cast<signed char>(c);
    }
    return i;
}

void InputStream::reset() {}

long long InputStream::skip(long long n) {
    long long skipped = 0;
    while (skipped < n && read() != -1) {
        ++skipped;
    }
    return skipped;
}
