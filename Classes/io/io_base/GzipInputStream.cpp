#include "GzipInputStream.h"

GzipInputStream::GzipInputStream(DynArray<signed char>& data, int off, int len)
    : ByteArrayInputStream(data, off, len) {}

SmartPointer<InputStream> GzipInputStream::New(char const* name, short mode) {
    DUMMYVAR(name);
    DUMMYVAR(mode);
    return SmartPointer<InputStream>(NullObjectType());
}
